/*
 * Maps each ErrorKind to a string literal spelled like its enumerator, so the returned view stays
 * valid for the whole run; the switch has no default, which lets compilers that check enum
 * switches point out a kind added without a name.
 */
#include "cmdline/error.hpp"

namespace cmdline {

std::string_view name_of(ErrorKind kind) noexcept {
  switch (kind) {
    case ErrorKind::display_help: return "display_help";
    case ErrorKind::display_help_on_empty: return "display_help_on_empty";
    case ErrorKind::display_version: return "display_version";
    case ErrorKind::missing_required_argument: return "missing_required_argument";
    case ErrorKind::missing_subcommand: return "missing_subcommand";
    case ErrorKind::unrecognized_subcommand: return "unrecognized_subcommand";
    case ErrorKind::unknown_argument: return "unknown_argument";
    case ErrorKind::unexpected_argument: return "unexpected_argument";
    case ErrorKind::missing_value: return "missing_value";
    case ErrorKind::invalid_value: return "invalid_value";
    case ErrorKind::switch_with_value: return "switch_with_value";
    case ErrorKind::repeated_argument: return "repeated_argument";
    case ErrorKind::result_too_small: return "result_too_small";
    case ErrorKind::unbound_value: return "unbound_value";
    case ErrorKind::unbound_subcommand: return "unbound_subcommand";
  }
  // Reached only by a value that is no enumerator, such as one cast from an integer.
  return "unknown";
}

}  // namespace cmdline
