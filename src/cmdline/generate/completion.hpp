// The installed completion scripts of a command line for bash, zsh and fish. Each is the shim that
// the program itself prints in completion mode (registration.hpp), asking the program by its name
// on PATH: the program completes its own line, so the script holds no rule of the grammar.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "cmdline/registration.hpp"
#include "cmdline/spec.hpp"

namespace cmdline::generate {

using cmdline::all_shells;
using cmdline::Shell;
using cmdline::shell_name;
using cmdline::shell_named;

// What a completion script completes, and whom it asks.
struct CompletionOptions {
  // The commands completed; empty for the root's name alone. The first names the script's
  // functions; any other is a program that reads the same words (a front end, say). One script
  // completes them all: it is installed under the name of each where the shell looks for a
  // command's completion by its name (completion_file).
  std::span<const std::string_view> programs{};
  // The program asked, by its name on PATH; empty for the first of the programs.
  std::string_view asks{};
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
