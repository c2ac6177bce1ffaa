// Errors as values: every rejected line, and every request to show help or version text, reaches
// the caller as the facts of a Rejection (rejection.hpp), or as a ParseError with a kind and the
// complete text to show. Result holds a value or the error that explains why there is none.
#pragma once

#include <cassert>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace cmdline {

// What kind of answer a line got instead of a value. A rejection's facts tell it (rejection.hpp):
// each kind has facts of its own type.
enum class ErrorKind : std::uint8_t {
  display_help,               // -h, --help or the help command: the text is the help
  display_help_on_empty,      // the line named nothing where the command needs something
  display_version,            // -V or --version
  missing_required_argument,  // names every missing argument
  missing_subcommand,         // a command that needs one of its commands got none
  unrecognized_subcommand,    // a word where a command's name was expected
  unknown_argument,           // an option the command does not declare
  unexpected_argument,        // a positional word beyond those the command declares
  missing_value,              // an option that takes a value was given none
  invalid_value,              // a value that does not convert to its argument's type
  switch_with_value,          // --switch=value
  repeated_argument,          // an option or switch given twice
  result_too_small,           // the storage of the result could not hold the chosen command
  // A binding's, which fills a model from matches that disagree with it:
  unbound_value,       // a field that must hold a value has none
  unbound_subcommand,  // the chosen command is none of the group's commands
};

// How many kinds there are: one alternative of Facts each.
inline constexpr std::size_t error_kind_count =
    static_cast<std::size_t>(ErrorKind::unbound_subcommand) + 1;

// "display_help", "invalid_value": the kind's name as the code spells it.
[[nodiscard]] std::string_view name_of(ErrorKind kind) noexcept;

// Whether the line asked for a text (the help or the version) rather than being refused: such a
// text goes to standard output, and the program succeeds.
[[nodiscard]] constexpr bool is_request(ErrorKind kind) noexcept {
  return kind == ErrorKind::display_help || kind == ErrorKind::display_version;
}

// A kind and the whole text to show for it, for a caller that wants the text made.
struct ParseError {
  ErrorKind kind = ErrorKind::unknown_argument;
  std::string message;  // the text to show: the help, the version or the error

  friend bool operator==(const ParseError&, const ParseError&) = default;
};

// A value, or the error (a ParseError unless said otherwise) that explains why there is none.
template <class T, class Error = ParseError>
class [[nodiscard]] Result {
 public:
  // Taken by reference, so that a value or an error is moved once, into place.
  Result(T&& value)  // NOLINT(google-explicit-constructor)
      : state_(std::in_place_index<0>, std::move(value)) {}
  Result(const T& value)  // NOLINT(google-explicit-constructor)
      : state_(std::in_place_index<0>, value) {}
  Result(Error&& error)  // NOLINT(google-explicit-constructor)
      : state_(std::in_place_index<1>, std::move(error)) {}
  Result(const Error& error)  // NOLINT(google-explicit-constructor)
      : state_(std::in_place_index<1>, error) {}
  // A value made in place from `args`.
  template <class... Args>
  explicit Result(std::in_place_t /*tag*/, Args&&... args)
      : state_(std::in_place_index<0>, std::forward<Args>(args)...) {}

  // Makes the error in place of the value, from `args`.
  template <class... Args>
  Error& emplace_error(Args&&... args) {
    return state_.template emplace<1>(std::forward<Args>(args)...);
  }

  // Whether it holds a value rather than an error.
  [[nodiscard]] bool has_value() const noexcept { return state_.index() == 0; }
  explicit operator bool() const noexcept { return has_value(); }

  // Preconditions as for std::optional: the value accessors need has_value(), error() needs its
  // absence.
  [[nodiscard]] T& operator*() & noexcept { return *value_ptr(); }
  [[nodiscard]] const T& operator*() const& noexcept { return *value_ptr(); }
  [[nodiscard]] T&& operator*() && noexcept { return std::move(*value_ptr()); }
  [[nodiscard]] T* operator->() noexcept { return value_ptr(); }
  [[nodiscard]] const T* operator->() const noexcept { return value_ptr(); }

  [[nodiscard]] const Error& error() const& noexcept {
    assert(!has_value());
    return *std::get_if<1>(&state_);
  }
  [[nodiscard]] Error&& error() && noexcept {
    assert(!has_value());
    return std::move(*std::get_if<1>(&state_));
  }

 private:
  [[nodiscard]] T* value_ptr() noexcept {
    assert(has_value());
    return std::get_if<0>(&state_);
  }
  [[nodiscard]] const T* value_ptr() const noexcept {
    assert(has_value());
    return std::get_if<0>(&state_);
  }

  std::variant<T, Error> state_;
};

}  // namespace cmdline
