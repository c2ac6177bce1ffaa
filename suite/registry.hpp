// The 43 cases of cli_parse as the harness sees them, the choice of the cases to run from the
// program's own words, and the run itself.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kav::suite {

// A procedure without inputs: completes to pass, ends with a harness failure to fail.
using Runner = void (*)();
// The same case as a value: why it fails, or nothing when it passes.
using Outcome = std::optional<std::string> (*)();

// A case that the harness reports as skipped instead of running it.
struct Ignored {
  std::optional<std::string_view> reason;
  friend bool operator==(const Ignored&, const Ignored&) = default;
};

// How a case must end: by completing, or by failing (when a text is given, with a failure
// message that contains it).
struct PassExpected {
  friend bool operator==(const PassExpected&, const PassExpected&) = default;
};
struct FailureExpected {
  std::optional<std::string_view> message_containing;
  friend bool operator==(const FailureExpected&, const FailureExpected&) = default;
};
using ExpectedFailure = std::variant<PassExpected, FailureExpected>;

enum class CaseKind { unit_test, integration_test, documentation_test, unclassified };

struct DocumentationTestFlags {
  bool compile_must_fail = false;
  bool do_not_run = false;
  friend bool operator==(const DocumentationTestFlags&, const DocumentationTestFlags&) = default;
};

struct CaseDescriptor {
  std::string_view name;
  std::string_view source_file;
  unsigned start_line = 0;
  unsigned start_column = 0;
  unsigned end_line = 0;
  unsigned end_column = 0;         // just after the name
  std::optional<Ignored> ignored;  // nothing: the case runs
  ExpectedFailure expected_failure = PassExpected{};
  CaseKind kind = CaseKind::unclassified;
  DocumentationTestFlags documentation_test;
  std::span<const std::string_view> argv;  // the case's own argument vector
  Runner runner = nullptr;                 // run when the case is expected to pass
  Outcome outcome = nullptr;               // decides a case that is expected to fail
};

inline constexpr std::size_t case_count = 43;

// Ends the running case as failed, with `failure` reported at `line` of `file` (a path from the
// project's root): what a case's runner does when a check fails. The harness is known here
// alone, so that the cases are compiled without it.
void fail_running_case(std::string_view file, unsigned line, std::string_view failure);

// In ascending byte order of the names.
extern const std::array<CaseDescriptor, case_count> CASE_REGISTRY;

// The harness knows each case as <case_suite>.<name>, e.g. cli_parse.parse_setup.
inline constexpr std::string_view case_suite = "cli_parse";

// What a case that ended with `failure` (nothing when it completed) reports under `expectation`:
// the failure itself when a pass is expected; when a failure is expected, nothing if it came as
// expected and otherwise a message that says how the case missed it.
std::optional<std::string> verdict(const ExpectedFailure& expectation,
                                   const std::optional<std::string>& failure);

// Hands each case to the harness as <case_suite>.<name>, in the order given.
void register_cases(std::span<const CaseDescriptor> registry);

// --- Choosing the cases from the program's own words (those GoogleTest leaves in argv)

struct Request {
  std::vector<std::string_view> names;  // a case is selected when its name contains one
  bool exact = false;                   // ... or, with --exact, equals one
  bool list = false;                    // print the names of the selected cases, run nothing
  bool help = false;
};

// A line or a choice that cannot be honoured: the program says why and ends with status 2.
struct UsageError {
  std::string message;
};
inline constexpr int usage_error_status = 2;

std::variant<Request, UsageError> read_request(std::span<const std::string_view> words);

// GoogleTest's filter syntax: patterns with `*` and `?`, separated by `:`; those after a `-` are
// negative. A name is selected when it matches a positive pattern (all, when there are none) and
// no negative one.
bool filter_selects(std::string_view filter, std::string_view full_name);

// The cases that the request's names and then the filter select, in registry order; an error
// that names the word or the filter that selects none.
std::variant<std::vector<CaseDescriptor>, UsageError> select_cases(
    std::span<const CaseDescriptor> registry, const Request& request, std::string_view filter);

// What `cli_parse --help` adds to GoogleTest's own help.
extern const std::string_view usage_text;

// The whole program: GoogleTest's options, then the request; lists, or registers the selected
// cases and runs them. Status 0 when every selected case passed, 1 when one failed, 2 for a
// usage error or a choice that selects no case, 74 when standard output could not be written.
int run_cases(std::span<const CaseDescriptor> registry, int argc, char** argv);

}  // namespace kav::suite
