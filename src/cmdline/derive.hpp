// The grammar of a declared struct: command_spec<T> is the CommandSpec that the parser reads for
// T, derived from T's declaration (declare.hpp) when the program is compiled, with its children
// (the structs of its group of commands, in their order) and their compiled child index. All of it
// is constant data, checked as it is derived (validate.hpp).
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <variant>

#include "cmdline/builtins.hpp"
#include "cmdline/declare.hpp"
#include "cmdline/spec.hpp"
#include "cmdline/validate.hpp"

namespace cmdline {

// Where the grammar of T is kept: a class's static member, so that every command_spec<T> is the
// same object, whose address the binding compares.
template <class T>
struct CommandSpecOf;

namespace detail {
template <class T>
constexpr const CommandSpec& checked_spec();
}  // namespace detail

// The grammar of T and of the commands below it, checked as it is derived: a declaration that the
// parser could not honour fails the build, naming the fault, the command and the argument.
template <class T>
inline constexpr const CommandSpec& command_spec = detail::checked_spec<T>();

namespace detail {

// What each field's type makes of its argument, in the order of the fields.
template <class... Fields>
struct FieldFacts {
  static constexpr std::size_t count = sizeof...(Fields);
  static constexpr std::array<std::string_view, count> ids{Fields::id...};
  static constexpr std::array<Shape, count> shapes{shape_v<Fields>...};
};

template <class T>
struct FieldFactsOf;
template <class... Fields>
struct FieldFactsOf<TypeList<Fields...>> : FieldFacts<Fields...> {};

template <class F>
consteval const ValueKind* kind_of() {
  if constexpr (shape_v<F> == Shape::commands || !FieldType<typename F::type>) {
    return nullptr;
  } else {
    return shape_of<typename F::type>::kind;
  }
}

template <class T>
struct KindsOf;
template <class... Fields>
struct KindsOf<TypeList<Fields...>> {
  static constexpr std::array<const ValueKind*, sizeof...(Fields)> kinds{kind_of<Fields>()...};
};

template <class T>
using FieldsOf = FieldFactsOf<typename declaration_t<T>::fields>;

// A field's default as its kind reads it, for a type whose reading needs no box: what the parser
// records when the line leaves the argument out, with no reading of its own.
template <class F>
constexpr SlotValue held_default(const ArgInfo& info) {
  SlotValue held;
  if constexpr (shape_v<F> == Shape::one && FieldType<typename F::type>) {
    using Value = typename F::type;
    std::optional<Refusal> refusal;
    if (info.default_value && !value_kind<Value>.boxes &&
        !detail::read_as<Value>(*info.default_value, held, refusal)) {
      held = SlotValue{};  // refused: the grammar's check says so
    }
  }
  return held;
}

template <class T>
struct HeldDefaultsOf;
template <class... Fields>
struct HeldDefaultsOf<TypeList<Fields...>> {
  static consteval SlotValue held(std::size_t field, const ArgInfo& info) {
    constexpr std::array<SlotValue (*)(const ArgInfo&), sizeof...(Fields)> of{
        &held_default<Fields>...};
    return of[field](info);
  }
};

// The arguments of T: its fields but for a group of commands.
template <class T>
consteval std::size_t argument_count() {
  std::size_t count = 0;
  for (const Shape shape : FieldsOf<T>::shapes) {
    count += shape == Shape::commands ? 0 : 1;
  }
  return count;
}

// Each argument's long name ("output-file") and value name ("OUTPUT_FILE"), made from its id, in
// one array per command.
template <class T>
consteval std::size_t name_chars() {
  std::size_t size = 0;
  for (const std::string_view id : FieldsOf<T>::ids) {
    size += 2 * id.size();
  }
  return size;
}

template <class T>
inline constexpr auto argument_names = [] {
  std::array<char, name_chars<T>()> chars{};
  std::size_t next = 0;
  for (const std::string_view id : FieldsOf<T>::ids) {
    for (const char c : id) {
      chars[next++] = c == '_' ? '-' : c;
    }
    for (const char c : id) {
      chars[next++] = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    }
  }
  return chars;
}();

template <class T>
consteval auto make_arg_specs() {
  constexpr auto& declared = declaration<T>;
  using Fields = FieldsOf<T>;
  std::array<ArgSpec, argument_count<T>()> specs{};
  std::size_t next = 0;
  std::size_t name_at = 0;
  for (std::size_t field = 0; field < Fields::count; ++field) {
    const std::string_view id = Fields::ids[field];
    const Shape shape = Fields::shapes[field];
    const std::string_view long_name(argument_names<T>.data() + name_at, id.size());
    const std::string_view value_name(argument_names<T>.data() + name_at + id.size(), id.size());
    name_at += 2 * id.size();
    if (shape == Shape::commands) {
      continue;
    }
    const ArgInfo& info = declared.args[field];
    const bool positional = info.form == Form::positional;
    specs[next++] = {
        .id = id,
        .long_name = positional ? std::string_view{} : long_name,
        .short_name = info.short_name,
        .value_name = value_name,
        .help = info.help,
        .default_value = info.default_value,
        .default_held = HeldDefaultsOf<typename declaration_t<T>::fields>::held(field, info),
        .kind = KindsOf<typename declaration_t<T>::fields>::kinds[field],
        .action = shape == Shape::list      ? Action::append
                  : shape == Shape::switch_ ? Action::set_true
                                            : Action::set,
        .positional = positional,
        .required = shape == Shape::one && !info.default_value,
        .trailing = info.trailing,
        .directory = info.directory,
        .offer = info.offer,
    };
  }
  return specs;
}

template <class T>
inline constexpr auto arg_specs = make_arg_specs<T>();

// Where each field's argument sits among T's arguments (a group of commands has none).
template <class T>
inline constexpr auto slot_of_field = [] {
  std::array<std::size_t, FieldsOf<T>::count> slots{};
  std::size_t next = 0;
  for (std::size_t field = 0; field < slots.size(); ++field) {
    slots[field] = next;
    next += FieldsOf<T>::shapes[field] == Shape::commands ? 0 : 1;
  }
  return slots;
}();

template <class T>
consteval auto make_alias_specs() {
  constexpr CommandInfo info = declaration<T>.info;
  constexpr std::size_t count = (info.alias.empty() ? 0 : 1) + (info.hidden_alias.empty() ? 0 : 1);
  std::array<AliasSpec, count> aliases{};
  std::size_t next = 0;
  if (!info.alias.empty()) {
    aliases[next++] = {.name = info.alias, .visible = true};
  }
  if (!info.hidden_alias.empty()) {
    aliases[next++] = {.name = info.hidden_alias, .visible = false};
  }
  return aliases;
}

template <class T>
inline constexpr auto alias_specs = make_alias_specs<T>();

template <class... T>
struct FirstNotVoid {
  using type = void;
};
template <class T, class... Rest>
struct FirstNotVoid<T, Rest...> {
  using type = std::conditional_t<std::is_void_v<T>, typename FirstNotVoid<Rest...>::type, T>;
};

// The type of T's field of commands (a group, or an optional one), or void.
template <class T>
struct FieldGroup;
template <class... Fields>
struct FieldGroup<TypeList<Fields...>> {
  template <class F>
  using group_in = std::conditional_t<shape_v<F> == Shape::commands, typename F::type, void>;
  // At most one field holds a group (command() checks it).
  using type = typename FirstNotVoid<group_in<Fields>...>::type;
};

// A group, and whether it must be chosen (it is not in a std::optional).
template <class T>
struct Unwrapped {
  using type = T;
  static constexpr bool required = true;
};
template <class T>
struct Unwrapped<std::optional<T>> {
  using type = T;
  static constexpr bool required = false;
};

template <class... Variants>
consteval auto command_specs_of(std::type_identity<std::variant<Variants...>> /*group*/) {
  return std::array<const CommandSpec*, sizeof...(Variants)>{&command_spec<Variants>...};
}

// The commands of a group and their child index.
template <class Group>
struct ChildrenOf {
  static constexpr auto value = command_specs_of(std::type_identity<variant_of_t<Group>>{});
  static constexpr auto table = make_child_table<child_table_size(value)>(value);
};

template <class T>
consteval CommandSpec make_command_spec() {
  constexpr CommandInfo info = declaration<T>.info;
  CommandSpec spec{
      .name = info.name,
      .about = info.about,
      .version = info.version,
      .hidden = info.hidden,
      .help_when_empty = info.help_when_empty,
      .aliases = alias_specs<T>,
      .args = arg_specs<T>,
  };
  using Held = typename FieldGroup<typename declaration_t<T>::fields>::type;
  if constexpr (!std::is_void_v<Held>) {
    using Children = ChildrenOf<typename Unwrapped<Held>::type>;
    spec.children = Children::value;
    spec.child_index = Children::table.index();
    spec.child_required = Unwrapped<Held>::required;
  }
  return spec;
}

}  // namespace detail

template <class T>
struct CommandSpecOf {
  static constexpr CommandSpec spec = detail::make_command_spec<T>();
};

namespace detail {
template <class T>
consteval std::optional<GrammarFault> derivation_fault_of() {
  if constexpr (declaration_fault<T>.has_value()) {
    return declaration_fault<T>;
  } else {
    return command_fault(CommandSpecOf<T>::spec);
  }
}
}  // namespace detail

// The first fault of T's declaration, else of its grammar as T reads it (its texts, its arguments,
// its children's names; each child's own is found as the child's grammar is derived): what
// command_spec<T> asserts there is none of.
template <class T>
inline constexpr std::optional<GrammarFault> derivation_fault = detail::derivation_fault_of<T>();

namespace detail {
template <class T>
constexpr const CommandSpec& checked_spec() {
  assert_no_fault<derivation_fault<T>>();
  return CommandSpecOf<T>::spec;
}
}  // namespace detail

// Whether T has a field of commands.
template <class T>
inline constexpr bool holds_commands =
    !std::is_void_v<typename detail::FieldGroup<typename declaration_t<T>::fields>::type>;

// The argument of field number `Field` of T (one that is not a group of commands), as the parser
// reads it: its long name, its value name, its kind.
template <class T, std::size_t Field>
inline constexpr const ArgSpec& argument_of = command_spec<T>.args[detail::slot_of_field<T>[Field]];

// The child index of the command whose children are the commands of `Group`.
template <class Group>
inline constexpr ChildIndex declared_index = detail::ChildrenOf<Group>::table.index();

// The commands of `Group`, in their order: &command_spec<Variant>... .
template <class Group>
inline constexpr std::span<const CommandSpec* const> declared_children =
    detail::ChildrenOf<Group>::value;

}  // namespace cmdline
