// From a parser's matches to the model: each command's fields in declaration order, and each
// group of commands by the command chosen. Everything follows from the declarations, so a new
// command or group needs nothing here. Values are built in place: a bound command is moved
// nowhere.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "cli/grammar.hpp"
#include "cli/model.hpp"
#include "cmdline/message.hpp"

namespace kav::cli {
namespace binding_detail {

[[nodiscard]] constexpr BindingFailure missing_value(std::string_view id) {
  return {cmdline::ErrorKind::missing_required_argument, {id}};
}

template <class T>
using DeclaredArgs = decltype(declaration<T>.args);

template <class T, std::size_t I>
using FieldAt = typename std::tuple_element_t<I, DeclaredArgs<T>>::field;

// Where field I's argument sits among the command's arguments (a field of subcommands has none).
template <class T, std::size_t I>
consteval cmdline::ArgKey key_of() {
  const std::size_t index = []<std::size_t... J>(std::index_sequence<J...>) {
    return (std::size_t{0} + ... +
            (decl::shape_v<FieldAt<T, J>> == decl::Shape::commands ? 0U : 1U));
  }
  (std::make_index_sequence<I>{});
  return {FieldAt<T, I>::id, index};
}

// The word, the number, the switch or the words in a value slot, taken out of it.
template <class Held>
std::optional<Held> take_held(cmdline::SlotValue& slot) {
  const Held* held = std::get_if<Held>(&slot);
  if (held == nullptr) {
    return std::nullopt;
  }
  const Held value = *held;
  slot = std::monostate{};
  return value;
}

// Fills one field from its value slot; false, with `error` set, when a value the field must have
// is not there. Slot values come from the grammar of this declaration, so their kind is the
// field's own.
template <class F>
bool bind_from_slot(typename F::owner& model,
                    cmdline::SlotValue& slot,
                    std::optional<BindingFailure>& error) {
  auto& target = model.*F::member;
  constexpr decl::Shape shape = decl::shape_v<F>;
  if constexpr (shape == decl::Shape::switch_) {
    const std::optional<bool> flag = take_held<bool>(slot);
    if (!flag) {
      error = missing_value(F::id);
      return false;
    }
    target = *flag;
  } else if constexpr (shape == decl::Shape::list) {
    if (!std::holds_alternative<std::monostate>(slot) &&
        !cmdline::append_from_slot(std::exchange(slot, {}), target)) {
      error = missing_value(F::id);
      return false;
    }
  } else if constexpr (shape == decl::Shape::optional) {
    if (!std::holds_alternative<std::monostate>(slot) &&
        !cmdline::make_from_slot(std::exchange(slot, {}), target.emplace())) {
      error = missing_value(F::id);
      return false;
    }
  } else if (!cmdline::make_from_slot(std::exchange(slot, {}), target)) {
    error = missing_value(F::id);
    return false;
  }
  return true;
}

// The same through the matches' own operations, by id, for matches of another grammar.
template <class F>
bool bind_by_id(typename F::owner& model,
                ParseMatches& matches,
                cmdline::ArgKey key,
                std::optional<BindingFailure>& error) {
  using Type = typename F::type;
  auto& target = model.*F::member;
  constexpr decl::Shape shape = decl::shape_v<F>;
  if constexpr (shape == decl::Shape::list) {
    if (auto values = matches.take_all<typename Type::value_type>(key)) {
      target = std::move(*values);
    }
  } else if constexpr (shape == decl::Shape::optional) {
    target = matches.take_one<typename Type::value_type>(key);
  } else {
    std::optional<Type> value = matches.take_one<Type>(key);
    if (!value) {
      error = missing_value(F::id);
      return false;
    }
    target = std::move(*value);
  }
  return true;
}

template <class F>
bool bind_field(typename F::owner& model,
                ParseMatches& matches,
                std::span<cmdline::SlotValue> slots,
                cmdline::ArgKey key,
                std::optional<BindingFailure>& error) {
  if constexpr (decl::shape_v<F> == decl::Shape::commands) {
    using Group = typename F::type;
    static_assert(decl::shape_of<Group>::required, "an optional group is Cli's alone");
    error = Group::bind(model.*F::member, matches);
    return !error;
  } else {
    if (!slots.empty()) {
      return bind_from_slot<F>(model, slots[key.index], error);
    }
    return bind_by_id<F>(model, matches, key, error);
  }
}

template <class T, std::size_t... I>
std::optional<BindingFailure> bind_fields(T& model,
                                          ParseMatches& matches,
                                          std::index_sequence<I...> /*fields*/) {
  const std::span<cmdline::SlotValue> slots = matches.values_of(command_spec<T>);
  std::optional<BindingFailure> error;
  static_cast<void>(
      (bind_field<FieldAt<T, I>>(model, matches, slots, key_of<T, I>(), error) && ...));
  return error;
}

// Fills every field of `model` in declaration order, stopping at the first that cannot be filled.
template <class T>
std::optional<BindingFailure> bind_command(T& model, ParseMatches& matches) {
  return bind_fields(
      model, matches, std::make_index_sequence<std::tuple_size_v<DeclaredArgs<T>>>{});
}

// A group's variant made in place, where the group is or is to be.
template <class Variant, CommandGroupType Group>
Variant& make(Group& group) {
  return group.template emplace<Variant>();
}
template <class Variant, CommandGroupType Group>
Variant& make(std::optional<Group>& group) {
  return *std::get_if<Variant>(&group.emplace(std::in_place_type<Variant>));
}

}  // namespace binding_detail

template <class Self, class... Variants>
bool CommandGroup<Self, Variants...>::has_name(std::string_view name) noexcept {
  return (cmdline::same_word(declaration<Variants>.info.name, name) || ...);
}

template <class Self, class... Variants>
std::size_t CommandGroup<Self, Variants...>::variant_for(
    const cmdline::CommandSpec& chosen) noexcept {
  static constexpr std::array<const cmdline::CommandSpec*, sizeof...(Variants)> declared{
      &command_spec<Variants>...};
  // Matches from this grammar name one of the variants' own declarations, which the parent's
  // child index finds at once; a command of another grammar is known by its name.
  static constexpr const cmdline::ChildIndex& index = declared_index<Self>;
  if (!index.positions.empty()) {
    const std::size_t position = index.position_of(chosen.name);
    if (position < declared.size() && declared[position] == &chosen) {
      return position;
    }
  }
  static constexpr std::array<std::string_view, sizeof...(Variants)> names{
      declaration<Variants>.info.name...};
  return static_cast<std::size_t>(std::ranges::find(names, chosen.name) - names.begin());
}

template <class Self, class... Variants>
std::optional<BindingFailure> CommandGroup<Self, Variants...>::bind(Self& target,
                                                                    ParseMatches& matches) {
  const auto chosen = matches.chosen();
  return bind_variant(
      target, matches, chosen.size() < 2 ? sizeof...(Variants) : variant_for(*chosen[1]));
}

template <class Self, class... Variants>
template <class Target>
std::optional<BindingFailure> CommandGroup<Self, Variants...>::bind_variant(Target& target,
                                                                            ParseMatches& matches,
                                                                            std::size_t variant) {
  std::optional<ParseMatches::Subcommand> chosen = matches.take_subcommand();
  if (!chosen) {
    return BindingFailure{cmdline::ErrorKind::missing_subcommand};
  }
  if (variant >= sizeof...(Variants)) {
    return BindingFailure{cmdline::ErrorKind::unrecognized_subcommand, {chosen->name}};
  }
  using Bind = std::optional<BindingFailure> (*)(Target&, ParseMatches&);
  static constexpr std::array<Bind, sizeof...(Variants)> bind_command{
      +[](Target& group, ParseMatches& command) {
        return binding_detail::bind_command(binding_detail::make<Variants>(group), command);
      }...};
  return bind_command[variant](target, chosen->matches);
}

template <class Self, class... Variants>
Result<Self> CommandGroup<Self, Variants...>::from_matches(ParseMatches& matches) {
  Result<Self> result(std::in_place);
  if (std::optional<BindingFailure> failure = bind(*result, matches)) {
    result = cmdline::to_parse_error(*failure);
  }
  return result;
}

// The root: a chosen subcommand that is not one of Commands leaves `command` absent.
[[nodiscard]] std::optional<BindingFailure> bind_cli(Cli& target, ParseMatches& matches);

}  // namespace kav::cli
