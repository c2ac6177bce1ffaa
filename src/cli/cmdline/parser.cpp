/*
 * Turns the words of a command line into matches in one pass. A cursor moves over the words, and
 * each step treats one as an option, a command name or a positional of the innermost command,
 * consuming further words where a value or list calls for them. A command is completed with its
 * defaults before its child is entered, and the last one when the words run out. The first error
 * ends the pass; requests for help or version end it the same way, as a ParseError of their own
 * kind. Recorded words remain views, so the caller's words must outlive the matches.
 */
#include "cli/cmdline/parser.hpp"

#include <optional>
#include <string>
#include <vector>

#include "cli/cmdline/help.hpp"
#include "cli/cmdline/similar.hpp"
#include "cli/cmdline/text.hpp"

namespace kav::cmdline {
namespace {

// The index that stands for "no such argument" in find_option and nth_positional.
constexpr std::size_t no_arg = static_cast<std::size_t>(-1);

// An option word taken apart: "--name=value", "--name", "-x=value", "-xvalue", "-x".
struct OptionWord {
  std::string_view word{};
  std::string_view long_name{};  // empty for a short option
  // '\0' marks a long option, and comparisons pick the long or short name by it.
  char short_name = '\0';
  std::optional<std::string_view> value{};  // given within the word
  bool value_attached = false;              // "-xvalue": no '=' between letter and value

  // Reads word[1] unchecked, so a word without "--" needs at least two characters. The first '='
  // ends a long name: "--name=a=b" has the value "a=b", and "--name=" has an empty value, which
  // differs from having none. Short letters are not bundled: "-xy" is option x with the value "y".
  static OptionWord split(std::string_view word) noexcept {
    OptionWord option{.word = word};
    if (word.starts_with("--")) {
      const std::string_view body = word.substr(2);
      const std::size_t equals = body.find('=');
      option.long_name = body.substr(0, equals);
      if (equals != std::string_view::npos) {
        option.value = body.substr(equals + 1);
      }
      return option;
    }
    option.short_name = word[1];
    const std::string_view rest = word.substr(2);
    if (rest.starts_with('=')) {
      option.value = rest.substr(1);
    } else if (!rest.empty()) {
      option.value = rest;
      option.value_attached = true;
    }
    return option;
  }

  [[nodiscard]] bool is(std::string_view long_form, char short_form) const noexcept {
    return short_name == '\0' ? long_name == long_form : short_name == short_form;
  }
};

// A method that returns an optional ParseError gives nullopt to mean that parsing goes on.
class Parser {
 public:
  Parser(ParseMatches into, std::span<const std::string_view> words, std::string_view program)
      : words_(words), program_(program), matches_(into) {}

  Result<ParseMatches> run() {
    // The loop has no increment because step moves `next_` past at least one word.
    for (next_ = 0; next_ < words_.size();) {
      if (std::optional<ParseError> error = step(); error) {
        return std::move(*error);
      }
    }
    // Tested before finish_command, which would otherwise report missing required arguments
    // instead of showing the help.
    if (!given_ && command().help_when_empty) {
      return ParseError{ErrorKind::display_help_on_empty, help_text(path())};
    }
    if (std::optional<ParseError> error = finish_command(); error) {
      return std::move(*error);
    }
    // The innermost command has no chosen child by definition, so a required one is missing here.
    if (command().child_required) {
      return fail(ErrorKind::missing_subcommand,
                  "a subcommand is required but one was not provided");
    }
    return matches_;
  }

 private:
  [[nodiscard]] const CommandSpec& command() const noexcept { return matches_.innermost(); }
  [[nodiscard]] CommandPath path() const noexcept { return {program_, matches_.chosen()}; }

  // The order of the tests matters. While options are open, a plain word at a command with
  // children is taken as a command name, so that command's own positionals can be given only after
  // "--". After "--", dashed words and command names alike are positionals.
  std::optional<ParseError> step() {
    const std::string_view word = words_[next_++];
    if (!options_ended_) {
      if (word == "--") {
        options_ended_ = true;
        return std::nullopt;
      }
      if (is_option_like(word)) {
        return take_option(OptionWord::split(word));
      }
      if (!command().children.empty()) {
        return take_command_word(word);
      }
    }
    return take_positional(word);
  }

  // `help` is matched before the children and uses up the rest of the line as command names.
  std::optional<ParseError> take_command_word(std::string_view word) {
    if (same_word(word, help_command_name)) {
      return show_help_of(words_.subspan(next_));
    }
    const CommandSpec* child = command().child(word);
    if (child == nullptr) {
      return unrecognized_subcommand(path(), word);
    }
    // The parent must be completed first, because record acts on the innermost command and could
    // not reach the parent once the child is selected. For the same reason a parent's options have
    // to come before the child's name.
    if (std::optional<ParseError> error = finish_command(); error) {
      return error;
    }
    if (!matches_.select_subcommand(*child)) {
      return fail(ErrorKind::unrecognized_subcommand, "the result has no room for this command");
    }
    // These two describe the innermost command, so they start afresh for the child.
    next_positional_ = 0;
    given_ = false;
    return std::nullopt;
  }

  std::optional<ParseError> take_option(const OptionWord& option) {
    // Help and version come before the declared options and return at once, so they work even when
    // required arguments are absent.
    if (option.is("help", 'h')) {
      if (option.value) {
        return misused_switch(option, "help", 'h');
      }
      return ParseError{ErrorKind::display_help, help_text(path())};
    }
    if (!command().version.empty() && option.is("version", 'V')) {
      if (option.value) {
        return misused_switch(option, "version", 'V');
      }
      return ParseError{ErrorKind::display_version, version_text(path())};
    }
    const std::size_t index = find_option(option);
    if (index == no_arg) {
      return unknown_option(option.word);
    }
    const ArgSpec& arg = command().args[index];
    given_ = true;
    if (arg.is_switch()) {
      if (option.value) {
        return misused_switch(option, arg.long_name, arg.short_name);
      }
      // A slot is filled here only by an earlier use on the line, since false and the defaults are
      // recorded later, on leaving the command.
      if (matches_.is_recorded(index)) {
        return repeated(arg);
      }
      matches_.record(index, true);
      return std::nullopt;
    }
    if (matches_.is_recorded(index)) {
      return repeated(arg);
    }
    std::optional<std::string_view> value = option.value;
    // The next word becomes the value unless it looks like an option; such a value has to be given
    // within the option's own word, as in "--name=-v".
    if (!value && next_ < words_.size() && !is_option_like(words_[next_])) {
      value = words_[next_++];
    }
    if (!value) {
      return missing_value(arg);
    }
    return record_value(index, *value);
  }

  std::optional<ParseError> take_positional(std::string_view word) {
    const std::size_t index = nth_positional(next_positional_);
    if (index == no_arg) {
      return unexpected_word(word);
    }
    given_ = true;
    const ArgSpec& arg = command().args[index];
    // A single-value positional moves on to the next one. A list takes the rest of the line and
    // needs no such step.
    if (arg.action != Action::append) {
      ++next_positional_;
      return record_value(index, word);
    }
    // A trailing list: this word and every word after it.
    const auto values = words_.subspan(next_ - 1);
    // All the words are checked before the list is recorded, and the first refusal is the one
    // reported.
    for (const std::string_view value : values) {
      if (const std::string_view refusal = arg.kind->refusal(value); !refusal.empty()) {
        return invalid_value(arg, value, refusal);
      }
    }
    matches_.record(index, values);
    // Puts the cursor at the end, which stops the loop in run.
    next_ = words_.size();
    return std::nullopt;
  }

  // An empty refusal means the word is accepted. Nothing is recorded for a refused one.
  std::optional<ParseError> record_value(std::size_t index, std::string_view word) {
    const ArgSpec& arg = command().args[index];
    if (const std::string_view refusal = arg.kind->refusal(word); !refusal.empty()) {
      return invalid_value(arg, word, refusal);
    }
    matches_.record(index, word);
    return std::nullopt;
  }

  // Leaving a command: every required argument must be there; defaults and switches fill the rest.
  // Defaults are recorded as they are: a grammar's defaults are checked when it is compiled.
  std::optional<ParseError> finish_command() {
    const auto args = command().args;
    if (args.empty()) {
      return std::nullopt;
    }
    bool complete = true;
    // This pass fills gaps and notes whether something required is missing; the message is put
    // together in a second pass, only on failure. `required` is tested first, so a default does
    // not satisfy a required argument.
    for (std::size_t index = 0; index < args.size(); ++index) {
      const ArgSpec& arg = args[index];
      if (matches_.is_recorded(index)) {
        continue;
      }
      if (arg.required) {
        complete = false;
      } else if (arg.is_switch()) {
        matches_.record(index, false);
      } else if (arg.default_value) {
        matches_.record(index, *arg.default_value);
      }
    }
    if (complete) {
      return std::nullopt;
    }
    // Names all the missing arguments at once, in declaration order.
    std::string what = "the following required arguments were not provided:";
    for (std::size_t index = 0; index < args.size(); ++index) {
      if (args[index].required && !matches_.is_recorded(index)) {
        what += "\n  " + display_name(args[index]);
      }
    }
    return fail(ErrorKind::missing_required_argument, what);
  }

  // Follows the names from the commands chosen so far on a copy of their path, leaving the matches
  // untouched. After "remote", the words "help add" show the help of root, remote, add. A name
  // that is not a child is reported against the path reached up to then.
  [[nodiscard]] std::optional<ParseError> show_help_of(
      std::span<const std::string_view> names) const {
    const auto chosen = matches_.chosen();
    std::vector<const CommandSpec*> target(chosen.begin(), chosen.end());
    for (const std::string_view name : names) {
      const CommandSpec& parent = *target.back();
      // A further `help` shows the help command's own text, and the names after it are ignored.
      if (!parent.children.empty() && name == help_command_name) {
        target.push_back(&help_command);
        break;
      }
      const CommandSpec* child = parent.child(name);
      if (child == nullptr) {
        return unrecognized_subcommand({program_, target}, name);
      }
      target.push_back(child);
    }
    return ParseError{ErrorKind::display_help, help_text({program_, target})};
  }

  // A switch takes no value: "--switch=value" is refused as such, and "-xvalue" names no switch.
  // Only for an option word that holds a value.
  [[nodiscard]] ParseError misused_switch(const OptionWord& option,
                                          std::string_view long_name,
                                          char short_name) const {
    // "-xvalue" is reported whole as an unknown option, not as a switch with a value.
    if (option.value_attached) {
      return unknown_option(option.word);
    }
    std::string what = "unexpected value ";
    append_quoted(what, *option.value);
    what += " for '";
    // Names the switch in the form that was typed, short or long.
    what +=
        option.short_name != '\0' ? std::string{'-', short_name} : "--" + std::string(long_name);
    what += "' found; no more were expected";
    return fail(ErrorKind::switch_with_value, what);
  }

  [[nodiscard]] std::size_t find_option(const OptionWord& option) const noexcept {
    const auto args = command().args;
    for (std::size_t index = 0; index < args.size(); ++index) {
      const ArgSpec& arg = args[index];
      if (arg.positional) {
        continue;
      }
      // "--=x" splits into an empty long name, which must not match an argument that has none. A
      // missing short name needs no such guard: it is '\0', and this branch compares a letter that
      // is not.
      const bool named = option.short_name == '\0'
                             ? !arg.long_name.empty() && same_word(arg.long_name, option.long_name)
                             : arg.short_name == option.short_name;
      if (named) {
        return index;
      }
    }
    return no_arg;
  }

  [[nodiscard]] std::size_t nth_positional(std::size_t n) const noexcept {
    const auto args = command().args;
    for (std::size_t index = 0; index < args.size(); ++index) {
      // `n` counts down at positionals only, since && skips the decrement for options. With
      // option, A, option, B and n = 1, A lowers n to 0 and B returns index 3.
      if (args[index].positional && n-- == 0) {
        return index;
      }
    }
    return no_arg;
  }

  [[nodiscard]] bool takes_positionals() const noexcept { return nth_positional(0) != no_arg; }

  // --- Errors

  [[nodiscard]] ParseError fail(ErrorKind kind, std::string_view what) const {
    // The usage shown is that of the innermost command at the time of the call.
    return ParseError{kind, error_text(path(), what)};
  }

  // Takes the path as a parameter because show_help_of can be further down the tree than the
  // matches. Hidden children are not suggested.
  [[nodiscard]] static ParseError unrecognized_subcommand(const CommandPath& at,
                                                          std::string_view word) {
    std::string what = "unrecognized subcommand ";
    append_quoted(what, word);
    ClosestName closest(word);
    for (const CommandSpec* child : at.back().children) {
      if (!child->hidden) {
        closest.offer(child->name);
      }
    }
    append_tip(what, "a similar subcommand exists", closest.best());
    return ParseError{ErrorKind::unrecognized_subcommand, error_text(at, what)};
  }

  [[nodiscard]] ParseError unknown_option(std::string_view word) const {
    std::string what = "unexpected argument ";
    append_quoted(what, word);
    what += " found";
    if (word.starts_with("--")) {
      std::string_view typed = word.substr(2);
      // Drops the value so that only names are compared: "--tiemout=5" is looked up as "tiemout".
      typed = typed.substr(0, typed.find('='));
      ClosestName closest(typed);
      for (const ArgSpec& arg : command().args) {
        if (!arg.long_name.empty()) {
          closest.offer(arg.long_name);
        }
      }
      // These two are not among `args`, so they are offered separately, version under the same
      // condition as in take_option.
      closest.offer("help");
      if (!command().version.empty()) {
        closest.offer("version");
      }
      // A similar name takes precedence over the advice about "--" below, which is given only
      // where the command has positionals to receive the word.
      if (!closest.best().empty()) {
        append_tip(what, "a similar argument exists", "--" + std::string(closest.best()));
        return fail(ErrorKind::unknown_argument, what);
      }
    }
    if (takes_positionals()) {
      what += "\n\n  tip: to pass ";
      append_quoted(what, word);
      what += " as a value, use '-- ";
      append_escaped(what, word);
      what += '\'';
    }
    return fail(ErrorKind::unknown_argument, what);
  }

  [[nodiscard]] ParseError unexpected_word(std::string_view word) const {
    std::string what = "unexpected argument ";
    append_quoted(what, word);
    what += " found";
    return fail(ErrorKind::unexpected_argument, what);
  }

  [[nodiscard]] ParseError invalid_value(const ArgSpec& arg,
                                         std::string_view word,
                                         std::string_view refusal) const {
    std::string what = "invalid value ";
    append_quoted(what, word);
    what += " for '" + display_name(arg) + "': ";
    what += refusal;
    return fail(ErrorKind::invalid_value, what);
  }

  // The option before the current word wants a value. When the next word starts with a dash it is
  // an option of its own, so the tip shows how to give it as the value instead.
  [[nodiscard]] ParseError missing_value(const ArgSpec& arg) const {
    std::string what = "a value is required for '" + display_name(arg) + "' but none was supplied";
    // The next word was left unconsumed because it looked like an option. A bare "--" gets no tip.
    if (next_ < words_.size() && words_[next_] != "--") {
      what += "\n\n  tip: to pass ";
      append_quoted(what, words_[next_]);
      what += " as the value, use '";
      // The word before the cursor is the option itself, as it held no value, so the tip repeats
      // its long or short form.
      what += words_[next_ - 1].starts_with("--") ? std::string("--") + std::string(arg.long_name)
                                                  : std::string{'-', arg.short_name};
      what += '=';
      append_escaped(what, words_[next_]);
      what += '\'';
    }
    return fail(ErrorKind::missing_value, what);
  }

  [[nodiscard]] ParseError repeated(const ArgSpec& arg) const {
    return fail(ErrorKind::repeated_argument,
                "the argument '" + display_name(arg) + "' cannot be used multiple times");
  }

  static void append_tip(std::string& what, std::string_view tip, std::string_view suggestion) {
    // An empty suggestion means there is nothing similar to offer, and the message stays as it is.
    if (suggestion.empty()) {
      return;
    }
    what += "\n\n  tip: ";
    what += tip;
    what += ": '";
    what += suggestion;
    what += '\'';
  }

  // A view of the caller's words; recorded lists are parts of it.
  std::span<const std::string_view> words_;
  std::size_t next_ = 0;
  std::string_view program_;
  ParseMatches matches_;
  // How many single-value positionals of the innermost command have been passed.
  std::size_t next_positional_ = 0;
  // Set by "--" and kept for the rest of the line.
  bool options_ended_ = false;
  bool given_ = false;  // anything chosen at the innermost command, for help-when-empty
};

}  // namespace

// `into` supplies the root command and is taken by value, so the caller's object is unchanged
// whether parsing succeeds or fails.
Result<ParseMatches> parse(ParseMatches into,
                           std::span<const std::string_view> words,
                           std::string_view program) {
  return Parser(into, words, program).run();
}

}  // namespace kav::cmdline
