// The tables of kav command lines that the tests share: lines that must be accepted, with the
// rendering of the value each becomes, and lines that must be refused, with the kind of error, a
// text the message must hold and, where a wrong tip is the fault to catch, one it must not.
#pragma once

#include <ostream>
#include <string_view>
#include <vector>

#include "cmdline/error.hpp"
#include "lines.hpp"

namespace kav::test {

struct Accepted {
  Words words;
  std::string_view rendering;
};

struct Rejected {
  Words words;
  cmdline::ErrorKind kind;
  std::string_view names;     // must appear in the message
  std::string_view absent{};  // when not empty, must not appear in the message
};

// Test names show the line.
inline void PrintTo(const Accepted& row, std::ostream* out) {
  *out << joined(row.words);
}
inline void PrintTo(const Rejected& row, std::ostream* out) {
  *out << joined(row.words);
}

using cmdline::ErrorKind;

inline const std::vector<Accepted> accepted_messaging{
    Accepted{{"setup", "testid"}, R"(Setup { id: "testid", mode: "listen" })"},
    Accepted{{"setup", "testid", "wait"}, R"(Setup { id: "testid", mode: "wait" })"},
    Accepted{{"poll", "myid"},
             R"(Poll { id: "myid", mode: "listen", setup: false, live: false, psyche: false, )"
             R"(timeout: 500, session_id: None, pulse_interval: None })"},
    Accepted{{"poll", "myid", "listen", "--setup", "--live", "--psyche"},
             R"(Poll { id: "myid", mode: "listen", setup: true, live: true, psyche: true, )"
             R"(timeout: 500, session_id: None, pulse_interval: None })"},
    Accepted{{"poll", "myid", "--session-id", "abc-123-uuid"},
             R"(Poll { id: "myid", mode: "listen", setup: false, live: false, psyche: false, )"
             R"(timeout: 500, session_id: Some("abc-123-uuid"), pulse_interval: None })"},
    // Options and positionals in any order, both forms of a value, the whole u64 range.
    Accepted{{"poll",
              "--timeout=0",
              "--psyche",
              "myid",
              "--pulse-interval",
              "18446744073709551615",
              "wait"},
             R"(Poll { id: "myid", mode: "wait", setup: false, live: false, psyche: true, )"
             R"(timeout: 0, session_id: None, pulse_interval: Some(18446744073709551615) })"},
    Accepted{{"poll", "myid", "--timeout", "+010"},
             R"(Poll { id: "myid", mode: "listen", setup: false, live: false, psyche: false, )"
             R"(timeout: 10, session_id: None, pulse_interval: None })"},
    Accepted{{"send", "target", "from"},
             R"(Send { target: "target", from: Some("from"), reply_to: None, deferred: false })"},
    Accepted{{"deliver", "target", "from"},
             R"(Send { target: "target", from: Some("from"), reply_to: None, deferred: false })"},
    Accepted{{"send", "target"},
             R"(Send { target: "target", from: None, reply_to: None, deferred: false })"},
    Accepted{{"send", "target", "--reply-to", "myid"},
             R"(Send { target: "target", from: None, reply_to: Some("myid"), deferred: false })"},
    Accepted{{"send", "target", "from", "--deferred"},
             R"(Send { target: "target", from: Some("from"), reply_to: None, deferred: true })"},
    // An equals sign in a value belongs to the value; an empty value is a value.
    Accepted{{"send", "--reply-to=a=b", "target", "--", "--from"},
             R"(Send { target: "target", from: Some("--from"), reply_to: Some("a=b"), )"
             R"(deferred: false })"},
    Accepted{{"send", "", "--reply-to="},
             R"(Send { target: "", from: None, reply_to: Some(""), deferred: false })"},
    Accepted{{"ring", "target", "from"}, R"(Ring { target: "target", from: Some("from") })"},
    Accepted{{"ask", "target"}, R"(Ring { target: "target", from: None })"},
    Accepted{{"list"}, "List { online: false }"},
    Accepted{{"list", "--online"}, "List { online: true }"},
    Accepted{{"whoami"}, "Whoami"},
    Accepted{{"stop"}, "Stop { id: None, all: false }"},
    Accepted{{"stop", "--all"}, "Stop { id: None, all: true }"},
    Accepted{{"stop", "myid"}, R"(Stop { id: Some("myid"), all: false })"},
    Accepted{{"stop", "--all", "myid"}, R"(Stop { id: Some("myid"), all: true })"},
    Accepted{{"cleanup-session"}, "CleanupSession { session_id: None }"},
    Accepted{{"cleanup-session", "sess123"}, R"(CleanupSession { session_id: Some("sess123") })"},
    Accepted{{"gsd-setup"}, "GsdSetup"},
    Accepted{{"reboot"}, "Reboot { id: None }"},
    Accepted{{"reboot", "myid"}, R"(Reboot { id: Some("myid") })"},
    // The hidden, deprecated commands parse like any other.
    Accepted{{"signoff", "myid"}, R"(Signoff { id: "myid", has_psyche: None })"},
    Accepted{{"stash", "myid", "has_psyche"},
             R"(Stash { id: "myid", has_psyche: Some("has_psyche") })"},
    Accepted{{"reply", "sender", "myid"}, R"(Reply { sender: "sender", my_id: Some("myid") })"},
    Accepted{{"session-resume"}, "SessionResume"},
    // A word that begins with a dash is a value after "--"; a lone "-" is a value anywhere.
    Accepted{{"setup", "--", "-1", "-"}, R"(Setup { id: "-1", mode: "-" })"},
    Accepted{{"setup", "-", "--", "-x"}, R"(Setup { id: "-", mode: "-x" })"},
    Accepted{{"send", "target", "--reply-to", "-"},
             R"(Send { target: "target", from: None, reply_to: Some("-"), deferred: false })"}};

inline const std::vector<Accepted> accepted_session_and_maintenance{
    Accepted{{"plugin-session-start"}, "PluginSessionStart"},
    Accepted{{"new-alarm", "me", "5m"},
             R"(NewAlarm { self_id: "me", time_spec: "5m", message_file: None, message: [] })"},
    Accepted{{"new-alarm", "me", "5m", "hello", "world"},
             R"(NewAlarm { self_id: "me", time_spec: "5m", message_file: None, )"
             R"(message: ["hello", "world"] })"},
    Accepted{{"new-alarm", "me", "5m", "--message-file", "body.txt", "hello"},
             R"(NewAlarm { self_id: "me", time_spec: "5m", message_file: Some("body.txt"), )"
             R"(message: ["hello"] })"},
    // Once the message has begun, every word is part of it, "--" and "-h" included.
    Accepted{{"new-alarm", "me", "5m", "hello", "--message-file", "body.txt", "--", "-h"},
             R"(NewAlarm { self_id: "me", time_spec: "5m", message_file: None, )"
             R"(message: ["hello", "--message-file", "body.txt", "--", "-h"] })"},
    Accepted{{"new-alarm", "--message-file=-", "me", "5m", "--", "--loud", "x"},
             R"(NewAlarm { self_id: "me", time_spec: "5m", message_file: Some("-"), )"
             R"(message: ["--loud", "x"] })"},
    Accepted{{"hook-subagent-start"}, "HookSubagentStart"},
    Accepted{{"hook-subagent-stop"}, "HookSubagentStop"},
    Accepted{{"list-working"}, "ListWorking { self_id: None }"},
    Accepted{{"list-working", "me"}, R"(ListWorking { self_id: Some("me") })"},
    Accepted{{"_psyche-wrapper", "me", "600", "4294967295", "main"},
             R"(PsycheWrapper { self_id: "me", period: 600, gen: 4294967295, )"
             R"(session_name: "main" })"},
    Accepted{{"_psyche-wrapper", "me", "18446744073709551615", "0", "main"},
             R"(PsycheWrapper { self_id: "me", period: 18446744073709551615, gen: 0, )"
             R"(session_name: "main" })"},
    Accepted{{"_spine-wrapper", "s", "t"}, R"(SpineWrapper { spine_id: "s", touch_id: "t" })"},
    Accepted{{"_touch-wrapper", "s", "t"}, R"(TouchWrapper { spine_id: "s", touch_id: "t" })"},
    Accepted{{"hook-check"}, "HookCheck"},
    Accepted{{"hook-idle"}, "HookIdle"},
    Accepted{{"hook-prompt"}, "HookPrompt"},
    Accepted{{"doctor"}, "Doctor { fix: false }"},
    Accepted{{"doctor", "--fix"}, "Doctor { fix: true }"},
    Accepted{{"_echo-commune", "uuid", "me", "psy"},
             R"(EchoCommune { session_uuid: "uuid", self_id: "me", psyche_id: "psy" })"}};

inline const std::vector<Accepted> accepted_live{
    Accepted{{"live", "start", "waffle"},
             R"(Live { command: Start { id: "waffle", period: None } })"},
    Accepted{{"live", "start", "waffle", "--period", "600"},
             R"(Live { command: Start { id: "waffle", period: Some(600) } })"},
    Accepted{{"live", "stop"}, "Live { command: Stop { id: None, all: false } }"},
    Accepted{{"live", "stop", "myid", "--all"},
             R"(Live { command: Stop { id: Some("myid"), all: true } })"},
    Accepted{{"live", "list"}, "Live { command: List }"},
    Accepted{{"live", "commune"}, "Live { command: Commune { self_id: None } }"},
    Accepted{{"live", "commune", "selfid"},
             R"(Live { command: Commune { self_id: Some("selfid") } })"},
    Accepted{{"live", "pulse-wait", "120"}, "Live { command: PulseWait { seconds: 120 } }"},
    Accepted{{"live", "pulse-wait", "+5"}, "Live { command: PulseWait { seconds: 5 } }"},
    Accepted{{"live", "list-psyches"}, "Live { command: ListPsyches }"},
    Accepted{{"live", "context-save", "selfid"},
             R"(Live { command: ContextSave { self_id: "selfid", summary: [] } })"},
    Accepted{
        {"live", "context-save", "selfid", "summary", "text"},
        R"(Live { command: ContextSave { self_id: "selfid", summary: ["summary", "text"] } })"},
    Accepted{{"live", "psyche-download"}, "Live { command: PsycheDownload { self_id: None } }"},
    Accepted{{"live", "clear-psyche", "selfid"},
             R"(Live { command: ClearPsyche { self_id: Some("selfid") } })"},
    Accepted{{"live", "revive", "myid", "--period=300"},
             R"(Live { command: Revive { id: "myid", period: Some(300) } })"},
    Accepted{{"live", "boot-spine", "spine"}, R"(Live { command: BootSpine { id: "spine" } })"},
    Accepted{{"live", "signoff", "myid"},
             R"(Live { command: Signoff { id: "myid", has_psyche: None, message: None } })"},
    // The short form takes its value as the next word, after '=' or attached.
    Accepted{{"live", "signoff", "myid", "has_psyche", "-m", "done"},
             R"(Live { command: Signoff { id: "myid", has_psyche: Some("has_psyche"), )"
             R"(message: Some("done") } })"},
    Accepted{{"live", "signoff", "myid", "has_psyche", "--message", "done"},
             R"(Live { command: Signoff { id: "myid", has_psyche: Some("has_psyche"), )"
             R"(message: Some("done") } })"},
    Accepted{
        {"live", "signoff", "-m=done", "myid"},
        R"(Live { command: Signoff { id: "myid", has_psyche: None, message: Some("done") } })"},
    Accepted{
        {"live", "signoff", "-mdone", "myid"},
        R"(Live { command: Signoff { id: "myid", has_psyche: None, message: Some("done") } })"},
    Accepted{{"live", "amend-signoff", "doyle", "extra", "work", "done"},
             R"(Live { command: AmendSignoff { self_id: "doyle", )"
             R"(message: ["extra", "work", "done"] } })"},
    // Once a trailing list has its first value, dash words are values; before, only after "--".
    Accepted{
        {"live", "context-save", "me", "a", "-3", "--x", "-"},
        R"(Live { command: ContextSave { self_id: "me", summary: ["a", "-3", "--x", "-"] } })"},
    Accepted{{"live", "context-save", "me", "--", "-3", "x"},
             R"(Live { command: ContextSave { self_id: "me", summary: ["-3", "x"] } })"},
    Accepted{{"live", "amend-signoff", "doyle", "extra", "--all"},
             R"(Live { command: AmendSignoff { self_id: "doyle", message: ["extra", "--all"] } })"},
    Accepted{{"live", "fork", "src", "new", "--period", "30"},
             R"(Live { command: Fork { src: "src", new_id: "new", period: Some(30) } })"},
    Accepted{{"live", "pick-spec"}, "Live { command: PickSpec { resolve: None } }"},
    Accepted{{"live", "pick-spec", "--resolve", "name"},
             R"(Live { command: PickSpec { resolve: Some("name") } })"}};

inline const std::vector<Rejected> rejected_missing_arguments{
    Rejected{{"setup"}, ErrorKind::missing_required_argument, "<ID>"},
    Rejected{{"poll"}, ErrorKind::missing_required_argument, "<ID>"},
    Rejected{{"send"}, ErrorKind::missing_required_argument, "<TARGET>"},
    Rejected{{"ring"}, ErrorKind::missing_required_argument, "<TARGET>"},
    Rejected{{"reply"}, ErrorKind::missing_required_argument, "<SENDER>"},
    Rejected{{"signoff"}, ErrorKind::missing_required_argument, "<ID>"},
    Rejected{{"stash"}, ErrorKind::missing_required_argument, "<ID>"},
    Rejected{{"new-alarm", "me"}, ErrorKind::missing_required_argument, "<TIME_SPEC>"},
    // Every missing argument is named, in order.
    Rejected{{"_psyche-wrapper", "me"},
             ErrorKind::missing_required_argument,
             "<PERIOD>\n  <GEN>\n  <SESSION_NAME>"},
    Rejected{{"_spine-wrapper"}, ErrorKind::missing_required_argument, "<SPINE_ID>\n  <TOUCH_ID>"},
    Rejected{{"_echo-commune", "uuid", "me"}, ErrorKind::missing_required_argument, "<PSYCHE_ID>"},
    Rejected{{"live", "start"}, ErrorKind::missing_required_argument, "<ID>"},
    Rejected{{"live", "revive", "--period", "5"}, ErrorKind::missing_required_argument, "<ID>"},
    Rejected{{"live", "boot-spine"}, ErrorKind::missing_required_argument, "<ID>"},
    Rejected{{"live", "signoff", "-m", "done"}, ErrorKind::missing_required_argument, "<ID>"},
    Rejected{{"live", "context-save"}, ErrorKind::missing_required_argument, "<SELF_ID>"},
    Rejected{{"live", "amend-signoff"}, ErrorKind::missing_required_argument, "<SELF_ID>"},
    Rejected{{"live", "pulse-wait"}, ErrorKind::missing_required_argument, "<SECONDS>"},
    Rejected{{"live", "fork", "src"}, ErrorKind::missing_required_argument, "<NEW_ID>"}};

inline const std::vector<Rejected> rejected_unknown_words{
    // A name within two edits of a visible one is suggested; three edits away is too far, and a
    // hidden command is never suggested.
    Rejected{{"foobar"}, ErrorKind::unrecognized_subcommand, "'foobar'", "tip:"},
    Rejected{{"sned", "x"},
             ErrorKind::unrecognized_subcommand,
             "tip: a similar subcommand exists: 'send'"},
    Rejected{{"live", "strat", "x"},
             ErrorKind::unrecognized_subcommand,
             "tip: a similar subcommand exists: 'start'"},
    Rejected{{"xyzt"}, ErrorKind::unrecognized_subcommand, "'xyzt'", "tip:"},
    Rejected{{"signof", "a", "b"}, ErrorKind::unrecognized_subcommand, "'signof'", "'signoff'"},
    // Names match exactly: no other case, no prefix, no missing underscore.
    Rejected{{"Setup"}, ErrorKind::unrecognized_subcommand, "'Setup'"},
    Rejected{{"set"}, ErrorKind::unrecognized_subcommand, "'set'"},
    Rejected{{"psyche-wrapper", "me", "1", "2", "main"},
             ErrorKind::unrecognized_subcommand,
             "'psyche-wrapper'"},
    Rejected{{""}, ErrorKind::unrecognized_subcommand, "''"},
    Rejected{{"live", "bogus"}, ErrorKind::unrecognized_subcommand, "'bogus'"},
    // A child of live is looked up among live's children only, and the reverse.
    Rejected{{"live", "setup", "x"}, ErrorKind::unrecognized_subcommand, "'setup'"},
    Rejected{{"boot-spine", "x"}, ErrorKind::unrecognized_subcommand, "'boot-spine'"},
    Rejected{{"help", "bogus"}, ErrorKind::unrecognized_subcommand, "'bogus'"},
    // Every name after `help` must lead somewhere, after `help help` too.
    Rejected{{"help", "poll", "xyz"}, ErrorKind::unrecognized_subcommand, "'xyz'"},
    Rejected{{"help", "help", "xyz"},
             ErrorKind::unrecognized_subcommand,
             "unrecognized subcommand 'xyz'\n\nUsage: kav help [COMMAND]..."},
    Rejected{{"live", "help", "help", "start"}, ErrorKind::unrecognized_subcommand, "'start'"},
    // `help` reads its own options before its names, as any command does.
    Rejected{{"help", "-V"}, ErrorKind::unknown_argument, "use 'kav --version'"},
    Rejected{{"help", "--hlp"}, ErrorKind::unknown_argument, "exists: '--help'"},
    Rejected{{"help", "poll", "-h"}, ErrorKind::unrecognized_subcommand, "'-h'"},
    // `help` is a command only under a command with commands of its own: under `send` it is an
    // unknown word, and no tip offers the very word refused.
    Rejected{{"help", "send", "help"},
             ErrorKind::unrecognized_subcommand,
             "unrecognized subcommand 'help'",
             "tip:"},
    Rejected{{"--bogus"}, ErrorKind::unknown_argument, "'--bogus'"},
    // A mistyped long name suggests the closest long name, --help among them, and no other.
    Rejected{{"poll", "x", "--tmeout", "5"},
             ErrorKind::unknown_argument,
             "tip: a similar argument exists: '--timeout'",
             "exists: '--help'"},
    Rejected{{"--hepl"}, ErrorKind::unknown_argument, "tip: a similar argument exists: '--help'"},
    Rejected{{"poll", "myid", "--bogus"}, ErrorKind::unknown_argument, "'--bogus'"},
    Rejected{{"send", "target", "-x"}, ErrorKind::unknown_argument, "'-x'"},
    // -V belongs to the root alone.
    Rejected{{"setup", "x", "-V"}, ErrorKind::unknown_argument, "'-V'"},
    Rejected{{"live", "--version"}, ErrorKind::unknown_argument, "'--version'"},
    // --all is stop's switch under live; amend-signoff has no options before its message.
    Rejected{{"live", "amend-signoff", "--all", "doyle"}, ErrorKind::unknown_argument, "'--all'"},
    Rejected{{"new-alarm", "me", "5m", "--loud"}, ErrorKind::unknown_argument, "'--loud'"},
    // After the command word, a word that begins with a dash is an option, whatever follows the
    // dash; the tip says how to give it as a value.
    Rejected{{"live", "commune", "-1"}, ErrorKind::unknown_argument, "use '-- -1'"},
    Rejected{{"setup", "-x"}, ErrorKind::unknown_argument, "use '-- -x'"},
    Rejected{
        {"send", "-x"}, ErrorKind::unknown_argument, "tip: to pass '-x' as a value, use '-- -x'"},
    // No "use '-- -x'" where no value is taken, no long name suggested for a one-dash word: not
    // where the command takes no positionals, nor where the line has given them all, nor where
    // the positional left would refuse the word, nor after `help`, since no command is named with
    // a dash.
    Rejected{{"whoami", "-x"}, ErrorKind::unknown_argument, "'-x'", "as a value"},
    Rejected{{"setup", "a", "b", "-x"}, ErrorKind::unknown_argument, "'-x'", "as a value"},
    Rejected{{"stop", "--all", "x", "-q"}, ErrorKind::unknown_argument, "'-q'", "as a value"},
    Rejected{{"send", "a", "b", "--zzz"}, ErrorKind::unknown_argument, "'--zzz'", "as a value"},
    Rejected{{"live", "pulse-wait", "-5"}, ErrorKind::unknown_argument, "'-5'", "as a value"},
    Rejected{{"help", "-x"}, ErrorKind::unknown_argument, "'-x'", "as a value"},
    Rejected{{"setup", "a", "-x"}, ErrorKind::unknown_argument, "use '-- -x'"},
    Rejected{{"stop", "--all", "-q"}, ErrorKind::unknown_argument, "use '-- -q'"},
    // -V with more after it asks for no version: it is a word like any other.
    Rejected{{"setup", "x", "-Vx"}, ErrorKind::unknown_argument, "use '-- -Vx'", "--version"},
    Rejected{{"stop", "x", "-xall"}, ErrorKind::unknown_argument, "'-xall'", "'--all'"},
    Rejected{{"setup", "id", "-\u00e9"}, ErrorKind::unknown_argument, "'-\u00e9'"},
    Rejected{{"live", "context-save", "me", "-3"}, ErrorKind::unknown_argument, "use '-- -3'"},
    Rejected{{"new-alarm", "me", "5m", "-5", "x"}, ErrorKind::unknown_argument, "'-5'"},
    Rejected{{"-5"}, ErrorKind::unknown_argument, "'-5'"}};

inline const std::vector<Rejected> rejected_extra_words{
    Rejected{{"whoami", "extra"}, ErrorKind::unexpected_argument, "'extra'"},
    Rejected{{"gsd-setup", "extra"}, ErrorKind::unexpected_argument, "'extra'"},
    Rejected{{"session-resume", "extra"}, ErrorKind::unexpected_argument, "'extra'"},
    Rejected{{"plugin-session-start", "x"}, ErrorKind::unexpected_argument, "'x'"},
    Rejected{{"hook-check", "x"}, ErrorKind::unexpected_argument, "'x'"},
    Rejected{{"hook-idle", "x"}, ErrorKind::unexpected_argument, "'x'"},
    Rejected{{"hook-prompt", "x"}, ErrorKind::unexpected_argument, "'x'"},
    Rejected{{"hook-subagent-start", "x"}, ErrorKind::unexpected_argument, "'x'"},
    Rejected{{"hook-subagent-stop", "x"}, ErrorKind::unexpected_argument, "'x'"},
    Rejected{{"setup", "a", "b", "c"}, ErrorKind::unexpected_argument, "'c'"},
    Rejected{{"live", "stop", "myid", "third"}, ErrorKind::unexpected_argument, "'third'"},
    Rejected{{"live", "list", "x"}, ErrorKind::unexpected_argument, "'x'"},
    Rejected{{"live", "list-psyches", "x"}, ErrorKind::unexpected_argument, "'x'"},
    // After "--" a command word is a positional word, and the root takes none.
    Rejected{{"--", "setup", "x"}, ErrorKind::unexpected_argument, "'setup'"}};

inline const std::vector<Rejected> rejected_bad_values{
    Rejected{
        {"poll", "myid", "--timeout", "soon"}, ErrorKind::invalid_value, "--timeout <TIMEOUT>"},
    Rejected{{"poll", "myid", "--timeout="}, ErrorKind::invalid_value, "--timeout <TIMEOUT>"},
    Rejected{{"poll", "myid", "--pulse-interval", "18446744073709551616"},
             ErrorKind::invalid_value,
             "--pulse-interval <PULSE_INTERVAL>"},
    // The largest value named is that of the argument's own type.
    Rejected{{"poll", "myid", "--timeout", "18446744073709551616"},
             ErrorKind::invalid_value,
             "too large: the largest allowed is 18446744073709551615"},
    Rejected{{"poll", "myid", "--pulse-interval=-1"}, ErrorKind::invalid_value, "negative"},
    Rejected{{"poll", "myid", "--pulse-interval", "+-1"}, ErrorKind::invalid_value, "'+-1'"},
    Rejected{{"poll", "myid", "--timeout", "0x10"}, ErrorKind::invalid_value, "'0x10'"},
    Rejected{{"poll", "myid", "--timeout", " 5"}, ErrorKind::invalid_value, "' 5'"},
    Rejected{{"poll", "myid", "--timeout", "1_000"}, ErrorKind::invalid_value, "'1_000'"},
    Rejected{{"poll", "myid", "--timeout", "++5"}, ErrorKind::invalid_value, "'++5'"},
    Rejected{{"poll", "myid", "--timeout", "+"}, ErrorKind::invalid_value, "'+'"},
    Rejected{{"_psyche-wrapper", "me", "600", "4294967296", "main"},
             ErrorKind::invalid_value,
             "for '<GEN>': number too large: the largest allowed is 4294967295"},
    Rejected{{"_psyche-wrapper", "me", "--", "-600", "1", "main"},
             ErrorKind::invalid_value,
             "'-600' for '<PERIOD>': negative"},
    Rejected{{"live", "pulse-wait", "soon"}, ErrorKind::invalid_value, "<SECONDS>"},
    Rejected{
        {"live", "start", "w", "--period", "1e3"}, ErrorKind::invalid_value, "--period <PERIOD>"},
    // A text must be valid UTF-8; the message shows the bad byte escaped.
    Rejected{{"setup", "caf\xC3"}, ErrorKind::invalid_value, "'caf\\xc3' for '<ID>'"},
    Rejected{
        {"live", "context-save", "me", "ok", "\xFF"}, ErrorKind::invalid_value, "[SUMMARY]..."}};

inline const std::vector<Rejected> rejected_option_misuse{
    Rejected{{"poll", "myid", "--timeout"}, ErrorKind::missing_value, "--timeout <TIMEOUT>"},
    Rejected{{"poll", "myid", "--session-id", "--live"}, ErrorKind::missing_value, "--session-id"},
    // "--" is the separator, never a value, so no tip shows it after '='.
    Rejected{
        {"send", "target", "--reply-to", "--"}, ErrorKind::missing_value, "--reply-to", "tip:"},
    Rejected{{"poll", "x", "--timeout", "--"}, ErrorKind::missing_value, "--timeout", "tip:"},
    Rejected{{"live", "signoff", "myid", "-m"}, ErrorKind::missing_value, "--message <MESSAGE>"},
    Rejected{{"live", "pick-spec", "--resolve"}, ErrorKind::missing_value, "--resolve"},
    Rejected{{"live", "start", "w", "--period"}, ErrorKind::missing_value, "--period"},
    // A word that begins with a dash is never the value of the option before it; the tip shows
    // the form that takes it.
    Rejected{{"poll", "myid", "--pulse-interval", "-1"},
             ErrorKind::missing_value,
             "to pass '-1' as the value, use '--pulse-interval=-1'"},
    Rejected{{"live", "signoff", "me", "-m", "-x"}, ErrorKind::missing_value, "use '-m=-x'"},
    // The whole text, so that the value and the switch cannot trade places.
    Rejected{{"send", "target", "--deferred=yes"},
             ErrorKind::switch_with_value,
             "error: unexpected value 'yes' for '--deferred' found; no more were expected\n"},
    Rejected{{"setup", "x", "-h=me"},
             ErrorKind::switch_with_value,
             "error: unexpected value 'me' for '-h' found; no more were expected\n"},
    Rejected{{"doctor", "--fix="}, ErrorKind::switch_with_value, "--fix"},
    Rejected{{"setup", "x", "--help=me"}, ErrorKind::switch_with_value, "'me'"},
    Rejected{{"--version=2"}, ErrorKind::switch_with_value, "'2'"},
    // A letter with more after it names no switch: it is an unknown word, not a switch's value.
    Rejected{{"-hfoo"}, ErrorKind::unknown_argument, "unexpected argument '-hfoo' found"},
    Rejected{{"-Vx"}, ErrorKind::unknown_argument, "unexpected argument '-Vx' found"},
    // An option or switch given twice is refused rather than silently overwritten.
    Rejected{{"poll", "myid", "--timeout", "1", "--timeout=2"},
             ErrorKind::repeated_argument,
             "--timeout"},
    Rejected{{"poll", "myid", "--live", "--live"}, ErrorKind::repeated_argument, "--live"},
    Rejected{{"live", "signoff", "myid", "-m", "a", "--message", "b"},
             ErrorKind::repeated_argument,
             "--message"}};

}  // namespace kav::test
