// The texts the parser shows: help, usage, version, and the frame of every error, laid out for a
// width and styled for a terminal when the TextLayout says so.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "cmdline/layout.hpp"
#include "cmdline/spec.hpp"

namespace kav::cmdline {

// The commands from the root to the one a text is about, and the program name shown for the root.
struct CommandPath {
  std::string_view program;
  std::span<const CommandSpec* const> commands;  // the root first; never empty

  [[nodiscard]] const CommandSpec& back() const noexcept { return *commands.back(); }
};

// Whether an argument's help already names its default, as in "(default: 500)": then help does
// not add "[default: 500]", and nothing that describes the argument says it twice.
[[nodiscard]] bool help_names_default(const ArgSpec& arg) noexcept;

// "--timeout <TIMEOUT>", "--deferred", "<ID>", "[MESSAGE]...": an argument as usage shows it.
[[nodiscard]] std::string display_name(const ArgSpec& arg);
void append_display_name(std::string& out, const ArgSpec& arg);

[[nodiscard]] std::string usage_text(const CommandPath& path, TextLayout layout = {});
[[nodiscard]] std::string help_text(const CommandPath& path, TextLayout layout = {});
[[nodiscard]] std::string version_text(const CommandPath& path);

// An error message as it is written: "error: " and the message, then any tips, then the usage of
// the command and a pointer to its help. Words of the line are quoted back escaped, so that no
// byte of them can act on a terminal, hide itself or close the quotes early.
class ErrorText {
 public:
  ErrorText(const CommandPath& path, TextLayout layout, Breaking breaking);
  ErrorText(const ErrorText&) = delete;
  ErrorText& operator=(const ErrorText&) = delete;
  ErrorText(ErrorText&&) = delete;
  ErrorText& operator=(ErrorText&&) = delete;
  ~ErrorText() = default;

  // Words of the message, on the line in progress; a text with line feeds goes to say_lines.
  ErrorText& say(std::string_view text);
  // Words of the message; after a line feed, a line indented as the text that follows it.
  ErrorText& say_lines(std::string_view text);
  // A word of the line in single quotes, after `ours` (say "-- ") inside the quotes.
  ErrorText& echo(std::string_view word, std::string_view ours = {});
  // A name of the grammar in single quotes, after `prefix` (say "--").
  ErrorText& quote(std::string_view name, std::string_view prefix = {});
  // An argument in single quotes, as usage shows it.
  ErrorText& quote(const ArgSpec& arg);
  // An argument as usage shows it, on a line of its own under the message, as a list of them.
  ErrorText& item(const ArgSpec& arg) {
    constexpr std::size_t item_indent = 2;
    flow_.new_line(item_indent, item_indent);
    flow_.piece_by([&arg](std::string& out) { append_display_name(out, arg); });
    return *this;
  }
  // Starts a tip, a paragraph of its own under the message.
  ErrorText& tip(std::string_view text);

  // The whole text; nothing when it was written without breaking lines and a line is too wide.
  [[nodiscard]] std::optional<std::string> finish() &&;

 private:
  CommandPath path_;
  std::string text_;
  TextFlow flow_;
};

// The text of an error, which `compose(ErrorText&)` writes. Lines are first written as they come,
// which is all that most errors need; only when one is too wide is the text written again, with
// lines broken to fit.
template <class Compose>
[[nodiscard]] std::string compose_error(const CommandPath& path,
                                        TextLayout layout,
                                        const Compose& compose) {
  {
    ErrorText text(path, layout, Breaking::none);
    compose(text);
    if (std::optional<std::string> done = std::move(text).finish()) {
      return std::move(*done);
    }
  }
  ErrorText text(path, layout, Breaking::at_width);
  compose(text);
  return *std::move(text).finish();
}

}  // namespace kav::cmdline
