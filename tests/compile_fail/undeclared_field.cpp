// A field of the struct that the declaration leaves out.
#include "cmdline/derive.hpp"

namespace sample {
struct Thing {
  std::string name;
  bool loud = false;
};
CMDLINE_COMMAND(Thing, {.name = "thing"}, positional(CMDLINE_FIELD(name)))
}  // namespace sample

static_assert(cmdline::command_spec<sample::Thing>.args.size() == 1);
