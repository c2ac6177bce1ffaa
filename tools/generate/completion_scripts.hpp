// Completion scripts for bash, zsh and fish, written from the completion tree. Each script holds
// the tree as data and one walk over the words typed so far, the same walk in every shell.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "generate/completion_tree.hpp"

namespace kav::generate {

// `program` is the command being completed, the name of the tree's root.
[[nodiscard]] std::string bash_completion(std::span<const Node> tree, std::string_view program);
[[nodiscard]] std::string zsh_completion(std::span<const Node> tree, std::string_view program);
[[nodiscard]] std::string fish_completion(std::span<const Node> tree, std::string_view program);

}  // namespace kav::generate
