// An alias that begins with a dash, on the first child (which has no earlier sibling to be
// compared with): the parser would read it as an option and never reach the command.
#include "cmdline/validate.hpp"

namespace {
constexpr cmdline::AliasSpec aliases[] = {{.name = "-o"}};
constexpr cmdline::CommandSpec only{.name = "only", .aliases = aliases};
constexpr const cmdline::CommandSpec* children[] = {&only};
constexpr cmdline::CommandSpec root{.name = "root", .children = children};
}  // namespace

static_assert(cmdline::well_formed<root>);
