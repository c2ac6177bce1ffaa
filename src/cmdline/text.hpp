// Text as the parser and the renderings see it: UTF-8 validation and an escaped form that
// shows any byte string on one line, with nothing invisible or misleading left raw.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

namespace cmdline {

namespace detail {

[[nodiscard]] constexpr bool in(unsigned char byte,
                                unsigned char low,
                                unsigned char high) noexcept {
  return byte >= low && byte <= high;
}

[[nodiscard]] constexpr bool continues(unsigned char byte) noexcept {
  return (byte & 0xC0U) == 0x80U;
}

[[nodiscard]] inline std::uint64_t load64(const char* bytes) noexcept {
  std::uint64_t word = 0;
  std::memcpy(&word, bytes, sizeof word);
  return word;
}

[[nodiscard]] inline std::uint32_t load32(const char* bytes) noexcept {
  std::uint32_t word = 0;
  std::memcpy(&word, bytes, sizeof word);
  return word;
}

// Long runs of ASCII are checked this many bytes at a time, which is most of the cost of checking
// a long text.
inline constexpr std::size_t ascii_block = 32;

// Where the run of ASCII bytes that starts at `at` ends.
[[nodiscard]] constexpr std::size_t ascii_run_end(std::string_view bytes, std::size_t at) noexcept {
  if (!std::is_constant_evaluated()) {
    constexpr std::uint64_t high_bits = 0x8080808080808080U;
    while (at + ascii_block <= bytes.size()) {
      const char* block = bytes.data() + at;
      if (((load64(block) | load64(block + 8) | load64(block + 16) | load64(block + 24)) &
           high_bits) != 0) {
        break;
      }
      at += ascii_block;
    }
  }
  while (at < bytes.size() && static_cast<unsigned char>(bytes[at]) < 0x80) {
    ++at;
  }
  return at;
}

// Where the run of well-formed two-byte characters (most of Latin, Greek, Cyrillic, Hebrew and
// Arabic text) that starts at `at` ends, four characters at a time; the rest of a run is left to
// the character-by-character check.
[[nodiscard]] inline std::size_t two_byte_run_end(std::string_view bytes, std::size_t at) noexcept {
  if constexpr (std::endian::native == std::endian::little) {
    constexpr std::uint64_t shape_mask = 0xC0E0C0E0C0E0C0E0U;  // 110xxxxx 10xxxxxx, four times
    constexpr std::uint64_t shape = 0x80C080C080C080C0U;
    constexpr std::uint64_t lead_bits = 0x001E001E001E001EU;  // zero only in C0 and C1, overlong
    constexpr std::uint64_t lane_ones = 0x0001000100010001U;
    constexpr std::uint64_t lane_tops = 0x8000800080008000U;
    while (at + 8 <= bytes.size()) {
      const std::uint64_t word = load64(bytes.data() + at);
      const std::uint64_t leads = word & lead_bits;
      if ((word & shape_mask) != shape || ((leads - lane_ones) & ~leads & lane_tops) != 0) {
        break;
      }
      at += 8;
    }
  }
  return at;
}

}  // namespace detail

// Whether every byte is ASCII. A long text is checked a block at a time up to its first other
// byte; a short one with a few loads that may overlap, rather than a step per byte.
[[nodiscard]] inline bool is_ascii(std::string_view text) noexcept {
  const std::size_t size = text.size();
  const char* const bytes = text.data();
  if (size >= detail::ascii_block) {
    return detail::ascii_run_end(text, 0) == size;
  }
  if (size >= sizeof(std::uint64_t)) {
    std::uint64_t seen = detail::load64(bytes + size - sizeof(std::uint64_t));
    for (std::size_t at = 0; at + sizeof(std::uint64_t) <= size; at += sizeof(std::uint64_t)) {
      seen |= detail::load64(bytes + at);
    }
    return (seen & 0x8080808080808080U) == 0;
  }
  if (size >= sizeof(std::uint32_t)) {
    const std::uint32_t seen =
        detail::load32(bytes) | detail::load32(bytes + size - sizeof(std::uint32_t));
    return (seen & 0x80808080U) == 0;
  }
  unsigned seen = 0;
  for (std::size_t at = 0; at < size; ++at) {
    seen |= static_cast<unsigned char>(bytes[at]);
  }
  return (seen & 0x80U) == 0;
}

// Well-formed UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF, nothing cut short.
[[nodiscard]] constexpr bool is_valid_utf8(std::string_view bytes) noexcept {
  using detail::continues;
  using detail::in;
  const std::size_t size = bytes.size();
  const auto at = [bytes](std::size_t index) { return static_cast<unsigned char>(bytes[index]); };
  // Most words are short and ASCII throughout; a long text's ASCII is skipped block by block below.
  if (!std::is_constant_evaluated() && size < detail::ascii_block && is_ascii(bytes)) {
    return true;
  }
  std::size_t next = detail::ascii_run_end(bytes, 0);
  while (next < size) {
    const unsigned char lead = at(next);
    if (lead < 0x80) {
      next = detail::ascii_run_end(bytes, next + 1);
    } else if (in(lead, 0xC2, 0xDF)) {
      if (!std::is_constant_evaluated()) {
        next = detail::two_byte_run_end(bytes, next);
        if (next == size || !in(at(next), 0xC2, 0xDF)) {
          continue;
        }
      }
      if (next + 1 >= size || !continues(at(next + 1))) {
        return false;
      }
      next += 2;
    } else if (in(lead, 0xE0, 0xEF)) {
      // E0 would be overlong below A0; ED would be a surrogate from A0.
      const unsigned char low = lead == 0xE0 ? 0xA0 : 0x80;
      const unsigned char high = lead == 0xED ? 0x9F : 0xBF;
      if (next + 2 >= size || !in(at(next + 1), low, high) || !continues(at(next + 2))) {
        return false;
      }
      next += 3;
    } else if (in(lead, 0xF0, 0xF4)) {
      // F0 would be overlong below 90; F4 would pass U+10FFFF from 90.
      const unsigned char low = lead == 0xF0 ? 0x90 : 0x80;
      const unsigned char high = lead == 0xF4 ? 0x8F : 0xBF;
      if (next + 3 >= size || !in(at(next + 1), low, high) || !continues(at(next + 2)) ||
          !continues(at(next + 3))) {
        return false;
      }
      next += 4;
    } else {
      return false;  // a continuation byte without a lead, C0, C1, or F5 to FF
    }
  }
  return true;
}

// The first character of a non-empty byte string; not valid, with a length of 1, when the string
// starts with no valid UTF-8 sequence.
struct Decoded {
  char32_t code_point = 0;
  std::size_t length = 1;
  bool valid = false;
};
[[nodiscard]] Decoded decode_first(std::string_view bytes) noexcept;

// True for characters that extend the one before them (grapheme-cluster-break Extend) and for
// those that are not printable: general categories Cc, Cf, Cs, Co, Cn, Zl, Zp, and Zs apart from
// the blank U+0020.
[[nodiscard]] bool needs_code_point_escape(char32_t code_point) noexcept;

// The first character of a byte string as an escaped text shows it: its escape, or itself.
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

// Whether every character of `bytes` shows as itself on a screen: no control character, no byte
// outside UTF-8, nothing that escape_first_char would escape but the quote and the backslash.
[[nodiscard]] bool shows_as_itself(std::string_view bytes) noexcept;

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

}  // namespace cmdline
