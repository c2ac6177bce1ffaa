// A positional after one that may be left out: a lone value could be either.
#include "cmdline/derive.hpp"

namespace sample {
struct Thing {
  std::optional<std::string> first;
  std::string second;
};
CMDLINE_COMMAND(Thing,
                {.name = "thing"},
                positional(CMDLINE_FIELD(first)),
                positional(CMDLINE_FIELD(second)))
}  // namespace sample

static_assert(cmdline::command_spec<sample::Thing>.args.size() > 0);
