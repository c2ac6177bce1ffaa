// A program's standard output, checked: text that a full disk, a closed stream or a failing
// device swallowed is a failure, told on standard error, never a success. Every program that
// prints ends through here.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace cmdline {

// The exit status of a program whose output was not written: EX_IOERR of sysexits.h, apart from
// a refused line's 2 and a usage error's 64.
inline constexpr int output_failed_status = 74;

// Why the text was lost: the system's error number, 0 when no failing call left one.
struct OutputFailure {
  int error = 0;
};

// Writes `text` to standard output and flushes it; the failure of this write or of an earlier one.
[[nodiscard]] std::optional<OutputFailure> write_standard_output(std::string_view text);

// Flushes std::cout and standard output; the failure of any write to them so far.
[[nodiscard]] std::optional<OutputFailure> flush_standard_output();

// "greet: cannot write to standard output: No space left on device"
[[nodiscard]] std::string output_failure_message(std::string_view program, OutputFailure failure);

// `status` when nothing failed; else output_failed_status, once the message is on standard error.
[[nodiscard]] int status_after_output(std::string_view program,
                                      std::optional<OutputFailure> failure,
                                      int status);

// The exit status of a program that is done with `status`, once its standard output is flushed.
[[nodiscard]] int finish_output(std::string_view program, int status);

}  // namespace cmdline
