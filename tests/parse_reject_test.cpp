// Rejected lines: each row is a line, the kind of error it must give, and a piece of text that
// the message must hold (the argument or word it names).
#include <gtest/gtest.h>

#include "lines.hpp"

namespace kav::test {
namespace {

using cmdline::ErrorKind;

struct Rejected {
  Words words;
  ErrorKind kind;
  std::string_view names;  // must appear in the message
};

void PrintTo(const Rejected& row, std::ostream* out) {
  *out << joined(row.words);
}

class RejectedLine : public testing::TestWithParam<Rejected> {};

TEST_P(RejectedLine, GivesTheExpectedError) {
  const auto parsed = parse_words(GetParam().words);
  ASSERT_FALSE(parsed) << cli::to_string(*parsed->command);
  EXPECT_EQ(cmdline::name_of(parsed.error().kind), cmdline::name_of(GetParam().kind));
  EXPECT_NE(parsed.error().message.find(GetParam().names), std::string::npos)
      << parsed.error().message;
}

INSTANTIATE_TEST_SUITE_P(
    MissingArguments,
    RejectedLine,
    testing::Values(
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
        Rejected{
            {"_spine-wrapper"}, ErrorKind::missing_required_argument, "<SPINE_ID>\n  <TOUCH_ID>"},
        Rejected{
            {"_echo-commune", "uuid", "me"}, ErrorKind::missing_required_argument, "<PSYCHE_ID>"},
        Rejected{{"live", "start"}, ErrorKind::missing_required_argument, "<ID>"},
        Rejected{{"live", "revive", "--period", "5"}, ErrorKind::missing_required_argument, "<ID>"},
        Rejected{{"live", "boot-spine"}, ErrorKind::missing_required_argument, "<ID>"},
        Rejected{{"live", "signoff", "-m", "done"}, ErrorKind::missing_required_argument, "<ID>"},
        Rejected{{"live", "context-save"}, ErrorKind::missing_required_argument, "<SELF_ID>"},
        Rejected{{"live", "amend-signoff"}, ErrorKind::missing_required_argument, "<SELF_ID>"},
        Rejected{{"live", "pulse-wait"}, ErrorKind::missing_required_argument, "<SECONDS>"},
        Rejected{{"live", "fork", "src"}, ErrorKind::missing_required_argument, "<NEW_ID>"}));

INSTANTIATE_TEST_SUITE_P(
    UnknownWords,
    RejectedLine,
    testing::Values(
        Rejected{{"foobar"}, ErrorKind::unrecognized_subcommand, "'foobar'"},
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
        Rejected{{"--bogus"}, ErrorKind::unknown_argument, "'--bogus'"},
        Rejected{{"poll", "myid", "--bogus"}, ErrorKind::unknown_argument, "'--bogus'"},
        Rejected{{"send", "target", "-x"}, ErrorKind::unknown_argument, "'-x'"},
        // -V belongs to the root alone.
        Rejected{{"setup", "x", "-V"}, ErrorKind::unknown_argument, "'-V'"},
        Rejected{{"live", "--version"}, ErrorKind::unknown_argument, "'--version'"},
        // --all is stop's switch under live; amend-signoff has no options before its message.
        Rejected{
            {"live", "amend-signoff", "--all", "doyle"}, ErrorKind::unknown_argument, "'--all'"},
        Rejected{{"new-alarm", "me", "5m", "--loud"}, ErrorKind::unknown_argument, "'--loud'"}));

INSTANTIATE_TEST_SUITE_P(
    ExtraWords,
    RejectedLine,
    testing::Values(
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
        Rejected{{"--", "setup", "x"}, ErrorKind::unexpected_argument, "'setup'"}));

INSTANTIATE_TEST_SUITE_P(
    BadValues,
    RejectedLine,
    testing::Values(
        Rejected{
            {"poll", "myid", "--timeout", "soon"}, ErrorKind::invalid_value, "--timeout <TIMEOUT>"},
        Rejected{{"poll", "myid", "--timeout="}, ErrorKind::invalid_value, "--timeout <TIMEOUT>"},
        Rejected{{"poll", "myid", "--pulse-interval", "18446744073709551616"},
                 ErrorKind::invalid_value,
                 "--pulse-interval <PULSE_INTERVAL>"},
        Rejected{{"poll", "myid", "--timeout", "18446744073709551616"},
                 ErrorKind::invalid_value,
                 "too large"},
        Rejected{{"poll", "myid", "--pulse-interval=-1"}, ErrorKind::invalid_value, "negative"},
        Rejected{{"poll", "myid", "--pulse-interval", "-1"}, ErrorKind::invalid_value, "negative"},
        Rejected{{"poll", "myid", "--timeout", "0x10"}, ErrorKind::invalid_value, "'0x10'"},
        Rejected{{"poll", "myid", "--timeout", " 5"}, ErrorKind::invalid_value, "' 5'"},
        Rejected{{"poll", "myid", "--timeout", "1_000"}, ErrorKind::invalid_value, "'1_000'"},
        Rejected{{"poll", "myid", "--timeout", "++5"}, ErrorKind::invalid_value, "'++5'"},
        Rejected{{"poll", "myid", "--timeout", "+"}, ErrorKind::invalid_value, "'+'"},
        Rejected{{"_psyche-wrapper", "me", "600", "4294967296", "main"},
                 ErrorKind::invalid_value,
                 "<GEN>"},
        Rejected{
            {"_psyche-wrapper", "me", "-600", "1", "main"}, ErrorKind::invalid_value, "<PERIOD>"},
        Rejected{{"live", "pulse-wait", "soon"}, ErrorKind::invalid_value, "<SECONDS>"},
        Rejected{{"live", "start", "w", "--period", "1e3"},
                 ErrorKind::invalid_value,
                 "--period <PERIOD>"},
        // A text must be valid UTF-8; the message shows the bad byte escaped.
        Rejected{{"setup", "caf\xC3"}, ErrorKind::invalid_value, "'caf\\xc3' for '<ID>'"},
        Rejected{{"live", "context-save", "me", "ok", "\xFF"},
                 ErrorKind::invalid_value,
                 "[SUMMARY]..."}));

INSTANTIATE_TEST_SUITE_P(
    OptionMisuse,
    RejectedLine,
    testing::Values(
        Rejected{{"poll", "myid", "--timeout"}, ErrorKind::missing_value, "--timeout <TIMEOUT>"},
        Rejected{
            {"poll", "myid", "--session-id", "--live"}, ErrorKind::missing_value, "--session-id"},
        Rejected{{"send", "target", "--reply-to", "--"}, ErrorKind::missing_value, "--reply-to"},
        Rejected{
            {"live", "signoff", "myid", "-m"}, ErrorKind::missing_value, "--message <MESSAGE>"},
        Rejected{{"live", "pick-spec", "--resolve"}, ErrorKind::missing_value, "--resolve"},
        Rejected{{"live", "start", "w", "--period"}, ErrorKind::missing_value, "--period"},
        Rejected{{"send", "target", "--deferred=yes"}, ErrorKind::switch_with_value, "'yes'"},
        Rejected{{"doctor", "--fix="}, ErrorKind::switch_with_value, "--fix"},
        Rejected{{"setup", "x", "--help=me"}, ErrorKind::switch_with_value, "'me'"},
        Rejected{{"--version=2"}, ErrorKind::switch_with_value, "'2'"},
        // An option or switch given twice is refused rather than silently overwritten.
        Rejected{{"poll", "myid", "--timeout", "1", "--timeout=2"},
                 ErrorKind::repeated_argument,
                 "--timeout"},
        Rejected{{"poll", "myid", "--live", "--live"}, ErrorKind::repeated_argument, "--live"},
        Rejected{{"live", "signoff", "myid", "-m", "a", "--message", "b"},
                 ErrorKind::repeated_argument,
                 "--message"}));

}  // namespace
}  // namespace kav::test
