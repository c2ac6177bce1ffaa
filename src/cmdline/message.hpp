// The text of a rejection, written from its facts for the screen that shows it: the help or the
// version asked for, or an error with its tips, the usage and a pointer to help. Every message
// the engine shows is worded here, and nowhere else.
#pragma once

#include <string>
#include <string_view>

#include "cmdline/error.hpp"
#include "cmdline/layout.hpp"
#include "cmdline/rejection.hpp"

namespace kav::cmdline {

[[nodiscard]] std::string message(const Rejection& rejection, TextLayout layout = {});

// The rejection as a ParseError: its kind, and its text at `layout`.
[[nodiscard]] ParseError to_parse_error(const Rejection& rejection, TextLayout layout = {});

// A binding's failure as a ParseError: its kind and its bare message, without the frame of an
// error of the parser (which it gets as a rejection's facts).
[[nodiscard]] ParseError to_parse_error(const BindingFailure& failure);

}  // namespace kav::cmdline
