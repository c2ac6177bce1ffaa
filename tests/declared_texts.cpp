// Prints every about and help text that the grammar declares, one a line, after the command and
// argument they belong to, hidden commands included: the golden file of this listing pins the
// declared texts byte for byte.
#include <iostream>
#include <string>

#include "cli/grammar.hpp"
#include "cmdline/help.hpp"

namespace {

void list(const cmdline::CommandSpec& command, const std::string& path) {
  if (!command.about.empty()) {
    std::cout << path << ": " << command.about << '\n';
  }
  for (const cmdline::ArgSpec& arg : command.args) {
    if (!arg.help.empty()) {
      std::cout << path << ' ' << cmdline::display_name(arg) << ": " << arg.help << '\n';
    }
  }
  for (const cmdline::CommandSpec* child : command.children) {
    list(*child, path + ' ' + std::string(child->name));
  }
}

}  // namespace

int main() {
  list(kav::cli::grammar(), std::string(kav::cli::grammar().name));
  return 0;
}
