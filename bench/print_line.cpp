// The floor under kav-parse: a process that starts, prints one line through iostreams, as
// kav-parse prints its rendering, and ends.
#include <iostream>

int main() {
  std::cout << "Poll { id: \"myid\", mode: \"listen\", setup: false, live: false, psyche: false, "
               "timeout: 500, session_id: None, pulse_interval: None }"
            << '\n';
  return 0;
}
