// The root and the messaging commands: `setup` through `session-resume`.
#pragma once

#include "cli/declare.hpp"
#include "cli/model.hpp"
#include "cli/version.hpp"

namespace kav::cli {

KAV_COMMAND(Cli,
            {.name = "kav",
             .about = "Carrier kav messaging for Claude Code",
             .help_when_empty = true,
             .version = kav::version},
            subcommands(KAV_FIELD(command)))

KAV_COMMAND(Setup,
            {.name = "setup", .about = "Register a perch (listener inbox)"},
            positional(KAV_FIELD(id)),
            positional(KAV_FIELD(mode), default_value("listen")))

KAV_COMMAND(
    Poll,
    {.name = "poll", .about = "Poll for incoming messages"},
    positional(KAV_FIELD(id)),
    positional(KAV_FIELD(mode), default_value("listen")),
    switch_(KAV_FIELD(setup)),
    switch_(KAV_FIELD(live)),
    switch_(KAV_FIELD(psyche)),
    option(KAV_FIELD(timeout),
           default_value("500"),
           help("TCP accept timeout in milliseconds (default: 500)")),
    option(KAV_FIELD(session_id),
           help("Use this session ID instead of generating one (accepts Claude Code UUID)")),
    option(KAV_FIELD(pulse_interval),
           help("Pulse interval in seconds. Emit PULSE_TRIGGER and exit after this many "
                "seconds with no message")))

KAV_COMMAND(
    Send,
    {.name = "send",
     .about = "Send a message to a target perch (fire-and-forget)",
     .hidden_alias = "deliver"},
    positional(KAV_FIELD(target)),
    positional(KAV_FIELD(from)),
    option(KAV_FIELD(reply_to), help("Reply to a sender (formerly standalone reply command)")),
    switch_(KAV_FIELD(deferred),
            help("Deferred delivery: spool only, no TCP wake. Hooks deliver on natural cadence")))

KAV_COMMAND(Ring,
            {.name = "ring",
             .about = "Send a message and wait for reply (alias: ask)",
             .hidden_alias = "ask"},
            positional(KAV_FIELD(target)),
            positional(KAV_FIELD(from)))

KAV_COMMAND(List,
            {.name = "list", .about = "List active perches"},
            switch_(KAV_FIELD(online), help("Show only online perches")))

KAV_COMMAND(Whoami,
            {.name = "whoami", .about = "Identify which active perch belongs to this session"})

KAV_COMMAND(Stop,
            {.name = "stop", .about = "Stop a perch or all perches"},
            positional(KAV_FIELD(id)),
            switch_(KAV_FIELD(all)))

KAV_COMMAND(CleanupSession,
            {.name = "cleanup-session", .about = "Clean up a session"},
            positional(KAV_FIELD(session_id)))

KAV_COMMAND(GsdSetup, {.name = "gsd-setup", .about = "Set up GSD workflow"})

KAV_COMMAND(Reboot, {.name = "reboot", .about = "Reboot an agent"}, positional(KAV_FIELD(id)))

KAV_COMMAND(Signoff,
            {.name = "signoff", .about = "Deprecated: use `live signoff` instead", .hidden = true},
            positional(KAV_FIELD(id)),
            positional(KAV_FIELD(has_psyche)))

KAV_COMMAND(Stash,
            {.name = "stash", .about = "Deprecated: use signoff instead", .hidden = true},
            positional(KAV_FIELD(id)),
            positional(KAV_FIELD(has_psyche)))

KAV_COMMAND(Reply,
            {.name = "reply", .about = "Deprecated: use `send --reply-to` instead", .hidden = true},
            positional(KAV_FIELD(sender)),
            positional(KAV_FIELD(my_id)))

KAV_COMMAND(SessionResume, {.name = "session-resume", .about = "Resume a session"})

}  // namespace kav::cli
