// The kav command line written out with CLI11 alone, as a CLI11 user would write it: every
// command, name, alias, text, default and value type is spelled in cli11_kav_plain.cpp, and
// nothing is read from kav's declarations, so that compiling it costs CLI11 and the standard
// library only. Its values are plain structs of its own. cli11_kav_plain_test.cpp holds it to
// kav's grammar and to parse_cli's values; what CLI11 cannot express is in bench/README.md, as
// for the peer that reads kav's declarations (cli11_kav.hpp).
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace CLI {
class App;
}  // namespace CLI

namespace kav::bench::plain {

// The arguments of each command that has some; a command without arguments is known by its name.

struct Setup {
  std::string id;
  std::string mode = "listen";
};
struct Poll {
  std::string id;
  std::string mode = "listen";
  bool setup = false;
  bool live = false;
  bool psyche = false;
  std::uint64_t timeout = 500;
  std::optional<std::string> session_id;
  std::optional<std::uint64_t> pulse_interval;
};
struct Send {
  std::string target;
  std::optional<std::string> from;
  std::optional<std::string> reply_to;
  bool deferred = false;
};
struct Ring {
  std::string target;
  std::optional<std::string> from;
};
struct List {
  bool online = false;
};
struct Stop {
  std::optional<std::string> id;
  bool all = false;
};
struct CleanupSession {
  std::optional<std::string> session_id;
};
struct Reboot {
  std::optional<std::string> id;
};
struct Signoff {
  std::string id;
  std::optional<std::string> has_psyche;
};
struct Stash {
  std::string id;
  std::optional<std::string> has_psyche;
};
struct Reply {
  std::string sender;
  std::optional<std::string> my_id;
};
struct NewAlarm {
  std::string self_id;
  std::string time_spec;
  std::optional<std::filesystem::path> message_file;
  std::vector<std::string> message;
};
struct ListWorking {
  std::optional<std::string> self_id;
};
struct PsycheWrapper {
  std::string self_id;
  std::uint64_t period = 0;
  std::uint32_t gen = 0;
  std::string session_name;
};
struct SpineWrapper {
  std::string spine_id;
  std::string touch_id;
};
struct TouchWrapper {
  std::string spine_id;
  std::string touch_id;
};
struct Doctor {
  bool fix = false;
};
struct EchoCommune {
  std::string session_uuid;
  std::string self_id;
  std::string psyche_id;
};

namespace live {

struct Start {
  std::string id;
  std::optional<std::uint64_t> period;
};
struct Stop {
  std::optional<std::string> id;
  bool all = false;
};
struct Commune {
  std::optional<std::string> self_id;
};
struct PulseWait {
  std::uint64_t seconds = 0;
};
struct ContextSave {
  std::string self_id;
  std::vector<std::string> summary;
};
struct PsycheDownload {
  std::optional<std::string> self_id;
};
struct ClearPsyche {
  std::optional<std::string> self_id;
};
struct Revive {
  std::string id;
  std::optional<std::uint64_t> period;
};
struct BootSpine {
  std::string id;
};
struct Signoff {
  std::string id;
  std::optional<std::string> has_psyche;
  std::optional<std::string> message;
};
struct AmendSignoff {
  std::string self_id;
  std::vector<std::string> message;
};
struct Fork {
  std::string src;
  std::string new_id;
  std::optional<std::uint64_t> period;
};
struct PickSpec {
  std::optional<std::string> resolve;
};

}  // namespace live

struct LiveValues {
  live::Start start;
  live::Stop stop;
  live::Commune commune;
  live::PulseWait pulse_wait;
  live::ContextSave context_save;
  live::PsycheDownload psyche_download;
  live::ClearPsyche clear_psyche;
  live::Revive revive;
  live::BootSpine boot_spine;
  live::Signoff signoff;
  live::AmendSignoff amend_signoff;
  live::Fork fork;
  live::PickSpec pick_spec;
};

// What CLI11 writes into: one value of every command; a line fills the one it chooses.
struct Values {
  Setup setup;
  Poll poll;
  Send send;
  Ring ring;
  List list;
  Stop stop;
  CleanupSession cleanup_session;
  Reboot reboot;
  Signoff signoff;
  Stash stash;
  Reply reply;
  NewAlarm new_alarm;
  ListWorking list_working;
  PsycheWrapper psyche_wrapper;
  SpineWrapper spine_wrapper;
  TouchWrapper touch_wrapper;
  Doctor doctor;
  EchoCommune echo_commune;
  LiveValues live;
  std::string command;       // the name of the command chosen; empty when the line chose none
  std::string live_command;  // the one chosen under `live`
};

// Declares the whole grammar on `app`, binding every argument into `values`, which must outlive
// the app's parses.
void declare(CLI::App& app, Values& values);

// How CLI11 judged a line; display is a request for help or version text.
enum class Verdict : std::uint8_t { accepted, display, refused };

struct Parsed {
  Verdict verdict = Verdict::refused;
  Values values;  // those of an accepted line
};

// Element 0 is the program name. The grammar is declared afresh for the line.
[[nodiscard]] Parsed parse(std::span<const std::string_view> argv);

}  // namespace kav::bench::plain
