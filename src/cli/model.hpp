// The typed value that an accepted kav command line becomes: a Cli holding one of the 28
// top-level commands, and for `live` one of its 15 subcommands. The order of the variants is
// the order of the grammar and of help listings, which are derived from it. A group of commands
// (Commands, LiveCommands) recognises its names and binds the chosen one as its declarations say
// (cmdline/bind.hpp).
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "cmdline/command_group.hpp"
#include "cmdline/result.hpp"

namespace kav::cli {

using cmdline::CommandGroup;
using cmdline::ParseError;
using cmdline::ParseMatches;
using cmdline::Result;

namespace live {

// An absent period means that the option was not typed. No default is declared for it, so the code
// that runs the command has to choose one.
struct Start {
  std::string id;
  std::optional<std::uint64_t> period;
  // Equality compares field by field. The structs each define it because a variant can be compared
  // only if all its alternatives can.
  friend bool operator==(const Start&, const Start&) = default;
};

struct Stop {
  std::optional<std::string> id;
  bool all = false;
  friend bool operator==(const Stop&, const Stop&) = default;
};

struct List {
  friend bool operator==(const List&, const List&) = default;
};

// The message body is not part of the value, since it comes from stdin; only the optional id is
// taken from the command line.
struct Commune {
  std::optional<std::string> self_id;
  friend bool operator==(const Commune&, const Commune&) = default;
};

struct PulseWait {
  // The type is unsigned, so a negative wait cannot be represented. The 0 is only what a value
  // built without parsing holds.
  std::uint64_t seconds = 0;
  friend bool operator==(const PulseWait&, const PulseWait&) = default;
};

struct ListPsyches {
  friend bool operator==(const ListPsyches&, const ListPsyches&) = default;
};

struct ContextSave {
  std::string self_id;
  // One element per typed word, in order. Code that wants a single text has to join them itself,
  // and the spacing between the words is not kept here.
  std::vector<std::string> summary;
  friend bool operator==(const ContextSave&, const ContextSave&) = default;
};

struct PsycheDownload {
  std::optional<std::string> self_id;
  friend bool operator==(const PsycheDownload&, const PsycheDownload&) = default;
};

struct ClearPsyche {
  std::optional<std::string> self_id;
  friend bool operator==(const ClearPsyche&, const ClearPsyche&) = default;
};

struct Revive {
  std::string id;
  std::optional<std::uint64_t> period;
  friend bool operator==(const Revive&, const Revive&) = default;
};

struct BootSpine {
  std::string id;
  friend bool operator==(const BootSpine&, const BootSpine&) = default;
};

struct Signoff {
  std::string id;
  // Text and not a flag: an absent value and a given word such as "false" are different, and the
  // meaning of the word is decided after parsing.
  std::optional<std::string> has_psyche;
  std::optional<std::string> message;
  friend bool operator==(const Signoff&, const Signoff&) = default;
};

struct AmendSignoff {
  std::string self_id;
  std::vector<std::string> message;
  friend bool operator==(const AmendSignoff&, const AmendSignoff&) = default;
};

// Both ids are plain strings told apart by position alone, source first: `live fork a1 b2` gives
// src "a1" and new_id "b2".
struct Fork {
  std::string src;
  std::string new_id;
  std::optional<std::uint64_t> period;
  friend bool operator==(const Fork&, const Fork&) = default;
};

struct PickSpec {
  // Presence is what matters first: an absent name asks for the general spec, a given one for the
  // `resolve` spec about that name.
  std::optional<std::string> resolve;
  friend bool operator==(const PickSpec&, const PickSpec&) = default;
};

}  // namespace live

struct LiveCommands : CommandGroup<LiveCommands,
                                   live::Start,
                                   live::Stop,
                                   live::List,
                                   live::Commune,
                                   live::PulseWait,
                                   live::ListPsyches,
                                   live::ContextSave,
                                   live::PsycheDownload,
                                   live::ClearPsyche,
                                   live::Revive,
                                   live::BootSpine,
                                   live::Signoff,
                                   live::AmendSignoff,
                                   live::Fork,
                                   live::PickSpec> {
  using CommandGroup::CommandGroup;
};

struct Setup {
  std::string id;
  // Not optional, because the declaration supplies "listen" when the word is left out. It is empty
  // in a Setup built without parsing.
  std::string mode;
  friend bool operator==(const Setup&, const Setup&) = default;
};

struct Poll {
  std::string id;
  std::string mode;
  bool setup = false;
  bool live = false;
  bool psyche = false;
  // Milliseconds, unlike pulse_interval below, which is in seconds. A parsed line without the
  // option holds 500; the 0 appears only in a Poll built by hand.
  std::uint64_t timeout = 0;
  std::optional<std::string> session_id;
  // Absent and 0 are different values: absent means that no interval was asked for.
  std::optional<std::uint64_t> pulse_interval;
  friend bool operator==(const Poll&, const Poll&) = default;
};

// No field holds the message text, so the code that runs the command must get it from elsewhere.
// The sender may be absent too, and has to be checked before use.
struct Send {
  std::string target;
  std::optional<std::string> from;
  std::optional<std::string> reply_to;
  bool deferred = false;
  friend bool operator==(const Send&, const Send&) = default;
};

struct Ring {
  std::string target;
  std::optional<std::string> from;
  friend bool operator==(const Ring&, const Ring&) = default;
};

// A different type from live::List. Unqualified names in the Commands list below mean the structs
// of this namespace, so the two cannot be mixed up there.
struct List {
  bool online = false;
  friend bool operator==(const List&, const List&) = default;
};

struct Whoami {
  friend bool operator==(const Whoami&, const Whoami&) = default;
};

struct Stop {
  std::optional<std::string> id;
  bool all = false;
  friend bool operator==(const Stop&, const Stop&) = default;
};

struct CleanupSession {
  std::optional<std::string> session_id;
  friend bool operator==(const CleanupSession&, const CleanupSession&) = default;
};

struct GsdSetup {
  friend bool operator==(const GsdSetup&, const GsdSetup&) = default;
};

struct Reboot {
  std::optional<std::string> id;
  friend bool operator==(const Reboot&, const Reboot&) = default;
};

// `has_psyche` is the text of a second positional word, not a switch.
struct Signoff {
  std::string id;
  std::optional<std::string> has_psyche;
  friend bool operator==(const Signoff&, const Signoff&) = default;
};

// Same fields as Signoff but a separate type, because each struct carries one declaration and a
// handler tells the commands apart by type.
struct Stash {
  std::string id;
  std::optional<std::string> has_psyche;
  friend bool operator==(const Stash&, const Stash&) = default;
};

// The other party comes first and the caller's own id second; only the second may be absent.
struct Reply {
  std::string sender;
  std::optional<std::string> my_id;
  friend bool operator==(const Reply&, const Reply&) = default;
};

struct SessionResume {
  friend bool operator==(const SessionResume&, const SessionResume&) = default;
};

struct PluginSessionStart {
  friend bool operator==(const PluginSessionStart&, const PluginSessionStart&) = default;
};

// Unlike Cli::command, this member is not optional, so a Live holds a subcommand whenever it
// exists. LiveCommands is held by value and must therefore be defined above.
struct Live {
  LiveCommands command;
  friend bool operator==(const Live&, const Live&) = default;
};

struct NewAlarm {
  std::string self_id;
  // Kept as typed. Being a plain string, it says nothing about whether the time makes sense; that
  // is found out when the command is run.
  std::string time_spec;
  // Only the path is stored; the contents are not part of the value, so two equal values may stand
  // for different alarm bodies if the file changes.
  std::optional<std::filesystem::path> message_file;
  std::vector<std::string> message;
  friend bool operator==(const NewAlarm&, const NewAlarm&) = default;
};

struct HookSubagentStart {
  friend bool operator==(const HookSubagentStart&, const HookSubagentStart&) = default;
};

struct HookSubagentStop {
  friend bool operator==(const HookSubagentStop&, const HookSubagentStop&) = default;
};

struct ListWorking {
  std::optional<std::string> self_id;
  friend bool operator==(const ListWorking&, const ListWorking&) = default;
};

struct PsycheWrapper {
  std::string self_id;
  std::uint64_t period = 0;
  // Narrower than period: the largest value it can hold is 4294967295, and a caller that passes
  // this number must keep within that.
  std::uint32_t gen = 0;
  std::string session_name;
  friend bool operator==(const PsycheWrapper&, const PsycheWrapper&) = default;
};

struct SpineWrapper {
  std::string spine_id;
  std::string touch_id;
  friend bool operator==(const SpineWrapper&, const SpineWrapper&) = default;
};

struct TouchWrapper {
  std::string spine_id;
  std::string touch_id;
  friend bool operator==(const TouchWrapper&, const TouchWrapper&) = default;
};

struct HookCheck {
  friend bool operator==(const HookCheck&, const HookCheck&) = default;
};

struct HookIdle {
  friend bool operator==(const HookIdle&, const HookIdle&) = default;
};

struct HookPrompt {
  friend bool operator==(const HookPrompt&, const HookPrompt&) = default;
};

struct Doctor {
  bool fix = false;
  friend bool operator==(const Doctor&, const Doctor&) = default;
};

// Three strings that only their order tells apart: session_uuid, self_id, psyche_id. The program
// that spawns the command must pass them in this order.
struct EchoCommune {
  std::string session_uuid;
  std::string self_id;
  std::string psyche_id;
  friend bool operator==(const EchoCommune&, const EchoCommune&) = default;
};

// Commands holds exactly one alternative at a time, and their order here is also that of the help
// listing, so moving a line changes what users see. `live` takes one place, with its subcommands
// nested inside Live.
struct Commands : CommandGroup<Commands,
                               Setup,
                               Poll,
                               Send,
                               Ring,
                               List,
                               Whoami,
                               Stop,
                               CleanupSession,
                               GsdSetup,
                               Reboot,
                               Signoff,
                               Stash,
                               Reply,
                               SessionResume,
                               PluginSessionStart,
                               Live,
                               NewAlarm,
                               HookSubagentStart,
                               HookSubagentStop,
                               ListWorking,
                               PsycheWrapper,
                               SpineWrapper,
                               TouchWrapper,
                               HookCheck,
                               HookIdle,
                               HookPrompt,
                               Doctor,
                               EchoCommune> {
  using CommandGroup::CommandGroup;
};

struct Cli {
  // Must be tested before it is dereferenced, even after a successful parse.
  std::optional<Commands> command;

  // A chosen subcommand that is not one of Commands leaves `command` absent; it is not an error
  // (cli/parse_cli.cpp).
  [[nodiscard]] static Result<Cli> from_matches(ParseMatches& matches);
  friend bool operator==(const Cli&, const Cli&) = default;
};

}  // namespace kav::cli
