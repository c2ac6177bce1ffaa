// The kav command line, from argument vector to typed value.
#pragma once

#include <initializer_list>
#include <span>
#include <string_view>

#include "cli/model.hpp"
#include "cmdline/rejection.hpp"
#include "cmdline/result.hpp"

namespace kav::cli {

// Element 0 is the program name; its last path component names the program in usage and
// error texts. A rejected line, a binding error, and a request for help or version text all
// come back as a ParseError, whose text is laid out at the default width, unstyled.
[[nodiscard]] Result<Cli> parse_cli(std::span<const std::string_view> argv);
[[nodiscard]] Result<Cli> parse_cli(std::initializer_list<std::string_view> argv);

// The same, with a rejection left as its facts, for a front end that writes the text for its own
// screen with cmdline::message. The rejection's views point into `argv`.
[[nodiscard]] Result<Cli, cmdline::Rejection> parse_line(std::span<const std::string_view> argv);

}  // namespace kav::cli
