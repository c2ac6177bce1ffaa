// How a program's texts meet the stream they go to, the one part of the engine that reads the
// environment: help and errors laid out as wide as COLUMNS says when it is a positive number, else
// as the terminal when the stream is one (a terminal that reports no width counts as none), else
// the default's 100 columns; styled on a terminal unless NO_COLOR is set and not empty or TERM is
// "dumb", and on any stream when CLICOLOR_FORCE is set and not empty, but NO_COLOR still wins.
#pragma once

#include <string_view>

#include "cmdline/layout.hpp"

namespace cmdline {

namespace terminal {
// The width that help and errors are laid out for, when it is a positive number.
inline constexpr char columns_variable[] = "COLUMNS";
// Set and not empty: no styles, even on a terminal.
inline constexpr char no_color_variable[] = "NO_COLOR";
// Set and not empty: styles even off a terminal, unless NO_COLOR says otherwise.
inline constexpr char force_color_variable[] = "CLICOLOR_FORCE";
// The terminal's kind; a terminal of kind `plain_terminal` gets no styles.
inline constexpr char terminal_variable[] = "TERM";
inline constexpr std::string_view plain_terminal = "dumb";
}  // namespace terminal

// The layout for texts written to `file_descriptor`, as the environment and the terminal say.
// Reads the environment: call it before starting threads that change it.
[[nodiscard]] TextLayout layout_for(int file_descriptor);

}  // namespace cmdline
