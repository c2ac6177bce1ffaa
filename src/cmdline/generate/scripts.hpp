// The completion script of each shell, written from the completion tree: its template
// (scripts/completion.SHELL) filled in with the tree's tables, the rule of option words and the
// names of the programs it completes. `programs` holds one name or more
// (CompletionOptions::programs); `options` says the rest.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "cmdline/generate/completion.hpp"
#include "cmdline/generate/completion_tree.hpp"

namespace cmdline::generate {

[[nodiscard]] std::string script(Shell shell,
                                 std::span<const Node> tree,
                                 std::span<const std::string_view> programs,
                                 const CompletionOptions& options);

}  // namespace cmdline::generate
