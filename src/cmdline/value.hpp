// The value kinds every grammar can use: texts, file paths and unsigned decimal numbers.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string_view>
#include <variant>

#include "cmdline/spec.hpp"
#include "cmdline/text.hpp"

namespace kav::cmdline {

enum class ValueProblem : std::uint8_t { empty, not_decimal, negative, too_large };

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
  if (!is_digits(word)) {
    return ValueProblem::not_decimal;
  }
  std::uint64_t value = 0;
  // Nineteen digits cannot pass 2^64, so most words need one comparison, not one per digit.
  if (word.size() <= std::numeric_limits<std::uint64_t>::digits10) {
    for (const char c : word) {
      value = value * 10 + static_cast<std::uint64_t>(c - '0');
    }
    if (value > max) {
      return ValueProblem::too_large;
    }
    return value;
  }
  for (const char c : word) {
    const auto digit = static_cast<std::uint64_t>(c - '0');
    if (value > (max - digit) / 10) {
      return ValueProblem::too_large;
    }
    value = value * 10 + digit;
  }
  return value;
}

namespace detail {

// "number too large: the largest allowed is <Max>", spelled out at compile time.
template <std::uint64_t Max>
inline constexpr auto too_large_message = [] {
  constexpr std::string_view head = "number too large: the largest allowed is ";
  std::array<char, head.size() + std::numeric_limits<std::uint64_t>::digits10 + 1> text{};
  std::size_t size = head.copy(text.data(), head.size());
  std::array<char, std::numeric_limits<std::uint64_t>::digits10 + 1> digits{};
  std::size_t count = 0;
  for (std::uint64_t rest = Max; count == 0 || rest != 0; rest /= 10) {
    digits[count++] = static_cast<char>('0' + rest % 10);
  }
  while (count > 0) {
    text[size++] = digits[--count];
  }
  return std::pair{text, size};
}();

template <std::uint64_t Max>
constexpr std::string_view refuse_non_decimal(std::string_view word) noexcept {
  const auto parsed = parse_decimal(word, Max);
  const ValueProblem* problem = std::get_if<ValueProblem>(&parsed);
  if (problem == nullptr) {
    return {};
  }
  switch (*problem) {
    case ValueProblem::empty: return "a number is required, not an empty value";
    case ValueProblem::not_decimal: return "not a whole number in decimal digits";
    case ValueProblem::negative: return "negative numbers are not allowed";
    case ValueProblem::too_large: break;
  }
  const auto& [text, size] = too_large_message<Max>;
  return {text.data(), size};
}

constexpr std::string_view refuse_invalid_utf8(std::string_view word) noexcept {
  return is_valid_utf8(word) ? std::string_view{} : "the value is not valid UTF-8";
}

constexpr std::string_view refuse_nothing(std::string_view /*word*/) noexcept {
  return {};
}

}  // namespace detail

// Any word that is valid UTF-8.
inline constexpr ValueKind text_kind{.name = "text", .refusal = &detail::refuse_invalid_utf8};
// Any word, its bytes kept as they are.
inline constexpr ValueKind path_kind{
    .name = "path", .hint = ValueHint::file_path, .refusal = &detail::refuse_nothing};
// Strict unsigned decimals up to the largest value of the type.
inline constexpr ValueKind u64_kind{
    .name = "u64",
    .refusal = &detail::refuse_non_decimal<std::numeric_limits<std::uint64_t>::max()>};
inline constexpr ValueKind u32_kind{
    .name = "u32",
    .refusal = &detail::refuse_non_decimal<std::numeric_limits<std::uint32_t>::max()>};

}  // namespace kav::cmdline
