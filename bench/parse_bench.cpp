// Cost of parsing and rendering, and how it grows with the size of the line.
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "cli/parse_cli.hpp"
#include "cli/render.hpp"

namespace {

using Line = std::vector<std::string_view>;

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

BENCHMARK_MAIN();
