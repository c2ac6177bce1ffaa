// The texts the parser shows: help, usage, version, and the frame of every error.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "cli/cmdline/spec.hpp"

namespace kav::cmdline {

// The commands from the root to the one a text is about, and the program name shown for the root.
struct CommandPath {
  std::string_view program;
  std::span<const CommandSpec* const> commands;  // the root first; never empty

  [[nodiscard]] const CommandSpec& back() const noexcept { return *commands.back(); }
};

// The `help` child that every command with children answers to.
inline constexpr std::string_view help_command_name = "help";

extern const CommandSpec help_command;

// "--timeout <TIMEOUT>", "--deferred", "<ID>", "[MESSAGE]...": an argument as usage shows it.
[[nodiscard]] std::string display_name(const ArgSpec& arg);

[[nodiscard]] std::string usage_text(const CommandPath& path);
[[nodiscard]] std::string help_text(const CommandPath& path);
[[nodiscard]] std::string version_text(const CommandPath& path);

// "error: <what>", then the usage of the command and a pointer to its help.
[[nodiscard]] std::string error_text(const CommandPath& path, std::string_view what);

// Appends a word of the line in single quotes, escaped so that no byte of it can act on a
// terminal or hide itself.
void append_quoted(std::string& out, std::string_view word);

}  // namespace kav::cmdline
