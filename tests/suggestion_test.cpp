// Near misses: which names an error suggests, and the bounded distance behind it.
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "cmdline/suggest.hpp"
#include "lines.hpp"

namespace kav::test {
namespace {

struct NearMiss {
  Words words;
  std::string_view tip;  // the tip line as the message shows it; empty: no tip at all
};

void PrintTo(const NearMiss& row, std::ostream* out) {
  *out << joined(row.words);
}

class Suggestion : public testing::TestWithParam<NearMiss> {};

// Longer than any name can plausibly be: not compared at all.
const std::string long_word(100, 's');

TEST_P(Suggestion, TipsAtWhatWasMeant) {
  const auto parsed = parse_words(GetParam().words);
  ASSERT_FALSE(parsed);
  const std::string& message = parsed.error().message;
  if (GetParam().tip.empty()) {
    EXPECT_EQ(message.find("tip:"), std::string::npos) << message;
  } else {
    EXPECT_NE(message.find("\n\n  tip: " + std::string(GetParam().tip) + "\n\n"), std::string::npos)
        << message;
  }
}

INSTANTIATE_TEST_SUITE_P(
    NearMisses,
    Suggestion,
    testing::Values(
        // Within two edits.
        NearMiss{{"sned", "x"}, "a similar subcommand exists: 'send'"},
        NearMiss{{"poll", "x", "--sesion-id", "y"}, "a similar argument exists: '--session-id'"},
        NearMiss{{"hlep"}, "a similar subcommand exists: 'help'"},
        // `help` is a name like the others: matched whole, so a word it begins is a near miss.
        NearMiss{{"helpme"}, "a similar subcommand exists: 'help'"},
        // Each bound on both sides: a name two letters shorter or longer, or whose letters sit two
        // places away, is within two edits; three is not.
        NearMiss{{"ringgg"}, "a similar subcommand exists: 'ring'"},
        NearMiss{{"ringggg"}, ""},
        NearMiss{{"zzsend"}, "a similar subcommand exists: 'send'"},
        NearMiss{{"zzzsend"}, ""},
        NearMiss{{"sendzz"}, "a similar subcommand exists: 'send'"},
        NearMiss{{"sendzzz"}, ""},
        NearMiss{{"help", "live", "hel"}, "a similar subcommand exists: 'help'"},
        // Only a command with commands of its own has a `help` command to suggest.
        NearMiss{{"help", "whoami", "hel"}, ""},
        // The beginning of exactly one name, or of several, listed in declaration order.
        NearMiss{{"poll", "x", "--time", "5"}, "a similar argument exists: '--timeout'"},
        NearMiss{{"poll", "x", "--time=5"}, "a similar argument exists: '--timeout'"},
        NearMiss{{"live", "s"}, "some similar subcommands exist: 'start', 'stop', 'signoff'"},
        NearMiss{{"poll", "x", "--s"}, "some similar arguments exist: '--setup', '--session-id'"},
        NearMiss{{"lis"}, "some similar subcommands exist: 'list', 'list-working'"},
        // Another case, for commands as for options.
        NearMiss{{"poll", "x", "--TIMEOUT", "5"}, "a similar argument exists: '--timeout'"},
        NearMiss{{"SETUP", "x"}, "a similar subcommand exists: 'setup'"},
        // The version belongs to the root alone.
        NearMiss{{"poll", "x", "--version"}, "to print the version, use 'kav --version'"},
        NearMiss{{"poll", "x", "-V"}, "to print the version, use 'kav --version'"},
        NearMiss{{"--versio"}, "a similar argument exists: '--version'"},
        NearMiss{{"send", "x", "--versio"}, "to pass '--versio' as a value, use '-- --versio'"},
        NearMiss{{"version"}, "to print the version, use 'kav --version'"},
        NearMiss{{"live", "version"}, "to print the version, use 'kav --version'"},
        NearMiss{{"help", "version"}, "to print the version, use 'kav --version'"},
        // Hidden commands and hidden aliases are never suggested, however close.
        NearMiss{{"stashh", "x"}, ""},
        NearMiss{{"signof"}, ""},
        NearMiss{{"sig"}, "a similar subcommand exists: 'ring'"},
        NearMiss{{"_psyche"}, ""},
        NearMiss{{"hook-chek"}, ""},
        NearMiss{{"delivr", "x"}, ""},
        // Nothing close, nothing suggested.
        NearMiss{{"foobar"}, ""},
        NearMiss{{"poll", "x", "--frobnicate"},
                 "to pass '--frobnicate' as a value, use "
                 "'-- --frobnicate'"},
        NearMiss{{long_word}, ""}));

// The plain Levenshtein distance, for comparison.
std::size_t full_distance(std::string_view a, std::string_view b) {
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) {
    row[j] = j;
  }
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t above = row[j];
      row[j] = std::min({above + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

TEST(EditDistance, TheBandGivesTheFullDistanceUpToTheLimit) {
  std::mt19937 random(20240607);
  std::uniform_int_distribution<std::size_t> length(0, 9);
  std::uniform_int_distribution<int> letter('a', 'd');  // few letters: many near pairs
  const auto word = [&] {
    std::string text(length(random), ' ');
    for (char& c : text) {
      c = static_cast<char>(letter(random));
    }
    return text;
  };
  for (int pair = 0; pair < 20000; ++pair) {
    const std::string a = word();
    const std::string b = word();
    for (const std::size_t limit : {0U, 1U, 2U, 3U}) {
      EXPECT_EQ(cmdline::edit_distance(a, b, limit), std::min(full_distance(a, b), limit + 1))
          << "'" << a << "' '" << b << "' within " << limit;
    }
  }
}

std::vector<std::string_view> suggested(std::string_view typed,
                                        std::initializer_list<std::string_view> names) {
  cmdline::Suggestions suggestions(typed);
  for (const std::string_view name : names) {
    suggestions.offer(name);
  }
  return std::move(suggestions).names();
}

TEST(Suggestions, PreferTheWordInAnotherCaseThenNamesItBeginsThenTheClosest) {
  using Names = std::vector<std::string_view>;
  EXPECT_EQ(suggested("List", {"lists", "list", "lost"}), Names{"list"});
  EXPECT_EQ(suggested("lis", {"lost", "list", "lisp-mode", "lid"}), (Names{"list", "lisp-mode"}));
  // Among equally close names, the first offered; a closer one offered later wins.
  EXPECT_EQ(suggested("stap", {"stop", "step", "stay"}), Names{"stop"});
  EXPECT_EQ(suggested("strat", {"stare", "start"}), Names{"start"});
  // Two letters more, the first of them another: still two edits.
  EXPECT_EQ(suggested("ell", {"shell"}), Names{"shell"});
  // Letters that only the typed word has count, wherever they are.
  EXPECT_EQ(suggested("foobar", {"reboot", "doctor", "foo"}), Names{});
  EXPECT_EQ(suggested("", {"a", "b"}), Names{});
}

}  // namespace
}  // namespace kav::test
