// Text as the parser and the renderings see it: UTF-8 validation and an escaped form that
// shows any byte string on one line, with nothing invisible or misleading left raw.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

namespace kav::cmdline {

namespace detail {

[[nodiscard]] constexpr bool in(unsigned char byte,
                                unsigned char low,
                                unsigned char high) noexcept {
  return byte >= low && byte <= high;
}

// The length of the well-formed sequence at the start of `bytes` (which starts with a byte that is
// not ASCII), or 0: no overlong forms, no surrogates, nothing above U+10FFFF, nothing cut short.
[[nodiscard]] constexpr std::size_t sequence_length(std::string_view bytes) noexcept {
  const auto at = [bytes](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  const auto continues = [&](std::size_t from, std::size_t count) {
    for (std::size_t i = from; i < count; ++i) {
      if (!in(at(i), 0x80, 0xBF)) {
        return false;
      }
    }
    return true;
  };
  const unsigned char lead = at(0);
  if (in(lead, 0xC2, 0xDF)) {
    return bytes.size() >= 2 && continues(1, 2) ? 2 : 0;
  }
  if (in(lead, 0xE0, 0xEF)) {
    if (bytes.size() < 3) {
      return 0;
    }
    const unsigned char low = lead == 0xE0 ? 0xA0 : 0x80;
    const unsigned char high = lead == 0xED ? 0x9F : 0xBF;
    return in(at(1), low, high) && continues(2, 3) ? 3 : 0;
  }
  if (in(lead, 0xF0, 0xF4)) {
    if (bytes.size() < 4) {
      return 0;
    }
    const unsigned char low = lead == 0xF0 ? 0x90 : 0x80;
    const unsigned char high = lead == 0xF4 ? 0x8F : 0xBF;
    return in(at(1), low, high) && continues(2, 4) ? 4 : 0;
  }
  return 0;
}

// How many bytes at the start of `bytes` are ASCII, eight at a time where it can.
[[nodiscard]] constexpr std::size_t ascii_prefix(std::string_view bytes) noexcept {
  std::size_t at = 0;
  if (!std::is_constant_evaluated()) {
    constexpr std::uint64_t high_bits = 0x8080808080808080U;
    for (; at + 8 <= bytes.size(); at += 8) {
      std::uint64_t block = 0;
      std::memcpy(&block, bytes.data() + at, sizeof block);
      if ((block & high_bits) != 0) {
        break;
      }
    }
  }
  while (at < bytes.size() && static_cast<unsigned char>(bytes[at]) < 0x80) {
    ++at;
  }
  return at;
}

}  // namespace detail

[[nodiscard]] constexpr bool is_valid_utf8(std::string_view bytes) noexcept {
  while (true) {
    bytes.remove_prefix(detail::ascii_prefix(bytes));
    if (bytes.empty()) {
      return true;
    }
    const std::size_t length = detail::sequence_length(bytes);
    if (length == 0) {
      return false;
    }
    bytes.remove_prefix(length);
  }
}

// True for characters that extend the one before them (grapheme-cluster-break Extend) and for
// those that are not printable: general categories Cc, Cf, Cs, Co, Cn, Zl, Zp, and Zs apart from
// the blank U+0020.
[[nodiscard]] bool needs_code_point_escape(char32_t code_point) noexcept;

struct EscapedChar {
  std::array<char, 12> buffer{};  // room for the longest escape, \u{10ffff}
  std::size_t escape_size = 0;    // 0: the character stands for itself
  std::size_t length = 0;         // bytes of the input that it covers

  [[nodiscard]] std::string_view escape() const noexcept { return {buffer.data(), escape_size}; }
};

// Looks at the first character of a non-empty byte string: \" \\ \n \r \t \0 for those five
// characters and NUL, \u{hex} for the characters of needs_code_point_escape, \xhh for a byte
// that starts no valid UTF-8 sequence.
[[nodiscard]] EscapedChar escape_first_char(std::string_view bytes) noexcept;

// Printable ASCII other than the quote and the backslash: the common case, told apart without
// decoding.
[[nodiscard]] constexpr bool is_plain_ascii(char c) noexcept {
  return c >= ' ' && c <= '~' && c != '"' && c != '\\';
}

// Writes the escaped form of `bytes` to `sink`, a callable taking string_views. Runs of plain
// characters reach the sink in one piece.
template <class Sink>
void write_escaped(Sink&& sink, std::string_view bytes) {
  std::size_t plain_start = 0;
  std::size_t at = 0;
  while (at < bytes.size()) {
    if (is_plain_ascii(bytes[at])) {
      ++at;
      continue;
    }
    const EscapedChar next = escape_first_char(bytes.substr(at));
    if (next.escape_size != 0) {
      if (at > plain_start) {
        sink(bytes.substr(plain_start, at - plain_start));
      }
      sink(next.escape());
      plain_start = at + next.length;
    }
    at += next.length;
  }
  if (at > plain_start) {
    sink(bytes.substr(plain_start, at - plain_start));
  }
}

inline void append_escaped(std::string& out, std::string_view bytes) {
  write_escaped([&out](std::string_view piece) { out.append(piece); }, bytes);
}

}  // namespace kav::cmdline
