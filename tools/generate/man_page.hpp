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

// The page of the command line that `root` declares: its synopsis, options and every visible
// command under it. `date` is shown as written, in the page's footer ("2025-01-31").
[[nodiscard]] std::string man_page(const cmdline::CommandSpec& root,
                                   std::string_view date,
                                   std::span<const PageReference> see_also = {});

// A program that reads its arguments as a line of `root` and shows what the line becomes without
// carrying it out (kav-parse), and a line to show it with.
struct FrontEnd {
  std::string_view name;           // "kav-parse"
  std::string_view example_words;  // "stop --all", the words of an accepted line
  std::string_view example_shown;  // what the front end writes for them
};

// The page of `front_end`: what it writes where, its exit statuses, the environment it reads,
// and SEE ALSO the page of `root`.
[[nodiscard]] std::string front_end_page(const cmdline::CommandSpec& root,
                                         const FrontEnd& front_end,
                                         std::string_view date);

}  // namespace kav::generate
