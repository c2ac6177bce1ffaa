// The engine's generators: the shell completions and the manual page of a command line, written
// from its declarations. A program declared with the engine gets them from a second program that
// the build runs, whose main is one call:
//
//   #include "cmdline/generate/generator.hpp"
//   int main(int argc, char** argv) {
//     return cmdline::generate::run_generator(
//         cmdline::program_grammar<greet, Hello, Wave>(), argc, argv);
//   }
//
//   greet-generate completion bash > share/bash-completion/completions/greet   (or zsh, fish:
//                                                                  see completion_file)
//   greet-generate man > share/man/man1/greet.1     (dated SOURCE_DATE_EPOCH's day, else today)
//
// A program that has more to tell calls the pieces itself: completion_script for a script that
// completes a front end too (completion.hpp), man_page with exit statuses, examples and other
// pages of its own (man_page.hpp), or a page of its own written with PageWriter
// (page_writer.hpp). Nothing is read from a file when they run. The generators are a library of
// their own beside the engine: CMake's target cmdline::generate.
#pragma once

#include <string>

#include "cmdline/generate/completion.hpp"
#include "cmdline/generate/man_page.hpp"
#include "cmdline/result.hpp"
#include "cmdline/spec.hpp"

namespace cmdline::generate {

// Why a page has no date: SOURCE_DATE_EPOCH holds `value`, which is not a whole number of seconds
// from 1970-01-01 to the last second of 9999.
struct UnreadableEpoch {
  std::string value;
};

// "SOURCE_DATE_EPOCH is '86400x', not a number of seconds since 1970-01-01".
[[nodiscard]] std::string message(const UnreadableEpoch& refused);

// The date of a page, "2025-01-31": the day (UTC) of SOURCE_DATE_EPOCH when it is set, so that a
// build is the same whenever it is made, else today's. A value read in part (86400x, 1e5, -1, an
// empty one) is refused rather than giving another date without a word. Reads the environment.
[[nodiscard]] Result<std::string, UnreadableEpoch> page_date();

// What run_generator ends with: the text written; a line it does not take (EX_USAGE); no date to
// give the page; and output_failed_status (output.hpp) when the text could not be written.
inline constexpr int generated_status = 0;
inline constexpr int usage_status = 64;
inline constexpr int no_date_status = 1;

// The main of a generator of `root`'s completions and page, which writes to standard output what
// its words ask for: "completion bash", "completion zsh", "completion fish" or "man". A line that
// asks for none of them gets the usage on standard error. argv[0] names the generator in its
// messages.
[[nodiscard]] int run_generator(const CommandSpec& root, int argc, char** argv);

}  // namespace cmdline::generate
