// Shows what a kav command line becomes, without carrying anything out:
//   kav-parse send target --deferred   prints   Send { target: "target", ... }
// Exit status: 0 for an accepted line and for an explicit help or version request; 2 for a
// rejected line and for help shown because the line named nothing.
#include <iostream>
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
  if (!parsed) {
    const kav::cmdline::ParseError& error = parsed.error();
    const bool asked = error.kind == kav::cmdline::ErrorKind::display_help ||
                       error.kind == kav::cmdline::ErrorKind::display_version;
    (asked ? std::cout : std::cerr) << error.message << '\n';
    return asked ? 0 : 2;
  }
  if (parsed->command) {
    std::cout << *parsed->command << '\n';
  }
  return 0;
}
