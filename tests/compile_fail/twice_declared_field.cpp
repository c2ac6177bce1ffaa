// A field declared twice, in place of another that the declaration leaves out: as many
// declarations as fields, but not one each.
#include "cmdline/derive.hpp"

namespace sample {
struct Thing {
  std::string name;
  std::string other;
};
CMDLINE_COMMAND(Thing,
                {.name = "thing"},
                positional(CMDLINE_FIELD(name)),
                option(CMDLINE_FIELD(name)))
}  // namespace sample

static_assert(cmdline::command_spec<sample::Thing>.args.size() == 2);
