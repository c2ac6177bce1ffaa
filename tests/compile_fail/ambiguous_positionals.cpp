// A positional after one that may be left out: a lone value could be either.
#include "cli/grammar.hpp"
#include "cmdline/validate.hpp"

namespace sample {
struct Thing {
  std::optional<std::string> first;
  std::string second;
};
KAV_COMMAND(Thing, {.name = "thing"}, positional(KAV_FIELD(first)), positional(KAV_FIELD(second)))
}  // namespace sample

static_assert(kav::cmdline::well_formed(kav::cli::command_spec<sample::Thing>));
