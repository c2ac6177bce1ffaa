// An about text with DEL in it, which help would write raw to the terminal.
#include "cmdline/validate.hpp"

namespace {
constexpr cmdline::CommandSpec thing{.name = "thing", .about = "rub\x7fout"};
}  // namespace

static_assert(cmdline::well_formed<thing>);
