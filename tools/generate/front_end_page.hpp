// kav's own parts of its manual pages, written with the engine's page writer: the exit statuses of
// a kav line, and the page of the front end that shows what a line becomes (kav-parse).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "cmdline/generate/man_page.hpp"
#include "cmdline/spec.hpp"

namespace kav::generate {

// What kav-parse's exit status says (front_end.hpp): a line accepted, a line rejected, and with
// `with_output` its output lost. kav's page tells the first two, kav-parse's all three.
enum class Statuses : std::uint8_t { of_line, with_output };
[[nodiscard]] std::span<const cmdline::generate::ExitStatus> exit_statuses(Statuses which) noexcept;

// A program that reads its arguments as a line of `root` and shows what the line becomes without
// carrying it out (kav-parse), and a line to show it with.
struct FrontEnd {
  std::string_view name;                   // "kav-parse"
  cmdline::generate::ExampleLine example;  // an accepted line, and what the front end writes
};

// The page of `front_end`: what it writes where, its options, the environment it reads, its exit
// statuses, and SEE ALSO the page of `root`. `generator` is named in the page's notice.
[[nodiscard]] std::string front_end_page(const cmdline::CommandSpec& root,
                                         const FrontEnd& front_end,
                                         std::string_view date,
                                         std::string_view generator);

}  // namespace kav::generate
