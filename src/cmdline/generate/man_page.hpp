// The manual page of a command line, in man(7) macros, written from its declarations: its name,
// synopsis and description, its options, every visible command under it with its synopsis and
// arguments, its exit statuses, examples, and other pages to see. groff and mandoc read it alike,
// at any width.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "cmdline/generate/page_writer.hpp"
#include "cmdline/spec.hpp"

namespace cmdline::generate {

// A line of the command line, the words after the program's name, and what it becomes as a
// program shows it: "hello Ada --loud" and "HELLO, Ada!".
struct ExampleLine {
  std::string_view words;
  std::string_view shown;
};

// Lines that a page shows with what each becomes, and the page of the program that shows it.
struct Examples {
  PageReference shown_by;
  std::span<const ExampleLine> lines;
};

// The exit statuses of a program that cmdline::run runs (program.hpp): the command carried out
// or a text asked for, a refused line, and output that could not be written.
[[nodiscard]] std::span<const ExitStatus> run_exit_statuses() noexcept;

// What a page says besides what the declarations say.
struct PageOptions {
  std::string_view date{};  // shown as written, in the page's footer: "2025-01-31"
  std::span<const ExitStatus> exit_statuses = run_exit_statuses();
  std::span<const PageReference> see_also{};
  Examples examples{};  // none: the page has no EXAMPLES
  // The program that writes the page, named in its notice that it is not to be edited.
  std::string_view generator{};
};

// The page of the command line that `root` declares, named after it: its synopsis, its options
// and every visible command under it, each with its synopsis and arguments.
[[nodiscard]] std::string man_page(const CommandSpec& root, const PageOptions& options);

}  // namespace cmdline::generate
