/*
 * Words the failure texts for a differing field, a wrong switch and a parse without a command, and
 * parses a word list into the result that a case is checked against; an empty Failure means that
 * the check passed.
 */
#include "case.hpp"

namespace kav::suite {

std::string difference_report(std::string_view field,
                              std::string_view obtained,
                              std::string_view expected) {
  std::string report = "field `";
  report += field;
  report += "` differs\n  obtained: ";
  report += obtained;
  report += "\n  expected: ";
  report += expected;
  return report;
}

Failure unless_switch_is(std::string_view field, bool obtained, bool expected) {
  if (obtained == expected) {
    return std::nullopt;
  }
  std::string report = "expected `";
  report += field;
  report += "` to be ";
  report += expected ? "true" : "false";
  return report;
}

// The error is tested first, because parsed->command may be read only once the Result is known to
// hold a Cli.
Failure parse_failure(const Result<Cli>& parsed) {
  if (!parsed) {
    return "parse_cli returned an error:\n" + parsed.error().message;
  }
  if (!parsed->command) {
    return std::string("expected a command, but the parsed line holds none");
  }
  return std::nullopt;
}

ParsedLine::ParsedLine(std::span<const std::string_view> words) : result_(cli::parse_cli(words)) {}

ParsedLine::~ParsedLine() = default;

}  // namespace kav::suite
