// Text as the parser and the renderings see it: UTF-8 validation and an escaped form that
// shows any byte string on one line, with nothing invisible or misleading left raw.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace kav::cmdline {

[[nodiscard]] bool is_valid_utf8(std::string_view bytes) noexcept;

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
