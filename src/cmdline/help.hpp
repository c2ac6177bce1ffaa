// The texts that describe a command: its help, its usage and its version, laid out for a width and
// styled for a terminal when the TextLayout says so.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "cmdline/layout.hpp"
#include "cmdline/rejection.hpp"
#include "cmdline/spec.hpp"

namespace cmdline {

// Whether an argument's help already names its default, as in "(default: 500)": then help does
// not add "[default: 500]", and nothing that describes the argument says it twice.
[[nodiscard]] bool help_names_default(const ArgSpec& arg) noexcept;

// "--timeout <TIMEOUT>", "--deferred", "<ID>", "[MESSAGE]...": an argument as usage shows it.
[[nodiscard]] std::string display_name(const ArgSpec& arg);
// The same, appended to `out`, for a text made in one string.
void append_display_name(std::string& out, const ArgSpec& arg);

// The help of the path's last command: its about text, usage, commands, arguments and options.
[[nodiscard]] std::string help_text(const CommandPath& path, TextLayout layout = {});
// The version of the path's last command after the program's name: "kav 1.9.7".
[[nodiscard]] std::string version_text(const CommandPath& path);

// "Usage: kav poll [OPTIONS] <ID> [MODE]", on a line of its own: the usage of the path's last
// command, which help and the frame of an error both show.
void write_usage_line(TextFlow& flow, const CommandPath& path);

}  // namespace cmdline
