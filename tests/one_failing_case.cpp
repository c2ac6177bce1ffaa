// cli_parse with one case swapped for one that fails on purpose: the other 42 must still run
// and pass, and the process must end with a failure status.
#include <algorithm>

#include <gtest/gtest.h>

#include "case.hpp"
#include "registry.hpp"

namespace {

void failing_parse_setup() {
  using namespace kav::cli;    // NOLINT(google-build-using-namespace)
  using namespace kav::suite;  // NOLINT(google-build-using-namespace)
  constexpr auto kase = CaseSite{"parse_setup", 1, 1}(line("kav", "stop", "--all"),
                                                      expect<Setup>("expected Setup, got "),
                                                      equals<&Setup::id>("testid"));
  if (Failure failure = failure_of(kase)) {
    GTEST_FAIL() << *failure;
  }
}

}  // namespace

int main(int argc, char** argv) {
  auto registry = kav::suite::CASE_REGISTRY;
  std::ranges::find(registry, "parse_setup", &kav::suite::CaseDescriptor::name)->runner =
      &failing_parse_setup;
  return kav::suite::run_cases(registry, argc, argv);
}
