// A switch declared on a field that is not a bool.
#include "cli/grammar.hpp"

namespace sample {
struct Thing {
  std::string loud;
};
KAV_COMMAND(Thing, {.name = "thing"}, switch_(KAV_FIELD(loud)))
}  // namespace sample

static_assert(kav::cli::command_spec<sample::Thing>.args.size() == 1);
