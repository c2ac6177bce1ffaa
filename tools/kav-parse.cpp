// Shows what a kav command line becomes, without carrying anything out:
//   kav-parse send target --deferred   prints   Send { target: "target", ... }
// Exit status: 0 for an accepted line and for an explicit help or version request; 2 for a
// rejected line and for help shown because the line named nothing.
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/parse_cli.hpp"
#include "cli/render.hpp"

int main(int argc, char** argv) {
  std::vector<std::string_view> words{"kav"};
  words.reserve(static_cast<std::size_t>(argc));
  for (int index = 1; index < argc; ++index) {
    words.emplace_back(argv[index]);
  }
  const auto parsed = kav::cli::parse_cli(words);
  // Each outcome is one line or text, written in one piece.
  std::string text;
  std::ostream* out = &std::cout;
  int status = 0;
  if (!parsed) {
    const kav::cmdline::ParseError& error = parsed.error();
    const bool asked = error.kind == kav::cmdline::ErrorKind::display_help ||
                       error.kind == kav::cmdline::ErrorKind::display_version;
    text = error.message;
    out = asked ? &std::cout : &std::cerr;
    status = asked ? 0 : 2;
  } else if (parsed->command) {
    text = kav::cli::to_string(*parsed->command);
  } else {
    return 0;
  }
  text += '\n';
  out->write(text.data(), static_cast<std::streamsize>(text.size()));
  return status;
}
