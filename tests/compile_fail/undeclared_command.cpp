// A command of a group that was never declared.
#include "cmdline/derive.hpp"

namespace sample {
struct Known {};
struct Forgotten {};
CMDLINE_COMMAND(Known, {.name = "known"})

struct Things : cmdline::CommandGroup<Things, Known, Forgotten> {
  using CommandGroup::CommandGroup;
};
struct Root {
  Things command;
};
CMDLINE_COMMAND(Root, {.name = "root"}, subcommands(CMDLINE_FIELD(command)))
}  // namespace sample

static_assert(cmdline::command_spec<sample::Root>.children.size() == 2);
