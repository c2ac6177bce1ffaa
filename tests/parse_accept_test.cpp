// Accepted lines: each row is a line and the rendering of the value it must become, so one table
// checks the grammar, the binding and the rendering together.
#include <gtest/gtest.h>

#include "lines.hpp"

namespace kav::test {
namespace {

struct Accepted {
  Words words;
  std::string_view rendering;
};

void PrintTo(const Accepted& row, std::ostream* out) {
  *out << joined(row.words);
}

class AcceptedLine : public testing::TestWithParam<Accepted> {};

TEST_P(AcceptedLine, BecomesTheExpectedValue) {
  const auto parsed = parse_words(GetParam().words);
  ASSERT_TRUE(parsed) << parsed.error().message;
  ASSERT_TRUE(parsed->command.has_value());
  EXPECT_EQ(cli::to_string(*parsed->command), GetParam().rendering);
}

INSTANTIATE_TEST_SUITE_P(
    Messaging,
    AcceptedLine,
    testing::Values(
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
        Accepted{
            {"send", "target", "from"},
            R"(Send { target: "target", from: Some("from"), reply_to: None, deferred: false })"},
        Accepted{
            {"deliver", "target", "from"},
            R"(Send { target: "target", from: Some("from"), reply_to: None, deferred: false })"},
        Accepted{{"send", "target"},
                 R"(Send { target: "target", from: None, reply_to: None, deferred: false })"},
        Accepted{
            {"send", "target", "--reply-to", "myid"},
            R"(Send { target: "target", from: None, reply_to: Some("myid"), deferred: false })"},
        Accepted{
            {"send", "target", "from", "--deferred"},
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
        Accepted{{"cleanup-session", "sess123"},
                 R"(CleanupSession { session_id: Some("sess123") })"},
        Accepted{{"gsd-setup"}, "GsdSetup"},
        Accepted{{"reboot"}, "Reboot { id: None }"},
        Accepted{{"reboot", "myid"}, R"(Reboot { id: Some("myid") })"},
        // The hidden, deprecated commands parse like any other.
        Accepted{{"signoff", "myid"}, R"(Signoff { id: "myid", has_psyche: None })"},
        Accepted{{"stash", "myid", "has_psyche"},
                 R"(Stash { id: "myid", has_psyche: Some("has_psyche") })"},
        Accepted{{"reply", "sender", "myid"}, R"(Reply { sender: "sender", my_id: Some("myid") })"},
        Accepted{{"session-resume"}, "SessionResume"},
        // A dash before a digit is a value, never an option.
        Accepted{{"setup", "-1", "-"}, R"(Setup { id: "-1", mode: "-" })"}));

INSTANTIATE_TEST_SUITE_P(
    SessionAndMaintenance,
    AcceptedLine,
    testing::Values(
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
                 R"(EchoCommune { session_uuid: "uuid", self_id: "me", psyche_id: "psy" })"}));

INSTANTIATE_TEST_SUITE_P(
    Live,
    AcceptedLine,
    testing::Values(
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
        Accepted{
            {"live", "amend-signoff", "doyle", "extra", "--all"},
            R"(Live { command: AmendSignoff { self_id: "doyle", message: ["extra", "--all"] } })"},
        Accepted{{"live", "fork", "src", "new", "--period", "30"},
                 R"(Live { command: Fork { src: "src", new_id: "new", period: Some(30) } })"},
        Accepted{{"live", "pick-spec"}, "Live { command: PickSpec { resolve: None } }"},
        Accepted{{"live", "pick-spec", "--resolve", "name"},
                 R"(Live { command: PickSpec { resolve: Some("name") } })"}));

}  // namespace
}  // namespace kav::test
