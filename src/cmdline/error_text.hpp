// The text of an error, written from a rejection's facts: "error:" and the reason, any tips, the
// usage of the command and a pointer to its help; or the reason alone. It knows nothing of help
// texts (help.hpp); message.hpp chooses between them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "cmdline/layout.hpp"
#include "cmdline/rejection.hpp"

namespace cmdline {

// An error as it is written: "error: " and the reason, then any tips, then the usage of the
// command and a pointer to its help; or, unframed, the reason alone. Words of the line are quoted
// back escaped, so that no byte of them can act on a terminal, hide itself or close the quotes
// early.
class ErrorText {
 public:
  enum class Frame : std::uint8_t { framed, reason_alone };

  ErrorText(const CommandPath& path,
            TextLayout layout,
            Breaking breaking,
            Frame frame = Frame::framed);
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
  Frame frame_;
};

// The framed error of `rejection`, which is no request, at `layout`.
[[nodiscard]] std::string error_text(const Rejection& rejection, TextLayout layout);

// The reason of `rejection`, which is no request, alone: its first line, without the frame, the
// tips or the list of what it names.
[[nodiscard]] std::string reason_alone(const Rejection& rejection);

// Why a value kind refused a word: "negative numbers are not allowed".
[[nodiscard]] std::string refusal_text(const Refusal& refusal);

}  // namespace cmdline
