// A command of a group that was never declared.
#include "cli/grammar.hpp"

namespace sample {
struct Known {};
struct Forgotten {};
KAV_COMMAND(Known, {.name = "known"})

struct Things : kav::cli::CommandGroup<Things, Known, Forgotten> {
  using CommandGroup::CommandGroup;
};
struct Root {
  Things command;
};
KAV_COMMAND(Root, {.name = "root"}, subcommands(KAV_FIELD(command)))
}  // namespace sample

static_assert(kav::cli::command_spec<sample::Root>.children.size() == 2);
