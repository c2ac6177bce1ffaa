// Instructions per parse, counted by callgrind: each line is parsed once to warm up, then once
// more with collection on, and the counters are dumped under the line's name.
//   valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file=OUT parse_instructions
// Each dump's "totals:" line is the cost of one parse_cli of that line.
#include <string>
#include <string_view>
#include <vector>

#include <valgrind/callgrind.h>

#include "cli/parse_cli.hpp"
#include "registry.hpp"

namespace {

using Line = std::vector<std::string_view>;

void count(const std::string& name, const Line& line) {
  { auto warm = kav::cli::parse_cli(line); }
  CALLGRIND_TOGGLE_COLLECT;
  { auto parsed = kav::cli::parse_cli(line); }
  CALLGRIND_TOGGLE_COLLECT;
  CALLGRIND_DUMP_STATS_AT(name.c_str());
}

}  // namespace

int main() {
  for (const kav::suite::CaseDescriptor& descriptor : kav::suite::CASE_REGISTRY) {
    if (descriptor.name != "reject_unknown_subcommand") {
      count("case " + std::string(descriptor.name),
            Line(descriptor.argv.begin(), descriptor.argv.end()));
    }
  }
  count("reject foobar", {"kav", "foobar"});
  count("reject poll-timeout-soon", {"kav", "poll", "myid", "--timeout", "soon"});
  count("reject setup", {"kav", "setup"});
  return 0;
}
