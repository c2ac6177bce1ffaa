// The 43 cases of cli_parse as the harness sees them, and their registration with it.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kav::suite {

// A procedure without inputs: completes to pass, ends with a harness failure to fail.
using Runner = void (*)();
// The same case as a value: why it fails, or nothing when it passes.
using Outcome = std::optional<std::string> (*)();

struct CaseDescriptor {
  std::string_view name;
  std::string_view source_file;
  unsigned start_line = 0;
  unsigned start_column = 0;
  unsigned end_line = 0;
  unsigned end_column = 0;                 // just after the name
  std::span<const std::string_view> argv;  // the case's own argument vector
  Runner runner = nullptr;
  Outcome outcome = nullptr;
};

inline constexpr std::size_t case_count = 43;

// In ascending byte order of the names.
extern const std::array<CaseDescriptor, case_count> CASE_REGISTRY;

// Hands each case to the harness under its own name (a suite of its own, so that a filter such
// as --gtest_filter=parse_live_* selects cases by name).
void register_cases(std::span<const CaseDescriptor> registry);

}  // namespace kav::suite
