// A default that the argument's own value type refuses, on a program that only parses: deriving its
// grammar checks it.
#include "cmdline/bind.hpp"

namespace sample {
struct Thing {
  std::uint64_t timeout = 0;
};
CMDLINE_COMMAND(Thing, {.name = "thing"}, option(CMDLINE_FIELD(timeout), default_value("soon")))
}  // namespace sample

int main(int argc, char** argv) {
  const std::vector<std::string_view> words(argv, argv + argc);
  return cmdline::parse_as<sample::Thing>(words) ? 0 : 2;
}
