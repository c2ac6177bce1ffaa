// Help and errors of random texts laid out at random widths. Input: two bytes for the width (1 to
// 400), a byte of settings, then texts separated by NUL bytes: the root's about, up to three
// children (name, about), up to three options (name, value name, help), a positional (value name,
// help), and the words of an error (message, echoed word, tip, quoted name). Texts are made
// printable as declared texts must be. Checks that no line is wider than the width unless it holds
// a single unbreakable word, that no word is lost or split, that styles change nothing but add
// escapes, and that an error written as it comes equals one whose lines are filled.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <utf8proc.h>

#include "checks.hpp"
#include "cmdline/help.hpp"
#include "cmdline/message.hpp"
#include "cmdline/value.hpp"

namespace {

using cmdline::ArgSpec;
using cmdline::CommandPath;
using cmdline::CommandSpec;
using cmdline::TextLayout;

constexpr std::size_t unbounded = 1'000'000;

// Invalid bytes become '?', control characters spaces: what remains is printable UTF-8.
std::string printable(std::string_view bytes) {
  std::string text;
  while (!bytes.empty()) {
    utf8proc_int32_t code_point = 0;
    const auto length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(bytes.data()),
                                         static_cast<utf8proc_ssize_t>(bytes.size()),
                                         &code_point);
    if (length <= 0) {
      text += '?';
      bytes.remove_prefix(1);
      continue;
    }
    if (code_point < 0x20 || (code_point >= 0x7f && code_point < 0xa0)) {
      text += ' ';
    } else {
      text.append(bytes.substr(0, static_cast<std::size_t>(length)));
    }
    bytes.remove_prefix(static_cast<std::size_t>(length));
  }
  return text;
}

class Input {
 public:
  explicit Input(std::string_view bytes) : bytes_(bytes) {}

  std::uint8_t byte() {
    if (bytes_.empty()) {
      return 0;
    }
    const auto value = static_cast<std::uint8_t>(bytes_.front());
    bytes_.remove_prefix(1);
    return value;
  }

  // The next text, kept alive as long as the input.
  std::string_view text() {
    const std::size_t end = std::min(bytes_.find('\0'), bytes_.size());
    texts_.push_back(printable(bytes_.substr(0, end)));
    bytes_.remove_prefix(std::min(end + 1, bytes_.size()));
    return texts_.back();
  }

  // A name is one word, as a command line needs it, and has no quote, which the checks of an error
  // would read as one; `avoid` sets what is replaced.
  std::string_view name(std::string_view avoid = " '") {
    std::string& name = texts_.emplace_back(text());
    for (char& c : name) {
      c = avoid.find(c) != std::string_view::npos ? '_' : c;
    }
    return name;
  }

 private:
  std::string_view bytes_;
  std::deque<std::string> texts_;  // stable: the views into it outlive later texts
};

// Display columns, counted independently of the library: the widths utf8proc gives, escapes of
// style removed first.
std::string without_styles(std::string_view text) {
  std::string plain;
  for (std::size_t escape = text.find('\x1b'); escape != std::string_view::npos;
       escape = text.find('\x1b')) {
    plain += text.substr(0, escape);
    text.remove_prefix(text.find('m', escape) + 1);
  }
  return plain += text;
}

std::size_t columns(std::string_view line) {
  std::size_t width = 0;
  while (!line.empty()) {
    utf8proc_int32_t code_point = 0;
    const auto length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(line.data()),
                                         static_cast<utf8proc_ssize_t>(line.size()),
                                         &code_point);
    if (length <= 0) {
      kav::fuzz::finding("a laid-out line is not UTF-8", line);
    }
    width += static_cast<std::size_t>(std::max(0, utf8proc_charwidth(code_point)));
    line.remove_prefix(static_cast<std::size_t>(length));
  }
  return width;
}

// Words are runs between spaces and line feeds; in an error, a single-quoted span (in which a
// quote is escaped) is one word whatever spaces it holds.
std::vector<std::string> words_of(std::string_view text, bool quotes) {
  std::vector<std::string> words(1);
  bool quoted = false;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    if (!quoted && (c == ' ' || c == '\n')) {
      if (!words.back().empty()) {
        words.emplace_back();
      }
      continue;
    }
    words.back() += c;
    if (c == '\\' && quoted && at + 1 < text.size()) {
      words.back() += text[++at];
    } else if (c == '\'' && quotes) {
      quoted = !quoted;
    }
  }
  if (words.back().empty()) {
    words.pop_back();
  }
  return words;
}

void check_lines(std::string_view text, std::size_t width, bool quotes, std::string_view what) {
  std::string_view rest = text;
  while (true) {
    const std::size_t end = std::min(rest.find('\n'), rest.size());
    const std::string_view line = rest.substr(0, end);
    if (columns(line) > width && words_of(line, quotes).size() > 1) {
      kav::fuzz::finding(what,
                         "line wider than " + std::to_string(width) + ": [" + std::string(line) +
                             "]\n" + std::string(text));
    }
    if (end == rest.size()) {
      return;
    }
    rest.remove_prefix(end + 1);
  }
}

void check_same_words(std::string_view text, std::string_view whole, bool quotes) {
  if (words_of(text, quotes) != words_of(whole, quotes)) {
    kav::fuzz::finding("a word is lost or split",
                       std::string(text) + "\n----\n" + std::string(whole));
  }
}

void check_help(const CommandPath& path,
                std::size_t width,
                std::span<const std::string_view> texts) {
  const std::string whole = cmdline::help_text(path, {.width = unbounded});
  for (std::string_view text : texts) {
    text = text.substr(0, text.find_last_not_of(' ') + 1);  // spaces that end a line go
    if (whole.find(text) == std::string::npos) {
      kav::fuzz::finding("a declared text is not whole in the unbroken help", text);
    }
  }
  const std::string plain = cmdline::help_text(path, {.width = width});
  check_lines(plain, width, false, "help");
  check_same_words(plain, whole, false);
  if (without_styles(cmdline::help_text(path, {.width = width, .styled = true})) != plain) {
    kav::fuzz::finding("styled help differs from plain help but for its styles", plain);
  }
}

struct ErrorWords {
  std::string_view message, echoed, tip, quoted;
};

std::string error(const CommandPath& path,
                  TextLayout layout,
                  cmdline::Breaking breaking,
                  const ErrorWords& words) {
  cmdline::ErrorText text(path, layout, breaking);
  text.say_lines(words.message).echo(words.echoed).tip(words.tip).quote(words.quoted);
  return *std::move(text).finish();
}

void check_error(const CommandPath& path, std::size_t width, ErrorWords words) {
  using cmdline::Breaking;
  for (const bool styled : {false, true}) {
    const TextLayout wide{.width = unbounded, .styled = styled};
    if (error(path, wide, Breaking::none, words) != error(path, wide, Breaking::at_width, words)) {
      kav::fuzz::finding("an error written as it comes differs from one filled",
                         error(path, wide, Breaking::none, words));
    }
  }
  const std::string whole = error(path, {.width = unbounded}, Breaking::at_width, words);
  const std::string filled = error(path, {.width = width}, Breaking::at_width, words);
  check_lines(filled, width, true, "error");
  check_same_words(filled, whole, true);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Input input(std::string_view(reinterpret_cast<const char*>(data), size));
  const std::size_t width = 1 + ((std::size_t{input.byte()} << 8U) | input.byte()) % 400;
  const std::uint8_t settings = input.byte();

  const std::string_view about = input.text();
  std::vector<CommandSpec> children(settings & 3U);
  for (CommandSpec& child : children) {
    child.name = input.name();
    child.about = input.text();
  }
  std::vector<ArgSpec> args((settings >> 2U) & 3U);
  for (std::size_t index = 0; index < args.size(); ++index) {
    args[index] = {.id = "option",
                   .long_name = input.name(),
                   .short_name = (settings & 0x40U) != 0 ? static_cast<char>('a' + index) : '\0',
                   .value_name = input.name(),
                   .help = input.text(),
                   .kind = index == 0 ? nullptr : &cmdline::text_kind,
                   .action = index == 0 ? cmdline::Action::set_true : cmdline::Action::set};
  }
  if ((settings & 0x20U) != 0 && children.empty()) {
    args.push_back({.id = "positional",
                    .value_name = input.name(),
                    .help = input.text(),
                    .kind = &cmdline::text_kind,
                    .positional = true,
                    .required = true});
  }
  std::vector<const CommandSpec*> child_list;
  child_list.reserve(children.size());
  for (const CommandSpec& child : children) {
    child_list.push_back(&child);
  }
  const CommandSpec root{.name = "x",
                         .about = about,
                         .version = (settings & 0x80U) != 0 ? "1" : "",
                         .args = args,
                         .children = child_list};

  std::vector<std::string_view> texts{about};
  for (const CommandSpec& child : children) {
    texts.push_back(child.about);
  }
  for (const ArgSpec& arg : args) {
    texts.push_back(arg.help);
  }
  const CommandSpec* const chain[] = {&root, child_list.empty() ? nullptr : child_list.front()};
  const CommandPath root_path{"prog", std::span(chain, 1)};
  check_help(root_path, width, texts);
  if (!child_list.empty()) {
    check_help({"prog", chain}, width, std::span(texts).subspan(1, 1));
  }
  // Apostrophes of our own words would read as quotes to the checker; echoed words escape theirs.
  const std::string_view message = input.name("'");
  const std::string_view echoed = input.text();
  const std::string_view tip = input.name("'");
  const std::string_view quoted = input.name("'\\");
  check_error(root_path, width, {message, echoed, tip, quoted});
  return 0;
}
