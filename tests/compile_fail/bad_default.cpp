// A default that the argument's own value type refuses.
#include "cli/grammar.hpp"
#include "cmdline/validate.hpp"

namespace sample {
struct Thing {
  std::uint64_t timeout = 0;
};
KAV_COMMAND(Thing, {.name = "thing"}, option(KAV_FIELD(timeout), default_value("soon")))
}  // namespace sample

static_assert(kav::cmdline::well_formed(kav::cli::command_spec<sample::Thing>));
