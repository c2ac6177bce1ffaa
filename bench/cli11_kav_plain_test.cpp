// The CLI11 peer that spells kav's grammar out is a fair yardstick only if what it spells is kav's
// grammar, and if it reads the measured lines as parse_cli does.
#include "cli11_kav_plain.hpp"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <array>
#include <concepts>
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "cli/grammar.hpp"
#include "cli/parse_cli.hpp"
#include "cli/render.hpp"
#include "cli/version.hpp"
#include "cmdline/error.hpp"
#include "measured_lines.hpp"

namespace kav::bench {
namespace {

// --- The grammar: each command and argument that kav declares, as CLI11 holds it

// The arguments the peer declared on `command`, without the help and version switches that
// CLI11 adds.
std::vector<const CLI::Option*> declared_options(const CLI::App& command) {
  // CLI11 gives each command a help flag of its own, while the version flag exists on the root
  // only. Elsewhere get_version_ptr is null, which equals no stored option, so one filter serves
  // both cases. The options come back in the order of declaration, which expect_command depends
  // on.
  return command.get_options([&command](const CLI::Option* option) {
    return option != command.get_help_ptr() && option != command.get_version_ptr();
  });
}

std::vector<std::string> alias_names(const cmdline::CommandSpec& spec) {
  std::vector<std::string> names;
  for (const cmdline::AliasSpec& alias : spec.aliases) {
    names.emplace_back(alias.name);
  }
  return names;
}

void expect_argument(const cmdline::ArgSpec& arg, const CLI::Option& option) {
  SCOPED_TRACE("argument " + std::string(arg.id));
  EXPECT_EQ(option.get_positional(), arg.positional);
  if (arg.positional) {
    EXPECT_EQ(option.get_name(), arg.id);
  } else {
    // CLI11 stores names without their dashes and as lists, so the comparison also finds a second
    // spelling. `-m,--message` has to give the long names {"message"} and the short names {"m"};
    // '\0' in kav's declaration stands for no short name.
    EXPECT_EQ(option.get_lnames(), std::vector<std::string>{std::string(arg.long_name)});
    EXPECT_EQ(option.get_snames(),
              arg.short_name == '\0' ? std::vector<std::string>{}
                                     : std::vector<std::string>{std::string(1, arg.short_name)});
  }
  EXPECT_EQ(option.get_description(), arg.help);
  EXPECT_EQ(option.get_required(), arg.required);
  // get_default_str is empty unless the peer called capture_default_str. A field's initial value
  // alone, such as the 0 of gen in `_psyche-wrapper`, therefore does not count as a default, while
  // the 500 of --timeout is compared as the text "500".
  EXPECT_EQ(option.get_default_str(), arg.default_value.value_or(""));
  // A switch takes no value: CLI11's flag expects none.
  EXPECT_EQ(option.get_expected_max() == 0, arg.is_switch());
  if (!arg.is_switch()) {
    EXPECT_EQ(option.get_type_name(), arg.value_name);
  }
  // Whether an option is a list is read from its size: one bound to a vector takes up to
  // expected_max_vector_size items, one bound to a single string or number at most 1. So the
  // summary of context-save must be an append argument in kav, and its self_id must not.
  const bool list = option.get_items_expected_max() >= CLI::detail::expected_max_vector_size;
  EXPECT_EQ(list, arg.action == cmdline::Action::append);
}

// Compares one command and then, by recursion, those below it, so the call for the root covers the
// tree. The traces nest, and a failure in `live fork` names each command on the way. An ASSERT
// here leaves only this call: the commands beside this one are still compared.
void expect_command(const cmdline::CommandSpec& spec, const CLI::App& command) {
  SCOPED_TRACE("command " + std::string(spec.name));
  EXPECT_EQ(command.get_name(), spec.name);
  EXPECT_EQ(command.get_description(), spec.about);
  EXPECT_EQ(command.get_aliases(), alias_names(spec));
  EXPECT_EQ(command.get_group().empty(), spec.hidden);

  const std::vector<const CLI::Option*> options = declared_options(command);
  // The sizes must agree before the loop indexes both lists by `at`; otherwise a peer with an
  // extra argument would read past the end of spec.args.
  ASSERT_EQ(options.size(), spec.args.size());
  for (std::size_t at = 0; at < options.size(); ++at) {
    expect_argument(spec.args[at], *options[at]);
  }

  // The empty filter makes get_subcommands return all declared commands. Called with no argument
  // it would return those selected by a parse, and none has taken place.
  const std::vector<const CLI::App*> children = command.get_subcommands({});
  ASSERT_EQ(children.size(), spec.children.size());
  if (!children.empty()) {
    // The peer sets 0 to 1 on the root and 1 to 1 on `live`. Commands without children are left
    // out, since the limits mean nothing there.
    EXPECT_EQ(command.get_require_subcommand_min(), spec.child_required ? 1U : 0U);
    EXPECT_EQ(command.get_require_subcommand_max(), 1U);
  }
  for (std::size_t at = 0; at < children.size(); ++at) {
    expect_command(*spec.children[at], *children[at]);
  }
}

// Every command, in the order of kav's grammar, with its name, about, aliases, hiding and
// arguments (names, help, default, value name, whether required, form).
TEST(Cli11PlainPeer, DeclaresKavsGrammar) {
  // Only declarations are read, so no line is parsed and `values` keeps its initial state. It is
  // declared before the app because the app keeps references to its fields.
  plain::Values values;
  CLI::App app;
  plain::declare(app, values);
  expect_command(cli::grammar(), app);
}

TEST(Cli11PlainPeer, PrintsKavsVersion) {
  plain::Values values;
  CLI::App app;
  plain::declare(app, values);
  std::vector<std::string> words{"--version"};
  try {
    // The app is parsed directly because plain::parse reduces this exception to a verdict and
    // drops its text. A single word needs no reversing.
    app.parse(words);
    ADD_FAILURE() << "--version was taken as a line to parse";
  } catch (const CLI::CallForVersion& request) {
    EXPECT_EQ(request.what(), kav::version);
  }
}

// --- The values: the peer's, made kav's model field by field

// A field of the peer given to a field of the model only when the two have the same type, so
// that a peer that reads a number of another width, or a text where kav has a path, is found.
template <class T>
struct SameType {
  const T& value;
  template <class U>
  requires std::same_as<U, T>
  operator U() const {  // NOLINT(google-explicit-constructor): used as the field's initializer
    // U is deduced as the type of the field being initialised, and the constraint admits it only
    // if it is exactly T. A mismatch is thus a compile error and not a failing test: a uint32_t
    // from the peer does not go into a uint64_t field, although the bare value would widen
    // silently.
    return value;
  }
};
template <class T>
SameType<T> same_type(const T& value) {
  return {value};
}

struct Conversion {
  std::string_view name;
  std::function<cli::Commands(const plain::Values&)> convert;
};

// Picks the row for the live command by name and builds its model value. The lambdas capture by
// reference, which holds because they are called before the function returns; only the chosen
// row's lambda runs.
cli::LiveCommands live_command_of(const plain::Values& values) {
  using namespace cli::live;  // NOLINT(google-build-using-namespace): the model's names
  const plain::LiveValues& v = values.live;
  // The count has to match the rows. More than 15 rows do not compile, but fewer would leave
  // elements with an empty name and an empty function, and calling such a function throws
  // std::bad_function_call.
  const std::array<std::pair<std::string_view, std::function<cli::LiveCommands()>>, 15> table{{
      {"start",
       [&] { return Start{.id = same_type(v.start.id), .period = same_type(v.start.period)}; }},
      {"stop", [&] { return Stop{.id = same_type(v.stop.id), .all = same_type(v.stop.all)}; }},
      {"list", [] { return List{}; }},
      {"commune", [&] { return Commune{.self_id = same_type(v.commune.self_id)}; }},
      {"pulse-wait", [&] { return PulseWait{.seconds = same_type(v.pulse_wait.seconds)}; }},
      {"list-psyches", [] { return ListPsyches{}; }},
      {"context-save",
       [&] {
         return ContextSave{.self_id = same_type(v.context_save.self_id),
                            .summary = same_type(v.context_save.summary)};
       }},
      {"psyche-download",
       [&] { return PsycheDownload{.self_id = same_type(v.psyche_download.self_id)}; }},
      {"clear-psyche", [&] { return ClearPsyche{.self_id = same_type(v.clear_psyche.self_id)}; }},
      {"revive",
       [&] { return Revive{.id = same_type(v.revive.id), .period = same_type(v.revive.period)}; }},
      {"boot-spine", [&] { return BootSpine{.id = same_type(v.boot_spine.id)}; }},
      {"signoff",
       [&] {
         return Signoff{.id = same_type(v.signoff.id),
                        .has_psyche = same_type(v.signoff.has_psyche),
                        .message = same_type(v.signoff.message)};
       }},
      {"amend-signoff",
       [&] {
         return AmendSignoff{.self_id = same_type(v.amend_signoff.self_id),
                             .message = same_type(v.amend_signoff.message)};
       }},
      {"fork",
       [&] {
         return Fork{.src = same_type(v.fork.src),
                     .new_id = same_type(v.fork.new_id),
                     .period = same_type(v.fork.period)};
       }},
      {"pick-spec", [&] { return PickSpec{.resolve = same_type(v.pick_spec.resolve)}; }},
  }};
  const auto* const found =
      std::ranges::find(table, values.live_command, &decltype(table)::value_type::first);
  // A live command added to the peer without a row above ends in this exception rather than in a
  // wrong value.
  if (found == table.end()) {
    throw std::logic_error("no live command '" + values.live_command + "' in kav's model");
  }
  return found->second();
}

// v.command is the name that CLI11 holds, so an alias needs no row: `deliver` arrives as "send".
// The caller handles the empty name of a line without a command. The `live` row passes the whole
// of v on, since the nested name is kept in v.live_command and not in v.live.
cli::Commands command_of(const plain::Values& v) {
  using namespace cli;  // NOLINT(google-build-using-namespace): the model's names
  const std::array<std::pair<std::string_view, std::function<Commands()>>, 28> table{{
      {"setup",
       [&] { return Setup{.id = same_type(v.setup.id), .mode = same_type(v.setup.mode)}; }},
      {"poll",
       [&] {
         // setup, live and psyche are all bools, which same_type cannot tell apart; if two of them
         // were swapped, only a line that gives one without the other would show it.
         return Poll{.id = same_type(v.poll.id),
                     .mode = same_type(v.poll.mode),
                     .setup = same_type(v.poll.setup),
                     .live = same_type(v.poll.live),
                     .psyche = same_type(v.poll.psyche),
                     .timeout = same_type(v.poll.timeout),
                     .session_id = same_type(v.poll.session_id),
                     .pulse_interval = same_type(v.poll.pulse_interval)};
       }},
      {"send",
       [&] {
         return Send{.target = same_type(v.send.target),
                     .from = same_type(v.send.from),
                     .reply_to = same_type(v.send.reply_to),
                     .deferred = same_type(v.send.deferred)};
       }},
      {"ring",
       [&] { return Ring{.target = same_type(v.ring.target), .from = same_type(v.ring.from)}; }},
      {"list", [&] { return List{.online = same_type(v.list.online)}; }},
      {"whoami", [] { return Whoami{}; }},
      {"stop", [&] { return Stop{.id = same_type(v.stop.id), .all = same_type(v.stop.all)}; }},
      {"cleanup-session",
       [&] { return CleanupSession{.session_id = same_type(v.cleanup_session.session_id)}; }},
      {"gsd-setup", [] { return GsdSetup{}; }},
      {"reboot", [&] { return Reboot{.id = same_type(v.reboot.id)}; }},
      {"signoff",
       [&] {
         return Signoff{.id = same_type(v.signoff.id),
                        .has_psyche = same_type(v.signoff.has_psyche)};
       }},
      {"stash",
       [&] {
         return Stash{.id = same_type(v.stash.id), .has_psyche = same_type(v.stash.has_psyche)};
       }},
      {"reply",
       [&] {
         return Reply{.sender = same_type(v.reply.sender), .my_id = same_type(v.reply.my_id)};
       }},
      {"session-resume", [] { return SessionResume{}; }},
      {"plugin-session-start", [] { return PluginSessionStart{}; }},
      {"live", [&] { return Live{.command = live_command_of(v)}; }},
      {"new-alarm",
       [&] {
         return NewAlarm{.self_id = same_type(v.new_alarm.self_id),
                         .time_spec = same_type(v.new_alarm.time_spec),
                         .message_file = same_type(v.new_alarm.message_file),
                         .message = same_type(v.new_alarm.message)};
       }},
      {"hook-subagent-start", [] { return HookSubagentStart{}; }},
      {"hook-subagent-stop", [] { return HookSubagentStop{}; }},
      {"list-working", [&] { return ListWorking{.self_id = same_type(v.list_working.self_id)}; }},
      {"_psyche-wrapper",
       [&] {
         return PsycheWrapper{.self_id = same_type(v.psyche_wrapper.self_id),
                              .period = same_type(v.psyche_wrapper.period),
                              .gen = same_type(v.psyche_wrapper.gen),
                              .session_name = same_type(v.psyche_wrapper.session_name)};
       }},
      {"_spine-wrapper",
       [&] {
         return SpineWrapper{.spine_id = same_type(v.spine_wrapper.spine_id),
                             .touch_id = same_type(v.spine_wrapper.touch_id)};
       }},
      {"_touch-wrapper",
       [&] {
         return TouchWrapper{.spine_id = same_type(v.touch_wrapper.spine_id),
                             .touch_id = same_type(v.touch_wrapper.touch_id)};
       }},
      {"hook-check", [] { return HookCheck{}; }},
      {"hook-idle", [] { return HookIdle{}; }},
      {"hook-prompt", [] { return HookPrompt{}; }},
      {"doctor", [&] { return Doctor{.fix = same_type(v.doctor.fix)}; }},
      {"_echo-commune",
       [&] {
         return EchoCommune{.session_uuid = same_type(v.echo_commune.session_uuid),
                            .self_id = same_type(v.echo_commune.self_id),
                            .psyche_id = same_type(v.echo_commune.psyche_id)};
       }},
  }};
  const auto* const found =
      std::ranges::find(table, v.command, &decltype(table)::value_type::first);
  if (found == table.end()) {
    throw std::logic_error("no command '" + v.command + "' in kav's model");
  }
  return found->second();
}

// The model value of what the peer parsed.
cli::Cli to_cli(const plain::Values& values) {
  // `kav` alone is an accepted line with an empty command. It becomes a Cli without a command
  // here, because command_of would throw on the empty name.
  return values.command.empty() ? cli::Cli{} : cli::Cli{command_of(values)};
}

std::string text_of(const cli::Cli& value) {
  return value.command ? cli::to_string(*value.command) : "no command";
}

std::string joined(std::span<const std::string_view> argv) {
  std::string text;
  for (const std::string_view word : argv) {
    text.append(text.empty() ? "" : " ").append(word);
  }
  return text;
}

// The peer's value of an accepted line against parse_cli's, both as kav's model.
void expect_values_of_parse_cli(std::span<const std::string_view> argv) {
  SCOPED_TRACE(joined(argv));
  // parse_cli goes first as the reference: if it refuses the line, the line does not suit this
  // check and the peer is not asked. The peer's verdict is asserted before its values are read,
  // since they have a meaning for an accepted line only.
  const auto ours = cli::parse_cli(argv);
  ASSERT_TRUE(ours) << ours.error().message;
  const plain::Parsed peer = plain::parse(argv);
  ASSERT_EQ(peer.verdict, plain::Verdict::accepted);
  const cli::Cli value = to_cli(peer.values);
  EXPECT_EQ(value, *ours) << "peer: " << text_of(value) << "\nparse_cli: " << text_of(*ours);
}

TEST(Cli11PlainPeer, GivesTheValuesOfParseCliOnEveryAcceptedCaseLine) {
  const std::vector<NamedLine> lines = accepted_case_lines();
  // Pins the number of lines, as a loop over a list that had shrunk would still pass.
  ASSERT_EQ(lines.size(), suite::case_count - 1);
  for (const NamedLine& line : lines) {
    SCOPED_TRACE(line.name);
    expect_values_of_parse_cli(line.argv);
  }
}

using Line = std::vector<std::string_view>;

// The commands and fields that no case line gives, each field a value of its own, so that an
// argument bound to another field of its command is found too; and trailing lists that go on
// with words that begin with a dash.
TEST(Cli11PlainPeer, GivesTheValuesOfParseCliForEveryCommandAndField) {
  // Distinct values expose crossed bindings: if --timeout and --pulse-interval were swapped, the
  // first line would give 5 and 20 in place of 20 and 5. The shorter lines, such as `new-alarm me
  // 5m` and `live pick-spec`, check what absent arguments leave behind.
  const std::vector<Line> lines{
      {"kav", "poll", "myid", "wait", "--timeout", "20", "--pulse-interval", "5"},
      {"kav", "send", "target", "from", "--reply-to", "sender", "--deferred"},
      {"kav", "list", "--online"},
      {"kav", "whoami"},
      {"kav", "stop", "myid", "--all"},
      {"kav", "signoff", "myid", "yes"},
      {"kav", "reply", "sender"},
      {"kav", "plugin-session-start"},
      {"kav", "new-alarm", "me", "5m", "--message-file", "body.txt", "wake", "up"},
      {"kav", "new-alarm", "me", "5m"},
      {"kav", "hook-subagent-start"},
      {"kav", "hook-subagent-stop"},
      {"kav", "list-working", "me"},
      {"kav", "_psyche-wrapper", "me", "60", "3", "session"},
      {"kav", "_spine-wrapper", "spine", "touch"},
      {"kav", "_touch-wrapper", "spine", "touch"},
      {"kav", "hook-check"},
      {"kav", "hook-idle"},
      {"kav", "hook-prompt"},
      {"kav", "_echo-commune", "uuid", "me", "psyche"},
      {"kav", "live", "signoff", "myid", "yes", "-m", "bye"},
      {"kav", "live", "amend-signoff", "me"},
      {"kav", "live", "amend-signoff", "me", "noted", "--twice"},
      {"kav", "live", "context-save", "me", "summary", "-x"},
      {"kav", "live", "boot-spine", "spine"},
      {"kav", "live", "fork", "source", "target", "--period", "9"},
      {"kav", "live", "pick-spec", "--resolve", "name"},
      {"kav", "live", "pick-spec"},
  };
  for (const Line& line : lines) {
    expect_values_of_parse_cli(line);
  }
}

// A line that parse_cli refuses, not as a request for a text, and the peer refuses too.
void expect_refused_as_by_parse_cli(std::span<const std::string_view> argv) {
  SCOPED_TRACE(joined(argv));
  const auto ours = cli::parse_cli(argv);
  ASSERT_FALSE(ours);
  // A request for help or version text is an error of parse_cli too, but the peer answers it with
  // display, so such a line would not test a refusal.
  ASSERT_FALSE(cmdline::is_request(ours.error().kind));
  EXPECT_EQ(plain::parse(argv).verdict, plain::Verdict::refused);
}

TEST(Cli11PlainPeer, RefusesTheMeasuredRejections) {
  for (const NamedLine& line : rejected_lines) {
    expect_refused_as_by_parse_cli(line.argv);
  }
}

// What CLI11 takes by default and kav refuses, which the peer is made to refuse too.
TEST(Cli11PlainPeer, RefusesASwitchGivenTwiceOrGivenAValue) {
  // Each line rests on one setting of add_switch: the first on the Throw policy, the second on
  // disable_flag_override. Without them CLI11 would accept both lines, the second with deferred
  // left false.
  const std::vector<Line> lines{
      {"kav", "stop", "--all", "--all"},
      {"kav", "send", "target", "--deferred=false"},
  };
  for (const Line& line : lines) {
    expect_refused_as_by_parse_cli(line);
  }
}

}  // namespace
}  // namespace kav::bench
