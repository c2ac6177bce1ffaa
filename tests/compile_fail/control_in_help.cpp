// A help text with a tab in it, which would break the layout of help.
#include "cmdline/derive.hpp"

namespace sample {
struct Thing {
  std::uint64_t timeout = 0;
};
CMDLINE_COMMAND(Thing, {.name = "thing"}, option(CMDLINE_FIELD(timeout), help("wait\tthis long")))
}  // namespace sample

static_assert(cmdline::command_spec<sample::Thing>.args.size() > 0);
