// An argument id that names no field of the struct.
#include "cmdline/derive.hpp"

namespace sample {
struct Thing {
  std::string name;
};
CMDLINE_COMMAND(Thing, {.name = "thing"}, positional(CMDLINE_FIELD(nmae)))
}  // namespace sample

static_assert(cmdline::command_spec<sample::Thing>.args.size() == 1);
