// The floor under kav-parse: a process that starts, prints one line, checks that it was written,
// as kav-parse does with its rendering, and ends.
#include <iostream>

#include "cmdline/output.hpp"

int main() {
  std::cout << "Poll { id: \"myid\", mode: \"listen\", setup: false, live: false, psyche: false, "
               "timeout: 500, session_id: None, pulse_interval: None }"
            << '\n';
  return cmdline::finish_output("print_line", 0);
}
