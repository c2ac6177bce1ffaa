// A program that uses the installed kav_cli library: it parses two kav command lines, prints the
// value the first one becomes and the error that the second one gets.
#include <iostream>

#include "cli/parse_cli.hpp"
#include "cli/render.hpp"
#include "cli/version.hpp"
#include "cmdline/output.hpp"

int main() {
  std::cout << "kav_cli " << kav::version << '\n';

  const auto sent = kav::cli::parse_cli({"kav", "send", "ops", "--deferred"});
  if (sent && sent->command) {
    std::cout << *sent->command << '\n';
  }

  const auto polled = kav::cli::parse_cli({"kav", "poll", "me", "--timeout", "soon"});
  if (!polled) {
    std::cout << polled.error().message << '\n';
  }
  // A status of 74 and a line on standard error when the output was not all written.
  return cmdline::finish_output("parse_line", sent && !polled ? 0 : 1);
}
