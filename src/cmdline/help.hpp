// The texts that describe a command: its help and its version, laid out for a width and styled for
// a terminal when the TextLayout says so. It knows nothing of errors (error_text.hpp); message.hpp
// chooses between them.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "cmdline/layout.hpp"
#include "cmdline/rejection.hpp"
#include "cmdline/spec.hpp"
#include "cmdline/usage.hpp"

namespace cmdline {

// The help of the path's last command: its about text, usage, commands, arguments and options.
[[nodiscard]] std::string help_text(const CommandPath& path, TextLayout layout = {});
// The version of the path's last command after the program's name: "greet 1.0".
[[nodiscard]] std::string version_text(const CommandPath& path);

}  // namespace cmdline
