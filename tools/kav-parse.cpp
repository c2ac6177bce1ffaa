// Shows what a kav command line becomes, without carrying anything out:
//   kav-parse send target --deferred   prints   Send { target: "target", ... }
// Exit status: 0 for an accepted line and for an explicit help or version request; 2 for a
// rejected line and for help shown because the line named nothing; 74 when standard output could
// not be written (tools/front_end.hpp, which the manual page reads too).
//
// Texts are laid out for the stream they go to (help and version to standard output, the rest to
// standard error): as wide as COLUMNS when that is a positive number, else as the terminal when
// the stream is one, else 100 columns; styled on a terminal unless NO_COLOR is set (to anything
// non-empty) or TERM is "dumb", and on any stream when CLICOLOR_FORCE is set but NO_COLOR is not.
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "cli/parse_cli.hpp"
#include "cli/render.hpp"
#include "cmdline/message.hpp"
#include "cmdline/output.hpp"
#include "cmdline/terminal.hpp"
#include "front_end.hpp"

namespace {

// The status of an accepted line or a request whose text goes to standard output.
int written(std::string_view text) {
  return cmdline::status_after_output(kav::front_end::program,
                                      cmdline::write_standard_output(text),
                                      kav::front_end::accepted_status);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string_view> words{"kav"};
  words.reserve(static_cast<std::size_t>(argc));
  for (int index = 1; index < argc; ++index) {
    words.emplace_back(argv[index]);
  }
  const auto parsed = kav::cli::parse_line(words);
  // Each outcome is one line or text, written in one piece, laid out for the stream it goes to.
  // An error goes to standard error, where a failed write could be told nowhere: its status
  // already says the line was refused.
  if (!parsed) {
    const cmdline::Rejection& rejection = parsed.error();
    if (!cmdline::is_request(rejection.kind())) {
      const std::string text =
          cmdline::message(rejection, cmdline::layout_for(STDERR_FILENO)) + '\n';
      std::cerr.write(text.data(), static_cast<std::streamsize>(text.size()));
      return kav::front_end::rejected_status;
    }
    return written(cmdline::message(rejection, cmdline::layout_for(STDOUT_FILENO)) + '\n');
  }
  if (!parsed->command) {
    return kav::front_end::accepted_status;
  }
  return written(kav::cli::to_string(*parsed->command) + '\n');
}
