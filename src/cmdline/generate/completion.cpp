/*
 * Fills in the defaults of a completion request and leaves the script's text to
 * registration_script; the install path is worked out separately, from the shell and one program
 * name.
 */
#include "cmdline/generate/completion.hpp"

#include <array>

namespace cmdline::generate {

std::string completion_script(Shell shell,
                              const CommandSpec& root,
                              const CompletionOptions& options) {
  // A named local, since `programs` may only view it: it has to live until registration_script
  // returns.
  const std::array root_alone{root.name};
  const std::span<const std::string_view> programs =
      options.programs.empty() ? std::span<const std::string_view>(root_alone) : options.programs;
  // `programs` holds at least the root's name here, so front() is valid.
  return registration_script(shell,
                             {.commands = programs,
                              .program = options.asks.empty() ? programs.front() : options.asks,
                              .generator = options.generator});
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
