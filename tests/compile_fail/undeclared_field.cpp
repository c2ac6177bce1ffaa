// A field of the model that the declaration leaves out.
#include "cli/grammar.hpp"

namespace sample {
struct Thing {
  std::string name;
  bool loud = false;
};
KAV_COMMAND(Thing, {.name = "thing"}, positional(KAV_FIELD(name)))
}  // namespace sample

static_assert(kav::cli::command_spec<sample::Thing>.args.size() == 1);
