// A program's completion mode, which no command line of its grammar can reach: asked by its
// environment, the program completes its own line, or prints the script that registers its
// completion with a shell.
//
//   CMDLINE_COMPLETE=bash PROG -- W1 ... Wn     the answer for the words W1 ... Wn, the one under
//                                               the cursor cut at the cursor, its index (from 0)
//                                               in CMDLINE_COMPLETE_INDEX (else the last)
//   CMDLINE_COMPLETE=bash PROG                  the registration script: source <(...)
//
// The answer (answer_text in complete.hpp) goes to standard output with status 0; a request that
// does not hold together gets nothing and malformed_request_status. An unset or empty
// CMDLINE_COMPLETE, or one that names no shell, leaves the run as it is.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "cmdline/registration.hpp"
#include "cmdline/spec.hpp"

namespace cmdline {

// The variables of a request.
inline constexpr const char* complete_variable = "CMDLINE_COMPLETE";
inline constexpr const char* complete_index_variable = "CMDLINE_COMPLETE_INDEX";

// The status of a request that does not hold together: EX_USAGE.
inline constexpr int malformed_request_status = 64;

// What a run is asked by its environment.
struct NotAsked {};
struct RegistrationAsked {
  Shell shell;
};
struct CompletionAsked {
  std::span<const std::string_view> before;  // the words before the cursor, after the program
  std::string_view current;                  // the word under the cursor, up to it
};
struct MalformedRequest {};
using CompletionRequest =
    std::variant<NotAsked, RegistrationAsked, CompletionAsked, MalformedRequest>;

// The request made of a run of `argv` (the program's name first) by the values of
// complete_variable and complete_index_variable (nothing where unset).
[[nodiscard]] CompletionRequest completion_request(std::optional<std::string_view> shell,
                                                   std::optional<std::string_view> index,
                                                   std::span<const std::string_view> argv) noexcept;

// Whose completion a program registers, and whom the script asks.
struct CompletionMode {
  // The commands completed; empty for the root's name.
  std::span<const std::string_view> commands{};
  // The program the script asks; empty for this program, by the absolute path it runs from.
  std::string_view program{};
};

// The path this program runs from, for a script to ask it and nothing else: absolute where the
// system tells it, else `argv0` made absolute, or as it is when it holds no slash.
[[nodiscard]] std::string running_program(std::string_view argv0);

// Answers the request that the process's environment makes of a run of `root` as `argv`, on
// standard output, and gives the exit status; nothing when none is made, and the run goes on.
// Reads one variable when none is made. Unsets both before it completes, so that no process that
// a program's offer of values starts answers its parent's request.
[[nodiscard]] std::optional<int> answer_completion(const CommandSpec& root,
                                                   std::span<const std::string_view> argv,
                                                   const CompletionMode& mode = {});

// The same for a process's own words, as main gets them: only when a request is made are they
// gathered.
[[nodiscard]] std::optional<int> answer_completion(const CommandSpec& root,
                                                   int argc,
                                                   char** argv,
                                                   const CompletionMode& mode = {});

}  // namespace cmdline
