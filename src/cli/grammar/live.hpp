// The subcommands of `live`, which start, stop, revive and fork live agents.
#pragma once

#include "cli/declare.hpp"
#include "cli/model.hpp"

namespace kav::cli::live {

KAV_COMMAND(Start,
            {.name = "start", .about = "Start a live agent"},
            positional(KAV_FIELD(id)),
            option(KAV_FIELD(period)))

KAV_COMMAND(Stop,
            {.name = "stop", .about = "Stop a live agent or all live agents"},
            positional(KAV_FIELD(id)),
            switch_(KAV_FIELD(all)))

KAV_COMMAND(List, {.name = "list", .about = "List live agents"})

KAV_COMMAND(Commune,
            {.name = "commune", .about = "Send a communal update (reads message body from stdin)"},
            positional(KAV_FIELD(self_id)))

KAV_COMMAND(PulseWait,
            {.name = "pulse-wait", .about = "Wait for a pulse"},
            positional(KAV_FIELD(seconds)))

KAV_COMMAND(ListPsyches, {.name = "list-psyches", .about = "List psyche processes"})

KAV_COMMAND(ContextSave,
            {.name = "context-save", .about = "Save context for a live agent"},
            positional(KAV_FIELD(self_id)),
            positional(KAV_FIELD(summary), trailing))

KAV_COMMAND(PsycheDownload,
            {.name = "psyche-download", .about = "Download psyche state"},
            positional(KAV_FIELD(self_id)))

KAV_COMMAND(ClearPsyche,
            {.name = "clear-psyche", .about = "Clear psyche state"},
            positional(KAV_FIELD(self_id)))

KAV_COMMAND(Revive,
            {.name = "revive", .about = "Revive a live agent"},
            positional(KAV_FIELD(id)),
            option(KAV_FIELD(period)))

KAV_COMMAND(BootSpine,
            {.name = "boot-spine", .about = "Start the Spine supervisor"},
            positional(KAV_FIELD(id)))

KAV_COMMAND(Signoff,
            {.name = "signoff", .about = "Graceful signoff with INIT_SIGNOFF"},
            positional(KAV_FIELD(id)),
            positional(KAV_FIELD(has_psyche)),
            option(KAV_FIELD(message),
                   short_name('m'),
                   help("Optional final commune message bundled with signoff")))

KAV_COMMAND(AmendSignoff,
            {.name = "amend-signoff",
             .about = "Amend Psyche context after signoff with additional notes"},
            positional(KAV_FIELD(self_id)),
            positional(KAV_FIELD(message), trailing))

KAV_COMMAND(Fork,
            {.name = "fork",
             .about = "Fork an existing live agent's psyche state to a new ID and start it. Copies "
                      "{src}.md and {src}-memformat.xml from psyche_dir, then runs `live start "
                      "<new_id>`. Both ids are validated against id_validate regex"},
            positional(KAV_FIELD(src),
                       help("Source agent ID \u2014 must have an existing context file in "
                            "psyches/tracked/")),
            positional(KAV_FIELD(new_id),
                       help("New agent ID \u2014 must not already have an kavery perch")),
            option(KAV_FIELD(period)))

KAV_COMMAND(PickSpec,
            {.name = "pick-spec",
             .about = "Build an AskUserQuestion-ready JSON spec for /qel:live no-arg picker. "
                      "Without --resolve, emits an `auto`/`pick`/`prompt-new` spec based on "
                      "project-local repo history. With --resolve <name>, emits a `resolve` spec "
                      "describing cross-repo collision state for that name"},
            option(KAV_FIELD(resolve),
                   help("Resolve a user-typed agent name against project + kavery state. When "
                        "set, output kind is \"resolve\" instead of auto/pick/prompt-new")))

}  // namespace kav::cli::live
