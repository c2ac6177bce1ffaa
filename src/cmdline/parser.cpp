#include "cmdline/parser.hpp"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "cmdline/builtins.hpp"
#include "cmdline/suggest.hpp"
#include "cmdline/syntax.hpp"
#include "cmdline/text.hpp"

namespace cmdline {
namespace {

constexpr std::size_t no_arg = static_cast<std::size_t>(-1);

// Walking, the parser reads the words before a cursor and stops where they end, rather than
// finishing the line (walk()); the parse proper is another instance, with none of the walk's code.
template <bool Walking>
class Parser {
 public:
  // `result` holds the empty matches to fill, and gets the matches or the rejection.
  Parser(Result<ParseMatches, Rejection>& result, std::span<const std::string_view> argv)
      : argv_(argv),
        words_(argv.empty() ? argv : argv.subspan(1)),
        matches_(*result),
        result_(result) {}

  void run() {
    if (parse_words() && help_command_ends() && help_when_empty() && finish_command() &&
        child_given()) {
      *result_ = matches_;
    }
  }

  // Reads the words as run() does, but stops at their end, where the next word would come,
  // rather than finishing the line: where the parser stands, or nothing when it stopped before.
  [[nodiscard]] std::optional<LineState> walk() {
    static_assert(Walking);
    if (!parse_words()) {
      return std::nullopt;
    }
    LineState state{.matches = matches_,
                    .owed = walked_.owed,
                    .next_positional = next_positional_,
                    .options_ended = options_ended_,
                    .list = walked_.list};
    if (&command() == &help_command) {
      const auto* names = std::get_if<std::span<const std::string_view>>(&matches_.recorded(0));
      std::optional<CommandPath> target =
          help_target(names == nullptr ? std::span<const std::string_view>{} : *names);
      if (!target) {
        return std::nullopt;
      }
      state.names_under = &target->back();
    }
    return state;
  }

 private:
  // Each step of the parse says whether to go on; when it does not, the result holds why.
  using Step = bool;
  static constexpr Step go_on = true;
  static constexpr Step stop = false;

  Step parse_words() {
    for (next_ = 0; next_ < words_.size();) {
      if (!step()) {
        return stop;
      }
    }
    return go_on;
  }

  // The `help` command is read as any command is (its own -h, the end of the options, its names);
  // at the end of the line it shows the help of the commands it names.
  Step help_command_ends() {
    if (&command() != &help_command) {
      return go_on;
    }
    const auto* names = std::get_if<std::span<const std::string_view>>(&matches_.recorded(0));
    return show_help_of(names == nullptr ? std::span<const std::string_view>{} : *names);
  }

  Step help_when_empty() {
    if (!given_ && command().help_when_empty) {
      return reject(facts::DisplayHelpOnEmpty{});
    }
    return go_on;
  }

  Step child_given() {
    if (command().child_required) {
      return reject(facts::MissingSubcommand{});
    }
    return go_on;
  }

  [[nodiscard]] const CommandSpec& command() const noexcept { return matches_.innermost(); }

  Step step() {
    const std::string_view word = words_[next_++];
    if (!options_ended_) {
      if (word == word_syntax.end_of_options) {
        options_ended_ = true;
        return go_on;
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

  Step take_command_word(std::string_view word) {
    const bool asks_help = same_word(word, help_command.name);
    const CommandSpec* child = asks_help ? &help_command : command().child(word);
    if (child == nullptr) {
      return unrecognized_subcommand(path(), word);
    }
    // Help is shown whatever the command it is asked of still lacks.
    if (!asks_help && !finish_command()) {
      return stop;
    }
    if (!matches_.select_subcommand(*child)) {
      return reject(facts::ResultTooSmall{});
    }
    next_positional_ = 0;
    given_ = false;
    return go_on;
  }

  Step take_option(const OptionWord& option) {
    for (const BuiltinSwitch& builtin : builtin_switches(command())) {
      if (option.is(builtin.long_name, builtin.short_name)) {
        if (option.value) {
          return misused_switch(option);
        }
        if (builtin.request == ErrorKind::display_version) {
          return reject(facts::DisplayVersion{});
        }
        return reject(facts::DisplayHelp{});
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
      return go_on;
    }
    if (matches_.is_recorded(index)) {
      return repeated(arg);
    }
    std::optional<std::string_view> value = option.value;
    if (!value && next_ < words_.size() && !is_option_word(words_[next_])) {
      value = words_[next_++];
    }
    if (!value) {
      if constexpr (Walking) {
        if (next_ == words_.size()) {
          walked_.owed = index;  // the word after these is the value
          return go_on;
        }
      }
      return missing_value(arg);
    }
    return record_value(index, *value);
  }

  Step take_positional(std::string_view word) {
    const std::size_t index = nth_positional(next_positional_);
    if (index == no_arg) {
      return reject(facts::UnexpectedArgument{word});
    }
    given_ = true;
    const ArgSpec& arg = command().args[index];
    if (arg.action != Action::append) {
      ++next_positional_;
      return record_value(index, word);
    }
    // A trailing list: this word and every word after it.
    const auto values = words_.subspan(next_ - 1);
    next_ = words_.size();
    if constexpr (Walking) {
      walked_.list = index;
    }
    std::size_t refused = 0;
    if (!arg.kind->read_list(values, matches_.slot(index), refused, refusal_)) {
      return invalid_value(arg, values[refused], *refusal_);
    }
    return go_on;
  }

  // A default is read as a word of the line is, which the grammar's check made sure it is; the
  // view of a word that is its own value is the word itself.
  void record_default(std::size_t index, const ArgSpec& arg) {
    if (!std::holds_alternative<std::monostate>(arg.default_held)) {
      matches_.record(index, arg.default_held);  // read as the grammar was compiled
      return;
    }
    if (arg.kind->made_from_word) {
      matches_.record(index, *arg.default_value);
      return;
    }
    static_cast<void>(arg.kind->read(*arg.default_value, matches_.slot(index), refusal_));
  }

  // The kind reads the word once: what it read is what the matches hold.
  Step record_value(std::size_t index, std::string_view word) {
    const ArgSpec& arg = command().args[index];
    if (!arg.kind->read(word, matches_.slot(index), refusal_)) {
      return invalid_value(arg, word, *refusal_);
    }
    return go_on;
  }

  // Leaving a command: every required argument must be there; defaults and switches fill the rest.
  // A default is read as a word of the line is, which its kind accepts (the grammar's check makes
  // sure when it is compiled).
  Step finish_command() {
    const auto args = command().args;
    if (args.empty()) {
      return go_on;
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
        record_default(index, arg);
      }
    }
    if (complete) {
      return go_on;
    }
    return missing_required();
  }

  // The help of the command that `names` lead to from the one that `help` was asked of. Each name
  // is a child of the one before it, or its `help`, which has none.
  [[nodiscard]] Step show_help_of(std::span<const std::string_view> names) {
    if (std::optional<CommandPath> target = help_target(names)) {
      result_.emplace_error(*target, facts::DisplayHelp{});
    }
    return stop;
  }

  // The path to the command that `names` lead to, each a child of the one before it (or its
  // `help`, which has none); nothing, with the rejection made, where a name is none of them.
  [[nodiscard]] std::optional<CommandPath> help_target(std::span<const std::string_view> names) {
    CommandPath target = path().parent();
    for (const std::string_view name : names) {
      const CommandSpec& parent = target.back();
      const CommandSpec* child = has_help_command(parent) && same_word(name, help_command.name)
                                     ? &help_command
                                     : parent.child(name);
      if (child == nullptr) {
        static_cast<void>(unrecognized_subcommand(target, name));
        return std::nullopt;
      }
      target.push_back(*child);
    }
    return target;
  }

  [[nodiscard]] std::size_t find_option(const OptionWord& option) const noexcept {
    return option_index(command(), option).value_or(no_arg);
  }

  [[nodiscard]] std::size_t nth_positional(std::size_t n) const noexcept {
    return positional_index(command(), n).value_or(no_arg);
  }

  // Whether `word` would be taken as a value after the end of the options: a positional is left for
  // it, and its kind reads it. No command is named with a dash, so `help` takes no such word.
  [[nodiscard]] bool takes_after_the_options(std::string_view word) const noexcept {
    const std::size_t index = nth_positional(next_positional_);
    return index != no_arg && &command() != &help_command &&
           !refusal(*command().args[index].kind, word);
  }

  // --- Rejections: the facts only. Off the common path, so that it carries none of their frames.

  // Only texts show the program's name, so it is worked out only for a rejection.
  [[nodiscard]] CommandPath path() const noexcept { return path_on(argv_, matches_.chosen()); }

  // The rejection is made in the result, its path from the chosen commands.
  template <class KindFacts>
  [[gnu::noinline]] Step reject(KindFacts&& facts) {
    result_.emplace_error(path(), std::forward<KindFacts>(facts));
    return stop;
  }

  [[gnu::noinline]] Step unrecognized_subcommand(const CommandPath& at, std::string_view word) {
    facts::UnrecognizedSubcommand unknown;
    unknown.word = word;
    unknown.asks_version = word == version_switch.long_name && has_version(at.commands());
    if (!unknown.asks_version) {
      Suggestions suggestions(word);
      for_each_shown_name(at.back().children,
                          [&suggestions](std::string_view name, const CommandSpec& /*named*/) {
                            suggestions.offer(name);
                          });
      unknown.suggestions = std::move(suggestions).names();
    }
    result_.emplace_error(at, std::move(unknown));
    return stop;
  }

  [[gnu::noinline]] Step unknown_option(std::string_view word) {
    const OptionWord option = OptionWord::split(word);
    const auto at = matches_.chosen();
    facts::UnknownArgument unknown;
    unknown.word = word;
    // "--version=x" too: whatever follows, the version is asked of another command.
    unknown.asks_version = option.is(version_switch.long_name, version_switch.short_name) &&
                           (option.short_name == '\0' || !option.value) && has_version(at);
    if (!unknown.asks_version) {
      Suggestions suggestions(option.long_name);
      for (const ArgSpec& arg : command().args) {
        if (!arg.long_name.empty()) {
          suggestions.offer(arg.long_name);
        }
      }
      for (const BuiltinSwitch& builtin : builtin_switches(command())) {
        suggestions.offer(builtin.long_name);
      }
      unknown.suggestions = std::move(suggestions).names();
      unknown.may_be_a_value = unknown.suggestions.empty() && takes_after_the_options(word);
    }
    return reject(std::move(unknown));
  }

  // A switch takes no value: "--switch=value" is refused as such, and "-xvalue" names no switch.
  // Only for an option word that holds a value.
  [[gnu::noinline]] Step misused_switch(const OptionWord& option) {
    if (option.value_attached) {
      return unknown_option(option.word);
    }
    return reject(facts::SwitchWithValue{option.typed_name(), *option.value});
  }

  [[gnu::noinline]] Step invalid_value(const ArgSpec& arg,
                                       std::string_view word,
                                       const Refusal& refusal) {
    return reject(facts::InvalidValue{&arg, word, refusal});
  }

  // The option before the current word wants a value. When a word follows, it is an option word,
  // which could be the value written after the separator; the end of the options could not.
  [[gnu::noinline]] Step missing_value(const ArgSpec& arg) {
    facts::MissingValue missing{.arg = &arg, .option = words_[next_ - 1]};
    if (next_ < words_.size() && words_[next_] != word_syntax.end_of_options) {
      missing.dash_word = words_[next_];
    }
    return reject(missing);
  }

  [[gnu::noinline]] Step missing_required() {
    const auto args = command().args;
    facts::MissingRequiredArgument missing;
    for (std::size_t index = 0; index < args.size(); ++index) {
      if (args[index].required && !matches_.is_recorded(index)) {
        missing.positions |= facts::MissingRequiredArgument::bit(index);
      }
    }
    return reject(missing);
  }

  [[gnu::noinline]] Step repeated(const ArgSpec& arg) {
    return reject(facts::RepeatedArgument{&arg});
  }

  [[nodiscard]] static bool has_version(std::span<const CommandSpec* const> at) noexcept {
    return std::ranges::any_of(
        at, [](const CommandSpec* command) { return !command->version.empty(); });
  }

  std::span<const std::string_view> argv_;
  std::span<const std::string_view> words_;
  std::size_t next_ = 0;
  ParseMatches matches_;
  std::size_t next_positional_ = 0;
  bool options_ended_ = false;
  bool given_ = false;  // anything chosen at the innermost command, for help-when-empty
  // What only a walk keeps: the trailing list that has taken the words to their end, and the
  // option whose value the word at the cursor is. The parse proper keeps nothing of it.
  struct Walked {
    std::optional<std::size_t> list;
    std::optional<std::size_t> owed;
  };
  struct NotWalked {};
  [[no_unique_address]] std::conditional_t<Walking, Walked, NotWalked> walked_{};
  std::optional<Refusal> refusal_;  // why a kind refused a word, which it says only then
  Result<ParseMatches, Rejection>& result_;
};

}  // namespace

Result<ParseMatches, Rejection> parse(ParseMatches into, std::span<const std::string_view> argv) {
  Result<ParseMatches, Rejection> result(into);
  Parser<false>(result, argv).run();
  return result;
}

std::optional<LineState> walk(ParseMatches into, std::span<const std::string_view> argv) {
  Result<ParseMatches, Rejection> result(into);
  return Parser<true>(result, argv).walk();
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

CommandPath path_on(std::span<const std::string_view> argv,
                    std::span<const CommandSpec* const> commands) noexcept {
  return {program_name(argv, *commands.front()), commands};
}

}  // namespace cmdline
