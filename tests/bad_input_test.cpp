// Whatever an argument vector holds, the answer is a value or a clear error.
#include <gtest/gtest.h>

#include "lines.hpp"

namespace kav::test {
namespace {

using cmdline::ErrorKind;

// The first word of the vector is taken as the program's name whatever it holds. So {"kav"} counts
// as empty input, while {"", ""} fails on its second word, which names no command.
TEST(BadInput, EmptyVectorsAndEmptyWords) {
  EXPECT_EQ(cli::parse_cli(std::span<const std::string_view>{}).error().kind,
            ErrorKind::display_help_on_empty);
  EXPECT_EQ(cli::parse_cli({"kav"}).error().kind, ErrorKind::display_help_on_empty);
  EXPECT_EQ(cli::parse_cli({"", ""}).error().kind, ErrorKind::unrecognized_subcommand);
  // An empty word still counts as given, so the required id is bound to "" instead of being
  // reported as missing.
  const auto empty_id = parse_words({"setup", ""});
  ASSERT_TRUE(empty_id);
  EXPECT_EQ(cli::to_string(*empty_id->command), R"(Setup { id: "", mode: "listen" })");
}

TEST(BadInput, NulBytesStayInsideTheirWord) {
  // The lengths are spelled out because a view built from a plain literal stops at the first NUL:
  // "ta\0rget" would shrink to "ta", and "\0" to nothing.
  const auto parsed = parse_words(
      {"send", std::string_view("ta\0rget", 7), "--reply-to", std::string_view("\0", 1)});
  ASSERT_TRUE(parsed) << parsed.error().message;
  // In the raw string, \0 is a backslash and a digit, so this expects the escaped rendering and
  // not a NUL byte.
  EXPECT_EQ(cli::to_string(*parsed->command),
            R"(Send { target: "ta\0rget", from: None, reply_to: Some("\0"), deferred: false })");
  // With its NUL the word is six bytes long and differs from the command setup. A comparison that
  // stopped at the NUL would choose setup and take "x" as its id.
  const auto unknown = parse_words({std::string_view("setup\0", 6), "x"});
  EXPECT_EQ(unknown.error().kind, ErrorKind::unrecognized_subcommand);
  EXPECT_NE(unknown.error().message.find(R"('setup\0')"), std::string::npos);
}

TEST(BadInput, TextMustBeUtf8ButAPathKeepsItsBytes) {
  // 0xC3 opens a two-byte sequence, but 0x28, an ordinary "(", cannot continue it. The bad word
  // follows a good one, so checking just the first item of the list would not be enough. The
  // message escapes the stray byte and leaves "(" readable.
  const auto text = parse_words({"new-alarm", "me", "5m", "hi", "\xc3\x28"});
  EXPECT_EQ(text.error().kind, ErrorKind::invalid_value);
  EXPECT_NE(text.error().message.find(R"(invalid value '\xc3(' for '[MESSAGE]...')"),
            std::string::npos)
      << text.error().message;

  // Seven bytes: two that never occur in UTF-8, a slash, the broken pair from above, a NUL and an
  // x. The explicit length keeps the last two.
  const std::string_view raw_path("\xff\xfe/\xc3\x28\x00x", 7);
  const auto path = parse_words({"new-alarm", "me", "5m", "--message-file", raw_path});
  ASSERT_TRUE(path) << path.error().message;
  const auto& alarm = std::get<cli::NewAlarm>(*path->command);
  ASSERT_TRUE(alarm.message_file.has_value());
  EXPECT_EQ(alarm.message_file->native(), raw_path);
}

// A word given as a text, where it must be valid UTF-8, and as a path, which keeps any bytes.
struct Utf8Word {
  // Views into string literals, which outlive the tests, so copying a row is cheap and leaves
  // nothing dangling.
  std::string_view bytes;
  bool valid;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter; without it a row
// would appear as a dump of the struct's own bytes.
void PrintTo(const Utf8Word& row, std::ostream* out) {
  std::string shown;
  // The text arrives in pieces, which are gathered here so that malformed bytes never reach the
  // test output raw.
  cmdline::write_escaped([&shown](std::string_view piece) { shown.append(piece); }, row.bytes);
  *out << (row.valid ? "valid '" : "invalid '") << shown << '\'';
}

class Utf8Boundary : public testing::TestWithParam<Utf8Word> {};

TEST_P(Utf8Boundary, TextTakesOnlyValidUtf8AndAPathKeepsTheBytes) {
  const auto [bytes, valid] = GetParam();
  // The same bytes go through both kinds of argument: the outcome here depends on the row, while
  // the path below must be accepted for every row.
  const auto text = parse_words({"setup", bytes});
  if (valid) {
    ASSERT_TRUE(text) << text.error().message;
    EXPECT_EQ(std::get<cli::Setup>(*text->command).id, bytes);
  } else {
    // The streamed part is evaluated only when the assertion fails, which is when a result exists
    // to dereference.
    ASSERT_FALSE(text) << cli::to_string(*text->command);
    EXPECT_EQ(text.error().kind, ErrorKind::invalid_value);
    EXPECT_NE(text.error().message.find("for '<ID>': the value is not valid UTF-8"),
              std::string::npos)
        << text.error().message;
  }
  const auto path = parse_words({"new-alarm", "me", "5m", "--message-file", bytes});
  ASSERT_TRUE(path) << path.error().message;
  const auto& alarm = std::get<cli::NewAlarm>(*path->command);
  ASSERT_TRUE(alarm.message_file.has_value());
  EXPECT_EQ(alarm.message_file->native(), bytes);
}

// ASCII is checked eight bytes at a time, so bad bytes sit at the first and last byte of a block
// too. The words cut short are views whose next byte in memory would complete the sequence, so
// that no NUL after the word hides a read past its end.
INSTANTIATE_TEST_SUITE_P(
    Words,
    Utf8Boundary,
    testing::Values(Utf8Word{"\x7F", true},
                    Utf8Word{"\xC2\x80", true},          // U+0080
                    Utf8Word{"\xDF\xBF", true},          // U+07FF
                    Utf8Word{"\xE0\xA0\x80", true},      // U+0800
                    Utf8Word{"\xED\x9F\xBF", true},      // U+D7FF, below the surrogates
                    Utf8Word{"\xEE\x80\x80", true},      // U+E000, above them
                    Utf8Word{"\xEF\xBF\xBF", true},      // U+FFFF
                    Utf8Word{"\xF0\x90\x80\x80", true},  // U+10000
                    Utf8Word{"\xF4\x8F\xBF\xBF", true},  // U+10FFFF
                    Utf8Word{"abcdefg\xC3\xA9jklmn\xF0\x9F\x98\x80stuvwxyz", true},
                    Utf8Word{"\x80", false},
                    Utf8Word{"\xC0\x80", false},
                    Utf8Word{"\xC1\xBF", false},
                    Utf8Word{"\xC2\x7F", false},
                    Utf8Word{"\xC2\xC0", false},
                    Utf8Word{"\xE0\x9F\xBF", false},      // overlong U+07FF
                    Utf8Word{"\xF0\x8F\xBF\xBF", false},  // overlong U+FFFF
                    Utf8Word{"\xED\xA0\x80", false},      // U+D800
                    Utf8Word{"\xF4\x90\x80\x80", false},  // U+110000
                    Utf8Word{"\xF5\x80\x80\x80", false},
                    Utf8Word{"\xF6\x80\x80\x80", false},
                    Utf8Word{"\xF7\x80\x80\x80", false},
                    Utf8Word{"\xF8\x80\x80\x80", false},
                    Utf8Word{"\xF9\x80\x80\x80", false},
                    Utf8Word{"\xFA\x80\x80\x80", false},
                    Utf8Word{"\xFB\x80\x80\x80", false},
                    Utf8Word{"\xFC\x80\x80\x80", false},
                    Utf8Word{"\xFD\x80\x80\x80", false},
                    Utf8Word{"\xFE\x80\x80\x80", false},
                    Utf8Word{"\xFF\x80\x80\x80", false},
                    Utf8Word{"abcdefg\x80ijklmnopqrstuvwx", false},
                    Utf8Word{"abcdefgh\x80jklmnopqrstuvwx", false},
                    Utf8Word{"abcdefghijklmno\x80qrstuvwx", false},
                    Utf8Word{std::string_view("\xC3\xA9", 1), false},
                    Utf8Word{std::string_view("abcdefghijklmnop\xE2\x82\xAC", 18), false},
                    Utf8Word{std::string_view("\xF0\x9F\x98\x80", 3), false}));

TEST(BadInput, MessagesEscapeWhatTheyQuote) {
  // ESC ] 2 ; up to BEL is the sequence that sets a terminal's title, so echoing the word raw
  // would act on the terminal that shows the error.
  const auto parsed = parse_words({"\x1b]2;owned\x07"});
  ASSERT_FALSE(parsed);
  EXPECT_NE(parsed.error().message.find(R"('\u{1b}]2;owned\u{7}')"), std::string::npos);
  // Searches the whole message, so a raw ESC outside the quoted word fails too.
  EXPECT_EQ(parsed.error().message.find('\x1b'), std::string::npos);
}

TEST(BadInput, HugeLines) {
  // 8 << 20 is 8,388,608 bytes in a single word.
  const std::string megabytes(8 << 20, 'x');
  const auto long_word = parse_words({"setup", megabytes});
  ASSERT_TRUE(long_word);
  EXPECT_EQ(std::get<cli::Setup>(*long_word->command).id.size(), megabytes.size());

  Words many{"live", "context-save", "me"};
  // Three words are there already, so this adds 100,000 copies; "me" fills the field before the
  // list, leaving exactly the copies for the summary.
  many.resize(100'003, "word");
  const auto trailing = parse_words(many);
  ASSERT_TRUE(trailing);
  const auto& live = std::get<cli::Live>(*trailing->command);
  EXPECT_EQ(std::get<cli::live::ContextSave>(live.command).summary.size(), 100'000U);

  Words extra{"setup", "a", "b"};
  // Unlike context-save, setup has no list to absorb further words, so the surplus is an error
  // however long it runs.
  extra.resize(100'003, "c");
  EXPECT_EQ(parse_words(extra).error().kind, ErrorKind::unexpected_argument);

  Words repeated{"poll", "myid"};
  // Adds 10,000 copies of a switch that may be given once; repeating it is an error, not a
  // harmless restatement.
  repeated.resize(10'002, "--live");
  EXPECT_EQ(parse_words(repeated).error().kind, ErrorKind::repeated_argument);
}

}  // namespace
}  // namespace kav::test
