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

// `programs` are the commands completed, each of which takes the words of the tree: the first is
// the tree's root and names the script's functions, any other a program that reads the same
// words (kav-parse). One script completes them all, and is installed under each one's name where
// the shell looks for the completion of a command by its name.
[[nodiscard]] std::string bash_completion(std::span<const Node> tree,
                                          std::span<const std::string_view> programs,
                                          const cmdline::WordSyntax& syntax = cmdline::word_syntax);
[[nodiscard]] std::string zsh_completion(std::span<const Node> tree,
                                         std::span<const std::string_view> programs,
                                         const cmdline::WordSyntax& syntax = cmdline::word_syntax);
[[nodiscard]] std::string fish_completion(std::span<const Node> tree,
                                          std::span<const std::string_view> programs,
                                          const cmdline::WordSyntax& syntax = cmdline::word_syntax);

}  // namespace kav::generate
