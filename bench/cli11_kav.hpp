// The kav command line declared a second time, with CLI11, as far as CLI11 can say it: the
// yardstick that parse_cli is measured against. The names, texts and defaults are read from the
// kav declarations; only which CLI11 call expresses each argument, and which variable it fills,
// are written here. CLI11 writes each value into a plain variable (a field of one value per
// command); to_cli turns those variables into the model afterwards, so that the cost of a parse is
// CLI11's alone. What CLI11 cannot express is in bench/README.md.
#pragma once

#include <CLI/CLI.hpp>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <variant>

#include "cli/model.hpp"

namespace kav::bench {

template <class Enumeration>
struct slots_of;
template <class... Variants>
struct slots_of<std::variant<Variants...>> {
  using type = std::tuple<Variants...>;
};

// One value of every command, in the order of its enumeration.
using CommandSlots = slots_of<cli::Commands::variant>::type;
using LiveSlots = slots_of<cli::LiveCommands::variant>::type;

struct Cli11Values {
  CommandSlots commands;
  LiveSlots live;
  std::optional<std::size_t> command;       // index in Commands of the command CLI11 selected
  std::optional<std::size_t> live_command;  // index in LiveCommands, for `live`
};

// How CLI11 judged a line.
enum class Verdict : std::uint8_t { accepted, display, refused };

// A command as CLI11 holds it, whose arguments are added by their declared ids.
class DeclaredCommand;

class Cli11Kav {
 public:
  // Declares the whole grammar; this is the "build" of a parse that builds afresh.
  Cli11Kav();
  // CLI11 holds the addresses of the variables it writes into.
  Cli11Kav(const Cli11Kav&) = delete;
  Cli11Kav& operator=(const Cli11Kav&) = delete;
  Cli11Kav(Cli11Kav&&) = delete;
  Cli11Kav& operator=(Cli11Kav&&) = delete;
  ~Cli11Kav() = default;

  // Element 0 is the program name. The values of an accepted line are in values() until the next
  // parse; display is a request for help or version text.
  Verdict parse(std::span<const std::string_view> argv);
  [[nodiscard]] const Cli11Values& values() const noexcept { return values_; }
  [[nodiscard]] std::string help() const { return app_.help(); }

 private:
  void forget_last_line();
  void declare_messaging();
  void declare_sessions();
  void declare_live(CLI::App& live);

  template <class Command>
  DeclaredCommand command();
  template <class Command>
  DeclaredCommand live_command(CLI::App& live);
  template <class Command>
  Command& slot() {
    return std::get<Command>(values_.commands);
  }
  template <class Command>
  Command& live_slot() {
    return std::get<Command>(values_.live);
  }

  Cli11Values values_;
  CLI::App app_;
};

// The model value of an accepted line.
[[nodiscard]] cli::Cli to_cli(const Cli11Values& values);

}  // namespace kav::bench
