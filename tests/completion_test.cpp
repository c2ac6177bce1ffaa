// The installed completion scripts, driven in bash, zsh and fish as a person's Tab would drive
// them: what each shell offers, that nothing hidden is offered, and that nothing offered is
// refused by the parser.
#include "cmdline/generate/completion.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli/grammar.hpp"
#include "cli/parse_cli.hpp"
#include "cmdline/builtins.hpp"
#include "cmdline/help.hpp"
#include "completing_shells.hpp"

namespace kav::test {
namespace {

namespace fs = std::filesystem;
using cmdline::CommandSpec;
using cmdline::ErrorKind;

struct Expected {
  std::string line;
  std::set<std::string> words;
};

class Completion : public testing::TestWithParam<Shell> {
 protected:
  static void SetUpTestSuite() { home_ = new Home; }  // NOLINT: one home for the suite
  static void TearDownTestSuite() {
    delete home_;
    home_ = nullptr;
  }

  // What the shell offers for each line, Tab being pressed at its end, in `directory`.
  static std::vector<Offers> complete(const std::vector<std::string>& lines,
                                      const fs::path& directory) {
    return test::complete({.shell = GetParam(), .home = *home_, .directory = directory}, lines);
  }

  static Offers complete(const std::string& line, const fs::path& directory) {
    return complete(std::vector{line}, directory).front();
  }

  // Each line of `table`, Tab pressed at its end among the suite's files: the shell offers its
  // words exactly.
  static void expect_offers(const std::vector<Expected>& table) {
    std::vector<std::string> lines;
    for (const Expected& expected : table) {
      lines.push_back(expected.line);
    }
    const std::vector<Offers> offers = complete(lines, home_->files());
    for (std::size_t index = 0; index < table.size(); ++index) {
      EXPECT_EQ(words_of(offers[index]), table[index].words)
          << GetParam().name << ": " << table[index].line << "<TAB>";
    }
  }

  static Home* home_;
};

Home* Completion::home_ = nullptr;

TEST_P(Completion, OffersCommandsAndOptionsWhereTheyFit) {
  const std::vector<Expected> table = {
      {"kav li", {"list", "list-working", "live"}},
      {"kav live s", {"signoff", "start", "stop"}},
      {"kav help live s", {"signoff", "start", "stop"}},
      {"kav live help s", {"signoff", "start", "stop"}},
      {"kav poll x --t", {"--timeout"}},
      {"kav live signoff me -", {"--message", "-m", "--help", "-h"}},
      // Help and version in both spellings, where the parser takes them.
      {"kav -", {"--help", "-h", "--version", "-V"}},
      {"kav live -", {"--help", "-h"}},
      // Given once, an option is not offered again: the parser refuses it twice.
      {"kav poll x --setup --s", {"--session-id"}},
      {"kav live signoff me -m done -", {"--help", "-h"}},
      // A value given after '=' leaves the next word free; after "--" no word is an option.
      {"kav poll x --timeout=5 --",
       {"--setup", "--live", "--psyche", "--session-id", "--pulse-interval", "--help"}},
      {"kav send -- -", {}},
      // A quoted or escaped word is read as the shell passes it: as the word within.
      {"kav poll x '--live' --",
       {"--setup", "--psyche", "--timeout", "--session-id", "--pulse-interval", "--help"}},
      {"kav 'live' s", {"signoff", "start", "stop"}},
      // The word at the cursor, escaped, goes to the program as its plain self.
      {"kav l\\i", {"list", "list-working", "live"}},
      {"kav \"poll\" x --s", {"--setup", "--session-id"}},
      {"kav live 'signoff' a b -", {"--message", "-m", "--help", "-h"}},
      {"kav poll x --timeout '5' -",
       {"--setup", "--live", "--psyche", "--session-id", "--pulse-interval", "--help", "-h"}},
      {"kav poll x --timeout\\=5 -",
       {"--setup", "--live", "--psyche", "--session-id", "--pulse-interval", "--help", "-h"}},
      {"kav poll x --time'out=5' --s", {"--setup", "--session-id"}},
      {"kav send 'ops team' \"a b\" --", {"--reply-to", "--deferred", "--help"}},
      {"kav send a\\ b '' --", {"--reply-to", "--deferred", "--help"}},
      {"kav poll x '--timeout' '' --", {}},
      // Free text, numbers and the words of a trailing message: nothing to offer, not even the
      // files in the directory.
      {"kav setup ", {}},
      {"kav live start w --period ", {}},
      {"kav new-alarm me 5m hello ", {}},
      {"kav new-alarm me 5m hello --m", {}},
      // Past the last positional nothing but options, and on a line the parser refuses nothing.
      {"kav doctor ", {"--fix", "--help", "-h"}},
      {"kav send x y ", {"--reply-to", "--deferred", "--help", "-h"}},
      {"kav ring a b c", {}},
      // A word past the last positional is refused, even one that names a kind of value.
      {"kav ring a b path -", {}},
      {"kav ring a b word -", {}},
      // A number is read as the parser reads it: leading zeros taken, and the largest number of
      // its type (GEN is a u32) no further.
      {"kav poll x --timeout 000000000000000000005 -",
       {"--setup", "--live", "--psyche", "--session-id", "--pulse-interval", "--help", "-h"}},
      {"kav poll x --timeout 000000000000000000018446744073709551616 -", {}},
      {"kav _psyche-wrapper me 1 4294967295 -", {"--help", "-h"}},
      {"kav _psyche-wrapper me 1 4294967296 -", {}},
      {"kav _psyche-wrapper me 1 4294967295 x ", {"--help", "-h"}},
      {"kav _psyche-wrapper me 1 4294967296 x ", {}},
      // A file option given twice is refused, in either spelling.
      {"kav new-alarm me 5m --message-file a --message-file=b", {}},
      {"kav new-alarm me 5m --message-file=a --message-file b", {}},
      {"kav whoami x", {}},
      {"kav bogus ", {}},
      {"kav help setup ", {}},
      // Every dash word but a lone dash is an option, never the value owed to the option before
      // it, and an argument is given once: where the parser refuses the line, nothing.
      {"kav send -1 x --", {}},
      {"kav live start -1 ", {}},
      {"kav poll x --session-id --live --", {}},
      {"kav poll x --setup --setup --", {}},
  };
  expect_offers(table);
}

// In a directory of body.txt, two words.txt, notes/ and -notes.
TEST_P(Completion, CompletesFileNamesForAPathValue) {
  // bash (with '=' among its COMP_WORDBREAKS, as by default) and zsh complete the value after '='
  // as a word of its own, fish the whole word.
  const std::string within = GetParam().name == "fish" ? "--message-file=" : "";
  // fish offers a directory with its slash, for the name to go on; bash and zsh add it themselves.
  const std::string notes = GetParam().name == "fish" ? "notes/" : "notes";
  // zsh shows a name as it will insert it, its blank escaped.
  const std::string two_words = GetParam().name == "zsh" ? R"(two\ words.txt)" : "two words.txt";
  std::vector<Expected> table = {
      {"kav new-alarm me 5m --message-file ", {"body.txt", notes, two_words}},
      {"kav new-alarm me 5m --message-file b", {"body.txt"}},
      {"kav new-alarm me 5m --message-file=b", {within + "body.txt"}},
      // A name begun with its blank quoted is read as the shell passes it (and shown unescaped,
      // within the quote).
      {"kav new-alarm me 5m --message-file 'two w", {"two words.txt"}},
      // A word of its own that begins with the dash is an option to the parser, never the value;
      // within the option word it is the value.
      {"kav new-alarm me 5m --message-file -", {}},
      {"kav new-alarm me 5m --message-file=-", {within + "-notes"}},
  };
  // And with its blank escaped. In bash it is readline that takes the escape off for
  // bash-completion's file names, which no driver outside a terminal does.
  if (GetParam().name != "bash") {
    table.push_back({R"(kav new-alarm me 5m --message-file two\ w)", {two_words}});
    table.push_back({R"(kav new-alarm me 5m --message-file=two\ w)", {within + two_words}});
  }
  expect_offers(table);
}

// Where '=' breaks no word, as when a user takes it out of COMP_WORDBREAKS, bash completes the
// whole word: each file comes after the option.
TEST(BashCompletion, KeepsTheOptionBeforeAFileWhereEqualsBreaksNoWord) {
  const Home home;
  const Shell bash{.name = "bash", .describes = false};
  const std::vector<Offers> offers =
      complete({.shell = bash,
                .home = home,
                .directory = home.files(),
                .settings = R"(KAV_COMP_WORDBREAKS=' "'\''><;|&(:')"},
               {"kav new-alarm me 5m --message-file=b"});
  EXPECT_EQ(words_of(offers.front()), std::set<std::string>{"--message-file=body.txt"});
}

// kav-parse takes kav's words and is completed as kav is, in a shell that has completed nothing
// before: each shell finds its completion by its own name.
TEST_P(Completion, CompletesKavParseAsKav) {
  const std::vector<std::string> words = {
      "", "live s", "poll x --setup --s", "new-alarm me 5m --message-file b"};
  std::vector<std::string> kav_lines;
  std::vector<std::string> front_end_lines;
  for (const std::string& typed : words) {
    kav_lines.push_back("kav " + typed);
    front_end_lines.push_back("kav-parse " + typed);
  }
  const std::vector<Offers> front_end = complete(front_end_lines, home_->files());
  const std::vector<Offers> kav = complete(kav_lines, home_->files());
  for (std::size_t index = 0; index < words.size(); ++index) {
    EXPECT_FALSE(kav[index].empty()) << GetParam().name << ": " << kav_lines[index] << "<TAB>";
    EXPECT_EQ(words_of(front_end[index]), words_of(kav[index]))
        << GetParam().name << ": " << front_end_lines[index] << "<TAB>";
  }
}

// kav-parse under a user's alias: zsh completes the command that the alias stands for.
TEST(ZshCompletion, CompletesKavParseUnderTheAliasKav) {
  const Home home;
  const Shell zsh{.name = "zsh"};
  const std::vector<Offers> offers = complete({.shell = zsh,
                                               .home = home,
                                               .directory = home.empty(),
                                               .settings = "KAV_ZSH_SETUP='alias kav=kav-parse'"},
                                              {"kav live s", "kav poll x --setup --s"});
  EXPECT_EQ(words_of(offers[0]), (std::set<std::string>{"signoff", "start", "stop"}));
  EXPECT_EQ(words_of(offers[1]), std::set<std::string>{"--session-id"});
}

// A Tab runs no command that the line holds, whatever each shell then offers.
TEST_P(Completion, RunsNoCommandOfTheLine) {
  const fs::path directory = home_->root() / ("run-" + GetParam().name);
  fs::create_directories(directory);
  complete({"kav send \"$(touch substituted)\" x -",
            "kav send \"`touch backquoted`\" x -",
            "kav poll x --timeout $((0$(touch arithmetic))) -",
            "kav send ${kav_test:-$(touch expanded)} x -",
            // Expansions that run what they are given without a $( of their own: a prompt's, and
            // an arithmetic subscript's.
            R"(kav send ${kav_p:=\$\(touch\ prompted\)}${kav_p@P} x -)",
            R"(kav send ${kav_s:=a[\$\(touch\ subscripted\)]}$[kav_s] x -)"},
           directory);
  EXPECT_TRUE(fs::is_empty(directory)) << GetParam().name << " ran a command of the line";
}

// Where '<' and '>' break no word, a redirection within a word is not carried out: a Tab writes
// no file.
TEST(BashCompletion, CarriesOutNoRedirectionOfTheLine) {
  const Home home;
  const fs::path directory = home.root() / "redirect";
  fs::create_directories(directory);
  complete({.shell = {.name = "bash", .describes = false},
            .home = home,
            .directory = directory,
            .settings = R"(KAV_COMP_WORDBREAKS=' "'\'';|&(:')"},
           {"kav send 'a'>created x -"});
  EXPECT_TRUE(fs::is_empty(directory));
}

// A pattern stands for the files it matches, or for itself where none does: what bash would pass
// is not the word typed, so the walk stops at it and nothing is offered.
TEST(BashCompletion, OffersNothingAfterAPattern) {
  const Home home;
  const std::vector<std::string> lines = {"kav send 'a'* x -",
                                          "kav send *.txt x -",
                                          "kav send 'a'? x -",
                                          "kav send bod?.txt x -",
                                          "kav send 'a'[bc] x -",
                                          "kav send 'a'{b,c} x -"};
  const std::vector<Offers> offers = complete(
      {.shell = {.name = "bash", .describes = false}, .home = home, .directory = home.files()},
      lines);
  for (std::size_t index = 0; index < lines.size(); ++index) {
    EXPECT_EQ(words_of(offers[index]), std::set<std::string>{}) << lines[index] << "<TAB>";
  }
}

// greet's own values, its friends, through its installed script: offered with their descriptions
// where the shell shows them.
TEST_P(Completion, OffersTheValuesThatTheProgramOffers) {
  Home home;
  home.add_program("greet", KAV_GREET);
  const std::vector<Offers> offers = test::complete(
      {.shell = GetParam(), .home = home, .directory = home.empty(), .share = KAV_GREET_SHARE},
      {"greet wave A", "greet hello 'Gr", "greet hello Ada --times 2 "});
  EXPECT_EQ(words_of(offers[0]), (std::set<std::string>{"Ada", "Alan"})) << GetParam().name;
  EXPECT_EQ(words_of(offers[1]), std::set<std::string>{"Grace"}) << GetParam().name;
  EXPECT_EQ(words_of(offers[2]), (std::set<std::string>{"--loud", "--help", "-h"}))
      << GetParam().name;
  const std::map<std::string, std::string> whole_names{{"Ada", "Ada Lovelace"},
                                                       {"Alan", "Alan Turing"}};
  for (const Offer& offer : offers[0]) {
    const std::string& described = whole_names.at(offer.word);
    EXPECT_TRUE(!GetParam().describes || offer.shown == described ||
                offer.shown.ends_with(" -- " + described))
        << GetParam().name << " shows " << offer.word << " as: " << offer.shown;
  }
}

// What `CMDLINE_COMPLETE=SHELL greet` prints registers greet's completion: it asks the greet that
// printed it, by its absolute path, and not the greet found on PATH, which here is a stand-in
// that writes a file when it runs.
TEST_P(Completion, ARegistrationThatTheProgramPrintsAsksThatProgram) {
  Home home;
  const fs::path stand_in = home.root() / "stand-in";
  std::ofstream(stand_in) << "#!/bin/sh\ntouch \"$0.ran\"\nprintf 'words\\nDECOY\\n'\n";
  fs::permissions(stand_in, fs::perms::owner_all);
  home.add_program("greet", stand_in);
  const std::string shell(GetParam().name);
  const Ran printed = run("CMDLINE_COMPLETE=" + shell + ' ' + sh_quoted(KAV_GREET));
  ASSERT_EQ(printed.status, 0);
  EXPECT_NE(printed.output.find(fs::canonical(KAV_GREET).string()), std::string::npos);
  const fs::path share = home.root() / "share";
  const fs::path file =
      share / cmdline::generate::completion_file(*cmdline::generate::shell_named(shell), "greet");
  fs::create_directories(file.parent_path());
  std::ofstream(file) << printed.output;
  const std::vector<Offers> offers =
      test::complete({.shell = GetParam(), .home = home, .directory = home.empty(), .share = share},
                     {"greet wave A"});
  EXPECT_EQ(words_of(offers[0]), (std::set<std::string>{"Ada", "Alan"})) << shell;
  EXPECT_FALSE(fs::exists(home.root() / "stand-in.ran")) << shell << " ran the program on PATH";
}

// Sourced rather than found on fpath, zsh's registration registers itself with compdef.
TEST(ZshCompletion, ARegistrationSourcedInTheShellCompletesTheProgram) {
  const Home home;
  const std::vector<Offers> offers =
      complete({.shell = {.name = "zsh"},
                .home = home,
                .directory = home.empty(),
                .share = home.root() / "no-share",
                .settings = "KAV_ZSH_SETUP=" + sh_quoted("source <(CMDLINE_COMPLETE=zsh " +
                                                         sh_quoted(std::string(KAV_GREET)) + ")")},
               {"greet wave A"});
  EXPECT_EQ(words_of(offers[0]), (std::set<std::string>{"Ada", "Alan"}));
}

// A Tab on a line that names a program by a path runs only the program that the script was
// registered for, never the one the line names; and where that program is missing, nothing is
// offered and nothing is written.
TEST_P(Completion, RunsOnlyTheProgramRegistered) {
  const fs::path directory = home_->root() / ("typed-" + GetParam().name);
  fs::create_directories(directory);
  std::ofstream(directory / "kav") << "#!/bin/sh\ntouch ran\n";
  fs::permissions(directory / "kav", fs::perms::owner_all);
  const Offers offers = complete("./kav live s", directory);
  EXPECT_FALSE(fs::exists(directory / "ran")) << GetParam().name << " ran ./kav";
  EXPECT_EQ(words_of(offers), (std::set<std::string>{"signoff", "start", "stop"}))
      << GetParam().name;

  const Home without_greet;
  const std::vector<Offers> missing = test::complete({.shell = GetParam(),
                                                      .home = without_greet,
                                                      .directory = without_greet.empty(),
                                                      .share = KAV_GREET_SHARE,
                                                      .errors_too = true},
                                                     {"greet wave A"});
  EXPECT_TRUE(missing[0].empty()) << GetParam().name << " wrote " << missing[0].front().word;
}

// The names of hidden commands and hidden aliases among the children of `command`.
std::set<std::string> hidden_names(const CommandSpec& command) {
  std::set<std::string> names;
  for (const CommandSpec* child : command.children) {
    if (child->hidden) {
      names.emplace(child->name);
    }
    for (const cmdline::AliasSpec& alias : child->aliases) {
      if (!alias.visible || child->hidden) {
        names.emplace(alias.name);
      }
    }
  }
  return names;
}

TEST_P(Completion, OffersNothingHidden) {
  const std::set<std::string> hidden = hidden_names(cli::grammar());
  ASSERT_FALSE(hidden.empty());
  std::vector<std::string> lines;
  for (const std::string_view prefix : {"", "help "}) {
    lines.push_back("kav " + std::string(prefix));
    for (const std::string& name : hidden) {
      // Every beginning of a hidden name short of the whole of it.
      for (std::size_t length = 1; length < name.size(); ++length) {
        lines.push_back("kav " + std::string(prefix) + name.substr(0, length));
      }
    }
  }
  const std::vector<Offers> offers = complete(lines, home_->empty());
  for (std::size_t index = 0; index < lines.size(); ++index) {
    for (const Offer& offer : offers[index]) {
      EXPECT_FALSE(hidden.contains(offer.word))
          << GetParam().name << ": " << lines[index] << "<TAB> offers " << offer.word;
    }
  }
}

class DescribedCompletion : public Completion {};

TEST_P(DescribedCompletion, ShowsEachCommandsAboutTextAsItIs) {
  const std::vector<std::string> lines = {"kav ", "kav live "};
  const std::vector<const CommandSpec*> parents = {&cli::grammar(), cli::grammar().child("live")};
  const std::vector<Offers> offers = complete(lines, home_->empty());
  for (std::size_t index = 0; index < lines.size(); ++index) {
    ASSERT_FALSE(offers[index].empty()) << lines[index];
    for (const Offer& offer : offers[index]) {
      const CommandSpec* child = offer.word == cmdline::help_command.name
                                     ? &cmdline::help_command
                                     : parents[index]->child(offer.word);
      ASSERT_NE(child, nullptr) << offer.word;
      // zsh shows "name  -- about", fish the about alone.
      EXPECT_TRUE(offer.shown == child->about ||
                  offer.shown.ends_with(" -- " + std::string(child->about)))
          << GetParam().name << ": " << offer.word << " is shown as: " << offer.shown;
    }
  }
}

// A place on a command line where a shell is asked: the words after kav so far.
struct Point {
  std::vector<std::string> words;
  const CommandSpec* command = nullptr;      // whose arguments come next
  const CommandSpec* help_target = nullptr;  // or, after `help`, whose children's names
  bool named = false;        // after `help`, a name is given: help's own options are behind
  bool in_trailing = false;  // the words so far started a trailing positional
};

void add_help_points(const CommandSpec& target,
                     const std::vector<std::string>& words,
                     std::vector<Point>& points,
                     bool named = false) {
  points.push_back({.words = words, .help_target = &target, .named = named});
  for (const CommandSpec* child : target.children) {
    if (!child->hidden && !child->children.empty()) {
      auto next = words;
      next.emplace_back(child->name);
      add_help_points(*child, next, points, true);
    }
  }
}

// Every visible command path, alone and with each of its positionals filled in turn.
void add_points(const CommandSpec& command,
                const std::vector<std::string>& words,
                std::vector<Point>& points) {
  points.push_back({.words = words, .command = &command});
  auto filled = words;
  for (const cmdline::ArgSpec& arg : command.args) {
    if (!arg.positional) {
      continue;
    }
    filled.emplace_back("1");  // a text, a path and a number alike
    points.push_back({.words = filled, .command = &command, .in_trailing = arg.trailing});
    if (arg.trailing) {
      break;
    }
  }
  for (const CommandSpec* child : command.children) {
    if (!child->hidden) {
      auto next = words;
      next.emplace_back(child->name);
      add_points(*child, next, points);
    }
  }
  if (!command.children.empty()) {
    auto help = words;
    help.emplace_back(cmdline::help_command.name);
    add_help_points(command, help, points);
  }
}

std::string line_of(const std::vector<std::string>& words, std::string_view current) {
  std::string line = "kav";
  for (const std::string& word : words) {
    line += ' ' + word;
  }
  return line + ' ' + std::string(current);
}

std::set<std::string> children_offered(const CommandSpec& command) {
  std::set<std::string> names{std::string(cmdline::help_command.name)};
  for (const CommandSpec* child : command.children) {
    if (!child->hidden) {
      names.emplace(child->name);
    }
  }
  return names;
}

std::set<std::string> options_offered(const CommandSpec& command) {
  std::set<std::string> words{"--help", "-h"};
  if (!command.version.empty()) {
    words.insert({"--version", "-V"});
  }
  for (const cmdline::ArgSpec& arg : command.args) {
    if (!arg.long_name.empty()) {
      words.insert("--" + std::string(arg.long_name));
    }
    if (arg.short_name != '\0') {
      words.insert(std::string{'-', arg.short_name});
    }
  }
  return words;
}

// What the parser may say of a line that ends in an offered word: it may want more, but it must
// know every word.
bool known_to_the_parser(const std::vector<std::string>& words) {
  std::vector<std::string_view> argv{"kav"};
  argv.insert(argv.end(), words.begin(), words.end());
  const auto parsed = cli::parse_cli(argv);
  if (parsed) {
    return true;
  }
  switch (parsed.error().kind) {
    case ErrorKind::display_help:
    case ErrorKind::display_help_on_empty:
    case ErrorKind::display_version:
    case ErrorKind::missing_required_argument:
    case ErrorKind::missing_subcommand:
    case ErrorKind::missing_value: return true;
    default: return false;
  }
}

// The scripts and the grammar cannot drift apart: at every visible command path, the shell offers
// the commands and options the grammar declares there, and the parser knows every word offered.
TEST_P(Completion, OffersOnlyWhatTheParserTakes) {
  std::vector<Point> points;
  add_points(cli::grammar(), {}, points);
  std::vector<std::string> lines;
  for (const Point& point : points) {
    lines.push_back(line_of(point.words, ""));
    lines.push_back(line_of(point.words, "-"));
  }
  const std::vector<Offers> offers = complete(lines, home_->empty());
  for (std::size_t index = 0; index < points.size(); ++index) {
    const Point& point = points[index];
    const Offers& plain = offers[2 * index];
    const Offers& dashed = offers[2 * index + 1];
    if (point.help_target != nullptr) {
      EXPECT_EQ(words_of(plain), children_offered(*point.help_target)) << lines[2 * index];
      // Before its first name `help` takes its own -h; no command is named with a dash.
      EXPECT_EQ(words_of(dashed),
                point.named ? std::set<std::string>{} : options_offered(cmdline::help_command))
          << lines[2 * index + 1];
    } else if (point.in_trailing) {
      EXPECT_TRUE(plain.empty() && dashed.empty()) << lines[2 * index];
    } else {
      if (!point.command->children.empty()) {
        EXPECT_EQ(words_of(plain), children_offered(*point.command)) << lines[2 * index];
      }
      EXPECT_EQ(words_of(dashed), options_offered(*point.command)) << lines[2 * index + 1];
    }
    for (const Offers* offered : {&plain, &dashed}) {
      for (const Offer& offer : *offered) {
        auto words = point.words;
        words.push_back(offer.word);
        EXPECT_TRUE(known_to_the_parser(words))
            << GetParam().name << " offers " << offer.word << " after " << line_of(point.words, "");
      }
    }
  }
}

std::vector<Shell> describing_shells() {
  std::vector<Shell> describing;
  std::ranges::copy_if(shells(), std::back_inserter(describing), &Shell::describes);
  return describing;
}

INSTANTIATE_TEST_SUITE_P(Shells, Completion, testing::ValuesIn(shells()), name_of);
INSTANTIATE_TEST_SUITE_P(Shells,
                         DescribedCompletion,
                         testing::ValuesIn(describing_shells()),
                         name_of);

}  // namespace
}  // namespace kav::test
