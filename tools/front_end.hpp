// What kav-parse reads of its environment and what its exit status says: the program acts on
// these and its manual page tells of them, from this one place.
#pragma once

#include <string_view>

#include "cmdline/output.hpp"

namespace kav::front_end {

// The name it tells its failures by.
inline constexpr std::string_view program = "kav-parse";

// The width that help and errors are laid out for, when it is a positive number.
inline constexpr char columns_variable[] = "COLUMNS";
// Set and not empty: no styles, even on a terminal.
inline constexpr char no_color_variable[] = "NO_COLOR";
// Set and not empty: styles even off a terminal, unless NO_COLOR says otherwise.
inline constexpr char force_color_variable[] = "CLICOLOR_FORCE";
// The terminal's kind; a terminal of kind `plain_terminal` gets no styles.
inline constexpr char terminal_variable[] = "TERM";
inline constexpr std::string_view plain_terminal = "dumb";

// The line was accepted, or help or the version was asked for.
inline constexpr int accepted_status = 0;
// The line was rejected, or it named no command and help was shown instead.
inline constexpr int rejected_status = 2;
// What was to go to standard output could not be written.
inline constexpr int output_failed_status = cmdline::output_failed_status;

}  // namespace kav::front_end
