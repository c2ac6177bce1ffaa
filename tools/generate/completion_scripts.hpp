// Completion scripts for bash, zsh and fish, written from the completion tree. Each script holds
// the tree as data and one walk over the words typed so far, the same walk in every shell. The
// walk reads option words by `syntax`, the rule the parser reads them by; the tree is to be made
// with the same.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "cmdline/syntax.hpp"
#include "generate/completion_tree.hpp"

namespace kav::generate {

// `program` is the command being completed, the name of the tree's root.
[[nodiscard]] std::string bash_completion(std::span<const Node> tree,
                                          std::string_view program,
                                          const cmdline::WordSyntax& syntax = cmdline::word_syntax);
[[nodiscard]] std::string zsh_completion(std::span<const Node> tree,
                                         std::string_view program,
                                         const cmdline::WordSyntax& syntax = cmdline::word_syntax);
[[nodiscard]] std::string fish_completion(std::span<const Node> tree,
                                          std::string_view program,
                                          const cmdline::WordSyntax& syntax = cmdline::word_syntax);

}  // namespace kav::generate
