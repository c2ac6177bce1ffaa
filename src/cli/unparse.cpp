/*
 * Walks a command value from the outermost command inwards and collects its words in one vector,
 * passed by reference through the calls. append_command picks the alternative that a group holds,
 * and append_command_words writes that command's own words before it goes down into the next
 * group. Fields are visited through their declarations, so options and positionals each keep the
 * declared order.
 */
#include "cli/unparse.hpp"

#include <algorithm>

#include "cli/grammar.hpp"
#include "cli/value_text.hpp"
#include "cmdline/syntax.hpp"

namespace kav::cli {
namespace {

using Words = std::vector<std::string>;

template <class T>
requires requires {
  ValueText<T>::to_word;
}
void append_values(Words& words, const T& value) {
  words.push_back(ValueText<T>::to_word(value));
}
template <class T>
void append_values(Words& words, const std::optional<T>& value) {
  // An empty optional adds no word, so append_option then leaves out the whole option.
  if (value) {
    append_values(words, *value);
  }
}
template <class T>
void append_values(Words& words, const std::vector<T>& values) {
  for (const T& value : values) {
    append_values(words, value);
  }
}

template <class T>
void append_option(Words& words, const cmdline::ArgSpec& arg, const T& value) {
  std::string option(cmdline::word_syntax.long_prefix);
  option += arg.long_name;
  if constexpr (std::is_same_v<T, bool>) {
    if (value) {
      words.push_back(std::move(option));
    }
  } else {
    // One option per word: a times of 3 gives "--times=3". Joined this way, a value that starts
    // with a dash never stands alone.
    Words values;
    append_values(values, value);
    for (const std::string& text : values) {
      words.push_back(option);
      words.back() += cmdline::word_syntax.value_separator;
      words.back() += text;
    }
  }
}

template <cmdline::CommandGroupType Group>
void append_command(Words& words, const Group& command);

template <class T>
void append_command_words(Words& words, const T& command) {
  words.emplace_back(declaration<T>.info.name);
  // Held back until every field is visited, since an option may be declared after a positional and
  // must still come before the end mark.
  Words positionals;
  cmdline::for_each_field<T>([&](auto declared) {
    using F = typename decltype(declared)::field;
    if constexpr (cmdline::shape_v<F> != cmdline::Shape::commands) {
      constexpr const cmdline::ArgSpec& arg = cmdline::argument_of<T, decltype(declared)::index>;
      if constexpr (arg.positional) {
        append_values(positionals, command.*F::member);
      } else {
        append_option(words, arg, command.*F::member);
      }
    }
  });
  if (std::ranges::any_of(positionals, cmdline::is_option_word)) {
    words.emplace_back(cmdline::word_syntax.end_of_options);
  }
  words.insert(words.end(), positionals.begin(), positionals.end());
  // A second pass, because the group may be declared before other fields, yet its words must
  // follow all of this command's own.
  cmdline::for_each_field<T>([&](auto declared) {
    using F = typename decltype(declared)::field;
    if constexpr (cmdline::shape_v<F> == cmdline::Shape::commands) {
      append_command(words, command.*F::member);
    }
  });
}

template <cmdline::CommandGroupType Group>
void append_command(Words& words, const Group& command) {
  std::visit([&words](const auto& variant) { append_command_words(words, variant); }, command);
}

}  // namespace

std::vector<std::string> unparse(const Cli& cli) {
  Words words{std::string(grammar().name)};
  if (cli.command) {
    append_command(words, *cli.command);
  }
  return words;
}

}  // namespace kav::cli
