// Errors as values: a Result holds a value, or the error that explains why there is none (a
// ParseError unless said otherwise; a Rejection for the facts of a parse, rejection.hpp).
#pragma once

#include <cassert>
#include <utility>
#include <variant>

#include "cmdline/error.hpp"

namespace cmdline {

// A value, or the error (a ParseError unless said otherwise) that explains why there is none.
template <class T, class Error = ParseError>
class [[nodiscard]] Result {
 public:
  // Taken by reference, so that a value or an error is moved once, into place.
  constexpr Result(T&& value)  // NOLINT(google-explicit-constructor)
      : state_(std::in_place_index<0>, std::move(value)) {}
  constexpr Result(const T& value)  // NOLINT(google-explicit-constructor)
      : state_(std::in_place_index<0>, value) {}
  constexpr Result(Error&& error)  // NOLINT(google-explicit-constructor)
      : state_(std::in_place_index<1>, std::move(error)) {}
  constexpr Result(const Error& error)  // NOLINT(google-explicit-constructor)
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
  [[nodiscard]] constexpr bool has_value() const noexcept { return state_.index() == 0; }
  constexpr explicit operator bool() const noexcept { return has_value(); }

  // Preconditions as for std::optional: the value accessors need has_value(), error() needs its
  // absence.
  [[nodiscard]] constexpr T& operator*() & noexcept { return *value_ptr(); }
  [[nodiscard]] constexpr const T& operator*() const& noexcept { return *value_ptr(); }
  [[nodiscard]] constexpr T&& operator*() && noexcept { return std::move(*value_ptr()); }
  [[nodiscard]] constexpr T* operator->() noexcept { return value_ptr(); }
  [[nodiscard]] constexpr const T* operator->() const noexcept { return value_ptr(); }

  [[nodiscard]] constexpr const Error& error() const& noexcept {
    assert(!has_value());
    return *std::get_if<1>(&state_);
  }
  [[nodiscard]] constexpr Error&& error() && noexcept {
    assert(!has_value());
    return std::move(*std::get_if<1>(&state_));
  }

 private:
  [[nodiscard]] constexpr T* value_ptr() noexcept {
    assert(has_value());
    return std::get_if<0>(&state_);
  }
  [[nodiscard]] constexpr const T* value_ptr() const noexcept {
    assert(has_value());
    return std::get_if<0>(&state_);
  }

  std::variant<T, Error> state_;
};

}  // namespace cmdline
