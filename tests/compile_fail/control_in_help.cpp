// A help text with a tab in it, which would break the layout of help.
#include "cli/grammar.hpp"
#include "cmdline/validate.hpp"

namespace sample {
struct Thing {
  std::uint64_t timeout = 0;
};
KAV_COMMAND(Thing, {.name = "thing"}, option(KAV_FIELD(timeout), help("wait\tthis long")))
}  // namespace sample

static_assert(kav::cmdline::well_formed(kav::cli::command_spec<sample::Thing>));
