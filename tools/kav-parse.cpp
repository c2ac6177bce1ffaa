// Shows what a kav command line becomes, without carrying anything out:
//   kav-parse send target --deferred   prints   Send { target: "target", ... }
// Exit status: 0 for an accepted line and for an explicit help or version request; 2 for a
// rejected line and for help shown because the line named nothing.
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
#include "cmdline/terminal.hpp"
#include "front_end.hpp"

int main(int argc, char** argv) {
  std::vector<std::string_view> words{"kav"};
  words.reserve(static_cast<std::size_t>(argc));
  for (int index = 1; index < argc; ++index) {
    words.emplace_back(argv[index]);
  }
  const auto parsed = kav::cli::parse_line(words);
  // Each outcome is one line or text, written in one piece, laid out for the stream it goes to.
  std::string text;
  std::ostream* out = &std::cout;
  int status = kav::front_end::accepted_status;
  if (!parsed) {
    const kav::cmdline::Rejection& rejection = parsed.error();
    const bool asked = kav::cmdline::is_request(rejection.kind());
    text = kav::cmdline::message(rejection,
                                  kav::cmdline::layout_for(asked ? STDOUT_FILENO : STDERR_FILENO));
    out = asked ? &std::cout : &std::cerr;
    status = asked ? kav::front_end::accepted_status : kav::front_end::rejected_status;
  } else if (parsed->command) {
    text = kav::cli::to_string(*parsed->command);
  } else {
    return 0;
  }
  text += '\n';
  out->write(text.data(), static_cast<std::streamsize>(text.size()));
  return status;
}
