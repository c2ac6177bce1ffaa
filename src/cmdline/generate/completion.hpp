// Completion scripts for bash, zsh and fish, written from the declarations of a command line. Each
// script holds the command tree as data and one walk over the words typed so far, the same walk in
// every shell: it reads the words as the parser reads them, and offers what the parser takes next
// (commands, options not yet given, file names where a value is a file), and nothing where the
// parser would refuse the line.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "cmdline/spec.hpp"
#include "cmdline/syntax.hpp"

namespace cmdline::generate {

// A shell that a completion script is written for.
enum class Shell : std::uint8_t { bash, zsh, fish };

// Every shell that a script is written for.
inline constexpr std::array all_shells{Shell::bash, Shell::zsh, Shell::fish};

// "bash", "zsh", "fish": the shell's name, as a generator's command line takes it.
[[nodiscard]] std::string_view shell_name(Shell shell) noexcept;

// The shell called `name`, if it is one of all_shells.
[[nodiscard]] std::optional<Shell> shell_named(std::string_view name) noexcept;

// What a completion script completes, and how it reads the words.
struct CompletionOptions {
  // The commands completed, each of which takes the words of the grammar; empty for the root's
  // name alone. The first names the script's functions; any other is a program that reads the
  // same words (a front end, say). One script completes them all: it is installed under the name
  // of each where the shell looks for a command's completion by its name (completion_file).
  std::span<const std::string_view> programs{};
  // The rule the walk reads option words by. The parser reads them by word_syntax alone, so another
  // rule makes a script that disagrees with it: that is for tests that the rule reaches the walk.
  WordSyntax syntax = word_syntax;
  // The program that writes the script, named in its notice that it is not to be edited.
  std::string_view generator{};
};

// The completion script of the command line `root` for `shell`.
[[nodiscard]] std::string completion_script(Shell shell,
                                            const CommandSpec& root,
                                            const CompletionOptions& options = {});

// Where the script that completes `program` goes for `shell`, below a share/ directory:
// "bash-completion/completions/NAME", "zsh/site-functions/_NAME" or
// "fish/vendor_completions.d/NAME.fish". bash and fish look for a command's completion by its
// name, so the script goes under the name of each program it completes; zsh reads the names from
// the script itself, so once, under the first.
[[nodiscard]] std::string completion_file(Shell shell, std::string_view program);

}  // namespace cmdline::generate
