// The pieces that a manual page is written with, in man(7) macros that groff and mandoc read alike:
// the page's frame and sections, synopses, tagged entries and examples, and the marks that keep a
// name to type whole. man_page (man_page.hpp) writes a command line's page with them; a program
// writes a page of its own with them too, such as the page of a front end of its command line.
//
// Text given to a writer is roff already: escaped with roff_escaped, or made with the functions
// below, which escape what they are given. The page is set ragged right, with no word hyphenated,
// as much of it is names to type.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "cmdline/generate/roff.hpp"
#include "cmdline/spec.hpp"

namespace cmdline::generate {

// Another page, as SEE ALSO names it: "greet-generate(1)".
struct PageReference {
  std::string_view name;
  std::string_view section = "1";
};

// An exit status of a program and what it means, for the page's EXIT STATUS.
struct ExitStatus {
  int status = 0;
  std::string_view meaning;  // a sentence, not yet escaped
};

// `text` escaped, in bold or in italics.
[[nodiscard]] std::string bold(std::string_view text);
[[nodiscard]] std::string italic(std::string_view text);

// Roff text made a word that is never hyphenated: a name to type or to replace, brackets and all.
[[nodiscard]] std::string unhyphenated(std::string_view roff);

// "greet hello", "greet 1.0": `text` escaped, in bold, its words kept on one line.
[[nodiscard]] std::string bold_words(std::string_view text);

// "-m, --message": the spellings of an option, in bold, its short one first, as a list shows them
// (a synopsis shows "-m|--message", as help's display spells it, usage.hpp). `short_name` is '\0'
// when it has none, `long_name` empty when it has none.
[[nodiscard]] std::string spellings(std::string_view long_name, char short_name);

// An argument as a page shows it: its name, whole words, and for an option that takes a value
// the value's name, which follows after a space that breaks only where the line is too narrow
// for both. Both are roff.
struct Shown {
  std::string name;
  std::string value;
};

// "ID", "--loud", "-m, --message MESSAGE": the tag of an argument in a list.
[[nodiscard]] Shown in_list(const ArgSpec& arg);

// "ID", "[MODE]", "[--timeout TIMEOUT]", "[-m|--message MESSAGE]", "[MESSAGE]...": an argument
// in a synopsis.
[[nodiscard]] Shown in_synopsis(const ArgSpec& arg);

// Writes one page, section after section, and gives its text at the end.
class PageWriter {
 public:
  // The page of `name` in section 1, dated `date` ("2025-01-31") in its footer, which names the
  // program and version of `program`'s command line ("greet 1.0"). `generator`, when given, is
  // named in the page's notice that it is not to be edited.
  PageWriter(std::string_view name,
             const CommandSpec& program,
             std::string_view date,
             std::string_view generator = {});

  // A section (its title in capitals: "SEE ALSO"), a subsection, and a new paragraph.
  void section(std::string_view title);
  void subsection(std::string_view roff);
  void paragraph();
  // Running text, which the page fills and breaks.
  void text(std::string_view roff);

  // A tagged paragraph whose tag is a word, or an option with its value; each part of the body
  // starts a line of its own, and empty parts are left out.
  void entry(const Shown& tag, std::initializer_list<std::string_view> body);
  // A tagged paragraph whose tag is text, which may wrap.
  void entry(std::string_view roff_tag, std::initializer_list<std::string_view> body);

  // Lines shown as they are, in a fixed-width font.
  void example(std::initializer_list<std::string_view> roff_lines);

  // A synopsis: the program's name, then the rest of the command's name ("remote add", or
  // nothing) and its arguments, each a word of its own, lines indented under the first word after
  // the program's name. An option that takes a value breaks from it only where both do not fit.
  void synopsis(std::string_view program,
                std::string_view command,
                std::span<const Shown> arguments);

  // SEE ALSO with `pages`; nothing when there are none.
  void see_also(std::span<const PageReference> pages);

  // EXIT STATUS with `statuses`, in their order; nothing when there are none.
  void exit_statuses(std::span<const ExitStatus> statuses);

  // The page's text.
  [[nodiscard]] std::string finish() &&;

 private:
  void line(const Shown& shown);
  void entry_body(std::initializer_list<std::string_view> body);

  std::string head_;
  std::string body_;
  bool breaks_options_ = false;  // .kO is used, so the page defines it
};

}  // namespace cmdline::generate
