// The engine on a grammar that is not kav's, declared in its own tables: the paths that kav's
// grammar never takes (a parent's own options beside its commands, three levels, a visible alias, a
// search of children without a compiled index, a trailing list under a command, the version asked
// of a command that has none, a grammar without any version, a name with a capital).
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "cmdline/bind.hpp"
#include "cmdline/derive.hpp"
#include "cmdline/message.hpp"
#include "cmdline/parser.hpp"
#include "cmdline/validate.hpp"
#include "cmdline/value.hpp"

namespace kav::test {
namespace {

using namespace cmdline;

//   prog [--opt OPT] [-f|--flag] <COMMAND>          version 2.0
//   prog group [--level LEVEL] <COMMAND>            help when empty; children searched in order
//   prog group leaf <ARG>                           visible alias `lf`
//   prog group tail <FIRST> [REST]...
constexpr ArgSpec leaf_args[] = {
    {.id = "arg", .value_name = "ARG", .kind = &text_kind, .positional = true, .required = true}};
constexpr AliasSpec leaf_aliases[] = {{.name = "lf", .visible = true}};
constexpr CommandSpec leaf{
    .name = "leaf", .about = "A leaf", .aliases = leaf_aliases, .args = leaf_args};
constexpr ArgSpec tail_args[] = {{.id = "first",
                                  .value_name = "FIRST",
                                  .kind = &text_kind,
                                  .positional = true,
                                  .required = true},
                                 {.id = "rest",
                                  .value_name = "REST",
                                  .kind = &text_kind,
                                  .action = Action::append,
                                  .positional = true,
                                  .trailing = true}};
constexpr CommandSpec tail{.name = "tail", .about = "A list", .args = tail_args};
constexpr const CommandSpec* group_children[] = {&leaf, &tail};
constexpr ArgSpec group_args[] = {{.id = "level",
                                   .long_name = "level",
                                   .value_name = "LEVEL",
                                   .kind = &decimal_kind<std::uint8_t>}};
constexpr CommandSpec group{.name = "group",
                            .about = "A group",
                            .help_when_empty = true,
                            .child_required = true,
                            .args = group_args,
                            .children = group_children};
constexpr const CommandSpec* root_children[] = {&group};
constexpr ArgSpec root_args[] = {
    {.id = "opt", .long_name = "opt", .value_name = "OPT", .kind = &text_kind},
    {.id = "flag", .long_name = "flag", .short_name = 'f', .action = Action::set_true}};
constexpr CommandSpec prog{.name = "prog",
                           .about = "A program",
                           .version = "2.0",
                           .args = root_args,
                           .children = root_children};
static_assert(well_formed<prog>);
static_assert(group.child_index.positions.empty(), "the search without an index is under test");

// What a slot holds, as text; a number held in place is read back by its kind's width.
std::string slot_text(const SlotValue& slot, const ArgSpec& arg) {
  struct Text {
    const ArgSpec& arg;
    std::string operator()(std::monostate /*nothing*/) const { return "-"; }
    std::string operator()(std::string_view word) const { return std::string(word); }
    std::string operator()(const InlineValue& held) const {
      std::uint64_t number = 0;
      std::memcpy(&number, held.bytes.data(), arg.kind == &decimal_kind<std::uint8_t> ? 1 : 8);
      return std::to_string(number);
    }
    std::string operator()(const BoxedValue& /*boxed*/) const { return "boxed"; }
    std::string operator()(bool on) const { return on ? "on" : "off"; }
    std::string operator()(std::span<const std::string_view> words) const {
      std::string out = "[";
      for (const std::string_view word : words) {
        out += out.size() > 1 ? "," : "";
        out += word;
      }
      return out + "]";
    }
  };
  return std::visit(Text{arg}, slot);
}

// Each chosen command with what it holds for each of its arguments: "prog opt=x flag=off / ...".
std::string described(ParseMatches matches) {
  std::string out;
  for (;;) {
    const CommandSpec& command = matches.command();
    out += command.name;
    const std::span<SlotValue> values = matches.values_of(command);
    for (std::size_t index = 0; index < values.size(); ++index) {
      out += ' ' + std::string(command.args[index].id) + '=' +
             slot_text(values[index], command.args[index]);
    }
    std::optional<ParseMatches::Subcommand> chosen = matches.take_subcommand();
    if (!chosen) {
      return out;
    }
    out += " / ";
    matches = chosen->matches;
  }
}

struct Line {
  std::vector<std::string_view> words;  // after the program's name
  std::optional<ErrorKind> refused;     // absent: accepted
  std::string_view outcome;  // accepted: the matches described; else a piece of the message
};

void PrintTo(const Line& line, std::ostream* out) {
  *out << "prog";
  for (const std::string_view word : line.words) {
    *out << ' ' << word;
  }
}

// `line` read by the grammar `root`: accepted as described, or refused with the message.
template <const CommandSpec& root>
void expect_read(const Line& line) {
  std::vector<std::string_view> argv{"prog"};
  argv.insert(argv.end(), line.words.begin(), line.words.end());
  StorageFor<root> storage;
  const auto parsed = parse(ParseMatches(root, storage), argv);
  if (!line.refused) {
    ASSERT_TRUE(parsed) << message(parsed.error());
    EXPECT_EQ(described(*parsed), line.outcome);
    return;
  }
  ASSERT_FALSE(parsed) << described(*parsed);
  EXPECT_EQ(name_of(parsed.error().kind()), name_of(*line.refused));
  const std::string text = message(parsed.error(), {.width = 1000});
  EXPECT_NE(text.find(line.outcome), std::string::npos) << text;
}

class OtherGrammar : public testing::TestWithParam<Line> {};

TEST_P(OtherGrammar, ReadsTheLine) {
  expect_read<prog>(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Lines,
    OtherGrammar,
    testing::Values(
        // A parent's options before its commands, each level's values in their own slots.
        Line{{"--opt", "x", "group", "leaf", "y"},
             {},
             "prog opt=x flag=off / group level=- / leaf arg=y"},
        Line{{"-f", "group", "--level", "7", "leaf", "y"},
             {},
             "prog opt=- flag=on / group level=7 / leaf arg=y"},
        // An option belongs to the command it follows.
        Line{{"group", "--opt", "x", "leaf", "y"}, ErrorKind::unknown_argument, "'--opt'"},
        // A visible alias is reported under its command's name, and suggested beside it.
        Line{{"group", "lf", "y"}, {}, "prog opt=- flag=off / group level=- / leaf arg=y"},
        Line{{"group", "l", "y"},
             ErrorKind::unrecognized_subcommand,
             "some similar subcommands exist: 'leaf', 'lf'"},
        Line{{"group", "laef", "y"},
             ErrorKind::unrecognized_subcommand,
             "a similar subcommand exists: 'leaf'"},
        Line{{"help", "group"}, ErrorKind::display_help, " A leaf [aliases: lf]\n"},
        // A trailing list under a command: from its first value on, every word.
        Line{{"group", "tail", "a", "b", "-c", "--", "d"},
             {},
             "prog opt=- flag=off / group level=- / tail first=a rest=[b,-c,--,d]"},
        Line{{"group", "tail", "a"},
             {},
             "prog opt=- flag=off / group level=- / tail first=a rest=-"},
        // A group that shows its help when empty shows it whatever its parent was given.
        Line{{"--flag", "group"}, ErrorKind::display_help_on_empty, "A group\n\nUsage: prog group"},
        Line{{"--opt", "x", "group"}, ErrorKind::display_help_on_empty, "Usage: prog group"},
        Line{{"group", "--level", "1"}, ErrorKind::missing_subcommand, "a subcommand is required"},
        // The version is the root's; asked of a command below, the tip points to it.
        Line{{"-V"}, ErrorKind::display_version, "prog 2.0"},
        Line{{"group", "-V"},
             ErrorKind::unknown_argument,
             "to print the version, use 'prog --version'"},
        Line{{"group", "leaf", "y", "--version"},
             ErrorKind::unknown_argument,
             "to print the version, use 'prog --version'"},
        Line{{"group", "--level", "256", "leaf", "y"},
             ErrorKind::invalid_value,
             "the largest allowed is 255"}));

//   prog <COMMAND>                                  no version
//   prog Sendmail
constexpr CommandSpec sendmail{.name = "Sendmail", .about = "Mail a message"};
constexpr const CommandSpec* unversioned_children[] = {&sendmail};
constexpr CommandSpec unversioned{.name = "prog",
                                  .about = "A program without a version",
                                  .child_required = true,
                                  .children = unversioned_children};
static_assert(well_formed<unversioned>);

class UnversionedGrammar : public testing::TestWithParam<Line> {};

TEST_P(UnversionedGrammar, ReadsTheLine) {
  expect_read<unversioned>(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Lines,
    UnversionedGrammar,
    testing::Values(
        // No command has a version to point to: `version` is a word like another, and so are
        // --version and -V.
        Line{{"version"},
             ErrorKind::unrecognized_subcommand,
             "unrecognized subcommand 'version'\n\nUsage: prog <COMMAND>"},
        Line{{"--version"},
             ErrorKind::unknown_argument,
             "unexpected argument '--version' found\n\nUsage: prog <COMMAND>"},
        Line{{"-V"}, ErrorKind::unknown_argument, "unexpected argument '-V' found\n\nUsage:"},
        // A capital is a letter like another: a name is compared without regard to case, as the
        // beginning of the word typed and as a near miss.
        Line{{"send"},
             ErrorKind::unrecognized_subcommand,
             "a similar subcommand exists: 'Sendmail'"},
        Line{{"sendmial"},
             ErrorKind::unrecognized_subcommand,
             "a similar subcommand exists: 'Sendmail'"},
        Line{{"SENDMAIL"},
             ErrorKind::unrecognized_subcommand,
             "a similar subcommand exists: 'Sendmail'"},
        // `help` takes the name of a command, though no command of the grammar takes a word.
        Line{{"help", "Sendmail"},
             ErrorKind::display_help,
             "Mail a message\n\nUsage: prog Sendmail"}));

//   prog <COMMAND>                                  version 2.0
//   prog tool <COMMAND>                             version 1.5 of its own
//   prog tool run
constexpr CommandSpec run{.name = "run", .about = "Run"};
constexpr const CommandSpec* tool_children[] = {&run};
constexpr CommandSpec tool{.name = "tool",
                           .about = "A tool with a version of its own",
                           .version = "1.5",
                           .child_required = true,
                           .children = tool_children};
constexpr const CommandSpec* versions_children[] = {&tool};
constexpr CommandSpec versions{.name = "prog",
                               .about = "A program",
                               .version = "2.0",
                               .child_required = true,
                               .children = versions_children};
static_assert(well_formed<versions>);

class NestedVersions : public testing::TestWithParam<Line> {};

TEST_P(NestedVersions, ReadsTheLine) {
  expect_read<versions>(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Lines,
    NestedVersions,
    testing::Values(Line{{"--version"}, ErrorKind::display_version, "prog 2.0"},
                    Line{{"tool", "--version"}, ErrorKind::display_version, "1.5"},
                    // Asked below the command that has one, the tip points to the nearest.
                    Line{{"tool", "run", "--version"},
                         ErrorKind::unknown_argument,
                         "to print the version, use 'prog tool --version'"}));

// --- The same paths, declared on structs: a group of commands held beside the root's own options
// (and declared before them), a visible alias, an optional group, a trailing list.

struct Leaf {
  std::string arg;
  std::optional<std::uint8_t> level;
  friend bool operator==(const Leaf&, const Leaf&) = default;
};
CMDLINE_COMMAND(Leaf,
                {.name = "leaf", .about = "A leaf", .alias = "lf", .hidden_alias = "lv"},
                positional(CMDLINE_FIELD(arg)),
                option(CMDLINE_FIELD(level), short_name('l')))

struct Tail {
  std::string first;
  std::vector<std::string> rest;
  friend bool operator==(const Tail&, const Tail&) = default;
};
CMDLINE_COMMAND(Tail,
                {.name = "tail", .about = "A list"},
                positional(CMDLINE_FIELD(first)),
                positional(CMDLINE_FIELD(rest), trailing))

struct Typed {
  std::optional<std::variant<Leaf, Tail>> command;
  bool flag{};
  std::uint32_t count{};
  friend bool operator==(const Typed&, const Typed&) = default;
};
CMDLINE_COMMAND(Typed,
                {.name = "typed", .about = "A program", .version = "3.1"},
                subcommands(CMDLINE_FIELD(command)),
                switch_(CMDLINE_FIELD(flag), short_name('f')),
                option(CMDLINE_FIELD(count), default_value("7")))

static_assert(command_spec<Typed>.args.size() == 2, "a group of commands is no argument");
static_assert(!command_spec<Typed>.child_required, "an optional group may be left out");

struct TypedLine {
  std::vector<std::string_view> words;  // after the program's name
  std::variant<Typed, ErrorKind> outcome;
};

void PrintTo(const TypedLine& line, std::ostream* out) {
  *out << "typed";
  for (const std::string_view word : line.words) {
    *out << ' ' << word;
  }
}

class DeclaredGrammar : public testing::TestWithParam<TypedLine> {};

TEST_P(DeclaredGrammar, BindsTheLineIntoItsStructs) {
  std::vector<std::string_view> argv{"typed"};
  argv.insert(argv.end(), GetParam().words.begin(), GetParam().words.end());
  const auto parsed = parse_as<Typed>(argv);
  if (const auto* expected = std::get_if<Typed>(&GetParam().outcome)) {
    ASSERT_TRUE(parsed) << message(parsed.error());
    EXPECT_EQ(*parsed, *expected);
    return;
  }
  ASSERT_FALSE(parsed);
  EXPECT_EQ(name_of(parsed.error().kind()), name_of(std::get<ErrorKind>(GetParam().outcome)));
}

INSTANTIATE_TEST_SUITE_P(
    Lines,
    DeclaredGrammar,
    testing::Values(
        // The root's own options, beside its group and declared after it, in their own places.
        TypedLine{{"-f", "--count", "3", "leaf", "x"}, Typed{Leaf{"x", std::nullopt}, true, 3}},
        TypedLine{{"--count=0", "tail", "a", "b", "-c"}, Typed{Tail{"a", {"b", "-c"}}, false, 0}},
        // An optional group left out, and the default of an option.
        TypedLine{{"-f"}, Typed{std::nullopt, true, 7}},
        TypedLine{{}, Typed{std::nullopt, false, 7}},
        // A visible alias and a hidden one are the command itself.
        TypedLine{{"lf", "x", "-l", "2"}, Typed{Leaf{"x", std::uint8_t{2}}, false, 7}},
        TypedLine{{"lv", "x"}, Typed{Leaf{"x", std::nullopt}, false, 7}},
        TypedLine{{"tail", "a"}, Typed{Tail{"a", {}}, false, 7}},
        // Every word of a trailing list is read, its first as the others.
        TypedLine{{"tail", "a", "caf\xc3", "b"}, ErrorKind::invalid_value},
        TypedLine{{"tail", "a", "b", "caf\xc3"}, ErrorKind::invalid_value},
        // The field's type bounds the number: level is a byte.
        TypedLine{{"leaf", "x", "--level", "256"}, ErrorKind::invalid_value},
        TypedLine{{"leaf", "x", "--version"}, ErrorKind::unknown_argument},
        TypedLine{{"--version"}, ErrorKind::display_version},
        TypedLine{{"leaf", "x", "-f"}, ErrorKind::unknown_argument}));

// Matches of another grammar hold nothing of a struct's arguments, even under the same names.
TEST(DeclaredGrammar, BindingMatchesOfAnotherGrammarTellsWhatItCouldNotFill) {
  StorageFor<leaf> storage;
  ParseMatches matches(leaf, storage);
  matches.record(0, std::string_view("x"));
  Leaf bound;
  const std::optional<Facts> unfilled = bind(bound, matches);
  ASSERT_TRUE(unfilled);
  EXPECT_EQ(*unfilled, Facts(facts::UnboundValue{"arg"}));
}

// A struct's own initializers: a value given replaces the field's whole, text and list alike; a
// field left out keeps its initializer.
struct Initialized {
  std::string name = "world";
  std::optional<std::string> greeting = "Hello";
  std::vector<std::string> rest{"x"};
  friend bool operator==(const Initialized&, const Initialized&) = default;
};
CMDLINE_COMMAND(Initialized,
                {.name = "initialized", .about = "Fields with initializers"},
                option(CMDLINE_FIELD(name)),
                option(CMDLINE_FIELD(greeting)),
                positional(CMDLINE_FIELD(rest), trailing))

TEST(DeclaredGrammar, AGivenValueReplacesTheFieldsInitializer) {
  const struct {
    std::vector<std::string_view> argv;
    Initialized expected;
  } table[] = {
      {{"initialized", "--name", "Bob", "y", "z"}, {"Bob", "Hello", {"y", "z"}}},
      {{"initialized", "--name", "Bob", "--greeting", "Hi"}, {"Bob", "Hi", {"x"}}},
  };
  for (const auto& line : table) {
    const auto parsed = parse_as<Initialized>(line.argv);
    ASSERT_TRUE(parsed) << message(parsed.error());
    EXPECT_EQ(*parsed, line.expected) << line.argv[2];
  }
}

TEST(DeclaredGrammar, ShowsAVisibleAliasAndNoHiddenOne) {
  const std::vector<std::string_view> argv{"typed", "--help"};
  const auto parsed = parse_as<Typed>(argv);
  ASSERT_FALSE(parsed);
  const std::string help = message(parsed.error(), {.width = 1000});
  EXPECT_NE(help.find("A leaf [aliases: lf]\n"), std::string::npos) << help;
  EXPECT_EQ(help.find("lv"), std::string::npos) << help;
  EXPECT_NE(help.find("Usage: typed [OPTIONS] [COMMAND]"), std::string::npos) << help;
}

}  // namespace
}  // namespace kav::test
