// How the words of a line are read: which word is an option, which word ends the options, and
// how an option word carries a value. The parser reads every line by these rules, and so does a
// shell's completion, which asks the parser (complete.hpp).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace cmdline {

// The rules that tell option words from values, in one place for the parser and its completion.
struct WordSyntax {
  // An option word begins with the dash and has more after it: a lone dash is a value (by
  // custom, standard input). Outside a started trailing list and before the end of the options,
  // every such word is an option, whatever follows the dash ("-1" too), and never the value of
  // the option before it.
  char dash = '-';
  // A word of two dashes alone ends the options: every word after it is a value.
  std::string_view end_of_options = "--";
  // A long option's name follows two dashes ("--timeout"); a short one's letter follows one.
  std::string_view long_prefix = "--";
  // "--name=value", "-x=value": the value given within the option word.
  char value_separator = '=';

  // Whether the parser reads `word` as an option rather than as a value, where options are read.
  [[nodiscard]] constexpr bool is_option_word(std::string_view word) const noexcept {
    return word.size() > 1 && word.front() == dash;
  }
  // Whether an option word is a long one ("--name") rather than a letter ("-x").
  [[nodiscard]] constexpr bool is_long(std::string_view option_word) const noexcept {
    return option_word.starts_with(long_prefix);
  }
  // "--timeout": the long option word of a name.
  [[nodiscard]] std::string long_option(std::string_view name) const {
    return std::string(long_prefix).append(name);
  }
  // "-m": the short option word of a letter.
  [[nodiscard]] std::string short_option(char name) const { return std::string{dash, name}; }
};

// The one syntax of every line.
inline constexpr WordSyntax word_syntax{};

// Whether the parser reads `word` as an option rather than as a value, where options are read.
[[nodiscard]] constexpr bool is_option_word(std::string_view word) noexcept {
  return word_syntax.is_option_word(word);
}

// "--timeout": the long option word of a name.
[[nodiscard]] inline std::string long_option(std::string_view name) {
  return word_syntax.long_option(name);
}

// "-m": the short option word of a letter.
[[nodiscard]] inline std::string short_option(char name) {
  return word_syntax.short_option(name);
}

// An option word taken apart: "--name=value", "--name", "-x=value", "-xvalue", "-x".
struct OptionWord {
  std::string_view word{};                  // the whole word, as the line has it
  std::string_view long_name{};             // empty for a short option
  char short_name = '\0';                   // '\0' for a long option
  std::optional<std::string_view> value{};  // given within the word
  bool value_attached = false;              // "-xvalue": no separator between letter and value

  // `word` is an option word.
  [[nodiscard]] static constexpr OptionWord split(std::string_view word) noexcept {
    OptionWord option{.word = word};
    if (word_syntax.is_long(word)) {
      const std::string_view body = word.substr(word_syntax.long_prefix.size());
      const std::size_t separator = body.find(word_syntax.value_separator);
      option.long_name = body.substr(0, separator);
      if (separator != std::string_view::npos) {
        option.value = body.substr(separator + 1);
      }
      return option;
    }
    option.short_name = word[1];
    const std::string_view rest = word.substr(2);
    if (rest.starts_with(word_syntax.value_separator)) {
      option.value = rest.substr(1);
    } else if (!rest.empty()) {
      option.value = rest;
      option.value_attached = true;
    }
    return option;
  }

  // The name as typed, without a value: "--name" or "-x".
  [[nodiscard]] constexpr std::string_view typed_name() const noexcept {
    return word.substr(0,
                       short_name == '\0' ? word_syntax.long_prefix.size() + long_name.size() : 2);
  }

  // Whether the word names the option that is spelled `long_form` or `short_form`.
  [[nodiscard]] constexpr bool is(std::string_view long_form, char short_form) const noexcept {
    return short_name == '\0' ? long_name == long_form : short_name == short_form;
  }
};

}  // namespace cmdline
