// The completion script of each shell, written from the completion tree: the tree's tables in the
// shell's own syntax, then the shell's walk (scripts/completion.SHELL) filled in. `programs` holds
// one name or more (CompletionOptions::programs); `options` says the rest.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "cmdline/generate/completion.hpp"
#include "cmdline/generate/completion_tree.hpp"

namespace cmdline::generate {

[[nodiscard]] std::string bash_completion(std::span<const Node> tree,
                                          std::span<const std::string_view> programs,
                                          const CompletionOptions& options);
[[nodiscard]] std::string zsh_completion(std::span<const Node> tree,
                                         std::span<const std::string_view> programs,
                                         const CompletionOptions& options);
[[nodiscard]] std::string fish_completion(std::span<const Node> tree,
                                          std::span<const std::string_view> programs,
                                          const CompletionOptions& options);

}  // namespace cmdline::generate
