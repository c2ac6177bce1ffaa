// parse_cli keeps no state between calls: eight threads parsing the same lines at once get what
// one thread gets parsing them one after the other. Run under ThreadSanitizer by the tsan preset.
#include <thread>

#include <gtest/gtest.h>

#include "line_tables.hpp"
#include "registry.hpp"

namespace kav::test {
namespace {

// Every line of the case registry and of the accepted and rejected tables, with "kav" in front.
std::vector<std::vector<std::string_view>> all_lines() {
  std::vector<std::vector<std::string_view>> lines;
  for (const suite::CaseDescriptor& descriptor : suite::CASE_REGISTRY) {
    lines.emplace_back(descriptor.argv.begin(), descriptor.argv.end());
  }
  const auto add = [&lines](const Words& words) {
    lines.push_back({"kav"});
    lines.back().insert(lines.back().end(), words.begin(), words.end());
  };
  for (const auto* table :
       {&accepted_messaging, &accepted_session_and_maintenance, &accepted_live}) {
    for (const Accepted& row : *table) {
      add(row.words);
    }
  }
  for (const auto* table : {&rejected_missing_arguments,
                            &rejected_unknown_words,
                            &rejected_extra_words,
                            &rejected_bad_values,
                            &rejected_option_misuse}) {
    for (const Rejected& row : *table) {
      add(row.words);
    }
  }
  return lines;
}

// What a line becomes, as text: the rendering of its command, or the kind and text of its error.
std::vector<std::string> outcomes(const std::vector<std::vector<std::string_view>>& lines) {
  std::vector<std::string> results;
  results.reserve(lines.size());
  for (const auto& line : lines) {
    const auto parsed = cli::parse_cli(line);
    results.push_back(parsed ? cli::to_string(*parsed->command)
                             : std::string(cmdline::name_of(parsed.error().kind)) + ": " +
                                   parsed.error().message);
  }
  return results;
}

TEST(Concurrency, EightThreadsGetTheSequentialResults) {
  const auto lines = all_lines();
  ASSERT_GT(lines.size(), 150U);
  const auto sequential = outcomes(lines);
  std::vector<std::vector<std::string>> concurrent(8);
  {
    std::vector<std::jthread> threads;
    for (auto& results : concurrent) {
      threads.emplace_back([&lines, &results] {
        for (int round = 0; round < 20; ++round) {
          results = outcomes(lines);
        }
      });
    }
  }
  for (const auto& results : concurrent) {
    EXPECT_EQ(results, sequential);
  }
}

}  // namespace
}  // namespace kav::test
