#include "cli11_kav.hpp"

#include <algorithm>
#include <array>
#include <type_traits>
#include <utility>
#include <vector>

#include "cli/version.hpp"

namespace kav::bench {
namespace {

template <class T, class... Variants>
consteval std::size_t index_in(std::type_identity<std::variant<Variants...>> /*enumeration*/) {
  constexpr std::array matches{std::is_same_v<T, Variants>...};
  return static_cast<std::size_t>(std::ranges::find(matches, true) - matches.begin());
}

template <class Slots, std::size_t... I>
void reset_at(Slots& slots, std::size_t index, std::index_sequence<I...> /*indices*/) {
  ((I == index ? (std::get<I>(slots) = std::tuple_element_t<I, Slots>{}, 0) : 0), ...);
}

template <class Slots>
void reset_at(Slots& slots, std::size_t index) {
  reset_at(slots, index, std::make_index_sequence<std::tuple_size_v<Slots>>{});
}

template <class Enumeration, class Slots, std::size_t... I>
Enumeration variant_at(const Slots& slots,
                       std::size_t index,
                       std::index_sequence<I...> /*indices*/) {
  std::optional<Enumeration> chosen;
  ((I == index ? (chosen.emplace(std::in_place_index<I>, std::get<I>(slots)), true) : false) ||
   ...);
  return chosen.value();
}

template <class Enumeration, class Slots>
Enumeration variant_at(const Slots& slots, std::size_t index) {
  return variant_at<Enumeration>(
      slots, index, std::make_index_sequence<std::tuple_size_v<Slots>>{});
}

// The names a field's id gives its argument: "session_id" is --session-id, shown as SESSION_ID.
std::string long_name(std::string_view id) {
  std::string name = "--";
  std::ranges::replace_copy(id, std::back_inserter(name), '_', '-');
  return name;
}
std::string value_name(std::string_view id) {
  std::string name(id);
  std::ranges::transform(name, name.begin(), [](char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  });
  return name;
}

template <class T>
CLI::Option* positional(CLI::App& command, std::string_view id, T& field) {
  return command.add_option(std::string(id), field)->type_name(value_name(id));
}

template <class T>
void required(CLI::App& command, std::string_view id, T& field, std::string_view help = {}) {
  positional(command, id, field)->required()->description(std::string(help));
}

// CLI11 writes a default into the variable only when it is declared; forcing the callback writes
// it again on every parse that leaves the argument out.
void with_default(CLI::App& command,
                  std::string_view id,
                  std::string& field,
                  std::string_view text) {
  positional(command, id, field)->default_val(std::string(text))->force_callback();
}

template <class T>
void option(CLI::App& command, std::string_view id, T& field, std::string_view help = {}) {
  command.add_option(long_name(id), field, std::string(help))->type_name(value_name(id));
}

// A switch takes no value and comes once at most: by default CLI11 lets --switch=false turn it
// off and takes it twice.
void flag(CLI::App& command, std::string_view id, bool& field, std::string_view help = {}) {
  command.add_flag(long_name(id), field, std::string(help))
      ->disable_flag_override()
      ->multi_option_policy(CLI::MultiOptionPolicy::Throw);
}

}  // namespace

Cli11Kav::Cli11Kav() : app_("Carrier kav messaging for Claude Code", "kav") {
  app_.set_version_flag("-V,--version", std::string(kav::version));
  // One command per line: without a maximum CLI11 would chain a second one after the first.
  app_.require_subcommand(0, 1);
  declare_messaging();
  declare_sessions();
}

template <class Command>
CLI::App& Cli11Kav::command(std::string name, std::string about) {
  CLI::App& added = *app_.add_subcommand(std::move(name), std::move(about));
  added.preparse_callback([this](std::size_t /*words*/) {
    values_.command = index_in<Command>(std::type_identity<cli::Commands::variant>{});
  });
  return added;
}

template <class Command>
CLI::App& Cli11Kav::live_command(CLI::App& live, std::string name, std::string about) {
  CLI::App& added = *live.add_subcommand(std::move(name), std::move(about));
  added.preparse_callback([this](std::size_t /*words*/) {
    values_.live_command = index_in<Command>(std::type_identity<cli::LiveCommands::variant>{});
  });
  return added;
}

void Cli11Kav::declare_messaging() {
  using namespace cli;  // NOLINT(google-build-using-namespace): the model's names, as declared

  CLI::App& setup = command<Setup>("setup", "Register a perch (listener inbox)");
  required(setup, "id", slot<Setup>().id);
  with_default(setup, "mode", slot<Setup>().mode, "listen");

  CLI::App& poll = command<Poll>("poll", "Poll for incoming messages");
  auto& polled = slot<Poll>();
  required(poll, "id", polled.id);
  with_default(poll, "mode", polled.mode, "listen");
  flag(poll, "setup", polled.setup);
  flag(poll, "live", polled.live);
  flag(poll, "psyche", polled.psyche);
  poll.add_option("--timeout", polled.timeout, "TCP accept timeout in milliseconds (default: 500)")
      ->type_name("TIMEOUT")
      ->default_val(500)
      ->force_callback();
  option(poll,
         "session_id",
         polled.session_id,
         "Use this session ID instead of generating one (accepts Claude Code UUID)");
  option(poll,
         "pulse_interval",
         polled.pulse_interval,
         "Pulse interval in seconds. Emit PULSE_TRIGGER and exit after this many seconds with no "
         "message");

  CLI::App& send = command<Send>("send", "Send a message to a target perch (fire-and-forget)");
  send.alias("deliver");
  auto& sent = slot<Send>();
  required(send, "target", sent.target);
  positional(send, "from", sent.from);
  option(send, "reply_to", sent.reply_to, "Reply to a sender (formerly standalone reply command)");
  flag(send,
       "deferred",
       sent.deferred,
       "Deferred delivery: spool only, no TCP wake. Hooks deliver on natural cadence");

  CLI::App& ring = command<Ring>("ring", "Send a message and wait for reply (alias: ask)");
  ring.alias("ask");
  required(ring, "target", slot<Ring>().target);
  positional(ring, "from", slot<Ring>().from);

  CLI::App& list = command<List>("list", "List active perches");
  flag(list, "online", slot<List>().online, "Show only online perches");

  command<Whoami>("whoami", "Identify which active perch belongs to this session");

  CLI::App& stop = command<Stop>("stop", "Stop a perch or all perches");
  positional(stop, "id", slot<Stop>().id);
  flag(stop, "all", slot<Stop>().all);

  CLI::App& cleanup = command<CleanupSession>("cleanup-session", "Clean up a session");
  positional(cleanup, "session_id", slot<CleanupSession>().session_id);

  command<GsdSetup>("gsd-setup", "Set up GSD workflow");

  CLI::App& reboot = command<Reboot>("reboot", "Reboot an agent");
  positional(reboot, "id", slot<Reboot>().id);

  // An empty group hides a command from help.
  CLI::App& signoff = command<Signoff>("signoff", "Deprecated: use `live signoff` instead");
  signoff.group("");
  required(signoff, "id", slot<Signoff>().id);
  positional(signoff, "has_psyche", slot<Signoff>().has_psyche);

  CLI::App& stash = command<Stash>("stash", "Deprecated: use signoff instead");
  stash.group("");
  required(stash, "id", slot<Stash>().id);
  positional(stash, "has_psyche", slot<Stash>().has_psyche);

  CLI::App& reply = command<Reply>("reply", "Deprecated: use `send --reply-to` instead");
  reply.group("");
  required(reply, "sender", slot<Reply>().sender);
  positional(reply, "my_id", slot<Reply>().my_id);

  command<SessionResume>("session-resume", "Resume a session");
}

void Cli11Kav::declare_sessions() {
  using namespace cli;  // NOLINT(google-build-using-namespace): the model's names, as declared

  command<PluginSessionStart>(
      "plugin-session-start",
      "Plugin SessionStart hook handler (env var injection + session-resume)");

  CLI::App& live = command<Live>("live", "Live agent subcommands");
  live.require_subcommand(1);
  declare_live(live);

  CLI::App& alarm = command<NewAlarm>(
      "new-alarm",
      "Schedule a one-shot timed reminder (formerly the live-scoped timed-pulse subcommand; "
      "relocated under $KAV because the Self listener owns firing. See Phase 18.7)");
  auto& alarmed = slot<NewAlarm>();
  required(alarm, "self_id", alarmed.self_id);
  required(alarm, "time_spec", alarmed.time_spec);
  option(alarm,
         "message_file",
         alarmed.message_file,
         "Optional path to a file whose contents are used as the alarm body. Takes precedence "
         "over stdin when set. Positional message args still win over both (MSYS-safe "
         "transports, D-14)");
  positional(alarm, "message", alarmed.message);

  command<HookSubagentStart>("hook-subagent-start",
                             "Hidden: SubagentStart hook handler (reads stdin JSON)")
      .group("");
  command<HookSubagentStop>("hook-subagent-stop",
                            "Hidden: SubagentStop hook handler (reads stdin JSON)")
      .group("");

  CLI::App& working = command<ListWorking>("list-working", "List active working perches");
  positional(working, "self_id", slot<ListWorking>().self_id);

  CLI::App& psyche = command<PsycheWrapper>("_psyche-wrapper",
                                            "Hidden: Psyche wrapper loop (spawned by live start)");
  psyche.group("");
  auto& wrapped = slot<PsycheWrapper>();
  required(psyche, "self_id", wrapped.self_id);
  required(psyche, "period", wrapped.period);
  required(psyche, "gen", wrapped.gen);
  required(psyche, "session_name", wrapped.session_name);

  CLI::App& spine =
      command<SpineWrapper>("_spine-wrapper", "Hidden: Spine wrapper loop (spawned by boot-spine)");
  spine.group("");
  required(spine, "spine_id", slot<SpineWrapper>().spine_id);
  required(spine, "touch_id", slot<SpineWrapper>().touch_id);

  CLI::App& touch = command<TouchWrapper>(
      "_touch-wrapper", "Hidden: Touch health-check loop (spawned by Spine wrapper)");
  touch.group("");
  required(touch, "spine_id", slot<TouchWrapper>().spine_id);
  required(touch, "touch_id", slot<TouchWrapper>().touch_id);

  command<HookCheck>("hook-check", "Hidden: PreToolUse hook handler (reads stdin JSON)").group("");
  command<HookIdle>("hook-idle", "Hidden: Notification|idle_prompt hook handler (reads stdin JSON)")
      .group("");
  command<HookPrompt>("hook-prompt", "Hidden: UserPromptSubmit hook handler (reads stdin JSON)")
      .group("");

  CLI::App& doctor = command<Doctor>("doctor", "Run diagnostic checks on kav/qel health");
  flag(
      doctor, "fix", slot<Doctor>().fix, "Auto-fix issues (clean stale perches, registry entries)");

  CLI::App& echo =
      command<EchoCommune>("_echo-commune", "Hidden: Echo commune handler (spawned by Stop hook)");
  echo.group("");
  required(echo, "session_uuid", slot<EchoCommune>().session_uuid);
  required(echo, "self_id", slot<EchoCommune>().self_id);
  required(echo, "psyche_id", slot<EchoCommune>().psyche_id);
}

void Cli11Kav::declare_live(CLI::App& live) {
  using namespace cli::live;  // NOLINT(google-build-using-namespace): the model's names

  CLI::App& start = live_command<Start>(live, "start", "Start a live agent");
  required(start, "id", live_slot<Start>().id);
  option(start, "period", live_slot<Start>().period);

  CLI::App& stop = live_command<Stop>(live, "stop", "Stop a live agent or all live agents");
  positional(stop, "id", live_slot<Stop>().id);
  flag(stop, "all", live_slot<Stop>().all);

  live_command<List>(live, "list", "List live agents");

  CLI::App& commune = live_command<Commune>(
      live, "commune", "Send a communal update (reads message body from stdin)");
  positional(commune, "self_id", live_slot<Commune>().self_id);

  CLI::App& pulse = live_command<PulseWait>(live, "pulse-wait", "Wait for a pulse");
  required(pulse, "seconds", live_slot<PulseWait>().seconds);

  live_command<ListPsyches>(live, "list-psyches", "List psyche processes");

  // The nearest CLI11 has to a trailing list: every word after the first positional is one.
  CLI::App& save = live_command<ContextSave>(live, "context-save", "Save context for a live agent");
  save.positionals_at_end();
  required(save, "self_id", live_slot<ContextSave>().self_id);
  positional(save, "summary", live_slot<ContextSave>().summary);

  CLI::App& download =
      live_command<PsycheDownload>(live, "psyche-download", "Download psyche state");
  positional(download, "self_id", live_slot<PsycheDownload>().self_id);

  CLI::App& clear = live_command<ClearPsyche>(live, "clear-psyche", "Clear psyche state");
  positional(clear, "self_id", live_slot<ClearPsyche>().self_id);

  CLI::App& revive = live_command<Revive>(live, "revive", "Revive a live agent");
  required(revive, "id", live_slot<Revive>().id);
  option(revive, "period", live_slot<Revive>().period);

  CLI::App& spine = live_command<BootSpine>(live, "boot-spine", "Start the Spine supervisor");
  required(spine, "id", live_slot<BootSpine>().id);

  CLI::App& signoff = live_command<Signoff>(live, "signoff", "Graceful signoff with INIT_SIGNOFF");
  auto& signed_off = live_slot<Signoff>();
  required(signoff, "id", signed_off.id);
  positional(signoff, "has_psyche", signed_off.has_psyche);
  signoff
      .add_option(
          "-m,--message", signed_off.message, "Optional final commune message bundled with signoff")
      ->type_name("MESSAGE");

  CLI::App& amend = live_command<AmendSignoff>(
      live, "amend-signoff", "Amend Psyche context after signoff with additional notes");
  amend.positionals_at_end();
  required(amend, "self_id", live_slot<AmendSignoff>().self_id);
  positional(amend, "message", live_slot<AmendSignoff>().message);

  CLI::App& fork = live_command<Fork>(
      live,
      "fork",
      "Fork an existing live agent's psyche state to a new ID and start it. Copies {src}.md and "
      "{src}-memformat.xml from psyche_dir, then runs `live start <new_id>`. Both ids are "
      "validated against id_validate regex");
  required(fork,
           "src",
           live_slot<Fork>().src,
           "Source agent ID \u2014 must have an existing context file in psyches/tracked/");
  required(fork,
           "new_id",
           live_slot<Fork>().new_id,
           "New agent ID \u2014 must not already have an kavery perch");
  option(fork, "period", live_slot<Fork>().period);

  CLI::App& pick = live_command<PickSpec>(
      live,
      "pick-spec",
      "Build an AskUserQuestion-ready JSON spec for /qel:live no-arg picker. Without --resolve, "
      "emits an `auto`/`pick`/`prompt-new` spec based on project-local repo history. With "
      "--resolve <name>, emits a `resolve` spec describing cross-repo collision state for that "
      "name");
  option(pick,
         "resolve",
         live_slot<PickSpec>().resolve,
         "Resolve a user-typed agent name against project + kavery state. When set, output kind "
         "is \"resolve\" instead of auto/pick/prompt-new");
}

void Cli11Kav::forget_last_line() {
  if (values_.command) {
    reset_at(values_.commands, *values_.command);
  }
  if (values_.live_command) {
    reset_at(values_.live, *values_.live_command);
  }
  values_.command.reset();
  values_.live_command.reset();
}

Verdict Cli11Kav::parse(std::span<const std::string_view> argv) {
  forget_last_line();
  // CLI11 takes the words after the program name, last word first.
  const auto words = argv.empty() ? argv : argv.subspan(1);
  std::vector<std::string> reversed(words.rbegin(), words.rend());
  try {
    app_.parse(reversed);
    return Verdict::accepted;
  } catch (const CLI::CallForHelp&) {
    return Verdict::display;
  } catch (const CLI::CallForVersion&) {
    return Verdict::display;
  } catch (const CLI::Error&) {
    return Verdict::refused;
  }
}

cli::Cli to_cli(const Cli11Values& values) {
  if (!values.command) {
    return {};
  }
  auto command = variant_at<cli::Commands>(values.commands, *values.command);
  if (auto* live = std::get_if<cli::Live>(&command)) {
    live->command = variant_at<cli::LiveCommands>(values.live, values.live_command.value());
  }
  return {std::move(command)};
}

}  // namespace kav::bench
