// The text of a rejection, written from its facts for the screen that shows it: the help or the
// version asked for, or an error in its frame ("error:", the reason, any tips, the usage and a
// pointer to help). Every word that the engine writes of its own is here: the sentences of each
// kind, the frame, the reasons a value is refused, and the labels that help uses.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "cmdline/error.hpp"
#include "cmdline/layout.hpp"
#include "cmdline/rejection.hpp"

namespace cmdline {

// The text of `rejection` at `layout`: the help or the version asked for, or the framed error.
[[nodiscard]] std::string message(const Rejection& rejection, TextLayout layout = {});

// The first line of the reason alone, without the frame: "the subcommand 'x' wasn't recognized",
// as a binding's failure is told. For a help or version request, its text.
[[nodiscard]] std::string reason(const Rejection& rejection);

// The rejection as a ParseError: its kind, and its text at `layout`.
[[nodiscard]] ParseError to_parse_error(const Rejection& rejection, TextLayout layout = {});

// Why a value kind refused a word: "negative numbers are not allowed".
[[nodiscard]] std::string refusal_text(const Refusal& refusal);

// The labels and headings that help and errors share.
namespace wording {
inline constexpr std::string_view usage = "Usage:";
inline constexpr std::string_view commands = "Commands:";
inline constexpr std::string_view arguments = "Arguments:";
inline constexpr std::string_view options = "Options:";
// An argument's default after its help, "[default: 500]", unless the help says it already, as in
// "(default: 500)".
inline constexpr std::string_view default_opening = "[default: ";
inline constexpr std::string_view default_in_help = "(default: ";
// A command's visible aliases after its about text: "[aliases: lf]".
inline constexpr std::string_view aliases_opening = "[aliases: ";
// Where the rest of a usage, a reason or a tip goes on when it wraps: under the text after its
// label ("Usage: ", "error: ", "  tip: ").
inline constexpr std::size_t label_indent = 7;
}  // namespace wording

// An error as it is written: "error: " and the reason, then any tips, then the usage of the
// command and a pointer to its help. Words of the line are quoted back escaped, so that no byte of
// them can act on a terminal, hide itself or close the quotes early.
class ErrorText {
 public:
  ErrorText(const CommandPath& path, TextLayout layout, Breaking breaking);
  ErrorText(const ErrorText&) = delete;
  ErrorText& operator=(const ErrorText&) = delete;
  ErrorText(ErrorText&&) = delete;
  ErrorText& operator=(ErrorText&&) = delete;
  ~ErrorText() = default;

  // Words of the reason, on the line in progress; a text with line feeds goes to say_lines.
  ErrorText& say(std::string_view text);
  // Words of the reason; after a line feed, a line indented as the text that follows it.
  ErrorText& say_lines(std::string_view text);
  // A word of the line in single quotes, after `ours` (say "-- ") inside the quotes.
  ErrorText& echo(std::string_view word, std::string_view ours = {});
  // A name of the grammar in single quotes, after `prefix` (say "--").
  ErrorText& quote(std::string_view name, std::string_view prefix = {});
  // An argument in single quotes, as usage shows it.
  ErrorText& quote(const ArgSpec& arg);
  // An argument as usage shows it, on a line of its own under the reason, as a list of them.
  ErrorText& item(const ArgSpec& arg);
  // Starts a tip, a paragraph of its own under the reason.
  ErrorText& tip(std::string_view text);

  // The whole text; nothing when it was written without breaking lines and a line is too wide.
  [[nodiscard]] std::optional<std::string> finish() &&;

 private:
  CommandPath path_;
  std::string text_;
  TextFlow flow_;
};

}  // namespace cmdline
