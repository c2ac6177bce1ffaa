// The C++ that docs/guide.md shows, beside the tests that hold it to what the guide says of it.
// The guide's listings are runs of lines of this file (tests/guide_test.sh compares them), so
// what a reader copies from the guide compiles, and does what the guide says.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "cmdline/bind.hpp"
#include "cmdline/complete.hpp"
#include "cmdline/help.hpp"
#include "cmdline/message.hpp"
#include "cmdline/parser.hpp"
#include "cmdline/unparse.hpp"
#include "cmdline/validate.hpp"
#include "cmdline/value.hpp"

// greet itself, the guide's example throughout: its commands, Hello and Wave, and its root, greet.
#define main greet_main  // NOLINT(cppcoreguidelines-macro-usage): greet's main is gtest's here
#include "../examples/greet.cpp"
#undef main

// --- A type of the program's own

enum class Volume : std::uint8_t { soft, loud };

template <>
struct cmdline::ValueTraits<Volume> {
  static constexpr Result<Volume, Refusal> read(std::string_view word) {
    if (word == "soft" || word == "loud") {
      return word == "loud" ? Volume::loud : Volume::soft;
    }
    return Refusal{.reason = "a volume is soft or loud"};
  }
  static std::string write(Volume volume) { return volume == Volume::loud ? "loud" : "soft"; }
};

// --- Every form of field: greet as it might grow

struct Send {
  std::string to;
  std::optional<std::string> from;
  std::filesystem::path card;
  std::uint8_t copies{};
  Volume volume{};
  bool quiet{};
  std::vector<std::string> words;
};
CMDLINE_COMMAND(Send,
                {.name = "send", .about = "Send a card", .alias = "post"},
                positional(CMDLINE_FIELD(to), help("Who gets it")),
                option(CMDLINE_FIELD(from), short_name('f'), help("Who sends it")),
                option(CMDLINE_FIELD(card), default_value("card.txt")),
                option(CMDLINE_FIELD(copies), default_value("1")),
                option(CMDLINE_FIELD(volume), default_value("soft")),
                switch_(CMDLINE_FIELD(quiet), short_name('q')),
                positional(CMDLINE_FIELD(words), trailing, help("What the card says")))

struct Greetings : cmdline::CommandGroup<Greetings, Hello, Wave, Send> {
  using CommandGroup::CommandGroup;
};
struct Greeter {
  bool verbose{};
  Greetings command;
};
CMDLINE_COMMAND(Greeter,
                {.name = "greet", .about = "Greet someone", .version = "1.0"},
                switch_(CMDLINE_FIELD(verbose), short_name('v')),
                subcommands(CMDLINE_FIELD(command)))

// --- Parsing and binding

using Greet = cmdline::Program<greet, Hello, Wave>;

// What `greet WORDS...` prints, or the text of why it prints nothing, laid out at `layout`.
std::string greet_line(std::span<const std::string_view> words, cmdline::TextLayout layout) {
  const cmdline::Result<Greet, cmdline::Rejection> parsed = cmdline::parse_as<Greet>(words);
  if (!parsed) {
    return cmdline::message(parsed.error(), layout);
  }
  std::ostringstream out;
  std::visit([&out](const auto& command) { command(out); }, parsed->command);
  return out.str();
}

// `hello NAME [--times TIMES] [--loud]` alone, its value made in place, or a ParseError whose
// text is laid out for 60 columns.
cmdline::Result<Hello> hello_of(std::span<const std::string_view> words) {
  cmdline::Result<Hello> result(std::in_place);
  cmdline::parse_into(result, words, [](cmdline::Rejection&& rejection) {
    return cmdline::to_parse_error(rejection, {.width = 60});
  });
  return result;
}

// The two steps that parse_as takes: the parse into storage sized for the grammar, then the
// binding of the matches into the struct.
std::optional<Hello> parsed_then_bound(std::span<const std::string_view> words) {
  cmdline::StorageFor<cmdline::command_spec<Hello>> storage;
  auto matches =
      cmdline::parse(cmdline::ParseMatches(cmdline::command_spec<Hello>, storage), words);
  if (!matches) {
    return std::nullopt;
  }
  Hello hello;
  if (const std::optional<cmdline::Facts> unfilled = cmdline::bind(hello, *matches)) {
    return std::nullopt;  // matches of another grammar: *unfilled says what is missing
  }
  return hello;
}

// --- Reading a rejection

// What went wrong with a line, told from the facts rather than from the text.
std::string diagnose(const cmdline::Rejection& rejection) {
  if (cmdline::is_request(rejection.kind())) {
    return "asked for a text: " + std::string(cmdline::name_of(rejection.kind()));
  }
  if (const auto* invalid = std::get_if<cmdline::facts::InvalidValue>(&rejection.facts)) {
    return std::string(invalid->arg->id) + " cannot be '" + std::string(invalid->word) +
           "': " + cmdline::refusal_text(invalid->refusal);
  }
  if (const auto* unknown = std::get_if<cmdline::facts::UnrecognizedSubcommand>(&rejection.facts)) {
    std::string text = "no command '" + std::string(unknown->word) + "'";
    for (const std::string_view meant : unknown->suggestions) {
      text += ", perhaps '" + std::string(meant) + "'";
    }
    return text;
  }
  return cmdline::reason(rejection);
}

// --- The tables underneath

constexpr cmdline::ArgSpec hello_args[] = {
    {.id = "name",
     .value_name = "NAME",
     .kind = &cmdline::text_kind,
     .positional = true,
     .required = true},
    {.id = "times",
     .long_name = "times",
     .value_name = "TIMES",
     .default_value = "1",
     .kind = &cmdline::decimal_kind<std::uint32_t>},
    {.id = "loud", .long_name = "loud", .action = cmdline::Action::set_true},
};
constexpr cmdline::CommandSpec hello_table{
    .name = "hello", .about = "Say hello", .args = hello_args};
static_assert(cmdline::well_formed<hello_table>);

// Hello's line read by ids: each value is asked for by its id and type, and found at run time.
std::string hello_by_ids(std::span<const std::string_view> words) {
  cmdline::StorageFor<hello_table> storage;
  auto matches = cmdline::parse(cmdline::ParseMatches(hello_table, storage), words);
  if (!matches) {
    return cmdline::message(matches.error());
  }
  const std::optional<std::string> name = matches->take_one<std::string>("name");
  const std::optional<std::uint32_t> times = matches->take_one<std::uint32_t>("times");
  const std::optional<bool> loud = matches->take_one<bool>("loud");
  if (!name || !times || !loud) {
    return "an id or a type that the table does not declare";
  }
  return *name + " " + std::to_string(*times) + (*loud ? " loud" : "");
}

// --- A value back as a line

// The line that runs `send` again, as a program that starts itself anew would write it.
std::vector<std::string> line_of(const Send& send) {
  return cmdline::unparse(Greeter{.verbose = false, .command = send});
}

// --- Completion

struct Backup {
  std::filesystem::path into;
  std::string tag;
};
// The tags a shell offers; a real program would read them from where it keeps them.
inline void known_tags(std::string_view /*typed*/, cmdline::Offers& offers) {
  offers.add("nightly", "every night");
  offers.add("weekly", "every Sunday");
}
CMDLINE_COMMAND(Backup,
                {.name = "backup", .about = "Copy the data"},
                positional(CMDLINE_FIELD(into), directory),
                option(CMDLINE_FIELD(tag), offers(known_tags)))

// --- Generating completions and a page

#if __has_include("cmdline/generate/generator.hpp")
#include "cmdline/generate/generator.hpp"

// The main of greet-generate, a second program that the build runs to write greet's completions
// and manual page.
inline int greet_generate_main(int argc, char** argv) {
  return cmdline::generate::run_generator(
      cmdline::program_grammar<greet, Hello, Wave>(), argc, argv);
}
#endif

namespace {

using Words = std::vector<std::string_view>;

TEST(guide, greet_line_runs_the_command_or_gives_the_text_of_the_rejection) {
  struct Case {
    Words words;
    std::string_view shown;
  };
  const Case cases[] = {
      {{"greet", "hello", "Ada", "--times", "2"}, "Hello, Ada.\nHello, Ada.\n"},
      {{"greet", "wave", "Bob"}, "*waves at Bob*\n"},
      {{"greet", "--version"}, "greet 1.0"},
      {{"greet", "hello", "Ada", "--times", "soon"},
       "error: invalid value 'soon' for '--times <TIMES>': not a whole number in decimal\n"
       "       digits\n\n"
       "Usage: greet hello [OPTIONS] <NAME>\n\n"
       "For more information, try '--help'."},
  };
  for (const Case& line : cases) {
    EXPECT_EQ(greet_line(line.words, {.width = 80}), line.shown) << line.words[1];
  }
}

TEST(guide, hello_of_gives_the_value_or_a_parse_error_laid_out_at_60_columns) {
  const cmdline::Result<Hello> loud = hello_of(Words{"hello", "Ada", "--loud"});
  ASSERT_TRUE(loud);
  EXPECT_EQ(loud->name, "Ada");
  EXPECT_EQ(loud->times, 1U);  // the default
  EXPECT_TRUE(loud->loud);

  const cmdline::Result<Hello> refused = hello_of(Words{"hello", "Ada", "--times", "-1"});
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error().kind, cmdline::ErrorKind::missing_value);
  EXPECT_EQ(refused.error().message,
            "error: a value is required for '--times <TIMES>' but none\n"
            "       was supplied\n\n"
            "  tip: to pass '-1' as the value, use '--times=-1'\n\n"
            "Usage: hello [OPTIONS] <NAME>\n\n"
            "For more information, try '--help'.");
}

TEST(guide, parse_then_bind_is_what_parse_as_does) {
  const Words words{"hello", "--times", "3", "Ada"};
  const std::optional<Hello> bound = parsed_then_bound(words);
  const cmdline::Result<Hello, cmdline::Rejection> parsed = cmdline::parse_as<Hello>(words);
  ASSERT_TRUE(bound);
  ASSERT_TRUE(parsed);
  EXPECT_EQ(bound->name, parsed->name);
  EXPECT_EQ(bound->times, 3U);
  EXPECT_EQ(parsed->times, 3U);
  EXPECT_FALSE(parsed_then_bound(Words{"hello"}));
}

TEST(guide, diagnose_reads_the_facts_of_each_kind) {
  struct Case {
    Words words;
    cmdline::ErrorKind kind;
    std::string_view told;
  };
  const Case cases[] = {
      {{"greet", "-h"}, cmdline::ErrorKind::display_help, "asked for a text: display_help"},
      {{"greet", "hello", "Ada", "--times", "soon"},
       cmdline::ErrorKind::invalid_value,
       "times cannot be 'soon': not a whole number in decimal digits"},
      {{"greet", "hlelo"},
       cmdline::ErrorKind::unrecognized_subcommand,
       "no command 'hlelo', perhaps 'hello'"},
      {{"greet", "wave"},
       cmdline::ErrorKind::missing_required_argument,
       "the following required arguments were not provided:"},
  };
  for (const Case& line : cases) {
    const cmdline::Result<Greet, cmdline::Rejection> parsed = cmdline::parse_as<Greet>(line.words);
    ASSERT_FALSE(parsed) << line.told;
    EXPECT_EQ(parsed.error().kind(), line.kind) << line.told;
    EXPECT_EQ(diagnose(parsed.error()), line.told);
  }
}

TEST(guide, every_form_of_field_takes_its_words) {
  const auto parsed = cmdline::parse_as<Greeter>(
      Words{"greet", "-v", "post", "Ada", "-fBob", "--copies=2", "-q", "--", "-dear", "--friend"});
  ASSERT_TRUE(parsed) << cmdline::message(parsed.error());
  EXPECT_TRUE(parsed->verbose);
  const Send* send = std::get_if<Send>(&parsed->command);
  ASSERT_NE(send, nullptr);
  EXPECT_EQ(send->to, "Ada");
  EXPECT_EQ(send->from, "Bob");
  EXPECT_EQ(send->card, "card.txt");
  EXPECT_EQ(send->copies, 2U);
  EXPECT_EQ(send->volume, Volume::soft);
  EXPECT_TRUE(send->quiet);
  EXPECT_EQ(send->words, (std::vector<std::string>{"-dear", "--friend"}));

  const auto loud = cmdline::parse_as<Greeter>(Words{"greet", "send", "Ada", "--volume", "loud"});
  ASSERT_TRUE(loud);
  EXPECT_EQ(std::get<Send>(loud->command).volume, Volume::loud);
  EXPECT_FALSE(std::get<Send>(loud->command).from);
}

TEST(guide, a_kind_of_its_own_refuses_in_its_own_words) {
  const auto parsed = cmdline::parse_as<Greeter>(Words{"greet", "send", "Ada", "--volume", "mute"});
  ASSERT_FALSE(parsed);
  EXPECT_EQ(cmdline::reason(parsed.error()),
            "invalid value 'mute' for '--volume <VOLUME>': a volume is soft or loud");
  const auto too_many =
      cmdline::parse_as<Greeter>(Words{"greet", "send", "Ada", "--copies", "256"});
  ASSERT_FALSE(too_many);
  EXPECT_EQ(too_many.error().kind(), cmdline::ErrorKind::invalid_value);
}

TEST(guide, unparse_writes_the_line_that_parses_back) {
  const Send send{.to = "-Ada",
                  .from = "Bob",
                  .card = "card.txt",
                  .copies = 2,
                  .volume = Volume::loud,
                  .quiet = true,
                  .words = {"dear", "friend"}};
  const std::vector<std::string> line = line_of(send);
  EXPECT_EQ(line,
            (std::vector<std::string>{"greet",
                                      "send",
                                      "--from=Bob",
                                      "--card=card.txt",
                                      "--copies=2",
                                      "--volume=loud",
                                      "--quiet",
                                      "--",
                                      "-Ada",
                                      "dear",
                                      "friend"}));
  const auto parsed = cmdline::parse_as<Greeter>(Words(line.begin(), line.end()));
  ASSERT_TRUE(parsed) << cmdline::message(parsed.error());
  const Send& back = std::get<Send>(parsed->command);
  EXPECT_EQ(
      std::tie(back.to, back.from, back.card, back.copies, back.volume, back.quiet, back.words),
      std::tie(send.to, send.from, send.card, send.copies, send.volume, send.quiet, send.words));
}

TEST(guide, a_shell_gets_directories_and_the_programs_own_values) {
  const cmdline::CommandSpec& backup = cmdline::command_spec<Backup>;
  const cmdline::Completion into = cmdline::complete(backup, {}, "");
  EXPECT_EQ(into.action, cmdline::ShellAction::directories);
  const Words before{"/srv"};
  const cmdline::Completion tag = cmdline::complete(backup, Words{"/srv", "--tag"}, "n");
  EXPECT_EQ(tag.action, cmdline::ShellAction::words);
  EXPECT_EQ(tag.candidates,
            (std::vector<cmdline::Candidate>{{.word = "nightly", .description = "every night"}}));
  const cmdline::Completion within = cmdline::complete(backup, before, "--tag=w");
  EXPECT_EQ(
      within.candidates,
      (std::vector<cmdline::Candidate>{{.word = "--tag=weekly", .description = "every Sunday"}}));
}

TEST(guide, the_tables_and_the_struct_are_one_grammar) {
  const cmdline::CommandSpec* const table = &hello_table;
  const cmdline::CommandSpec* const derived = &cmdline::command_spec<Hello>;
  EXPECT_EQ(cmdline::help_text(cmdline::CommandPath("hello", std::span(&table, 1))),
            cmdline::help_text(cmdline::CommandPath("hello", std::span(&derived, 1))));
  EXPECT_EQ(hello_by_ids(Words{"hello", "Ada", "--loud"}), "Ada 1 loud");
  EXPECT_EQ(hello_by_ids(Words{"hello", "--times", "4", "Ada"}), "Ada 4");
  EXPECT_EQ(hello_by_ids(Words{"hello"}),
            "error: the following required arguments were not provided:\n"
            "  <NAME>\n\n"
            "Usage: hello [OPTIONS] <NAME>\n\n"
            "For more information, try '--help'.");
}

}  // namespace
