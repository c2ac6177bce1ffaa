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
#include <charconv>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sys/ioctl.h>
#include <unistd.h>

#include "cli/parse_cli.hpp"
#include "cli/render.hpp"
#include "cmdline/message.hpp"
#include "cmdline/output.hpp"
#include "front_end.hpp"

namespace {

using kav::cmdline::ErrorKind;
using kav::cmdline::TextLayout;

std::optional<std::string_view> environment(const char* name) {
  const char* value = std::getenv(name);  // NOLINT(concurrency-mt-unsafe): read before any thread
  if (value == nullptr) {
    return std::nullopt;
  }
  return value;
}

bool set_non_empty(const char* name) {
  const auto value = environment(name);
  return value && !value->empty();
}

std::optional<std::size_t> positive_number(std::string_view text) {
  std::size_t number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc{} || end != text.data() + text.size() || number == 0) {
    return std::nullopt;
  }
  return number;
}

std::size_t width_for(int stream) {
  if (const auto columns = environment(kav::front_end::columns_variable)) {
    if (const auto width = positive_number(*columns)) {
      return *width;
    }
  }
  winsize size{};
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg): ioctl is the terminal's only interface
  if (isatty(stream) != 0 && ioctl(stream, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) {
    return size.ws_col;
  }
  return TextLayout{}.width;
}

bool styled_for(int stream) {
  if (set_non_empty(kav::front_end::no_color_variable)) {
    return false;
  }
  if (set_non_empty(kav::front_end::force_color_variable)) {
    return true;
  }
  return isatty(stream) != 0 &&
         environment(kav::front_end::terminal_variable) != kav::front_end::plain_terminal;
}

TextLayout layout_for(int stream) {
  return {.width = width_for(stream), .styled = styled_for(stream)};
}

bool goes_to_standard_output(ErrorKind kind) {
  return kind == ErrorKind::display_help || kind == ErrorKind::display_version;
}

// The status of an accepted line or a request whose text goes to standard output.
int written(std::string_view text) {
  return kav::cmdline::status_after_output(kav::front_end::program,
                                           kav::cmdline::write_standard_output(text),
                                           kav::front_end::accepted_status);
}

}  // namespace

int main(int argc, char** argv) {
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
    const kav::cmdline::Rejection& rejection = parsed.error();
    if (!goes_to_standard_output(rejection.kind)) {
      const std::string text = kav::cmdline::message(rejection, layout_for(STDERR_FILENO)) + '\n';
      std::cerr.write(text.data(), static_cast<std::streamsize>(text.size()));
      return kav::front_end::rejected_status;
    }
    return written(kav::cmdline::message(rejection, layout_for(STDOUT_FILENO)) + '\n');
  }
  if (!parsed->command) {
    return kav::front_end::accepted_status;
  }
  return written(kav::cli::to_string(*parsed->command) + '\n');
}
