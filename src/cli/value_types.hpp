// The types a kav argument's value can have, each described once: the value kind the parser
// checks its words against, how a checked word becomes a value, how a report renders a value, and
// the word that gives the value back on a command line. A new value type is one more
// specialisation here; the declarations, the binding, the rendering and unparse follow from it.
#pragma once

#include <array>
#include <charconv>
#include <concepts>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <string_view>

#include "cli/text_sink.hpp"
#include "cmdline/matches.hpp"
#include "cmdline/value.hpp"

namespace kav::cmdline {

template <>
struct ValueTraits<std::string> {
  static constexpr const ValueKind* kind = &text_kind;
  using Held = std::string_view;
  // The text is empty, so appending is assigning, without assign's checks for overlap.
  static void make(std::string_view word, std::string& text) { text.append(word); }
  static void render(cli::TextSink sink, const std::string& text) {
    cli::render_quoted(sink, text);
  }
  static std::string to_word(const std::string& text) { return text; }
};

// Paths keep the bytes of their word, whatever they are.
template <>
struct ValueTraits<std::filesystem::path> {
  static constexpr const ValueKind* kind = &path_kind;
  using Held = std::string_view;
  static void make(std::string_view word, std::filesystem::path& path) { path.assign(word); }
  static void render(cli::TextSink sink, const std::filesystem::path& path) {
    cli::render_quoted(sink, path.native());
  }
  static std::string to_word(const std::filesystem::path& path) { return path.native(); }
};

// Unsigned numbers in plain decimal, both ways; the kind reads no number beyond the type's range.
template <std::unsigned_integral Number>
struct DecimalTraits {
  static constexpr const ValueKind* kind = &decimal_kind<Number>;
  using Held = std::uint64_t;
  static void make(std::uint64_t held, Number& number) { number = static_cast<Number>(held); }
  static void render(cli::TextSink sink, Number number) { sink(Digits(number).view()); }
  static std::string to_word(Number number) { return std::string(Digits(number).view()); }

 private:
  struct Digits {
    explicit Digits(Number number) noexcept
        : end(std::to_chars(chars.begin(), chars.end(), number).ptr) {}
    [[nodiscard]] std::string_view view() const noexcept {
      return {chars.data(), static_cast<std::size_t>(end - chars.data())};
    }
    std::array<char, std::numeric_limits<Number>::digits10 + 1> chars{};
    const char* end;
  };
};

template <>
struct ValueTraits<std::uint64_t> : DecimalTraits<std::uint64_t> {};
template <>
struct ValueTraits<std::uint32_t> : DecimalTraits<std::uint32_t> {};

}  // namespace kav::cmdline
