// The 43 parse cases of the kav command line. Each reads as its argument vector, the command it
// must become (and the message prefix when another one comes out), and its checks in order.
#include <algorithm>
#include <utility>

#include "case.hpp"
#include "registry.hpp"

namespace kav::suite {
namespace {

using namespace kav::cli;  // NOLINT(google-build-using-namespace): the cases name model types

// The cases by order of declaration: each KAV_CASE specialises the next index, with a type that
// depends on its own words and checks. An index that no case takes keeps nullptr, which has no
// `site`, so making its descriptor stops the build.
template <std::size_t Index>
inline constexpr auto case_at = nullptr;

// This use of __COUNTER__ takes a value itself, so the next use, in the first KAV_CASE, yields
// exactly first_case and index 0. If it gives 7 here, first_case is 8 and the cases take 8 - 8 =
// 0, 9 - 8 = 1 and so on. Another use of __COUNTER__ between the cases would leave a hole in the
// indexes.
constexpr std::size_t first_case = __COUNTER__ + 1;

// A case begins at the start of its line, so its name begins just after "KAV_CASE(".
constexpr unsigned name_column = 1 + std::string_view("KAV_CASE(").size();

// Each case is a row of a table, and KAV_CASE must stay at the start of its line.
// clang-format off
// NOLINTBEGIN(cppcoreguidelines-macro-usage,bugprone-macro-parentheses): the name's text and line
// come from the source; the expansion is the head of a declaration, completed by the case.
#define KAV_CASE(name) \
  template <> inline constexpr auto case_at<__COUNTER__ - first_case> = CaseSite{#name, __LINE__, name_column}
// NOLINTEND(cppcoreguidelines-macro-usage,bugprone-macro-parentheses)

// --- Messaging commands

KAV_CASE(parse_setup)(line("kav", "setup", "testid"),
                      expect<Setup>("expected Setup, got "),
                      equals<&Setup::id>("testid"),
                      equals<&Setup::mode>("listen"));

// The second word replaces the `listen` that the case above expects when the word is left out.
KAV_CASE(parse_setup_with_mode)(line("kav", "setup", "testid", "wait"),
                                expect<Setup>("expected Setup, got "),
                                equals<&Setup::id>("testid"),
                                equals<&Setup::mode>("wait"));

// Only the id is given, so the other checks state what a Poll holds for words left out: mode
// `listen`, timeout 500 and the switches off.
KAV_CASE(parse_poll_minimal)(line("kav", "poll", "myid"),
                             expect<Poll>("expected Poll, got "),
                             equals<&Poll::id>("myid"),
                             equals<&Poll::mode>("listen"),
                             switch_off<&Poll::setup>(),
                             switch_off<&Poll::live>(),
                             switch_off<&Poll::psyche>(),
                             equals<&Poll::timeout>(500));

// `listen` is also the mode expected without the word, so what sets this case apart from the
// minimal one is the three switches.
KAV_CASE(parse_poll_all_flags)(line("kav", "poll", "myid", "listen", "--setup", "--live", "--psyche"),
                               expect<Poll>("expected Poll, got "),
                               equals<&Poll::id>("myid"),
                               equals<&Poll::mode>("listen"),
                               switch_on<&Poll::setup>(),
                               switch_on<&Poll::live>(),
                               switch_on<&Poll::psyche>(),
                               equals<&Poll::timeout>(500));

// The option must take the next word as its value: were `abc-123-uuid` read as the positional
// mode, session_id would be empty and the check would fail.
KAV_CASE(parse_poll_session_id)(line("kav", "poll", "myid", "--session-id", "abc-123-uuid"),
                                expect<Poll>("expected Poll, got "),
                                equals<&Poll::id>("myid"),
                                present<&Poll::session_id>("abc-123-uuid"));

KAV_CASE(parse_doctor)(line("kav", "doctor"), expect<Doctor>("expected Doctor, got "), switch_off<&Doctor::fix>());

KAV_CASE(parse_doctor_fix)(line("kav", "doctor", "--fix"), expect<Doctor>("expected Doctor, got "), switch_on<&Doctor::fix>());

// `from` is an optional field, so it is checked with present or absent, while `target` is a plain
// one and takes equals.
KAV_CASE(parse_send)(line("kav", "send", "target", "from"),
                     expect<Send>("expected Send, got "),
                     equals<&Send::target>("target"),
                     present<&Send::from>("from"),
                     absent<&Send::reply_to>(),
                     switch_off<&Send::deferred>());

// Leaving out the second word is no error: `from` must then hold nothing, which differs from
// holding an empty text.
KAV_CASE(parse_send_without_from)(line("kav", "send", "target"),
                                  expect<Send>("expected Send, got "),
                                  equals<&Send::target>("target"),
                                  absent<&Send::from>(),
                                  absent<&Send::reply_to>(),
                                  switch_off<&Send::deferred>());

// `myid` belongs to --reply-to and must not slip into the second positional, hence the check that
// `from` stays empty.
KAV_CASE(parse_send_with_reply_to)(line("kav", "send", "target", "--reply-to", "myid"),
                                   expect<Send>("expected Send with --reply-to, got "),
                                   equals<&Send::target>("target"),
                                   absent<&Send::from>(),
                                   present<&Send::reply_to>("myid"),
                                   switch_off<&Send::deferred>());

KAV_CASE(parse_send_deferred)(line("kav", "send", "target", "from", "--deferred"),
                              expect<Send>("expected Send with --deferred, got "),
                              equals<&Send::target>("target"),
                              present<&Send::from>("from"),
                              absent<&Send::reply_to>(),
                              switch_on<&Send::deferred>());

// An alias yields the same type as the command's own name, so the checks are those of parse_send.
// Only the prefix tells the two apart in a failure text.
KAV_CASE(parse_deliver_alias)(line("kav", "deliver", "target", "from"),
                              expect<Send>("expected Send (via deliver alias), got "),
                              equals<&Send::target>("target"),
                              present<&Send::from>("from"),
                              absent<&Send::reply_to>(),
                              switch_off<&Send::deferred>());

KAV_CASE(parse_ring)(line("kav", "ring", "target", "from"),
                     expect<Ring>("expected Ring, got "),
                     equals<&Ring::target>("target"),
                     present<&Ring::from>("from"));

KAV_CASE(parse_ring_without_from)(line("kav", "ring", "target"),
                                  expect<Ring>("expected Ring, got "),
                                  equals<&Ring::target>("target"),
                                  absent<&Ring::from>());

KAV_CASE(parse_ask_alias)(line("kav", "ask", "target", "from"),
                          expect<Ring>("expected Ring (via ask alias), got "),
                          equals<&Ring::target>("target"),
                          present<&Ring::from>("from"));

KAV_CASE(parse_reply_deprecated)(line("kav", "reply", "sender", "myid"),
                                 expect<Reply>("expected Reply (deprecated), got "),
                                 equals<&Reply::sender>("sender"),
                                 present<&Reply::my_id>("myid"));

// holds compares the whole command with ==, so each field that List's equality looks at must match
// the pattern, not just the one written here.
KAV_CASE(parse_list)(line("kav", "list"), holds(List{.online = false}));

KAV_CASE(parse_stop_id)(line("kav", "stop", "myid"),
                        expect<Stop>("expected Stop, got "),
                        present<&Stop::id>("myid"),
                        switch_off<&Stop::all>());

// The id is optional, so the line parses with the switch alone. Nothing here covers an id and
// --all given together.
KAV_CASE(parse_stop_all)(line("kav", "stop", "--all"),
                         expect<Stop>("expected Stop, got "),
                         absent<&Stop::id>(),
                         switch_on<&Stop::all>());

// --- Session and maintenance commands

KAV_CASE(parse_cleanup_session)(line("kav", "cleanup-session"),
                                expect<CleanupSession>("expected CleanupSession, got "),
                                absent<&CleanupSession::session_id>());

KAV_CASE(parse_cleanup_session_with_id)(line("kav", "cleanup-session", "sess123"),
                                        expect<CleanupSession>("expected CleanupSession, got "),
                                        present<&CleanupSession::session_id>("sess123"));

// With no words after the command, the result must equal a GsdSetup built from its own
// initializers.
KAV_CASE(parse_gsd_setup)(line("kav", "gsd-setup"), holds(GsdSetup{}));

KAV_CASE(parse_reboot)(line("kav", "reboot", "myid"),
                       expect<Reboot>("expected Reboot, got "),
                       present<&Reboot::id>("myid"));

KAV_CASE(parse_reboot_without_id)(line("kav", "reboot"), expect<Reboot>("expected Reboot, got "), absent<&Reboot::id>());

KAV_CASE(parse_stash)(line("kav", "stash", "myid"),
                      expect<Stash>("expected Stash, got "),
                      equals<&Stash::id>("myid"),
                      absent<&Stash::has_psyche>());

// `has_psyche` is a positional that keeps its word, not a switch: the field must hold the text
// itself, and it is empty when the word is left out, as in the case above.
KAV_CASE(parse_stash_with_psyche)(line("kav", "stash", "myid", "has_psyche"),
                                  expect<Stash>("expected Stash, got "),
                                  equals<&Stash::id>("myid"),
                                  present<&Stash::has_psyche>("has_psyche"));

KAV_CASE(parse_session_resume)(line("kav", "session-resume"), holds(SessionResume{}));

// --- Live commands

KAV_CASE(parse_live_start)(line("kav", "live", "start", "waffle"),
                           expect<live::Start>("expected Live Start, got "),
                           equals<&live::Start::id>("waffle"),
                           absent<&live::Start::period>());

// The line carries the text `600`, the check a number: present converts 600 to the field's type at
// compile time, so the parsed values are compared, not their spelling.
KAV_CASE(parse_live_start_period)(line("kav", "live", "start", "waffle", "--period", "600"),
                                  expect<live::Start>("expected Live Start, got "),
                                  equals<&live::Start::id>("waffle"),
                                  present<&live::Start::period>(600));

// live::Stop is another type than the top-level Stop. It is not among the top-level commands, so
// find_command looks for it inside the group that the chosen command holds; a top-level Stop would
// fail here with the prefix.
KAV_CASE(parse_live_stop)(line("kav", "live", "stop", "myid"),
                          expect<live::Stop>("expected Live Stop, got "),
                          present<&live::Stop::id>("myid"),
                          switch_off<&live::Stop::all>());

KAV_CASE(parse_live_stop_all)(line("kav", "live", "stop", "--all"),
                              expect<live::Stop>("expected Live Stop, got "),
                              absent<&live::Stop::id>(),
                              switch_on<&live::Stop::all>());

// No checks follow, so in_order() yields an empty Failure and the case passes as soon as the
// command found is a live::List.
KAV_CASE(parse_live_list)(line("kav", "live", "list"), expect<live::List>("expected Live List, got "));

KAV_CASE(parse_live_commune)(line("kav", "live", "commune", "selfid"),
                             expect<live::Commune>("expected Live Commune, got "),
                             present<&live::Commune::self_id>("selfid"));

KAV_CASE(parse_live_commune_no_id)(line("kav", "live", "commune"),
                                   expect<live::Commune>("expected Live Commune, got "),
                                   absent<&live::Commune::self_id>());

// The first word goes to self_id and the rest are gathered in order. The list check compares
// length as well as items, so a lost or an added word fails.
KAV_CASE(parse_live_amend_signoff)(line("kav", "live", "amend-signoff", "doyle", "extra", "work", "done"),
                                   expect<live::AmendSignoff>("expected Live AmendSignoff, got "),
                                   equals<&live::AmendSignoff::self_id>("doyle"),
                                   list<&live::AmendSignoff::message>("extra", "work", "done"));

KAV_CASE(parse_live_pulse_wait)(line("kav", "live", "pulse-wait", "120"),
                                expect<live::PulseWait>("expected Live PulseWait, got "),
                                equals<&live::PulseWait::seconds>(120));

KAV_CASE(parse_live_list_psyches)(line("kav", "live", "list-psyches"), expect<live::ListPsyches>("expected Live ListPsyches, got "));

// The trailing words must stay two items; one item holding `summary text` would not match.
KAV_CASE(parse_live_context_save)(line("kav", "live", "context-save", "selfid", "summary", "text"),
                                  expect<live::ContextSave>("expected Live ContextSave, got "),
                                  equals<&live::ContextSave::self_id>("selfid"),
                                  list<&live::ContextSave::summary>("summary", "text"));

KAV_CASE(parse_live_psyche_download)(line("kav", "live", "psyche-download", "selfid"),
                                     expect<live::PsycheDownload>("expected Live PsycheDownload, got "),
                                     present<&live::PsycheDownload::self_id>("selfid"));

KAV_CASE(parse_live_clear_psyche)(line("kav", "live", "clear-psyche", "selfid"),
                                  expect<live::ClearPsyche>("expected Live ClearPsyche, got "),
                                  present<&live::ClearPsyche::self_id>("selfid"));

// `id` is a plain field here, unlike the optional one of live::Stop, so it is checked with equals.
KAV_CASE(parse_live_revive)(line("kav", "live", "revive", "myid"),
                            expect<live::Revive>("expected Live Revive, got "),
                            equals<&live::Revive::id>("myid"),
                            absent<&live::Revive::period>());

KAV_CASE(parse_live_revive_period)(line("kav", "live", "revive", "myid", "--period", "300"),
                                   expect<live::Revive>("expected Live Revive, got "),
                                   equals<&live::Revive::id>("myid"),
                                   present<&live::Revive::period>(300));

// --- A line that must be refused

KAV_CASE(reject_unknown_subcommand)(line("kav", "foobar"), rejected("unknown subcommand 'foobar' should fail to parse"));

// clang-format on

constexpr std::size_t declared_cases = __COUNTER__ - first_case;
// After the last case the counter stands one past that case's value: 43 cases use first_case to
// first_case + 42, and this reading gives first_case + 43, a difference of 43. Adding or removing
// a case therefore means changing case_count too.
static_assert(declared_cases == case_count, "cli_parse declares exactly its 43 cases");

// The path of this file from the project's root.
constexpr std::string_view source_file = [] {
  // __FILE__ is the path as the compiler was given it, so it may be absolute or relative.
  constexpr std::string_view path = __FILE__;
  // The slash is joined to the macro by literal concatenation, so KAV_SOURCE_DIR must be a string
  // literal. It also keeps a root `/w/kav` from matching a file under `/w/kav2`.
  constexpr std::string_view root = KAV_SOURCE_DIR "/";
  // With the root `/w/kav/`, `/w/kav/suite/cli_parse.cpp` becomes `suite/cli_parse.cpp`; a path
  // that does not begin with the root is kept whole.
  return path.starts_with(root) ? path.substr(root.size()) : path;
}();

// Parses the case's words and gives the reason for a failure, or nothing. The type of the case's
// expectation selects the failure_of overload that judges the result. Each call parses anew, so it
// does not depend on an earlier run.
template <std::size_t Index>
Failure case_outcome() {
  return failure_of(case_at<Index>);
}

// The reporting form of case_outcome: a pass returns silently, and a failure is handed on with the
// line of the case's KAV_CASE, so that the report points at the declaration and not at this
// function.
template <std::size_t Index>
void run_case() {
  if (Failure failure = case_outcome<Index>()) {
    fail_running_case(source_file, case_at<Index>.site.line, *failure);
  }
}

// Turns a case, whose type is its own, into plain data and two function pointers, so that all
// cases fit in one array of a single type. The pointers are instantiated for this Index and keep
// leading to the right case wherever the descriptor is moved.
template <std::size_t Index>
constexpr CaseDescriptor descriptor() {
  constexpr CaseSite site = case_at<Index>.site;
  // The start and end enclose the name on its line, the end column being one past its last
  // character. `KAV_CASE(` has 9 characters, so a name starts at column 10, and `parse_list`, 10
  // characters long, ends at column 20.
  return {
      .name = site.name,
      .source_file = source_file,
      .start_line = site.line,
      .start_column = site.column,
      .end_line = site.line,
      .end_column = site.column + static_cast<unsigned>(site.name.size()),
      .ignored = std::nullopt,
      .expected_failure = PassExpected{},
      .kind = CaseKind::integration_test,
      .documentation_test = {.compile_must_fail = false, .do_not_run = false},
      .argv = case_at<Index>.argv.words,
      .runner = &run_case<Index>,
      .outcome = &case_outcome<Index>,
  };
}

// Makes a descriptor for each index and orders them by name, all during compilation. A place in
// the result is therefore not a case_at index: parse_ask_alias is declared fifteenth, at index 14,
// and comes out first.
template <std::size_t... Index>
constexpr std::array<CaseDescriptor, sizeof...(Index)> sorted_by_name(
    std::index_sequence<Index...> /*cases*/) {
  std::array<CaseDescriptor, sizeof...(Index)> registry{descriptor<Index>()...};
  std::sort(registry.begin(), registry.end(), [](const auto& a, const auto& b) {
    return a.name < b.name;
  });
  return registry;
}

// Compares neighbours only, so the registry must already be sorted by name, which brings equal
// names together.
constexpr bool names_are_unique(std::span<const CaseDescriptor> registry) {
  return std::adjacent_find(registry.begin(), registry.end(), [](const auto& a, const auto& b) {
           return a.name == b.name;
         }) == registry.end();
}

}  // namespace

// The indexes run from 0 to case_count - 1, the same range that the check on declared_cases proves
// to be filled.
constexpr std::array<CaseDescriptor, case_count> CASE_REGISTRY =
    sorted_by_name(std::make_index_sequence<case_count>{});
// KAV_CASE uses the name only as text and tells cases apart by index, so without this check two
// cases could share a name and still compile.
static_assert(names_are_unique(CASE_REGISTRY), "every case has a name of its own");

}  // namespace kav::suite
