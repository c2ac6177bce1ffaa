// A default that the argument's own value type refuses.
#include "cmdline/derive.hpp"
#include "cmdline/validate.hpp"

namespace sample {
struct Thing {
  std::uint64_t timeout = 0;
};
CMDLINE_COMMAND(Thing, {.name = "thing"}, option(CMDLINE_FIELD(timeout), default_value("soon")))
}  // namespace sample

static_assert(cmdline::well_formed(cmdline::command_spec<sample::Thing>));
