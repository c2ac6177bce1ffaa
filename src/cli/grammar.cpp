/*
 * Checks the whole kav command tree at compile time and hands out its root by reference.
 */
#include "cli/grammar.hpp"

#include "cmdline/validate.hpp"

namespace kav::cli {

// A malformed tree stops the build here, so nothing has to be checked again when grammar() is
// called.
static_assert(cmdline::well_formed(command_spec<Cli>));

const cmdline::CommandSpec& grammar() noexcept {
  return command_spec<Cli>;
}

}  // namespace kav::cli
