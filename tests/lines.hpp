// Shared by the tests: kav command lines written as word lists, and what parsing them gives.
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/parse_cli.hpp"
#include "cli/render.hpp"
#include "cmdline/text.hpp"

namespace kav::test {

// The words after the program name "kav".
using Words = std::vector<std::string_view>;

inline std::vector<std::string_view> argv_of(const Words& words) {
  std::vector<std::string_view> argv{"kav"};
  argv.insert(argv.end(), words.begin(), words.end());
  return argv;
}

inline cmdline::Result<cli::Cli> parse_words(const Words& words) {
  return cli::parse_cli(argv_of(words));
}

// A rejection's facts point into the words, which outlive it here.
inline cmdline::Result<cli::Cli, cmdline::Rejection> parse_line_of(const Words& words) {
  return cli::parse_line(argv_of(words));
}

// The line as a test name shows it: words escaped, an empty word as ''.
inline std::string joined(const Words& words) {
  std::string line = "kav";
  for (const std::string_view word : words) {
    line += ' ';
    if (word.empty()) {
      line += "''";
    }
    cmdline::write_escaped([&line](std::string_view piece) { line.append(piece); }, word);
  }
  return line;
}

}  // namespace kav::test
