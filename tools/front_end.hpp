// What kav-parse reads of its environment and what its exit status says: the program acts on
// these and its manual page tells of them, from this one place.
#pragma once

#include <string_view>

#include "cmdline/answer.hpp"
#include "cmdline/output.hpp"
#include "cmdline/terminal.hpp"

namespace kav::front_end {

// The name it tells its failures by.
inline constexpr std::string_view program = "kav-parse";

// The variables that lay its texts out, as the engine reads them (cmdline/terminal.hpp).
using namespace cmdline::terminal;  // NOLINT(google-build-using-namespace): the same names

// The line was accepted, or help or the version was asked for.
inline constexpr int accepted_status = cmdline::success_status;
// The line was rejected, or it named no command and help was shown instead.
inline constexpr int rejected_status = cmdline::refused_status;
// What was to go to standard output could not be written.
inline constexpr int output_failed_status = cmdline::output_failed_status;

}  // namespace kav::front_end
