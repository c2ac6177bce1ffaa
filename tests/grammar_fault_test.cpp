// Every fault that the check of a grammar finds, each on a grammar of its own: tables written by
// hand for the faults of any grammar, declared structs for those of a declaration. Each fault is
// found when this file is compiled and compared when the test runs, so that a check that finds
// nothing, or the wrong thing, fails its row alone; and the grammars on the edge of a fault (64
// arguments, a visible alias) find none.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "cmdline/derive.hpp"
#include "cmdline/validate.hpp"
#include "cmdline/value.hpp"

namespace kav::test {
namespace {

using cmdline::AliasSpec;
using cmdline::ArgSpec;
using cmdline::CommandSpec;
using cmdline::Fault;
using cmdline::first_fault;
using cmdline::GrammarFault;
using cmdline::text_kind;

// A decimal kind gives the default-value rows something that can refuse a text: "1" converts to a
// std::uint32_t, "soon" does not.
constexpr const cmdline::ValueKind* number = &cmdline::decimal_kind<std::uint32_t>;

// --- Grammars written as tables

constexpr ArgSpec positional(std::string_view id, bool required = true) {
  // The value name and the text kind are filled in so that a positional made here is well formed
  // by itself, and a row's fault comes from how it is placed. It is required unless told
  // otherwise, since one that may be absent is a fault before another positional.
  return {
      .id = id, .value_name = "X", .kind = &text_kind, .positional = true, .required = required};
}
// A short name of '\0' stands for none: the two options of repeated_long both have it, and the
// fault found there is the long name, not a repeated short one.
constexpr ArgSpec option(std::string_view id, std::string_view long_name, char short_name = '\0') {
  return {.id = id, .long_name = long_name, .short_name = short_name, .kind = &text_kind};
}
// No kind is set, because a switch takes no value and a kind on it is a fault of its own
// (switch_with_kind).
constexpr ArgSpec switch_(std::string_view id, std::string_view long_name) {
  return {.id = id, .long_name = long_name, .action = cmdline::Action::set_true};
}

// A root whose one child is `child`.
template <const CommandSpec& Child>
struct Parent {
  // The array and the root are static members, so their addresses are constants that the grammar
  // can hold and that can be passed on as template arguments. Names and aliases of a child are
  // checked by its parent, which is why such rows expect the fault in "root" and tell the child by
  // the word alone.
  static constexpr std::array<const CommandSpec*, 1> children{&Child};
  static constexpr CommandSpec root{.name = "root", .children = children};
};

// Arguments.
constexpr ArgSpec repeated_id[] = {option("x", "x"), option("x", "y")};
// The id is what a report names an argument by, so with an empty one the row expects the command
// alone, with neither argument nor word.
constexpr ArgSpec empty_id[] = {option("", "x")};
// Neither a long nor a short name, and not positional: no word on a command line could give it.
constexpr ArgSpec nameless_option[] = {{.id = "x", .kind = &text_kind}};
// The ids differ, so that only the long name clashes. The second argument, `b`, is the one
// reported, as the first was still unique when it was declared.
constexpr ArgSpec repeated_long[] = {option("a", "same"), option("b", "same")};
// "version" is refused here although command_of sets no version: the name is reserved on a command
// without one too.
constexpr ArgSpec reserved_long[] = {option("v", "version")};
// Behind the two dashes of a long option this name would be typed as `---x`.
constexpr ArgSpec dashed_long[] = {option("x", "-x")};
// Typed as `--a=b`, this could not be told from an option `a` given the value `b`.
constexpr ArgSpec long_with_separator[] = {option("x", "a=b")};
constexpr ArgSpec digit_short[] = {option("x", "x", '1')};
// `-h` asks for help, so an option of the program's own cannot take the letter.
constexpr ArgSpec reserved_short[] = {option("x", "x", 'h')};
// The long names differ and the short ones are the same; as with long names, the later argument is
// reported, with the letter as the word.
constexpr ArgSpec repeated_short[] = {option("a", "a", 'a'), option("b", "b", 'a')};
constexpr ArgSpec named_positional[] = {
    {.id = "x", .long_name = "x", .value_name = "X", .kind = &text_kind, .positional = true}};
// With no action given an argument takes a value, and without a kind nothing says how to read that
// value.
constexpr ArgSpec kindless_option[] = {{.id = "x", .long_name = "x"}};
// The reverse of kindless_option: set_true takes no value, so there is nothing for the kind to
// convert. Both cases are the same Fault.
constexpr ArgSpec switch_with_kind[] = {
    {.id = "x", .long_name = "x", .kind = &text_kind, .action = cmdline::Action::set_true}};
// A switch is either given or not, and one that had to be given would carry no information.
// defaulted_switch below meets the same Fault by its default.
constexpr ArgSpec required_switch[] = {
    {.id = "x", .long_name = "x", .action = cmdline::Action::set_true, .required = true}};
// No value to offer: a switch named as a directory, or with values of the program's own.
constexpr ArgSpec directory_switch[] = {
    {.id = "x", .long_name = "x", .action = cmdline::Action::set_true, .directory = true}};
// Not constexpr, so a check that runs in a constant expression cannot call it. That the pointer is
// set is enough for the fault, whatever the function would offer.
void offer_nothing(std::string_view /*typed*/, cmdline::Offers& /*offers*/) {}
constexpr ArgSpec offering_switch[] = {
    {.id = "x", .long_name = "x", .action = cmdline::Action::set_true, .offer = &offer_nothing}};
// The default is one that `number` accepts, so the row fails for the pair, a default that could
// never be used because the argument must be given, and not for the text of the default.
constexpr ArgSpec required_with_default[] = {
    {.id = "x", .long_name = "x", .default_value = "1", .kind = number, .required = true}};
// Defaults are converted while the grammar is checked, so a bad one is found before any command
// line is read. The refused text is reported as the word.
constexpr ArgSpec refused_default[] = {
    {.id = "timeout", .long_name = "timeout", .default_value = "soon", .kind = number}};
// This and the two rows like it each lack one part of a list: here the argument is neither
// positional nor trailing, trailing_single has no append, and trailing_option is not positional.
// All three parts have to be there together.
constexpr ArgSpec appended_option[] = {
    {.id = "x", .long_name = "x", .kind = &text_kind, .action = cmdline::Action::append}};
constexpr ArgSpec trailing_single[] = {
    {.id = "x", .value_name = "X", .kind = &text_kind, .positional = true, .trailing = true}};
// Given one word, a parser would fill `first` with it and then lack the required `second`, so
// leaving `first` out could not work. The second argument is the one reported.
constexpr ArgSpec after_absent[] = {positional("first", false), positional("second")};
// The list is not required, so this row alone could pass for the same case as after_absent; the
// next table tells the two apart.
constexpr ArgSpec after_trailing[] = {{.id = "rest",
                                       .value_name = "X",
                                       .kind = &text_kind,
                                       .action = cmdline::Action::append,
                                       .positional = true,
                                       .trailing = true},
                                      positional("last")};
// Required, the list still takes every word: no line could give `last`.
constexpr ArgSpec after_required_trailing[] = {{.id = "rest",
                                                .value_name = "X",
                                                .kind = &text_kind,
                                                .action = cmdline::Action::append,
                                                .positional = true,
                                                .required = true,
                                                .trailing = true},
                                               positional("last")};
constexpr ArgSpec trailing_option[] = {{.id = "x",
                                        .long_name = "x",
                                        .kind = &text_kind,
                                        .action = cmdline::Action::append,
                                        .trailing = true}};
constexpr ArgSpec defaulted_switch[] = {
    {.id = "x", .long_name = "x", .default_value = "1", .action = cmdline::Action::set_true}};
// The word of the report is the whole help text, not just the tab in it.
constexpr ArgSpec tab_in_help[] = {
    {.id = "x", .long_name = "x", .help = "a\tb", .kind = &text_kind}};
// The id is plain and only the long name has the colon, so the report can still name the argument
// as "loud" and give "lo:ud" as the word.
constexpr ArgSpec colon_in_long[] = {switch_("loud", "lo:ud")};
// Well formed by itself; it becomes a fault beside children, in positional_beside_children.
constexpr ArgSpec a_positional[] = {positional("x")};

// Taking the table by reference keeps its array type, and with it its length, and makes a separate
// command for each table. All are called "cmd", the name that the rows expect.
template <const auto& Args>
constexpr CommandSpec command_of{.name = "cmd", .args = Args};

// As many arguments as a rejection can name, and one more.
constexpr std::array<std::string_view, 65> switch_names{
    "a0", "a1", "a2", "a3", "a4", "a5", "a6", "a7", "a8", "a9", "b0", "b1", "b2",
    "b3", "b4", "b5", "b6", "b7", "b8", "b9", "c0", "c1", "c2", "c3", "c4", "c5",
    "c6", "c7", "c8", "c9", "d0", "d1", "d2", "d3", "d4", "d5", "d6", "d7", "d8",
    "d9", "e0", "e1", "e2", "e3", "e4", "e5", "e6", "e7", "e8", "e9", "f0", "f1",
    "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9", "g0", "g1", "g2", "g3", "g4"};
// Each switch gets one of the names as both id and long name, and the names differ, so the number
// of arguments is all that can be wrong. A Count above 65 would read past switch_names, which does
// not compile in a constant expression.
template <std::size_t Count>
constexpr std::array<ArgSpec, Count> many_switches = [] {
  const auto& names = switch_names;
  std::array<ArgSpec, Count> args{};
  for (std::size_t at = 0; at < Count; ++at) {
    args[at] = switch_(names[at], names[at]);
  }
  return args;
}();

// Commands and their children.
constexpr AliasSpec dashed_alias[] = {{.name = "-o"}};
// Not marked visible, and refused all the same: a hidden alias would still answer to the word
// `help`.
constexpr AliasSpec help_alias[] = {{.name = "help"}};
constexpr AliasSpec blank_alias[] = {{.name = "say hi", .visible = true}};
constexpr AliasSpec shown_alias[] = {{.name = "s", .visible = true}};
// With an empty name there is no word to report, so the row expects only the parent.
constexpr CommandSpec unnamed{};
// The command's own name is fine, which shows that aliases are held to the same rule as names; the
// alias is the word reported.
constexpr CommandSpec with_dashed_alias{.name = "only", .aliases = dashed_alias};
constexpr CommandSpec named_help{.name = "help"};
constexpr CommandSpec with_help_alias{.name = "show", .aliases = help_alias};
constexpr CommandSpec with_blank_alias{.name = "say", .aliases = blank_alias};
constexpr CommandSpec quoted_name{.name = "it's"};
constexpr CommandSpec with_shown_alias{.name = "send", .aliases = shown_alias};
// Two objects with one name, since it is the names that are compared and not the addresses.
constexpr CommandSpec first_twin{.name = "twin"};
constexpr CommandSpec second_twin{.name = "twin"};
constexpr const CommandSpec* twins[] = {&first_twin, &second_twin};
constexpr CommandSpec root_of_twins{.name = "root", .children = twins};
// Two pairs of twins: the pair declared first is named, though the other sorts first.
constexpr CommandSpec first_pair{.name = "pair"};
constexpr CommandSpec second_pair{.name = "pair"};
constexpr CommandSpec first_ant{.name = "ant"};
constexpr CommandSpec second_ant{.name = "ant"};
// In order the names are pair, ant, pair, ant. The third is the first to repeat an earlier one, so
// "pair" is reported; a check that sorted the names and looked at neighbours would say "ant".
constexpr const CommandSpec* two_pairs[] = {&first_pair, &first_ant, &second_pair, &second_ant};
constexpr CommandSpec root_of_two_pairs{.name = "root", .children = two_pairs};
// One pair inside the other: the inner pair repeats first, though the outer one sorts first.
constexpr CommandSpec first_inner{.name = "inner"};
constexpr CommandSpec second_inner{.name = "inner"};
constexpr CommandSpec first_outer{.name = "ant"};
constexpr CommandSpec second_outer{.name = "ant"};
// In order the names are ant, inner, inner, ant, so the third repeats before the fourth does. Here
// "ant" is both declared first and sorted first, so this row also catches a check that takes the
// first name that has a twin anywhere later, which two_pairs would let through.
constexpr const CommandSpec* nested_pairs[] = {
    &first_outer, &first_inner, &second_inner, &second_outer};
constexpr CommandSpec root_of_nested_pairs{.name = "root", .children = nested_pairs};
// A name that an earlier sibling's alias answers to.
constexpr CommandSpec named_s{.name = "s"};
// `send` comes first and answers to `s` by its alias; the second child then has that word as its
// name. Names and aliases of siblings share one set.
constexpr const CommandSpec* alias_and_name[] = {&with_shown_alias, &named_s};
constexpr CommandSpec root_of_alias_and_name{.name = "root", .children = alias_and_name};
// An index that sends every word to the first child.
constexpr std::array<std::uint8_t, 2> to_the_first{0, 0};
constexpr const CommandSpec* two_children[] = {&first_twin, &named_s};
// Both positions hold 0. Looking up "twin" gives child 0, which is right, but "s" gives child 0 as
// well and should give child 1, so "s" is the word reported. A wrong index would otherwise send a
// user's word to another command.
constexpr CommandSpec root_with_wrong_index{
    .name = "root",
    .children = two_children,
    .child_index = {.multiplier = 1, .positions = to_the_first}};
// The command demands a child and has none, so no command line could satisfy it.
constexpr CommandSpec needs_a_child{.name = "root", .child_required = true};
// The next word could be either the positional or a child's name. PositionalAndGroup below reaches
// the same fault from a declaration.
constexpr CommandSpec positional_beside_children{
    .name = "root", .args = a_positional, .children = two_children};
// A hex escape takes every hex digit that follows it; it ends here because `o` is not one. Text
// starting with a letter from a to f would have to be a separate literal.
constexpr CommandSpec delete_in_about{.name = "cmd", .about = "rub\x7fout"};
// In UTF-8 the byte 0xE9 opens a sequence of three bytes, and here the text ends after it.
constexpr CommandSpec not_utf8_about{.name = "cmd", .about = "caf\xe9"};

// --- Grammars declared on structs

struct Loud {
  // The declaration names `name` alone, so `loud`, the second field, would never be set from a
  // command line. The row expects it as left_out, which depends on the compiler.
  std::string name;
  bool loud{};
};
CMDLINE_COMMAND(Loud, {.name = "loud"}, positional(CMDLINE_FIELD(name)))

struct Twice {
  // There are two declarations for two fields, so counting them would find nothing wrong. `other`
  // is left out as well, but the repeated field is what gets reported.
  std::string name;
  std::string other;
};
CMDLINE_COMMAND(Twice,
                {.name = "twice"},
                positional(CMDLINE_FIELD(name)),
                option(CMDLINE_FIELD(name)))

struct Base {
  // Derived has no field of its own: `inherited`, though reachable through it, belongs to Base,
  // and a declaration may name only the fields of its own struct.
  std::string inherited;
};
struct Derived : Base {};
CMDLINE_COMMAND(Derived, {.name = "derived"}, positional(CMDLINE_FIELD(inherited)))

struct TextSwitch {
  // A switch sets a truth value, which a std::string cannot hold as such. The next three structs
  // each pair another form with a type it does not fit.
  std::string loud;
};
CMDLINE_COMMAND(TextSwitch, {.name = "text-switch"}, switch_(CMDLINE_FIELD(loud)))

struct ListOption {
  // An option holds one value; a list is filled by a trailing positional, as `rest` is in Fine.
  std::vector<std::string> names;
};
CMDLINE_COMMAND(ListOption, {.name = "list-option"}, option(CMDLINE_FIELD(names)))

struct BoolPositional {
  bool on{};
};
CMDLINE_COMMAND(BoolPositional, {.name = "bool-positional"}, positional(CMDLINE_FIELD(on)))

struct TextCommands {
  // The commands of a group are the alternatives of a std::variant, so a text names none.
  std::string commands;
};
CMDLINE_COMMAND(TextCommands, {.name = "text-commands"}, subcommands(CMDLINE_FIELD(commands)))

// An optional that would never be empty, so that "not given" could not be told.
struct DefaultedOptional {
  std::optional<std::uint32_t> count;
};
CMDLINE_COMMAND(DefaultedOptional,
                {.name = "defaulted-optional"},
                option(CMDLINE_FIELD(count), default_value("5")))

struct DefaultedList {
  // A list may be empty, and a default would hide that just as it does for an optional. The
  // default itself, "x", is reported as the word.
  std::vector<std::string> words;
};
CMDLINE_COMMAND(DefaultedList,
                {.name = "defaulted-list"},
                positional(CMDLINE_FIELD(words), trailing, default_value("x")))

struct OfferingSwitch {
  // The same fault as offering_switch, reached through a declaration; the argument is reported by
  // the name of the field.
  bool loud = false;
};
CMDLINE_COMMAND(OfferingSwitch,
                {.name = "offering-switch"},
                switch_(CMDLINE_FIELD(loud), offers(&offer_nothing)))

struct TrailingText {
  // A trailing argument takes all the words that are left, and a std::string has room for one.
  // TrailingOptional shows that an optional, which holds none or one, is no list either.
  std::string word;
};
CMDLINE_COMMAND(TrailingText, {.name = "trailing-text"}, positional(CMDLINE_FIELD(word), trailing))

struct TrailingOptional {
  std::optional<std::string> word;
};
CMDLINE_COMMAND(TrailingOptional,
                {.name = "trailing-optional"},
                positional(CMDLINE_FIELD(word), trailing))

// A field left out whose name is longer than the report holds: told by its place, counted from 1,
// whatever the compiler.
struct LongNameLeftOut {
  // `name` is declared and the long field after it is not, so it is field 2. The row writes "field
  // 2" out instead of using left_out, because the answer is the same with each compiler.
  std::string name;
  bool a_field_whose_name_is_longer_than_any_report_of_a_fault_left_out_holds{};
};
CMDLINE_COMMAND(LongNameLeftOut, {.name = "long"}, positional(CMDLINE_FIELD(name)))

struct Leaf {};
CMDLINE_COMMAND(Leaf, {.name = "leaf"})
struct Other {};
CMDLINE_COMMAND(Other, {.name = "other"})

struct TwoGroups {
  // One word chooses one command, so a struct can have a single group. The second field is
  // reported, the first being allowed.
  std::variant<Leaf> first;
  std::variant<Other> second;
};
CMDLINE_COMMAND(TwoGroups,
                {.name = "two"},
                subcommands(CMDLINE_FIELD(first)),
                subcommands(CMDLINE_FIELD(second)))

// No line could reach a command: `prog grp x sub` would take `sub` for a command's name, and
// `prog grp sub` would lack <X>.
struct PositionalAndGroup {
  std::string x;
  std::variant<Leaf> command;
};
CMDLINE_COMMAND(PositionalAndGroup,
                {.name = "grp"},
                positional(CMDLINE_FIELD(x)),
                subcommands(CMDLINE_FIELD(command)))

// Aliases that a child declares and its parent checks: one chosen only by a quoted word, one that
// `help` would shadow.
struct SayHi {};
CMDLINE_COMMAND(SayHi, {.name = "say", .alias = "say hi"})
struct ShowHelp {};
CMDLINE_COMMAND(ShowHelp, {.name = "show", .hidden_alias = "help"})
struct SaysHi {
  // The child's own declaration compiles; the alias is found at fault when the grammar that holds
  // the child is checked, so the report names "prog" and gives the alias as the word.
  std::variant<SayHi> command;
};
CMDLINE_COMMAND(SaysHi, {.name = "prog"}, subcommands(CMDLINE_FIELD(command)))
struct ShowsHelp {
  std::variant<ShowHelp> command;
};
CMDLINE_COMMAND(ShowsHelp, {.name = "prog"}, subcommands(CMDLINE_FIELD(command)))

// None: a visible alias, a default on a value, a trailing list, a group that may be left out.
struct Fine {
  // The order matters: `name` is required and comes before `rest`, which takes every word after
  // it. The default of `times` is allowed because a plain number, unlike an optional, has no empty
  // state to hide.
  std::string name;
  std::uint32_t times{};
  std::vector<std::string> rest;
};
CMDLINE_COMMAND(Fine,
                {.name = "fine", .alias = "ok"},
                positional(CMDLINE_FIELD(name)),
                option(CMDLINE_FIELD(times), default_value("1")),
                positional(CMDLINE_FIELD(rest), trailing))
struct FineRoot {
  // Wrapping the variant in an optional is what lets the group be left out. The check goes through
  // the children too, so one row covers both Fine and FineRoot.
  bool verbose{};
  std::optional<std::variant<Fine, Leaf>> command;
};
CMDLINE_COMMAND(FineRoot,
                {.name = "prog", .version = "1.0"},
                switch_(CMDLINE_FIELD(verbose)),
                subcommands(CMDLINE_FIELD(command)))

// --- The table

struct Row {
  // Becomes part of the test's name, so GoogleTest needs it to be letters, digits and underscores,
  // and unique within its suite. `alias_help` can appear twice because the two rows are in
  // different instantiations.
  std::string_view name;
  // Worked out at compile time and merely stored here; an empty optional means that the grammar
  // has no fault.
  std::optional<GrammarFault> found;
  std::optional<GrammarFault> expected;
};

// GoogleTest finds this by the type of its argument and prints the row's name where it would
// otherwise dump the bytes of the struct.
void PrintTo(const Row& row, std::ostream* out) {
  *out << row.name;
}

// The kind of fault is printed as the number of its enumerator, to be looked up in Fault. Parts
// that a report does not have show as empty quotes, as in: in 'root' at '', word 'twin'.
std::string shown(const std::optional<GrammarFault>& fault) {
  if (!fault) {
    return "no fault";
  }
  return "fault " + std::to_string(static_cast<int>(fault->fault)) + " in '" +
         std::string(fault->command) + "' at '" + std::string(fault->argument) + "', word '" +
         std::string(fault->word) + "'";
}

// The argument and the word default to empty, for faults that belong to a whole command or have no
// text to show. A fault with a word but no argument passes {} in between.
constexpr GrammarFault at(Fault fault,
                          std::string_view command,
                          std::string_view argument = {},
                          std::string_view word = {}) {
  return {fault, command, argument, word};
}

// Being constexpr, this runs first_fault in the compiler, so a check that could not be evaluated
// there would stop the build. The grammars have static storage, so the texts that a fault refers
// to still exist when the test runs.
template <const CommandSpec& Grammar>
constexpr std::optional<GrammarFault> found_in = first_fault(Grammar);
// The counterpart of found_in for a struct: the fault comes from its declaration, and includes
// those of the grammar derived from it, such as a positional beside a group.
template <class T>
constexpr std::optional<GrammarFault> derived = cmdline::derivation_fault<T>;

// The field that Loud leaves out, as the compiler tells it: by name where it can.
#if defined(__clang__)
constexpr std::string_view left_out = "field 2";
#else
// The field's own name is expected here; under Clang the same field is told by its place, and
// `loud` is the second of two.
constexpr std::string_view left_out = "loud";
#endif

// Both instantiations below share this one suite and its single test, so a row is all that a new
// fault needs.
class GrammarFaults : public testing::TestWithParam<Row> {};

TEST_P(GrammarFaults, AreFoundWhereTheyAre) {
  // Comparing the optionals covers both directions: a fault that should not be there and one that
  // was not found each make the row fail, and two empty optionals are equal.
  EXPECT_EQ(GetParam().found, GetParam().expected)
      << shown(GetParam().found) << ", expected " << shown(GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Tables,
    GrammarFaults,
    testing::Values(
        Row{"unnamed_child",
            found_in<Parent<unnamed>::root>,
            at(Fault::command_name_empty_or_dashed, "root")},
        Row{"dashed_alias",
            found_in<Parent<with_dashed_alias>::root>,
            at(Fault::command_name_empty_or_dashed, "root", {}, "-o")},
        Row{"twin_names",
            found_in<root_of_twins>,
            at(Fault::command_name_repeated_among_siblings, "root", {}, "twin")},
        Row{"twin_names_first_declared",
            found_in<root_of_two_pairs>,
            at(Fault::command_name_repeated_among_siblings, "root", {}, "pair")},
        Row{"twin_names_first_to_repeat",
            found_in<root_of_nested_pairs>,
            at(Fault::command_name_repeated_among_siblings, "root", {}, "inner")},
        Row{"name_of_an_alias",
            found_in<root_of_alias_and_name>,
            at(Fault::command_name_repeated_among_siblings, "root", {}, "s")},
        Row{"child_named_help",
            found_in<Parent<named_help>::root>,
            at(Fault::command_named_help_hides_the_help_command, "root", {}, "help")},
        Row{"alias_help",
            found_in<Parent<with_help_alias>::root>,
            at(Fault::command_named_help_hides_the_help_command, "root", {}, "help")},
        Row{"index_that_misses",
            found_in<root_with_wrong_index>,
            at(Fault::child_index_does_not_find_a_child, "root", {}, "s")},
        Row{"required_child_of_none",
            found_in<needs_a_child>,
            at(Fault::child_required_without_children, "root")},
        Row{"positional_beside_children",
            found_in<positional_beside_children>,
            at(Fault::positional_argument_on_a_command_with_children, "root", "x")},
        Row{"repeated_id",
            found_in<command_of<repeated_id>>,
            at(Fault::argument_id_empty_or_repeated, "cmd", "x")},
        Row{"empty_id",
            found_in<command_of<empty_id>>,
            at(Fault::argument_id_empty_or_repeated, "cmd")},
        Row{"sixty_five_arguments",
            found_in<command_of<many_switches<65>>>,
            at(Fault::more_than_64_arguments_on_a_command, "cmd")},
        Row{"sixty_four_arguments", found_in<command_of<many_switches<64>>>, std::nullopt},
        Row{"nameless_option",
            found_in<command_of<nameless_option>>,
            at(Fault::option_without_a_name, "cmd", "x")},
        Row{"repeated_long_name",
            found_in<command_of<repeated_long>>,
            at(Fault::option_name_repeated_or_reserved, "cmd", "b", "same")},
        Row{"long_name_version",
            found_in<command_of<reserved_long>>,
            at(Fault::option_name_repeated_or_reserved, "cmd", "v", "version")},
        Row{"dashed_long_name",
            found_in<command_of<dashed_long>>,
            at(Fault::option_name_repeated_or_reserved, "cmd", "x", "-x")},
        Row{"long_name_with_separator",
            found_in<command_of<long_with_separator>>,
            at(Fault::option_name_repeated_or_reserved, "cmd", "x", "a=b")},
        Row{"digit_short_name",
            found_in<command_of<digit_short>>,
            at(Fault::short_name_not_a_letter_or_reserved, "cmd", "x", "1")},
        Row{"short_name_h",
            found_in<command_of<reserved_short>>,
            at(Fault::short_name_not_a_letter_or_reserved, "cmd", "x", "h")},
        Row{"repeated_short_name",
            found_in<command_of<repeated_short>>,
            at(Fault::short_name_not_a_letter_or_reserved, "cmd", "b", "a")},
        Row{"named_positional",
            found_in<command_of<named_positional>>,
            at(Fault::positional_with_an_option_name, "cmd", "x")},
        Row{"option_without_a_kind",
            found_in<command_of<kindless_option>>,
            at(Fault::value_kind_missing_or_given_to_a_switch, "cmd", "x")},
        Row{"switch_with_a_kind",
            found_in<command_of<switch_with_kind>>,
            at(Fault::value_kind_missing_or_given_to_a_switch, "cmd", "x")},
        Row{"required_switch",
            found_in<command_of<required_switch>>,
            at(Fault::switch_cannot_be_required_or_have_a_default, "cmd", "x")},
        Row{"directory_switch",
            found_in<command_of<directory_switch>>,
            at(Fault::values_offered_for_a_switch, "cmd", "x")},
        Row{"offering_switch",
            found_in<command_of<offering_switch>>,
            at(Fault::values_offered_for_a_switch, "cmd", "x")},
        Row{"declared_offering_switch",
            derived<OfferingSwitch>,
            at(Fault::values_offered_for_a_switch, "offering-switch", "loud")},
        Row{"switch_with_a_default",
            found_in<command_of<defaulted_switch>>,
            at(Fault::switch_cannot_be_required_or_have_a_default, "cmd", "x")},
        Row{"required_with_a_default",
            found_in<command_of<required_with_default>>,
            at(Fault::required_argument_with_a_default, "cmd", "x")},
        Row{"refused_default",
            found_in<command_of<refused_default>>,
            at(Fault::default_value_does_not_convert, "cmd", "timeout", "soon")},
        Row{"appended_option",
            found_in<command_of<appended_option>>,
            at(Fault::append_must_be_a_trailing_positional, "cmd", "x")},
        Row{"trailing_single_value",
            found_in<command_of<trailing_single>>,
            at(Fault::append_must_be_a_trailing_positional, "cmd", "x")},
        Row{"trailing_option",
            found_in<command_of<trailing_option>>,
            at(Fault::append_must_be_a_trailing_positional, "cmd", "x")},
        Row{"positional_after_a_trailing_list",
            found_in<command_of<after_trailing>>,
            at(Fault::positional_after_one_that_may_be_absent, "cmd", "last")},
        Row{"positional_after_a_required_trailing_list",
            found_in<command_of<after_required_trailing>>,
            at(Fault::positional_after_one_that_may_be_absent, "cmd", "last")},
        Row{"positional_after_an_absent_one",
            found_in<command_of<after_absent>>,
            at(Fault::positional_after_one_that_may_be_absent, "cmd", "second")},
        Row{"tab_in_help",
            found_in<command_of<tab_in_help>>,
            at(Fault::text_not_printable_utf8, "cmd", "x", "a\tb")},
        Row{"delete_in_about",
            found_in<delete_in_about>,
            at(Fault::text_not_printable_utf8, "cmd", {}, "rub\x7fout")},
        Row{"about_not_utf8",
            found_in<not_utf8_about>,
            at(Fault::text_not_printable_utf8, "cmd", {}, "caf\xe9")},
        Row{"colon_in_long_name",
            found_in<command_of<colon_in_long>>,
            at(Fault::name_holds_more_than_letters_digits_and_dashes, "cmd", "loud", "lo:ud")},
        Row{"blank_in_alias",
            found_in<Parent<with_blank_alias>::root>,
            at(Fault::name_holds_more_than_letters_digits_and_dashes, "root", {}, "say hi")},
        Row{"quote_in_name",
            found_in<Parent<quoted_name>::root>,
            at(Fault::name_holds_more_than_letters_digits_and_dashes, "root", {}, "it's")},
        Row{"visible_alias", found_in<Parent<with_shown_alias>::root>, std::nullopt}),
    [](const testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

// The rows mix faults that only a struct can have, such as a field left out, with faults of the
// grammar made from it, which show that a declaration is held to the rules of a table as well.
INSTANTIATE_TEST_SUITE_P(
    Declarations,
    GrammarFaults,
    testing::Values(
        Row{"field_left_out", derived<Loud>, at(Fault::field_left_out, "loud", left_out)},
        Row{"long_field_name_left_out",
            derived<LongNameLeftOut>,
            at(Fault::field_left_out, "long", "field 2")},
        Row{"field_declared_twice",
            derived<Twice>,
            at(Fault::field_declared_twice, "twice", "name")},
        Row{"field_of_a_base",
            derived<Derived>,
            at(Fault::field_of_another_struct, "derived", "inherited")},
        Row{"switch_of_a_text",
            derived<TextSwitch>,
            at(Fault::form_does_not_fit_the_type, "text-switch", "loud")},
        Row{"option_of_a_list",
            derived<ListOption>,
            at(Fault::form_does_not_fit_the_type, "list-option", "names")},
        Row{"positional_of_a_bool",
            derived<BoolPositional>,
            at(Fault::form_does_not_fit_the_type, "bool-positional", "on")},
        Row{"commands_of_a_text",
            derived<TextCommands>,
            at(Fault::form_does_not_fit_the_type, "text-commands", "commands")},
        Row{"default_of_an_optional",
            derived<DefaultedOptional>,
            at(Fault::default_on_a_field_that_may_be_empty, "defaulted-optional", "count", "5")},
        Row{"default_of_a_list",
            derived<DefaultedList>,
            at(Fault::default_on_a_field_that_may_be_empty, "defaulted-list", "words", "x")},
        Row{"trailing_text",
            derived<TrailingText>,
            at(Fault::trailing_on_a_field_that_is_not_a_list, "trailing-text", "word")},
        Row{"trailing_optional",
            derived<TrailingOptional>,
            at(Fault::trailing_on_a_field_that_is_not_a_list, "trailing-optional", "word")},
        Row{"two_groups",
            derived<TwoGroups>,
            at(Fault::more_than_one_field_of_commands, "two", "second")},
        Row{"positional_beside_a_group",
            derived<PositionalAndGroup>,
            at(Fault::positional_argument_on_a_command_with_children, "grp", "x")},
        Row{"alias_with_a_blank",
            derived<SaysHi>,
            at(Fault::name_holds_more_than_letters_digits_and_dashes, "prog", {}, "say hi")},
        Row{"alias_help",
            derived<ShowsHelp>,
            at(Fault::command_named_help_hides_the_help_command, "prog", {}, "help")},
        Row{"fine", derived<FineRoot>, std::nullopt}),
    [](const testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kav::test
