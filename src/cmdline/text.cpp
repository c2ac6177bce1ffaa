#include "cmdline/text.hpp"

#include <cstdint>
#include <cstring>

#include <utf8proc.h>

namespace cmdline {

Decoded decode_first(std::string_view bytes) noexcept {
  utf8proc_int32_t code_point = 0;
  const utf8proc_ssize_t length =
      utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(bytes.data()),
                       static_cast<utf8proc_ssize_t>(bytes.size()),
                       &code_point);
  // An error or no input gives the default, whose length of 1 lets a caller step past a bad byte.
  if (length <= 0) {
    return {};
  }
  return {static_cast<char32_t>(code_point), static_cast<std::size_t>(length), true};
}

namespace {

EscapedChar with_escape(std::string_view text, std::size_t length) noexcept {
  EscapedChar out;
  out.length = length;
  text.copy(out.buffer.data(), text.size());
  out.escape_size = text.size();
  return out;
}

// Lowercase hexadecimal without leading zeros, between `prefix` and `suffix`.
EscapedChar with_hex_escape(std::string_view prefix,
                            std::uint32_t value,
                            std::size_t min_digits,
                            std::string_view suffix,
                            std::size_t length) noexcept {
  std::array<char, 8> digits{};
  std::size_t count = 0;
  // Digits come out lowest first and are copied back in reverse: 0x200B is stored as b, 0, 0, 2
  // and written as 200b. The do-while gives zero a digit too.
  do {
    digits[count++] = "0123456789abcdef"[value % 16];
    value /= 16;
  } while (value != 0 || count < min_digits);
  EscapedChar out;
  out.length = length;
  std::size_t size = prefix.copy(out.buffer.data(), prefix.size());
  while (count > 0) {
    out.buffer[size++] = digits[--count];
  }
  size += suffix.copy(out.buffer.data() + size, suffix.size());
  out.escape_size = size;
  return out;
}

}  // namespace

bool needs_code_point_escape(char32_t code_point) noexcept {
  const auto* property = utf8proc_get_property(static_cast<utf8proc_int32_t>(code_point));
  // Combining marks such as U+0301 need this test, since their category falls to the default
  // below; left raw, one would join the character printed before it.
  if (property->boundclass == UTF8PROC_BOUNDCLASS_EXTEND) {
    return true;
  }
  switch (property->category) {
    case UTF8PROC_CATEGORY_CC:
    case UTF8PROC_CATEGORY_CF:
    case UTF8PROC_CATEGORY_CS:
    case UTF8PROC_CATEGORY_CO:
    case UTF8PROC_CATEGORY_CN:
    case UTF8PROC_CATEGORY_ZL:
    case UTF8PROC_CATEGORY_ZP: return true;
    case UTF8PROC_CATEGORY_ZS: return code_point != U' ';
    default: return false;
  }
}

EscapedChar escape_first_char(std::string_view bytes) noexcept {
  const Decoded decoded = decode_first(bytes);
  if (!decoded.valid) {
    // Only one byte is consumed, so a cut-off sequence E2 82 becomes \xe2 and then \x82. The cast
    // keeps a signed char from widening to ffffffe2.
    return with_hex_escape("\\x", static_cast<unsigned char>(bytes.front()), 2, "", 1);
  }
  switch (decoded.code_point) {
    case U'"': return with_escape("\\\"", decoded.length);
    case U'\\': return with_escape("\\\\", decoded.length);
    case U'\n': return with_escape("\\n", decoded.length);
    case U'\r': return with_escape("\\r", decoded.length);
    case U'\t': return with_escape("\\t", decoded.length);
    case U'\0': return with_escape("\\0", decoded.length);
    default: break;
  }
  if (needs_code_point_escape(decoded.code_point)) {
    return with_hex_escape("\\u{", decoded.code_point, 1, "}", decoded.length);
  }
  // escape_size stays 0, which tells write_escaped to keep the character in its current raw run.
  EscapedChar plain;
  plain.length = decoded.length;
  return plain;
}

namespace {

// Whether the eight bytes of `chunk` are all printable ASCII, ' ' to '~'. No byte borrows or
// carries into the next unless one of them is out of that range already: each test sets the high
// bit of a byte out of it, below ' ' by subtracting, '\x7f' by adding, and 0x80 on up as it is.
constexpr bool all_printable_ascii(std::uint64_t chunk) noexcept {
  constexpr std::uint64_t ones = 0x0101010101010101U;
  constexpr std::uint64_t high_bits = 0x8080808080808080U;
  return ((chunk | (chunk - 0x20U * ones) | (chunk + ones)) & high_bits) == 0;
}

}  // namespace

bool shows_as_itself(std::string_view bytes) noexcept {
  while (!bytes.empty()) {
    if (std::uint64_t chunk = 0; bytes.size() >= sizeof chunk) {
      std::memcpy(&chunk, bytes.data(), sizeof chunk);
      if (all_printable_ascii(chunk)) {
        bytes.remove_prefix(sizeof chunk);  // eight bytes at a time, as most texts go
        continue;
      }
    }
    if (const auto byte = static_cast<unsigned char>(bytes.front()); byte >= ' ' && byte <= '~') {
      bytes.remove_prefix(1);  // printable ASCII
      continue;
    }
    const EscapedChar next = escape_first_char(bytes);
    if (next.escape_size != 0) {
      return false;
    }
    bytes.remove_prefix(next.length);
  }
  return true;
}

}  // namespace cmdline
