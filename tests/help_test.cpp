// Help, version and usage: what each request shows, and what listings leave out.
#include "cmdline/help.hpp"

#include <algorithm>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "cli/grammar.hpp"
#include "cmdline/builtins.hpp"
#include "cmdline/message.hpp"
#include "cmdline/usage.hpp"
#include "lines.hpp"

namespace kav::test {
namespace {

using cmdline::ErrorKind;

cmdline::ParseError request(const Words& words) {
  auto parsed = parse_words(words);
  if (parsed) {
    ADD_FAILURE() << joined(words) << " gave a value";
    return {};
  }
  return std::move(parsed).error();
}

// The names listed under "Commands:", in order: the lines indented by two columns exactly (deeper
// lines carry on a text that wraps).
std::vector<std::string> listed_commands(const std::string& help) {
  std::vector<std::string> names;
  std::istringstream lines(help.substr(help.find("Commands:\n")));
  std::string line;
  std::getline(lines, line);
  while (std::getline(lines, line) && line.starts_with("  ")) {
    if (line[2] != ' ') {
      names.push_back(line.substr(2, line.find(' ', 2) - 2));
    }
  }
  return names;
}

// The visible children of a command in declaration order, then the generated `help`.
std::vector<std::string> visible_children(const cmdline::CommandSpec& command) {
  std::vector<std::string> names;
  for (const cmdline::CommandSpec* child : command.children) {
    if (!child->hidden) {
      names.emplace_back(child->name);
    }
  }
  names.emplace_back("help");
  return names;
}

TEST(Help, RootListsTheVisibleCommandsInOrder) {
  const auto help = request({"--help"});
  EXPECT_EQ(cmdline::name_of(help.kind), cmdline::name_of(ErrorKind::display_help));
  const std::vector<std::string> listed = listed_commands(help.message);
  EXPECT_EQ(listed, visible_children(cli::grammar()));
  // Hidden commands and hidden aliases are not shown.
  for (const std::string_view hidden : {"signoff", "_psyche-wrapper", "hook-check", "deliver"}) {
    EXPECT_EQ(std::ranges::count(listed, hidden), 0) << hidden;
  }
  EXPECT_EQ(help.message.find("aliases"), std::string::npos);
  EXPECT_TRUE(
      help.message.starts_with("Carrier kav messaging for Claude Code\n\nUsage: kav [COMMAND]"));
  EXPECT_NE(help.message.find("-V, --version"), std::string::npos);
}

TEST(Help, LiveListsItsCommandsInOrder) {
  EXPECT_EQ(listed_commands(request({"live", "--help"}).message),
            visible_children(cli::command_spec<cli::Live>));
}

TEST(Help, ShowsArgumentsWithValueNamesHelpAndDefaults) {
  const std::string help = request({"poll", "-h"}).message;
  for (const std::string_view expected : {"Usage: kav poll [OPTIONS] <ID> [MODE]",
                                          "  <ID>",
                                          "  [MODE]  ",
                                          "[default: listen]",
                                          "      --timeout <TIMEOUT>  ",
                                          "TCP accept timeout in milliseconds (default: 500)\n",
                                          "--session-id <SESSION_ID>",
                                          "      --setup\n",
                                          "-h, --help"}) {
    EXPECT_NE(help.find(expected), std::string::npos) << expected << "\nin\n" << help;
  }
  // A default that the help text states already is not repeated.
  EXPECT_EQ(help.find("[default: 500]"), std::string::npos);
  EXPECT_EQ(help.find("--version"), std::string::npos);
  EXPECT_NE(request({"live", "signoff", "--help"}).message.find("-m, --message <MESSAGE>"),
            std::string::npos);
  EXPECT_NE(request({"new-alarm", "-h"}).message.find("[MESSAGE]..."), std::string::npos);
}

TEST(Help, EveryWayOfAskingShowsTheSameText) {
  const std::string live_start = request({"live", "start", "--help"}).message;
  EXPECT_EQ(request({"help", "live", "start"}).message, live_start);
  EXPECT_EQ(request({"live", "help", "start"}).message, live_start);
  EXPECT_EQ(request({"live", "start", "waffle", "-h"}).message, live_start);
  EXPECT_EQ(request({"help"}).message, request({"-h"}).message);
  // Help of a hidden command is there for whoever knows its name.
  EXPECT_EQ(request({"help", "_spine-wrapper"}).message, request({"_spine-wrapper", "-h"}).message);
  // `help` answers to -h and --help as every command does, under any command with commands.
  const std::string help_help = request({"help", "help"}).message;
  EXPECT_NE(help_help.find("Usage: kav help [COMMAND]..."), std::string::npos);
  EXPECT_NE(help_help.find("-h, --help"), std::string::npos);
  for (const Words& words : {Words{"help", "-h"}, Words{"help", "--help"}}) {
    const auto help = request(words);
    EXPECT_EQ(cmdline::name_of(help.kind), cmdline::name_of(ErrorKind::display_help));
    EXPECT_EQ(help.message, help_help) << joined(words);
  }
  const std::string live_help_help = request({"live", "help", "help"}).message;
  EXPECT_NE(live_help_help.find("Usage: kav live help [COMMAND]..."), std::string::npos);
  EXPECT_EQ(request({"live", "help", "-h"}).message, live_help_help);
  EXPECT_EQ(request({"live", "help", "--help"}).message, live_help_help);
  // After the end of its options, `help` reads names only.
  EXPECT_EQ(request({"help", "--", "live", "start"}).message, live_start);
}

TEST(Help, ShownInsteadOfAValueWhenTheLineNamesNothing) {
  const auto root = request({});
  EXPECT_EQ(cmdline::name_of(root.kind), cmdline::name_of(ErrorKind::display_help_on_empty));
  EXPECT_EQ(root.message, request({"--help"}).message);
  const auto live = request({"live"});
  EXPECT_EQ(cmdline::name_of(live.kind), cmdline::name_of(ErrorKind::display_help_on_empty));
  EXPECT_EQ(live.message, request({"live", "--help"}).message);
  EXPECT_EQ(cmdline::name_of(request({"--"}).kind),
            cmdline::name_of(ErrorKind::display_help_on_empty));
}

TEST(Version, AnsweredByTheRootAlone) {
  for (const Words& words : {Words{"-V"}, Words{"--version"}, Words{"-V", "setup"}}) {
    const auto version = request(words);
    EXPECT_EQ(cmdline::name_of(version.kind), cmdline::name_of(ErrorKind::display_version));
    EXPECT_EQ(version.message, "kav 1.9.7");
  }
}

TEST(Usage, NamesTheProgramByTheLastComponentOfItsPath) {
  const auto error = cli::parse_cli({"/opt/kav/bin/kav-dev", "setup"});
  ASSERT_FALSE(error);
  EXPECT_NE(error.error().message.find("Usage: kav-dev setup <ID> [MODE]"), std::string::npos);
  // A name that would put raw control bytes on a terminal, or none at all, gives way to "kav".
  for (const std::string_view program : {"ka\x1b]0;x\x07v", "/usr/bin/", "", "\xff"}) {
    const auto fallback = cli::parse_cli({program, "setup"});
    EXPECT_NE(fallback.error().message.find("Usage: kav setup"), std::string::npos) << program;
  }
}

// How an argument of a grammar written by hand is named and described: its default added unless
// the help states exactly that default already, and a display name at the edge of the room a name
// is gathered in (80 bytes) whole.
TEST(Usage, NamesAndDescribesAnArgument) {
  using cmdline::ArgSpec;
  const std::string long_value(78, 'V');
  const std::string longer_value(79, 'V');
  const struct {
    ArgSpec arg;
    std::string name;
    std::string description;
  } rows[] = {
      {{.id = "w", .long_name = "wait", .value_name = "S", .help = "Seconds", .default_value = "7"},
       "--wait <S>",
       "Seconds [default: 7]"},
      {{.id = "w", .long_name = "wait", .value_name = "S", .default_value = "7"},
       "--wait <S>",
       "[default: 7]"},
      {{.id = "w",
        .long_name = "wait",
        .value_name = "S",
        .help = "Seconds (default: 7)",
        .default_value = "7"},
       "--wait <S>",
       "Seconds (default: 7)"},
      // Help that names another default, one that begins with this one, does not state it.
      {{.id = "w",
        .long_name = "wait",
        .value_name = "S",
        .help = "Seconds (default: 70)",
        .default_value = "7"},
       "--wait <S>",
       "Seconds (default: 70) [default: 7]"},
      // 80 bytes, the room's whole; and one more.
      {{.id = "v", .value_name = long_value, .positional = true, .required = true},
       "<" + long_value + ">",
       ""},
      {{.id = "v", .value_name = longer_value, .positional = true, .required = true},
       "<" + longer_value + ">",
       ""},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(cmdline::display_name(row.arg), row.name);
    EXPECT_EQ(cmdline::described(row.arg), row.description) << row.name;
  }
}

// --- Layout: widths, wrapping and styles

using cmdline::CommandPath;
using cmdline::CommandSpec;
using cmdline::display_width;
using cmdline::TextLayout;
using Chain = std::vector<const CommandSpec*>;

// The commands leading to every help the grammar has, hidden commands and `help` included.
std::vector<Chain> every_help() {
  std::vector<Chain> chains;
  const auto add = [&chains](const auto& self, const Chain& chain) -> void {
    chains.push_back(chain);
    for (const CommandSpec* child : chain.back()->children) {
      Chain longer = chain;
      longer.push_back(child);
      self(self, longer);
    }
    if (!chain.back()->children.empty()) {
      chains.push_back(chain);
      chains.back().push_back(&cmdline::help_command);
    }
  };
  add(add, {&cli::grammar()});
  return chains;
}

std::string help(const Chain& chain, TextLayout layout) {
  return cmdline::help_text(CommandPath{"kav", chain}, layout);
}

std::vector<std::string_view> lines_of(std::string_view text) {
  std::vector<std::string_view> lines;
  for (std::size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n')) {
    lines.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  lines.push_back(text);
  return lines;
}

// Runs of characters between spaces and line ends. In an error, a single-quoted span (in which a
// quote is escaped) counts as one word with the spaces it holds; help texts have apostrophes.
enum class Quotes : bool { ignored, group };

std::vector<std::string> words_of(std::string_view text, Quotes quotes = Quotes::ignored) {
  std::vector<std::string> words;
  std::string word;
  bool quoted = false;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    if (!quoted && (c == ' ' || c == '\n')) {
      if (!word.empty()) {
        words.push_back(std::move(word));
        word.clear();
      }
      continue;
    }
    if (c == '\\' && at + 1 < text.size()) {
      word += c;
      word += text[++at];
      continue;
    }
    quoted = c == '\'' && quotes == Quotes::group ? !quoted : quoted;
    word += c;
  }
  if (!word.empty()) {
    words.push_back(word);
  }
  return words;
}

// No line is wider than the width, unless all it holds after its indentation is one word.
void expect_within(std::string_view text,
                   std::size_t width,
                   std::string_view what,
                   Quotes quotes = Quotes::ignored) {
  for (const std::string_view line : lines_of(text)) {
    const std::string_view content =
        line.substr(std::min(line.find_first_not_of(' '), line.size()));
    EXPECT_TRUE(display_width(line) <= width || words_of(content, quotes).size() == 1)
        << what << " at " << width << " columns: '" << line << "'";
  }
}

std::string without_styles(std::string_view text) {
  std::string plain;
  for (std::size_t escape = text.find('\x1b'); escape != std::string_view::npos;
       escape = text.find('\x1b')) {
    plain += text.substr(0, escape);
    text.remove_prefix(text.find('m', escape) + 1);
  }
  plain += text;
  return plain;
}

constexpr std::size_t unbounded = 1'000'000;

TEST(Layout, EveryHelpFitsItsWidthWithoutLosingOrSplittingAWord) {
  for (const Chain& chain : every_help()) {
    const std::string name(chain.back()->name);
    const std::vector<std::string> words = words_of(help(chain, {.width = unbounded}));
    for (const std::size_t width : {1U, 12U, 30U, 59U, 60U, 61U, 80U, 100U, 183U}) {
      const std::string text = help(chain, {.width = width});
      expect_within(text, width, name);
      EXPECT_EQ(words_of(text), words) << name << " at " << width << " columns";
    }
  }
}

TEST(Layout, NamesAndTextsShareLinesFromSixtyColumns) {
  const Chain poll{&cli::grammar(), &cli::command_spec<cli::Poll>};
  const std::string wide = help(poll, {.width = 80});
  // The widest name leaves its line to itself rather than push every text to the right.
  EXPECT_NE(wide.find("      --timeout <TIMEOUT>        TCP accept timeout"), std::string::npos)
      << wide;
  EXPECT_NE(wide.find("      --pulse-interval <PULSE_INTERVAL>\n" + std::string(33, ' ') +
                      "Pulse interval in seconds."),
            std::string::npos)
      << wide;
  // A name exactly as wide as the room beside the texts keeps its text beside it; one column less
  // and it leaves its line to itself.
  const std::string beside = "      --pulse-interval <PULSE_INTERVAL>  Pulse interval in seconds.";
  EXPECT_NE(help(poll, {.width = 82}).find(beside), std::string::npos) << help(poll, {.width = 82});
  EXPECT_NE(help(poll, {.width = 83}).find(beside), std::string::npos) << help(poll, {.width = 83});
  EXPECT_NE(help(poll, {.width = 81}).find("      --pulse-interval <PULSE_INTERVAL>\n"),
            std::string::npos)
      << help(poll, {.width = 81});
  EXPECT_NE(help(poll, {.width = 60}).find("--timeout <TIMEOUT>  TCP"), std::string::npos);
  const std::string narrow = help(poll, {.width = 59});
  EXPECT_NE(narrow.find("      --timeout <TIMEOUT>\n          TCP accept timeout"),
            std::string::npos)
      << narrow;
}

TEST(Layout, MeasuresDisplayColumns) {
  const std::pair<std::string_view, std::size_t> cases[] = {
      {"plain ascii", 11},
      {"\u2014", 1},         // the dashes of `live fork`
      {"\u6f22\u5b57", 4},   // wide characters
      {"e\u0301", 1},        // a combining accent takes no column
      {"\xff\xfe", 2},       // bytes that are not UTF-8 take one each
      {"\U0001F600 ok", 5},  // an emoji is wide
      {"long enough for the eight-byte path \u2014 then", 42},
  };
  for (const auto& [text, columns] : cases) {
    EXPECT_EQ(display_width(text), columns) << text;
  }
}

// A command of test texts, laid out alone.
std::string help_of_about(std::string_view about, std::size_t width) {
  const CommandSpec command{.name = "x", .about = about};
  const CommandSpec* const chain[] = {&command};
  const std::string text = cmdline::help_text(CommandPath{"x", chain}, {.width = width});
  return text.substr(0, text.find("\n\nUsage:"));
}

TEST(Layout, WrapsByColumnsAndKeepsOverlongWordsWhole) {
  const std::string wide = "\u6f22\u5b57\u6f22\u5b57";  // 8 columns, 12 bytes
  EXPECT_EQ(help_of_about(wide + " " + wide + " " + wide, 17), wide + " " + wide + "\n" + wide);
  EXPECT_EQ(help_of_about("a\u2014b a\u2014b", 7), "a\u2014b a\u2014b");
  EXPECT_EQ(help_of_about("short averyveryverylongword short", 10),
            "short\naveryveryverylongword\nshort");
  // Spaces within a line stay as written; at a break they vanish.
  EXPECT_EQ(help_of_about("one  two   three", 9), "one  two\nthree");
}

TEST(Style, HelpIsStyledOnlyWhenAskedAndOtherwiseTheSame) {
  for (const Chain& chain : every_help()) {
    for (const std::size_t width : {40U, 100U}) {
      const std::string plain = help(chain, {.width = width});
      const std::string styled = help(chain, {.width = width, .styled = true});
      EXPECT_EQ(plain.find('\x1b'), std::string::npos);
      EXPECT_EQ(without_styles(styled), plain) << chain.back()->name << " at " << width;
    }
  }
  const std::string poll =
      help({&cli::grammar(), &cli::command_spec<cli::Poll>}, {.width = 100, .styled = true});
  for (const std::string_view expected :
       {"\x1b[1;4mUsage:\x1b[0m \x1b[1mkav\x1b[0m \x1b[1mpoll\x1b[0m [OPTIONS]",
        "\x1b[1;4mArguments:\x1b[0m\n  \x1b[1m<ID>\x1b[0m",
        "\x1b[1;4mOptions:\x1b[0m",
        "\x1b[1m--timeout\x1b[0m <TIMEOUT>",
        "\x1b[1m-h\x1b[0m, \x1b[1m--help\x1b[0m"}) {
    EXPECT_NE(poll.find(expected), std::string::npos) << expected;
  }
}

// --- Errors as laid out

cmdline::ParseError rejection(const Words& words, TextLayout layout) {
  const auto parsed = parse_line_of(words);
  if (parsed) {
    ADD_FAILURE() << joined(words) << " gave a value";
    return {};
  }
  return cmdline::to_parse_error(parsed.error(), layout);
}

const std::vector<Words> rejected_lines{
    {"sned"},
    {"live", "s"},
    {"poll", "myid", "--timeout", "soon"},
    {"poll", "myid", "--pulse-interval", "-1"},
    {"_psyche-wrapper", "me"},
    {"send", "target", "--deferred=yes"},
    {"live", "commune", "-1"},
    {"poll", "myid", "--timeout", " 5 and more words "},
    {"poll", "myid", "--timeout", "1", "--timeout=2"},
    {"a word with spaces that is much wider than any of the widths"},
    // Words glued from several pieces ("'<ID>':", "'--help'.") that may move to the next line.
    {"poll", "myid", "--timeout", "an-echoed-word-\x01-of-forty-columns"},
    {"setup", "caf\xC3"},
};

// Every width up to past the longest line, so that every piece at some width meets the end of a
// line; styled or not, the same words on the same lines.
TEST(ErrorLayout, WrapsToTheWidthKeepingEchoedWordsWhole) {
  for (const Words& words : rejected_lines) {
    const std::vector<std::string> whole =
        words_of(rejection(words, {.width = unbounded}).message, Quotes::group);
    for (std::size_t width = 10; width <= 90; ++width) {
      const std::string text = rejection(words, {.width = width}).message;
      expect_within(text, width, joined(words), Quotes::group);
      EXPECT_EQ(words_of(text, Quotes::group), whole)
          << joined(words) << " at " << width << " columns";
      EXPECT_EQ(without_styles(rejection(words, {.width = width, .styled = true}).message), text)
          << joined(words) << " styled at " << width << " columns";
    }
  }
}

// A line exactly as wide as the room stays whole, the last line of the text and a word with pieces
// glued to it ("'--help'.") measured as any other; one column less breaks it.
TEST(ErrorLayout, ALineExactlyAsWideAsTheRoomStaysWhole) {
  const std::string whole = "\n\nUsage: kav [COMMAND]\n\nFor more information, try '--help'.";
  const std::string broken = "\n\nUsage: kav [COMMAND]\n\nFor more information, try\n'--help'.";
  const std::string x = "error: unrecognized subcommand 'x'";
  const std::string foobar = "error: unrecognized subcommand\n       'foobar'";
  const std::tuple<Words, std::size_t, std::string> rows[] = {
      {{"x"}, 33, "error: unrecognized subcommand\n       'x'" + broken},
      {{"x"}, 34, x + broken},
      {{"x"}, 35, x + whole},
      {{"foobar"}, 34, foobar + broken},
      {{"foobar"}, 35, foobar + whole},
      {{"foobar"}, 36, foobar + whole},
  };
  for (const auto& [words, width, text] : rows) {
    EXPECT_EQ(rejection(words, {.width = width}).message, text) << joined(words) << " at " << width;
  }
}

TEST(ErrorLayout, StylesLabelsEchoedWordsAndNames) {
  for (const Words& words : rejected_lines) {
    for (const std::size_t width : {30U, 100U}) {
      EXPECT_EQ(without_styles(rejection(words, {.width = width, .styled = true}).message),
                rejection(words, {.width = width}).message)
          << joined(words) << " at " << width;
    }
  }
  const std::string styled = rejection({"sned"}, {.styled = true}).message;
  EXPECT_TRUE(
      styled.starts_with("\x1b[1;31merror:\x1b[0m unrecognized subcommand "
                         "'\x1b[33msned\x1b[0m'"))
      << styled;
  EXPECT_NE(styled.find("  \x1b[32mtip:\x1b[0m a similar subcommand exists: "
                        "'\x1b[1msend\x1b[0m'"),
            std::string::npos)
      << styled;
}

// Errors are first written without breaking lines, and written again with breaking only when a
// line is too wide: both ways must give the same text wherever it fits.
TEST(ErrorLayout, WritingAsItComesAgreesWithFillingLines) {
  const CommandSpec* const root[] = {&cli::grammar()};
  for (const bool styled : {false, true}) {
    std::string texts[2];
    for (const cmdline::Breaking breaking :
         {cmdline::Breaking::none, cmdline::Breaking::at_width}) {
      cmdline::ErrorText text({"kav", root}, {.width = unbounded, .styled = styled}, breaking);
      text.say("two  spaces and a trailing one ").echo("it's", "-- ").say(" then ");
      text.quote("name", "--").say_lines(":\n  indented\n\nafter an empty line ");
      text.tip("tip text ").echo("x");
      texts[breaking == cmdline::Breaking::none ? 0 : 1] = *std::move(text).finish();
    }
    EXPECT_EQ(texts[0], texts[1]);
    EXPECT_NE(without_styles(texts[0]).find("'-- it\\'s' then '--name':\n  indented\n\nafter"),
              std::string::npos)
        << texts[0];
    EXPECT_EQ(texts[0].find(" \n"), std::string::npos) << "a line ends in a space";
  }
}

}  // namespace
}  // namespace kav::test
