// The argument parser: a word list against a declared command tree, giving the matches of an
// accepted line, or a ParseError for a rejected line or a help or version request.
#pragma once

#include <span>
#include <string_view>

#include "cmdline/error.hpp"
#include "cmdline/layout.hpp"
#include "cmdline/matches.hpp"
#include "cmdline/spec.hpp"

namespace kav::cmdline {

// Parses `argv`, the program name and then its words, into `into`, an empty result for the root;
// `layout` is how help and error texts are laid out. Works in one pass over the words, without
// recursion and without allocating unless it has an error text to write.
[[nodiscard]] Result<ParseMatches> parse(ParseMatches into,
                                         std::span<const std::string_view> argv,
                                         TextLayout layout = {});

// The name that usage and help show for `root` when it runs as `argv`: the last path component
// of argv[0], or the root's own name when that is missing, empty, or would put raw control bytes
// into a usage line.
[[nodiscard]] std::string_view program_name(std::span<const std::string_view> argv,
                                            const CommandSpec& root) noexcept;

}  // namespace kav::cmdline
