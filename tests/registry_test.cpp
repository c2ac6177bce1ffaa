// The registry of cli_parse: its order, the source positions it records, and cases run on
// several threads at once.
#include "registry.hpp"

#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace kav::suite {
namespace {

// When the file cannot be opened the loop never runs, so the result holds just the placeholder at
// index 0. The caller detects this by requiring a size above 1.
std::vector<std::string> source_lines(std::string_view relative_path) {
  std::ifstream file(std::string(KAV_SOURCE_DIR) + "/" + std::string(relative_path));
  std::vector<std::string> lines{""};  // lines count from 1
  for (std::string text; std::getline(file, text);) {
    lines.push_back(text);
  }
  return lines;
}

// The strict comparison of neighbours refuses a repeated name as well as a wrong order.
TEST(Registry, SortedByNameWithAllCasesPassing) {
  for (std::size_t i = 1; i < CASE_REGISTRY.size(); ++i) {
    EXPECT_LT(CASE_REGISTRY[i - 1].name, CASE_REGISTRY[i].name);
  }
  EXPECT_EQ(CASE_REGISTRY.front().name, "parse_ask_alias");
  EXPECT_EQ(CASE_REGISTRY.back().name, "reject_unknown_subcommand");
}

TEST(Registry, RecordsWhereEachCaseIsDeclared) {
  // One read serves the whole loop, because the first expectation in it holds every descriptor to
  // the same file.
  const auto lines = source_lines(CASE_REGISTRY.front().source_file);
  ASSERT_GT(lines.size(), 1U) << "cannot read " << CASE_REGISTRY.front().source_file;
  for (const CaseDescriptor& descriptor : CASE_REGISTRY) {
    EXPECT_EQ(descriptor.source_file, "suite/cli_parse.cpp");
    // Fatal, unlike the checks around it, since the next step indexes `lines` with this number.
    ASSERT_LT(descriptor.start_line, lines.size()) << descriptor.name;
    EXPECT_EQ(descriptor.end_line, descriptor.start_line);
    const std::string& text = lines[descriptor.start_line];
    // Columns count from 1; the end column is just after the name.
    const std::size_t begin = descriptor.start_column - 1;
    // A name of 11 characters starting at column 6 has end column 17: the text is taken from index
    // 5 for 11 characters, and the closing parenthesis is at index 16.
    EXPECT_EQ(text.substr(begin, descriptor.end_column - descriptor.start_column), descriptor.name);
    EXPECT_EQ(text.substr(descriptor.end_column - 1, 1), ")") << descriptor.name;
  }
}

TEST(Registry, EveryCaseIsARunIntegrationTestThatMustPass) {
  for (const CaseDescriptor& descriptor : CASE_REGISTRY) {
    EXPECT_EQ(descriptor.ignored, std::nullopt) << descriptor.name;
    EXPECT_EQ(descriptor.expected_failure, ExpectedFailure(PassExpected{})) << descriptor.name;
    EXPECT_EQ(descriptor.kind, CaseKind::integration_test) << descriptor.name;
    EXPECT_EQ(descriptor.documentation_test,
              (DocumentationTestFlags{.compile_must_fail = false, .do_not_run = false}))
        << descriptor.name;
  }
}

// Entry i belongs to case i of the registry, and nullopt means that it passed.
std::vector<std::optional<std::string>> outcomes() {
  std::vector<std::optional<std::string>> results;
  for (const CaseDescriptor& descriptor : CASE_REGISTRY) {
    results.push_back(descriptor.outcome());
  }
  return results;
}

TEST(Registry, CasesOnSeveralThreadsGiveTheSequentialResults) {
  // The baseline must itself be free of failures, or threads that failed in the same way would
  // compare equal to it.
  const auto sequential = outcomes();
  for (const auto& outcome : sequential) {
    EXPECT_FALSE(outcome.has_value()) << *outcome;
  }
  constexpr int thread_count = 8;
  // Sized before any thread starts: each thread writes its own element, and no growth moves the
  // element it refers to.
  std::vector<std::vector<std::optional<std::string>>> concurrent(thread_count);
  {
    // The inner block ends the lifetime of the threads. A jthread joins when destroyed, so the
    // results below are read after all writing has finished.
    std::vector<std::jthread> threads;
    for (auto& results : concurrent) {
      threads.emplace_back([&results] {
        // Repeating makes overlap between the threads likelier. Each round overwrites the one
        // before, so the last round is what gets compared.
        for (int round = 0; round < 50; ++round) {
          results = outcomes();
        }
      });
    }
  }
  for (const auto& results : concurrent) {
    EXPECT_EQ(results, sequential);
  }
}

}  // namespace
}  // namespace kav::suite
