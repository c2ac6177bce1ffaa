// Rejected lines: each row is a line, the kind of error it must give, a piece of text that the
// message must hold (the argument or word it names) and, in some rows, one that it must not.
#include <gtest/gtest.h>

#include "cmdline/message.hpp"
#include "line_tables.hpp"

namespace kav::test {
namespace {

class RejectedLine : public testing::TestWithParam<Rejected> {};

TEST_P(RejectedLine, GivesTheExpectedError) {
  const auto parsed = parse_line_of(GetParam().words);
  ASSERT_FALSE(parsed) << cli::to_string(*parsed->command);
  EXPECT_EQ(cmdline::name_of(parsed.error().kind()), cmdline::name_of(GetParam().kind));
  // Wide enough that no message is wrapped, so that a piece can be looked for whole.
  const std::string message = cmdline::message(parsed.error(), {.width = 1000});
  EXPECT_NE(message.find(GetParam().names), std::string::npos) << message;
  if (!GetParam().absent.empty()) {
    EXPECT_EQ(message.find(GetParam().absent), std::string::npos) << message;
  }
}

INSTANTIATE_TEST_SUITE_P(MissingArguments,
                         RejectedLine,
                         testing::ValuesIn(rejected_missing_arguments));

INSTANTIATE_TEST_SUITE_P(UnknownWords, RejectedLine, testing::ValuesIn(rejected_unknown_words));

INSTANTIATE_TEST_SUITE_P(ExtraWords, RejectedLine, testing::ValuesIn(rejected_extra_words));

INSTANTIATE_TEST_SUITE_P(BadValues, RejectedLine, testing::ValuesIn(rejected_bad_values));

INSTANTIATE_TEST_SUITE_P(OptionMisuse, RejectedLine, testing::ValuesIn(rejected_option_misuse));

}  // namespace
}  // namespace kav::test
