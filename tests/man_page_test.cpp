// The installed manual pages as a reader sees them: kav.1 with every visible command, its synopsis
// and arguments, nothing hidden, the exit statuses and the version, and kav-parse.1; as `man -l`
// shows them (groff through man-db) and as mandoc does, at 80 and at 40 columns.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <ostream>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "cli/grammar.hpp"
#include "cmdline/builtins.hpp"
#include "cmdline/help.hpp"
#include "cmdline/layout.hpp"
#include "cmdline/output.hpp"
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
        // Said here unless the help says it already (SaysEachDefaultOnce checks that).
        if (arg.default_value && !cmdline::help_names_default(arg)) {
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

// The pages as a reader sees them at a width: from groff through man-db (what `man -l` uses
// here), and from mandoc.
enum class Renderer : std::uint8_t { groff, mandoc };

struct Reading {
  Renderer renderer;
  std::size_t width;  // MANWIDTH, or mandoc's -O width

  friend void PrintTo(const Reading& reading, std::ostream* out) {
    *out << (reading.renderer == Renderer::groff ? "groff" : "mandoc") << " at " << reading.width;
  }
};

constexpr std::string_view hyphenation = "\u2010";     // what groff writes where it hyphenates
constexpr std::string_view no_break_space = "\u00A0";  // what mandoc writes for "\ "

// The columns a line takes: the pages hold no wide character.
std::size_t columns(std::string_view line) {
  return static_cast<std::size_t>(std::ranges::count_if(
      line, [](char c) { return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U; }));
}

std::size_t indentation(std::string_view line) {
  const std::size_t start = line.find_first_not_of(' ');
  return start == std::string_view::npos ? line.size() : start;
}

std::string trimmed(std::string_view line) {
  const std::size_t start = line.find_first_not_of(' ');
  if (start == std::string_view::npos) {
    return {};
  }
  return std::string(line.substr(start, line.find_last_not_of(' ') + 1 - start));
}

// mandoc's bold and underline are overstrikes ("x\bx", "_\bx"); the reader sees the last one. A
// no-break space reads as a space.
std::string without_overstrikes(std::string_view text) {
  std::string out;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text.substr(at).starts_with(no_break_space)) {
      out += ' ';
      at += no_break_space.size() - 1;
      continue;
    }
    if (text[at] != '\b') {
      out += text[at];
      continue;
    }
    while (!out.empty() && (static_cast<unsigned char>(out.back()) & 0xC0U) == 0x80U) {
      out.pop_back();
    }
    if (!out.empty()) {
      out.pop_back();
    }
  }
  return out;
}

std::vector<std::string> words_of(std::string_view text) {
  std::vector<std::string> words;
  std::size_t at = 0;
  while ((at = text.find_first_not_of(' ', at)) != std::string_view::npos) {
    const std::size_t end = text.find(' ', at);
    words.emplace_back(text.substr(at, end - at));
    at = end == std::string_view::npos ? text.size() : end;
  }
  return words;
}

// A paragraph, a heading or a tagged entry: lines between blank ones, a heading on its own. Its
// text is its words joined by single spaces, a word hyphenated at a line's end joined again.
struct Block {
  std::size_t indent = 0;
  std::vector<std::string> lines;
  std::string text;
};

struct ShownPage {
  std::vector<std::string> lines;
  std::vector<Block> blocks;
  std::string complaints;  // what the renderer wrote on standard error
  std::size_t width = 0;   // the header's, which spans the line length
};

std::vector<Block> blocks_of(const std::vector<std::string>& lines) {
  std::vector<Block> blocks;
  bool open = false;
  for (const std::string& line : lines) {
    const std::vector<std::string> words = words_of(line);
    if (words.empty()) {
      open = false;
      continue;
    }
    const std::size_t indent = indentation(line);
    if (!open || indent < 7) {  // body text is indented 7 columns, headings less
      blocks.push_back({.indent = indent, .lines = {}, .text = {}});
    }
    open = indent >= 7;
    Block& block = blocks.back();
    block.lines.push_back(line);
    for (const std::string& word : words) {
      if (block.text.ends_with(hyphenation)) {
        block.text.resize(block.text.size() - hyphenation.size());
      } else if (!block.text.empty()) {
        block.text += ' ';
      }
      block.text += word;
    }
  }
  return blocks;
}

std::filesystem::path installed_page(std::string_view name) {
  return installed_prefix() / "share" / "man" / "man1" / std::string(name);
}

ShownPage render(std::string_view name, Reading reading) {
  const std::string file = sh_quoted(installed_page(name).string());
  const std::string width = std::to_string(reading.width);
  // A UTF-8 locale, so that a hyphen groff adds is told from one of the text.
  const std::string command =
      reading.renderer == Renderer::groff
          ? "env -u MANOPT -u MANROFFOPT -u MAN_KEEP_FORMATTING LC_ALL=C.UTF-8 MANWIDTH=" + width +
                " man -P cat -l " + file
          : "mandoc -T utf8 -O width=" + width + ' ' + file;
  const Ran shown = run(command + " 2>/dev/null");
  EXPECT_EQ(shown.status, 0) << command;
  ShownPage page;
  page.complaints = run(command + " 2>&1 >/dev/null").output;
  page.lines = lines_of(without_overstrikes(shown.output));
  page.blocks = blocks_of(page.lines);
  if (!page.blocks.empty()) {
    page.width = columns(page.blocks.front().lines.front());
  }
  return page;
}

std::string spelled_option(const cmdline::ArgSpec& arg, std::string_view separator) {
  std::string out;
  if (arg.short_name != '\0') {
    out += std::string{'-', arg.short_name};
  }
  if (!arg.long_name.empty()) {
    out += out.empty() ? "" : separator;
    out += "--" + std::string(arg.long_name);
  }
  return out;
}

// "[--timeout TIMEOUT]", "[-m|--message MESSAGE]", "ID", "[MESSAGE]...": an argument in a synopsis.
std::string group_of(const cmdline::ArgSpec& arg) {
  std::string group = arg.positional ? std::string(arg.value_name) : spelled_option(arg, "|");
  if (!arg.positional && !arg.is_switch()) {
    group += ' ' + std::string(arg.value_name);
  }
  if (!arg.required) {
    group = '[' + group + ']';
  }
  return arg.action == cmdline::Action::append ? group + "..." : group;
}

// "ID", "--timeout TIMEOUT", "-m, --message MESSAGE": an argument's tag in the list.
std::string tag_of(const cmdline::ArgSpec& arg) {
  if (arg.positional) {
    return std::string(arg.value_name);
  }
  std::string tag = spelled_option(arg, ", ");
  return arg.is_switch() ? tag : tag + ' ' + std::string(arg.value_name);
}

// Every visible command under `command`, with its path ("kav live signoff"), the help command too.
void visit_visible(const CommandSpec& command, const std::string& path, const auto& visit) {
  for (const CommandSpec* child : command.children) {
    if (!child->hidden) {
      const std::string child_path = path + ' ' + std::string(child->name);
      visit(child_path, *child);
      visit_visible(*child, child_path, visit);
    }
  }
  if (cmdline::has_help_command(command)) {
    visit(path + ' ' + std::string(cmdline::help_command.name), cmdline::help_command);
  }
}

// Every option name a page may show: the builtins, the end of the options and every visible
// command's options.
std::set<std::string> option_names() {
  std::set<std::string> names{"--"};
  for (const cmdline::BuiltinSwitch& builtin : cmdline::all_builtin_switches) {
    names.insert(std::string{'-', builtin.short_name});
    names.insert("--" + std::string(builtin.long_name));
  }
  const CommandSpec& root = cli::grammar();
  visit_visible(
      root, std::string(root.name), [&names](const std::string&, const CommandSpec& command) {
        for (const cmdline::ArgSpec& arg : command.args) {
          if (arg.short_name != '\0') {
            names.insert(std::string{'-', arg.short_name});
          }
          if (!arg.long_name.empty()) {
            names.insert("--" + std::string(arg.long_name));
          }
        }
      });
  return names;
}

class PageAsRead : public testing::TestWithParam<Reading> {
 protected:
  [[nodiscard]] ShownPage page(std::string_view name) const { return render(name, GetParam()); }

  // The first block at or after `from` whose text `matches`, or npos.
  template <class Matches>
  static std::size_t find_block(const ShownPage& page,
                                const Matches& matches,
                                std::size_t from = 0) {
    for (std::size_t index = from; index < page.blocks.size(); ++index) {
      if (matches(page.blocks[index])) {
        return index;
      }
    }
    return std::string::npos;
  }

  static std::size_t heading(const ShownPage& page, std::string_view text, std::size_t from = 0) {
    return find_block(
        page, [text](const Block& block) { return block.indent < 7 && block.text == text; }, from);
  }

  // The blocks of a command's section: after its heading, up to the next heading.
  static std::vector<const Block*> section(const ShownPage& page, std::size_t heading_index) {
    std::vector<const Block*> blocks;
    for (std::size_t index = heading_index + 1;
         index < page.blocks.size() && page.blocks[index].indent >= 7;
         ++index) {
      blocks.push_back(&page.blocks[index]);
    }
    return blocks;
  }

  // Calls visit(path, command, heading_index) for every visible command of kav's page, each of
  // which must have its heading there.
  template <class Visit>
  static void for_each_command_heading(const ShownPage& page, const Visit& visit) {
    const CommandSpec& root = cli::grammar();
    visit_visible(
        root, std::string(root.name), [&](const std::string& path, const CommandSpec& command) {
          const std::size_t found = heading(page, path);
          ASSERT_NE(found, std::string::npos) << path;
          visit(path, command, found);
        });
  }
};

TEST_P(PageAsRead, KavPageDocumentsEveryVisibleCommandAndNoHiddenOne) {
  const ShownPage kav = page("kav.1");
  const CommandSpec& root = cli::grammar();
  std::size_t at = heading(kav, "COMMANDS");
  ASSERT_NE(at, std::string::npos);
  visit_visible(
      root, std::string(root.name), [&](const std::string& path, const CommandSpec& command) {
        const std::size_t found = heading(kav, path, at);
        ASSERT_NE(found, std::string::npos) << path << " is missing or out of order";
        at = found;
        const std::vector<const Block*> blocks = section(kav, found);
        ASSERT_GE(blocks.size(), 2U) << path;
        EXPECT_TRUE(blocks[0]->text.starts_with(path)) << path << ": " << blocks[0]->text;
        EXPECT_TRUE(blocks[1]->text.starts_with(command.about)) << path << ": " << blocks[1]->text;
        for (const cmdline::ArgSpec& arg : command.args) {
          EXPECT_TRUE(std::ranges::any_of(
              blocks, [&arg](const Block* block) { return block->text.starts_with(tag_of(arg)); }))
              << path << ": " << tag_of(arg);
        }
      });
  const auto hidden_or_alias =
      [&](const auto& self, const CommandSpec& command, const std::string& path) -> void {
    for (const CommandSpec* child : command.children) {
      const std::string child_path = path + ' ' + std::string(child->name);
      if (child->hidden) {
        EXPECT_EQ(heading(kav, child_path), std::string::npos) << "hidden " << child_path;
      }
      for (const cmdline::AliasSpec& alias : child->aliases) {
        EXPECT_EQ(heading(kav, path + ' ' + std::string(alias.name)), std::string::npos)
            << "alias " << alias.name;
      }
      self(self, *child, child_path);
    }
  };
  hidden_or_alias(hidden_or_alias, root, std::string(root.name));
}

// A group ("[--timeout TIMEOUT]") is broken only where it cannot fit on a line of the synopsis,
// and then between the option and its value name; the command's name is never broken.
TEST_P(PageAsRead, KavPageKeepsEachSynopsisGroupOnOneLineWhereItFits) {
  const ShownPage kav = page("kav.1");
  for_each_command_heading(
      kav, [&](const std::string& path, const CommandSpec& command, std::size_t found) {
        ASSERT_LT(found + 1, kav.blocks.size()) << path;
        const Block& synopsis = kav.blocks[found + 1];
        EXPECT_TRUE((trimmed(synopsis.lines.front()) + ' ').starts_with(path + ' '))
            << path << ": " << synopsis.lines.front();
        const std::size_t continued = indentation(synopsis.lines.back());
        for (const cmdline::ArgSpec& arg : command.args) {
          const std::string group = group_of(arg);
          const bool whole = std::ranges::any_of(synopsis.lines, [&group](const std::string& line) {
            return (' ' + trimmed(line) + ' ').find(' ' + group + ' ') != std::string::npos;
          });
          if (!whole) {
            EXPECT_GT(continued + columns(group), kav.width)
                << path << ": " << group << " is split though a line has room for it";
            EXPECT_NE((' ' + synopsis.text + ' ').find(' ' + group + ' '), std::string::npos)
                << path << ": " << group << " is split inside a name: " << synopsis.text;
          }
        }
      });
}

// "(default: 500)" in the help is not said again as "Default: 500.".
TEST_P(PageAsRead, KavPageSaysEachDefaultOnce) {
  const ShownPage kav = page("kav.1");
  for_each_command_heading(
      kav, [&](const std::string& path, const CommandSpec& command, std::size_t found) {
        const std::vector<const Block*> blocks = section(kav, found);
        for (const cmdline::ArgSpec& arg : command.args) {
          if (!arg.default_value) {
            continue;
          }
          const auto entry = std::ranges::find_if(
              blocks, [&arg](const Block* block) { return block->text.starts_with(tag_of(arg)); });
          ASSERT_NE(entry, blocks.end()) << path << ": " << tag_of(arg);
          std::string text;
          for (const char c : (*entry)->text) {
            text += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
          }
          const std::string said = "default: " + std::string(*arg.default_value);
          std::size_t times = 0;
          for (std::size_t at = text.find(said); at != std::string::npos;
               at = text.find(said, at + 1)) {
            const std::size_t after = at + said.size();
            times +=
                after == text.size() || std::isalnum(static_cast<unsigned char>(text[after])) == 0
                    ? 1
                    : 0;
          }
          EXPECT_EQ(times, 1U) << path << ": " << (*entry)->text;
        }
      });
}

// Every word of either page that begins with a dash is a whole option name: none is hyphenated,
// broken or run into its value name.
TEST_P(PageAsRead, NoPageSplitsAnOptionName) {
  const std::set<std::string> names = option_names();
  for (const std::string_view name : {"kav.1", "kav-parse.1"}) {
    const ShownPage shown = page(name);
    for (const std::string& line : shown.lines) {
      const std::vector<std::string> words = words_of(line);
      if (!words.empty() && words.back().ends_with(hyphenation)) {
        EXPECT_EQ(std::string_view("-[").find(words.back().front()), std::string_view::npos)
            << name << ": a name is hyphenated: " << line;
      }
      for (std::string word : words) {
        word.erase(0, word.find_first_not_of("[("));
        while (!word.empty() &&
               std::string_view("]).,;:").find(word.back()) != std::string_view::npos) {
          word.pop_back();
        }
        for (std::size_t start = 0; start < word.size();) {
          const std::size_t bar = std::min(word.find('|', start), word.size());
          const std::string part = word.substr(start, bar - start);
          if (part.size() > 1 && part.front() == '-') {
            EXPECT_TRUE(names.contains(part)) << name << ": " << part << " in: " << line;
          }
          start = bar + 1;
        }
      }
    }
  }
}

// No line is wider than the page, unless it holds one word, which cannot be broken: a group of a
// synopsis too wide for a line breaks before its value name under mandoc as under groff
// ([--pulse-interval PULSE_INTERVAL] at 40). The renderer has nothing to say.
TEST_P(PageAsRead, EveryLineFitsThePage) {
  for (const std::string_view name : {"kav.1", "kav-parse.1"}) {
    const ShownPage shown = page(name);
    EXPECT_EQ(shown.complaints, "") << name;
    ASSERT_GT(shown.width, 0U) << name;
    for (const std::string& line : shown.lines) {
      if (columns(line) > shown.width) {
        EXPECT_EQ(trimmed(line).find(' '), std::string::npos)
            << name << ": wider than " << shown.width << ": " << line;
      }
    }
  }
}

// Ragged right, and no word hyphenated: a name to type (INIT_SIGNOFF, session-resume,
// psyches/tracked/) is never broken, and no line is stretched with gaps. Two spaces or more are
// seen only before an entry's text beside its tag, which starts 7 columns in from the tag.
TEST_P(PageAsRead, NoPageHyphenatesOrJustifies) {
  for (const std::string_view name : {"kav.1", "kav-parse.1"}) {
    const ShownPage shown = page(name);
    ASSERT_GE(shown.lines.size(), 2U) << name;
    // The header and the footer are spread over the line on purpose.
    const auto first = std::ranges::find_if(
        shown.lines, [](const std::string& line) { return !trimmed(line).empty(); });
    const auto last =
        std::ranges::find_if(shown.lines.rbegin(), shown.lines.rend(), [](const std::string& line) {
          return !trimmed(line).empty();
        }).base();
    ASSERT_LT(first, last) << name;
    for (auto line = std::next(first); line != std::prev(last); ++line) {
      const std::string content = trimmed(*line);
      EXPECT_FALSE(content.ends_with(hyphenation)) << name << ": hyphenated: " << *line;
      const std::size_t indent = indentation(*line);
      for (std::size_t gap = line->find("  ", indent); gap != std::string::npos;
           gap = line->find("  ", gap + 1)) {
        const std::size_t next = line->find_first_not_of(' ', gap);
        if (next == std::string::npos) {
          break;
        }
        EXPECT_EQ(columns(std::string_view(*line).substr(0, next)), indent + 7)
            << name << ": a gap inside the text: " << *line;
        gap = next;
      }
    }
  }
}

TEST_P(PageAsRead, KavParsePageSaysWhatItDoesWritesAndReads) {
  const ShownPage kav_parse = page("kav-parse.1");
  const CommandSpec& root = cli::grammar();
  ASSERT_FALSE(kav_parse.blocks.empty());
  EXPECT_TRUE(kav_parse.blocks.front().text.starts_with("KAV-PARSE(1)"));
  const auto block_after = [&kav_parse](std::string_view title) -> std::string {
    const std::size_t found = heading(kav_parse, title);
    return found == std::string::npos || found + 1 >= kav_parse.blocks.size()
               ? std::string{}
               : kav_parse.blocks[found + 1].text;
  };
  EXPECT_TRUE(block_after("NAME").starts_with("kav-parse - ")) << block_after("NAME");
  EXPECT_EQ(block_after("SYNOPSIS"), "kav-parse [WORD]...");
  const std::size_t description = heading(kav_parse, "DESCRIPTION");
  ASSERT_NE(description, std::string::npos);
  const std::size_t options = heading(kav_parse, "OPTIONS");
  ASSERT_NE(options, std::string::npos);
  const auto entry = [&](std::string_view tag, std::size_t from) {
    return find_block(
        kav_parse, [tag](const Block& block) { return block.text.starts_with(tag); }, from);
  };
  const auto entry_text = [&](std::string_view tag, std::size_t from) -> std::string {
    const std::size_t found = entry(tag, from);
    return found == std::string::npos ? std::string{} : kav_parse.blocks[found].text;
  };
  // The builtins under OPTIONS, not DESCRIPTION, as the engine declares them, and the version as
  // `--version` prints it.
  for (const cmdline::BuiltinSwitch& builtin : cmdline::builtin_switches(root)) {
    const std::string tag =
        std::string{'-', builtin.short_name} + ", --" + std::string(builtin.long_name);
    EXPECT_GT(entry(tag, description), options) << tag;
    const std::string text = entry_text(tag, options);
    EXPECT_NE(text.find(std::string(builtin.help) + " on standard output"), std::string::npos)
        << text;
    if (builtin.request == cmdline::ErrorKind::display_version) {
      EXPECT_NE(text.find(std::string(root.name) + ' ' + std::string(root.version)),
                std::string::npos)
          << text;
    }
  }
  EXPECT_NE(entry_text("help [COMMAND]...", description).find("on standard output"),
            std::string::npos);
  EXPECT_NE(entry_text("An accepted line", description).find("standard output"), std::string::npos);
  EXPECT_NE(entry_text("A rejected line", description).find("standard error"), std::string::npos);
  EXPECT_NE(entry_text("A line that names no command", description).find("standard error"),
            std::string::npos);
  // The environment it reads, the width it falls back to, and its exit statuses.
  const std::size_t environment = heading(kav_parse, "ENVIRONMENT");
  ASSERT_NE(environment, std::string::npos);
  for (const std::string_view variable : {"COLUMNS", "NO_COLOR", "CLICOLOR_FORCE", "TERM"}) {
    EXPECT_NE(entry(std::string(variable) + ' ', environment), std::string::npos) << variable;
  }
  EXPECT_NE(entry_text("COLUMNS ", environment)
                .find(std::to_string(cmdline::TextLayout{}.width) + " columns"),
            std::string::npos);
  const std::size_t status = heading(kav_parse, "EXIT STATUS");
  ASSERT_NE(status, std::string::npos);
  EXPECT_NE(entry("0 ", status), std::string::npos);
  EXPECT_NE(entry("2 ", status), std::string::npos);
  EXPECT_NE(entry_text(std::to_string(cmdline::output_failed_status) + ' ', status)
                .find("could not be written"),
            std::string::npos);
}

// Under OPTIONS each builtin switch, with what it does; the version is the one `--version`
// prints: "-V, --version Print version: 1.9.7."
TEST_P(PageAsRead, KavPageSaysWhatEachOptionDoes) {
  const ShownPage kav = page("kav.1");
  const CommandSpec& root = cli::grammar();
  const std::size_t options = heading(kav, "OPTIONS");
  ASSERT_NE(options, std::string::npos);
  const std::vector<const Block*> entries = section(kav, options);
  const std::span<const cmdline::BuiltinSwitch> builtins = cmdline::builtin_switches(root);
  ASSERT_EQ(entries.size(), builtins.size());
  for (std::size_t index = 0; index < builtins.size(); ++index) {
    const cmdline::BuiltinSwitch& builtin = builtins[index];
    std::string said = std::string{'-', builtin.short_name} + ", --" +
                       std::string(builtin.long_name) + ' ' + std::string(builtin.help);
    if (builtin.request == cmdline::ErrorKind::display_version) {
      said += ": " + std::string(root.version);
    }
    EXPECT_EQ(entries[index]->text, said + '.');
  }
}

// A command's section reads as its synopsis, its about text, then one entry for each argument:
// an argument's help and what its declaration says of it (Required., The name of a file.) are one
// paragraph, with no empty line between them. A tag narrower than the indent has the text beside
// it, help or none ("ID     Required."); a trailing list says that it takes dash words.
TEST_P(PageAsRead, KavPageKeepsEachArgumentInOneEntry) {
  const ShownPage kav = page("kav.1");
  for_each_command_heading(
      kav, [&](const std::string& path, const CommandSpec& command, std::size_t found) {
        const std::vector<const Block*> blocks = section(kav, found);
        ASSERT_EQ(blocks.size(), 2 + command.args.size()) << path;
        for (std::size_t index = 0; index < command.args.size(); ++index) {
          const cmdline::ArgSpec& arg = command.args[index];
          const std::string& text = blocks[2 + index]->text;
          const std::string tag = tag_of(arg);
          EXPECT_TRUE(text.starts_with(tag)) << path << ": " << text;
          if (!arg.help.empty()) {
            EXPECT_NE(text.find(' ' + std::string(arg.help)), std::string::npos)
                << path << ": " << text;
          }
          if (columns(tag) < 7 && text != tag) {
            const std::string first = trimmed(blocks[2 + index]->lines.front());
            EXPECT_TRUE(first.starts_with(tag + std::string(7 - columns(tag), ' ')) &&
                        first.size() > 7)
                << path << ": the text is not beside its tag: " << first;
          }
          if (arg.trailing) {
            EXPECT_NE(text.find("Takes every word after its first one, even one that begins with "
                                "a dash."),
                      std::string::npos)
                << path << ": " << text;
          }
        }
      });
}

// Under EXAMPLES, lines as typed, each with what it becomes: what the installed kav-parse writes
// for its words.
TEST_P(PageAsRead, KavPageShowsWhatEachExampleBecomes) {
  const ShownPage kav = page("kav.1");
  const std::size_t examples = heading(kav, "EXAMPLES");
  ASSERT_NE(examples, std::string::npos);
  const std::vector<const Block*> blocks = section(kav, examples);
  ASSERT_GE(blocks.size(), 4U);
  EXPECT_NE(blocks.front()->text.find("kav-parse(1)"), std::string::npos) << blocks.front()->text;
  for (const Block* entry : std::span(blocks).subspan(1)) {
    // The tag's lines, then the text's, indented further.
    std::string typed;
    std::string becomes;
    for (const std::string& line : entry->lines) {
      std::string& part = indentation(line) == entry->indent ? typed : becomes;
      part += part.empty() ? "" : " ";
      part += trimmed(line);
    }
    ASSERT_TRUE(typed.starts_with("kav ")) << entry->text;
    const std::string words = typed.substr(4);
    const Ran ran =
        run(sh_quoted((installed_prefix() / "bin" / "kav-parse").string()) + ' ' + words);
    EXPECT_EQ(ran.status, 0) << words;
    EXPECT_EQ(ran.output, becomes + '\n') << words;
  }
}

// The example is what the installed kav-parse writes for its words.
TEST_P(PageAsRead, KavParsePageShowsWhatKavParseWrites) {
  const ShownPage kav_parse = page("kav-parse.1");
  const std::string prompt = "$ kav-parse ";
  const auto line = std::ranges::find_if(kav_parse.lines, [&prompt](const std::string& shown) {
    return trimmed(shown).starts_with(prompt);
  });
  ASSERT_NE(line, kav_parse.lines.end());
  ASSERT_NE(std::next(line), kav_parse.lines.end());
  const std::string words = trimmed(*line).substr(prompt.size());
  const Ran ran = run(sh_quoted((installed_prefix() / "bin" / "kav-parse").string()) + ' ' + words);
  EXPECT_EQ(ran.status, 0) << words;
  EXPECT_EQ(ran.output, trimmed(*std::next(line)) + '\n') << words;
}

TEST_P(PageAsRead, PagesPointToEachOther) {
  for (const auto& [name, other] :
       {std::pair{"kav.1", "kav-parse(1)"}, std::pair{"kav-parse.1", "kav(1)"}}) {
    const ShownPage shown = page(name);
    const std::size_t see_also = heading(shown, "SEE ALSO");
    ASSERT_NE(see_also, std::string::npos) << name;
    ASSERT_LT(see_also + 1, shown.blocks.size()) << name;
    EXPECT_NE((' ' + shown.blocks[see_also + 1].text + ' ').find(' ' + std::string(other)),
              std::string::npos)
        << name << ": " << shown.blocks[see_also + 1].text;
    // The references are apart by commas, with none after the last.
    EXPECT_TRUE(shown.blocks[see_also + 1].text.ends_with(')'))
        << name << ": " << shown.blocks[see_also + 1].text;
  }
}

INSTANTIATE_TEST_SUITE_P(Renderers,
                         PageAsRead,
                         testing::Values(Reading{Renderer::groff, 80},
                                         Reading{Renderer::groff, 40},
                                         Reading{Renderer::mandoc, 80},
                                         Reading{Renderer::mandoc, 40}),
                         [](const auto& info) {
                           return std::string(info.param.renderer == Renderer::groff ? "groff"
                                                                                     : "mandoc") +
                                  '_' + std::to_string(info.param.width);
                         });

}  // namespace
}  // namespace kav::test
