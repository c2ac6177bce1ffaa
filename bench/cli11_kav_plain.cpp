/*
 * Declares a command tree on a CLI11 app, with each argument bound to a field of a Values, and
 * reads one line through it. parse makes a new Values and a new app for the line; declare sets the
 * root's own options and leaves the commands to declare_messaging and declare_sessions, and the
 * latter passes `live` on to declare_live. CLI11 fills the bound fields, and the names of the
 * chosen commands are looked up afterwards. Arguments that a line leaves out keep the fields'
 * initial values, so a filled Values must not be reused for another line.
 */
#include "cli11_kav_plain.hpp"

#include <CLI/CLI.hpp>
#include <string>
#include <vector>

#ifndef KAV_VERSION
#error "the build defines KAV_VERSION, the version that `kav --version` prints"
#endif

namespace kav::bench::plain {
namespace {

// A switch takes no value and comes once at most: by default CLI11 lets --switch=false turn it
// off and takes it twice.
void add_switch(CLI::App& command, const std::string& name, bool& field, const std::string& help) {
  // Both settings turn what CLI11 would accept into a CLI::Error, which parse reports as refused:
  // the first for `send target --deferred=false`, the second for `stop --all --all`. A switch left
  // out does not touch the field, which keeps its initial false.
  command.add_flag(name, field, help)
      ->disable_flag_override()
      ->multi_option_policy(CLI::MultiOptionPolicy::Throw);
}

// An empty group hides a command from help.
void hide(CLI::App& command) {
  // Only the listing changes: a hidden command is still matched and parsed, so `kav stash myid` is
  // accepted. The test reads an empty group as the mark of a hidden command.
  command.group("");
}

// The test walks these declarations and kav's grammar by index, so the commands, and the arguments
// within each, must be added in the grammar's order. Among positionals the order also decides
// which word goes where: `setup myid wait` gives id "myid" and mode "wait".
void declare_messaging(CLI::App& app, Values& values) {
  CLI::App& setup = *app.add_subcommand("setup", "Register a perch (listener inbox)");
  setup.add_option("id", values.setup.id)->type_name("ID")->required();
  // capture_default_str copies the field's present value into the option as text, here "listen",
  // so that help shows it and get_default_str returns it. The initialiser in the header is thus
  // the source of the default, and the field must still hold that value when this runs.
  setup.add_option("mode", values.setup.mode)->type_name("MODE")->capture_default_str();

  CLI::App& poll = *app.add_subcommand("poll", "Poll for incoming messages");
  Poll& polled = values.poll;
  poll.add_option("id", polled.id)->type_name("ID")->required();
  poll.add_option("mode", polled.mode)->type_name("MODE")->capture_default_str();
  add_switch(poll, "--setup", polled.setup, "");
  add_switch(poll, "--live", polled.live, "");
  add_switch(poll, "--psyche", polled.psyche, "");
  poll.add_option("--timeout", polled.timeout, "TCP accept timeout in milliseconds (default: 500)")
      ->type_name("TIMEOUT")
      ->capture_default_str();
  poll.add_option("--session-id",
                  polled.session_id,
                  "Use this session ID instead of generating one (accepts Claude Code UUID)")
      ->type_name("SESSION_ID");
  // An optional field without a captured default stays empty when the option is absent, so a
  // caller can tell no interval from an interval of 0.
  poll.add_option("--pulse-interval",
                  polled.pulse_interval,
                  "Pulse interval in seconds. Emit PULSE_TRIGGER and exit after this many "
                  "seconds with no message")
      ->type_name("PULSE_INTERVAL");

  CLI::App& send =
      *app.add_subcommand("send", "Send a message to a target perch (fire-and-forget)");
  // An alias selects the same command and does not change its name: after `kav deliver target`,
  // get_name still gives "send", so a later lookup by name needs no entry for the alias.
  send.alias("deliver");
  send.add_option("target", values.send.target)->type_name("TARGET")->required();
  send.add_option("from", values.send.from)->type_name("FROM");
  send.add_option("--reply-to",
                  values.send.reply_to,
                  "Reply to a sender (formerly standalone reply command)")
      ->type_name("REPLY_TO");
  add_switch(send,
             "--deferred",
             values.send.deferred,
             "Deferred delivery: spool only, no TCP wake. Hooks deliver on natural cadence");

  CLI::App& ring = *app.add_subcommand("ring", "Send a message and wait for reply (alias: ask)");
  ring.alias("ask");
  ring.add_option("target", values.ring.target)->type_name("TARGET")->required();
  ring.add_option("from", values.ring.from)->type_name("FROM");

  CLI::App& list = *app.add_subcommand("list", "List active perches");
  add_switch(list, "--online", values.list.online, "Show only online perches");

  app.add_subcommand("whoami", "Identify which active perch belongs to this session");

  CLI::App& stop = *app.add_subcommand("stop", "Stop a perch or all perches");
  stop.add_option("id", values.stop.id)->type_name("ID");
  add_switch(stop, "--all", values.stop.all, "");

  app.add_subcommand("cleanup-session", "Clean up a session")
      ->add_option("session_id", values.cleanup_session.session_id)
      ->type_name("SESSION_ID");

  app.add_subcommand("gsd-setup", "Set up GSD workflow");

  app.add_subcommand("reboot", "Reboot an agent")
      ->add_option("id", values.reboot.id)
      ->type_name("ID");

  CLI::App& signoff = *app.add_subcommand("signoff", "Deprecated: use `live signoff` instead");
  hide(signoff);
  signoff.add_option("id", values.signoff.id)->type_name("ID")->required();
  signoff.add_option("has_psyche", values.signoff.has_psyche)->type_name("HAS_PSYCHE");

  CLI::App& stash = *app.add_subcommand("stash", "Deprecated: use signoff instead");
  hide(stash);
  stash.add_option("id", values.stash.id)->type_name("ID")->required();
  stash.add_option("has_psyche", values.stash.has_psyche)->type_name("HAS_PSYCHE");

  CLI::App& reply = *app.add_subcommand("reply", "Deprecated: use `send --reply-to` instead");
  hide(reply);
  reply.add_option("sender", values.reply.sender)->type_name("SENDER")->required();
  reply.add_option("my_id", values.reply.my_id)->type_name("MY_ID");

  app.add_subcommand("session-resume", "Resume a session");
}

// `values` is the live part alone, so names that also exist at the top level, such as stop and
// signoff, bind here to the live structs and leave the outer ones untouched.
void declare_live(CLI::App& live, LiveValues& values) {
  CLI::App& start = *live.add_subcommand("start", "Start a live agent");
  start.add_option("id", values.start.id)->type_name("ID")->required();
  start.add_option("--period", values.start.period)->type_name("PERIOD");

  CLI::App& stop = *live.add_subcommand("stop", "Stop a live agent or all live agents");
  stop.add_option("id", values.stop.id)->type_name("ID");
  add_switch(stop, "--all", values.stop.all, "");

  live.add_subcommand("list", "List live agents");

  live.add_subcommand("commune", "Send a communal update (reads message body from stdin)")
      ->add_option("self_id", values.commune.self_id)
      ->type_name("SELF_ID");

  live.add_subcommand("pulse-wait", "Wait for a pulse")
      ->add_option("seconds", values.pulse_wait.seconds)
      ->type_name("SECONDS")
      ->required();

  live.add_subcommand("list-psyches", "List psyche processes");

  // The nearest CLI11 has to a trailing list: every word after the first positional is one.
  CLI::App& save = *live.add_subcommand("context-save", "Save context for a live agent");
  // Once self_id has been read, CLI11 stops looking for options, so `context-save me summary -x`
  // puts both "summary" and "-x" into the list. Without this call the line would be refused for an
  // unknown option.
  save.positionals_at_end();
  save.add_option("self_id", values.context_save.self_id)->type_name("SELF_ID")->required();
  save.add_option("summary", values.context_save.summary)->type_name("SUMMARY");

  live.add_subcommand("psyche-download", "Download psyche state")
      ->add_option("self_id", values.psyche_download.self_id)
      ->type_name("SELF_ID");

  live.add_subcommand("clear-psyche", "Clear psyche state")
      ->add_option("self_id", values.clear_psyche.self_id)
      ->type_name("SELF_ID");

  CLI::App& revive = *live.add_subcommand("revive", "Revive a live agent");
  revive.add_option("id", values.revive.id)->type_name("ID")->required();
  revive.add_option("--period", values.revive.period)->type_name("PERIOD");

  live.add_subcommand("boot-spine", "Start the Spine supervisor")
      ->add_option("id", values.boot_spine.id)
      ->type_name("ID")
      ->required();

  CLI::App& signoff = *live.add_subcommand("signoff", "Graceful signoff with INIT_SIGNOFF");
  signoff.add_option("id", values.signoff.id)->type_name("ID")->required();
  signoff.add_option("has_psyche", values.signoff.has_psyche)->type_name("HAS_PSYCHE");
  signoff
      .add_option("-m,--message",
                  values.signoff.message,
                  "Optional final commune message bundled with signoff")
      ->type_name("MESSAGE");

  CLI::App& amend = *live.add_subcommand(
      "amend-signoff", "Amend Psyche context after signoff with additional notes");
  amend.positionals_at_end();
  amend.add_option("self_id", values.amend_signoff.self_id)->type_name("SELF_ID")->required();
  amend.add_option("message", values.amend_signoff.message)->type_name("MESSAGE");

  CLI::App& fork = *live.add_subcommand(
      "fork",
      "Fork an existing live agent's psyche state to a new ID and start it. Copies {src}.md and "
      "{src}-memformat.xml from psyche_dir, then runs `live start <new_id>`. Both ids are "
      "validated against id_validate regex");
  fork.add_option("src",
                  values.fork.src,
                  "Source agent ID \u2014 must have an existing context file in psyches/tracked/")
      ->type_name("SRC")
      ->required();
  fork.add_option(
          "new_id", values.fork.new_id, "New agent ID \u2014 must not already have an kavery perch")
      ->type_name("NEW_ID")
      ->required();
  fork.add_option("--period", values.fork.period)->type_name("PERIOD");

  live.add_subcommand(
          "pick-spec",
          "Build an AskUserQuestion-ready JSON spec for /qel:live no-arg picker. Without "
          "--resolve, emits an `auto`/`pick`/`prompt-new` spec based on project-local repo "
          "history. With --resolve <name>, emits a `resolve` spec describing cross-repo "
          "collision state for that name")
      ->add_option("--resolve",
                   values.pick_spec.resolve,
                   "Resolve a user-typed agent name against project + kavery state. When set, "
                   "output kind is \"resolve\" instead of auto/pick/prompt-new")
      ->type_name("RESOLVE");
}

void declare_sessions(CLI::App& app, Values& values) {
  app.add_subcommand("plugin-session-start",
                     "Plugin SessionStart hook handler (env var injection + session-resume)");

  CLI::App& live = *app.add_subcommand("live", "Live agent subcommands");
  // Exactly one command has to follow `live`, so `kav live` alone is refused. parse relies on
  // this: an accepted `live` line has a live_command that is not empty.
  live.require_subcommand(1, 1);
  declare_live(live, values.live);

  CLI::App& alarm = *app.add_subcommand(
      "new-alarm",
      "Schedule a one-shot timed reminder (formerly the live-scoped timed-pulse subcommand; "
      "relocated under $KAV because the Self listener owns firing. See Phase 18.7)");
  NewAlarm& alarmed = values.new_alarm;
  // This command also ends in a list but does not use positionals_at_end, which lets an option
  // stand between positionals: in `new-alarm me 5m --message-file body.txt wake up` the path is
  // body.txt and the message is "wake" and "up". With it, --message-file would become the first
  // word of the message.
  alarm.add_option("self_id", alarmed.self_id)->type_name("SELF_ID")->required();
  alarm.add_option("time_spec", alarmed.time_spec)->type_name("TIME_SPEC")->required();
  alarm
      .add_option("--message-file",
                  alarmed.message_file,
                  "Optional path to a file whose contents are used as the alarm body. Takes "
                  "precedence over stdin when set. Positional message args still win over both "
                  "(MSYS-safe transports, D-14)")
      ->type_name("MESSAGE_FILE");
  alarm.add_option("message", alarmed.message)->type_name("MESSAGE");

  hide(*app.add_subcommand("hook-subagent-start",
                           "Hidden: SubagentStart hook handler (reads stdin JSON)"));
  hide(*app.add_subcommand("hook-subagent-stop",
                           "Hidden: SubagentStop hook handler (reads stdin JSON)"));

  app.add_subcommand("list-working", "List active working perches")
      ->add_option("self_id", values.list_working.self_id)
      ->type_name("SELF_ID");

  CLI::App& psyche =
      *app.add_subcommand("_psyche-wrapper", "Hidden: Psyche wrapper loop (spawned by live start)");
  hide(psyche);
  PsycheWrapper& wrapped = values.psyche_wrapper;
  psyche.add_option("self_id", wrapped.self_id)->type_name("SELF_ID")->required();
  psyche.add_option("period", wrapped.period)->type_name("PERIOD")->required();
  // gen is 32 bits wide and period 64, and CLI11 refuses a number that does not fit its field:
  // 4294967296 is accepted as a period but refused as a gen.
  psyche.add_option("gen", wrapped.gen)->type_name("GEN")->required();
  psyche.add_option("session_name", wrapped.session_name)->type_name("SESSION_NAME")->required();

  CLI::App& spine =
      *app.add_subcommand("_spine-wrapper", "Hidden: Spine wrapper loop (spawned by boot-spine)");
  hide(spine);
  spine.add_option("spine_id", values.spine_wrapper.spine_id)->type_name("SPINE_ID")->required();
  spine.add_option("touch_id", values.spine_wrapper.touch_id)->type_name("TOUCH_ID")->required();

  CLI::App& touch = *app.add_subcommand(
      "_touch-wrapper", "Hidden: Touch health-check loop (spawned by Spine wrapper)");
  hide(touch);
  touch.add_option("spine_id", values.touch_wrapper.spine_id)->type_name("SPINE_ID")->required();
  touch.add_option("touch_id", values.touch_wrapper.touch_id)->type_name("TOUCH_ID")->required();

  hide(*app.add_subcommand("hook-check", "Hidden: PreToolUse hook handler (reads stdin JSON)"));
  hide(*app.add_subcommand("hook-idle",
                           "Hidden: Notification|idle_prompt hook handler (reads stdin JSON)"));
  hide(*app.add_subcommand("hook-prompt",
                           "Hidden: UserPromptSubmit hook handler (reads stdin JSON)"));

  CLI::App& doctor = *app.add_subcommand("doctor", "Run diagnostic checks on kav/qel health");
  add_switch(doctor,
             "--fix",
             values.doctor.fix,
             "Auto-fix issues (clean stale perches, registry entries)");

  CLI::App& echo =
      *app.add_subcommand("_echo-commune", "Hidden: Echo commune handler (spawned by Stop hook)");
  hide(echo);
  echo.add_option("session_uuid", values.echo_commune.session_uuid)
      ->type_name("SESSION_UUID")
      ->required();
  echo.add_option("self_id", values.echo_commune.self_id)->type_name("SELF_ID")->required();
  echo.add_option("psyche_id", values.echo_commune.psyche_id)->type_name("PSYCHE_ID")->required();
}

// The name of the command that CLI11 selected below `command`, if any.
std::string chosen_below(const CLI::App& command) {
  // Without a filter get_subcommands returns the commands that the last parse selected, not those
  // declared. The maximum of one set by require_subcommand makes the first element the only one;
  // an empty list gives an empty name.
  const std::vector<CLI::App*> chosen = command.get_subcommands();
  return chosen.empty() ? std::string() : chosen.front()->get_name();
}

}  // namespace

void declare(CLI::App& app, Values& values) {
  app.name("kav");
  app.description("Carrier kav messaging for Claude Code");
  app.set_version_flag("-V,--version", KAV_VERSION);
  // One command per line: without a maximum CLI11 would chain a second one after the first.
  app.require_subcommand(0, 1);
  declare_messaging(app, values);
  declare_sessions(app, values);
}

Parsed parse(std::span<const std::string_view> argv) {
  // `parsed` is declared before `app` because the app holds references into parsed.values: locals
  // are destroyed in reverse order, so the fields outlive the app.
  Parsed parsed;
  CLI::App app;
  declare(app, parsed.values);
  // CLI11 takes the words after the program name, last word first.
  const auto words = argv.empty() ? argv : argv.subspan(1);
  // For `kav stop myid --all` this holds "--all", "myid", "stop", and CLI11 takes words from the
  // back, "stop" first. An empty argv gives an empty list and is parsed like `kav` alone; the test
  // above is needed because subspan(1) requires at least one element.
  std::vector<std::string> reversed(words.rbegin(), words.rend());
  try {
    app.parse(reversed);
  } catch (const CLI::CallForHelp&) {
    // The handlers for help and version must stand before the one for CLI::Error, their base
    // class; after it, a request for text would count as refused.
    parsed.verdict = Verdict::display;
    return parsed;
  } catch (const CLI::CallForVersion&) {
    parsed.verdict = Verdict::display;
    return parsed;
  } catch (const CLI::Error&) {
    parsed.verdict = Verdict::refused;
    return parsed;
  }
  parsed.verdict = Verdict::accepted;
  parsed.values.command = chosen_below(app);
  // chosen_below(app) sees one level only, so the command under `live` needs a second look. For
  // `kav live fork source target` command is "live" and live_command is "fork"; for `kav` alone
  // both stay empty and the verdict is still accepted.
  if (parsed.values.command == "live") {
    parsed.values.live_command = chosen_below(*app.get_subcommand("live"));
  }
  return parsed;
}

}  // namespace kav::bench::plain
