/*
 * Turns a command grammar into a shell's completion script: the spec is flattened into a tree of
 * nodes, which is passed on with the program names to the writer of the script; the remaining
 * functions convert shell names and give the script's relative install path.
 */
#include "cmdline/generate/completion.hpp"

#include "cmdline/generate/completion_tree.hpp"
#include "cmdline/generate/scripts.hpp"

namespace cmdline::generate {

std::string_view shell_name(Shell shell) noexcept {
  switch (shell) {
    case Shell::bash: return "bash";
    case Shell::zsh: return "zsh";
    case Shell::fish: return "fish";
  }
  return "bash";
}

// Compares with shell_name's own spellings, so the two agree; the match is exact, and "Bash" gives
// nullopt.
std::optional<Shell> shell_named(std::string_view name) noexcept {
  for (const Shell shell : all_shells) {
    if (shell_name(shell) == name) {
      return shell;
    }
  }
  return std::nullopt;
}

std::string completion_script(Shell shell,
                              const CommandSpec& root,
                              const CompletionOptions& options) {
  // Must outlive `programs`, which may be a view of it until the script is made.
  const std::array root_alone{root.name};
  const std::span<const std::string_view> programs =
      options.programs.empty() ? std::span<const std::string_view>(root_alone) : options.programs;
  const std::vector<Node> tree = completion_tree(root, options.syntax);
  return script(shell, tree, programs, options);
}

std::string completion_file(Shell shell, std::string_view program) {
  const std::string name(program);
  switch (shell) {
    case Shell::bash: return "bash-completion/completions/" + name;
    case Shell::zsh: return "zsh/site-functions/_" + name;
    case Shell::fish: return "fish/vendor_completions.d/" + name + ".fish";
  }
  return {};
}

}  // namespace cmdline::generate
