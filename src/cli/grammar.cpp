#include "cli/grammar.hpp"

namespace kav::cli {

const cmdline::CommandSpec& grammar() noexcept {
  return command_spec<Cli>;
}

}  // namespace kav::cli
