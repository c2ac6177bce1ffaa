// What every grammar has without declaring it: the help switch of every command, the version
// switch of a command that has a version, and the `help` command of every command with commands
// of its own. The parser, help, the grammar's check and the generators all read this one table.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "cmdline/error.hpp"
#include "cmdline/spec.hpp"
#include "cmdline/value.hpp"

namespace kav::cmdline {

struct BuiltinSwitch {
  std::string_view long_name;
  char short_name;
  std::string_view help;
  ErrorKind request;  // what the parse gives when the switch is on the line
};

inline constexpr BuiltinSwitch help_switch{.long_name = "help",
                                           .short_name = 'h',
                                           .help = "Print help",
                                           .request = ErrorKind::display_help};
inline constexpr BuiltinSwitch version_switch{.long_name = "version",
                                              .short_name = 'V',
                                              .help = "Print version",
                                              .request = ErrorKind::display_version};

namespace detail {
inline constexpr std::array builtin_switch_table{help_switch, version_switch};

inline constexpr ArgSpec help_command_args[] = {{
    .id = "command",
    .value_name = "COMMAND",
    .help = "Print help for the subcommand(s)",
    .kind = &text_kind,
    .action = Action::append,
    .positional = true,
    .trailing = true,
}};
}  // namespace detail

// Every builtin switch, whichever command has it.
inline constexpr std::span<const BuiltinSwitch> all_builtin_switches{detail::builtin_switch_table};

// The switches that `command` answers to without declaring them: help, and the version when the
// command has one.
[[nodiscard]] constexpr std::span<const BuiltinSwitch> builtin_switches(
    const CommandSpec& command) noexcept {
  return all_builtin_switches.first(command.version.empty() ? 1 : 2);
}

// The `help` child that every command with children answers to. It takes the names of the
// commands whose help to show; under a command without children, `help` is an unknown word.
inline constexpr CommandSpec help_command{
    .name = "help",
    .about = "Print this message or the help of the given subcommand(s)",
    .args = detail::help_command_args,
};

[[nodiscard]] constexpr bool has_help_command(const CommandSpec& command) noexcept {
  return !command.children.empty();
}

}  // namespace kav::cmdline
