#include "cli/unparse.hpp"

#include "cli/grammar.hpp"
#include "cmdline/unparse.hpp"

namespace kav::cli {

std::vector<std::string> unparse(const Cli& cli) {
  return cmdline::unparse(cli);
}

}  // namespace kav::cli
