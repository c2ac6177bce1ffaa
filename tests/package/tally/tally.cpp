/*
 * Hands the arguments to the engine, whose result becomes the exit status.
 */
#include "tally.hpp"

int main(int argc, char** argv) {
  return cmdline::run<tally, Add, Drop>(argc, argv);
}
