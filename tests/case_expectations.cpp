// cli_parse with some cases marked on purpose: ignored, with and without a reason (and failing,
// were they run), and expected to fail, a mark that the case meets or misses.
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "case.hpp"
#include "registry.hpp"

namespace {

using kav::suite::CaseDescriptor;
using kav::suite::FailureExpected;
using kav::suite::Ignored;

// The checks of parse_setup on another line: fails with "expected Setup, got Stop { ... }".
std::optional<std::string> wrong_outcome() {
  using namespace kav::cli;    // NOLINT(google-build-using-namespace)
  using namespace kav::suite;  // NOLINT(google-build-using-namespace)
  constexpr auto kase = CaseSite{"wrong_on_purpose", 1, 1}(line("kav", "stop", "--all"),
                                                           expect<Setup>("expected Setup, got "),
                                                           equals<&Setup::id>("testid"));
  return failure_of(kase);
}

// The checks of parse_live_context_save on a summary of as many other words: fails with "field
// `summary` differs", since a list is compared item by item.
std::optional<std::string> other_summary_outcome() {
  using namespace kav::cli;    // NOLINT(google-build-using-namespace)
  using namespace kav::suite;  // NOLINT(google-build-using-namespace)
  constexpr auto kase = CaseSite{"other_summary_on_purpose", 1, 1}(
      line("kav", "live", "context-save", "selfid", "a", "b"),
      expect<live::ContextSave>("expected Live ContextSave, got "),
      equals<&live::ContextSave::self_id>("selfid"),
      list<&live::ContextSave::summary>("summary", "text"));
  return failure_of(kase);
}

template <std::optional<std::string> (*Outcome)()>
void runner() {
  if (const auto failure = Outcome()) {
    GTEST_FAIL() << *failure;
  }
}

}  // namespace

int main(int argc, char** argv) {
  auto registry = kav::suite::CASE_REGISTRY;
  const auto named = [&registry](std::string_view name) -> CaseDescriptor& {
    return *std::ranges::find(registry, name, &CaseDescriptor::name);
  };
  const auto make_wrong = [](CaseDescriptor& descriptor) {
    descriptor.runner = &runner<&wrong_outcome>;
    descriptor.outcome = &wrong_outcome;
  };

  // Ignored: reported as skipped, and not run (they would fail).
  make_wrong(named("parse_doctor"));
  named("parse_doctor").ignored = Ignored{"ignored on purpose: the doctor is out"};
  make_wrong(named("parse_doctor_fix"));
  named("parse_doctor_fix").ignored = Ignored{};

  // Expected to fail, and failing: they pass.
  make_wrong(named("parse_setup"));
  named("parse_setup").expected_failure = FailureExpected{"got Stop"};
  make_wrong(named("parse_setup_with_mode"));
  named("parse_setup_with_mode").expected_failure = FailureExpected{};

  // Expected to fail, and passing: they fail.
  named("parse_send").expected_failure = FailureExpected{};
  named("parse_ring").expected_failure = FailureExpected{"got Ring"};

  // Expected to fail with a text, and failing with another message: it fails.
  make_wrong(named("parse_list"));
  named("parse_list").expected_failure = FailureExpected{"no such text"};

  // A list of the right length with other items: it fails.
  named("parse_live_context_save").runner = &runner<&other_summary_outcome>;
  named("parse_live_context_save").outcome = &other_summary_outcome;

  return kav::suite::run_cases(registry, argc, argv);
}
