// An alias that begins with a dash, on the first child (which has no earlier sibling to be
// compared with): the parser would read it as an option and never reach the command.
#include "cmdline/validate.hpp"

namespace {
constexpr kav::cmdline::AliasSpec aliases[] = {{.name = "-o"}};
constexpr kav::cmdline::CommandSpec only{.name = "only", .aliases = aliases};
constexpr const kav::cmdline::CommandSpec* children[] = {&only};
constexpr kav::cmdline::CommandSpec root{.name = "root", .children = children};
}  // namespace

static_assert(kav::cmdline::well_formed(root));
