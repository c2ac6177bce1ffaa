// The argument parser: a word list against a declared command tree, giving the matches of an
// accepted line, or the facts of a rejected line or of a help or version request (a Rejection,
// whose text message.hpp writes for a given screen).
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "cmdline/matches.hpp"
#include "cmdline/rejection.hpp"
#include "cmdline/result.hpp"
#include "cmdline/spec.hpp"
#include "cmdline/syntax.hpp"

namespace cmdline {

// Parses `argv`, the program name and then its words, into `into`, an empty result for the root.
// Works in one pass over the words, without recursion and without allocating unless a rejection
// has a list to hold.
[[nodiscard]] Result<ParseMatches, Rejection> parse(ParseMatches into,
                                                    std::span<const std::string_view> argv);

// Where the parser stands once it has read the words before a cursor: what it would read the next
// word as. A shell's completion is worked out from it (complete.hpp).
struct LineState {
  ParseMatches matches;  // the commands chosen, and what the words gave the innermost one
  // The innermost command's option, by its place among the command's arguments, whose value the
  // next word is.
  std::optional<std::size_t> owed{};
  std::size_t next_positional = 0;  // which positional the next plain word fills, from 0
  bool options_ended = false;       // the end of the options was read: every word is a value
  // The trailing list, by its place among the arguments, that has begun: the next word is one of
  // its values.
  std::optional<std::size_t> list{};
  // After `help`: the command among whose children the next name chooses.
  const CommandSpec* names_under = nullptr;
};

// Reads `argv`, the program name and then the words before a cursor, as parse() does, into `into`,
// but stops where the words end rather than finishing the line: a value may be owed, a required
// argument missing. Nothing when the parser refuses the words, or they ask for help or the
// version, whatever would follow them.
[[nodiscard]] std::optional<LineState> walk(ParseMatches into,
                                            std::span<const std::string_view> argv);

// The place among `command`'s arguments of the option that `option` names, if any.
[[nodiscard]] constexpr std::optional<std::size_t> option_index(const CommandSpec& command,
                                                                const OptionWord& option) noexcept {
  const auto args = command.args;
  for (std::size_t index = 0; index < args.size(); ++index) {
    const ArgSpec& arg = args[index];
    if (arg.positional) {
      continue;
    }
    const bool named = option.short_name == '\0'
                           ? !arg.long_name.empty() && same_word(arg.long_name, option.long_name)
                           : arg.short_name == option.short_name;
    if (named) {
      return index;
    }
  }
  return std::nullopt;
}

// The place among `command`'s arguments of its positional number `n`, from 0, if it has one.
[[nodiscard]] constexpr std::optional<std::size_t> positional_index(const CommandSpec& command,
                                                                    std::size_t n) noexcept {
  const auto args = command.args;
  for (std::size_t index = 0; index < args.size(); ++index) {
    if (args[index].positional && n-- == 0) {
      return index;
    }
  }
  return std::nullopt;
}

// The name that usage and help show for `root` when it runs as `argv`: the last path component
// of argv[0], or the root's own name when that is missing, empty, or would put raw control bytes
// into a usage line.
[[nodiscard]] std::string_view program_name(std::span<const std::string_view> argv,
                                            const CommandSpec& root) noexcept;

// The commands chosen on the line `argv`, from the root on, and the name the program runs by:
// where a rejection of the line is.
[[nodiscard]] CommandPath path_on(std::span<const std::string_view> argv,
                                  std::span<const CommandSpec* const> commands) noexcept;

}  // namespace cmdline
