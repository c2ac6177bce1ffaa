// The value kinds every grammar can use: texts, file paths and unsigned decimal numbers, each
// read by one function that gives the value or the refusal.
#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <cstdint>
#include <limits>
#include <string_view>
#include <variant>

#include "cmdline/spec.hpp"
#include "cmdline/text.hpp"

namespace cmdline {

// One or more decimal digits and nothing else.
[[nodiscard]] constexpr bool is_digits(std::string_view word) noexcept {
  return !word.empty() && std::ranges::all_of(word, [](char c) { return c >= '0' && c <= '9'; });
}

// Strict unsigned decimal: one optional '+', then one or more digits, nothing else, at most `max`.
// Leading zeros are allowed ("010" is ten). A problem is empty, not_decimal, negative or too_large.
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

template <std::uint64_t Max>
constexpr Converted convert_decimal(std::string_view word) noexcept {
  const auto parsed = parse_decimal(word, Max);
  if (const std::uint64_t* value = std::get_if<std::uint64_t>(&parsed)) {
    return *value;
  }
  return Refusal{.problem = *std::get_if<ValueProblem>(&parsed), .largest = Max};
}

constexpr Converted convert_text(std::string_view word) noexcept {
  if (!is_valid_utf8(word)) {
    return Refusal{.problem = ValueProblem::not_utf8};
  }
  return word;
}

constexpr Converted convert_path(std::string_view word) noexcept {
  return word;
}

template <std::unsigned_integral Number>
constexpr std::string_view decimal_kind_name() noexcept {
  switch (std::numeric_limits<Number>::digits) {
    case 8: return "u8";
    case 16: return "u16";
    case 32: return "u32";
    default: return "u64";
  }
}

}  // namespace detail

// Any word that is valid UTF-8: the word itself.
inline constexpr ValueKind text_kind{.name = "text", .convert = &detail::convert_text};
// Any word, its bytes kept as they are.
inline constexpr ValueKind path_kind{
    .name = "path", .hint = ValueHint::file_path, .convert = &detail::convert_path};
// Strict unsigned decimals up to the largest value of `Number`: a number type's kind follows from
// the type, so the two cannot be paired wrongly.
template <std::unsigned_integral Number>
inline constexpr ValueKind decimal_kind{
    .name = detail::decimal_kind_name<Number>(),
    .convert = &detail::convert_decimal<std::numeric_limits<Number>::max()>,
    .largest = std::numeric_limits<Number>::max()};

}  // namespace cmdline
