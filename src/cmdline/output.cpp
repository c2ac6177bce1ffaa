#include "cmdline/output.hpp"

#include <cerrno>
#include <cstdio>
#include <iostream>
#include <system_error>

namespace cmdline {
namespace {

// The reason of a write that failed earlier and left nothing to flush (a program that flushes after
// each line it prints, as a test runner does), learned by writing a newline after the text it cut:
// a lasting fault, a full device or a closed stream, fails that write too, and says why.
int reason_of_earlier_failure() {
  std::clearerr(stdout);
  errno = 0;
  if (std::fputc('\n', stdout) != EOF && std::fflush(stdout) == 0) {
    return 0;
  }
  return errno;
}

}  // namespace

std::optional<OutputFailure> write_standard_output(std::string_view text) {
  errno = 0;
  if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() && errno != 0) {
    // A text too large for the buffer is written at once, and its failure's reason is known now.
    return OutputFailure{.error = errno};
  }
  return flush_standard_output();
}

std::optional<OutputFailure> flush_standard_output() {
  const bool failed_before = std::ferror(stdout) != 0 || std::cout.fail();
  errno = 0;
  std::cout.flush();
  const bool flushed = std::fflush(stdout) == 0;
  const int error = errno;
  if (flushed && !failed_before && std::ferror(stdout) == 0 && !std::cout.fail()) {
    return std::nullopt;
  }
  return OutputFailure{.error = error != 0 || !failed_before ? error : reason_of_earlier_failure()};
}

std::string output_failure_message(std::string_view program, OutputFailure failure) {
  std::string message = std::string(program) + ": cannot write to standard output";
  if (failure.error != 0) {
    message += ": " + std::system_category().message(failure.error);
  }
  return message;
}

int status_after_output(std::string_view program,
                        std::optional<OutputFailure> failure,
                        int status) {
  if (!failure) {
    return status;
  }
  const std::string message = output_failure_message(program, *failure) + '\n';
  std::cerr.write(message.data(), static_cast<std::streamsize>(message.size()));
  return output_failed_status;
}

int finish_output(std::string_view program, int status) {
  return status_after_output(program, flush_standard_output(), status);
}

}  // namespace cmdline
