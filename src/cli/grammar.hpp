// The kav command tree, derived from the command declarations of each family: one CommandSpec per
// model struct, the children of a command being the commands of its group, in their order. All of
// it is constant data, checked when the program is compiled (grammar.cpp).
#pragma once

#include "cli/grammar/live.hpp"
#include "cli/grammar/messaging.hpp"
#include "cli/grammar/session.hpp"
#include "cli/model.hpp"
#include "cmdline/derive.hpp"
#include "cmdline/spec.hpp"

namespace kav::cli {

using cmdline::command_spec;
using cmdline::declaration;

// The root of the kav command tree.
[[nodiscard]] const cmdline::CommandSpec& grammar() noexcept;

}  // namespace kav::cli
