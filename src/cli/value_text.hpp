// How kav shows a value of each type its commands hold in a report, where a text is quoted and
// escaped so that it shows on one line. A new value type of the model is one more specialisation
// here, beside its ValueTraits (cmdline/value.hpp), which read it and write it back as a word.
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

namespace kav::cli {

template <class T>
struct ValueText;

template <>
struct ValueText<std::string> {
  static void render(TextSink sink, const std::string& text) { render_quoted(sink, text); }
};

// Paths keep the bytes of their word, whatever they are.
template <>
struct ValueText<std::filesystem::path> {
  static void render(TextSink sink, const std::filesystem::path& path) {
    render_quoted(sink, path.native());
  }
};

// Unsigned numbers in plain decimal.
template <std::unsigned_integral Number>
requires(!std::same_as<Number, bool>) struct ValueText<Number> {
  static void render(TextSink sink, Number number) { sink(Digits(number).view()); }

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

}  // namespace kav::cli
