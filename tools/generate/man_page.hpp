// The manual pages, in man(7) macros, written from the declarations: the page of a command line,
// and the page of the front end that shows what a line of it becomes.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "cmdline/spec.hpp"

namespace kav::generate {

// Another page, as SEE ALSO names it: "kav-parse(1)".
struct PageReference {
  std::string_view name;
  std::string_view section = "1";
};

// A line of the command line, the words after the program's name, and what it becomes as the
// front end shows it: "stop --all" and "Stop { id: None, all: true }".
struct ExampleLine {
  std::string_view words;
  std::string_view shown;
};

// Lines that a page shows with what each becomes, and the page of the program that shows it.
struct Examples {
  PageReference shown_by;
  std::span<const ExampleLine> lines;
};

// The page of the command line that `root` declares: its synopsis, options and every visible
// command under it, and the examples when there are any. `date` is shown as written, in the
// page's footer ("2025-01-31").
[[nodiscard]] std::string man_page(const cmdline::CommandSpec& root,
                                   std::string_view date,
                                   std::span<const PageReference> see_also = {},
                                   Examples examples = {});

// A program that reads its arguments as a line of `root` and shows what the line becomes without
// carrying it out (kav-parse), and a line to show it with.
struct FrontEnd {
  std::string_view name;  // "kav-parse"
  ExampleLine example;    // an accepted line, and what the front end writes for it
};

// The page of `front_end`: what it writes where, its options, the environment it reads, its exit
// statuses, and SEE ALSO the page of `root`.
[[nodiscard]] std::string front_end_page(const cmdline::CommandSpec& root,
                                         const FrontEnd& front_end,
                                         std::string_view date);

}  // namespace kav::generate
