/*
 * Works out width and styling separately for one file descriptor, each from environment variables
 * first and from the terminal only when those do not decide.
 */
#include "cmdline/terminal.hpp"

#include <charconv>
#include <cstdlib>
#include <optional>

#include <sys/ioctl.h>
#include <unistd.h>

namespace cmdline {
namespace {

std::optional<std::string_view> environment(const char* name) {
  const char* value = std::getenv(name);  // NOLINT(concurrency-mt-unsafe): read before any thread
  // A string_view must not be built from null, and an unset variable stays distinct from an empty
  // one.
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
  // The whole text has to be the number: "80x" stops before the end, and "+80", an empty text and
  // an overflowing number are errors to from_chars.
  if (error != std::errc{} || end != text.data() + text.size() || number == 0) {
    return std::nullopt;
  }
  return number;
}

std::size_t width_for(int file_descriptor) {
  if (const auto columns = environment(terminal::columns_variable)) {
    if (const auto width = positive_number(*columns)) {
      return *width;
    }
  }
  // Reached also when COLUMNS is set but unusable, such as "0" or "wide".
  winsize size{};
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg): ioctl is the terminal's only interface
  if (isatty(file_descriptor) != 0 && ioctl(file_descriptor, TIOCGWINSZ, &size) == 0 &&
      size.ws_col > 0) {
    return size.ws_col;
  }
  return TextLayout{}.width;
}

bool styled_for(int file_descriptor) {
  if (set_non_empty(terminal::no_color_variable)) {
    return false;
  }
  if (set_non_empty(terminal::force_color_variable)) {
    return true;
  }
  // An unset TERM compares as nullopt, which differs from "dumb", so such a terminal is still
  // styled.
  return isatty(file_descriptor) != 0 &&
         environment(terminal::terminal_variable) != terminal::plain_terminal;
}

}  // namespace

TextLayout layout_for(int file_descriptor) {
  return {.width = width_for(file_descriptor), .styled = styled_for(file_descriptor)};
}

}  // namespace cmdline
