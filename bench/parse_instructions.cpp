// Instructions per parse, counted by callgrind: each line is parsed once to warm up, then once
// more with collection on, and the counters are dumped under the form and the line's name.
//   valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file=OUT parse_instructions
// Each dump's "totals:" line is the cost of one parse of that line. The forms: ours (parse_cli),
// cli11_build (CLI11 building its app, parsing and letting the app go) and cli11_parse (CLI11
// parsing with an app built once). The dumps named "bytes ..." are one parse_cli of a line whose
// one text is that many bytes of ASCII or of two-byte characters; two lengths give the cost per
// byte of checking and copying a text.
#include <string>
#include <string_view>
#include <vector>

#include <valgrind/callgrind.h>

#include "cli/parse_cli.hpp"
#include "cli11_kav.hpp"
#include "measured_lines.hpp"

namespace {

using kav::bench::NamedLine;

template <class Parse>
void count(const std::string& name, std::span<const std::string_view> argv, Parse parse) {
  parse(argv);
  CALLGRIND_TOGGLE_COLLECT;
  parse(argv);
  CALLGRIND_TOGGLE_COLLECT;
  CALLGRIND_DUMP_STATS_AT(name.c_str());
}

void parse_ours(std::span<const std::string_view> argv) {
  auto parsed = kav::cli::parse_cli(argv);
}

void count_every_form(const NamedLine& line, kav::bench::Cli11Kav& built_once) {
  const std::string name(line.name);
  count("ours " + name, line.argv, parse_ours);
  count("cli11_build " + name, line.argv, [](auto argv) { kav::bench::Cli11Kav().parse(argv); });
  count("cli11_parse " + name, line.argv, [&](auto argv) { built_once.parse(argv); });
}

// `kav setup TEXT`, TEXT being `bytes` bytes of `unit` repeated.
void count_text(std::string_view kind, std::string_view unit, std::size_t bytes) {
  std::string text;
  text.reserve(bytes);
  while (text.size() < bytes) {
    text.append(unit);
  }
  const std::vector<std::string_view> line{"kav", "setup", text};
  count("bytes " + std::string(kind) + " " + std::to_string(bytes), line, parse_ours);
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
  for (const std::size_t bytes : {std::size_t{256} << 10U, std::size_t{1} << 20U}) {
    count_text("ascii", "x", bytes);
    count_text("two_byte", "\u00e9", bytes);
  }
  return 0;
}
