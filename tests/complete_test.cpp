// The engine's completion on a grammar that is not kav's: what it offers at the cursor after the
// words before it, what it tells the shell to do besides, and the completion mode's request and
// answer.
#include "cmdline/complete.hpp"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "cmdline/completion_mode.hpp"
#include "cmdline/declare.hpp"
#include "cmdline/derive.hpp"

namespace kav::test {
namespace {

using cmdline::ShellAction;
using Words = std::vector<std::string_view>;

// A tool of its own: `vault` with a global option beside its commands, a command with a visible
// alias, one with a trailing list, and values of the program's own.
void known_keys(std::string_view /*typed*/, cmdline::Offers& offers) {
  offers.add("alpha", "the first key");
  offers.add("-dashed", "a key that looks like an option");
  offers.add("beta\tgamma");  // a control character: never offered
  offers.add("prefix:", "a key that goes on");
  offers.leave_no_space();
}

struct Open {
  std::string key;
  std::filesystem::path into;
  std::optional<std::filesystem::path> log;
  bool force{};
};
CMDLINE_COMMAND(Open,
                {.name = "open", .about = "Open a key", .alias = "o"},
                positional(CMDLINE_FIELD(key), offers(known_keys)),
                positional(CMDLINE_FIELD(into), directory),
                option(CMDLINE_FIELD(log), short_name('l'), help("Where to log")),
                switch_(CMDLINE_FIELD(force), short_name('f')))

struct Run {
  std::string program;
  std::vector<std::filesystem::path> args;
};
CMDLINE_COMMAND(Run,
                {.name = "run", .about = "Run a program"},
                positional(CMDLINE_FIELD(program)),
                positional(CMDLINE_FIELD(args), trailing))

struct Hidden {};
CMDLINE_COMMAND(Hidden, {.name = "secret", .about = "Not shown", .hidden = true})

struct Vault {
  std::optional<std::string> profile;
  std::variant<Open, Run, Hidden> command;
};
CMDLINE_COMMAND(Vault,
                {.name = "vault", .about = "Keep keys", .version = "2.0"},
                option(CMDLINE_FIELD(profile), help("Whose keys")),
                subcommands(CMDLINE_FIELD(command)))

// A command that needs its option before any of its commands.
struct Up {};
CMDLINE_COMMAND(Up, {.name = "up", .about = "Start"})
struct Down {};
CMDLINE_COMMAND(Down, {.name = "down", .about = "Stop"})
struct Deploy {
  std::string region;
  std::variant<Up, Down> command;
};
CMDLINE_COMMAND(Deploy,
                {.name = "deploy"},
                option(CMDLINE_FIELD(region)),
                subcommands(CMDLINE_FIELD(command)))

const cmdline::CommandSpec& vault() {
  return cmdline::command_spec<Vault>;
}

std::set<std::string> words_of(const cmdline::Completion& completion) {
  std::set<std::string> words;
  for (const cmdline::Candidate& candidate : completion.candidates) {
    words.insert(candidate.word);
  }
  return words;
}

TEST(RequiredOptionCompletion, OffersOnlyHelpUntilTheOptionIsGiven) {
  const cmdline::CommandSpec& deploy = cmdline::command_spec<Deploy>;
  EXPECT_EQ(words_of(cmdline::complete(deploy, {}, "")), std::set<std::string>{"help"});
  EXPECT_EQ(words_of(cmdline::complete(deploy, Words{"--region", "eu"}, "")),
            (std::set<std::string>{"up", "down", "help"}));
}

struct Case {
  Words before;
  std::string_view current;
  ShellAction action;
  std::set<std::string> words{};
  std::string_view prefix{};

  friend void PrintTo(const Case& line, std::ostream* out) {
    *out << "vault";
    for (const std::string_view word : line.before) {
      *out << ' ' << word;
    }
    *out << ' ' << line.current << "<TAB>";
  }
};

class VaultCompletion : public testing::TestWithParam<Case> {};

TEST_P(VaultCompletion, OffersWhatTheParserTakesNext) {
  const Case& expected = GetParam();
  const cmdline::Completion completion =
      cmdline::complete(vault(), expected.before, expected.current);
  EXPECT_EQ(completion.action, expected.action);
  EXPECT_EQ(words_of(completion), expected.words);
  EXPECT_EQ(completion.prefix, expected.prefix);
}

const std::set<std::string> open_options{"--log", "-l", "--force", "-f", "--help", "-h"};

INSTANTIATE_TEST_SUITE_P(
    Lines,
    VaultCompletion,
    testing::Values(
        // Commands by the names a person is shown, the visible alias too, and help.
        Case{{}, "", ShellAction::words, {"open", "o", "run", "help"}},
        Case{{}, "o", ShellAction::words, {"open", "o"}},
        // The parent's option beside its commands, then its commands after its value.
        Case{{}, "-", ShellAction::words, {"--profile", "--help", "-h", "--version", "-V"}},
        Case{{"--profile"}, "", ShellAction::nothing},
        Case{{"--profile", "me"}, "r", ShellAction::words, {"run"}},
        Case{{"--profile", "me"}, "--", ShellAction::words, {"--help", "--version"}},
        // The program's own values, filtered by what is typed; the dashed one is an option here,
        // the one with a control character never shown.
        Case{{"open"}, "", ShellAction::words, {"alpha", "prefix:"}},
        Case{{"o"}, "a", ShellAction::words, {"alpha"}},
        Case{{"open", "--"}, "-", ShellAction::words, {"-dashed"}},
        // A directory, then options once no positional is left; an option given is not offered.
        Case{{"open", "k"}, "", ShellAction::directories},
        Case{{"open", "k", "d"}, "", ShellAction::words, open_options},
        Case{{"open", "k", "-f", "d"}, "-", ShellAction::words, {"--log", "-l", "--help", "-h"}},
        // A path owed to an option: names that are not option words; within the option word,
        // any name, after the option.
        Case{{"open", "k", "--log"}, "", ShellAction::file_values},
        Case{{"open", "k", "--log"}, "-x", ShellAction::nothing},
        Case{{"open", "k", "--log", "-f"}, "", ShellAction::nothing},
        Case{{"open", "k"}, "--log=", ShellAction::files, {}, "--log="},
        Case{{"open", "k"}, "-lx", ShellAction::files, {}, "-l"},
        Case{{"open", "k", "--log", "a"}, "--log=", ShellAction::nothing},
        Case{{"open", "k"}, "--force=", ShellAction::nothing},
        // A trailing list under a command: every name, dashed ones too, once it has begun.
        Case{{"run", "make"}, "", ShellAction::file_values},
        Case{{"run", "make", "x"}, "-", ShellAction::files},
        Case{{"run", "--", "make"}, "", ShellAction::files},
        // After help, the names below the command named so far, and help's own options only
        // before the first name.
        Case{{"help"}, "", ShellAction::words, {"open", "o", "run", "help"}},
        Case{{"help"}, "-", ShellAction::words, {"--help", "-h"}},
        Case{{"help", "open"}, "", ShellAction::words},
        Case{{"help", "open"}, "-", ShellAction::nothing},
        // Nothing where the parser already refuses the line, or it asks for help.
        Case{{"bogus"}, "", ShellAction::nothing},
        Case{{"open", "k", "-f", "-f"}, "", ShellAction::nothing},
        Case{{"-h"}, "", ShellAction::nothing},
        Case{{"run", "--profile"}, "", ShellAction::nothing},
        // A hidden command is parsed, never offered.
        Case{{}, "s", ShellAction::words},
        Case{{"secret"}, "-", ShellAction::words, {"--help", "-h"}}));

TEST(VaultCompletionAnswer, SaysWhatToDoThenACandidateALine) {
  const cmdline::Completion keys = cmdline::complete(vault(), Words{"open"}, "");
  EXPECT_TRUE(keys.no_space);  // the offer asked for it
  EXPECT_EQ(cmdline::answer_text(keys),
            "words no-space\nalpha\tthe first key\nprefix:\ta key that goes on\n");
  EXPECT_EQ(cmdline::answer_text(cmdline::complete(vault(), Words{"open", "k"}, "--log=x")),
            "files prefix=--log=\n");
  EXPECT_EQ(cmdline::answer_text(cmdline::complete(vault(), Words{"bogus"}, "")), "nothing\n");
}

// The request that a run's environment and words make.
struct Request {
  std::optional<std::string_view> shell;
  std::optional<std::string_view> index;
  Words argv;
  std::string_view made;  // "not asked", "registration", "malformed", or the words as B1,B2|C

  friend void PrintTo(const Request& request, std::ostream* out) {
    *out << "CMDLINE_COMPLETE=" << request.shell.value_or("(unset)")
         << " CMDLINE_COMPLETE_INDEX=" << request.index.value_or("(unset)");
    for (const std::string_view word : request.argv) {
      *out << ' ' << word;
    }
  }
};

std::string made_of(const cmdline::CompletionRequest& request) {
  if (std::holds_alternative<cmdline::NotAsked>(request)) {
    return "not asked";
  }
  if (std::holds_alternative<cmdline::MalformedRequest>(request)) {
    return "malformed";
  }
  if (const auto* asked = std::get_if<cmdline::RegistrationAsked>(&request)) {
    return "registration for " + std::string(cmdline::shell_name(asked->shell));
  }
  const auto& line = std::get<cmdline::CompletionAsked>(request);
  std::string out;
  for (const std::string_view word : line.before) {
    out += std::string(out.empty() ? "" : ",") + std::string(word);
  }
  return out + '|' + std::string(line.current);
}

class CompletionRequests : public testing::TestWithParam<Request> {};

TEST_P(CompletionRequests, AreReadFromTheEnvironmentAndTheWords) {
  const Request& request = GetParam();
  EXPECT_EQ(made_of(cmdline::completion_request(request.shell, request.index, request.argv)),
            request.made);
}

INSTANTIATE_TEST_SUITE_P(
    Requests,
    CompletionRequests,
    testing::Values(
        // No shell named, or one that is none: the run is as it is, whatever its words.
        Request{std::nullopt, std::nullopt, {"vault", "--", "open"}, "not asked"},
        Request{"", std::nullopt, {"vault", "--", "open"}, "not asked"},
        Request{"tcsh", std::nullopt, {"vault"}, "not asked"},
        Request{"bash", std::nullopt, {"vault", "open", "k"}, "not asked"},
        Request{"fish", std::nullopt, {"vault"}, "registration for fish"},
        Request{"zsh", std::nullopt, {}, "registration for zsh"},
        // The word under the cursor is the last, or the one the index names; words after it
        // are left out.
        Request{"bash", std::nullopt, {"vault", "--", "open", "k"}, "open|k"},
        Request{"bash", std::nullopt, {"vault", "--", ""}, "|"},
        Request{"bash", "0", {"vault", "--", "open", "k"}, "|open"},
        Request{"bash", "1", {"vault", "--", "--", "k", "later"}, "--|k"},
        // A request that does not hold together.
        Request{"bash", std::nullopt, {"vault", "--"}, "malformed"},
        Request{"bash", "2", {"vault", "--", "open", "k"}, "malformed"},
        Request{"bash", "x", {"vault", "--", "open"}, "malformed"},
        Request{"bash", "", {"vault", "--", "open"}, "malformed"},
        Request{"bash", "-1", {"vault", "--", "open"}, "malformed"}));

// The offer of values runs only in completion mode, and never sees the request: a process it
// starts cannot answer its parent's.
void record_the_request(std::string_view /*typed*/, cmdline::Offers& offers) {
  const char* shell = std::getenv(cmdline::complete_variable);  // NOLINT(concurrency-mt-unsafe)
  const char* index =
      std::getenv(cmdline::complete_index_variable);  // NOLINT(concurrency-mt-unsafe)
  offers.add(shell == nullptr && index == nullptr ? "unset" : "still-set");
}
struct Probe {
  std::string word;
};
CMDLINE_COMMAND(Probe,
                {.name = "probe"},
                positional(CMDLINE_FIELD(word), offers(record_the_request)))

TEST(CompletionMode, UnsetsTheRequestBeforeTheProgramOffersValues) {
  ::setenv(cmdline::complete_variable, "bash", 1);     // NOLINT(concurrency-mt-unsafe)
  ::setenv(cmdline::complete_index_variable, "0", 1);  // NOLINT(concurrency-mt-unsafe)
  testing::internal::CaptureStdout();
  const std::optional<int> status =
      cmdline::answer_completion(cmdline::command_spec<Probe>, Words{"probe", "--", ""});
  const std::string answer = testing::internal::GetCapturedStdout();
  EXPECT_EQ(status, 0);
  EXPECT_EQ(answer, "words\nunset\n");
  EXPECT_EQ(std::getenv(cmdline::complete_variable), nullptr);  // NOLINT(concurrency-mt-unsafe)
  EXPECT_EQ(cmdline::answer_completion(cmdline::command_spec<Probe>, Words{"probe", "--", ""}),
            std::nullopt);
}

}  // namespace
}  // namespace kav::test
