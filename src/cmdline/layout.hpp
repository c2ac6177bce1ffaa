// How the parser's texts meet a screen: the width they are laid out for, whether they carry
// terminal styles, and the line filling that both help and error texts use. Only a front end
// knows its terminal, so it passes a TextLayout in; the library reads no environment.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace cmdline {

// How a text is to be laid out: what message and help_text are given by whoever knows the screen
// (layout_for, terminal.hpp). The default suits a file or a pipe.
struct TextLayout {
  std::size_t width = 100;  // in display columns
  bool styled = false;      // ANSI styles, for a terminal

  friend bool operator==(const TextLayout&, const TextLayout&) = default;
};

// What a piece of text is to the reader, which decides its style.
enum class Tone : std::uint8_t {
  plain,
  heading,  // "Usage:", "Options:"
  name,     // a command or option name
  error,    // the "error:" label
  tip,      // the "tip:" label
  echoed,   // a word of the line, quoted back
};

// The columns that `text` takes on a terminal: one for most characters, two for wide ones, none
// for combining marks; a byte that is not UTF-8 counts one. Meant for text without control
// characters, which is all the parser ever lays out (declared texts, escaped words).
[[nodiscard]] std::size_t display_width(std::string_view text) noexcept;

// On a narrow screen, indentation yields, so that at least three quarters of a line hold words.
[[nodiscard]] constexpr std::size_t fitting(std::size_t indent, std::size_t width) noexcept {
  return std::min(indent, width / 4);
}

// Whether a TextFlow breaks lines that would be too wide, or writes lines as they come, which is
// much cheaper and does for most texts.
enum class Breaking : std::uint8_t { at_width, none };

// Fills lines of at most `layout.width` columns, appending to `out`. Text is broken only at
// spaces: a word, or a run of pieces written without a space between them, stays whole and goes
// on a line of its own when it is wider than a line. Spaces at a break vanish; elsewhere they are
// kept as given, so that text that fits is written byte for byte as without breaking.
class TextFlow {
 public:
  TextFlow(std::string& out, TextLayout layout, Breaking breaking = Breaking::at_width) noexcept
      : out_(out), layout_(layout), breaking_(breaking) {}

  // The width that lines are filled to.
  [[nodiscard]] std::size_t width() const noexcept { return layout_.width; }

  // Starts a line `indent` columns in (after a line feed, unless nothing was written yet); when
  // its words run out of room they go on at `hanging`.
  void new_line(std::size_t indent, std::size_t hanging) {
    end_line();
    started_ = true;
    hanging_ = hanging;
    space(indent);
  }
  // Ends the line in progress and leaves an empty line after it.
  void blank_line() { end_line(); }
  // Words separated by spaces, each of which may start a new line.
  void words(std::string_view text, Tone tone = Tone::plain) {
    if (as_it_comes(tone)) {
      out_ += text;
    } else {
      fill_words(text, tone);
    }
  }
  // Text that is never broken. Written right after another piece, it sticks to it.
  void piece(std::string_view text, Tone tone = Tone::plain) {
    if (as_it_comes(tone)) {
      out_ += text;
    } else {
      fill(text, tone, "");
    }
  }
  // A piece in single quotes, which keep the plain style.
  void quoted(std::string_view text, Tone tone) {
    if (as_it_comes(tone)) {
      out_ += '\'';
      out_ += text;
      out_ += '\'';
    } else {
      fill(text, tone, "'");
    }
  }
  // A piece, or one in single quotes, made by `write(std::string&)`, which appends it. Written in
  // place when it needs no measuring and no style, so that most pieces cost no string of their own.
  template <class Write>
  void piece_by(const Write& write, Tone tone = Tone::plain) {
    if (as_it_comes(tone)) {
      write(out_);
    } else {
      written_then_filled(write, tone, "");
    }
  }
  template <class Write>
  void quoted_by(const Write& write, Tone tone) {
    if (as_it_comes(tone)) {
      out_ += '\'';
      write(out_);
      out_ += '\'';
    } else {
      written_then_filled(write, tone, "'");
    }
  }
  // Spaces before the next piece, which may start a new line there instead.
  void space(std::size_t count = 1) {
    if (breaking_ == Breaking::at_width) {
      pending_spaces_ += count;
    } else if (count == 1) {
      out_ += ' ';
    } else if (count > 1) {
      out_.append(count, ' ');
    }
  }
  // Spaces up to `column` before the next piece; at least one. Columns are counted only when
  // breaking at the width.
  void pad_to(std::size_t column) noexcept {
    pending_spaces_ = column > column_ ? column - column_ : 1;
  }

  // Whether every line written is within the width: always so when breaking at the width.
  [[nodiscard]] bool fits() const noexcept;

 private:
  // Without breaking, text goes out as it comes, spaces included, with nothing to measure; only
  // styles need a look at each word.
  [[nodiscard]] bool as_it_comes(Tone tone) const noexcept {
    return breaking_ == Breaking::none && (tone == Tone::plain || !layout_.styled);
  }
  void end_line() {
    if (started_) {
      if (breaking_ == Breaking::none) {
        // Spaces at the end of a line are dropped, as they are at a break.
        while (!out_.empty() && out_.back() == ' ') {
          out_.pop_back();
        }
        widest_bytes_ = std::max(widest_bytes_, out_.size() - line_start_);
      }
      out_ += '\n';
      line_start_ = out_.size();
    }
    line_empty_ = true;
    column_ = 0;
    pending_spaces_ = 0;
  }
  void write_pending_spaces() {
    out_.append(pending_spaces_, ' ');
    column_ += pending_spaces_;
    pending_spaces_ = 0;
  }
  // A piece to measure or to style is written apart first.
  template <class Write>
  void written_then_filled(const Write& write, Tone tone, std::string_view quote) {
    std::string text;
    write(text);
    fill(text, tone, quote);
  }
  void fill_words(std::string_view text, Tone tone);
  void fill(std::string_view text, Tone tone, std::string_view quote);
  void place(std::size_t width);
  void start_word(std::size_t width);
  void move_word_to_next_line();

  std::string& out_;
  TextLayout layout_;
  Breaking breaking_;
  bool started_ = false;
  bool line_empty_ = true;  // nothing but indentation so far
  std::size_t line_start_ = 0;
  std::size_t widest_bytes_ = 0;  // of the lines ended so far
  std::size_t column_ = 0;
  std::size_t hanging_ = 0;
  std::size_t pending_spaces_ = 0;
  // The word in progress: where its bytes begin, where the spaces before it begin, its column,
  // and whether it is the line's first.
  std::size_t word_start_ = 0;
  std::size_t gap_start_ = 0;
  std::size_t word_column_ = 0;
  bool word_first_on_line_ = true;
};

}  // namespace cmdline
