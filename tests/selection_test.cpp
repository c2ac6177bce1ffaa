// The choice of cli_parse's cases from its own words and GoogleTest's filter, and the verdict on
// a case that is expected to fail.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "registry.hpp"

namespace kav::suite {
namespace {

// If the words are refused, the expectation records the message and the std::get after it throws,
// so no test goes on with a made-up request. The names in the result are views of string literals,
// so they outlive the temporary array passed in.
template <std::size_t N>
Request request_of(const std::array<std::string_view, N>& words) {
  auto read = read_request(words);
  EXPECT_TRUE(std::holds_alternative<Request>(read)) << std::get<UsageError>(read).message;
  return std::get<Request>(read);
}

// The counterpart of request_of. Accepted words are recorded as a failure and give an empty
// string, which keeps std::get from throwing and lets the caller's remaining checks run.
template <std::size_t N>
std::string usage_error_of(const std::array<std::string_view, N>& words) {
  auto read = read_request(words);
  EXPECT_TRUE(std::holds_alternative<UsageError>(read)) << "the words were accepted";
  return std::holds_alternative<UsageError>(read) ? std::get<UsageError>(read).message : "";
}

// An unexpected usage error is recorded with its message, and the empty list returned then fails
// the caller's comparison too. The default filter "*" leaves the choice to the words alone.
std::vector<std::string_view> names_selected(const Request& request,
                                             std::string_view filter = "*") {
  auto selection = select_cases(CASE_REGISTRY, request, filter);
  if (const auto* error = std::get_if<UsageError>(&selection)) {
    ADD_FAILURE() << error->message;
    return {};
  }
  std::vector<std::string_view> names;
  for (const CaseDescriptor& descriptor : std::get<std::vector<CaseDescriptor>>(selection)) {
    names.push_back(descriptor.name);
  }
  return names;
}

// Expects the selection to be refused and returns the reason. If cases were selected after all,
// that is recorded and the empty string matches none of the expected messages.
std::string selection_error(const Request& request, std::string_view filter = "*") {
  auto selection = select_cases(CASE_REGISTRY, request, filter);
  EXPECT_TRUE(std::holds_alternative<UsageError>(selection)) << "some case was selected";
  return std::holds_alternative<UsageError>(selection) ? std::get<UsageError>(selection).message
                                                       : "";
}

TEST(Request, WordsAreNamesAndTheOptionsAreFlags) {
  // No words at all is a valid request with every flag off.
  const Request none = request_of(std::array<std::string_view, 0>{});
  EXPECT_TRUE(none.names.empty());
  EXPECT_FALSE(none.exact || none.list || none.help);

  // Options may stand between names; the names keep the order in which they were typed.
  const Request request =
      request_of(std::array<std::string_view, 4>{"parse_setup", "--exact", "parse_ring", "--list"});
  EXPECT_EQ(request.names, (std::vector<std::string_view>{"parse_setup", "parse_ring"}));
  EXPECT_TRUE(request.exact);
  EXPECT_TRUE(request.list);
  EXPECT_FALSE(request.help);

  EXPECT_TRUE(request_of(std::array<std::string_view, 1>{"--help"}).help);
}

// The second word would set a flag anywhere else. Here it must end up among the names and leave
// `exact` off.
TEST(Request, AfterTwoDashesEveryWordIsAName) {
  const Request request =
      request_of(std::array<std::string_view, 3>{"--", "--exact", "parse_setup"});
  EXPECT_EQ(request.names, (std::vector<std::string_view>{"--exact", "parse_setup"}));
  EXPECT_FALSE(request.exact);
}

TEST(Request, AnUnknownOptionOrAnEmptyWordIsAUsageError) {
  // An option has to match whole: one that merely begins with --exact is unknown, and the message
  // repeats it as typed.
  EXPECT_EQ(usage_error_of(std::array<std::string_view, 1>{"--exactly"}),
            "unknown option '--exactly' (--help lists the options)");
  // There is no short form of --help.
  EXPECT_EQ(usage_error_of(std::array<std::string_view, 1>{"-h"}),
            "unknown option '-h' (--help lists the options)");
  EXPECT_EQ(usage_error_of(std::array<std::string_view, 1>{"--gtest_filtr=x"}),
            "unknown option '--gtest_filtr=x' (--help lists the options)");
  // Every name contains the empty string, so taking this word as a name would select all cases.
  EXPECT_EQ(usage_error_of(std::array<std::string_view, 1>{""}),
            "an empty word selects no case by its name");
}

// A pattern must cover the whole of the full name, cli_parse.NAME, from its first character to its
// last.
TEST(Filter, GoogleTestPatterns) {
  EXPECT_TRUE(filter_selects("*", "cli_parse.parse_setup"));
  // An empty filter selects everything, as "*" does.
  EXPECT_TRUE(filter_selects("", "cli_parse.parse_setup"));
  EXPECT_TRUE(filter_selects("*parse_setup", "cli_parse.parse_setup"));
  // Without a star at the end, the name must stop where the pattern does.
  EXPECT_FALSE(filter_selects("*parse_setup", "cli_parse.parse_setup_with_mode"));
  EXPECT_TRUE(filter_selects("cli_parse.parse_setup", "cli_parse.parse_setup"));
  EXPECT_FALSE(filter_selects("parse_setup", "cli_parse.parse_setup"));
  EXPECT_FALSE(filter_selects("parse_setup.*", "cli_parse.parse_setup"));
  // A question mark stands for exactly one character: it takes the "r" of "ring", but cannot take
  // the "rr" in the next check.
  EXPECT_TRUE(filter_selects("cli_parse.parse_?ing", "cli_parse.parse_ring"));
  EXPECT_FALSE(filter_selects("cli_parse.parse_?ing", "cli_parse.parse_rring"));
  // The stars take "x", "xx" and "xx" around the letters a, b and c. With one more "x" at the end,
  // as in the next check, nothing in the pattern can take it.
  EXPECT_TRUE(filter_selects("*a*b*c", "xaxxbxxc"));
  EXPECT_FALSE(filter_selects("*a*b*c", "xaxxbxxcx"));
}

// Colons separate alternatives, and one match is enough. The dash starts the negative patterns,
// and a match with one of them excludes the name whatever the positive ones say.
TEST(Filter, AlternativesAndNegativePatterns) {
  EXPECT_TRUE(filter_selects("*ring:*setup", "cli_parse.parse_setup"));
  EXPECT_TRUE(filter_selects("*ring:*setup", "cli_parse.parse_ring"));
  EXPECT_FALSE(filter_selects("*ring:*setup", "cli_parse.parse_send"));
  // With nothing before the dash, every name counts as selected until a negative pattern removes
  // it.
  EXPECT_TRUE(filter_selects("-*live*", "cli_parse.parse_setup"));
  EXPECT_FALSE(filter_selects("-*live*", "cli_parse.parse_live_stop"));
  // The colon after the dash continues the negative list, so "*all" excludes here: parse_stop_all
  // matches "*stop*" and is still dropped.
  EXPECT_TRUE(filter_selects("*stop*-*live*:*all", "cli_parse.parse_stop_id"));
  EXPECT_FALSE(filter_selects("*stop*-*live*:*all", "cli_parse.parse_stop_all"));
}

TEST(Selection, NoWordsAndTheDefaultFilterSelectAllInRegistryOrder) {
  const auto names = names_selected(Request{});
  // Fatal, so that a wrong count is reported by itself before the names are compared in order.
  ASSERT_EQ(names.size(), case_count);
  EXPECT_TRUE(std::ranges::equal(names, CASE_REGISTRY, {}, {}, &CaseDescriptor::name));
}

TEST(Selection, AWordSelectsTheNamesThatContainIt) {
  // Containment is the default, so the word finds its place in the middle of one name and at the
  // end of the other.
  const auto names = names_selected(Request{.names = {"live_stop"}});
  EXPECT_EQ(names, (std::vector<std::string_view>{"parse_live_stop", "parse_live_stop_all"}));
  EXPECT_EQ(names_selected(Request{.names = {"parse_live"}}).size(), 15U);
}

// The order of the words does not matter and a repeated word adds nothing: "ask" is typed second
// but its case comes first, and parse_stop_id appears once.
TEST(Selection, SeveralWordsSelectTheUnionInRegistryOrder) {
  EXPECT_EQ(names_selected(Request{.names = {"stop_id", "ask", "stop_id"}}),
            (std::vector<std::string_view>{"parse_ask_alias", "parse_stop_id"}));
}

// These results also follow the registry, not the order of the words.
TEST(Selection, ExactWordsAreWholeNames) {
  EXPECT_EQ(names_selected(Request{.names = {"parse_setup", "parse_ring"}, .exact = true}),
            (std::vector<std::string_view>{"parse_ring", "parse_setup"}));
}

TEST(Selection, TheFilterNarrowsWhatTheWordsSelect) {
  // A case must satisfy both sides: the word keeps the live cases, and the filter then keeps those
  // that match one of its two alternatives.
  EXPECT_EQ(
      names_selected(Request{.names = {"parse_live"}}, "*stop*:*list"),
      (std::vector<std::string_view>{"parse_live_list", "parse_live_stop", "parse_live_stop_all"}));
  // Without words the filter works on the whole registry, and its negative part removes the live
  // cases that "*stop*" had let in.
  EXPECT_EQ(names_selected(Request{}, "*stop*-*live*"),
            (std::vector<std::string_view>{"parse_stop_all", "parse_stop_id"}));
}

TEST(Selection, AWordThatSelectsNoCaseIsNamed) {
  // The first word does select a case, yet the request as a whole is refused, so a mistyped name
  // cannot go unnoticed beside a correct one.
  EXPECT_EQ(selection_error(Request{.names = {"parse_setup", "parse_stup"}}),
            "no case name contains 'parse_stup' (--list names them all)");
  // By containment this word would find parse_setup; with `exact` it finds nothing, and the
  // message is worded differently.
  EXPECT_EQ(selection_error(Request{.names = {"parse_setu"}, .exact = true}),
            "no case is named 'parse_setu' (--list names them all)");
}

TEST(Selection, AFilterThatSelectsNoCaseIsNamed) {
  // The filter is a case name without its prefix, so the message can offer the corrected filter.
  // The next one is no case name and gets just the naming rule.
  EXPECT_EQ(selection_error(Request{}, "parse_setup"),
            "no case matches --gtest_filter=parse_setup (the harness names a case "
            "cli_parse.NAME: --gtest_filter=cli_parse.parse_setup would do)");
  EXPECT_EQ(selection_error(Request{}, "nothing*"),
            "no case matches --gtest_filter=nothing* (the harness names a case cli_parse.NAME)");
  // Here the words are not blamed singly: the message lists them all together with the filter,
  // since it is the combination that leaves no case.
  EXPECT_EQ(selection_error(Request{.names = {"parse_live", "gsd"}}, "*doctor*"),
            "no case matches both the words 'parse_live' 'gsd' and --gtest_filter=*doctor*");
}

// In the second argument and in the result alike, nullopt stands for a pass and a text for the
// failure message.
TEST(Verdict, AnExpectedPassReportsTheFailureAsItIs) {
  EXPECT_EQ(verdict(PassExpected{}, std::nullopt), std::nullopt);
  EXPECT_EQ(verdict(PassExpected{}, "field `id` differs"), "field `id` differs");
}

// Without a text, whatever message the case fails with will do. With one, it has to occur
// somewhere in the message.
TEST(Verdict, AnExpectedFailureMetPasses) {
  EXPECT_EQ(verdict(FailureExpected{}, "anything"), std::nullopt);
  EXPECT_EQ(verdict(FailureExpected{"got Stop"}, "expected Setup, got Stop { id: None }"),
            std::nullopt);
}

TEST(Verdict, AnExpectedFailureMissedFailsAndSaysHow) {
  // A pass is itself the failure here. The wording depends on whether a text was expected, which
  // the next check shows.
  EXPECT_EQ(verdict(FailureExpected{}, std::nullopt),
            "the case passed, but it is expected to fail");
  EXPECT_EQ(verdict(FailureExpected{"got Stop"}, std::nullopt),
            "the case passed, but it is expected to fail with a message containing \"got Stop\"");
  // The case did fail, but for another reason. Its own message is added on a second line so that
  // the real cause is not lost.
  EXPECT_EQ(verdict(FailureExpected{"got Stop"}, "field `id` differs"),
            "the case failed as expected, but its message does not contain \"got Stop\"\n"
            "  message: field `id` differs");
}

}  // namespace
}  // namespace kav::suite
