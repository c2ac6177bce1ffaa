// A field of a type that the engine cannot read: it has no value traits.
#include "cmdline/derive.hpp"

namespace sample {
struct Thing {
  int count = 0;
};
CMDLINE_COMMAND(Thing, {.name = "thing"}, option(CMDLINE_FIELD(count)))
}  // namespace sample

static_assert(cmdline::command_spec<sample::Thing>.args.size() == 1);
