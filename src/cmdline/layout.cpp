#include "cmdline/layout.hpp"

#include <algorithm>

#include <utf8proc.h>

#include "cmdline/text.hpp"

namespace cmdline {
namespace {

constexpr std::string_view style_end = "\x1b[0m";

constexpr std::string_view style_start(Tone tone) noexcept {
  switch (tone) {
    case Tone::heading: return "\x1b[1;4m";
    case Tone::name: return "\x1b[1m";
    case Tone::error: return "\x1b[1;31m";
    case Tone::tip: return "\x1b[32m";
    case Tone::echoed: return "\x1b[33m";
    case Tone::plain: break;
  }
  return {};
}

}  // namespace

std::size_t display_width(std::string_view text) noexcept {
  if (is_ascii(text)) {
    return text.size();
  }
  std::size_t width = 0;
  while (!text.empty()) {
    if (static_cast<unsigned char>(text.front()) < 0x80) {
      ++width;
      text.remove_prefix(1);
      continue;
    }
    const Decoded decoded = decode_first(text);
    if (decoded.valid) {
      width += static_cast<std::size_t>(
          std::max(0, utf8proc_charwidth(static_cast<utf8proc_int32_t>(decoded.code_point))));
    } else {
      ++width;
    }
    text.remove_prefix(decoded.length);
  }
  return width;
}

namespace {

// The columns of a line that may hold styles, which take none.
std::size_t visible_width(std::string_view line) noexcept {
  std::size_t width = 0;
  for (std::size_t escape = line.find('\x1b'); escape != std::string_view::npos;
       escape = line.find('\x1b')) {
    width += display_width(line.substr(0, escape));
    line.remove_prefix(std::min(line.find('m', escape) + 1, line.size()));
  }
  return width + display_width(line);
}

}  // namespace

bool TextFlow::fits() const noexcept {
  // A line takes at most as many columns as it has bytes, which settles most texts at once.
  if (breaking_ == Breaking::at_width ||
      std::max(widest_bytes_, out_.size() - line_start_) <= layout_.width) {
    return true;
  }
  std::string_view rest = out_;
  while (!rest.empty()) {
    const std::size_t end = std::min(rest.find('\n'), rest.size());
    if (end > layout_.width && visible_width(rest.substr(0, end)) > layout_.width) {
      return false;
    }
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  return true;
}

void TextFlow::fill_words(std::string_view text, Tone tone) {
  while (!text.empty()) {
    std::size_t begin = 0;
    while (begin < text.size() && text[begin] == ' ') {
      ++begin;
    }
    space(begin);
    text.remove_prefix(begin);
    const std::size_t end = std::min(text.find(' '), text.size());
    if (end != 0) {
      fill(text.substr(0, end), tone, "");
    }
    text.remove_prefix(end);
  }
}

void TextFlow::fill(std::string_view text, Tone tone, std::string_view quote) {
  const std::size_t width = display_width(text) + 2 * quote.size();
  if (breaking_ == Breaking::at_width) {
    place(width);
  }
  out_ += quote;
  if (layout_.styled && tone != Tone::plain) {
    out_ += style_start(tone);
    out_ += text;
    out_ += style_end;
  } else {
    out_ += text;
  }
  out_ += quote;
  column_ += width;
  line_empty_ = false;
}

// Before a piece of `width` columns: the spaces before it, or a line break in their place when it
// starts a word that does not fit, or the move of the whole word when the piece lengthens a word
// past the end of the line.
void TextFlow::place(std::size_t width) {
  if (line_empty_ || pending_spaces_ > 0) {
    start_word(width);
  } else if (!word_first_on_line_ && column_ + width > layout_.width) {
    move_word_to_next_line();
  }
}

void TextFlow::start_word(std::size_t width) {
  gap_start_ = out_.size();
  if (!line_empty_ && column_ + pending_spaces_ + width > layout_.width) {
    out_ += '\n';
    out_.append(hanging_, ' ');
    column_ = hanging_;
    pending_spaces_ = 0;
    word_first_on_line_ = true;
  } else {
    word_first_on_line_ = line_empty_;
    write_pending_spaces();
  }
  word_start_ = out_.size();
  word_column_ = column_;
}

// The word in progress has grown past the end of the line: it goes on the next line whole, in
// place of the spaces before it.
void TextFlow::move_word_to_next_line() {
  out_.replace(gap_start_, word_start_ - gap_start_, 1, '\n');
  out_.insert(gap_start_ + 1, hanging_, ' ');
  column_ = hanging_ + (column_ - word_column_);
  word_start_ = gap_start_ + 1 + hanging_;
  word_column_ = hanging_;
  word_first_on_line_ = true;
}

}  // namespace cmdline
