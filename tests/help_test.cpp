// Help, version and usage: what each request shows, and what listings leave out.
#include <algorithm>
#include <sstream>

#include <gtest/gtest.h>

#include "cli/grammar.hpp"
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
  EXPECT_NE(request({"help", "help"}).message.find("Usage: kav help [COMMAND]..."),
            std::string::npos);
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

// The declared texts, measured against the byte lengths they are known to have.
TEST(Texts, LongTextsAreCompleteToTheByte) {
  EXPECT_EQ(cli::command_spec<cli::live::Fork>.about.size(), 207U);
  EXPECT_EQ(cli::command_spec<cli::live::PickSpec>.about.size(), 264U);
  EXPECT_EQ(cli::command_spec<cli::live::Fork>.args[0].help.size(), 74U);
  EXPECT_EQ(cli::command_spec<cli::live::Fork>.args[1].help.size(), 54U);
  EXPECT_EQ(cli::command_spec<cli::live::PickSpec>.args[0].help.size(), 130U);
  EXPECT_EQ(cli::command_spec<cli::live::Signoff>.args[2].help.size(), 51U);
}

}  // namespace
}  // namespace kav::test
