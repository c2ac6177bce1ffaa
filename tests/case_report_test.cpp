// The case machinery on deliberately wrong expectations: each kind of failure must say what
// went wrong, in the form the reports promise.
#include <gtest/gtest.h>

#include "case.hpp"

namespace kav::suite {
namespace {

using namespace kav::cli;  // NOLINT(google-build-using-namespace)

// Calling this site with a line and its checks makes a case. Both the site and the cases are
// constexpr, so each test below builds its case at compile time and only the parsing and checking
// happen at run time.
constexpr CaseSite here{"wrong_on_purpose", 1, 1};

// Runs a case that is meant to fail and returns its message. A case that passes yields an empty
// optional: that is recorded as a failure here, and the empty string then fails the caller's
// comparison too, without reading an absent value. EXPECT is used because gtest's ASSERT macros
// cannot return from a function that has a result.
template <class C>
std::string report(const C& kase) {
  const Failure failure = failure_of(kase);
  EXPECT_TRUE(failure.has_value()) << "a wrong expectation passed";
  return failure.value_or("");
}

TEST(CaseReport, AnotherVariantShowsThePrefixAndTheWholeCommand) {
  // The checks of parse_setup, on another line.
  constexpr auto kase = here(line("kav", "stop", "--all"),
                             expect<cli::Setup>("expected Setup, got "),
                             equals<&cli::Setup::id>("testid"),
                             equals<&cli::Setup::mode>("listen"));
  EXPECT_EQ(report(kase), "expected Setup, got Stop { id: None, all: true }");
}

TEST(CaseReport, AnotherLiveVariantShowsBothLevels) {
  // A nested command can miss at either level. Here the outer command is Live and only the inner
  // one differs, yet the report prints the outer command whole. In the second case the outer
  // command already differs, and Whoami, having no fields, prints without braces.
  constexpr auto live_stop = here(line("kav", "live", "stop"),
                                  expect<live::Start>("expected Live Start, got "),
                                  equals<&live::Start::id>("waffle"));
  EXPECT_EQ(report(live_stop),
            "expected Live Start, got Live { command: Stop { id: None, all: false } }");
  constexpr auto top_level =
      here(line("kav", "whoami"), expect<live::Start>("expected Live Start, got "));
  EXPECT_EQ(report(top_level), "expected Live Start, got Whoami");
}

TEST(CaseReport, EqualityShowsObtainedThenExpected) {
  constexpr auto text = here(line("kav", "setup", "testid", "wait"),
                             expect<cli::Setup>("expected Setup, got "),
                             equals<&cli::Setup::id>("testid"),
                             equals<&cli::Setup::mode>("listen"));
  EXPECT_EQ(report(text), "field `mode` differs\n  obtained: \"wait\"\n  expected: \"listen\"");

  // The line gives no --timeout, so the 500 obtained is the default.
  constexpr auto number = here(line("kav", "poll", "myid"),
                               expect<Poll>("expected Poll, got "),
                               equals<&Poll::timeout>(250));
  EXPECT_EQ(report(number), "field `timeout` differs\n  obtained: 500\n  expected: 250");

  constexpr auto present_text = here(line("kav", "send", "target"),
                                     expect<Send>("expected Send, got "),
                                     present<&Send::from>("from"));
  EXPECT_EQ(report(present_text),
            "field `from` differs\n  obtained: None\n  expected: Some(\"from\")");

  constexpr auto present_number = here(line("kav", "live", "start", "w", "--period", "60"),
                                       expect<live::Start>("expected Live Start, got "),
                                       present<&live::Start::period>(600));
  EXPECT_EQ(report(present_number),
            "field `period` differs\n  obtained: Some(60)\n  expected: Some(600)");

  constexpr auto absent_text =
      here(line("kav", "stop", "myid"), expect<Stop>("expected Stop, got "), absent<&Stop::id>());
  EXPECT_EQ(report(absent_text),
            "field `id` differs\n  obtained: Some(\"myid\")\n  expected: None");

  // "extra work" is a single word of the line, so two items meet three. Joined with blanks both
  // lists would read the same; quoting each item shows where they divide.
  constexpr auto list_of_texts =
      here(line("kav", "live", "amend-signoff", "doyle", "extra work", "done"),
           expect<live::AmendSignoff>("expected Live AmendSignoff, got "),
           list<&live::AmendSignoff::message>("extra", "work", "done"));
  EXPECT_EQ(report(list_of_texts),
            "field `message` differs\n  obtained: [\"extra work\", \"done\"]\n"
            "  expected: [\"extra\", \"work\", \"done\"]");
}

TEST(CaseReport, TruthChecksNameTheFieldAndTheExpectedValue) {
  // The line turns on --live, another switch, so `setup` stays false.
  constexpr auto flag = here(line("kav", "poll", "myid", "--live"),
                             expect<Poll>("expected Poll, got "),
                             switch_on<&Poll::setup>());
  EXPECT_EQ(report(flag), "expected `setup` to be true");
  // The whole command is compared here, and the report names only the expected one, not what was
  // parsed.
  constexpr auto whole = here(line("kav", "list", "--online"), holds(List{.online = false}));
  EXPECT_EQ(report(whole), "expected the command to be List { online: false }");
  constexpr auto variant = here(line("kav", "session-resume"), holds(GsdSetup{}));
  EXPECT_EQ(report(variant), "expected the command to be GsdSetup");
}

TEST(CaseReport, TheFirstFailedCheckEndsTheCase) {
  // Both checks are wrong for this line: the target is "other" and --deferred is on. Only the
  // first may appear in the report, so the order of checks decides what is shown.
  constexpr auto kase = here(line("kav", "send", "other", "--deferred"),
                             expect<Send>("expected Send, got "),
                             equals<&Send::target>("target"),
                             switch_off<&Send::deferred>());
  EXPECT_EQ(report(kase), "field `target` differs\n  obtained: \"other\"\n  expected: \"target\"");
}

TEST(CaseReport, AnErrorWhereAValueIsExpected) {
  // The parse fails before there is a command to compare, so the "expected Setup, got " prefix is
  // not used. Only the start of the error and the missing <ID> are checked, which leaves the rest
  // of the help wording free to change.
  constexpr auto kase = here(line("kav", "setup"), expect<cli::Setup>("expected Setup, got "));
  const std::string text = report(kase);
  EXPECT_TRUE(
      text.starts_with("parse_cli returned an error:\nerror: the following required arguments"))
      << text;
  EXPECT_NE(text.find("<ID>"), std::string::npos);
}

TEST(CaseReport, AValueWhereARejectionIsExpected) {
  // The text given to rejected is reported word for word when the line parses, whatever the line
  // was. The second case is the opposite: a refused line passes and its text goes unused.
  constexpr auto kase =
      here(line("kav", "setup", "x"), rejected("unknown subcommand 'foobar' should fail to parse"));
  EXPECT_EQ(report(kase), "unknown subcommand 'foobar' should fail to parse");
  constexpr auto refused = here(line("kav", "setup"), rejected("must be refused"));
  EXPECT_FALSE(failure_of(refused).has_value());
}

TEST(CaseReport, ACliWithoutACommand) {
  // The line itself would parse to Whoami, so a result without a command is handed to failure_of
  // directly.
  constexpr auto kase = here(line("kav", "whoami"), expect<Whoami>("expected Whoami, got "));
  EXPECT_EQ(failure_of(kase, Result<Cli>(Cli{})),
            "expected a command, but the parsed line holds none");
}

}  // namespace
}  // namespace kav::suite
