// A field named `help`, whose option would stand beside the help switch that every command has.
#include "cmdline/bind.hpp"

namespace sample {
struct Thing {
  std::optional<std::string> help;
};
CMDLINE_COMMAND(Thing, {.name = "thing"}, option(CMDLINE_FIELD(help)))
}  // namespace sample

int main(int argc, char** argv) {
  const std::vector<std::string_view> words(argv, argv + argc);
  return cmdline::parse_as<sample::Thing>(words) ? 0 : 2;
}
