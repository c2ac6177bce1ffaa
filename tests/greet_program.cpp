// examples/greet.cpp is the whole program greet, its declarations and its main in one file, and is
// to stay so. The tests reach its declarations by including it here whole, with its main renamed
// out of the way. The root below names again the commands that greet's main runs; the test
// GreetProgram.IsTheGrammarThatGreetRuns holds it to greet's own help.
#include "greet_program.hpp"

#include "cmdline/program.hpp"

#define main greet_main
#include "../examples/greet.cpp"
#undef main

namespace kav::test::greet {
namespace {

// greet's root, as its main runs it: cmdline::run<greet, Hello, Wave>.
using Root = cmdline::Program<::greet, Hello, Wave>;

}  // namespace

const cmdline::CommandSpec& grammar() noexcept {
  return cmdline::command_spec<Root>;
}

std::optional<cmdline::Rejection> rejection(std::span<const std::string_view> argv) {
  cmdline::Result<Root, cmdline::Rejection> parsed = cmdline::parse_as<Root>(argv);
  if (parsed) {
    return std::nullopt;
  }
  return std::move(parsed).error();
}

}  // namespace kav::test::greet
