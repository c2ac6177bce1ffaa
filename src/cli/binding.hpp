// From a parser's matches to the model: each command's fields in declaration order, and each
// group of commands by the name of the one chosen. Everything follows from the declarations, so a
// new command or group needs nothing here.
#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "cli/grammar.hpp"
#include "cli/model.hpp"

namespace kav::cli {
namespace binding_detail {

[[nodiscard]] inline ParseError missing_value(std::string_view id) {
  return {cmdline::ErrorKind::missing_required_argument,
          "the following required argument was not provided: " + std::string(id)};
}

template <class F>
std::optional<ParseError> bind_field(typename F::owner& model, ParseMatches& matches) {
  using Type = typename F::type;
  auto& target = model.*F::member;
  constexpr decl::Shape shape = decl::shape_v<F>;
  if constexpr (shape == decl::Shape::commands) {
    static_assert(decl::shape_of<Type>::required, "an optional group is Cli's alone");
    Result<Type> bound = Type::from_matches(matches);
    if (!bound) {
      return std::move(bound).error();
    }
    target = std::move(*bound);
  } else if constexpr (shape == decl::Shape::list) {
    target = matches.take_all<typename Type::value_type>(F::id).value_or(Type{});
  } else if constexpr (shape == decl::Shape::optional) {
    target = matches.take_one<typename Type::value_type>(F::id);
  } else {
    std::optional<Type> value = matches.take_one<Type>(F::id);
    if (!value) {
      return missing_value(F::id);
    }
    target = std::move(*value);
  }
  return std::nullopt;
}

template <class T>
Result<T> bind_command(ParseMatches& matches) {
  T model{};
  std::optional<ParseError> error;
  decl::for_each_arg(declaration<T>, [&](const auto& arg) {
    if (!error) {
      error = bind_field<typename std::remove_cvref_t<decltype(arg)>::field>(model, matches);
    }
  });
  if (error) {
    return std::move(*error);
  }
  return model;
}

}  // namespace binding_detail

template <class Self, class... Alternatives>
bool CommandGroup<Self, Alternatives...>::has_name(std::string_view name) noexcept {
  return ((declaration<Alternatives>.info.name == name) || ...);
}

template <class Self, class... Alternatives>
Result<Self> CommandGroup<Self, Alternatives...>::from_matches(ParseMatches& matches) {
  std::optional<ParseMatches::Subcommand> chosen = matches.take_subcommand();
  if (!chosen) {
    return ParseError{cmdline::ErrorKind::missing_subcommand,
                      "a subcommand is required but one was not provided"};
  }
  std::optional<Result<Self>> bound;
  const auto try_alternative = [&]<class Alternative>(std::type_identity<Alternative>) {
    if (!bound && declaration<Alternative>.info.name == chosen->name) {
      Result<Alternative> value = binding_detail::bind_command<Alternative>(chosen->matches);
      bound =
          value ? Result<Self>(Self(std::move(*value))) : Result<Self>(std::move(value).error());
    }
  };
  (try_alternative(std::type_identity<Alternatives>{}), ...);
  if (!bound) {
    return ParseError{cmdline::ErrorKind::unrecognized_subcommand,
                      "the subcommand '" + std::string(chosen->name) + "' wasn't recognized"};
  }
  return std::move(*bound);
}

}  // namespace kav::cli
