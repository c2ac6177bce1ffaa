// The scripts that register a program's completion with a shell. Each is a shim: it passes the
// words before the cursor, as the shell will pass them, to the program in completion mode
// (completion_mode.hpp), and shows the program's answer. It holds no rule of any grammar, so a
// program's completion is the parser's own reading of its line.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace cmdline {

// A shell that a program's completion is registered with.
enum class Shell : std::uint8_t { bash, zsh, fish };

// Every shell that a script is written for.
inline constexpr std::array all_shells{Shell::bash, Shell::zsh, Shell::fish};

// "bash", "zsh", "fish": the shell's name, as CMDLINE_COMPLETE and a generator's line take it.
[[nodiscard]] std::string_view shell_name(Shell shell) noexcept;

// The shell called `name`, if it is one of all_shells.
[[nodiscard]] std::optional<Shell> shell_named(std::string_view name) noexcept;

// What a registration script completes, and whom it asks.
struct Registration {
  // The commands completed, the first naming the script's functions; others read the same words
  // (a front end, say).
  std::span<const std::string_view> commands;
  // The program that answers, and only it: a name looked up on PATH, or an absolute path. Never
  // the word that the user typed, which may be any program in any folder.
  std::string_view program;
  // The program that wrote the script, named in its notice that it is not to be edited; empty for
  // a script that a program prints of itself.
  std::string_view generator{};
};

// The script that registers `registration` with `shell`.
[[nodiscard]] std::string registration_script(Shell shell, const Registration& registration);

}  // namespace cmdline
