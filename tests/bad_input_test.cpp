// Whatever an argument vector holds, the answer is a value or a clear error.
#include <gtest/gtest.h>

#include "lines.hpp"

namespace kav::test {
namespace {

using cmdline::ErrorKind;

TEST(BadInput, EmptyVectorsAndEmptyWords) {
  EXPECT_EQ(cli::parse_cli(std::span<const std::string_view>{}).error().kind,
            ErrorKind::display_help_on_empty);
  EXPECT_EQ(cli::parse_cli({"kav"}).error().kind, ErrorKind::display_help_on_empty);
  EXPECT_EQ(cli::parse_cli({"", ""}).error().kind, ErrorKind::unrecognized_subcommand);
  const auto empty_id = parse_words({"setup", ""});
  ASSERT_TRUE(empty_id);
  EXPECT_EQ(cli::to_string(*empty_id->command), R"(Setup { id: "", mode: "listen" })");
}

TEST(BadInput, NulBytesStayInsideTheirWord) {
  const auto parsed = parse_words(
      {"send", std::string_view("ta\0rget", 7), "--reply-to", std::string_view("\0", 1)});
  ASSERT_TRUE(parsed) << parsed.error().message;
  EXPECT_EQ(cli::to_string(*parsed->command),
            R"(Send { target: "ta\0rget", from: None, reply_to: Some("\0"), deferred: false })");
  const auto unknown = parse_words({std::string_view("setup\0", 6), "x"});
  EXPECT_EQ(unknown.error().kind, ErrorKind::unrecognized_subcommand);
  EXPECT_NE(unknown.error().message.find(R"('setup\0')"), std::string::npos);
}

TEST(BadInput, TextMustBeUtf8ButAPathKeepsItsBytes) {
  const auto text = parse_words({"new-alarm", "me", "5m", "hi", "\xc3\x28"});
  EXPECT_EQ(text.error().kind, ErrorKind::invalid_value);
  EXPECT_NE(text.error().message.find(R"(invalid value '\xc3(' for '[MESSAGE]...')"),
            std::string::npos)
      << text.error().message;

  const std::string_view raw_path("\xff\xfe/\xc3\x28\x00x", 7);
  const auto path = parse_words({"new-alarm", "me", "5m", "--message-file", raw_path});
  ASSERT_TRUE(path) << path.error().message;
  const auto& alarm = std::get<cli::NewAlarm>(*path->command);
  ASSERT_TRUE(alarm.message_file.has_value());
  EXPECT_EQ(alarm.message_file->native(), raw_path);
}

TEST(BadInput, MessagesEscapeWhatTheyQuote) {
  const auto parsed = parse_words({"\x1b]2;owned\x07"});
  ASSERT_FALSE(parsed);
  EXPECT_NE(parsed.error().message.find(R"('\u{1b}]2;owned\u{7}')"), std::string::npos);
  EXPECT_EQ(parsed.error().message.find('\x1b'), std::string::npos);
}

TEST(BadInput, HugeLines) {
  const std::string megabytes(8 << 20, 'x');
  const auto long_word = parse_words({"setup", megabytes});
  ASSERT_TRUE(long_word);
  EXPECT_EQ(std::get<cli::Setup>(*long_word->command).id.size(), megabytes.size());

  Words many{"live", "context-save", "me"};
  many.resize(100'003, "word");
  const auto trailing = parse_words(many);
  ASSERT_TRUE(trailing);
  const auto& live = std::get<cli::Live>(*trailing->command);
  EXPECT_EQ(std::get<cli::live::ContextSave>(live.command).summary.size(), 100'000U);

  Words extra{"setup", "a", "b"};
  extra.resize(100'003, "c");
  EXPECT_EQ(parse_words(extra).error().kind, ErrorKind::unexpected_argument);

  Words repeated{"poll", "myid"};
  repeated.resize(10'002, "--live");
  EXPECT_EQ(parse_words(repeated).error().kind, ErrorKind::repeated_argument);
}

}  // namespace
}  // namespace kav::test
