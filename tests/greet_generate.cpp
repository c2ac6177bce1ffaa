// greet's completion scripts and manual page, written by the engine's generator from greet's own
// declarations:
//   greet_generate completion bash|zsh|fish
//   greet_generate man
#include "cmdline/generate/generator.hpp"
#include "greet_program.hpp"

int main(int argc, char** argv) {
  return cmdline::generate::run_generator(kav::test::greet::grammar(), argc, argv);
}
