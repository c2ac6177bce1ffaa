#include "cmdline/parser.hpp"

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "cmdline/builtins.hpp"
#include "cmdline/help.hpp"
#include "cmdline/similar.hpp"
#include "cmdline/syntax.hpp"
#include "cmdline/text.hpp"

namespace kav::cmdline {
namespace {

constexpr std::size_t no_arg = static_cast<std::size_t>(-1);

bool shows_as_itself(std::string_view text) noexcept {
  while (!text.empty()) {
    if (const auto byte = static_cast<unsigned char>(text.front()); byte >= ' ' && byte <= '~') {
      text.remove_prefix(1);  // printable ASCII
      continue;
    }
    const EscapedChar next = escape_first_char(text);
    if (next.escape_size != 0) {
      return false;
    }
    text.remove_prefix(next.length);
  }
  return true;
}

class Parser {
 public:
  Parser(ParseMatches into, std::span<const std::string_view> argv, TextLayout layout)
      : argv_(argv),
        words_(argv.empty() ? argv : argv.subspan(1)),
        matches_(into),
        layout_(layout) {}

  Result<ParseMatches> run() {
    for (next_ = 0; next_ < words_.size();) {
      if (std::optional<ParseError> error = step(); error) {
        return std::move(*error);
      }
    }
    if (!given_ && command().help_when_empty) {
      return ParseError{ErrorKind::display_help_on_empty, help_text(path(), layout_)};
    }
    if (std::optional<ParseError> error = finish_command(); error) {
      return std::move(*error);
    }
    if (command().child_required) {
      return fail(ErrorKind::missing_subcommand,
                  "a subcommand is required but one was not provided");
    }
    return matches_;
  }

 private:
  [[nodiscard]] const CommandSpec& command() const noexcept { return matches_.innermost(); }
  // Only texts show the program's name, so it is worked out only for them.
  [[nodiscard]] std::string_view program() const noexcept {
    return program_name(argv_, matches_.command());
  }
  [[nodiscard]] CommandPath path() const noexcept { return {program(), matches_.chosen()}; }

  std::optional<ParseError> step() {
    const std::string_view word = words_[next_++];
    if (!options_ended_) {
      if (word == word_syntax.end_of_options) {
        options_ended_ = true;
        return std::nullopt;
      }
      if (is_option_word(word)) {
        return take_option(OptionWord::split(word));
      }
      if (!command().children.empty()) {
        return take_command_word(word);
      }
    }
    return take_positional(word);
  }

  std::optional<ParseError> take_command_word(std::string_view word) {
    if (same_word(word, help_command.name)) {
      return show_help_of(words_.subspan(next_));
    }
    const CommandSpec* child = command().child(word);
    if (child == nullptr) {
      return unrecognized_subcommand(path(), word);
    }
    if (std::optional<ParseError> error = finish_command(); error) {
      return error;
    }
    if (!matches_.select_subcommand(*child)) {
      return fail(ErrorKind::unrecognized_subcommand, "the result has no room for this command");
    }
    next_positional_ = 0;
    given_ = false;
    return std::nullopt;
  }

  std::optional<ParseError> take_option(const OptionWord& option) {
    for (const BuiltinSwitch& builtin : builtin_switches(command())) {
      if (option.is(builtin.long_name, builtin.short_name)) {
        if (option.value) {
          return misused_switch(option);
        }
        return builtin.request == ErrorKind::display_version
                   ? ParseError{ErrorKind::display_version, version_text(path())}
                   : ParseError{ErrorKind::display_help, help_text(path(), layout_)};
      }
    }
    const std::size_t index = find_option(option);
    if (index == no_arg) {
      return unknown_option(option.word);
    }
    const ArgSpec& arg = command().args[index];
    given_ = true;
    if (arg.is_switch()) {
      if (option.value) {
        return misused_switch(option);
      }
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
    if (!value && next_ < words_.size() && !is_option_word(words_[next_])) {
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
    if (arg.action != Action::append) {
      ++next_positional_;
      return record_value(index, word);
    }
    // A trailing list: this word and every word after it.
    const auto values = words_.subspan(next_ - 1);
    for (const std::string_view value : values) {
      if (const std::string_view refusal = arg.kind->refusal(value); !refusal.empty()) {
        return invalid_value(arg, value, refusal);
      }
    }
    matches_.record(index, values);
    next_ = words_.size();
    return std::nullopt;
  }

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
    return missing_required();
  }

  [[nodiscard]] std::optional<ParseError> show_help_of(
      std::span<const std::string_view> names) const {
    const auto chosen = matches_.chosen();
    std::vector<const CommandSpec*> target(chosen.begin(), chosen.end());
    for (const std::string_view name : names) {
      const CommandSpec& parent = *target.back();
      if (has_help_command(parent) && name == help_command.name) {
        target.push_back(&help_command);
        break;
      }
      const CommandSpec* child = parent.child(name);
      if (child == nullptr) {
        return unrecognized_subcommand({program(), target}, name);
      }
      target.push_back(child);
    }
    return ParseError{ErrorKind::display_help, help_text({program(), target}, layout_)};
  }

  // A switch takes no value: "--switch=value" is refused as such, and "-xvalue" names no switch.
  // Only for an option word that holds a value.
  [[nodiscard]] ParseError misused_switch(const OptionWord& option) const {
    if (option.value_attached) {
      return unknown_option(option.word);
    }
    return ParseError{ErrorKind::switch_with_value,
                      compose_error(path(), layout_, [&](ErrorText& text) {
                        text.say("unexpected value ").echo(*option.value).say(" for ");
                        text.quote(option.typed_name());
                        text.say(" found; no more were expected");
                      })};
  }

  [[nodiscard]] std::size_t find_option(const OptionWord& option) const noexcept {
    const auto args = command().args;
    for (std::size_t index = 0; index < args.size(); ++index) {
      const ArgSpec& arg = args[index];
      if (arg.positional) {
        continue;
      }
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
      if (args[index].positional && n-- == 0) {
        return index;
      }
    }
    return no_arg;
  }

  [[nodiscard]] bool takes_positionals() const noexcept { return nth_positional(0) != no_arg; }

  // --- Errors

  [[nodiscard, gnu::noinline]] ParseError fail(ErrorKind kind, std::string_view what) const {
    return ParseError{kind, error_text(path(), what, layout_)};
  }

  [[nodiscard, gnu::noinline]] ParseError unrecognized_subcommand(const CommandPath& at,
                                                                  std::string_view word) const {
    const bool version = word == version_switch.long_name && has_version(at);
    Suggestions suggestions(version ? "" : word);
    for (const CommandSpec* child : at.back().children) {
      offer_names(suggestions, *child);
    }
    if (has_help_command(at.back())) {
      suggestions.offer(help_command.name);
    }
    return ParseError{ErrorKind::unrecognized_subcommand,
                      compose_error(at, layout_, [&](ErrorText& text) {
                        text.say("unrecognized subcommand ").echo(word);
                        if (version) {
                          tell_of_version(text, version_line(at));
                        }
                        suggest(text, "subcommand", "", suggestions.names());
                      })};
  }

  [[nodiscard, gnu::noinline]] ParseError unknown_option(std::string_view word) const {
    const OptionWord option = OptionWord::split(word);
    const std::string version = option.is(version_switch.long_name, version_switch.short_name) &&
                                        (option.short_name == '\0' || !option.value)
                                    ? version_line(path())
                                    : std::string();
    Suggestions suggestions(version.empty() ? option.long_name : "");
    for (const ArgSpec& arg : command().args) {
      if (!arg.long_name.empty()) {
        suggestions.offer(arg.long_name);
      }
    }
    for (const BuiltinSwitch& builtin : builtin_switches(command())) {
      suggestions.offer(builtin.long_name);
    }
    const bool value_tip = version.empty() && suggestions.names().empty() && takes_positionals();
    return ParseError{ErrorKind::unknown_argument,
                      compose_error(path(), layout_, [&](ErrorText& text) {
                        text.say("unexpected argument ").echo(word).say(" found");
                        tell_of_version(text, version);
                        suggest(text, "argument", word_syntax.long_prefix, suggestions.names());
                        if (value_tip) {
                          text.tip("to pass ").echo(word).say(" as a value, use ");
                          text.echo(word, "-- ");
                        }
                      })};
  }

  [[nodiscard, gnu::noinline]] ParseError unexpected_word(std::string_view word) const {
    return ParseError{ErrorKind::unexpected_argument,
                      compose_error(path(), layout_, [&](ErrorText& text) {
                        text.say("unexpected argument ").echo(word).say(" found");
                      })};
  }

  [[nodiscard, gnu::noinline]] ParseError invalid_value(const ArgSpec& arg,
                                                        std::string_view word,
                                                        std::string_view refusal) const {
    return ParseError{ErrorKind::invalid_value,
                      compose_error(path(), layout_, [&](ErrorText& text) {
                        text.say("invalid value ").echo(word).say(" for ").quote(arg);
                        text.say(": ").say_lines(refusal);
                      })};
  }

  // The option before the current word wants a value. When the next word starts with a dash it is
  // an option of its own, so the tip shows how to give it as the value instead.
  [[nodiscard, gnu::noinline]] ParseError missing_value(const ArgSpec& arg) const {
    const bool value_tip = next_ < words_.size() && words_[next_] != word_syntax.end_of_options;
    std::string option(words_[next_ - 1]);  // the option as typed, without a value
    option += word_syntax.value_separator;
    return ParseError{ErrorKind::missing_value,
                      compose_error(path(), layout_, [&](ErrorText& text) {
                        text.say("a value is required for ").quote(arg);
                        text.say(" but none was supplied");
                        if (value_tip) {
                          text.tip("to pass ").echo(words_[next_]).say(" as the value, use ");
                          text.echo(words_[next_], option);
                        }
                      })};
  }

  [[nodiscard, gnu::noinline]] ParseError missing_required() const {
    const auto args = command().args;
    std::string what = "the following required arguments were not provided:";
    for (std::size_t index = 0; index < args.size(); ++index) {
      if (args[index].required && !matches_.is_recorded(index)) {
        what += "\n  ";
        append_display_name(what, args[index]);
      }
    }
    return fail(ErrorKind::missing_required_argument, what);
  }

  [[nodiscard, gnu::noinline]] ParseError repeated(const ArgSpec& arg) const {
    return ParseError{ErrorKind::repeated_argument,
                      compose_error(path(), layout_, [&](ErrorText& text) {
                        text.say("the argument ").quote(arg).say(" cannot be used multiple times");
                      })};
  }

  // The names a command is known by that help shows.
  static void offer_names(Suggestions& suggestions, const CommandSpec& command) {
    if (!is_visible(command)) {
      return;
    }
    suggestions.offer(command.name);
    for (const AliasSpec& alias : command.aliases) {
      if (is_visible(alias, command)) {
        suggestions.offer(alias.name);
      }
    }
  }

  static void suggest(ErrorText& text,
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

  [[nodiscard]] static bool has_version(const CommandPath& at) noexcept {
    return std::ranges::any_of(
        at.commands, [](const CommandSpec* command) { return !command->version.empty(); });
  }

  // The version is asked of the command that has one, neither of a subcommand nor as a command:
  // "kav --version", the line that shows it; empty when no command on the path has a version.
  [[nodiscard]] static std::string version_line(const CommandPath& at) {
    for (std::size_t count = at.commands.size(); count > 0; --count) {
      if (!at.commands[count - 1]->version.empty()) {
        std::string line(at.program);
        for (const CommandSpec* command : at.commands.subspan(1, count - 1)) {
          line.append(" ").append(command->name);
        }
        return line.append(" --version");
      }
    }
    return {};
  }

  static void tell_of_version(ErrorText& text, std::string_view version_line) {
    if (!version_line.empty()) {
      text.tip("to print the version, use ").quote(version_line);
    }
  }

  std::span<const std::string_view> argv_;
  std::span<const std::string_view> words_;
  std::size_t next_ = 0;
  ParseMatches matches_;
  TextLayout layout_;
  std::size_t next_positional_ = 0;
  bool options_ended_ = false;
  bool given_ = false;  // anything chosen at the innermost command, for help-when-empty
};

}  // namespace

Result<ParseMatches> parse(ParseMatches into,
                           std::span<const std::string_view> argv,
                           TextLayout layout) {
  return Parser(into, argv, layout).run();
}

std::string_view program_name(std::span<const std::string_view> argv,
                              const CommandSpec& root) noexcept {
  if (argv.empty()) {
    return root.name;
  }
  std::string_view name = argv.front();
  name.remove_prefix(name.rfind('/') + 1);  // npos + 1 == 0: no directory to remove
  if (name.empty() || !shows_as_itself(name)) {
    return root.name;
  }
  return name;
}

}  // namespace kav::cmdline
