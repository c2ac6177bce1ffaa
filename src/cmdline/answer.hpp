// How a program answers a line that it does not run, in one place for cmdline::run and any front
// end: the help or the version asked for goes to standard output and the program succeeds; an
// error (or help shown because the line named nothing) goes to standard error and the line is
// refused. Each text is laid out for the stream it goes to (terminal.hpp).
#pragma once

#include "cmdline/rejection.hpp"

namespace cmdline {

// What a program ends with: success (help or the version shown as asked for, or a command that
// ran), or a refused line. output.hpp has the status of output that could not be written.
inline constexpr int success_status = 0;
inline constexpr int refused_status = 2;

// Writes the text of `rejection` where it goes, and gives the status that the program then ends
// with, once its output is flushed (finish_output, output.hpp). Reads the environment.
[[nodiscard]] int answer(const Rejection& rejection);

}  // namespace cmdline
