/*
 * Turns a shell and a registration into the script that sets up completion there. The shell picks
 * a constant dialect (shim, quoting function, list form), and the script is that shim with its
 * placeholders filled from the registration. No call changes shared state, so order doesn't
 * matter.
 */
#include "cmdline/registration.hpp"

#include "cmdline/shell_text.hpp"
#include "cmdline/shims.hpp"

namespace cmdline {

std::string_view shell_name(Shell shell) noexcept {
  switch (shell) {
    case Shell::bash: return "bash";
    case Shell::zsh: return "zsh";
    case Shell::fish: return "fish";
  }
  return "bash";
}

std::optional<Shell> shell_named(std::string_view name) noexcept {
  // Compares through shell_name, so both directions share one spelling; the match is exact, and
  // "Bash" gives nothing.
  for (const Shell shell : all_shells) {
    if (shell_name(shell) == name) {
      return shell;
    }
  }
  return std::nullopt;
}

namespace {

using Quote = std::string (*)(std::string_view);

// A shell's shim, and how its words are quoted.
struct Dialect {
  std::string_view shim;
  Quote quote;
  std::string_view command;  // one command completed, as the registration lists it (@WORD@)
};

const Dialect& dialect_of(Shell shell) noexcept {
  // Static, so the reference returned outlives the call.
  static constexpr Dialect bash{.shim = bash_shim, .quote = &posix_quoted, .command = "@WORD@"};
  static constexpr Dialect zsh{.shim = zsh_shim, .quote = &posix_quoted, .command = "@WORD@"};
  static constexpr Dialect fish{.shim = fish_shim, .quote = &fish_quoted, .command = "-c @WORD@"};
  switch (shell) {
    case Shell::bash: return bash;
    case Shell::zsh: return zsh;
    case Shell::fish: return fish;
  }
  return bash;
}

}  // namespace

std::string registration_script(Shell shell, const Registration& registration) {
  const Dialect& dialect = dialect_of(shell);
  const std::span<const std::string_view> commands = registration.commands;
  std::string listed;
  std::string names;
  std::string named;
  for (const std::string_view command : commands) {
    // Taken before `listed` grows, since `names` uses it too. For commands a and b, `names`
    // becomes "a b" and `named` "a and b", both unquoted; only `listed` holds quoted words, each
    // after its own -c for fish.
    const std::string_view between = listed.empty() ? "" : " ";
    listed += between;
    listed += fill(dialect.command, {{"WORD", dialect.quote(command)}});
    names += between;
    names += command;
    named += named.empty() ? "" : " and ";
    named += command;
  }
  // With no commands the lists stay empty, and front() would be undefined, so the program names
  // the function.
  const std::string function =
      shell_identifier(commands.empty() ? registration.program : commands.front());
  return fill(dialect.shim,
              {{"PROGRAMS", named},
               {"NAMES", names},
               {"NOTICE", generated_notice(registration.generator)},
               {"FN", function},
               {"COMMANDS", listed},
               {"PROGRAM", dialect.quote(registration.program)}});
}

}  // namespace cmdline
