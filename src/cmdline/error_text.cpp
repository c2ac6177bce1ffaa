/*
 * Turns a Rejection into the text a user reads: a framed error with label, tips, usage line and
 * pointer to help, its reason alone, or just a value's refusal. std::visit picks the `sentence`
 * and `details` overloads by the type of the facts, and these write through ErrorText's chained
 * calls into a flow that fills one string. `sentence` has to run before `details`, and finish()
 * comes last, since it closes the frame and gives the string away. finish() returns nothing when a
 * line came out too wide, which is how error_text learns that it must compose the text again with
 * breaking on.
 */
#include "cmdline/error_text.hpp"

#include <algorithm>
#include <array>
#include <cassert>
#include <charconv>
#include <cstdint>
#include <limits>
#include <span>
#include <variant>

#include "cmdline/builtins.hpp"
#include "cmdline/syntax.hpp"
#include "cmdline/text.hpp"
#include "cmdline/usage.hpp"
#include "cmdline/wording.hpp"

namespace cmdline {
namespace {

// The digits of a number, in a buffer of the caller's.
std::string_view digits_of(std::uint64_t number, std::array<char, 20>& room) noexcept {
  // The largest 64-bit number, 18446744073709551615, has 20 digits, so to_chars cannot run out of
  // room and its error code needs no look. The view returned points into `room`, which must
  // outlive it.
  const char* end = std::to_chars(room.begin(), room.end(), number).ptr;
  return {room.data(), static_cast<std::size_t>(end - room.data())};
}

// Why a kind refused a word, said to `out`: an ErrorText, or a text of its own (TextOut).
template <class Out>
void say_refusal(Out& out, const Refusal& refusal) {
  // Each case returns, and the switch has no default, so a problem added to ValueProblem needs a
  // case here or nothing is said for it.
  switch (refusal.problem) {
    case ValueProblem::empty: out.say(wording::empty_number); return;
    case ValueProblem::not_decimal: out.say(wording::not_decimal); return;
    case ValueProblem::negative: out.say(wording::negative); return;
    case ValueProblem::not_utf8: out.say(wording::not_utf8); return;
    case ValueProblem::too_large: {
      std::array<char, 20> room{};
      out.say(wording::too_large).say(digits_of(refusal.largest, room));
      return;
    }
    // A kind's own reason may span several lines, which say() does not accept.
    case ValueProblem::other: out.say_lines(refusal.reason); return;
  }
}

// A text that words are said to as they are, for a refusal said on its own.
struct TextOut {
  std::string text;
  TextOut& say(std::string_view words) {
    text += words;
    return *this;
  }
  // There is no layout here, so line breaks and indents stay in the text as they are.
  TextOut& say_lines(std::string_view words) { return say(words); }
};

// The version is asked of the command that has one, neither of a subcommand nor as a command:
// "greet --version", the line that shows it; empty when no command on the path has a version.
std::string version_line(const CommandPath& at) {
  const auto commands = at.commands();
  // The walk goes from the innermost command outwards, so the nearest version wins. For a path
  // greet, remote, add where greet and remote have versions, it stops at count 2 and names "greet
  // remote" before the switch.
  for (std::size_t count = commands.size(); count > 0; --count) {
    if (!commands[count - 1]->version.empty()) {
      std::string line(at.program());
      // The first command is skipped because at.program() already stands for it; with count 1 the
      // span is empty and the program is followed directly by the switch.
      for (const CommandSpec* command : commands.subspan(1, count - 1)) {
        line.append(" ").append(command->name);
      }
      return line.append(" ").append(switch_option<version_switch>);
    }
  }
  return {};
}

// No names means no tip at all. The prefix is put before each name inside its quotes, so names are
// passed without it.
void suggest(ErrorText& text,
             std::string_view noun,
             std::string_view prefix,
             std::span<const std::string_view> names) {
  if (names.size() == 1) {
    text.tip(wording::similar_one).say(noun).say(wording::exists).quote(names.front(), prefix);
  } else if (names.size() > 1) {
    text.tip(wording::similar_some).say(noun).say(wording::exist);
    for (std::size_t index = 0; index < names.size(); ++index) {
      text.say(index == 0 ? std::string_view{} : wording::list_separator)
          .quote(names[index], prefix);
    }
  }
}

// Shared by unknown subcommands and unknown arguments. Both tips can appear, the one about the
// version first.
void near_miss_tips(ErrorText& text,
                    const CommandPath& path,
                    const facts::NearMiss& miss,
                    std::string_view noun,
                    std::string_view prefix) {
  if (miss.asks_version) {
    text.tip(wording::version_tip).quote(version_line(path));
  }
  suggest(text, noun, prefix, miss.suggestions);
}

// --- The reason of each kind: its sentence, the first line, which a reason alone is; then what
// follows it in a framed error (the arguments it names, its tips).

void sentence(ErrorText& text, const CommandPath& /*path*/, const facts::MissingRequiredArgument&) {
  text.say(wording::missing_arguments);
}
void details(ErrorText& text,
             const CommandPath& path,
             const facts::MissingRequiredArgument& missing) {
  const auto args = path.back().args;
  for (std::size_t position = 0; position < args.size(); ++position) {
    // `positions` is a set of bits, one for each index in the last command's args. With the bits
    // of 0 and 2 set, the first and third arguments are listed, in the order of the grammar. The
    // path must therefore end at the command that the bits were made for.
    if ((missing.positions & facts::MissingRequiredArgument::bit(position)) != 0) {
      text.item(args[position]);
    }
  }
}

void sentence(ErrorText& text, const CommandPath& /*path*/, const facts::MissingSubcommand&) {
  text.say(wording::no_subcommand);
}

void sentence(ErrorText& text,
              const CommandPath& /*path*/,
              const facts::UnrecognizedSubcommand& unknown) {
  text.say(wording::unrecognized_subcommand).echo(unknown.word);
}
void details(ErrorText& text,
             const CommandPath& path,
             const facts::UnrecognizedSubcommand& unknown) {
  near_miss_tips(text, path, unknown, wording::subcommand_noun, "");
}

void sentence(ErrorText& text, const CommandPath& /*path*/, const facts::UnknownArgument& unknown) {
  text.say(wording::unexpected_argument).echo(unknown.word).say(wording::found);
}
void details(ErrorText& text, const CommandPath& path, const facts::UnknownArgument& unknown) {
  near_miss_tips(text, path, unknown, wording::argument_noun, word_syntax.long_prefix);
  if (unknown.may_be_a_value) {
    text.tip(wording::pass_opening).echo(unknown.word).say(wording::as_a_value);
    // The marker, a space and the word share one pair of quotes, so the tip shows them as they
    // would stand on the line.
    text.echo(unknown.word, std::string(word_syntax.end_of_options) + ' ');
  }
}

void sentence(ErrorText& text,
              const CommandPath& /*path*/,
              const facts::UnexpectedArgument& unexpected) {
  text.say(wording::unexpected_argument).echo(unexpected.word).say(wording::found);
}

void sentence(ErrorText& text, const CommandPath& /*path*/, const facts::InvalidValue& invalid) {
  text.say(wording::invalid_value).echo(invalid.word).say(wording::for_argument);
  // `arg` is dereferenced unchecked, so the facts must point to an argument that is still alive.
  // The refusal then continues the same sentence after the colon.
  text.quote(*invalid.arg).say(": ");
  say_refusal(text, invalid.refusal);
}

void sentence(ErrorText& text, const CommandPath& /*path*/, const facts::MissingValue& missing) {
  text.say(wording::value_required).quote(*missing.arg).say(wording::none_supplied);
}
void details(ErrorText& text, const CommandPath& /*path*/, const facts::MissingValue& missing) {
  // The tip is given just when a word with a dash stood where the value was due. For option --out,
  // word -x and a separator of =, it quotes '--out=-x'.
  if (missing.dash_word) {
    text.tip(wording::pass_opening).echo(*missing.dash_word).say(wording::as_the_value);
    std::string option(missing.option);
    option += word_syntax.value_separator;
    text.echo(*missing.dash_word, option);
  }
}

void sentence(ErrorText& text, const CommandPath& /*path*/, const facts::SwitchWithValue& misused) {
  text.say(wording::unexpected_value).echo(misused.value).say(wording::for_argument);
  text.quote(misused.option).say(wording::no_more_expected);
}

void sentence(ErrorText& text,
              const CommandPath& /*path*/,
              const facts::RepeatedArgument& repeated) {
  text.say(wording::the_argument).quote(*repeated.arg).say(wording::used_twice);
}

void sentence(ErrorText& text, const CommandPath& /*path*/, const facts::ResultTooSmall&) {
  text.say(wording::no_room);
}

void sentence(ErrorText& text, const CommandPath& /*path*/, const facts::UnboundValue& unbound) {
  text.say(wording::unbound_value).say(unbound.field);
}

void sentence(ErrorText& text,
              const CommandPath& /*path*/,
              const facts::UnboundSubcommand& unbound) {
  text.say(wording::unbound_subcommand_opening)
      .say(unbound.name)
      .say(wording::unbound_subcommand_closing);
}

// Requests are answered with texts of their own, not errors; most kinds say nothing past their
// sentence.
void sentence(ErrorText& /*text*/, const CommandPath& /*path*/, const facts::DisplayHelp&) {}
// std::visit needs a callable `sentence` for every alternative, and there is no generic one to
// fall back on, so these empty overloads are what lets the visits compile.
void sentence(ErrorText& /*text*/, const CommandPath& /*path*/, const facts::DisplayHelpOnEmpty&) {}
void sentence(ErrorText& /*text*/, const CommandPath& /*path*/, const facts::DisplayVersion&) {}
// The fallback for kinds without details: for the same facts type, overload resolution prefers the
// plain functions above to this template.
template <class KindFacts>
void details(ErrorText& /*text*/, const CommandPath& /*path*/, const KindFacts& /*facts*/) {}

// A word of the line, escaped as everywhere, and with its single quotes escaped too, since it is
// shown between single quotes.
void append_escaped_for_quotes(std::string& out, std::string_view word) {
  // Quotes are handled on the pieces that write_escaped hands out, after its own escaping, so the
  // backslashes added here are not escaped again.
  write_escaped(
      [&out](std::string_view piece) {
        // For "it's", the loop appends "it" and \', then drops three characters; the "s" left over
        // is appended after the loop. A piece without quotes goes straight to that last append.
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

// Lines are first written as they come, which is all that most errors need; only when one is too
// wide is the text written again, with lines broken to fit.
[[gnu::flatten]] std::string error_text(const Rejection& rejection, TextLayout layout) {
  // This may run twice for one rejection, so the overloads it calls must only read the facts and
  // write to `text`.
  const auto compose = [&](ErrorText& text) {
    std::visit(
        [&](const auto& facts) {
          sentence(text, rejection.path, facts);
          details(text, rejection.path, facts);
        },
        rejection.facts);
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
  // The result is taken without a test, which relies on the flow reporting a fit once it breaks
  // lines at the width.
  return *std::move(text).finish();
}

// With the width at its maximum no real line is too wide, so the single pass is enough. `details`
// is not called, which leaves out listed arguments and tips.
std::string reason_alone(const Rejection& rejection) {
  ErrorText text(rejection.path,
                 {.width = std::numeric_limits<std::size_t>::max()},
                 Breaking::none,
                 ErrorText::Frame::reason_alone);
  std::visit([&](const auto& facts) { sentence(text, rejection.path, facts); }, rejection.facts);
  return *std::move(text).finish();
}

std::string refusal_text(const Refusal& refusal) {
  TextOut out;
  say_refusal(out, refusal);
  return std::move(out.text);
}

// --- The frame

[[gnu::flatten]] ErrorText::ErrorText(const CommandPath& path,
                                      TextLayout layout,
                                      Breaking breaking,
                                      Frame frame)
    : path_(path), flow_(text_, layout, breaking), frame_(frame) {
  text_.reserve(256);  // most errors fit, so that the text is allocated once
  flow_.new_line(0, fitting(wording::label_indent, layout.width));
  // finish() tests the same flag, so the label at the start and the usage at the end appear
  // together or not at all.
  if (frame_ == Frame::framed) {
    flow_.piece(wording::error_label, Tone::error);
    flow_.space();
  }
}

ErrorText& ErrorText::say(std::string_view text) {
  // Text that may hold line breaks belongs in say_lines().
  assert(text.find('\n') == std::string_view::npos);
  flow_.words(text);
  return *this;
}

ErrorText& ErrorText::say_lines(std::string_view text) {
  for (std::size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n')) {
    flow_.words(text.substr(0, end));
    text.remove_prefix(end + 1);
    // For "one of:\n  fast", the indent is 2: a new line starts there, the two spaces are dropped
    // and "fast" follows. When the rest is empty or all spaces the search gives npos, and min()
    // cuts that to the length left, so remove_prefix stays in range.
    const std::size_t indent = std::min(text.find_first_not_of(' '), text.size());
    flow_.new_line(indent, indent);
    text.remove_prefix(indent);
  }
  flow_.words(text);
  return *this;
}

[[gnu::flatten]] ErrorText& ErrorText::echo(std::string_view word, std::string_view ours) {
  // A word with nothing to escape is passed on directly, without composing a string; an empty word
  // counts as such. Any prefix in `ours` forces the composed form below.
  if (ours.empty() &&
      std::ranges::all_of(word, [](char c) { return is_plain_ascii(c) && c != '\''; })) {
    flow_.quoted(word, Tone::echoed);
    return *this;
  }
  flow_.quoted_by(
      [&](std::string& out) {
        // `ours` goes in as it stands and just the word is escaped.
        out += ours;
        append_escaped_for_quotes(out, word);
      },
      Tone::echoed);
  return *this;
}

// Unlike echo(), this escapes nothing, so it suits names from the grammar rather than words typed
// on the line.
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

// The line is left open after `text`, so that the say(), quote() and echo() calls that follow
// continue the same tip.
ErrorText& ErrorText::tip(std::string_view text) {
  flow_.blank_line();
  flow_.new_line(2, fitting(wording::label_indent, flow_.width()));
  flow_.piece(wording::tip_label, Tone::tip);
  flow_.space();
  flow_.words(text);
  return *this;
}

// Callable on an rvalue only, because it moves the text out: the object is spent afterwards.
[[gnu::flatten]] std::optional<std::string> ErrorText::finish() && {
  if (frame_ == Frame::framed) {
    flow_.blank_line();
    write_usage_line(flow_, path_);
    flow_.blank_line();
    flow_.new_line(0, 0);
    flow_.words(wording::more_information);
    quote(switch_option<help_switch>);
    flow_.piece(".");
  }
  // Asked after the usage and help lines are written, so that they count towards the fit too.
  if (!flow_.fits()) {
    return std::nullopt;
  }
  return std::move(text_);
}

}  // namespace cmdline
