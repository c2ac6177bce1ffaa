#include "cli/unparse.hpp"

#include <algorithm>

#include "cli/grammar.hpp"
#include "cli/value_types.hpp"
#include "cmdline/syntax.hpp"

namespace kav::cli {
namespace {

using Words = std::vector<std::string>;

template <cmdline::ValueType T>
void append_values(Words& words, const T& value) {
  words.push_back(cmdline::ValueTraits<T>::to_word(value));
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

template <class F, class T>
void append_option(Words& words, const T& value) {
  std::string option(cmdline::word_syntax.long_prefix);
  option += F::long_name;
  if constexpr (std::is_same_v<T, bool>) {
    if (value) {
      words.push_back(std::move(option));
    }
  } else {
    Words values;
    append_values(values, value);
    for (const std::string& text : values) {
      words.push_back(option);
      words.back() += cmdline::word_syntax.value_separator;
      words.back() += text;
    }
  }
}

template <CommandGroupType Group>
void append_command(Words& words, const Group& command);

template <class T>
void append_command_words(Words& words, const T& command) {
  words.emplace_back(declaration<T>.info.name);
  Words positionals;
  decl::for_each_arg(declaration<T>, [&](const auto& arg) {
    using F = typename std::remove_cvref_t<decltype(arg)>::field;
    constexpr decl::Shape shape = decl::shape_v<F>;
    const auto& field = command.*F::member;
    if constexpr (shape == decl::Shape::list) {
      append_values(positionals, field);
    } else if constexpr (shape == decl::Shape::switch_) {
      append_option<F>(words, field);
    } else if constexpr (shape != decl::Shape::commands) {
      if (arg.form == decl::Form::positional) {
        append_values(positionals, field);
      } else {
        append_option<F>(words, field);
      }
    }
  });
  if (std::ranges::any_of(positionals, cmdline::is_option_word)) {
    words.emplace_back(cmdline::word_syntax.end_of_options);
  }
  words.insert(words.end(), positionals.begin(), positionals.end());
  decl::for_each_arg(declaration<T>, [&](const auto& arg) {
    using F = typename std::remove_cvref_t<decltype(arg)>::field;
    if constexpr (decl::shape_v<F> == decl::Shape::commands) {
      append_command(words, command.*F::member);
    }
  });
}

template <CommandGroupType Group>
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
