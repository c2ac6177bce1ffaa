// An argument id that names no field of the model.
#include "cli/grammar.hpp"

namespace sample {
struct Thing {
  std::string name;
};
KAV_COMMAND(Thing, {.name = "thing"}, positional(KAV_FIELD(nmae)))
}  // namespace sample

static_assert(kav::cli::command_spec<sample::Thing>.args.size() == 1);
