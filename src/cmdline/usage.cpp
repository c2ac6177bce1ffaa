/*
 * Builds the text that shows an argument and a command's usage line. Both forms of an argument's
 * name come from one walk over its display pieces, in help_display style, and the usage line
 * reuses that walk for its positionals. Options are not listed there one by one but stand behind a
 * single placeholder. The functions keep no state between calls: they append to the caller's
 * string or flow, or return a new string.
 */
#include "cmdline/usage.hpp"

#include <algorithm>
#include <array>
#include <cstddef>

namespace cmdline {
namespace {

void write_usage(TextFlow& flow, const CommandPath& path) {
  flow.piece(path.program(), Tone::name);
  // The first command on the path is the program, already written above under path.program(), so
  // the loop starts at the second.
  for (const CommandSpec* command : path.commands().subspan(1)) {
    flow.space();
    flow.piece(command->name, Tone::name);
  }
  const CommandSpec& command = path.back();
  if (command.has_options()) {
    flow.space();
    flow.piece(wording::any_options);
  }
  for (const ArgSpec& arg : command.args) {
    if (arg.positional) {
      flow.space();
      flow.piece_by([&arg](std::string& out) { append_display_name(out, arg); });
    }
  }
  if (!command.children.empty()) {
    flow.space();
    flow.piece(command.child_required ? wording::a_command : wording::maybe_a_command);
  }
}

}  // namespace

std::string display_name(const ArgSpec& arg) {
  std::string text;
  append_display_name(text, arg);
  return text;
}

void append_display_name(std::string& out, const ArgSpec& arg) {
  // Most names fit in a few dozen bytes: gathered first, they grow the text once, where each
  // piece appended alone would check for room.
  std::array<char, 80> gathered;  // NOLINT(cppcoreguidelines-pro-type-member-init): size_ bytes set
  std::size_t size = 0;
  for_each_display_piece(
      arg, help_display, [&gathered, &size](Piece /*piece*/, std::string_view text) {
        // A piece that does not fit is skipped but still counted: 78 bytes and a 5-byte piece make
        // 83, so no later piece is copied and the test below sees the overflow.
        if (size + text.size() <= gathered.size()) {
          std::copy(text.begin(), text.end(), gathered.begin() + static_cast<std::ptrdiff_t>(size));
        }
        size += text.size();
      });
  if (size <= gathered.size()) {
    out.append(gathered.data(), size);
    return;
  }
  // Nothing has reached `out` yet, so this second walk repeats no piece.
  for_each_display_piece(
      arg, help_display, [&out](Piece /*piece*/, std::string_view text) { out.append(text); });
}

bool help_names_default(const ArgSpec& arg) noexcept {
  if (!arg.default_value) {
    return false;
  }
  constexpr std::string_view opening = wording::default_in_help;
  const std::string_view help = arg.help;
  const std::string_view value = *arg.default_value;
  for (std::size_t at = help.find(opening); at != std::string_view::npos;
       at = help.find(opening, at + 1)) {
    const std::string_view rest = help.substr(at + opening.size());
    // The parenthesis must follow at once: a default of 50 is not named by "(default: 500)".
    if (rest.starts_with(value) && rest.substr(value.size()).starts_with(')')) {
      return true;
    }
  }
  return false;
}

std::string described(const ArgSpec& arg) {
  std::string text(arg.help);
  if (arg.default_value && !help_names_default(arg)) {
    if (!text.empty()) {
      text += ' ';
    }
    text += wording::default_opening;
    text += *arg.default_value;
    text += wording::closing;
  }
  return text;
}

void write_usage_line(TextFlow& flow, const CommandPath& path) {
  flow.new_line(0, fitting(wording::label_indent, flow.width()));
  flow.piece(wording::usage, Tone::heading);
  flow.space();
  write_usage(flow, path);
}

}  // namespace cmdline
