// The kinds of answer that a line can get instead of a value, and ParseError: a kind with the whole
// text to show, for a caller that wants the text made. A rejection's facts (rejection.hpp) tell the
// kind, and message.hpp writes the text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

namespace cmdline {

// Every kind of answer that a line can get instead of a value, each once, with the type of its
// facts (rejection.hpp): the one list that ErrorKind, the facts of a Rejection and the kinds' names
// are made from, so that none can fall out of step with another. Macros, since only the
// preprocessor makes an enum, a variant and their names from one list.
//
// What a line can cause: a request for a text, or a refusal.
// NOLINTNEXTLINE(cppcoreguidelines-macro-usage)
#define CMDLINE_LINE_OUTCOMES(KIND)                                                       \
  KIND(display_help, DisplayHelp)                 /* -h, --help, the help command */      \
  KIND(display_help_on_empty, DisplayHelpOnEmpty) /* named nothing where needed */        \
  KIND(display_version, DisplayVersion)           /* -V, --version */                     \
  KIND(missing_required_argument, MissingRequiredArgument)                                \
  KIND(missing_subcommand, MissingSubcommand)                                             \
  KIND(unrecognized_subcommand, UnrecognizedSubcommand) /* where a command was due */     \
  KIND(unknown_argument, UnknownArgument)               /* an option not declared */      \
  KIND(unexpected_argument, UnexpectedArgument)         /* a word past the positionals */ \
  KIND(missing_value, MissingValue)                     /* an option given no value */    \
  KIND(invalid_value, InvalidValue)                     /* a word its kind refuses */     \
  KIND(switch_with_value, SwitchWithValue)              /* --switch=value */              \
  KIND(repeated_argument, RepeatedArgument)             /* given twice */
// What only a program's mistake can cause, never a line: storage too small for the grammar, or a
// binding of matches that disagree with the model (of another grammar, or made by hand). A
// binding reports the last two, and a missing subcommand.
// NOLINTNEXTLINE(cppcoreguidelines-macro-usage)
#define CMDLINE_PROGRAM_FAULTS(KIND)                                               \
  KIND(result_too_small, ResultTooSmall)      /* storage that holds no more */     \
  KIND(unbound_value, UnboundValue)           /* a field that must hold a value */ \
  KIND(unbound_subcommand, UnboundSubcommand) /* a command that no variant is */
// NOLINTNEXTLINE(cppcoreguidelines-macro-usage)
#define CMDLINE_ERROR_KINDS(KIND) CMDLINE_LINE_OUTCOMES(KIND) CMDLINE_PROGRAM_FAULTS(KIND)

// What kind of answer a line got instead of a value. A rejection's facts tell it (rejection.hpp).
enum class ErrorKind : std::uint8_t {
// NOLINTNEXTLINE(cppcoreguidelines-macro-usage)
#define CMDLINE_KIND(kind, Type) kind,
  CMDLINE_ERROR_KINDS(CMDLINE_KIND)
#undef CMDLINE_KIND
};

namespace detail {
inline constexpr std::string_view error_kind_names[] = {
// NOLINTNEXTLINE(cppcoreguidelines-macro-usage)
#define CMDLINE_KIND(kind, Type) #kind,
    CMDLINE_ERROR_KINDS(CMDLINE_KIND)
#undef CMDLINE_KIND
};
}  // namespace detail

// How many kinds there are: one alternative of Facts each.
inline constexpr std::size_t error_kind_count = std::size(detail::error_kind_names);

// "display_help", "invalid_value": the kind's name as the code spells it.
[[nodiscard]] constexpr std::string_view name_of(ErrorKind kind) noexcept {
  const auto index = static_cast<std::size_t>(kind);
  return index < error_kind_count ? detail::error_kind_names[index] : "unknown";
}

// Whether the line asked for a text (the help or the version) rather than being refused: such a
// text goes to standard output, and the program succeeds.
[[nodiscard]] constexpr bool is_request(ErrorKind kind) noexcept {
  return kind == ErrorKind::display_help || kind == ErrorKind::display_version;
}

// Whether only a program's mistake can cause the kind (CMDLINE_PROGRAM_FAULTS), never a line.
[[nodiscard]] constexpr bool is_program_fault(ErrorKind kind) noexcept {
  return kind >= ErrorKind::result_too_small;
}

// A kind and the whole text to show for it, for a caller that wants the text made.
struct ParseError {
  ErrorKind kind = ErrorKind::unknown_argument;
  std::string message;  // the text to show: the help, the version or the error

  friend bool operator==(const ParseError&, const ParseError&) = default;
};

}  // namespace cmdline
