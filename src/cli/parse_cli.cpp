#include "cli/parse_cli.hpp"

#include "cli/binding.hpp"
#include "cli/grammar.hpp"
#include "cmdline/message.hpp"
#include "cmdline/parser.hpp"

namespace kav::cli {
namespace {

// Parses and binds into `result`, which holds a Cli, in place, so that the command is never moved;
// a rejection is handed to `rejected`, whose result takes the Cli's place.
template <class Error, class Rejected>
void parse_into(Result<Cli, Error>& result,
                std::span<const std::string_view> argv,
                const Rejected& rejected) {
  cmdline::StorageFor<command_spec<Cli>> storage;
  Result<cmdline::ParseMatches, cmdline::Rejection> matches =
      cmdline::parse(cmdline::ParseMatches(grammar(), storage), argv);
  if (!matches) {
    result = rejected(matches.error());
    return;
  }
  if (const std::optional<BindingFailure> failure = bind_cli(*result, *matches)) {
    const cmdline::CommandSpec* const root = &grammar();
    result = rejected(cmdline::Rejection{failure->kind,
                                         cmdline::program_name(argv, *root),
                                         cmdline::CommandTrail({&root, 1}),
                                         failure->facts});
  }
}

}  // namespace

Result<Cli, cmdline::Rejection> parse_line(std::span<const std::string_view> argv) {
  Result<Cli, cmdline::Rejection> result(std::in_place);
  parse_into(result, argv, [](const cmdline::Rejection& rejection) { return rejection; });
  return result;
}

// The text is written here, once, so that a ParseError carries it as every caller reads it.
Result<Cli> parse_cli(std::span<const std::string_view> argv) {
  Result<Cli> result(std::in_place);
  parse_into(result, argv, [](const cmdline::Rejection& rejection) {
    return cmdline::to_parse_error(rejection);
  });
  return result;
}

Result<Cli> parse_cli(std::initializer_list<std::string_view> argv) {
  return parse_cli(std::span<const std::string_view>(argv.begin(), argv.size()));
}

}  // namespace kav::cli
