// The argument parser: a word list against a declared command tree, giving the matches of an
// accepted line, or a ParseError for a rejected line or a help or version request.
#pragma once

#include <span>
#include <string_view>

#include "cli/cmdline/error.hpp"
#include "cli/cmdline/matches.hpp"
#include "cli/cmdline/spec.hpp"

namespace kav::cmdline {

// `words` are the words after the program name; `program` is the name that usage and help show
// for the root. Works in one pass over the words, without recursion and without allocating
// unless it has an error text to write.
[[nodiscard]] Result<ParseMatches> parse(const CommandSpec& root,
                                         std::span<const std::string_view> words,
                                         std::string_view program);

// Whether the parser reads a word as an option rather than as a value. A lone "-" is a value, and
// so is a dash before a digit: no option is named by a digit, and "-5" is better refused as a
// negative number than as an unknown option.
[[nodiscard]] constexpr bool is_option_like(std::string_view word) noexcept {
  return word.size() > 1 && word[0] == '-' && !(word[1] >= '0' && word[1] <= '9');
}

}  // namespace kav::cmdline
