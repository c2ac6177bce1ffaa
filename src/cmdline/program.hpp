// A whole program whose command line is declared on structs: one call in main parses the
// process's words, shows the help, the version or the error on the stream each goes to, laid out
// for it, runs the command chosen, and fails when its output could not be written:
//
//   constexpr cmdline::CommandInfo greet{.name = "greet", .about = "...", .version = "1.0"};
//   int main(int argc, char** argv) { return cmdline::run<greet, Hello, Wave>(argc, argv); }
//
// Each command is a declared struct that runs as `command(out)`, `out` being standard output; it
// returns nothing, or the program's exit status. This header brings what a declaration and a
// command need: the declaration language and the standard types that fields have (<string>,
// <cstdint>, <optional>, <vector>, <filesystem>) and std::ostream.
#pragma once

#include <cstdint>
#include <filesystem>
#include <iostream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "cmdline/answer.hpp"
#include "cmdline/bind.hpp"
#include "cmdline/complete.hpp"
#include "cmdline/completion_mode.hpp"
#include "cmdline/declare.hpp"
#include "cmdline/derive.hpp"
#include "cmdline/output.hpp"

namespace cmdline {

// The root of a program: its own CommandInfo, and the command chosen among Commands, which it
// requires.
template <const CommandInfo& Info, class... Commands>
struct Program {
  std::variant<Commands...> command;
};

// The declaration of a Program, as CMDLINE_COMMAND would write it: the root is Info, and its one
// field is the group of Commands.
template <const CommandInfo& Info, class... Commands>
consteval auto declare(std::type_identity<Program<Info, Commands...>> /*declared*/) {
  using Self = Program<Info, Commands...>;
  return command<Self, "Program">(Info, subcommands(Field<&Self::command, "command">{}));
}

// Fails the build, naming the command, where a command of a program that cmdline::run runs cannot
// run: it needs `void operator()(std::ostream&) const`, or one that returns an int, its status.
template <class Command>
consteval void command_has_no_call_operator_taking_an_ostream() {
  detail::the_declaration_cannot_be_parsed();
}

namespace detail {

// Runs the chosen command with standard output: its status, or success when it returns none.
template <class Command>
int run_command(const Command& command) {
  if constexpr (!std::is_invocable_v<const Command&, std::ostream&>) {
    command_has_no_call_operator_taking_an_ostream<Command>();
    return refused_status;
  } else if constexpr (std::is_void_v<std::invoke_result_t<const Command&, std::ostream&>>) {
    command(std::cout);
    return success_status;
  } else {
    return command(std::cout);
  }
}

}  // namespace detail

// The grammar of the program Info with Commands, checked as it is derived.
template <const CommandInfo& Info, class... Commands>
[[nodiscard]] constexpr const CommandSpec& program_grammar() noexcept {
  return command_spec<Program<Info, Commands...>>;
}

// Parses the process's words against the program Info with Commands, and runs the command chosen
// or answers with the help, the version or the error: the program's exit status. Asked by its
// environment, it completes its line instead, or prints its completion's registration
// (completion_mode.hpp).
template <const CommandInfo& Info, class... Commands>
[[nodiscard]] int run(int argc, char** argv) {
  using Root = Program<Info, Commands...>;
  const CommandSpec& root = program_grammar<Info, Commands...>();
  if (const std::optional<int> completed = answer_completion(root, argc, argv)) {
    return *completed;
  }
  const std::vector<std::string_view> words(argv, argv + argc);
  // Made in place and never moved, so that no command needs to be moved.
  Result<Root, Rejection> parsed(std::in_place);
  parse_into(parsed, words, [](Rejection&& rejection) { return std::move(rejection); });
  const int status =
      parsed ? std::visit([](const auto& command) { return detail::run_command(command); },
                          parsed->command)
             : answer(parsed.error());
  return finish_output(program_name(words, root), status);
}

}  // namespace cmdline
