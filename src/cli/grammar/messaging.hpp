// The root and the messaging commands: `setup` through `session-resume`.
#pragma once

#include "cli/model.hpp"
#include "cli/version.hpp"
#include "cmdline/declare.hpp"

namespace kav::cli {

// Defaults are written as text, as if typed: "500" becomes the number in Poll::timeout, so a
// parsed line without --timeout holds 500 and not the 0 of the struct's initialiser. The help text
// of timeout repeats the 500, so the two change together. In the same way `setup a1` gives mode
// "listen". A hidden alias is a second name for the same struct: `deliver` yields a Send and `ask`
// a Ring, and code that handles the value cannot tell which name was typed. The hidden commands
// here are still declared, so old callers' lines keep parsing.
CMDLINE_COMMAND(Cli,
                {.name = "kav",
                 .about = "Carrier kav messaging for Claude Code",
                 .help_when_empty = true,
                 .version = kav::version},
                subcommands(CMDLINE_FIELD(command)))

CMDLINE_COMMAND(Setup,
                {.name = "setup", .about = "Register a perch (listener inbox)"},
                positional(CMDLINE_FIELD(id)),
                positional(CMDLINE_FIELD(mode), default_value("listen")))

CMDLINE_COMMAND(
    Poll,
    {.name = "poll", .about = "Poll for incoming messages"},
    positional(CMDLINE_FIELD(id)),
    positional(CMDLINE_FIELD(mode), default_value("listen")),
    switch_(CMDLINE_FIELD(setup)),
    switch_(CMDLINE_FIELD(live)),
    switch_(CMDLINE_FIELD(psyche)),
    option(CMDLINE_FIELD(timeout),
           default_value("500"),
           help("TCP accept timeout in milliseconds (default: 500)")),
    option(CMDLINE_FIELD(session_id),
           help("Use this session ID instead of generating one (accepts Claude Code UUID)")),
    option(CMDLINE_FIELD(pulse_interval),
           help("Pulse interval in seconds. Emit PULSE_TRIGGER and exit after this many "
                "seconds with no message")))

CMDLINE_COMMAND(
    Send,
    {.name = "send",
     .about = "Send a message to a target perch (fire-and-forget)",
     .hidden_alias = "deliver"},
    positional(CMDLINE_FIELD(target)),
    positional(CMDLINE_FIELD(from)),
    option(CMDLINE_FIELD(reply_to), help("Reply to a sender (formerly standalone reply command)")),
    switch_(CMDLINE_FIELD(deferred),
            help("Deferred delivery: spool only, no TCP wake. Hooks deliver on natural cadence")))

CMDLINE_COMMAND(Ring,
                {.name = "ring",
                 .about = "Send a message and wait for reply (alias: ask)",
                 .hidden_alias = "ask"},
                positional(CMDLINE_FIELD(target)),
                positional(CMDLINE_FIELD(from)))

CMDLINE_COMMAND(List,
                {.name = "list", .about = "List active perches"},
                switch_(CMDLINE_FIELD(online), help("Show only online perches")))

CMDLINE_COMMAND(Whoami,
                {.name = "whoami", .about = "Identify which active perch belongs to this session"})

CMDLINE_COMMAND(Stop,
                {.name = "stop", .about = "Stop a perch or all perches"},
                positional(CMDLINE_FIELD(id)),
                switch_(CMDLINE_FIELD(all)))

CMDLINE_COMMAND(CleanupSession,
                {.name = "cleanup-session", .about = "Clean up a session"},
                positional(CMDLINE_FIELD(session_id)))

CMDLINE_COMMAND(GsdSetup, {.name = "gsd-setup", .about = "Set up GSD workflow"})

CMDLINE_COMMAND(Reboot,
                {.name = "reboot", .about = "Reboot an agent"},
                positional(CMDLINE_FIELD(id)))

CMDLINE_COMMAND(Signoff,
                {.name = "signoff",
                 .about = "Deprecated: use `live signoff` instead",
                 .hidden = true},
                positional(CMDLINE_FIELD(id)),
                positional(CMDLINE_FIELD(has_psyche)))

CMDLINE_COMMAND(Stash,
                {.name = "stash", .about = "Deprecated: use signoff instead", .hidden = true},
                positional(CMDLINE_FIELD(id)),
                positional(CMDLINE_FIELD(has_psyche)))

CMDLINE_COMMAND(Reply,
                {.name = "reply",
                 .about = "Deprecated: use `send --reply-to` instead",
                 .hidden = true},
                positional(CMDLINE_FIELD(sender)),
                positional(CMDLINE_FIELD(my_id)))

CMDLINE_COMMAND(SessionResume, {.name = "session-resume", .about = "Resume a session"})

}  // namespace kav::cli
