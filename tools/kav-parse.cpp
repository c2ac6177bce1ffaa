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
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/grammar.hpp"
#include "cli/parse_cli.hpp"
#include "cli/render.hpp"
#include "cmdline/answer.hpp"
#include "cmdline/completion_mode.hpp"
#include "cmdline/output.hpp"
#include "front_end.hpp"

int main(int argc, char** argv) {
  // Asked by a shell, it completes its words as a line of kav, for kav and for itself alike.
  const std::array<std::string_view, 2> completed{kav::cli::grammar().name,
                                                  kav::front_end::program};
  if (const std::optional<int> status =
          cmdline::answer_completion(kav::cli::grammar(), argc, argv, {.commands = completed})) {
    return *status;
  }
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
    return cmdline::finish_output(kav::front_end::program, cmdline::answer(parsed.error()));
  }
  if (!parsed->command) {
    return kav::front_end::accepted_status;
  }
  return cmdline::status_after_output(
      kav::front_end::program,
      cmdline::write_standard_output(kav::cli::to_string(*parsed->command) + '\n'),
      kav::front_end::accepted_status);
}
