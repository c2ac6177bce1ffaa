// The manual page, in man(7) macros, written from the declarations.
#pragma once

#include <string>
#include <string_view>

#include "cmdline/spec.hpp"

namespace kav::generate {

// `date` is shown as written, in the page's footer ("2025-01-31").
[[nodiscard]] std::string man_page(const cmdline::CommandSpec& root, std::string_view date);

}  // namespace kav::generate
