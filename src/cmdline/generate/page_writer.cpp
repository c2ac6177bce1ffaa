#include "cmdline/generate/page_writer.hpp"

#include <cctype>
#include <utility>

#include "cmdline/generate/roff.hpp"
#include "cmdline/shell_text.hpp"
#include "cmdline/syntax.hpp"
#include "cmdline/usage.hpp"
#include "cmdline/wording.hpp"

namespace cmdline::generate {
namespace {

// Text set ragged right, and no word hyphenated: much of it is names to type (commands, options,
// variables, paths), which a hyphen would break. groff's macros set both anew from AD and HY
// after a synopsis or an example, so those are set too.
constexpr std::string_view text_layout =
    R"(.\" Ragged right, and no word hyphenated: the text is full of names to type.
.ad l
.nh
.ds AD l
.nr HY 0
)";

// `.kO NAME VALUE` writes an option and its value name in a synopsis as one word where the line
// has room for both, and else breaks the line between them, never inside a name. groff knows the
// line's length when it reads the page (\n(.l); mandoc learns it only as it writes, so there the
// pair starts a line of its own, where a plain space breaks exactly when the pair is too wide.
constexpr std::string_view option_macro =
    R"(.\" .kO NAME VALUE: an option and its value name, on one line where the line has
.\" room for both, else broken between them; where the line's length is not known
.\" (mandoc), the pair starts a line, and breaks only if it is wider than that
.de kO
.ie \\n(.l \{\
.  ie \\w'\\$1\ \\$2'u>(\\n(.lu-\\n(.iu) \\$1 \\$2
.  el \\$1\ \\$2
.\}
.el \{\
.  br
\\$1 \\$2
.\}
..
)";

std::string upper(std::string_view text) {
  std::string out;
  for (const char c : text) {
    out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return out;
}

// Text whose spaces do not break: "greet hello".
std::string unbroken(std::string escaped) {
  for (std::size_t space = escaped.find(' '); space != std::string::npos;
       space = escaped.find(' ', space + 2)) {
    escaped.replace(space, 1, "\\ ");
  }
  return escaped;
}

// A macro's argument: quoted when it holds a space. Escaped text holds no quote.
std::string macro_argument(const std::string& text) {
  return text.find(' ') == std::string::npos ? text : '"' + text + '"';
}

}  // namespace

std::string bold(std::string_view text) {
  return "\\fB" + roff_escaped(text) + "\\fR";
}

std::string italic(std::string_view text) {
  return "\\fI" + roff_escaped(text) + "\\fR";
}

// The mark goes before the whole word, as anywhere else in it roff would read it as a place to
// hyphenate at.
std::string unhyphenated(std::string_view roff) {
  return "\\%" + std::string(roff);
}

std::string bold_words(std::string_view text) {
  return unhyphenated("\\fB" + unbroken(roff_escaped(text)) + "\\fR");
}

std::string spellings(std::string_view long_name, char short_name) {
  std::string out;
  const auto add = [&out](const std::string& spelling) {
    out += out.empty() ? std::string_view{} : wording::list_separator;
    out += unhyphenated(bold(spelling));
  };
  if (short_name != '\0') {
    add(short_option(short_name));
  }
  if (!long_name.empty()) {
    add(long_option(long_name));
  }
  return out;
}

Shown in_list(const ArgSpec& arg) {
  if (arg.positional) {
    return {.name = unhyphenated(italic(arg.value_name)), .value = {}};
  }
  return {.name = spellings(arg.long_name, arg.short_name),
          .value = arg.is_switch() ? std::string{} : italic(arg.value_name)};
}

// The display that help shows too (usage.hpp), in a synopsis's spelling: names in bold, value
// names in italics, the option's value apart from its names.
Shown in_synopsis(const ArgSpec& arg) {
  Shown shown;
  std::string* part = &shown.name;
  std::string spelling;  // the option's spelling in progress, one bold word
  const auto end_spelling = [&] {
    if (!spelling.empty()) {
      *part += bold(spelling);
      spelling.clear();
    }
  };
  for_each_display_piece(arg, synopsis_display, [&](Piece piece, std::string_view text) {
    if (piece == Piece::name) {
      spelling += text;
      return;
    }
    end_spelling();
    if (piece == Piece::separator && text == " ") {
      part = &shown.value;  // between the names and the value
    } else if (piece == Piece::value_name) {
      *part += italic(text);
    } else {
      *part += roff_escaped(text);
    }
  });
  end_spelling();
  shown.name = unhyphenated(shown.name);
  return shown;
}

PageWriter::PageWriter(std::string_view name,
                       const CommandSpec& program,
                       std::string_view date,
                       std::string_view generator) {
  std::string source = roff_escaped(program.name);
  if (!program.version.empty()) {
    source += ' ' + roff_escaped(program.version);
  }
  head_ += ".\\\" " + generated_notice(generator) + '\n';
  head_ += ".TH " + roff_escaped(upper(name)) + " 1 " + std::string(date) + " \"" + source +
           "\" \"" + std::string(wording::page::section_title) + "\"\n";
  head_ += text_layout;
}

void PageWriter::section(std::string_view title) {
  body_ += ".SH ";
  body_ += title;
  body_ += '\n';
}

void PageWriter::subsection(std::string_view roff) {
  body_ += ".SS ";
  body_ += roff;
  body_ += '\n';
}

void PageWriter::paragraph() {
  body_ += ".PP\n";
}

void PageWriter::text(std::string_view roff) {
  body_ += roff_lines(roff);
}

// An input line of its own in a synopsis: words, or an option with its value.
void PageWriter::line(const Shown& shown) {
  if (shown.value.empty()) {
    body_ += shown.name + '\n';
    return;
  }
  body_ += ".kO " + macro_argument(shown.name) + ' ' + macro_argument(shown.value) + '\n';
  breaks_options_ = true;
}

// A tag starts its line, so a plain space between the option and its value breaks only when the
// tag is wider than the line.
void PageWriter::entry(const Shown& tag, std::initializer_list<std::string_view> body) {
  body_ += ".TP\n";
  body_ += tag.value.empty() ? tag.name : tag.name + ' ' + tag.value;
  body_ += '\n';
  entry_body(body);
}

void PageWriter::entry(std::string_view roff_tag, std::initializer_list<std::string_view> body) {
  body_ += ".TP\n";
  // The tag is the one input line after .TP: however long, it is not broken into lines.
  body_ += roff_lines(roff_tag, std::string_view::npos);
  entry_body(body);
}

void PageWriter::example(std::initializer_list<std::string_view> roff_lines) {
  body_ += ".EX\n";
  for (const std::string_view line : roff_lines) {
    body_ += line.starts_with('.') || line.starts_with('\'') ? "\\&" : "";
    body_ += line;
    body_ += '\n';
  }
  body_ += ".EE\n";
}

void PageWriter::synopsis(std::string_view program,
                          std::string_view command,
                          std::span<const Shown> arguments) {
  body_ += ".SY " + roff_escaped(program) + '\n';
  if (!command.empty()) {
    line({.name = bold_words(command), .value = {}});
  }
  for (const Shown& argument : arguments) {
    line(argument);
  }
  body_ += ".YS\n";
}

void PageWriter::see_also(std::span<const PageReference> pages) {
  if (pages.empty()) {
    return;
  }
  section(wording::page::see_also);
  for (std::size_t index = 0; index < pages.size(); ++index) {
    body_ += ".BR " + roff_escaped(pages[index].name) + " (" + roff_escaped(pages[index].section) +
             ')' + (index + 1 < pages.size() ? "," : "") + '\n';
  }
}

void PageWriter::exit_statuses(std::span<const ExitStatus> statuses) {
  if (statuses.empty()) {
    return;
  }
  section(wording::page::exit_status);
  for (const ExitStatus& status : statuses) {
    entry({.name = unhyphenated(bold(std::to_string(status.status))), .value = {}},
          {roff_escaped(status.meaning)});
  }
}

std::string PageWriter::finish() && {
  return std::move(head_) + std::string(breaks_options_ ? option_macro : "") + std::move(body_);
}

void PageWriter::entry_body(std::initializer_list<std::string_view> body) {
  bool first = true;
  for (const std::string_view part : body) {
    if (part.empty()) {
      continue;
    }
    body_ += first ? "" : ".br\n";
    text(part);
    first = false;
  }
}

}  // namespace cmdline::generate
