// unparse is the inverse of parse_cli: checked on chosen values, on every accepted line we
// know, and on many random values of every command.
#include "cli/unparse.hpp"

#include <random>

#include <gtest/gtest.h>
#include <utf8proc.h>

#include "cli/grammar.hpp"
#include "cmdline/bind.hpp"
#include "cmdline/message.hpp"
#include "cmdline/unparse.hpp"
#include "lines.hpp"
#include "registry.hpp"

namespace kav::cli {
namespace {

// The views borrow the characters of `words`, so the vector must outlive them. Callers pass a
// named vector that lives until they are done with the parse result, never a temporary.
std::vector<std::string_view> views(const std::vector<std::string>& words) {
  return {words.begin(), words.end()};
}

// The words after the program name, as a test name shows them.
std::string shown(const std::vector<std::string>& words) {
  const std::vector<std::string_view> all = views(words);
  // Skips the program name, so `words` must hold at least one element. A line of the program name
  // alone gives an empty list.
  return test::joined(test::Words(all.begin() + 1, all.end()));
}

// Parses unparse(cli) and says what differs, if anything.
testing::AssertionResult round_trips(const Cli& cli) {
  const std::vector<std::string> words = unparse(cli);
  const auto parsed = parse_cli(views(words));
  if (!parsed) {
    return testing::AssertionFailure()
           << to_string(*cli.command) << "\nunparsed as " << shown(words)
           << "\nis refused: " << parsed.error().message;
  }
  // Compares values, not words: several lines can mean the same value, so a line that was typed
  // another way still has to come back equal.
  if (*parsed != cli) {
    return testing::AssertionFailure()
           << to_string(*cli.command) << "\nunparsed as " << shown(words) << "\nparses as "
           << to_string(*parsed->command);
  }
  return testing::AssertionSuccess();
}

TEST(Unparse, WritesTheCanonicalLine) {
  // The option's value begins with a dash and is therefore joined with "=", which keeps `--y` from
  // standing as a word of its own. The positionals go after "--" because `-x` begins with a dash
  // too.
  EXPECT_EQ(
      unparse(Cli{Send{"-x", "a=b", "--y", true}}),
      (std::vector<std::string>{"kav", "send", "--reply-to=--y", "--deferred", "--", "-x", "a=b"}));
  EXPECT_EQ(unparse(Cli{PsycheWrapper{"me", 600, 7, "main"}}),
            (std::vector<std::string>{"kav", "_psyche-wrapper", "me", "600", "7", "main"}));
  // The unset optional leaves no word behind, and the option is written before the positional
  // although the struct holds them the other way round.
  EXPECT_EQ(unparse(Cli{Live{live::Signoff{"me", std::nullopt, "done"}}}),
            (std::vector<std::string>{"kav", "live", "signoff", "--message=done", "me"}));
  // A value that begins with a dash, a digit after it included, goes after "--".
  EXPECT_EQ(unparse(Cli{Live{live::ContextSave{"me", {"-3", "x"}}}}),
            (std::vector<std::string>{"kav", "live", "context-save", "--", "me", "-3", "x"}));
  // A dash alone does not count as beginning with a dash: no "--" is written before it.
  EXPECT_EQ(unparse(Cli{cli::Setup{"-", "listen"}}),
            (std::vector<std::string>{"kav", "setup", "-", "listen"}));
  EXPECT_EQ(unparse(Cli{}), std::vector<std::string>{"kav"});
}

TEST(Unparse, EveryAcceptedCaseLineComesBackToTheSameValue) {
  for (const suite::CaseDescriptor& descriptor : suite::CASE_REGISTRY) {
    const auto parsed = parse_cli(descriptor.argv);
    // The registry also holds lines that the parser refuses. They have no value to write back, so
    // they are passed over.
    if (parsed) {
      EXPECT_TRUE(round_trips(*parsed)) << descriptor.name;
    }
  }
}

// --- Random values of every command

// Values are made from random words: a word that a type's kind accepts becomes a value of that
// type, so every value type is covered through its own traits.
class RandomValues {
 public:
  // The seed fixes the whole sequence of draws, so the round number in a failure message is enough
  // to reach the same value again with the same standard library.
  explicit RandomValues(std::uint64_t seed) : engine_(seed) {}

  // For a type that one of the `value` overloads takes, such as a command group. A struct with
  // declared fields goes through `fields` instead.
  template <class T>
  T command() {
    return value(std::type_identity<T>{});
  }
  template <class T>
  T fields() {
    T command{};
    // The callback gets a tag for each declared field. The field's type selects the `value`
    // overload and its member pointer says where the result goes. A field that is itself a group
    // leads back here through `pick_variant`, so nested commands are filled to the bottom.
    cmdline::for_each_field<T>([&](auto declared) {
      using F = typename decltype(declared)::field;
      command.*F::member = value(std::type_identity<typename F::type>{});
    });
    return command;
  }

 private:
  template <cmdline::CommandGroupType Group, std::size_t... Index>
  Group pick_variant(std::index_sequence<Index...> /*variants*/) {
    using Make = Group (*)(RandomValues&);
    // Turns an index drawn at run time into a type known at compile time: one captureless lambda
    // per alternative, made a plain function pointer by the unary plus so that all fit one array.
    // For a group of Put and Get, index 1 calls `fields<Get>`. A new alternative joins the table
    // by itself.
    constexpr std::array<Make, sizeof...(Index)> makers{+[](RandomValues& random) {
      return Group(
          random.fields<std::variant_alternative_t<Index, cmdline::variant_of_t<Group>>>());
    }...};
    return makers[below(makers.size())](*this);
  }

  // Gives 0 to bound - 1, both included: below(4) is 0, 1, 2 or 3. `bound` must not be zero, as
  // the subtraction would wrap round.
  std::size_t below(std::size_t bound) {
    return std::uniform_int_distribution<std::size_t>(0, bound - 1)(engine_);
  }
  bool chance() { return below(2) == 0; }

  template <cmdline::CommandGroupType Group>
  Group value(std::type_identity<Group> /*type*/) {
    return pick_variant<Group>(
        std::make_index_sequence<std::variant_size_v<cmdline::variant_of_t<Group>>>{});
  }
  // The empty tag argument carries the type, since a return type alone cannot select an overload.
  template <cmdline::ValueType T>
  T value(std::type_identity<T> /*type*/) {
    // Draws until the type accepts a word, so `word` must be able to produce one within reasonable
    // time. Level takes only "low" and "high", which is why both are among the tricky words: about
    // one draw in 54 hits them. A new type that is as choosy needs its own entry there.
    while (true) {
      const std::string typed = word();
      if (auto read = cmdline::ValueTraits<T>::read(typed)) {
        return T(*std::move(read));
      }
    }
  }
  bool value(std::type_identity<bool> /*type*/) { return chance(); }
  template <class T>
  std::optional<T> value(std::type_identity<std::optional<T>> /*type*/) {
    return chance() ? std::optional<T>(value(std::type_identity<T>{})) : std::nullopt;
  }
  template <class T>
  std::vector<T> value(std::type_identity<std::vector<T>> /*type*/) {
    // Zero to three elements, so that the empty list is covered as well. They are
    // default-constructed first and then overwritten.
    std::vector<T> values(below(4));
    for (T& element : values) {
      element = value(std::type_identity<T>{});
    }
    return values;
  }

  // Words that the parser's rules turn on, text of many scripts, any bytes, and numbers.
  std::string word() {
    switch (below(4)) {
      case 0: return tricky_word();
      case 1: return text();
      case 2: return bytes();
      default: return number();
    }
  }

  std::string tricky_word() {
    // Keep the array size equal to the number of entries: a larger one would silently add empty
    // words. The NUL entry needs its explicit length, because a view made from the bare literal
    // would end before it.
    static constexpr std::array<std::string_view, 27> tricky{"",
                                                             "-",
                                                             "--",
                                                             "-x",
                                                             "--reply-to",
                                                             "--all",
                                                             "-m",
                                                             "-h",
                                                             "--help",
                                                             "-V",
                                                             "a=b",
                                                             "=",
                                                             "-5",
                                                             "-0",
                                                             "+5",
                                                             "help",
                                                             "live",
                                                             "setup",
                                                             " ",
                                                             "\n",
                                                             "\"\\'",
                                                             std::string_view("\0", 1),
                                                             "\u00e9\u0301",
                                                             "010",
                                                             "low",
                                                             "high",
                                                             "k:v:w"};
    return std::string(tricky[below(tricky.size())]);
  }

  std::string text() {
    std::string text;
    for (std::size_t length = below(8); length > 0; --length) {
      append_utf8(text, code_point());
    }
    return text;
  }

  // Often not valid UTF-8: a type that insists on it refuses the word and `value` draws again,
  // while a type that takes any bytes must bring them back unchanged.
  std::string bytes() {
    std::string bytes;
    for (std::size_t length = below(8); length > 0; --length) {
      bytes += static_cast<char>(below(256));
    }
    return bytes;
  }

  std::string number() {
    // The largest 32-bit and 64-bit unsigned numbers, each followed by the first one that no
    // longer fits.
    static constexpr std::array<std::string_view, 5> edges{
        "0", "4294967295", "4294967296", "18446744073709551615", "18446744073709551616"};
    if (chance()) {
      return std::string(edges[below(edges.size())]);
    }
    std::string digits;
    // One to twenty digits, leading zeros included. Twenty digits can exceed 64 bits, so some of
    // these are refused by number types.
    for (std::size_t length = 1 + below(20); length > 0; --length) {
      digits += static_cast<char>('0' + below(10));
    }
    return digits;
  }

  // ASCII, Latin, combining marks, controls, separators, CJK, emoji, and the top of the range.
  char32_t code_point() {
    static constexpr std::array<std::pair<char32_t, char32_t>, 8> ranges{{{0x20, 0x7e},
                                                                          {0x00, 0x1f},
                                                                          {0xa0, 0x2ff},
                                                                          {0x300, 0x36f},
                                                                          {0x2000, 0x206f},
                                                                          {0x4e00, 0x4fff},
                                                                          {0x1f600, 0x1f64f},
                                                                          {0xf0000, 0x10ffff}}};
    // The range is drawn first and the character second, so a small range such as the controls
    // comes up as often as the largest. None of the ranges touches the surrogates, which have no
    // UTF-8 encoding.
    const auto [low, high] = ranges[below(ranges.size())];
    // Both ends belong to the range, hence the + 1: 0x20 to 0x7e has 95 characters and the offset
    // runs from 0 to 94.
    return low + static_cast<char32_t>(below(high - low + 1));
  }

  static void append_utf8(std::string& out, char32_t code_point) {
    // Four bytes are the longest UTF-8 sequence. The encoder returns how many it wrote and adds no
    // terminator, so exactly that many are appended; U+00E9 takes two.
    std::array<utf8proc_uint8_t, 4> bytes{};
    const auto length =
        utf8proc_encode_char(static_cast<utf8proc_int32_t>(code_point), bytes.data());
    out.append(reinterpret_cast<const char*>(bytes.data()), static_cast<std::size_t>(length));
  }

  std::mt19937_64 engine_;
};

TEST(Unparse, RandomValuesOfEveryCommandComeBackUnchanged) {
  RandomValues random(20261217);
  for (int round = 0; round < 20'000; ++round) {
    // Stops at the first failure, as one fault would otherwise be reported for thousands of
    // rounds.
    ASSERT_TRUE(round_trips(Cli{random.command<Commands>()})) << "round " << round;
  }
}

// --- The engine's unparse on a grammar that is not kav's: types of a program's own, one held in
// place and one boxed, a trailing list of numbers and one of boxed values, an optional group.

}  // namespace
}  // namespace kav::cli

namespace other {
enum class Level : std::uint8_t { low, high };
struct Header {
  std::string key;
  std::string value;
  friend bool operator==(const Header&, const Header&) = default;
};
}  // namespace other

// The specializations stand before the command declarations that use these types, because a
// specialization must be declared before anything instantiates the template for its type.
template <>
struct cmdline::ValueTraits<other::Level> {
  static constexpr Result<other::Level, Refusal> read(std::string_view word) {
    if (word == "low" || word == "high") {
      return word == "low" ? other::Level::low : other::Level::high;
    }
    return Refusal{.reason = "a level is low or high"};
  }
  static std::string write(other::Level level) {
    return level == other::Level::low ? "low" : "high";
  }
};

// "key:value", split at its first colon; a word without one is a key alone.
template <>
struct cmdline::ValueTraits<other::Header> {
  static Result<other::Header, Refusal> read(std::string_view word) {
    if (!is_valid_utf8(word)) {
      return Refusal{.problem = ValueProblem::not_utf8};
    }
    // Without a colon `find` gives npos, which is cut down to the word's size. So "key" has its
    // colon at 3 and its value also starts at 3, which makes it empty; "k:v:w" becomes key "k" and
    // value "v:w".
    const std::size_t colon = std::min(word.find(':'), word.size());
    return other::Header{std::string(word.substr(0, colon)),
                         std::string(word.substr(std::min(colon + 1, word.size())))};
  }
  static std::string write(const other::Header& header) {
    // "k:" and "k" read as the same header, so the shorter form is written. The typed word may
    // change, but the value read back from it does not.
    return header.value.empty() ? header.key : header.key + ':' + header.value;
  }
};

namespace other {
struct Put {
  Header header;
  std::optional<Level> level;
  // Trailing, so it takes the words left after the header.
  std::vector<std::uint32_t> sizes;
  friend bool operator==(const Put&, const Put&) = default;
};
CMDLINE_COMMAND(Put,
                {.name = "put", .about = "Put"},
                positional(CMDLINE_FIELD(header)),
                option(CMDLINE_FIELD(level), short_name('l')),
                positional(CMDLINE_FIELD(sizes), trailing))

struct Get {
  std::optional<std::filesystem::path> file;
  bool all{};
  std::vector<Header> headers;
  friend bool operator==(const Get&, const Get&) = default;
};
CMDLINE_COMMAND(Get,
                {.name = "get", .about = "Get", .alias = "g"},
                option(CMDLINE_FIELD(file), short_name('f')),
                switch_(CMDLINE_FIELD(all)),
                positional(CMDLINE_FIELD(headers), trailing))

struct Tool {
  std::uint16_t port{};
  // Drawn through the optional overload and then the group overload: about half of the tools have
  // no command, the others hold a Put or a Get.
  std::optional<std::variant<Put, Get>> command;
  friend bool operator==(const Tool&, const Tool&) = default;
};
CMDLINE_COMMAND(Tool,
                {.name = "tool", .about = "A tool"},
                option(CMDLINE_FIELD(port), default_value("80")),
                subcommands(CMDLINE_FIELD(command)))
}  // namespace other

namespace kav::cli {
namespace {

TEST(Unparse, RandomValuesOfAnotherGrammarComeBackUnchanged) {
  RandomValues random(20270101);
  for (int round = 0; round < 5'000; ++round) {
    // Tool is a struct with declared fields and not a group, so it is filled by `fields` directly.
    const other::Tool tool = random.fields<other::Tool>();
    const std::vector<std::string> words = cmdline::unparse(tool);
    const auto parsed = cmdline::parse_as<other::Tool>(views(words));
    ASSERT_TRUE(parsed) << shown(words) << ": " << cmdline::message(parsed.error());
    ASSERT_EQ(*parsed, tool) << "round " << round << ": " << shown(words);
  }
}

}  // namespace
}  // namespace kav::cli
