// An option whose name holds a colon, which bash's completion tables read as a field separator:
// it would offer the name cut short.
#include "cmdline/validate.hpp"

namespace {
constexpr cmdline::ArgSpec args[] = {
    {.id = "loud", .long_name = "lo:ud", .action = cmdline::Action::set_true}};
constexpr cmdline::CommandSpec root{.name = "root", .args = args};
}  // namespace

static_assert(cmdline::well_formed<root>);
