// The subcommands of `live`, which start, stop, revive and fork live agents.
#pragma once

#include "cli/model.hpp"
#include "cmdline/declare.hpp"

namespace kav::cli::live {

// Each field named here must be a member of the struct, and the order of positionals is the order
// of the words typed: `live signoff a1 yes -m bye` gives id "a1", has_psyche "yes" and message
// "bye". Help listings follow the order in LiveCommands, not the order here, but render.cpp prints
// fields in this order. A trailing positional stands last and fills a vector, one element per
// word: `live context-save a1 all done` gives summary {"all", "done"}. List, Stop and Signoff also
// exist in kav::cli, so these declarations have to stay inside namespace live.
CMDLINE_COMMAND(Start,
                {.name = "start", .about = "Start a live agent"},
                positional(CMDLINE_FIELD(id)),
                option(CMDLINE_FIELD(period)))

CMDLINE_COMMAND(Stop,
                {.name = "stop", .about = "Stop a live agent or all live agents"},
                positional(CMDLINE_FIELD(id)),
                switch_(CMDLINE_FIELD(all)))

CMDLINE_COMMAND(List, {.name = "list", .about = "List live agents"})

CMDLINE_COMMAND(Commune,
                {.name = "commune",
                 .about = "Send a communal update (reads message body from stdin)"},
                positional(CMDLINE_FIELD(self_id)))

CMDLINE_COMMAND(PulseWait,
                {.name = "pulse-wait", .about = "Wait for a pulse"},
                positional(CMDLINE_FIELD(seconds)))

CMDLINE_COMMAND(ListPsyches, {.name = "list-psyches", .about = "List psyche processes"})

CMDLINE_COMMAND(ContextSave,
                {.name = "context-save", .about = "Save context for a live agent"},
                positional(CMDLINE_FIELD(self_id)),
                positional(CMDLINE_FIELD(summary), trailing))

CMDLINE_COMMAND(PsycheDownload,
                {.name = "psyche-download", .about = "Download psyche state"},
                positional(CMDLINE_FIELD(self_id)))

CMDLINE_COMMAND(ClearPsyche,
                {.name = "clear-psyche", .about = "Clear psyche state"},
                positional(CMDLINE_FIELD(self_id)))

CMDLINE_COMMAND(Revive,
                {.name = "revive", .about = "Revive a live agent"},
                positional(CMDLINE_FIELD(id)),
                option(CMDLINE_FIELD(period)))

CMDLINE_COMMAND(BootSpine,
                {.name = "boot-spine", .about = "Start the Spine supervisor"},
                positional(CMDLINE_FIELD(id)))

CMDLINE_COMMAND(Signoff,
                {.name = "signoff", .about = "Graceful signoff with INIT_SIGNOFF"},
                positional(CMDLINE_FIELD(id)),
                positional(CMDLINE_FIELD(has_psyche)),
                option(CMDLINE_FIELD(message),
                       short_name('m'),
                       help("Optional final commune message bundled with signoff")))

CMDLINE_COMMAND(AmendSignoff,
                {.name = "amend-signoff",
                 .about = "Amend Psyche context after signoff with additional notes"},
                positional(CMDLINE_FIELD(self_id)),
                positional(CMDLINE_FIELD(message), trailing))

CMDLINE_COMMAND(
    Fork,
    {.name = "fork",
     .about = "Fork an existing live agent's psyche state to a new ID and start it. Copies "
              "{src}.md and {src}-memformat.xml from psyche_dir, then runs `live start "
              "<new_id>`. Both ids are validated against id_validate regex"},
    positional(CMDLINE_FIELD(src),
               help("Source agent ID \u2014 must have an existing context file in "
                    "psyches/tracked/")),
    positional(CMDLINE_FIELD(new_id),
               help("New agent ID \u2014 must not already have an kavery perch")),
    option(CMDLINE_FIELD(period)))

CMDLINE_COMMAND(
    PickSpec,
    {.name = "pick-spec",
     .about = "Build an AskUserQuestion-ready JSON spec for /qel:live no-arg picker. "
              "Without --resolve, emits an `auto`/`pick`/`prompt-new` spec based on "
              "project-local repo history. With --resolve <name>, emits a `resolve` spec "
              "describing cross-repo collision state for that name"},
    option(CMDLINE_FIELD(resolve),
           help("Resolve a user-typed agent name against project + kavery state. When "
                "set, output kind is \"resolve\" instead of auto/pick/prompt-new")))

}  // namespace kav::cli::live
