// How an argument and a command's usage are shown, in one place for help, errors and the manual
// page: "--timeout <TIMEOUT>", "<ID>", "[MODE]", "<COMMAND>...", and the usage line
// "Usage: greet hello [OPTIONS] <NAME>".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "cmdline/layout.hpp"
#include "cmdline/rejection.hpp"
#include "cmdline/spec.hpp"
#include "cmdline/syntax.hpp"
#include "cmdline/wording.hpp"

namespace cmdline {

// What a piece of an argument's display is, for a writer that styles each.
enum class Piece : std::uint8_t {
  opening,     // "[" of an argument that may be left out, "<" of a value name
  closing,     // "]", ">"
  name,        // an option's spelling: "--timeout", "-m"
  separator,   // between an option's spellings, or between its name and its value name
  value_name,  // "TIMEOUT"
  repeats,     // "..." after a list
};

// How a display is spelled: as help and errors show an argument, or as a manual page's synopsis.
struct DisplayStyle {
  bool angled_values = true;      // "<TIMEOUT>", where a page's synopsis shows "TIMEOUT"
  bool every_spelling = false;    // "-m|--message", where help shows the long name alone
  bool brackets_options = false;  // "[--timeout TIMEOUT]": an option that may be left out
};
inline constexpr DisplayStyle help_display{};
inline constexpr DisplayStyle synopsis_display{
    .angled_values = false, .every_spelling = true, .brackets_options = true};

// Calls emit(piece, text) for each piece of `arg`'s display, in order: "[", "MODE", "]"; "--",
// "timeout", " ", "<", "TIMEOUT", ">".
template <class Emit>
void for_each_display_piece(const ArgSpec& arg, DisplayStyle style, const Emit& emit) {
  const bool bracketed = !arg.required && (arg.positional || style.brackets_options);
  if (bracketed) {
    emit(Piece::opening, "[");
  }
  if (!arg.positional) {
    const bool short_shown =
        arg.short_name != '\0' && (style.every_spelling || arg.long_name.empty());
    if (short_shown) {
      emit(Piece::name, std::string_view(&word_syntax.dash, 1));
      emit(Piece::name, std::string_view(&arg.short_name, 1));
    }
    if (!arg.long_name.empty()) {
      if (short_shown) {
        emit(Piece::separator, "|");
      }
      emit(Piece::name, word_syntax.long_prefix);
      emit(Piece::name, arg.long_name);
    }
    if (!arg.is_switch()) {
      emit(Piece::separator, " ");
    }
  }
  if (!arg.is_switch()) {
    const bool angled = style.angled_values && (!arg.positional || arg.required);
    if (angled) {
      emit(Piece::opening, "<");
    }
    emit(Piece::value_name, arg.value_name);
    if (angled) {
      emit(Piece::closing, ">");
    }
  }
  if (bracketed) {
    emit(Piece::closing, wording::closing);
  }
  if (arg.action == Action::append) {
    emit(Piece::repeats, wording::repeats);
  }
}

// "--timeout <TIMEOUT>", "--loud", "<ID>", "[MESSAGE]...": an argument as help and errors show
// it.
[[nodiscard]] std::string display_name(const ArgSpec& arg);
// The same, appended to `out`, for a text made in one string.
void append_display_name(std::string& out, const ArgSpec& arg);

// Whether an argument's help already names its default, as in "(default: 500)": then nothing that
// describes the argument says it twice.
[[nodiscard]] bool help_names_default(const ArgSpec& arg) noexcept;

// The help text of an argument, followed by its default unless the help gives it already.
[[nodiscard]] std::string described(const ArgSpec& arg);

// "Usage: greet hello [OPTIONS] <NAME>", on a line of its own: the usage of the path's last
// command, which help and the frame of an error both show.
void write_usage_line(TextFlow& flow, const CommandPath& path);

}  // namespace cmdline
