// Any argument vector (the input split at NUL bytes; the first word is the program name):
// parse_cli gives a value or an error. A value renders as one plain line and comes back unchanged
// through unparse; an error has a plain, non-empty message.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "checks.hpp"
#include "cli/parse_cli.hpp"
#include "cli/render.hpp"
#include "cli/unparse.hpp"

namespace {

std::vector<std::string_view> split_at_nul(std::string_view input) {
  std::vector<std::string_view> words;
  if (input.empty()) {
    return words;
  }
  while (true) {
    const std::size_t end = input.find('\0');
    words.push_back(input.substr(0, end));
    if (end == std::string_view::npos) {
      return words;
    }
    input.remove_prefix(end + 1);
  }
}

void check_value(const kav::cli::Cli& cli) {
  if (!cli.command) {
    kav::fuzz::finding("an accepted line without a command", "");
  }
  const std::string rendering = kav::cli::to_string(*cli.command);
  if (!kav::fuzz::shows_plainly(rendering, /*lines=*/false)) {
    kav::fuzz::finding("the rendering is not one plain line", rendering);
  }
  const std::vector<std::string> words = kav::cli::unparse(cli);
  const std::vector<std::string_view> views(words.begin(), words.end());
  const auto again = kav::cli::parse_cli(views);
  if (!again) {
    kav::fuzz::finding("the unparsed line is refused", again.error().message);
  }
  if (*again != cli) {
    kav::fuzz::finding("the unparsed line parses to another value",
                       rendering + "\n" + kav::cli::to_string(*again->command));
  }
}

void check_error(const cmdline::ParseError& error) {
  if (error.message.empty() || !kav::fuzz::shows_plainly(error.message, /*lines=*/true)) {
    kav::fuzz::finding("the message is empty or not plain text", error.message);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string_view> argv =
      split_at_nul(std::string_view(reinterpret_cast<const char*>(data), size));
  const auto parsed = kav::cli::parse_cli(argv);
  if (parsed) {
    check_value(*parsed);
  } else {
    check_error(parsed.error());
  }
  return 0;
}
