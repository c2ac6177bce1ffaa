#include "cli/parse_cli.hpp"

#include "cli/binding.hpp"
#include "cli/grammar.hpp"
#include "cmdline/help.hpp"
#include "cmdline/parser.hpp"

namespace kav::cli {

// One value is returned on every path and bound in place, so the command is never moved.
Result<Cli> parse_cli(std::span<const std::string_view> argv, cmdline::TextLayout layout) {
  Result<Cli> result(std::in_place);
  cmdline::StorageFor<command_spec<Cli>> storage;
  Result<cmdline::ParseMatches> matches =
      cmdline::parse(cmdline::ParseMatches(grammar(), storage), argv, layout);
  if (!matches) {
    result = std::move(matches).error();
  } else if (std::optional<ParseError> error = bind_cli(*result, *matches)) {
    const cmdline::CommandSpec* const root = &grammar();
    const cmdline::CommandPath at{cmdline::program_name(argv, *root), {&root, 1}};
    result = ParseError{error->kind, cmdline::error_text(at, error->message, layout)};
  }
  return result;
}

Result<Cli> parse_cli(std::initializer_list<std::string_view> argv, cmdline::TextLayout layout) {
  return parse_cli(std::span<const std::string_view>(argv.begin(), argv.size()), layout);
}

}  // namespace kav::cli
