// Shared by the tests: kav command lines written as word lists, and what parsing them gives.
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/parse_cli.hpp"
#include "cli/render.hpp"

namespace kav::test {

// The words after the program name "kav".
using Words = std::vector<std::string_view>;

inline cmdline::Result<cli::Cli> parse_words(const Words& words) {
  std::vector<std::string_view> argv{"kav"};
  argv.insert(argv.end(), words.begin(), words.end());
  return cli::parse_cli(argv);
}

inline std::string joined(const Words& words) {
  std::string line = "kav";
  for (const std::string_view word : words) {
    line += ' ';
    line += word;
  }
  return line;
}

}  // namespace kav::test
