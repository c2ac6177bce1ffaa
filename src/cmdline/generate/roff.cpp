/*
 * Makes plain UTF-8 text fit for a roff page in two steps. Escaping goes through the text a
 * character at a time and leaves spaces as they are, and the line breaker then splits the escaped
 * result at those spaces. The order matters: a period is not escaped in the first step, and only
 * the second knows which one will begin an input line.
 */
#include "cmdline/generate/roff.hpp"

#include <array>
#include <cstdint>

#include "cmdline/text.hpp"

namespace cmdline::generate {
namespace {

void append_code_point(std::string& out, std::uint32_t code_point) {
  constexpr std::string_view hex = "0123456789ABCDEF";
  std::array<char, 8> digits{};
  // Digits come out lowest first and are padded to four, then written backwards: 0xE9 is stored as
  // 9, E, 0, 0 and becomes \[u00E9]. Eight places hold any 32-bit value.
  std::size_t count = 0;
  do {
    digits.at(count++) = hex[code_point & 0xfU];
    code_point >>= 4U;
  } while (code_point != 0 || count < 4);
  out += "\\[u";
  while (count > 0) {
    out += digits.at(--count);
  }
  out += ']';
}

void append_line(std::string& out, std::string_view line) {
  // roff takes a line that begins with either character as a request; \& prints nothing but moves
  // it off the first column.
  if (line.starts_with('.') || line.starts_with('\'')) {
    out += "\\&";
  }
  out += line;
  out += '\n';
}

}  // namespace

std::string roff_escaped(std::string_view text) {
  std::string out;
  while (!text.empty()) {
    const char c = text.front();
    if (static_cast<unsigned char>(c) < 0x80) {
      switch (c) {
        case '\\': out += "\\e"; break;
        case '-': out += "\\-"; break;
        case '\'': out += "\\(aq"; break;
        case '`': out += "\\(ga"; break;
        case '"': out += "\\(dq"; break;
        default: out += c;
      }
      text.remove_prefix(1);
      continue;
    }
    const cmdline::Decoded decoded = cmdline::decode_first(text);
    if (decoded.valid) {
      append_code_point(out, static_cast<std::uint32_t>(decoded.code_point));
    } else {
      out += "\\[uFFFD]";  // not UTF-8: shown as the replacement character
    }
    text.remove_prefix(decoded.length);
  }
  return out;
}

std::string roff_lines(std::string_view escaped, std::size_t width) {
  std::string out;
  std::string line;
  while (!escaped.empty()) {
    const std::size_t space = escaped.find(' ');
    const std::string_view word = escaped.substr(0, space);
    // The 1 is the joining space. A word wider than `width` is kept whole on its own line, and a
    // width of npos never breaks.
    if (!line.empty() && line.size() + 1 + word.size() > width) {
      append_line(out, line);
      line.clear();
    }
    // An empty word comes from a leading or doubled space, so runs of spaces shrink to one.
    if (!word.empty()) {
      line += line.empty() ? "" : " ";
      line += word;
    }
    escaped = space == std::string_view::npos ? std::string_view{} : escaped.substr(space + 1);
  }
  if (!line.empty()) {
    append_line(out, line);
  }
  return out;
}

}  // namespace cmdline::generate
