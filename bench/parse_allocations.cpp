// Heap allocations of one parse, counted by replacing the global allocation functions in this
// program: ours (parse_cli), CLI11 building its app and parsing, and CLI11 parsing with an app
// built once. Each line is parsed once before it is counted. One line of output per count:
//   FORM<TAB>LINE<TAB>ALLOCATIONS
// Exception objects come from the C++ runtime's own allocator and are not counted.
#include <cstdio>
#include <string>

#include "allocation_counter.hpp"
#include "cli/parse_cli.hpp"
#include "cli11_kav.hpp"
#include "cmdline/output.hpp"
#include "measured_lines.hpp"

namespace {

using kav::bench::NamedLine;

template <class Parse>
void count(std::string_view form, const NamedLine& line, Parse parse) {
  parse(line.argv);
  const std::size_t before = kav::bench::allocations_so_far();
  parse(line.argv);
  const std::size_t counted = kav::bench::allocations_so_far() - before;
  std::printf("%.*s\t%.*s\t%zu\n",
              static_cast<int>(form.size()),
              form.data(),
              static_cast<int>(line.name.size()),
              line.name.data(),
              counted);
}

void count_every_form(const NamedLine& line, kav::bench::Cli11Kav& built_once) {
  count("ours", line, [](auto argv) { auto parsed = kav::cli::parse_cli(argv); });
  count("cli11_build", line, [](auto argv) { kav::bench::Cli11Kav().parse(argv); });
  count("cli11_parse", line, [&](auto argv) { built_once.parse(argv); });
}

}  // namespace

int main() {
  kav::bench::Cli11Kav built_once;
  for (const NamedLine& line : kav::bench::accepted_case_lines()) {
    count_every_form(line, built_once);
  }
  for (const NamedLine& line : kav::bench::named_lines) {
    count_every_form(line, built_once);
  }
  for (const NamedLine& line : kav::bench::rejected_lines) {
    count_every_form(line, built_once);
  }
  return cmdline::finish_output("parse_allocations", 0);
}
