// The CLI11 peer is a fair yardstick only if it reads the measured lines as parse_cli does; and
// each limit that bench/README.md lists is shown here on a line the two judge differently.
#include "cli11_kav.hpp"

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "cli/parse_cli.hpp"
#include "cli/render.hpp"
#include "registry.hpp"

namespace kav::bench {
namespace {

using Line = std::vector<std::string_view>;

std::string outcome_of_ours(std::span<const std::string_view> argv) {
  const auto parsed = cli::parse_cli(argv);
  if (parsed) {
    return parsed->command ? "accepted " + cli::to_string(*parsed->command) : "accepted nothing";
  }
  switch (parsed.error().kind) {
    case cmdline::ErrorKind::display_help:
    case cmdline::ErrorKind::display_help_on_empty:
    case cmdline::ErrorKind::display_version: return "display";
    default: return "refused";
  }
}

std::string outcome_of_peer(Cli11Kav& peer, std::span<const std::string_view> argv) {
  switch (peer.parse(argv)) {
    case Verdict::accepted: {
      const cli::Cli value = to_cli(peer.values());
      return value.command ? "accepted " + cli::to_string(*value.command) : "accepted nothing";
    }
    case Verdict::display: return "display";
    case Verdict::refused: return "refused";
  }
  return "unreachable";
}

std::string joined(std::span<const std::string_view> argv) {
  std::string text;
  for (const std::string_view word : argv) {
    text.append(text.empty() ? "" : " ").append(word);
  }
  return text;
}

// Built afresh per line, and one app reused across all the lines in turn, as the two measured
// forms do; the reused one must not carry a value over from the line before.
TEST(Cli11Peer, GivesTheValuesOfParseCliOnEveryCaseLine) {
  Cli11Kav reused;
  std::size_t compared = 0;
  for (const suite::CaseDescriptor& descriptor : suite::CASE_REGISTRY) {
    const std::string expected = outcome_of_ours(descriptor.argv);
    Cli11Kav fresh;
    EXPECT_EQ(outcome_of_peer(fresh, descriptor.argv), expected) << descriptor.name;
    EXPECT_EQ(outcome_of_peer(reused, descriptor.argv), expected) << descriptor.name;
    compared += expected.starts_with("accepted ") ? 1U : 0U;
  }
  EXPECT_EQ(compared, suite::case_count - 1);
}

TEST(Cli11Peer, RefusesTheMeasuredRejections) {
  const std::vector<Line> rejections{
      {"kav", "foobar"}, {"kav", "poll", "myid", "--timeout", "soon"}, {"kav", "setup"}};
  Cli11Kav reused;
  for (const Line& line : rejections) {
    ASSERT_EQ(outcome_of_ours(line), "refused") << joined(line);
    Cli11Kav fresh;
    EXPECT_EQ(fresh.parse(line), Verdict::refused) << joined(line);
    EXPECT_EQ(reused.parse(line), Verdict::refused) << joined(line);
  }
}

struct Limit {
  std::string_view what;  // as bench/README.md names it
  Line line;
};

TEST(Cli11Peer, JudgesDifferentlyWhereItsReadmeSaysItCannotExpressTheGrammar) {
  const std::vector<Limit> limits{
      {"strict decimal numbers: hexadecimal", {"kav", "poll", "myid", "--timeout", "0x10"}},
      {"strict decimal numbers: octal", {"kav", "poll", "myid", "--timeout", "010"}},
      {"strict decimal numbers: negative", {"kav", "poll", "myid", "--timeout", "-5"}},
      {"strict decimal numbers: out of range",
       {"kav", "poll", "myid", "--timeout", "18446744073709551616"}},
      {"strict decimal numbers: blank", {"kav", "live", "pulse-wait", " 5"}},
      {"refusing --switch=true", {"kav", "send", "target", "--deferred=true"}},
      {"a word that begins with a dash is no value",
       {"kav", "send", "target", "--reply-to", "--deferred"}},
      {"trailing lists", {"kav", "new-alarm", "me", "5m", "hello", "--message-file", "body.txt"}},
      {"trailing lists: help before the list", {"kav", "live", "context-save", "me", "--help"}},
      {"trailing lists: the word of two dashes",
       {"kav", "live", "amend-signoff", "me", "--", "-x"}},
      {"the generated help child", {"kav", "help", "send"}},
      {"help when empty", {"kav"}},
      {"help when empty", {"kav", "live"}},
      {"valid UTF-8 texts", {"kav", "setup", "\xff"}},
  };
  for (const Limit& limit : limits) {
    Cli11Kav peer;
    EXPECT_NE(outcome_of_peer(peer, limit.line), outcome_of_ours(limit.line))
        << limit.what << ": " << joined(limit.line);
  }
}

// A hidden alias is one that help leaves out; CLI11 lists every alias.
TEST(Cli11Peer, ShowsTheAliasThatTheGrammarHides) {
  const auto ours = cli::parse_cli({"kav", "--help"});
  ASSERT_FALSE(ours);
  EXPECT_EQ(ours.error().message.find("deliver"), std::string::npos);
  EXPECT_NE(Cli11Kav().help().find("deliver"), std::string::npos);
}

}  // namespace
}  // namespace kav::bench
