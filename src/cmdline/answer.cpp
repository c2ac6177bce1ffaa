#include "cmdline/answer.hpp"

#include <iostream>
#include <string>

#include <unistd.h>

#include "cmdline/message.hpp"
#include "cmdline/terminal.hpp"

namespace cmdline {

int answer(const Rejection& rejection) {
  const bool asked = is_request(rejection.kind());
  const std::string text =
      message(rejection, layout_for(asked ? STDOUT_FILENO : STDERR_FILENO)) + '\n';
  // In one piece, so that the text is not interleaved with another's.
  (asked ? std::cout : std::cerr).write(text.data(), static_cast<std::streamsize>(text.size()));
  return asked ? success_status : refused_status;
}

}  // namespace cmdline
