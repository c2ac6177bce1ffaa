// A switch declared on a field that is not a bool.
#include "cmdline/derive.hpp"

namespace sample {
struct Thing {
  std::string loud;
};
CMDLINE_COMMAND(Thing, {.name = "thing"}, switch_(CMDLINE_FIELD(loud)))
}  // namespace sample

static_assert(cmdline::command_spec<sample::Thing>.args.size() == 1);
