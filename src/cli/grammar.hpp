// The kav command tree, derived from the command declarations: one CommandSpec per model struct,
// the children of a command being the variants of its enumeration, in their order. All of it
// is constant data, checked at compile time.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <optional>
#include <type_traits>
#include <variant>

#include "cli/declare.hpp"
#include "cli/grammar/live.hpp"
#include "cli/grammar/messaging.hpp"
#include "cli/grammar/session.hpp"
#include "cli/model.hpp"
#include "cmdline/builtins.hpp"
#include "cmdline/spec.hpp"

namespace kav::cli {

// Found by argument-dependent lookup: KAV_COMMAND defines `declare` next to the model struct.
template <class T>
concept Declared = requires {
  declare(std::type_identity<T>{});
};

namespace grammar_detail {
template <class T>
consteval auto declaration_of() {
  static_assert(Declared<T>,
                "a command of the model has no declaration: add KAV_COMMAND(Struct, {.name = ..., "
                ".about = ...}, its fields...) for it in the namespace of its struct, in the "
                "grammar file of its family");
  if constexpr (Declared<T>) {
    return declare(std::type_identity<T>{});
  } else {
    return decl::Command<T, "undeclared">{};  // an empty stand-in, so that nothing else fails
  }
}
}  // namespace grammar_detail

template <class T>
inline constexpr auto declaration = grammar_detail::declaration_of<T>();

template <class T>
using declaration_t = std::remove_cvref_t<decltype(declaration<T>)>;

namespace grammar_detail {

template <class F>
constexpr cmdline::ArgSpec arg_spec(const decl::Arg<F>& arg) {
  using Shape = decl::Shape;
  constexpr Shape shape = decl::shape_v<F>;
  const bool positional = arg.form == decl::Form::positional;
  return {
      .id = F::id,
      .long_name = positional ? std::string_view{} : F::long_name,
      .short_name = arg.short_name,
      .value_name = F::value_name,
      .help = arg.help,
      .default_value = arg.default_value,
      .kind = decl::shape_of<typename F::type>::kind,
      .action = shape == Shape::list      ? cmdline::Action::append
                : shape == Shape::switch_ ? cmdline::Action::set_true
                                          : cmdline::Action::set,
      .positional = positional,
      .required = shape == Shape::one && !arg.default_value,
      .trailing = arg.trailing,
  };
}

template <class T>
consteval auto make_arg_specs() {
  std::array<cmdline::ArgSpec, declaration_t<T>::argument_count> specs{};
  std::size_t next = 0;
  decl::for_each_arg(declaration<T>, [&](const auto& arg) {
    using F = typename std::remove_cvref_t<decltype(arg)>::field;
    if constexpr (decl::shape_v<F> != decl::Shape::commands) {
      specs[next++] = arg_spec(arg);
    }
  });
  return specs;
}

template <class T>
consteval auto make_alias_specs() {
  constexpr std::string_view alias = declaration<T>.info.hidden_alias;
  if constexpr (alias.empty()) {
    return std::array<cmdline::AliasSpec, 0>{};
  } else {
    return std::array{cmdline::AliasSpec{.name = alias, .visible = false}};
  }
}

template <class T>
struct group_of {
  using type = T;
};
template <class T>
struct group_of<std::optional<T>> {
  using type = T;
};

template <class Group>
struct ChildrenOf;

}  // namespace grammar_detail

template <class T>
inline constexpr auto arg_specs = grammar_detail::make_arg_specs<T>();

template <class T>
inline constexpr auto alias_specs = grammar_detail::make_alias_specs<T>();

namespace grammar_detail {

template <class T>
consteval cmdline::CommandSpec make_command_spec() {
  constexpr auto& declared = declaration<T>;
  cmdline::CommandSpec spec{
      .name = declared.info.name,
      .about = declared.info.about,
      .version = declared.info.version,
      .hidden = declared.info.hidden,
      .help_when_empty = declared.info.help_when_empty,
      .aliases = alias_specs<T>,
      .args = arg_specs<T>,
  };
  decl::for_each_arg(declared, [&](const auto& arg) {
    using F = typename std::remove_cvref_t<decltype(arg)>::field;
    if constexpr (decl::shape_v<F> == decl::Shape::commands) {
      using Children = ChildrenOf<typename group_of<typename F::type>::type>;
      spec.children = Children::value;
      spec.child_index = Children::table.index();
      spec.shown_names = Children::shown_names;
      spec.child_required = decl::shape_of<typename F::type>::required;
    }
  });
  return spec;
}

}  // namespace grammar_detail

template <class T>
inline constexpr cmdline::CommandSpec command_spec = grammar_detail::make_command_spec<T>();

namespace grammar_detail {

template <class... Variants>
consteval auto command_specs_of(const std::variant<Variants...>* /*group*/) {
  return std::array<const cmdline::CommandSpec*, sizeof...(Variants)>{&command_spec<Variants>...};
}

// Room for a perfect hash of every name and alias is soon found in four times as many slots.
consteval std::size_t child_table_size(std::span<const cmdline::CommandSpec* const> children) {
  std::size_t names = 0;
  for (const cmdline::CommandSpec* child : children) {
    names += 1 + child->aliases.size();
  }
  return std::bit_ceil(4 * names);
}

template <class Group>
struct ChildrenOf {
  static constexpr auto value = command_specs_of(static_cast<const Group*>(nullptr));
  static constexpr auto table =
      cmdline::make_child_table<child_table_size(value)>(std::span(value));
  static constexpr auto shown_names =
      cmdline::make_shown_names<cmdline::count_shown_names(value)>(value);
};

}  // namespace grammar_detail

// The child index of the command whose children are the variants of `Group`.
template <class Group>
inline constexpr cmdline::ChildIndex declared_index =
    grammar_detail::ChildrenOf<Group>::table.index();

// The root of the kav command tree.
[[nodiscard]] const cmdline::CommandSpec& grammar() noexcept;

}  // namespace kav::cli
