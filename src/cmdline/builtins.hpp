// What every grammar has without declaring it: the help switch of every command, the version
// switch of a command that has a version, and the `help` command of every command with commands
// of its own. The parser, help, the grammar's check and the generators all read this one table.
#pragma once

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

#include "cmdline/error.hpp"
#include "cmdline/spec.hpp"
#include "cmdline/syntax.hpp"
#include "cmdline/value.hpp"
#include "cmdline/wording.hpp"

namespace cmdline {

// A switch that the engine answers itself, with a text rather than a value.
struct BuiltinSwitch {
  std::string_view long_name;
  char short_name;
  std::string_view help;  // its line in help, as a declared switch has one
  ErrorKind request;      // what the parse gives when the switch is on the line
};

// -h, --help on every command; -V, --version on a command that declares a version.
inline constexpr BuiltinSwitch help_switch{.long_name = "help",
                                           .short_name = 'h',
                                           .help = wording::help_switch_help,
                                           .request = ErrorKind::display_help};
inline constexpr BuiltinSwitch version_switch{.long_name = "version",
                                              .short_name = 'V',
                                              .help = wording::version_switch_help,
                                              .request = ErrorKind::display_version};

namespace detail {
inline constexpr std::array builtin_switch_table{help_switch, version_switch};

inline constexpr ArgSpec help_command_args[] = {{
    .id = "command",
    .value_name = "COMMAND",
    .help = wording::help_command_names_help,
    .kind = &text_kind,
    .action = Action::append,
    .positional = true,
    .trailing = true,
}};
}  // namespace detail

namespace detail {
template <const BuiltinSwitch& Switch>
inline constexpr auto long_option_chars = [] {
  std::array<char, word_syntax.long_prefix.size() + Switch.long_name.size()> chars{};
  std::ranges::copy(word_syntax.long_prefix, chars.begin());
  std::ranges::copy(Switch.long_name, chars.begin() + word_syntax.long_prefix.size());
  return chars;
}();
}  // namespace detail

// "--help", "--version": a switch's long option, spelled out when the program is compiled, for the
// texts that name it.
template <const BuiltinSwitch& Switch>
inline constexpr std::string_view switch_option{detail::long_option_chars<Switch>.data(),
                                                detail::long_option_chars<Switch>.size()};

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
    .about = wording::help_command_about,
    .args = detail::help_command_args,
};

// Whether `help` is a word that `command` takes (see help_command).
[[nodiscard]] constexpr bool has_help_command(const CommandSpec& command) noexcept {
  return !command.children.empty();
}

// Calls visit(name, command) for every name among `children` that a person is shown (and so may
// be suggested for a near miss, or offered by a shell), with the command it chooses: each visible
// child's name and visible aliases, in order, then `help`, which every command with children has.
template <class Visit>
constexpr void for_each_shown_name(std::span<const CommandSpec* const> children, Visit&& visit) {
  for (const CommandSpec* child : children) {
    if (!is_visible(*child)) {
      continue;
    }
    visit(child->name, *child);
    for (const AliasSpec& alias : child->aliases) {
      if (is_visible(alias, *child)) {
        visit(alias.name, *child);
      }
    }
  }
  if (!children.empty()) {
    visit(help_command.name, help_command);
  }
}

}  // namespace cmdline
