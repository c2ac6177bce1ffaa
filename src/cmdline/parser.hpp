// The argument parser: a word list against a declared command tree, giving the matches of an
// accepted line, or the facts of a rejected line or of a help or version request (a Rejection,
// whose text message.hpp writes for a given screen).
#pragma once

#include <span>
#include <string_view>

#include "cmdline/matches.hpp"
#include "cmdline/rejection.hpp"
#include "cmdline/result.hpp"
#include "cmdline/spec.hpp"

namespace cmdline {

// Parses `argv`, the program name and then its words, into `into`, an empty result for the root.
// Works in one pass over the words, without recursion and without allocating unless a rejection
// has a list to hold.
[[nodiscard]] Result<ParseMatches, Rejection> parse(ParseMatches into,
                                                    std::span<const std::string_view> argv);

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
