// What the fuzz targets demand of every output, and the inverse of the text escapes.
#pragma once

#include <array>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include <utf8proc.h>

#include "cmdline/text.hpp"

namespace kav::fuzz {

// Stops the run with a finding; libFuzzer keeps the input that caused it.
[[noreturn]] inline void finding(std::string_view what, std::string_view detail) {
  std::cerr << "FINDING: " << what << '\n' << detail << std::endl;
  __builtin_trap();
}

// Valid UTF-8 in which every character shows as itself: nothing invisible, no control character,
// no mark that would combine with what precedes it. Line feeds are allowed when `lines` is set.
inline bool shows_plainly(std::string_view text, bool lines) {
  std::size_t at = 0;
  while (at < text.size()) {
    const cmdline::EscapedChar next = cmdline::escape_first_char(text.substr(at));
    const bool line_feed = lines && text[at] == '\n';
    const bool backslash_or_quote = text[at] == '\\' || text[at] == '"';
    if (next.escape_size != 0 && !line_feed && !backslash_or_quote) {
      return false;
    }
    at += next.length;
  }
  return true;
}

inline void append_utf8(std::string& out, char32_t code_point) {
  std::array<utf8proc_uint8_t, 4> bytes{};
  const auto length = utf8proc_encode_char(static_cast<utf8proc_int32_t>(code_point), bytes.data());
  out.append(reinterpret_cast<const char*>(bytes.data()), static_cast<std::size_t>(length));
}

// Lowercase hexadecimal digits, as the escapes write them.
inline std::optional<std::uint32_t> parse_hex(std::string_view digits) {
  if (digits.empty() || digits.size() > 6) {
    return std::nullopt;
  }
  std::uint32_t value = 0;
  for (const char c : digits) {
    const bool decimal = c >= '0' && c <= '9';
    if (!decimal && !(c >= 'a' && c <= 'f')) {
      return std::nullopt;
    }
    value = value * 16 + static_cast<std::uint32_t>(decimal ? c - '0' : c - 'a' + 10);
  }
  return value;
}

// The bytes that a quoted, escaped rendering stands for; nothing when it is not one.
inline std::optional<std::string> unescape_quoted(std::string_view rendered) {
  if (rendered.size() < 2 || rendered.front() != '"' || rendered.back() != '"') {
    return std::nullopt;
  }
  rendered = rendered.substr(1, rendered.size() - 2);
  std::string bytes;
  std::size_t at = 0;
  while (at < rendered.size()) {
    const char c = rendered[at++];
    if (c == '"') {
      return std::nullopt;  // a quote inside must be escaped
    }
    if (c != '\\') {
      bytes += c;
      continue;
    }
    if (at == rendered.size()) {
      return std::nullopt;
    }
    const char kind = rendered[at++];
    switch (kind) {
      case '"': bytes += '"'; continue;
      case '\\': bytes += '\\'; continue;
      case 'n': bytes += '\n'; continue;
      case 'r': bytes += '\r'; continue;
      case 't': bytes += '\t'; continue;
      case '0': bytes += '\0'; continue;
      default: break;
    }
    std::optional<std::uint32_t> value;
    if (kind == 'x') {
      value = parse_hex(rendered.substr(at, 2));
      at += 2;
      if (!value || *value < 0x80) {
        return std::nullopt;  // only bytes that are not ASCII need \x
      }
      bytes += static_cast<char>(*value);
      continue;
    }
    const std::size_t close = rendered.find('}', at);
    if (kind != 'u' || at >= rendered.size() || rendered[at] != '{' ||
        close == std::string_view::npos) {
      return std::nullopt;
    }
    value = parse_hex(rendered.substr(at + 1, close - at - 1));
    if (!value) {
      return std::nullopt;
    }
    append_utf8(bytes, static_cast<char32_t>(*value));
    at = close + 1;
  }
  return bytes;
}

}  // namespace kav::fuzz
