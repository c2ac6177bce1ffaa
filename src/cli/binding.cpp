// From a parser's matches to the model, field by field in declaration order.
#include <string>
#include <utility>

#include "cli/grammar.hpp"
#include "cli/model.hpp"

namespace kav::cli {
namespace {

using cmdline::ErrorKind;

ParseError missing_value(std::string_view id) {
  return {ErrorKind::missing_required_argument,
          "the following required argument was not provided: " + std::string(id)};
}

template <class F>
std::optional<ParseError> bind_field(typename F::owner& model, ParseMatches& matches) {
  using Type = typename F::type;
  auto& target = model.*F::member;
  constexpr decl::Shape shape = decl::shape_v<F>;
  if constexpr (shape == decl::Shape::commands) {
    static_assert(decl::shape_of<Type>::required, "an optional enumeration is Cli's alone");
    Result<Type> bound = Type::from_matches(matches);
    if (!bound) {
      return std::move(bound).error();
    }
    target = std::move(*bound);
  } else if constexpr (shape == decl::Shape::list) {
    target = matches.take_all(F::id).value_or(Type{});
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

template <class Enum, class... Alternatives>
Result<Enum> bind_named(std::string_view name,
                        ParseMatches& matches,
                        const std::variant<Alternatives...>* /*enumeration*/) {
  std::optional<Result<Enum>> bound;
  const auto try_alternative = [&]<class Alternative>(std::type_identity<Alternative>) {
    if (!bound && declaration<Alternative>.info.name == name) {
      Result<Alternative> value = bind_command<Alternative>(matches);
      bound =
          value ? Result<Enum>(Enum(std::move(*value))) : Result<Enum>(std::move(value).error());
    }
  };
  (try_alternative(std::type_identity<Alternatives>{}), ...);
  if (!bound) {
    return ParseError{ErrorKind::unrecognized_subcommand,
                      "the subcommand '" + std::string(name) + "' wasn't recognized"};
  }
  return std::move(*bound);
}

template <class Enum>
Result<Enum> bind_enumeration(ParseMatches& matches) {
  std::optional<ParseMatches::Subcommand> chosen = matches.take_subcommand();
  if (!chosen) {
    return ParseError{ErrorKind::missing_subcommand,
                      "a subcommand is required but one was not provided"};
  }
  return bind_named<Enum>(chosen->name, chosen->matches, static_cast<const Enum*>(nullptr));
}

template <class... Alternatives>
bool names_one_of(std::string_view name, const std::variant<Alternatives...>* /*enumeration*/) {
  return ((declaration<Alternatives>.info.name == name) || ...);
}

}  // namespace

bool Commands::has_name(std::string_view name) noexcept {
  return names_one_of(name, static_cast<const Commands*>(nullptr));
}

Result<Commands> Commands::from_matches(ParseMatches& matches) {
  return bind_enumeration<Commands>(matches);
}

bool LiveCommands::has_name(std::string_view name) noexcept {
  return names_one_of(name, static_cast<const LiveCommands*>(nullptr));
}

Result<LiveCommands> LiveCommands::from_matches(ParseMatches& matches) {
  return bind_enumeration<LiveCommands>(matches);
}

Result<Cli> Cli::from_matches(ParseMatches& matches) {
  const std::optional<std::string_view> name = matches.subcommand_name();
  if (!name || !Commands::has_name(*name)) {
    return Cli{};
  }
  Result<Commands> command = Commands::from_matches(matches);
  if (!command) {
    return std::move(command).error();
  }
  return Cli{std::move(*command)};
}

}  // namespace kav::cli
