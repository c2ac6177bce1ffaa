// The installed manual page as `man -l` shows it: every visible command with its synopsis and
// arguments, nothing hidden, the exit statuses and the version.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "cli/grammar.hpp"
#include "cmdline/builtins.hpp"
#include "cmdline/help.hpp"
#include "outside.hpp"

namespace kav::test {
namespace {

using cmdline::CommandSpec;

// The page's lines with their indentation taken off; wide enough that no paragraph is broken.
std::vector<std::string> shown_page() {
  const auto page = installed_prefix() / "share" / "man" / "man1" / "kav.1";
  const Ran ran = run("MANWIDTH=1000 man -P cat -l " + sh_quoted(page.string()) + " 2>&1");
  EXPECT_EQ(ran.status, 0) << ran.output;
  std::vector<std::string> lines;
  for (const std::string& line : lines_of(ran.output)) {
    const std::size_t start = line.find_first_not_of(' ');
    lines.push_back(start == std::string::npos ? "" : line.substr(start));
  }
  return lines;
}

class ManPage : public testing::Test {
 protected:
  static void SetUpTestSuite() { lines_ = new std::vector<std::string>(shown_page()); }  // NOLINT
  static void TearDownTestSuite() {
    delete lines_;
    lines_ = nullptr;
  }

  // The number of the first line at or after `from` that starts with `text`, or npos.
  static std::size_t find(std::string_view text, std::size_t from = 0) {
    for (std::size_t index = from; index < lines_->size(); ++index) {
      if ((*lines_)[index].starts_with(text)) {
        return index;
      }
    }
    return std::string::npos;
  }

  static std::size_t find_line(std::string_view text, std::size_t from = 0) {
    const std::size_t index = find(text, from);
    return index == std::string::npos || (*lines_)[index] == text ? index
                                                                  : find_line(text, index + 1);
  }

  static bool contains(std::string_view text) {
    return std::ranges::any_of(
        *lines_, [text](const std::string& line) { return line.find(text) != std::string::npos; });
  }

  // The headings of the visible children of `command`, in the order help lists them, each with
  // its about text and its arguments after it; no heading for a hidden one.
  static void expect_documented(const CommandSpec& command,
                                const std::string& path,
                                std::size_t& at) {
    for (const CommandSpec* child : command.children) {
      const std::string heading = path + ' ' + std::string(child->name);
      if (child->hidden) {
        EXPECT_EQ(find_line(heading), std::string::npos) << "hidden " << heading << " is shown";
        continue;
      }
      const std::size_t found = find_line(heading, at);
      ASSERT_NE(found, std::string::npos) << heading << " is missing or out of order";
      at = found;
      EXPECT_NE(find_line(child->about, at), std::string::npos) << heading;
      for (const cmdline::ArgSpec& arg : child->args) {
        const std::string shown =
            arg.positional ? std::string(arg.value_name) : "--" + std::string(arg.long_name);
        const std::size_t tag = find(shown, at);
        EXPECT_NE(tag, std::string::npos) << heading << ": " << shown;
        // A switch is optional by nature: it says nothing more than its help.
        if (arg.is_switch() && arg.help.empty() && tag != std::string::npos) {
          EXPECT_NE((*lines_)[tag + 1], "Optional.") << heading << ": " << shown;
        }
        if (arg.default_value) {
          EXPECT_TRUE(contains("Default: " + std::string(*arg.default_value) + '.')) << heading;
        }
      }
      expect_documented(*child, heading, at);
    }
    if (!command.children.empty()) {
      const std::string help = path + ' ' + std::string(cmdline::help_command.name);
      const std::size_t found = find_line(help, at);
      ASSERT_NE(found, std::string::npos) << help << " is missing or out of order";
      at = found;
    }
  }

  static std::vector<std::string>* lines_;
};

std::vector<std::string>* ManPage::lines_ = nullptr;

TEST_F(ManPage, DocumentsEveryVisibleCommandAndNoHiddenOne) {
  const CommandSpec& root = cli::grammar();
  std::size_t at = find_line("COMMANDS");
  ASSERT_NE(at, std::string::npos);
  expect_documented(root, std::string(root.name), at);
  for (const CommandSpec* child : root.children) {
    for (const cmdline::AliasSpec& alias : child->aliases) {
      EXPECT_FALSE(contains("kav " + std::string(alias.name))) << alias.name;
    }
  }
}

TEST_F(ManPage, ShowsSynopsesAsDeclared) {
  for (const std::string_view synopsis : {
           "kav setup ID [MODE]",
           "kav stop [ID] [--all]",
           "kav new-alarm SELF_ID TIME_SPEC [--message-file MESSAGE_FILE] [MESSAGE]...",
           "kav live signoff ID [HAS_PSYCHE] [-m|--message MESSAGE]",
           "kav live COMMAND",
           "kav help [COMMAND]...",
       }) {
    EXPECT_NE(find_line(synopsis), std::string::npos) << synopsis;
  }
}

TEST_F(ManPage, HasNameExitStatusAndVersion) {
  const CommandSpec& root = cli::grammar();
  EXPECT_NE(find_line("kav - " + std::string(root.about)), std::string::npos);
  const std::size_t status = find_line("EXIT STATUS");
  ASSERT_NE(status, std::string::npos);
  EXPECT_NE(find("0 ", status), std::string::npos);
  EXPECT_NE(find("2 ", status), std::string::npos);
  // The footer: the program, its version, the date and the page's name.
  EXPECT_NE(find("kav " + std::string(root.version) + ' ', status), std::string::npos);
}

}  // namespace
}  // namespace kav::test
