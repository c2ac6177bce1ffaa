// From a parse's matches to the declared structs: each field of a command in the order of its
// declaration, and each group of commands by the command chosen. Everything follows from the
// declarations (declare.hpp), so a new command or group needs nothing here. Values are made in
// place: a bound command is moved nowhere.
//
// A binding reads matches of the grammar derived from the same declarations (derive.hpp), which
// always hold what it needs; it fails only for matches that disagree with the declarations, made
// by hand or from another grammar, and says so with the facts of a rejection.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <variant>

#include "cmdline/declare.hpp"
#include "cmdline/derive.hpp"
#include "cmdline/matches.hpp"
#include "cmdline/message.hpp"
#include "cmdline/parser.hpp"
#include "cmdline/rejection.hpp"
#include "cmdline/result.hpp"

namespace cmdline {

namespace detail {

// What a binding could not fill, kept small and plain while the binding runs (each command's
// binding returns one), and made the facts of a rejection once, at the end (facts_of).
struct Unfilled {
  enum class What : std::uint8_t { nothing, value, subcommand_missing, subcommand_unknown };
  What what = What::nothing;
  std::string_view name{};  // the field, or the command chosen

  [[nodiscard]] constexpr bool any() const noexcept { return what != What::nothing; }
};

// The facts of what a binding could not fill; nothing when it filled everything.
[[nodiscard]] inline std::optional<Facts> facts_of(Unfilled unfilled) {
  switch (unfilled.what) {
    case Unfilled::What::nothing: return std::nullopt;
    case Unfilled::What::value: return facts::UnboundValue{unfilled.name};
    case Unfilled::What::subcommand_missing: return facts::MissingSubcommand{};
    case Unfilled::What::subcommand_unknown: return facts::UnboundSubcommand{unfilled.name};
  }
  return std::nullopt;
}

// Declared ahead of the rest, which bind the commands of a group with it (defined below).
template <class T>
[[nodiscard]] Unfilled bind_into(T& model, ParseMatches& matches);

}  // namespace detail

// The position in Group of the command named as `chosen` is (by its name, not an alias); the
// number of Group's commands when none is. Matches of another grammar name a command so too, but
// hold none of its values (bind says which it could not fill).
template <CommandGroupType Group>
[[nodiscard]] std::size_t variant_for(const CommandSpec& chosen) noexcept {
  constexpr std::span<const CommandSpec* const> children = declared_children<Group>;
  // Matches of this grammar hold the very declaration, which a comparison of addresses knows.
  const auto names = [&chosen](const CommandSpec* child) {
    return child == &chosen || same_word(child->name, chosen.name);
  };
  // The parent's child index finds the one command that may have the name at once.
  constexpr const ChildIndex& index = declared_index<Group>;
  if (!index.positions.empty()) {
    const std::size_t position = index.position_of(chosen.name);
    return position < children.size() && names(children[position]) ? position : children.size();
  }
  return static_cast<std::size_t>(std::ranges::find_if(children, names) - children.begin());
}

namespace detail {

// Fills field F of `model` from its argument's slot: false when a value that the field must hold
// is not there.
template <class F>
bool bind_from_slot(typename F::owner& model, SlotValue& slot) {
  auto& target = model.*F::member;
  constexpr Shape shape = shape_v<F>;
  bool filled = true;
  if constexpr (shape == Shape::switch_) {
    const bool* flag = std::get_if<bool>(&slot);
    filled = flag != nullptr;
    if (filled) {
      target = *flag;
    }
  } else if constexpr (shape == Shape::list) {
    // Words given are the whole list, whatever the struct's initializer put in it.
    if (!std::holds_alternative<std::monostate>(slot)) {
      target.clear();
      filled = append_from_slot(slot, target);
    }
  } else if constexpr (shape == Shape::optional) {
    filled = std::holds_alternative<std::monostate>(slot) || make_from_slot(slot, target.emplace());
  } else {
    filled = make_from_slot(slot, target);
  }
  clear(slot);
  return filled;
}

template <class Group, class Target>
Unfilled bind_chosen(Target& target, ParseMatches& matches, bool required);

template <class T, class F>
bool bind_field(T& model,
                ParseMatches& matches,
                std::span<SlotValue> slots,
                std::size_t slot,
                Unfilled& unfilled) {
  if constexpr (shape_v<F> == Shape::commands) {
    using Held = typename F::type;
    unfilled = bind_chosen<typename Unwrapped<Held>::type>(
        model.*F::member, matches, Unwrapped<Held>::required);
    return !unfilled.any();
  } else {
    // Matches of another command hold nothing of T.
    if (slots.empty() || !bind_from_slot<F>(model, slots[slot])) {
      unfilled = {Unfilled::What::value, F::id};
      return false;
    }
    return true;
  }
}

template <class T, class... Fields, std::size_t... Index>
Unfilled bind_fields(T& model,
                     ParseMatches& matches,
                     TypeList<Fields...> /*fields*/,
                     std::index_sequence<Index...> /*indices*/) {
  const std::span<SlotValue> slots = matches.values_of(command_spec<T>);
  Unfilled unfilled;
  static_cast<void>(
      (bind_field<T, Fields>(model, matches, slots, slot_of_field<T>[Index], unfilled) && ...));
  return unfilled;
}

template <class T>
Unfilled bind_into(T& model, ParseMatches& matches) {
  using Fields = typename declaration_t<T>::fields;
  return bind_fields(
      model, matches, Fields{}, std::make_index_sequence<declaration<T>.args.size()>{});
}

// A group's command number `Index` made in place, where the group is or is to be. By its index, not
// its type, which a variant of many commands would look for among them at each use.
template <std::size_t Index, class Group>
auto& make(Group& group) {
  return group.template emplace<Index>();
}
template <std::size_t Index, class Group>
auto& make(std::optional<Group>& group) {
  return *std::get_if<Index>(&group.emplace(std::in_place_index<Index>));
}

template <class Group, class Target, std::size_t... Index>
Unfilled bind_variant(Target& target,
                      ParseMatches& command,
                      std::size_t variant,
                      std::index_sequence<Index...> /*commands*/) {
  using Bind = Unfilled (*)(Target&, ParseMatches&);
  static constexpr std::array<Bind, sizeof...(Index)> bind_command{
      +[](Target& group, ParseMatches& matches) {
        return bind_into(make<Index>(group), matches);
      }...};
  return bind_command[variant](target, command);
}

// Makes `target` (a Group, or a std::optional<Group>) the command chosen in `matches`. A group
// that may be left out is left empty when no command, or none of its own, was chosen.
template <class Group, class Target>
Unfilled bind_chosen(Target& target, ParseMatches& matches, bool required) {
  const auto chosen = matches.chosen();
  const std::size_t variant =
      chosen.size() < 2 ? declared_children<Group>.size() : variant_for<Group>(*chosen[1]);
  const bool known = variant < declared_children<Group>.size();
  if (!known && !required) {
    return {};  // the matches are left as they are
  }
  std::optional<ParseMatches::Subcommand> command = matches.take_subcommand();
  if (!command) {
    return {Unfilled::What::subcommand_missing};
  }
  if (!known) {
    return {Unfilled::What::subcommand_unknown, command->name};
  }
  return bind_variant<Group>(target,
                             command->matches,
                             variant,
                             std::make_index_sequence<std::variant_size_v<variant_of_t<Group>>>{});
}

}  // namespace detail

// Fills `model`, a declared T, from `matches`, a result for command_spec<T>: each field from its
// argument, a group of commands from the command chosen below. The facts of what it could not
// fill, as a rejection tells them; nothing when every field is filled.
template <class T>
std::optional<Facts> bind(T& model, ParseMatches& matches) {
  return detail::facts_of(detail::bind_into(model, matches));
}

// Parses `argv` (the program's name, then its words) against the grammar of Root and binds the
// matches into the Root that `result` holds, made in place, so that the value is never moved. On
// a rejection, `rejected(rejection)` gives the error that takes the value's place. The
// rejection's views point into `argv`.
template <class Root, class Error, class Rejected>
void parse_into(Result<Root, Error>& result,
                std::span<const std::string_view> argv,
                const Rejected& rejected) {
  detail::DerivedStorage<command_spec<Root>> storage;
  Result<ParseMatches, Rejection> matches = parse(ParseMatches(command_spec<Root>, storage), argv);
  if (!matches) {
    result.emplace_error(rejected(std::move(matches).error()));
    return;
  }
  if (std::optional<Facts> unfilled = bind(*result, *matches)) {
    const CommandSpec* const root = &command_spec<Root>;
    result.emplace_error(
        rejected(Rejection(path_on(argv, std::span(&root, 1)), std::move(*unfilled))));
  }
}

// The value of the line `argv`, a Root, or the rejection.
template <class Root>
[[nodiscard]] Result<Root, Rejection> parse_as(std::span<const std::string_view> argv) {
  Result<Root, Rejection> result(std::in_place);
  parse_into(result, argv, [](Rejection&& rejection) { return std::move(rejection); });
  return result;
}

// --- CommandGroup

template <class Self, class... Variants>
bool CommandGroup<Self, Variants...>::has_name(std::string_view name) noexcept {
  return (same_word(declaration<Variants>.info.name, name) || ...);
}

namespace detail {
// What a binding could not fill, as a model's operation reports it: the reason alone.
inline ParseError unfilled_error(const ParseMatches& matches, Facts&& unfilled) {
  const CommandSpec* const command = &matches.command();
  const Rejection rejection(command->name, std::span(&command, 1), std::move(unfilled));
  return {rejection.kind(), reason(rejection)};
}
}  // namespace detail

// T bound from `matches`, a result for command_spec<T>; a ParseError whose message is the reason
// alone when a field could not be filled.
template <class T>
[[nodiscard]] Result<T> from_matches(ParseMatches& matches) {
  Result<T> result(std::in_place);
  if (std::optional<Facts> unfilled = bind(*result, matches)) {
    result.emplace_error(detail::unfilled_error(matches, std::move(*unfilled)));
  }
  return result;
}

template <class Self, class... Variants>
Result<Self> CommandGroup<Self, Variants...>::from_matches(ParseMatches& matches) {
  Result<Self> result(std::in_place);
  if (std::optional<Facts> unfilled =
          detail::facts_of(detail::bind_chosen<Self>(*result, matches, true))) {
    result.emplace_error(detail::unfilled_error(matches, std::move(*unfilled)));
  }
  return result;
}

}  // namespace cmdline
