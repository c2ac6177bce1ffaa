#include "cli/parse_cli.hpp"

#include "cli/grammar.hpp"
#include "cmdline/bind.hpp"
#include "cmdline/message.hpp"

namespace kav::cli {

Result<Cli, cmdline::Rejection> parse_line(std::span<const std::string_view> argv) {
  return cmdline::parse_as<Cli>(argv);
}

// The text is written here, once, so that a ParseError carries it as every caller reads it.
Result<Cli> parse_cli(std::span<const std::string_view> argv) {
  Result<Cli> result(std::in_place);
  cmdline::parse_into(result, argv, [](const cmdline::Rejection& rejection) {
    return cmdline::to_parse_error(rejection);
  });
  return result;
}

Result<Cli> parse_cli(std::initializer_list<std::string_view> argv) {
  return parse_cli(std::span<const std::string_view>(argv.begin(), argv.size()));
}

Result<Cli> Cli::from_matches(ParseMatches& matches) {
  return cmdline::from_matches<Cli>(matches);
}

}  // namespace kav::cli
