// tally's completions and manual page: tally_generate completion bash|zsh|fish, tally_generate man.
#include <cmdline/generate/generator.hpp>

#include "tally.hpp"

int main(int argc, char** argv) {
  return cmdline::generate::run_generator(cmdline::program_grammar<tally, Add, Drop>(), argc, argv);
}
