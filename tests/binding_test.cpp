// The binding from parse results to the model, and the four operations it reads them with.
// Results are made by hand here: a declaration that disagrees with the model does not compile,
// so these errors cannot be reached through the parser.
#include <gtest/gtest.h>

#include "cli/grammar.hpp"
#include "cli/render.hpp"
#include "cmdline/bind.hpp"

namespace kav::cli {
namespace {

using cmdline::ErrorKind;

constexpr cmdline::CommandSpec bogus_command{.name = "bogus"};

using Storage = cmdline::StorageFor<command_spec<Cli>>;

// A root result whose chosen subcommand is `child`, with nothing given to it.
ParseMatches root_choosing(const cmdline::CommandSpec& child, Storage& storage) {
  ParseMatches root(grammar(), storage);
  EXPECT_TRUE(root.select_subcommand(child));
  return root;
}

void expect_error(const ParseError& error, ErrorKind kind, std::string_view message) {
  EXPECT_EQ(cmdline::name_of(error.kind), cmdline::name_of(kind));
  EXPECT_EQ(error.message, message);
}

TEST(Binding, RootWithoutSubcommand) {
  Storage storage;
  ParseMatches root(grammar(), storage);
  const auto cli = Cli::from_matches(root);
  ASSERT_TRUE(cli);
  EXPECT_FALSE(cli->command.has_value());

  const auto commands = Commands::from_matches(root);
  ASSERT_FALSE(commands);
  expect_error(commands.error(),
               ErrorKind::missing_subcommand,
               "a subcommand is required but one was not provided");
}

TEST(Binding, SubcommandThatIsNotACommand) {
  Storage storage;
  ParseMatches root = root_choosing(bogus_command, storage);
  const auto cli = Cli::from_matches(root);
  ASSERT_TRUE(cli);
  EXPECT_FALSE(cli->command.has_value());

  const auto commands = Commands::from_matches(root);
  ASSERT_FALSE(commands);
  expect_error(
      commands.error(), ErrorKind::unbound_subcommand, "the subcommand 'bogus' wasn't recognized");

  Storage live_storage;
  ParseMatches live(command_spec<Live>, live_storage);
  ASSERT_TRUE(live.select_subcommand(bogus_command));
  const auto live_commands = LiveCommands::from_matches(live);
  ASSERT_FALSE(live_commands);
  expect_error(live_commands.error(),
               ErrorKind::unbound_subcommand,
               "the subcommand 'bogus' wasn't recognized");
}

// A command of another grammar is chosen by its name, as kav's own would be; none of kav's values
// are in its matches, so the first field that must hold one is reported, and a command without
// fields is bound whole.
TEST(Binding, ACommandOfAnotherGrammarByTheNameOfOneOfKavs) {
  constexpr cmdline::CommandSpec other_setup{.name = "setup"};
  Storage storage;
  ParseMatches root = root_choosing(other_setup, storage);
  expect_error(Commands::from_matches(root).error(),
               ErrorKind::unbound_value,
               "the following required argument was not provided: id");
  constexpr cmdline::CommandSpec other_whoami{.name = "whoami"};
  Storage whoami_storage;
  ParseMatches whoami = root_choosing(other_whoami, whoami_storage);
  const auto commands = Commands::from_matches(whoami);
  ASSERT_TRUE(commands) << commands.error().message;
  EXPECT_EQ(*commands, Commands{Whoami{}});
  // An alias is no name a binding knows.
  constexpr cmdline::CommandSpec other_deliver{.name = "deliver"};
  Storage deliver_storage;
  ParseMatches deliver = root_choosing(other_deliver, deliver_storage);
  EXPECT_EQ(cmdline::name_of(Commands::from_matches(deliver).error().kind),
            cmdline::name_of(ErrorKind::unbound_subcommand));
}

TEST(Binding, ReportsTheFirstMissingFieldInDeclarationOrder) {
  Storage storage;
  ParseMatches root = root_choosing(command_spec<PsycheWrapper>, storage);
  const auto commands = Commands::from_matches(root);
  ASSERT_FALSE(commands);
  expect_error(commands.error(),
               ErrorKind::unbound_value,
               "the following required argument was not provided: self_id");
  // An error from the cli's own binding comes back unchanged.
  Storage again_storage;
  ParseMatches again = root_choosing(command_spec<PsycheWrapper>, again_storage);
  EXPECT_EQ(Cli::from_matches(again).error(), commands.error());
}

TEST(Binding, BooleansAreRequiredValuesToo) {
  // A switch that the parser did not settle is a disagreement, not a silent false.
  Storage storage;
  ParseMatches root = root_choosing(command_spec<Doctor>, storage);
  expect_error(Commands::from_matches(root).error(),
               ErrorKind::unbound_value,
               "the following required argument was not provided: fix");
}

TEST(Binding, LiveWithoutSubcommand) {
  Storage storage;
  ParseMatches root = root_choosing(command_spec<Live>, storage);
  expect_error(Commands::from_matches(root).error(),
               ErrorKind::missing_subcommand,
               "a subcommand is required but one was not provided");
}

TEST(Binding, FillsAbsentOptionalsAndListsWithNothing) {
  Storage storage;
  ParseMatches root = root_choosing(command_spec<NewAlarm>, storage);
  root.record(0, std::string_view("me"));
  root.record(1, std::string_view("5m"));
  const auto commands = Commands::from_matches(root);
  ASSERT_TRUE(commands) << commands.error().message;
  EXPECT_EQ(*commands, (Commands{NewAlarm{"me", "5m", std::nullopt, {}}}));
}

TEST(Binding, HasNameKnowsExactlyTheCommandNames) {
  for (const cmdline::CommandSpec* child : grammar().children) {
    EXPECT_TRUE(Commands::has_name(child->name)) << child->name;
  }
  for (const std::string_view name : {"deliver", "ask", "help", "Setup", "set", "", "start"}) {
    EXPECT_FALSE(Commands::has_name(name)) << name;
  }
  EXPECT_TRUE(LiveCommands::has_name("pick-spec"));
  EXPECT_FALSE(LiveCommands::has_name("setup"));
}

TEST(ParseMatches, TakesEachValueOnce) {
  Storage storage;
  ParseMatches root = root_choosing(command_spec<Poll>, storage);
  EXPECT_EQ(root.subcommand_name(), "poll");
  EXPECT_EQ(root.subcommand_name(), "poll");  // looking does not take

  auto poll = root.take_subcommand();
  ASSERT_TRUE(poll);
  EXPECT_EQ(poll->name, "poll");
  EXPECT_FALSE(root.take_subcommand());
  EXPECT_FALSE(root.subcommand_name());

  ParseMatches& matches = poll->matches;
  // A slot holds what the argument's kind read: the word of a text, the number of a number.
  std::optional<cmdline::Refusal> refusal;
  ASSERT_TRUE(cmdline::text_kind.read("myid", matches.slot(0), refusal));
  ASSERT_TRUE(cmdline::decimal_kind<std::uint64_t>.read("250", matches.slot(5), refusal));
  EXPECT_FALSE(matches.take_one<std::uint64_t>("id"));  // asked as another type: nothing
  EXPECT_EQ(matches.take_one<std::string>("id"), "myid");
  EXPECT_FALSE(matches.take_one<std::string>("id"));  // taken already
  EXPECT_EQ(matches.take_one<std::uint64_t>("timeout"), 250U);
  EXPECT_FALSE(matches.take_one<std::string>("session_id"));  // never given
  EXPECT_FALSE(matches.take_one<std::string>("no_such_id"));
}

TEST(ParseMatches, TakesAllValuesOfAListInOrder) {
  Storage storage;
  ParseMatches context_save(command_spec<live::ContextSave>, storage);
  const std::array<std::string_view, 2> words{"summary", "text"};
  context_save.record(1, std::span<const std::string_view>(words));
  EXPECT_EQ(context_save.take_all("summary"), (std::vector<std::string>{"summary", "text"}));
  EXPECT_FALSE(context_save.take_all("summary"));
}

}  // namespace
}  // namespace kav::cli
