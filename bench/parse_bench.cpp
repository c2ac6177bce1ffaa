// Cost of parsing and rendering, how it grows with the size of the line, and how it compares with
// CLI11 declaring the same grammar. The comparisons are named FORM/LINES:
//   FORM   ours (parse_cli), cli11_build (CLI11 builds its app and parses, per line),
//          cli11_parse (CLI11 parses with an app built once)
//   LINES  cases (each iteration parses the next of the 42 accepted case lines, so the time is
//          the mean over them), poll_myid, amend_signoff, reject_foobar, reject_timeout_soon,
//          reject_setup
// Run them as scripts/bench does, with --benchmark_enable_random_interleaving=true and
// repetitions, and compare medians of one run.
#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "cli/parse_cli.hpp"
#include "cli/render.hpp"
#include "cli11_kav.hpp"
#include "cmdline/output.hpp"
#include "measured_lines.hpp"

namespace {

using Line = std::vector<std::string_view>;
using kav::bench::NamedLine;

std::vector<NamedLine> lines_named(std::string_view name) {
  if (name == "cases") {
    return kav::bench::accepted_case_lines();
  }
  std::vector<NamedLine> found;
  const auto add_if_named = [&](const NamedLine& line) {
    if (line.name == name) {
      found.push_back(line);
    }
  };
  std::ranges::for_each(kav::bench::named_lines, add_if_named);
  std::ranges::for_each(kav::bench::rejected_lines, add_if_named);
  return found;
}

template <class Parse>
void cycle(benchmark::State& state, std::span<const NamedLine> lines, Parse parse) {
  std::size_t next = 0;
  for (auto _ : state) {
    parse(lines[next].argv);
    next = next + 1 == lines.size() ? 0 : next + 1;
  }
}

void ours(benchmark::State& state, std::span<const NamedLine> lines) {
  cycle(state, lines, [](std::span<const std::string_view> argv) {
    auto parsed = kav::cli::parse_cli(argv);
    benchmark::DoNotOptimize(parsed);
  });
}

void cli11_build(benchmark::State& state, std::span<const NamedLine> lines) {
  cycle(state, lines, [](std::span<const std::string_view> argv) {
    kav::bench::Cli11Kav peer;
    auto verdict = peer.parse(argv);
    benchmark::DoNotOptimize(verdict);
  });
}

void cli11_parse(benchmark::State& state, std::span<const NamedLine> lines) {
  kav::bench::Cli11Kav peer;
  cycle(state, lines, [&](std::span<const std::string_view> argv) {
    auto verdict = peer.parse(argv);
    benchmark::DoNotOptimize(verdict);
  });
}

void register_comparisons() {
  // Registered benchmarks keep their arguments for the life of the program.
  static const std::vector<std::string_view> line_sets{"cases",
                                                       "poll_myid",
                                                       "amend_signoff",
                                                       "reject_foobar",
                                                       "reject_timeout_soon",
                                                       "reject_setup"};
  static std::vector<std::vector<NamedLine>> lines;
  lines.reserve(line_sets.size());
  for (const std::string_view set : line_sets) {
    const std::vector<NamedLine>& set_lines = lines.emplace_back(lines_named(set));
    const std::string suffix = "/" + std::string(set);
    benchmark::RegisterBenchmark(("ours" + suffix).c_str(), ours, std::span(set_lines));
    benchmark::RegisterBenchmark(
        ("cli11_build" + suffix).c_str(), cli11_build, std::span(set_lines));
    benchmark::RegisterBenchmark(
        ("cli11_parse" + suffix).c_str(), cli11_parse, std::span(set_lines));
  }
}

void parse_line(benchmark::State& state, const Line& line) {
  for (auto _ : state) {
    auto parsed = kav::cli::parse_cli(line);
    benchmark::DoNotOptimize(parsed);
  }
}

BENCHMARK_CAPTURE(parse_line, whoami, Line{"kav", "whoami"});
BENCHMARK_CAPTURE(parse_line, setup, Line{"kav", "setup", "testid"});
BENCHMARK_CAPTURE(parse_line,
                  poll_all_flags,
                  Line{"kav", "poll", "myid", "listen", "--setup", "--live", "--psyche"});
BENCHMARK_CAPTURE(parse_line,
                  live_amend_signoff,
                  Line{"kav", "live", "amend-signoff", "doyle", "extra", "work", "done"});
BENCHMARK_CAPTURE(parse_line, rejected_unknown_subcommand, Line{"kav", "foobar"});
BENCHMARK_CAPTURE(parse_line, help, Line{"kav", "--help"});

void render_poll(benchmark::State& state) {
  const kav::cli::Commands command =
      kav::cli::Poll{"myid", "listen", true, false, true, 500, "abc-123-uuid", std::nullopt};
  for (auto _ : state) {
    auto text = kav::cli::to_string(command);
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(render_poll);

// Time per word must stay flat as the line grows: the parse is one pass.
void trailing_words(benchmark::State& state) {
  Line line{"kav", "live", "context-save", "me"};
  line.resize(line.size() + static_cast<std::size_t>(state.range(0)), "word");
  for (auto _ : state) {
    auto parsed = kav::cli::parse_cli(line);
    benchmark::DoNotOptimize(parsed);
  }
  state.SetComplexityN(state.range(0));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(trailing_words)->RangeMultiplier(10)->Range(10, 100'000)->Complexity(benchmark::oN);

// Words after a command that takes none: rejected at the first, whatever follows.
void extra_words(benchmark::State& state) {
  Line line{"kav", "whoami"};
  line.resize(line.size() + static_cast<std::size_t>(state.range(0)), "word");
  for (auto _ : state) {
    auto parsed = kav::cli::parse_cli(line);
    benchmark::DoNotOptimize(parsed);
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(extra_words)->RangeMultiplier(10)->Range(10, 100'000)->Complexity(benchmark::o1);

// One long word: checked once for UTF-8 and copied once into the value.
void long_word(benchmark::State& state) {
  const std::string word(static_cast<std::size_t>(state.range(0)), 'x');
  const Line line{"kav", "setup", word};
  for (auto _ : state) {
    auto parsed = kav::cli::parse_cli(line);
    benchmark::DoNotOptimize(parsed);
  }
  state.SetComplexityN(state.range(0));
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(long_word)->RangeMultiplier(16)->Range(16, 10 << 20)->Complexity(benchmark::oN);

// The same for a word of two-byte characters ("\u00e9" repeated), which the UTF-8 check cannot skip
// through as ASCII.
void long_word_two_byte(benchmark::State& state) {
  std::string word;
  word.reserve(static_cast<std::size_t>(state.range(0)));
  while (word.size() < static_cast<std::size_t>(state.range(0))) {
    word.append("\u00e9");
  }
  const Line line{"kav", "setup", word};
  for (auto _ : state) {
    auto parsed = kav::cli::parse_cli(line);
    benchmark::DoNotOptimize(parsed);
  }
  state.SetComplexityN(state.range(0));
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(long_word_two_byte)->RangeMultiplier(16)->Range(16, 1 << 20)->Complexity(benchmark::oN);

// The same option 10,000 times: refused at its second appearance.
void repeated_option(benchmark::State& state) {
  Line line{"kav", "poll", "myid"};
  line.resize(line.size() + 10'000, "--live");
  for (auto _ : state) {
    auto parsed = kav::cli::parse_cli(line);
    benchmark::DoNotOptimize(parsed);
  }
}
BENCHMARK(repeated_option);

}  // namespace

int main(int argc, char** argv) {
  register_comparisons();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 1;
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return cmdline::finish_output("parse_bench", 0);
}
