#include "cmdline/complete.hpp"

#include <optional>
#include <vector>

#include "cmdline/builtins.hpp"
#include "cmdline/matches.hpp"
#include "cmdline/parser.hpp"
#include "cmdline/storage.hpp"
#include "cmdline/syntax.hpp"
#include "cmdline/text.hpp"

namespace cmdline {

std::string_view action_name(ShellAction action) noexcept {
  switch (action) {
    case ShellAction::words: return "words";
    case ShellAction::files: return "files";
    case ShellAction::file_values: return "file-values";
    case ShellAction::directories: return "directories";
    case ShellAction::nothing: return "nothing";
  }
  return "nothing";
}

void Offers::add(std::string_view word, std::string_view description) {
  if (!word.starts_with(typed_) || !shows_as_itself(word) || !shows_as_itself(description)) {
    return;
  }
  if (!dashed_values_ && prefix_.empty() && is_option_word(word)) {
    return;  // the parser would read it as an option, not as this value
  }
  std::string whole(prefix_);
  whole.append(word);
  into_.candidates.push_back({.word = std::move(whole), .description = std::string(description)});
}

namespace {

// The parser's reading of the words before the cursor, in storage sized for `root` when the
// program runs; its boxed values are freed when it goes.
class Walked {
 public:
  Walked(const CommandSpec& root, std::span<const std::string_view> before)
      : Walked(root, before, storage_size(root)) {}
  Walked(const CommandSpec& root, std::span<const std::string_view> before, StorageSize size)
      : commands_(size.depth), slots_(size.slots) {
    std::vector<std::string_view> argv;
    argv.reserve(before.size() + 1);
    argv.push_back(root.name);
    argv.insert(argv.end(), before.begin(), before.end());
    state_ = walk(ParseMatches(root, commands_, slots_), argv);
  }
  Walked(const Walked&) = delete;
  Walked& operator=(const Walked&) = delete;
  Walked(Walked&&) = delete;
  Walked& operator=(Walked&&) = delete;
  ~Walked() {
    for (SlotValue& slot : slots_) {
      clear(slot);
    }
  }

  [[nodiscard]] const std::optional<LineState>& state() const noexcept { return state_; }

 private:
  std::vector<const CommandSpec*> commands_;
  std::vector<SlotValue> slots_;
  std::optional<LineState> state_;
};

// Gathers what may stand at the cursor, whose word so far is `current`, where the parser stands at
// `state`.
class Gathering {
 public:
  Gathering(const LineState& state, std::string_view current)
      : state_(state), command_(state.matches.innermost()), current_(current) {}

  Completion gather() && {
    if (state_.owed) {
      owed_value(command_.args[*state_.owed]);
    } else if (state_.names_under != nullptr) {
      names_after_help();
    } else if (!state_.options_ended && !state_.list && begins_option()) {
      option_word();
    } else if (!command_.children.empty()) {
      if (!state_.options_ended) {
        commands();
      }
    } else {
      positional();
    }
    return std::move(completion_);
  }

 private:
  // Whether the word at the cursor may become an option word: it begins with the dash.
  [[nodiscard]] bool begins_option() const noexcept {
    return current_.starts_with(word_syntax.dash);
  }

  // The value that the option before the cursor is owed: never an option word, which the parser
  // would refuse (no option is read where values may begin with the dash).
  void owed_value(const ArgSpec& arg) {
    if (is_option_word(current_)) {
      return;
    }
    values_of(arg, current_, {}, false);
  }

  // Offers the values of `arg`, of which `typed` is typed so far after `prefix` within the word.
  void values_of(const ArgSpec& arg,
                 std::string_view typed,
                 std::string_view prefix,
                 bool dashed_values) {
    completion_.prefix = std::string(prefix);
    if (arg.offer != nullptr) {
      completion_.action = ShellAction::words;
      Offers offers(completion_, typed, prefix, dashed_values);
      arg.offer(typed, offers);
      return;
    }
    switch (hint_of(arg)) {
      case ValueHint::file_path:
        completion_.action = dashed_values ? ShellAction::files : ShellAction::file_values;
        return;
      case ValueHint::directory: completion_.action = ShellAction::directories; return;
      case ValueHint::any: completion_.action = ShellAction::nothing; return;
    }
  }

  // After `help`: the names of the commands below the one named so far, or help's own options
  // before its first name; no command is named with a dash.
  void names_after_help() {
    if (!begins_option()) {
      names_of(*state_.names_under);
    } else if (!state_.options_ended && !state_.matches.is_recorded(0)) {
      options();
    }
  }

  // "--name=VAL", "-xVAL": the value within the option word, where the option takes one; else the
  // option word itself.
  void option_word() {
    if (!is_option_word(current_)) {
      options();  // the dash alone
      return;
    }
    const OptionWord option = OptionWord::split(current_);
    if (option.value) {
      const std::optional<std::size_t> index = option_index(command_, option);
      if (index && !command_.args[*index].is_switch() && !state_.matches.is_recorded(*index)) {
        const std::string_view value = *option.value;
        values_of(
            command_.args[*index], value, current_.substr(0, current_.size() - value.size()), true);
        return;
      }
      if (index || option.short_name == '\0') {
        return;  // a switch given a value, an option given twice, or no such option
      }
    }
    options();
  }

  // The commands below this one, by the names a person is shown; only `help` while this one lacks
  // a required argument, since the parser refuses a command chosen before it has it.
  void commands() {
    for (std::size_t index = 0; index < command_.args.size(); ++index) {
      if (command_.args[index].required && !state_.matches.is_recorded(index)) {
        completion_.action = ShellAction::words;
        Offers(completion_, current_, {}, false).add(help_command.name, help_command.about);
        return;
      }
    }
    names_of(command_);
  }

  void names_of(const CommandSpec& parent) {
    completion_.action = ShellAction::words;
    Offers offers(completion_, current_, {}, false);
    for_each_shown_name(parent.children,
                        [&offers](std::string_view name, const CommandSpec& named) {
                          offers.add(name, named.about);
                        });
  }

  // The next positional's values, or options where no positional is left.
  void positional() {
    if (state_.list) {
      values_of(command_.args[*state_.list], current_, {}, true);
      return;
    }
    if (const std::optional<std::size_t> index =
            positional_index(command_, state_.next_positional)) {
      values_of(command_.args[*index], current_, {}, state_.options_ended);
      return;
    }
    if (!state_.options_ended) {
      options();
    }
  }

  // The options of this command that the line has not given yet, in both spellings, then help's
  // and the version's.
  void options() {
    completion_.action = ShellAction::words;
    completion_.candidates.reserve(2 * (command_.args.size() + builtin_switches(command_).size()));
    Offers offers(completion_, current_, {}, true);
    for (std::size_t index = 0; index < command_.args.size(); ++index) {
      const ArgSpec& arg = command_.args[index];
      if (arg.positional || state_.matches.is_recorded(index)) {
        continue;
      }
      if (!arg.long_name.empty()) {
        offers.add(long_option(arg.long_name), arg.help);
      }
      if (arg.short_name != '\0') {
        offers.add(short_option(arg.short_name), arg.help);
      }
    }
    for (const BuiltinSwitch& builtin : builtin_switches(command_)) {
      offers.add(long_option(builtin.long_name), builtin.help);
      offers.add(short_option(builtin.short_name), builtin.help);
    }
  }

  const LineState& state_;
  const CommandSpec& command_;
  std::string_view current_;
  Completion completion_{};
};

}  // namespace

Completion complete(const CommandSpec& root,
                    std::span<const std::string_view> before,
                    std::string_view current) {
  const Walked walked(root, before);
  if (!walked.state()) {
    return {};
  }
  return Gathering(*walked.state(), current).gather();
}

std::string answer_text(const Completion& completion) {
  std::size_t size = action_name(completion.action).size() + completion.prefix.size() + 20;
  for (const Candidate& candidate : completion.candidates) {
    size += candidate.word.size() + candidate.description.size() + 2;
  }
  std::string text;
  text.reserve(size);
  text += action_name(completion.action);
  if (completion.no_space) {
    text += " no-space";
  }
  if (!completion.prefix.empty()) {
    text += " prefix=";
    text += completion.prefix;
  }
  text += '\n';
  for (const Candidate& candidate : completion.candidates) {
    text += candidate.word;
    if (!candidate.description.empty()) {
      text += '\t';
      text += candidate.description;
    }
    text += '\n';
  }
  return text;
}

}  // namespace cmdline
