/*
 * Turns the command line and a table of case descriptors into a GoogleTest run or a list of names.
 * GoogleTest takes its own flags out of argv first, then the words left become a Request. The
 * words and the --gtest_filter value together narrow the table, and only the cases that survive
 * are registered and run. Choosing works on plain values and reports problems as a UsageError, so
 * nothing is registered after a bad line. Each registered case decides at run time whether to
 * skip, call its runner, or compare its outcome with the failure it expects.
 */
#include "registry.hpp"

#include <algorithm>
#include <iostream>

#include <gtest/gtest.h>

#include "cmdline/output.hpp"

namespace kav::suite {
namespace {

std::string quoted(std::string_view text) {
  std::string out = "'";
  out += text;
  out += "'";
  return out;
}

// The filter is matched against this dotted form, e.g. cli_parse.parse_setup, while the program's
// own words are matched against the bare name.
std::string full_name(std::string_view name) {
  std::string full(case_suite);
  full += '.';
  full += name;
  return full;
}

// `*` matches any run of characters, `?` any one; everything else matches itself.
bool glob_matches(std::string_view pattern, std::string_view name) {
  // Greedy match that retries only from the latest `*`; earlier ones never need to grow, as they
  // already took the shortest run that fits. For `*ab` on `aab`: `a` matches, `b` meets the second
  // `a`, so p returns to 1 and the star now covers one character; then `ab` matches and both ends
  // are reached.
  std::size_t p = 0;
  std::size_t n = 0;
  std::size_t star = std::string_view::npos;  // the last `*` met, to retry from
  std::size_t resume = 0;                     // where in the name that `*` ends now
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
      ++p;
      ++n;
    } else if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      resume = n;
    } else if (star != std::string_view::npos) {
      p = star + 1;
      n = ++resume;
    } else {
      return false;
    }
  }
  // The name is used up, so what remains of the pattern may only be stars, which match nothing:
  // `parse*` accepts `parse`.
  while (p < pattern.size() && pattern[p] == '*') {
    ++p;
  }
  return p == pattern.size();
}

bool any_pattern_matches(std::string_view patterns, std::string_view name) {
  while (true) {
    const std::size_t colon = patterns.find(':');
    if (glob_matches(patterns.substr(0, colon), name)) {
      return true;
    }
    // Must come before the prefix is removed: without a colon, npos + 1 wraps to 0 and the loop
    // would test the same last pattern forever.
    if (colon == std::string_view::npos) {
      return false;
    }
    patterns.remove_prefix(colon + 1);
  }
}

// Without --exact an empty word would be found in every name, which is why read_request refuses
// it.
bool name_selected(const Request& request, std::string_view word, std::string_view name) {
  return request.exact ? name == word : name.find(word) != std::string_view::npos;
}

std::string no_match_for_filter(std::span<const CaseDescriptor> registry,
                                const Request& request,
                                std::string_view filter) {
  if (!request.names.empty()) {
    std::string message = "no case matches both the words";
    for (const std::string_view word : request.names) {
      message += ' ';
      message += quoted(word);
    }
    return message + " and --gtest_filter=" + std::string(filter);
  }
  std::string message = "no case matches --gtest_filter=" + std::string(filter);
  message += " (the harness names a case " + std::string(case_suite) + ".NAME";
  // A filter such as parse_setup misses because the suite name is absent. The prefixed form is
  // suggested only after it has been tried on the registry, and only for a single pattern, since a
  // prefix put before a `:` or `-` list would reach just its first pattern.
  const std::string prefixed = full_name(filter);
  const bool one_pattern = filter.find_first_of(":-") == std::string_view::npos;
  if (one_pattern && std::ranges::any_of(registry, [&](const CaseDescriptor& descriptor) {
        return filter_selects(prefixed, full_name(descriptor.name));
      })) {
    message += ": --gtest_filter=" + prefixed + " would do";
  }
  message += ")";
  return message;
}

}  // namespace

void fail_running_case(std::string_view file, unsigned line, std::string_view failure) {
  // The macro wants a NUL-terminated path, which a view does not promise. Its return leaves only
  // this function, so a caller that must stop there has to return by itself.
  const std::string path(file);
  GTEST_FAIL_AT(path.c_str(), static_cast<int>(line)) << failure;
}

namespace {

// Owns a copy of the descriptor, but the views and the span in it still point at the registry's
// storage, which must outlive the run.
class RegisteredCase : public testing::Test {
 public:
  explicit RegisteredCase(const CaseDescriptor& descriptor) : descriptor_(descriptor) {}

  void TestBody() override {
    // Checked first, so an ignored case calls neither its runner nor its outcome, whatever ending
    // it expects.
    if (descriptor_.ignored) {
      GTEST_SKIP() << descriptor_.ignored->reason.value_or("ignored");
    }
    // A runner reports its failures straight to the harness, which could not take them back. A
    // case expected to fail therefore goes through outcome, whose failure is a plain value that
    // verdict can accept. The pointer used on each path must not be null.
    if (std::holds_alternative<PassExpected>(descriptor_.expected_failure)) {
      descriptor_.runner();
      return;
    }
    if (const auto report = verdict(descriptor_.expected_failure, descriptor_.outcome())) {
      const std::string file(descriptor_.source_file);
      GTEST_FAIL_AT(file.c_str(), static_cast<int>(descriptor_.start_line)) << *report;
    }
  }

 private:
  CaseDescriptor descriptor_;
};

}  // namespace

std::optional<std::string> verdict(const ExpectedFailure& expectation,
                                   const std::optional<std::string>& failure) {
  const auto* expected = std::get_if<FailureExpected>(&expectation);
  if (expected == nullptr) {
    return failure;
  }
  const auto& text = expected->message_containing;
  if (!failure) {
    std::string report = "the case passed, but it is expected to fail";
    if (text) {
      report += " with a message containing \"" + std::string(*text) + "\"";
    }
    return report;
  }
  // Without a text any failure will do. With the text `timeout`, the failure `bad timeout value`
  // is accepted and `bad id` is reported.
  if (text && failure->find(*text) == std::string::npos) {
    return "the case failed as expected, but its message does not contain \"" + std::string(*text) +
           "\"\n  message: " + *failure;
  }
  return std::nullopt;
}

// Call before RUN_ALL_TESTS. The temporary strings may die after each call because GoogleTest
// copies the names, and the factory captures its descriptor by value, so the span itself need not
// stay alive. A repeated run calls the factory again for a fresh test object.
void register_cases(std::span<const CaseDescriptor> registry) {
  const std::string suite(case_suite);
  for (const CaseDescriptor& descriptor : registry) {
    // The harness owns the factory and the tests it makes.
    // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks)
    testing::RegisterTest(
        suite.c_str(),
        std::string(descriptor.name).c_str(),
        nullptr,
        nullptr,
        std::string(descriptor.source_file).c_str(),
        static_cast<int>(descriptor.start_line),
        [descriptor]() -> testing::Test* { return new RegisteredCase(descriptor); });
  }
}

std::variant<Request, UsageError> read_request(std::span<const std::string_view> words) {
  Request request;
  // Once `--` is seen, dashes lose their meaning: `--exact -- --list` gives exact = true and the
  // single name `--list`. The names stay views into the caller's words.
  bool options_end = false;
  for (const std::string_view word : words) {
    if (!options_end && word.starts_with('-')) {
      if (word == "--") {
        options_end = true;
      } else if (word == "--exact") {
        request.exact = true;
      } else if (word == "--list") {
        request.list = true;
      } else if (word == "--help") {
        request.help = true;
      } else {
        return UsageError{"unknown option " + quoted(word) + " (--help lists the options)"};
      }
    } else if (word.empty()) {
      return UsageError{"an empty word selects no case by its name"};
    } else {
      request.names.push_back(word);
    }
  }
  return request;
}

bool filter_selects(std::string_view filter, std::string_view full_name) {
  // Only the first dash splits: `*setup-*a*:*b*` has the positive pattern `*setup` and the
  // negatives `*a*` and `*b*`. In `-*setup` the positive part is empty and becomes `*`, so
  // everything but the negatives is selected.
  const std::size_t dash = filter.find('-');
  std::string_view positive = filter.substr(0, dash);
  if (positive.empty()) {
    positive = "*";
  }
  if (!any_pattern_matches(positive, full_name)) {
    return false;
  }
  return dash == std::string_view::npos || !any_pattern_matches(filter.substr(dash + 1), full_name);
}

std::variant<std::vector<CaseDescriptor>, UsageError> select_cases(
    std::span<const CaseDescriptor> registry, const Request& request, std::string_view filter) {
  // Each word must select something on its own, before the filter is considered. Otherwise a
  // misspelt word next to a good one would go unnoticed and fewer cases would run than were asked
  // for.
  for (const std::string_view word : request.names) {
    if (std::ranges::none_of(registry, [&](const CaseDescriptor& descriptor) {
          return name_selected(request, word, descriptor.name);
        })) {
      return UsageError{(request.exact ? "no case is named " : "no case name contains ") +
                        quoted(word) + " (--list names them all)"};
    }
  }
  std::vector<CaseDescriptor> selected;
  // Walking the registry rather than the words keeps its order and adds a case once even when two
  // words match it.
  for (const CaseDescriptor& descriptor : registry) {
    const bool by_name =
        request.names.empty() || std::ranges::any_of(request.names, [&](std::string_view word) {
          return name_selected(request, word, descriptor.name);
        });
    if (by_name && filter_selects(filter, full_name(descriptor.name))) {
      selected.push_back(descriptor);
    }
  }
  if (selected.empty()) {
    return UsageError{no_match_for_filter(registry, request, filter)};
  }
  return selected;
}

const std::string_view usage_text =
    R"(cli_parse: the parse cases of the kav command line, run by GoogleTest.

Usage: cli_parse [--exact] [--list] [NAME...] [GoogleTest options]

  NAME...  run only the cases whose name contains one of the NAMEs
  --exact  a NAME must be a whole case name
  --list   print the names of the selected cases, one per line, and run none
  --       the words after it are NAMEs

GoogleTest knows a case as cli_parse.NAME: --gtest_filter=cli_parse.parse_setup, or
--gtest_filter='*parse_setup'. A NAME or a --gtest_filter that selects no case is an error.
Exit status: 0 when every selected case passed, 1 when one failed, 2 for a usage error,
74 when its output could not be written.
)";

namespace {

int run_request(std::span<const CaseDescriptor> registry, int argc, char** argv) {
  // Has to run first: it removes GoogleTest's flags from argv, lowers argc, and sets the filter
  // that is read below. It leaves --help in place, so read_request still sees it.
  testing::InitGoogleTest(&argc, argv);
  // Skips the program's name; the min keeps the range valid and empty when argc is 0.
  const std::vector<std::string_view> words(argv + std::min(argc, 1), argv + argc);
  const auto request = read_request(words);
  if (const auto* error = std::get_if<UsageError>(&request)) {
    std::cerr << case_suite << ": " << error->message << '\n';
    return usage_error_status;
  }
  const auto& chosen = std::get<Request>(request);
  if (chosen.help) {
    std::cout << '\n' << usage_text;  // after GoogleTest's own help
    return 0;
  }
  auto selection = select_cases(registry, chosen, GTEST_FLAG_GET(filter));
  if (const auto* error = std::get_if<UsageError>(&selection)) {
    std::cerr << case_suite << ": " << error->message << '\n';
    return usage_error_status;
  }
  const auto& selected = std::get<std::vector<CaseDescriptor>>(selection);
  if (chosen.list) {
    for (const CaseDescriptor& descriptor : selected) {
      std::cout << descriptor.name << '\n';
    }
    return 0;
  }
  // From here the result is GoogleTest's own, 0 or 1, and unselected cases are unknown to it, so
  // they do not appear in its counts.
  register_cases(selected);
  return RUN_ALL_TESTS();
}

}  // namespace

int run_cases(std::span<const CaseDescriptor> registry, int argc, char** argv) {
  // The run is an argument, so it has finished and written its output before finish_output
  // receives its status.
  return cmdline::finish_output(case_suite, run_request(registry, argc, argv));
}

}  // namespace kav::suite
