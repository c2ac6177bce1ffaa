/*
 * Turns a rejection into the text a user reads. message picks the text by the kind: help, version
 * or a framed error. For an error, ErrorText opens with the label, Reason is visited with the
 * facts and adds the sentence and any tips, and finish adds the usage and the pointer to help; the
 * calls must come in that order, since they all append to one string through one TextFlow. An
 * error can be composed twice, first with lines unbroken, then broken at the width. reason and
 * refusal_text give shorter forms with the same wording.
 */
#include "cmdline/message.hpp"

#include <algorithm>
#include <array>
#include <cassert>
#include <charconv>
#include <cstdint>
#include <span>
#include <variant>

#include "cmdline/builtins.hpp"
#include "cmdline/help.hpp"
#include "cmdline/syntax.hpp"
#include "cmdline/text.hpp"

namespace cmdline {
namespace {

// reason cuts this label and one space off the front of the text, so what the ErrorText
// constructor writes first must stay the label and a single space.
constexpr std::string_view error_label = "error:";
constexpr std::string_view tip_label = "tip:";
constexpr std::string_view more_information = "For more information, try ";
constexpr std::string_view no_subcommand = "a subcommand is required but one was not provided";
constexpr std::string_view too_large = "number too large: the largest allowed is ";

// The reason of a refusal that needs no number of its own.
constexpr std::string_view fixed_reason(ValueProblem problem) noexcept {
  switch (problem) {
    case ValueProblem::empty: return "a number is required, not an empty value";
    case ValueProblem::not_decimal: return "not a whole number in decimal digits";
    case ValueProblem::negative: return "negative numbers are not allowed";
    case ValueProblem::not_utf8: return "the value is not valid UTF-8";
    // These two end in the empty text: callers handle them first, since one needs the largest
    // number and the other carries its own words.
    case ValueProblem::too_large:
    case ValueProblem::other: break;
  }
  return {};
}

// The digits of a number, in a buffer of the caller's.
std::string_view digits_of(std::uint64_t number, std::array<char, 20>& room) noexcept {
  // The largest 64-bit value, 18446744073709551615, has 20 digits, so the conversion always fits
  // and its error code needs no check. The view returned points into the caller's buffer and is
  // good for as long as that buffer is.
  const char* end = std::to_chars(room.begin(), room.end(), number).ptr;
  return {room.data(), static_cast<std::size_t>(end - room.data())};
}

// The version is asked of the command that has one, neither of a subcommand nor as a command:
// "kav --version", the line that shows it; empty when no command on the path has a version.
std::string version_line(const CommandPath& at) {
  const auto commands = at.commands();
  // Walks from the innermost command out to the root, so the nearest command with a version wins.
  // count includes the command looked at: if just the root of "kav remote add" has one, count is
  // 1, no names are added and the line is "kav" and the switch; if "remote" has one, count is 2
  // and "remote" is added.
  for (std::size_t count = commands.size(); count > 0; --count) {
    if (!commands[count - 1]->version.empty()) {
      std::string line(at.program());
      // Starts at 1 because the program's name already stands for the root.
      for (const CommandSpec* command : commands.subspan(1, count - 1)) {
        line.append(" ").append(command->name);
      }
      return line.append(" ").append(switch_option<version_switch>);
    }
  }
  return {};
}

// Adds no tip when there are no names. The plural is made by adding "s" to noun, so a noun passed
// here must form its plural that way.
void suggest(ErrorText& text,
             std::string_view noun,
             std::string_view prefix,
             std::span<const std::string_view> names) {
  if (names.size() == 1) {
    text.tip("a similar ").say(noun).say(" exists: ").quote(names.front(), prefix);
  } else if (names.size() > 1) {
    text.tip("some similar ").say(noun).say("s exist: ");
    for (std::size_t index = 0; index < names.size(); ++index) {
      text.say(index == 0 ? "" : ", ").quote(names[index], prefix);
    }
  }
}

void near_miss_tips(ErrorText& text,
                    const CommandPath& path,
                    const facts::NearMiss& miss,
                    std::string_view noun,
                    std::string_view prefix) {
  // The parser looks for no suggestions once it has set asks_version, so its rejections get this
  // tip or the similar names, not both. It sets the flag when a command on the path has a version,
  // which is what keeps version_line from being empty here.
  if (miss.asks_version) {
    text.tip("to print the version, use ").quote(version_line(path));
  }
  suggest(text, noun, prefix, miss.suggestions);
}

// The reason of each kind of error, and its tips; a text that shows no error words nothing.
class Reason {
 public:
  explicit Reason(const CommandPath& path) : path_(path) {}

  void operator()(ErrorText& text, const facts::MissingArguments& missing) const {
    text.say("the following required arguments were not provided:");
    // The bits are positions in the argument list of the innermost command, the same list the
    // parser indexed when it set them. Bits for positions 0 and 2 list args[0] and args[2], in the
    // order of the grammar.
    const auto args = path_.back().args;
    for (std::size_t position = 0; position < args.size(); ++position) {
      if ((missing.positions & facts::MissingArguments::bit(position)) != 0) {
        text.item(args[position]);
      }
    }
  }

  void operator()(ErrorText& text, const facts::MissingSubcommand& /*missing*/) const {
    text.say(no_subcommand);
  }

  void operator()(ErrorText& text, const facts::UnknownCommand& unknown) const {
    text.say("unrecognized subcommand ").echo(unknown.word);
    near_miss_tips(text, path_, unknown, "subcommand", "");
  }

  void operator()(ErrorText& text, const facts::UnknownOption& unknown) const {
    text.say("unexpected argument ").echo(unknown.word).say(" found");
    near_miss_tips(text, path_, unknown, "argument", word_syntax.long_prefix);
    // The parser sets this when nothing similar was found and a positional is left whose kind
    // accepts the word. The tip shows the end of the options and the word inside one pair of
    // quotes, as in '-- -5'.
    if (unknown.may_be_a_value) {
      text.tip("to pass ").echo(unknown.word).say(" as a value, use ");
      text.echo(unknown.word, std::string(word_syntax.end_of_options) + ' ');
    }
  }

  void operator()(ErrorText& text, const facts::UnexpectedWord& unexpected) const {
    text.say("unexpected argument ").echo(unexpected.word).say(" found");
  }

  void operator()(ErrorText& text, const facts::InvalidValue& invalid) const {
    text.say("invalid value ").echo(invalid.word).say(" for ").quote(*invalid.arg).say(": ");
    const Refusal& refusal = invalid.refusal;
    if (refusal.problem == ValueProblem::too_large) {
      std::array<char, 20> room{};
      text.say(too_large).say(digits_of(refusal.largest, room));
    } else if (refusal.problem == ValueProblem::other) {
      // This reason may hold line feeds, which say does not take.
      text.say_lines(refusal.reason);
    } else {
      text.say(fixed_reason(refusal.problem));
    }
  }

  void operator()(ErrorText& text, const facts::MissingValue& missing) const {
    text.say("a value is required for ").quote(*missing.arg).say(" but none was supplied");
    if (missing.dash_word) {
      text.tip("to pass ").echo(*missing.dash_word).say(" as the value, use ");
      // The option is shown as it was typed, joined to the word that followed it: "--count" and
      // "-5" become '--count=-5' when the separator is "=".
      std::string option(missing.option);
      option += word_syntax.value_separator;
      text.echo(*missing.dash_word, option);
    }
  }

  void operator()(ErrorText& text, const facts::SwitchWithValue& misused) const {
    text.say("unexpected value ").echo(misused.value).say(" for ").quote(misused.option);
    text.say(" found; no more were expected");
  }

  void operator()(ErrorText& text, const facts::Repeated& repeated) const {
    text.say("the argument ").quote(*repeated.arg).say(" cannot be used multiple times");
  }

  void operator()(ErrorText& text, const facts::NoRoom& /*no_room*/) const {
    text.say("the result has no room for this command");
  }

  void operator()(ErrorText& text, const facts::UnboundValue& unbound) const {
    text.say("the following required argument was not provided: ").say(unbound.field);
  }

  void operator()(ErrorText& text, const facts::UnboundSubcommand& unbound) const {
    text.say("the subcommand '").say(unbound.name).say("' wasn't recognized");
  }

  // Requests are answered with texts of their own, not errors.
  void operator()(ErrorText& /*text*/, const facts::HelpRequest& /*request*/) const {}
  // std::visit needs a call that compiles for each alternative of the facts, so the requests have
  // overloads too.
  void operator()(ErrorText& /*text*/, const facts::EmptyLine& /*request*/) const {}
  void operator()(ErrorText& /*text*/, const facts::VersionRequest& /*request*/) const {}

 private:
  // A reference, so the rejection that owns the path must outlive this object.
  const CommandPath& path_;
};

// The text of an error. Lines are first written as they come, which is all that most errors
// need; only when one is too wide is the text written again, with lines broken to fit.
std::string framed_error(const Rejection& rejection, TextLayout layout) {
  const Reason reason(rejection.path);
  // May run twice, each time on a fresh ErrorText. Reason's calls are const and keep no state, so
  // the second pass says the same words as the first.
  const auto compose = [&](ErrorText& text) {
    std::visit([&](const auto& facts) { reason(text, facts); }, rejection.facts);
  };
  {
    ErrorText text(rejection.path, layout, Breaking::none);
    compose(text);
    if (std::optional<std::string> done = std::move(text).finish()) {
      return std::move(*done);
    }
  }
  ErrorText text(rejection.path, layout, Breaking::at_width);
  compose(text);
  // finish gives nothing just for a text written unbroken, so here there is a text to take; a new
  // way for finish to give nothing would need handling here.
  return *std::move(text).finish();
}

// A word of the line, escaped as everywhere, and with its single quotes escaped too, since it is
// shown between single quotes.
void append_escaped_for_quotes(std::string& out, std::string_view word) {
  write_escaped(
      [&out](std::string_view piece) {
        // Copies the text up to a quote, writes the escaped quote, and drops both from the piece
        // before searching again; what remains is added after the loop. "it's" goes out as "it",
        // "\'" and "s".
        for (std::size_t quote = piece.find('\''); quote != std::string_view::npos;
             quote = piece.find('\'')) {
          out.append(piece.substr(0, quote));
          out += "\\'";
          piece.remove_prefix(quote + 1);
        }
        out.append(piece);
      },
      word);
}

}  // namespace

std::string message(const Rejection& rejection, TextLayout layout) {
  switch (rejection.kind()) {
    case ErrorKind::display_help:
    case ErrorKind::display_help_on_empty: return help_text(rejection.path, layout);
    case ErrorKind::display_version: return version_text(rejection.path);
    default: return framed_error(rejection, layout);
  }
}

std::string reason(const Rejection& rejection) {
  // Help on an empty line is tested too, because Reason has no sentence for it and the cuts below
  // would have no reason to keep.
  if (is_request(rejection.kind()) || rejection.kind() == ErrorKind::display_help_on_empty) {
    return message(rejection);
  }
  // Unbroken, and cut at the end of the reason's first line: the frame and the tips go.
  std::string text = framed_error(rejection, {.width = static_cast<std::size_t>(-1)});
  // Removes "error:" and its space, 7 characters.
  text.erase(0, error_label.size() + 1);
  // Without a line feed find gives npos, and erase throws for a position past the end; the cap
  // makes that case erase nothing. A list of missing arguments is cut as well, since its items are
  // on lines of their own.
  text.erase(std::min(text.find('\n'), text.size()));
  return text;
}

ParseError to_parse_error(const Rejection& rejection, TextLayout layout) {
  return {rejection.kind(), message(rejection, layout)};
}

// Makes the same choice as Reason does for an invalid value, so a new ValueProblem must be handled
// in both. A reason of the kind's own is returned whole, with any line feeds.
std::string refusal_text(const Refusal& refusal) {
  if (refusal.problem == ValueProblem::too_large) {
    std::array<char, 20> room{};
    return std::string(too_large).append(digits_of(refusal.largest, room));
  }
  if (refusal.problem == ValueProblem::other) {
    return std::string(refusal.reason);
  }
  return std::string(fixed_reason(refusal.problem));
}

// --- The frame

ErrorText::ErrorText(const CommandPath& path, TextLayout layout, Breaking breaking)
    : path_(path), flow_(text_, layout, breaking) {
  text_.reserve(256);  // most errors fit, so that the text is allocated once
  // The line starts at column 0 and wraps to column 7, under the reason: "error:" is 6 wide and
  // the space makes 7.
  flow_.new_line(0, fitting(wording::label_indent, layout.width));
  flow_.piece(error_label, Tone::error);
  flow_.space();
}

ErrorText& ErrorText::say(std::string_view text) {
  assert(text.find('\n') == std::string_view::npos);
  flow_.words(text);
  return *this;
}

ErrorText& ErrorText::say_lines(std::string_view text) {
  for (std::size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n')) {
    flow_.words(text.substr(0, end));
    text.remove_prefix(end + 1);
    // With nothing but spaces left the search gives npos, so the indent is capped at what remains,
    // which remove_prefix must not exceed. For "bad\n  hint" the indent is 2: the spaces are
    // dropped from the text and become the indent of the new line, and of its wrapped lines.
    const std::size_t indent = std::min(text.find_first_not_of(' '), text.size());
    flow_.new_line(indent, indent);
    text.remove_prefix(indent);
  }
  flow_.words(text);
  return *this;
}

ErrorText& ErrorText::echo(std::string_view word, std::string_view ours) {
  // A word of plain ASCII without a single quote needs no escaping and is passed on as it is; an
  // empty word also goes this way and shows as empty quotes. Otherwise the text is built inside
  // the quotes, where word is escaped and ours is not, so ours must already be fit to show.
  if (ours.empty() &&
      std::ranges::all_of(word, [](char c) { return is_plain_ascii(c) && c != '\''; })) {
    flow_.quoted(word, Tone::echoed);
    return *this;
  }
  flow_.quoted_by(
      [&](std::string& out) {
        out += ours;
        append_escaped_for_quotes(out, word);
      },
      Tone::echoed);
  return *this;
}

// Nothing is escaped here, so this is for names from the grammar; words of the command line go to
// echo.
ErrorText& ErrorText::quote(std::string_view name, std::string_view prefix) {
  if (prefix.empty()) {
    flow_.quoted(name, Tone::name);
    return *this;
  }
  flow_.quoted_by(
      [&](std::string& out) {
        out += prefix;
        out += name;
      },
      Tone::name);
  return *this;
}

ErrorText& ErrorText::quote(const ArgSpec& arg) {
  flow_.quoted_by([&arg](std::string& out) { append_display_name(out, arg); }, Tone::name);
  return *this;
}

ErrorText& ErrorText::item(const ArgSpec& arg) {
  constexpr std::size_t item_indent = 2;
  flow_.new_line(item_indent, item_indent);
  flow_.piece_by([&arg](std::string& out) { append_display_name(out, arg); });
  return *this;
}

ErrorText& ErrorText::tip(std::string_view text) {
  flow_.blank_line();
  // Indent 2, "tip:" and a space make 7, so wrapped lines align with those of the reason. Calls to
  // say, echo and quote that follow continue this tip.
  flow_.new_line(2, fitting(wording::label_indent, flow_.width()));
  flow_.piece(tip_label, Tone::tip);
  flow_.space();
  flow_.words(text);
  return *this;
}

std::optional<std::string> ErrorText::finish() && {
  flow_.blank_line();
  write_usage_line(flow_, path_);
  flow_.blank_line();
  flow_.new_line(0, 0);
  flow_.words(more_information);
  quote(switch_option<help_switch>);
  flow_.piece(".");
  // Asked after the last piece, so that a usage line or pointer that is too wide also calls for
  // the broken version.
  if (!flow_.fits()) {
    return std::nullopt;
  }
  // A member is not moved from on return by itself; without the move the text would be copied.
  return std::move(text_);
}

}  // namespace cmdline
