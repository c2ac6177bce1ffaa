// The inverse of a parse, for any declared struct: the words of a line that parses back into the
// same value, such as a program writes to run itself, or one of its own commands, again. Options
// come by their long names with their values after the separator ("--timeout=5"), a true switch by
// its name alone, then the positionals in order (after "--" when one of them would read as an
// option), a trailing list last, and then the command chosen below, the same way.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "cmdline/declare.hpp"
#include "cmdline/derive.hpp"
#include "cmdline/syntax.hpp"
#include "cmdline/value.hpp"

namespace cmdline {

namespace detail {

using Words = std::vector<std::string>;

template <ValueType T>
void append_values(Words& words, const T& value) {
  words.emplace_back(ValueTraits<T>::write(value));
}
template <class T>
void append_values(Words& words, const std::optional<T>& value) {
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
void append_option(Words& words, const ArgSpec& arg, const T& value) {
  const std::string option = long_option(arg.long_name);
  if constexpr (std::is_same_v<T, bool>) {
    if (value) {
      words.push_back(option);
    }
  } else {
    Words values;
    append_values(values, value);
    for (std::string& text : values) {
      words.push_back(option);
      words.back() += word_syntax.value_separator;
      words.back() += text;
    }
  }
}

template <class Group>
void append_chosen(Words& words, const Group& group);

template <class T>
void append_command_words(Words& words, const T& command) {
  Words positionals;
  for_each_field<T>([&](auto declared) {
    using F = typename decltype(declared)::field;
    if constexpr (shape_v<F> != Shape::commands) {
      constexpr const ArgSpec& arg = argument_of<T, decltype(declared)::index>;
      if constexpr (arg.positional) {
        append_values(positionals, command.*F::member);
      } else {
        append_option(words, arg, command.*F::member);
      }
    }
  });
  if (std::ranges::any_of(positionals, is_option_word)) {
    words.emplace_back(word_syntax.end_of_options);
  }
  words.insert(words.end(),
               std::make_move_iterator(positionals.begin()),
               std::make_move_iterator(positionals.end()));
  for_each_field<T>([&](auto declared) {
    using F = typename decltype(declared)::field;
    if constexpr (shape_v<F> == Shape::commands) {
      append_chosen(words, command.*F::member);
    }
  });
}

template <class Group>
void append_chosen(Words& words, const Group& group) {
  if constexpr (requires { group.has_value(); }) {  // a group that may be left out
    if (group) {
      append_chosen(words, *group);
    }
  } else {
    std::visit(
        [&words](const auto& command) {
          using Command = std::remove_cvref_t<decltype(command)>;
          words.emplace_back(command_spec<Command>.name);
          append_command_words(words, command);
        },
        static_cast<const variant_of_t<Group>&>(group));
  }
}

}  // namespace detail

// The words of a line, the program's name first (the root's own name), that parse_as<Root> reads
// back as `value`.
template <class Root>
[[nodiscard]] std::vector<std::string> unparse(const Root& value) {
  std::vector<std::string> words{std::string(command_spec<Root>.name)};
  detail::append_command_words(words, value);
  return words;
}

}  // namespace cmdline
