// Conversion of one word of the command line into a value of its argument's type.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string_view>
#include <variant>

#include "cli/cmdline/spec.hpp"

namespace kav::cmdline {

enum class ValueProblem : std::uint8_t { empty, not_decimal, negative, too_large, not_utf8 };

[[nodiscard]] constexpr bool is_digits(std::string_view word) noexcept {
  return !word.empty() && std::ranges::all_of(word, [](char c) { return c >= '0' && c <= '9'; });
}

// Strict unsigned decimal: one optional '+', then one or more digits, nothing else, at most `max`.
// Leading zeros are allowed ("010" is ten).
[[nodiscard]] constexpr std::variant<std::uint64_t, ValueProblem> parse_decimal(
    std::string_view word, std::uint64_t max) noexcept {
  if (word.empty()) {
    return ValueProblem::empty;
  }
  if (word.front() == '-') {
    return is_digits(word.substr(1)) ? ValueProblem::negative : ValueProblem::not_decimal;
  }
  if (word.front() == '+') {
    word.remove_prefix(1);
  }
  if (word.empty()) {
    return ValueProblem::not_decimal;
  }
  if (!is_digits(word)) {
    return ValueProblem::not_decimal;
  }
  std::uint64_t value = 0;
  for (const char c : word) {
    const auto digit = static_cast<std::uint64_t>(c - '0');
    if (value > (max - digit) / 10) {
      return ValueProblem::too_large;
    }
    value = value * 10 + digit;
  }
  return value;
}

[[nodiscard]] constexpr std::uint64_t max_value(ValueType type) noexcept {
  return type == ValueType::u32 ? std::numeric_limits<std::uint32_t>::max()
                                : std::numeric_limits<std::uint64_t>::max();
}

// A converted word: the word itself for texts and paths, the number for integer types.
using ConvertedValue = std::variant<std::string_view, std::uint64_t, ValueProblem>;

[[nodiscard]] ConvertedValue convert_word(ValueType type, std::string_view word) noexcept;

// Why a word was refused, as the tail of an invalid-value message.
[[nodiscard]] std::string_view explain(ValueProblem problem, ValueType type) noexcept;

}  // namespace kav::cmdline
