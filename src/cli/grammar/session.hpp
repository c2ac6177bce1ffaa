// The session-hook, scheduling, wrapper and maintenance commands: `plugin-session-start`
// through `_echo-commune`. The hook handlers and wrapper loops are hidden: other programs call
// them, people do not.
#pragma once

#include "cli/model.hpp"
#include "cmdline/declare.hpp"

namespace kav::cli {

// Positional order is a contract with the programs that spawn the wrappers. `_spine-wrapper` and
// `_touch-wrapper` both take spine_id, then touch_id; both are plain text, so a swapped pair would
// bind without an error. In `new-alarm` the message_file option stands between positionals but
// takes no place among them: `new-alarm a1 T drink water` gives self_id "a1", time_spec "T" and
// message {"drink", "water"}. No declaration forbids giving both a file and message words; the
// precedence told in the help text is for the code that runs the command to apply.
CMDLINE_COMMAND(PluginSessionStart,
                {.name = "plugin-session-start",
                 .about = "Plugin SessionStart hook handler (env var injection + session-resume)"})

CMDLINE_COMMAND(Live,
                {.name = "live", .about = "Live agent subcommands", .help_when_empty = true},
                subcommands(CMDLINE_FIELD(command)))

CMDLINE_COMMAND(
    NewAlarm,
    {.name = "new-alarm",
     .about = "Schedule a one-shot timed reminder (formerly the live-scoped timed-pulse "
              "subcommand; relocated under $KAV because the Self listener owns firing. "
              "See Phase 18.7)"},
    positional(CMDLINE_FIELD(self_id)),
    positional(CMDLINE_FIELD(time_spec)),
    option(CMDLINE_FIELD(message_file),
           help("Optional path to a file whose contents are used as the alarm "
                "body. Takes precedence over stdin when set. Positional message "
                "args still win over both (MSYS-safe transports, D-14)")),
    positional(CMDLINE_FIELD(message), trailing))

CMDLINE_COMMAND(HookSubagentStart,
                {.name = "hook-subagent-start",
                 .about = "Hidden: SubagentStart hook handler (reads stdin JSON)",
                 .hidden = true})

CMDLINE_COMMAND(HookSubagentStop,
                {.name = "hook-subagent-stop",
                 .about = "Hidden: SubagentStop hook handler (reads stdin JSON)",
                 .hidden = true})

CMDLINE_COMMAND(ListWorking,
                {.name = "list-working", .about = "List active working perches"},
                positional(CMDLINE_FIELD(self_id)))

CMDLINE_COMMAND(PsycheWrapper,
                {.name = "_psyche-wrapper",
                 .about = "Hidden: Psyche wrapper loop (spawned by live start)",
                 .hidden = true},
                positional(CMDLINE_FIELD(self_id)),
                positional(CMDLINE_FIELD(period)),
                positional(CMDLINE_FIELD(gen)),
                positional(CMDLINE_FIELD(session_name)))

CMDLINE_COMMAND(SpineWrapper,
                {.name = "_spine-wrapper",
                 .about = "Hidden: Spine wrapper loop (spawned by boot-spine)",
                 .hidden = true},
                positional(CMDLINE_FIELD(spine_id)),
                positional(CMDLINE_FIELD(touch_id)))

CMDLINE_COMMAND(TouchWrapper,
                {.name = "_touch-wrapper",
                 .about = "Hidden: Touch health-check loop (spawned by Spine wrapper)",
                 .hidden = true},
                positional(CMDLINE_FIELD(spine_id)),
                positional(CMDLINE_FIELD(touch_id)))

CMDLINE_COMMAND(HookCheck,
                {.name = "hook-check",
                 .about = "Hidden: PreToolUse hook handler (reads stdin JSON)",
                 .hidden = true})

CMDLINE_COMMAND(HookIdle,
                {.name = "hook-idle",
                 .about = "Hidden: Notification|idle_prompt hook handler (reads stdin JSON)",
                 .hidden = true})

CMDLINE_COMMAND(HookPrompt,
                {.name = "hook-prompt",
                 .about = "Hidden: UserPromptSubmit hook handler (reads stdin JSON)",
                 .hidden = true})

CMDLINE_COMMAND(Doctor,
                {.name = "doctor", .about = "Run diagnostic checks on kav/qel health"},
                switch_(CMDLINE_FIELD(fix),
                        help("Auto-fix issues (clean stale perches, registry entries)")))

CMDLINE_COMMAND(EchoCommune,
                {.name = "_echo-commune",
                 .about = "Hidden: Echo commune handler (spawned by Stop hook)",
                 .hidden = true},
                positional(CMDLINE_FIELD(session_uuid)),
                positional(CMDLINE_FIELD(self_id)),
                positional(CMDLINE_FIELD(psyche_id)))

}  // namespace kav::cli
