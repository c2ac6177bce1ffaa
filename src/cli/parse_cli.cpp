#include "cli/parse_cli.hpp"

#include "cli/binding.hpp"
#include "cli/cmdline/help.hpp"
#include "cli/cmdline/parser.hpp"
#include "cli/cmdline/text.hpp"
#include "cli/grammar.hpp"

namespace kav::cli {
namespace {

bool shows_as_itself(std::string_view text) noexcept {
  while (!text.empty()) {
    if (const auto byte = static_cast<unsigned char>(text.front()); byte >= ' ' && byte <= '~') {
      text.remove_prefix(1);  // printable ASCII
      continue;
    }
    const cmdline::EscapedChar next = cmdline::escape_first_char(text);
    if (next.escape_size != 0) {
      return false;
    }
    text.remove_prefix(next.length);
  }
  return true;
}

// The last path component of element 0; the root's own name when that is empty or would put
// raw control bytes into a usage line.
std::string_view program_name(std::span<const std::string_view> argv) noexcept {
  if (argv.empty()) {
    return grammar().name;
  }
  std::string_view name = argv.front();
  name.remove_prefix(name.rfind('/') + 1);  // npos + 1 == 0: no directory to remove
  if (name.empty() || !shows_as_itself(name)) {
    return grammar().name;
  }
  return name;
}

}  // namespace

// One value is returned on every path and bound in place, so the command is never moved.
Result<Cli> parse_cli(std::span<const std::string_view> argv, cmdline::TextLayout layout) {
  Result<Cli> result(std::in_place);
  const std::string_view program = program_name(argv);
  const auto words = argv.empty() ? argv : argv.subspan(1);
  cmdline::StorageFor<command_spec<Cli>> storage;
  Result<cmdline::ParseMatches> matches =
      cmdline::parse(cmdline::ParseMatches(grammar(), storage), words, program, layout);
  if (!matches) {
    result = std::move(matches).error();
  } else if (std::optional<ParseError> error = bind_cli(*result, *matches)) {
    const cmdline::CommandSpec* const root = &grammar();
    result =
        ParseError{error->kind, cmdline::error_text({program, {&root, 1}}, error->message, layout)};
  }
  return result;
}

Result<Cli> parse_cli(std::initializer_list<std::string_view> argv, cmdline::TextLayout layout) {
  return parse_cli(std::span<const std::string_view>(argv.begin(), argv.size()), layout);
}

}  // namespace kav::cli
