// The one-line rendering: escapes of texts and paths, and the forms of field values.
#include "cli/render.hpp"

#include <sstream>

#include <gtest/gtest.h>

namespace kav::cli {
namespace {

// Views rather than C strings, so that a text can hold a NUL.
struct Escape {
  std::string_view text;
  std::string_view rendered;
};

class TextEscape : public testing::TestWithParam<Escape> {};

// The conversion to std::string makes this the rendering of a text, not of a path. The expected
// side includes the surrounding quotes.
TEST_P(TextEscape, ShowsEveryCharacterOnOneLine) {
  EXPECT_EQ(value_text(std::string(GetParam().text)), GetParam().rendered);
}

INSTANTIATE_TEST_SUITE_P(
    Characters,
    TextEscape,
    testing::Values(Escape{"", R"("")"},
                    Escape{R"(say "hi")", R"("say \"hi\"")"},
                    Escape{R"(a\b)", R"("a\\b")"},
                    Escape{"it's", R"("it's")"},
                    Escape{"a\nb\rc\td", R"("a\nb\rc\td")"},
                    Escape{std::string_view("a\0b", 3), R"("a\0b")"},
                    Escape{"\x1b[31m\x7f", R"("\u{1b}[31m\u{7f}")"},
                    // Combining marks extend the character before them.
                    Escape{"e\u0301", R"("e\u{301}")"},
                    Escape{"\u0301", R"("\u{301}")"},
                    // Format, separator other than the blank, private use, unassigned.
                    Escape{"a\u200bb\u200dc\ufeff", R"("a\u{200b}b\u{200d}c\u{feff}")"},
                    Escape{"a\u00a0b c\u2028d\u2029", R"("a\u{a0}b c\u{2028}d\u{2029}")"},
                    Escape{"\ue000\U0010fffd", R"("\u{e000}\u{10fffd}")"},
                    Escape{"\u0378", R"("\u{378}")"},
                    // Printable text of any script stays as it is.
                    Escape{"caf\u00e9 \u4e2d\u6587 \U0001f600 \u2014",
                           "\"caf\u00e9 \u4e2d\u6587 \U0001f600 \u2014\""}));

// A path may hold bytes that are not UTF-8. Those appear one by one as \xNN, while the valid parts
// follow the rules for texts.
TEST(PathRendering, ShowsEachByteThatIsNotUtf8AsHex) {
  const auto path_text = [](std::string_view bytes) {
    return value_text(std::filesystem::path(std::string(bytes)));
  };
  EXPECT_EQ(path_text("/tmp/body.txt"), R"("/tmp/body.txt")");
  // The literal is split because a hex escape takes every hex digit that follows it, and "b" is
  // one.
  EXPECT_EQ(path_text("a\xff"
                      "b"),
            R"("a\xffb")");
  // 0xC3 opens a two-byte sequence that the end of the path cuts short, so it is shown as a byte
  // and the letters before it stay.
  EXPECT_EQ(path_text("caf\xc3"), R"("caf\xc3")");
  // Decoded leniently, these two bytes would give 0x2F. UTF-8 forbids the longer form, so both are
  // shown.
  EXPECT_EQ(path_text("\xc0\xaf"), R"("\xc0\xaf")");          // overlong '/'
  EXPECT_EQ(path_text("\xed\xa0\x80"), R"("\xed\xa0\x80")");  // a surrogate
  EXPECT_EQ(path_text("\x0f\n\"\u00e9"), R"("\u{f}\n\"é")");
}

TEST(ValueRendering, WritesEachFieldType) {
  EXPECT_EQ(value_text(true), "true");
  EXPECT_EQ(value_text(false), "false");
  EXPECT_EQ(value_text(std::uint64_t{0}), "0");
  // The largest 64-bit value, which would come out negative if it passed through a signed type.
  EXPECT_EQ(value_text(std::uint64_t{18446744073709551615U}), "18446744073709551615");
  EXPECT_EQ(value_text(std::uint32_t{4294967295U}), "4294967295");
  // An optional wraps the form its content has alone: texts and paths keep their quotes inside
  // Some, numbers stay bare.
  EXPECT_EQ(value_text(std::optional<std::string>{}), "None");
  EXPECT_EQ(value_text(std::optional<std::string>{"x"}), R"(Some("x"))");
  EXPECT_EQ(value_text(std::optional<std::uint64_t>{600}), "Some(600)");
  EXPECT_EQ(value_text(std::optional<std::filesystem::path>{"b.txt"}), R"(Some("b.txt"))");
  EXPECT_EQ(value_text(std::vector<std::string>{}), "[]");
  EXPECT_EQ(value_text(std::vector<std::string>{"a", "b\"c"}), R"(["a", "b\"c"])");
}

TEST(CommandRendering, NamesTheVariantAndEveryField) {
  // A command without fields is its bare name, with no braces.
  EXPECT_EQ(to_string(Commands{Whoami{}}), "Whoami");
  // The nested live command is rendered as the value of a field called `command`.
  EXPECT_EQ(to_string(Commands{Live{live::ListPsyches{}}}), "Live { command: ListPsyches }");
  // The escapes also apply inside Some and inside a list, so the newline in the message cannot
  // break the line.
  EXPECT_EQ(to_string(Commands{NewAlarm{"me", "5m", std::filesystem::path("a\xff"), {"x\ny"}}}),
            R"(NewAlarm { self_id: "me", time_spec: "5m", message_file: Some("a\xff"), )"
            R"(message: ["x\ny"] })");
  EXPECT_EQ(
      to_string(Commands{PsycheWrapper{"me", 600, 4294967295U, "main"}}),
      R"(PsycheWrapper { self_id: "me", period: 600, gen: 4294967295, session_name: "main" })");
  // Rendered directly, a live command has no Live wrapper around it.
  EXPECT_EQ(to_string(LiveCommands{live::Fork{"a", "b", std::nullopt}}),
            R"(Fork { src: "a", new_id: "b", period: None })");
}

// Comparing the stream with to_string shows that the two agree; comparing it with a literal also
// fixes what they agree on.
TEST(CommandRendering, WritesTheSameTextToAStream) {
  const Commands command = Send{"t\"", "f", std::nullopt, true};
  std::ostringstream stream;
  stream << command;
  EXPECT_EQ(stream.str(), to_string(command));
  EXPECT_EQ(stream.str(),
            R"(Send { target: "t\"", from: Some("f"), reply_to: None, deferred: true })");
}

}  // namespace
}  // namespace kav::cli
