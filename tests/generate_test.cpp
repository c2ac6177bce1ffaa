// The text pieces that the generators write scripts and the manual page with: words quoted for
// each shell come back unchanged from that shell, and roff text is escaped and broken into lines
// that roff reads as text. The command lines of kav-generate and of greet_generate, the engine's
// generator for any program, run on greet's grammar, which is the one greet itself runs.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "cmdline/complete.hpp"
#include "cmdline/error.hpp"
#include "cmdline/generate/completion.hpp"
#include "cmdline/generate/man_page.hpp"
#include "cmdline/generate/page_writer.hpp"
#include "cmdline/generate/roff.hpp"
#include "cmdline/message.hpp"
#include "cmdline/shell_text.hpp"
#include "cmdline/spec.hpp"
#include "cmdline/value.hpp"
#include "greet_program.hpp"
#include "outside.hpp"

namespace kav::test {
namespace {

namespace generate = cmdline::generate;

// Texts with every character that a quoting could get wrong.
const std::vector<std::string> awkward_texts = {
    "plain",
    "it's",
    "'",
    "''",
    R"(back\slash\)",
    R"(\'\\')",
    "$HOME `date` $(date) \"quoted\" !bang *glob? [x] {a,b} ~ #",
    "tab\tand\nnewline",
    "\x01\x1f\x7f",
    "long dash \u2014 and \u00e9",
    "",
};

struct Quoting {
  std::string shell;
  std::string (*quote)(std::string_view);
  std::string print;  // prints its argument, a quoted word, unchanged

  friend void PrintTo(const Quoting& quoting, std::ostream* out) { *out << quoting.shell; }
};

class QuotedWord : public testing::TestWithParam<Quoting> {};

TEST_P(QuotedWord, ComesBackUnchangedFromTheShell) {
  for (const std::string& text : awkward_texts) {
    const std::string script = GetParam().print + ' ' + GetParam().quote(text);
    const Ran ran = run(GetParam().shell + " -c " + sh_quoted(script));
    EXPECT_EQ(ran.status, 0) << script;
    EXPECT_EQ(ran.output, text) << GetParam().shell << ": " << script;
  }
}

INSTANTIATE_TEST_SUITE_P(Shells,
                         QuotedWord,
                         testing::Values(Quoting{"sh", &cmdline::posix_quoted, "printf %s"},
                                         Quoting{"zsh", &cmdline::ansi_c_quoted, "printf %s"},
                                         Quoting{"fish", &cmdline::fish_quoted, "printf %s"}),
                         [](const auto& info) { return info.param.shell; });

TEST(RoffEscaped, KeepsEveryCharacterAsText) {
  const std::vector<std::pair<std::string_view, std::string_view>> table = {
      {"--message-file", R"(\-\-message\-file)"},
      {R"(a\b)", R"(a\eb)"},
      {"agent's `live start`", R"(agent\(aqs \(galive start\(ga)"},
      {"kind is \"resolve\"", R"(kind is \(dqresolve\(dq)"},
      {"ID \u2014 must", R"(ID \[u2014] must)"},
      {"caf\u00e9 \U0001F600", R"(caf\[u00E9] \[u1F600])"},
      {"bad \xff byte", R"(bad \[uFFFD] byte)"},
  };
  for (const auto& [text, escaped] : table) {
    EXPECT_EQ(generate::roff_escaped(text), escaped) << text;
  }
}

TEST(RoffLines, BreaksAtSpacesAndNeverStartsALineWithAControlCharacter) {
  EXPECT_EQ(generate::roff_lines("one two .three 'four", 9), "one two\n\\&.three\n\\&'four\n");
  EXPECT_EQ(generate::roff_lines("a-word-longer-than-the-width fits", 10),
            "a-word-longer-than-the-width\nfits\n");
  EXPECT_EQ(generate::roff_lines(""), "");
  std::string words;
  for (int count = 0; count < 60; ++count) {
    words += "word\\-" + std::to_string(count) + ' ';
  }
  const std::string lines = generate::roff_lines(words);
  std::string joined;
  for (const std::string& line : lines_of(lines)) {
    EXPECT_LE(line.size(), 80U) << line;
    joined += line + ' ';
  }
  EXPECT_EQ(joined, words);
}

// A command line that asks for nothing it writes gets the usage on standard error and status 64
// (EX_USAGE), and nothing on standard output.
TEST(GenerateCommandLine, RefusesAnyOtherLineWithTheUsage) {
  const std::vector<std::string_view> refused_by_both = {"",
                                                         "man extra",
                                                         "man man",
                                                         "manual",
                                                         "completion",
                                                         "completion tcsh",
                                                         "completion bash extra"};
  const std::vector<std::pair<std::string_view, std::vector<std::string_view>>> table = {
      {KAV_GENERATE, {"man kav", "man kav-parse extra", "man kav-parse.1", "kav-parse"}},
      {GREET_GENERATE, {"man greet", "man kav-parse", "greet"}},
  };
  for (const auto& [generator, refused_by_it] : table) {
    std::vector<std::string_view> lines = refused_by_both;
    lines.insert(lines.end(), refused_by_it.begin(), refused_by_it.end());
    const std::string name(generator.substr(generator.rfind('/') + 1));
    for (const std::string_view words : lines) {
      const std::string program = sh_quoted(generator) + ' ' + std::string(words);
      const Ran refused = run(program + " 2>&1 >/dev/null");
      EXPECT_EQ(refused.status, 64) << name << ' ' << words;
      EXPECT_TRUE(refused.output.starts_with("usage: " + name + ' '))
          << name << ' ' << words << ": " << refused.output;
      EXPECT_EQ(run(program + " 2>/dev/null").output, "") << name << ' ' << words;
    }
  }
  EXPECT_EQ(run(sh_quoted(GREET_GENERATE) + " 2>&1 >/dev/null").output,
            "usage: greet_generate completion bash|zsh|fish\n       greet_generate man\n");
}

// Each page the usage names is written, dated SOURCE_DATE_EPOCH, with nothing on standard error.
TEST(GenerateCommandLine, WritesEachPageItNames) {
  for (const auto& [generator, words, title] :
       {std::tuple{KAV_GENERATE, "man", ".TH KAV 1 1970-01-02 "},
        std::tuple{KAV_GENERATE, "man kav-parse", ".TH KAV\\-PARSE 1 1970-01-02 "},
        std::tuple{GREET_GENERATE, "man", ".TH GREET 1 1970-01-02 "}}) {
    const std::string program =
        "SOURCE_DATE_EPOCH=86400 " + sh_quoted(generator) + ' ' + std::string(words);
    const Ran written = run(program + " 2>/dev/null");
    EXPECT_EQ(written.status, 0) << words;
    EXPECT_NE(written.output.find('\n' + std::string(title)), std::string::npos)
        << words << ": " << written.output.substr(0, 200);
    EXPECT_EQ(run(program + " 2>&1 >/dev/null").output, "") << words;
  }
}

// SOURCE_DATE_EPOCH is a number of seconds, read whole: each page's date is that day's, from the
// first second of 1970 to the last of 9999. Unset, the date is today's.
TEST(GenerateCommandLine, DatesThePageBySourceDateEpoch) {
  for (const auto& [epoch, date] : {std::pair{"0", "1970-01-01"},
                                    std::pair{"86399", "1970-01-01"},
                                    std::pair{"951782400", "2000-02-29"},
                                    std::pair{"253402300799", "9999-12-31"}}) {
    const Ran written =
        run("SOURCE_DATE_EPOCH=" + std::string(epoch) + ' ' + sh_quoted(KAV_GENERATE) + " man");
    EXPECT_EQ(written.status, 0) << epoch;
    EXPECT_NE(written.output.find("\n.TH KAV 1 " + std::string(date) + ' '), std::string::npos)
        << epoch;
  }
  const std::string before = run("date -u +%F").output;
  const Ran today = run("env -u SOURCE_DATE_EPOCH " + sh_quoted(KAV_GENERATE) + " man");
  const std::string after = run("date -u +%F").output;
  EXPECT_EQ(today.status, 0);
  const auto dated = [&today](const std::string& day) {
    return today.output.find("\n.TH KAV 1 " + day.substr(0, day.find('\n')) + ' ') !=
           std::string::npos;
  };
  EXPECT_TRUE(dated(before) || dated(after)) << before << today.output.substr(0, 200);
}

// A value that is not all digits, or past 9999, is refused, not read in part (86400x is not the
// second day of 1970): status 1, a line that names the variable and its value, and no page.
TEST(GenerateCommandLine, RefusesASourceDateEpochThatIsNotANumberOfSeconds) {
  for (const std::string_view epoch : {"86400x",
                                       "x86400",
                                       "",
                                       "-86400",
                                       "+86400",
                                       " 86400",
                                       "86400 ",
                                       "1e5",
                                       "86400.5",
                                       "253402300800",
                                       "99999999999999999999"}) {
    for (const auto& [generator, name, words] :
         {std::tuple{KAV_GENERATE, "kav-generate", "man"},
          std::tuple{KAV_GENERATE, "kav-generate", "man kav-parse"},
          std::tuple{GREET_GENERATE, "greet_generate", "man"}}) {
      const std::string program = "SOURCE_DATE_EPOCH=" + sh_quoted(epoch) + ' ' +
                                  sh_quoted(generator) + ' ' + std::string(words);
      const Ran refused = run(program + " 2>&1 >/dev/null");
      EXPECT_EQ(refused.status, 1) << epoch;
      EXPECT_EQ(refused.output,
                std::string(name) + ": SOURCE_DATE_EPOCH is '" + std::string(epoch) +
                    "', not a number of seconds since 1970-01-01\n")
          << epoch;
      EXPECT_EQ(run(program + " 2>/dev/null").output, "") << epoch;
    }
  }
  // A completion has no date, and needs no SOURCE_DATE_EPOCH.
  EXPECT_EQ(run("SOURCE_DATE_EPOCH=86400x " + sh_quoted(KAV_GENERATE) + " completion bash").status,
            0);
}

// A grammar unlike kav's and greet's: a root without commands, with an option and a positional of
// its own, and without a version.
constexpr cmdline::ArgSpec tool_args[] = {
    {.id = "verbose",
     .long_name = "verbose",
     .short_name = 'v',
     .help = "Say more",
     .action = cmdline::Action::set_true},
    {.id = "file",
     .value_name = "FILE",
     .help = "The file to read",
     .kind = &cmdline::path_kind,
     .positional = true,
     .required = true},
};
constexpr cmdline::CommandSpec tool{.name = "tool", .about = "Read a file", .args = tool_args};

// Its page documents the root's own arguments under OPTIONS, has no COMMANDS, names no version,
// and mandoc finds nothing to say of it.
TEST(ManPage, OfARootWithoutCommands) {
  const std::string page = generate::man_page(tool, {.date = "2025-01-31"});
  EXPECT_NE(page.find("\n.TH TOOL 1 2025-01-31 \"tool\" \"User Commands\"\n"), std::string::npos)
      << page;
  const std::size_t options = page.find("\n.SH OPTIONS\n");
  ASSERT_NE(options, std::string::npos) << page;
  const std::size_t verbose =
      page.find("\\%\\fB\\-v\\fR, \\%\\fB\\-\\-verbose\\fR\nSay more\n", options);
  const std::size_t file =
      page.find("\\%\\fIFILE\\fR\nThe file to read\n.br\nRequired. The name of a file.\n", options);
  EXPECT_NE(verbose, std::string::npos) << page;
  EXPECT_NE(file, std::string::npos) << page;
  EXPECT_GT(page.find("\n.SH EXIT STATUS\n"), std::max(verbose, file)) << "not under OPTIONS";
  EXPECT_EQ(page.find(".SH COMMANDS"), std::string::npos) << page;
  std::string flowed = page;
  std::ranges::replace(flowed, '\n', ' ');
  EXPECT_NE(flowed.find("is driven by its command line: the words after it are its arguments and "
                        "options, in any order."),
            std::string::npos)
      << page;
  const std::filesystem::path file_name =
      std::filesystem::temp_directory_path() / ("kav-tool-" + std::to_string(::getpid()) + ".1");
  std::ofstream(file_name) << page;
  const Ran lint = run("mandoc -T lint " + sh_quoted(file_name.string()) + " 2>&1");
  std::filesystem::remove(file_name);
  EXPECT_EQ(lint.status, 0);
  EXPECT_EQ(lint.output, "");
}

// Two programs whose names differ in a digit and a dash, each with an option of its own.
constexpr cmdline::ArgSpec quiet_args[] = {
    {.id = "quiet", .long_name = "quiet", .help = "Say less", .action = cmdline::Action::set_true}};
constexpr cmdline::CommandSpec tool2{.name = "tool2", .about = "Read a file", .args = tool_args};
constexpr cmdline::CommandSpec tool_dash{.name = "tool-", .about = "Say less", .args = quiet_args};

struct LoadedTogether {
  generate::Shell shell;
  // Sources the two scripts its first two arguments name, then prints, for each program its
  // other two arguments name, the program's name and what Tab after "PROGRAM --" offers, a word a
  // line.
  std::string_view run;
};

// bash and fish keep a script's functions once it is loaded: a second program's script must not
// replace the first's. A name's digits are kept in its functions' names, so tool2 keeps asking
// tool2 after tool-'s script is loaded. Each program stands in as a script that prints the answer
// the engine gives for its grammar.
TEST(CompletionScript, OfEachProgramKeepsItsOwnFunctions) {
  const std::vector<LoadedTogether> table = {
      {generate::Shell::bash,
       R"(source /usr/share/bash-completion/bash_completion && source "$1" && source "$2" || exit
          for program in "$3" "$4"; do
            COMP_WORDS=("$program" --) COMP_CWORD=1 COMP_LINE="$program --" COMPREPLY=()
            COMP_POINT=${#COMP_LINE}
            [[ $(complete -p "$program") =~ -F\ ([^ ]+) ]] || exit
            "${BASH_REMATCH[1]}" "$program" -- "$program"
            printf '%s\n' "$program" "${COMPREPLY[@]}"
          done)"},
      {generate::Shell::fish,
       R"(source $argv[1]; and source $argv[2]; or exit 1
          for program in $argv[3..4]
            echo $program
            complete -C "$program --" | string replace -r '\t.*' ''
          end)"},
  };
  const std::filesystem::path directory =
      std::filesystem::temp_directory_path() / ("kav-tools-" + std::to_string(::getpid()));
  std::filesystem::create_directories(directory);
  for (const cmdline::CommandSpec* program : {&tool2, &tool_dash}) {
    const std::filesystem::path file = directory / program->name;
    const std::string answer = cmdline::answer_text(cmdline::complete(*program, {}, "--"));
    std::ofstream(file) << "#!/bin/sh\nprintf %s " << sh_quoted(answer) << '\n';
    std::filesystem::permissions(file, std::filesystem::perms::owner_all);
  }
  for (const LoadedTogether& shell : table) {
    const std::string name(generate::shell_name(shell.shell));
    std::string scripts;
    for (const cmdline::CommandSpec* program : {&tool2, &tool_dash}) {
      const std::filesystem::path file = directory / (std::string(program->name) + '.' + name);
      std::ofstream(file) << generate::completion_script(shell.shell, *program);
      scripts += ' ' + sh_quoted(file.string());
    }
    const std::string command = "PATH=" + sh_quoted(directory.string()) + ":\"$PATH\" " + name +
                                " -c " + sh_quoted(std::string(shell.run)) +
                                (shell.shell == generate::Shell::bash ? " bash" : "") + scripts +
                                " tool2 tool-";
    const Ran ran = run(command);
    EXPECT_EQ(ran.status, 0) << name;
    std::map<std::string, std::set<std::string>> offered;
    std::string program;
    for (const std::string& line : lines_of(ran.output)) {
      if (line.starts_with("tool")) {
        program = line;
        offered[program];
      } else {
        offered[program].insert(line);
      }
    }
    EXPECT_EQ(offered,
              (std::map<std::string, std::set<std::string>>{{"tool2", {"--verbose", "--help"}},
                                                            {"tool-", {"--quiet", "--help"}}}))
        << name << ":\n"
        << ran.output;
  }
  std::filesystem::remove_all(directory);
}

// A tag is the one input line after .TP, so a long one is not broken into lines; a tag that
// begins with a control character is kept as text.
TEST(PageWriter, WritesATagOfAnyLengthOnOneLine) {
  const std::string tag = std::string(".A tag") + std::string(100, 'x') + " of words";
  generate::PageWriter page("tool", tool, "2025-01-31");
  page.section("DESCRIPTION");
  page.entry(generate::roff_escaped(tag), {"The body."});
  const std::string text = std::move(page).finish();
  EXPECT_NE(text.find(".TP\n\\&" + generate::roff_escaped(tag) + "\nThe body.\n"),
            std::string::npos)
      << text;
}

// greet's grammar, as the tests read it from greet's declarations (greet_program.cpp), is the one
// that greet runs: greet shows the same help and version for it.
TEST(GreetProgram, IsTheGrammarThatGreetRuns) {
  for (const std::vector<std::string_view>& argv :
       {std::vector<std::string_view>{"greet", "--help"},
        {"greet", "--version"},
        {"greet", "hello", "--help"},
        {"greet", "wave", "-h"},
        {"greet", "help"}}) {
    std::string words;
    for (const std::string_view word : std::span(argv).subspan(1)) {
      words += ' ' + std::string(word);
    }
    const std::optional<cmdline::Rejection> asked = greet::rejection(argv);
    ASSERT_TRUE(asked && cmdline::is_request(asked->kind())) << words;
    const Ran shown = run("env -u COLUMNS -u CLICOLOR_FORCE " + sh_quoted(KAV_GREET) + words);
    EXPECT_EQ(shown.status, 0) << words;
    EXPECT_EQ(shown.output, cmdline::message(*asked) + '\n') << words;
  }
}

}  // namespace
}  // namespace kav::test
