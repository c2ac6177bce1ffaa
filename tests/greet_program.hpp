// greet, the engine's example program (examples/greet.cpp), as the tests reach it: its grammar
// and its parse, from its own declarations.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "cmdline/rejection.hpp"
#include "cmdline/spec.hpp"

namespace kav::test::greet {

// The root of greet's command line.
[[nodiscard]] const cmdline::CommandSpec& grammar() noexcept;

// What greet makes of the line `argv` (element 0 the program's name): nothing when it takes the
// line, else the rejection, whose views point into `argv`.
[[nodiscard]] std::optional<cmdline::Rejection> rejection(std::span<const std::string_view> argv);

}  // namespace kav::test::greet
