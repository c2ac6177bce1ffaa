// The value types a declared field can have without a word of its program's own: texts, file
// paths and unsigned numbers. Each is read by its value kind (value.hpp), which follows from the
// type, so a field's type and its argument's kind cannot disagree. A program that needs another
// type adds one specialisation of ValueTraits (matches.hpp) for it, once.
#pragma once

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "cmdline/matches.hpp"
#include "cmdline/value.hpp"

namespace cmdline {

// Any valid UTF-8 word, owned.
template <>
struct ValueTraits<std::string> {
  static constexpr const ValueKind* kind = &text_kind;
  using Held = std::string_view;
  // The word replaces what the field held before, such as its struct's initializer.
  static void make(std::string_view word, std::string& text) { text.assign(word); }
};

// A file name: the bytes of its word, whatever they are.
template <>
struct ValueTraits<std::filesystem::path> {
  static constexpr const ValueKind* kind = &path_kind;
  using Held = std::string_view;
  static void make(std::string_view word, std::filesystem::path& path) { path.assign(word); }
};

// An unsigned number in plain decimal; its kind reads no number beyond the type's range, so the
// narrowing here never loses a digit.
template <std::unsigned_integral Number>
requires(!std::same_as<Number, bool>) struct ValueTraits<Number> {
  static constexpr const ValueKind* kind = &decimal_kind<Number>;
  using Held = std::uint64_t;
  static void make(std::uint64_t held, Number& number) { number = static_cast<Number>(held); }
};

}  // namespace cmdline
