// The text of a rejection, written from its facts for the screen that shows it: the help or the
// version asked for (help.hpp), or an error in its frame (error_text.hpp). The one place that
// chooses between them.
#pragma once

#include <string>

#include "cmdline/error.hpp"
#include "cmdline/error_text.hpp"
#include "cmdline/help.hpp"
#include "cmdline/layout.hpp"
#include "cmdline/rejection.hpp"

namespace cmdline {

// The text of `rejection` at `layout`: the help or the version asked for, or the framed error.
[[nodiscard]] std::string message(const Rejection& rejection, TextLayout layout = {});

// The reason alone, without the frame: "the subcommand 'x' wasn't recognized", as a binding's
// failure is told. For a help or version request, its text.
[[nodiscard]] std::string reason(const Rejection& rejection);

// The rejection as a ParseError: its kind, and its text at `layout`.
[[nodiscard]] ParseError to_parse_error(const Rejection& rejection, TextLayout layout = {});

}  // namespace cmdline
