// Accepted lines: each row is a line and the rendering of the value it must become, so one table
// checks the grammar, the binding and the rendering together.
#include <gtest/gtest.h>

#include "line_tables.hpp"

namespace kav::test {
namespace {

class AcceptedLine : public testing::TestWithParam<Accepted> {};

TEST_P(AcceptedLine, BecomesTheExpectedValue) {
  const auto parsed = parse_words(GetParam().words);
  ASSERT_TRUE(parsed) << parsed.error().message;
  ASSERT_TRUE(parsed->command.has_value());
  EXPECT_EQ(cli::to_string(*parsed->command), GetParam().rendering);
}

INSTANTIATE_TEST_SUITE_P(Messaging, AcceptedLine, testing::ValuesIn(accepted_messaging));

INSTANTIATE_TEST_SUITE_P(SessionAndMaintenance,
                         AcceptedLine,
                         testing::ValuesIn(accepted_session_and_maintenance));

INSTANTIATE_TEST_SUITE_P(Live, AcceptedLine, testing::ValuesIn(accepted_live));

}  // namespace
}  // namespace kav::test
