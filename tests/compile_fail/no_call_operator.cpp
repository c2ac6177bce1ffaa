// A command of a program that cmdline::run runs, without the operator() that runs it.
#include "cmdline/program.hpp"

struct Hello {
  std::string name;
};
CMDLINE_COMMAND(Hello, {.name = "hello"}, positional(CMDLINE_FIELD(name)))
constexpr cmdline::CommandInfo prog{.name = "prog"};

int main(int argc, char** argv) {
  return cmdline::run<prog, Hello>(argc, argv);
}
