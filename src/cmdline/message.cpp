/*
 * Picks the text for a rejection by its kind: help, version, or else an error.
 */
#include "cmdline/message.hpp"

namespace cmdline {

std::string message(const Rejection& rejection, TextLayout layout) {
  switch (rejection.kind()) {
    case ErrorKind::display_help:
    case ErrorKind::display_help_on_empty: return help_text(rejection.path, layout);
    case ErrorKind::display_version: return version_text(rejection.path);
    default: return error_text(rejection, layout);
  }
}

std::string reason(const Rejection& rejection) {
  // These kinds give their whole text, in the default layout: 100 columns, no styles. The others
  // give the reason alone.
  if (is_request(rejection.kind()) || rejection.kind() == ErrorKind::display_help_on_empty) {
    return message(rejection);
  }
  return reason_alone(rejection);
}

ParseError to_parse_error(const Rejection& rejection, TextLayout layout) {
  return {rejection.kind(), message(rejection, layout)};
}

}  // namespace cmdline
