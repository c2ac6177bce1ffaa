// The inverse of parse_cli: a canonical argument vector for a command value, such as kav uses to
// spawn its own hidden wrapper commands. parse_cli(unparse(cli)) == cli for every Cli that holds a
// command.
#pragma once

#include <string>
#include <vector>

#include "cli/model.hpp"

namespace kav::cli {

// Program name, command words, options as --name=value, switches that are true, then the
// positionals in order (after "--" when one of them would read as an option), trailing list last.
// A Cli without a command gives the program name alone.
[[nodiscard]] std::vector<std::string> unparse(const Cli& cli);

}  // namespace kav::cli
