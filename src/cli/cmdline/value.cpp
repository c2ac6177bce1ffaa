/*
 * Turns a word into a typed value or a problem code, and that code into message text; texts and
 * paths come back as views into the caller's word.
 */
#include "cli/cmdline/value.hpp"

#include "cli/cmdline/text.hpp"

namespace kav::cmdline {

ConvertedValue convert_word(ValueType type, std::string_view word) noexcept {
  switch (type) {
    case ValueType::u64:
    case ValueType::u32: {
      // As u32, "4294967296" is too large: at the last digit, 429496729 exceeds (4294967295 - 6) /
      // 10 = 429496728.
      const auto parsed = parse_decimal(word, max_value(type));
      if (const auto* problem = std::get_if<ValueProblem>(&parsed)) {
        return *problem;
      }
      return std::get<std::uint64_t>(parsed);
    }
    case ValueType::text:
      if (!is_valid_utf8(word)) {
        return ValueProblem::not_utf8;
      }
      return word;
    // Paths skip the UTF-8 check, so a file name of any bytes passes unchanged.
    case ValueType::path:
    case ValueType::boolean: break;
  }
  return word;
}

std::string_view explain(ValueProblem problem, ValueType type) noexcept {
  switch (problem) {
    case ValueProblem::empty: return "a number is required, not an empty value";
    case ValueProblem::not_decimal: return "not a whole number in decimal digits";
    case ValueProblem::negative: return "negative numbers are not allowed";
    case ValueProblem::not_utf8: return "the value is not valid UTF-8";
    // The limits spelled out here must match max_value().
    case ValueProblem::too_large:
      return type == ValueType::u32
                 ? "number too large: the largest allowed is 4294967295"
                 : "number too large: the largest allowed is 18446744073709551615";
  }
  return "invalid value";
}

}  // namespace kav::cmdline
