// The one declaration of each kav command. A declaration ties every field of a model struct to
// its argument; the grammar tree, the binding, the rendering and the unparsing all read it, so
// they cannot disagree with each other or with the model:
//   - an argument's id is the field's own name (KAV_FIELD stringizes it), so an id that names no
//     field does not compile;
//   - the value type, the action and whether the argument is required follow from the field's
//     C++ type;
//   - every field of the struct must be declared exactly once;
//   - the long name ("--session-id") and value name ("SESSION_ID") are computed from the id.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <variant>
#include <vector>

#include "cli/model.hpp"
#include "cli/value_types.hpp"
#include "cmdline/spec.hpp"

namespace kav::cli::decl {

template <std::size_t N>
struct FixedString {
  std::array<char, N> chars{};

  consteval FixedString(const char (&text)[N]) {  // NOLINT(google-explicit-constructor)
    for (std::size_t i = 0; i < N; ++i) {
      chars[i] = text[i];
    }
  }
  [[nodiscard]] constexpr std::string_view view() const noexcept { return {chars.data(), N - 1}; }
};

template <FixedString Id, char (*Map)(char)>
inline constexpr FixedString<Id.chars.size()> mapped = [] {
  FixedString<Id.chars.size()> out = Id;
  for (std::size_t i = 0; i + 1 < out.chars.size(); ++i) {
    out.chars[i] = Map(out.chars[i]);
  }
  return out;
}();

constexpr char kebab_char(char c) {
  return c == '_' ? '-' : c;
}
constexpr char upper_char(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

consteval bool is_field_name(std::string_view id) {
  const auto is_lower = [](char c) { return c >= 'a' && c <= 'z'; };
  return !id.empty() && is_lower(id.front()) && std::ranges::all_of(id, [&](char c) {
    return is_lower(c) || (c >= '0' && c <= '9') || c == '_';
  });
}

template <class T>
struct member_pointer;
template <class Owner, class T>
struct member_pointer<T Owner::*> {
  using owner = Owner;
  using type = T;
};

// A field of a model struct and its name, as KAV_FIELD writes them.
template <auto Member, FixedString Id>
struct Field {
  using owner = typename member_pointer<decltype(Member)>::owner;
  using type = typename member_pointer<decltype(Member)>::type;
  static constexpr auto member = Member;
  static constexpr std::string_view id = Id.view();
  static constexpr std::string_view long_name = mapped<Id, kebab_char>.view();
  static constexpr std::string_view value_name = mapped<Id, upper_char>.view();
  static_assert(is_field_name(Id.view()), "a field name is lower case with underscores");
};

// --- How a field's C++ type shapes its argument

enum class Shape : std::uint8_t { one, optional, list, switch_, commands };

template <class T>
concept Scalar = cmdline::ValueType<T>;

template <class T>
struct shape_of;
template <Scalar T>
struct shape_of<T> {
  static constexpr Shape shape = Shape::one;
  static constexpr const cmdline::ValueKind* kind = cmdline::ValueTraits<T>::kind;
};
template <Scalar T>
struct shape_of<std::optional<T>> {
  static constexpr Shape shape = Shape::optional;
  static constexpr const cmdline::ValueKind* kind = cmdline::ValueTraits<T>::kind;
};
template <Scalar T>
struct shape_of<std::vector<T>> {
  static constexpr Shape shape = Shape::list;
  static constexpr const cmdline::ValueKind* kind = cmdline::ValueTraits<T>::kind;
};
template <>
struct shape_of<bool> {
  static constexpr Shape shape = Shape::switch_;
  static constexpr const cmdline::ValueKind* kind = nullptr;  // a switch takes no value
};
template <CommandGroupType T>
struct shape_of<T> {
  static constexpr Shape shape = Shape::commands;
  static constexpr bool required = true;
};
template <CommandGroupType T>
struct shape_of<std::optional<T>> {
  static constexpr Shape shape = Shape::commands;
  static constexpr bool required = false;
};

template <class F>
inline constexpr Shape shape_v = shape_of<typename F::type>::shape;

// --- Arguments

enum class Form : std::uint8_t { positional, option, switch_, subcommands };

template <class F>
struct Arg {
  using field = F;
  Form form = Form::positional;
  std::string_view help{};
  std::optional<std::string_view> default_value{};
  char short_name = '\0';
  bool trailing = false;
};

struct Help {
  std::string_view text;
};
struct Default {
  std::string_view text;
};
struct Short {
  char letter;
};
struct Trailing {};

consteval Help help(std::string_view text) {
  return {text};
}
consteval Default default_value(std::string_view text) {
  return {text};
}
consteval Short short_name(char letter) {
  return {letter};
}
inline constexpr Trailing trailing{};

template <class F>
constexpr void apply(Arg<F>& arg, Help modifier) {
  arg.help = modifier.text;
}
template <class F>
constexpr void apply(Arg<F>& arg, Default modifier) {
  static_assert(shape_v<F> == Shape::one, "only a field that always holds a value has a default");
  arg.default_value = modifier.text;
}
template <class F>
constexpr void apply(Arg<F>& arg, Short modifier) {
  arg.short_name = modifier.letter;
}
template <class F>
constexpr void apply(Arg<F>& arg, Trailing /*unused*/) {
  static_assert(shape_v<F> == Shape::list, "only a list collects the rest of the line");
  arg.trailing = true;
}

template <class F, class... Modifiers>
consteval Arg<F> make_arg(Form form, Modifiers... modifiers) {
  Arg<F> arg{.form = form};
  (apply(arg, modifiers), ...);
  return arg;
}

template <class F, class... Modifiers>
consteval Arg<F> positional(F /*field*/, Modifiers... modifiers) {
  static_assert(
      shape_v<F> == Shape::one || shape_v<F> == Shape::optional || shape_v<F> == Shape::list,
      "a positional fills a value, an optional value or a list");
  return make_arg<F>(Form::positional, modifiers...);
}

template <class F, class... Modifiers>
consteval Arg<F> option(F /*field*/, Modifiers... modifiers) {
  static_assert(shape_v<F> == Shape::one || shape_v<F> == Shape::optional,
                "an option fills a value or an optional value");
  return make_arg<F>(Form::option, modifiers...);
}

template <class F, class... Modifiers>
consteval Arg<F> switch_(F /*field*/, Modifiers... modifiers) {
  static_assert(shape_v<F> == Shape::switch_, "a switch fills a bool");
  return make_arg<F>(Form::switch_, modifiers...);
}

template <class F>
consteval Arg<F> subcommands(F /*field*/) {
  static_assert(shape_v<F> == Shape::commands, "subcommands fill an enumeration of commands");
  return make_arg<F>(Form::subcommands);
}

// --- Commands

struct CommandInfo {
  std::string_view name{};
  std::string_view about{};
  bool hidden = false;
  std::string_view hidden_alias{};
  bool help_when_empty = false;
  std::string_view version{};
};

template <class Model, FixedString VariantName, class... Args>
struct Command {
  using model = Model;
  static constexpr std::string_view variant_name = VariantName.view();
  static constexpr std::size_t subcommand_fields =
      (std::size_t{0} + ... + (shape_v<typename Args::field> == Shape::commands ? 1U : 0U));
  static constexpr std::size_t argument_count = sizeof...(Args) - subcommand_fields;

  CommandInfo info;
  std::tuple<Args...> args;
};

// The number of fields of an aggregate: the most initializers it accepts.
struct AnyValue {
  template <class T>
  operator T() const;  // NOLINT(google-explicit-constructor): only ever named in unevaluated code
};
template <class T, class... Initializers>
consteval std::size_t field_count() {
  if constexpr (requires { T{Initializers{}..., AnyValue{}}; }) {
    return field_count<T, Initializers..., AnyValue>();
  } else {
    return sizeof...(Initializers);
  }
}

template <class Model, FixedString VariantName, class... Args>
consteval Command<Model, VariantName, Args...> command(CommandInfo info, Args... args) {
  static_assert((std::is_same_v<typename Args::field::owner, Model> && ...),
                "a command declares fields of its own model only");
  static_assert(field_count<Model>() == sizeof...(Args),
                "every field of the model is declared exactly once");
  using Declared = Command<Model, VariantName, Args...>;
  static_assert(Declared::subcommand_fields <= 1, "a command has at most one field of subcommands");
  return {info, {args...}};
}

// Calls `visit(arg)` for each declared argument, in declaration order.
template <class Declaration, class Visit>
constexpr void for_each_arg(const Declaration& declaration, Visit&& visit) {
  std::apply([&](const auto&... arg) { (visit(arg), ...); }, declaration.args);
}

}  // namespace kav::cli::decl

// A command's declaration; found by argument-dependent lookup in the namespace of its model.
// Within it the words of this file (positional, option, switch_, help, ...) need no qualification.
// Macros because only the preprocessor can turn a name into its text.
// NOLINTNEXTLINE(cppcoreguidelines-macro-usage)
#define KAV_COMMAND(Variant, ...)                                  \
  consteval auto declare(std::type_identity<Variant> /*unused*/) { \
    using Self = Variant;                                          \
    using namespace ::kav::cli::decl; /* NOLINT */                 \
    return command<Self, #Variant>(__VA_ARGS__);                   \
  }

// A field of the command being declared, under its own name.
// NOLINTNEXTLINE(cppcoreguidelines-macro-usage)
#define KAV_FIELD(member) \
  ::kav::cli::decl::Field<&Self::member, #member> {}
