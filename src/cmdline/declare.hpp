// A command line declared on the structs that its commands become. Each struct is one command, and
// its declaration ties every field to the argument that fills it:
//
//   struct Hello {
//     std::string name;
//     std::uint32_t times{};
//     bool loud{};
//   };
//   CMDLINE_COMMAND(Hello,
//                   {.name = "hello", .about = "Say hello"},
//                   positional(CMDLINE_FIELD(name)),
//                   option(CMDLINE_FIELD(times), default_value("1")),
//                   switch_(CMDLINE_FIELD(loud)))
//
// Each fact of an argument is stated once, and what can be checked when the program is compiled is:
//   - an argument's id is its field's own name (CMDLINE_FIELD spells it), so an id that names no
//     field does not compile;
//   - the value kind, the action and whether the argument is required follow from the field's type
//     (shape_of below); the long name ("--output-file") and the value name ("OUTPUT_FILE") follow
//     from the id;
//   - every field of the struct is declared exactly once, each with the form its type allows;
//   - a field whose type is a std::variant of declared structs (or a class derived from one, such
//     as CommandGroup) holds the commands below this one.
// derive.hpp makes the grammar of a declared struct; bind.hpp fills the struct from a parse.
#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "cmdline/command_group.hpp"
#include "cmdline/matches.hpp"
#include "cmdline/struct_fields.hpp"
#include "cmdline/validate.hpp"
#include "cmdline/value.hpp"

namespace cmdline {

// A string literal as a template argument: the text of an id or of a struct's name.
template <std::size_t N>
struct FixedString {
  std::array<char, N> chars{};

  consteval FixedString(const char (&text)[N]) {  // NOLINT(google-explicit-constructor)
    for (std::size_t i = 0; i < N; ++i) {
      chars[i] = text[i];
    }
  }
  // The text without its terminating NUL.
  [[nodiscard]] constexpr std::string_view view() const noexcept { return {chars.data(), N - 1}; }
};

// Whether `id` can be a field's name, and so an argument's id: lower case, digits, underscores.
[[nodiscard]] consteval bool is_field_name(std::string_view id) {
  const auto is_lower = [](char c) { return c >= 'a' && c <= 'z'; };
  return !id.empty() && is_lower(id.front()) && std::ranges::all_of(id, [&](char c) {
    return is_lower(c) || (c >= '0' && c <= '9') || c == '_';
  });
}

namespace detail {

template <class T>
struct member_pointer;
template <class Owner, class T>
struct member_pointer<T Owner::*> {
  using owner = Owner;
  using type = T;
};
}  // namespace detail

// A field of a declared struct and its name, as CMDLINE_FIELD writes them.
template <auto Member, FixedString Id>
struct Field {
  using owner = typename detail::member_pointer<decltype(Member)>::owner;
  using type = typename detail::member_pointer<decltype(Member)>::type;
  static constexpr auto member = Member;
  static constexpr std::string_view id = Id.view();
  static_assert(is_field_name(Id.view()), "a field name is lower case with underscores");
};

// --- Commands held by a field

namespace detail {
template <class... Variants>
std::type_identity<std::variant<Variants...>> variant_of(const std::variant<Variants...>*);
}  // namespace detail

// The std::variant that a group of commands is, or derives from.
template <class T>
using variant_of_t = typename decltype(detail::variant_of(static_cast<const T*>(nullptr)))::type;

// A field that holds one command among several: a std::variant of declared structs, or a class
// derived from one. Its alternatives are the commands below the one that declares the field, in
// the order of the grammar and of help.
template <class T>
concept CommandGroupType = requires {
  typename variant_of_t<T>;
};

// --- How a field's C++ type shapes its argument

enum class Shape : std::uint8_t {
  one,       // a value that the line gives or that has a default: a required argument, or not
  optional,  // std::optional<T>: a value that the line may leave out
  list,      // std::vector<T>: the words of a trailing list, in order
  switch_,   // bool: a switch, true when given
  commands,  // a group of commands: the command chosen below this one
};

// What the type of a field makes of its argument; a type without a specialisation here (and no
// ValueTraits) cannot be a field.
template <class T>
struct shape_of;
template <ValueType T>
struct shape_of<T> {
  static constexpr Shape shape = Shape::one;
  static constexpr const ValueKind* kind = &value_kind<T>;
};
template <ValueType T>
struct shape_of<std::optional<T>> {
  static constexpr Shape shape = Shape::optional;
  static constexpr const ValueKind* kind = &value_kind<T>;
};
template <ValueType T>
struct shape_of<std::vector<T>> {
  static constexpr Shape shape = Shape::list;
  static constexpr const ValueKind* kind = &value_kind<T>;
};
template <>
struct shape_of<bool> {
  static constexpr Shape shape = Shape::switch_;
  static constexpr const ValueKind* kind = nullptr;  // a switch takes no value
};
// A group that must be chosen, or (in a std::optional) one that may be left out.
template <CommandGroupType T>
struct shape_of<T> {
  static constexpr Shape shape = Shape::commands;
};
template <CommandGroupType T>
struct shape_of<std::optional<T>> {
  static constexpr Shape shape = Shape::commands;
};

// Whether the engine can read a field of type T: a type with value traits, a bool, a group of
// commands, or an optional or a list of one of these.
template <class T>
concept FieldType = requires {
  shape_of<T>::shape;
};

// Fails the build, naming the struct, the field and its type, where a field's type is none that
// the engine can read (FieldType): it has no value traits. value.hpp tells how to give a
// type some.
template <class Struct, class Field, class Type>
consteval void field_type_has_no_value_traits() {
  detail::the_declaration_cannot_be_parsed();
}

namespace detail {
template <class F, std::size_t... At>
auto letters_of_id(std::index_sequence<At...> /*letters*/) -> at_argument<F::id[At]...>;
// The id of field F as a diagnostic shows it; made only where one is shown.
template <class F>
using shown_id = decltype(letters_of_id<F>(std::make_index_sequence<F::id.size()>{}));

template <class F>
constexpr Shape shape_of_field() {
  if constexpr (FieldType<typename F::type>) {
    return shape_of<typename F::type>::shape;
  } else {
    field_type_has_no_value_traits<typename F::owner, shown_id<F>, typename F::type>();
    return Shape::one;  // a stand-in, so that nothing else fails on it
  }
}
}  // namespace detail

// The shape of field F's argument.
template <class F>
inline constexpr Shape shape_v = detail::shape_of_field<F>();

// --- Arguments

// How the line gives a field its value.
enum class Form : std::uint8_t {
  positional,   // by its place among the plain words
  option,       // "--name VALUE", "--name=VALUE" (and "-x VALUE" with a short name)
  switch_,      // "--name", no value
  subcommands,  // the words from the next command word on
};

// What a declaration says of one argument beyond its field.
struct ArgInfo {
  Form form = Form::positional;                     // positional, option, switch_ or subcommands
  std::string_view help{};                          // one line, or nothing
  std::optional<std::string_view> default_value{};  // a word its kind reads, checked when compiled
  char short_name = '\0';                           // a letter, or '\0' for none
  bool trailing = false;        // a list that takes every word after its first value
  bool directory = false;       // its value names a directory, which a shell offers
  OfferValues offer = nullptr;  // the program's own offer of values to a shell
};

// One argument as declared: what is said of it, for field F.
template <class F>
struct Arg {
  using field = F;
  ArgInfo info;
};

// The modifiers of an argument, which positional, option and switch_ take after the field; made by
// help, default_value, short_name, trailing, directory and offers below.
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
struct Directory {};
struct Offer {
  OfferValues values;
};

// The help text shown beside the argument.
consteval Help help(std::string_view text) {
  return {text};
}
// The word used when the line leaves the argument out; the field's kind must read it.
consteval Default default_value(std::string_view text) {
  return {text};
}
// A one-letter spelling of an option or switch: short_name('m') for "-m".
consteval Short short_name(char letter) {
  return {letter};
}
// A list that, once it has its first value, takes every remaining word, dashes included.
inline constexpr Trailing trailing{};
// A value that names a directory: a shell completes the names of directories for it.
inline constexpr Directory directory{};
// The program's own offer of values for a shell to complete, made when a shell asks (and only
// then): `values(typed, offers)` calls offers.add(word, description) for the values it knows
// (complete.hpp); those that do not begin with what is typed are left out.
consteval Offer offers(OfferValues values) {
  return {values};
}

namespace detail {
constexpr void apply(ArgInfo& info, Help modifier) {
  info.help = modifier.text;
}
constexpr void apply(ArgInfo& info, Default modifier) {
  info.default_value = modifier.text;
}
constexpr void apply(ArgInfo& info, Short modifier) {
  info.short_name = modifier.letter;
}
constexpr void apply(ArgInfo& info, Trailing /*trailing*/) {
  info.trailing = true;
}
constexpr void apply(ArgInfo& info, Directory /*directory*/) {
  info.directory = true;
}
constexpr void apply(ArgInfo& info, Offer modifier) {
  info.offer = modifier.values;
}

template <class F, class... Modifiers>
consteval Arg<F> make_arg(Form form, Modifiers... modifiers) {
  Arg<F> arg{{.form = form}};
  (apply(arg.info, modifiers), ...);
  return arg;
}
}  // namespace detail

// Whether a form fits the shape of its field's type (checked with the declaration, below).
[[nodiscard]] constexpr bool form_fits(Form form, Shape shape) noexcept {
  switch (form) {
    case Form::positional:
      return shape == Shape::one || shape == Shape::optional || shape == Shape::list;
    case Form::option: return shape == Shape::one || shape == Shape::optional;
    case Form::switch_: return shape == Shape::switch_;
    case Form::subcommands: return shape == Shape::commands;
  }
  return false;
}

// A field filled by its place among the plain words: a value, an optional value, or a list.
template <class F, class... Modifiers>
consteval Arg<F> positional(F /*field*/, Modifiers... modifiers) {
  return detail::make_arg<F>(Form::positional, modifiers...);
}

// A field filled by "--name VALUE": a value or an optional value.
template <class F, class... Modifiers>
consteval Arg<F> option(F /*field*/, Modifiers... modifiers) {
  return detail::make_arg<F>(Form::option, modifiers...);
}

// A bool set by "--name".
template <class F, class... Modifiers>
consteval Arg<F> switch_(F /*field*/, Modifiers... modifiers) {
  return detail::make_arg<F>(Form::switch_, modifiers...);
}

// A group of commands, filled by the command chosen below this one.
template <class F>
consteval Arg<F> subcommands(F /*field*/) {
  return detail::make_arg<F>(Form::subcommands);
}

// --- Commands

// What a declaration says of a command itself.
struct CommandInfo {
  std::string_view name{};          // the word that chooses it
  std::string_view about{};         // one line for help
  bool hidden = false;              // parsed, but shown nowhere (help, suggestions, completions)
  std::string_view alias{};         // another word that chooses it, shown beside its name; or none
  std::string_view hidden_alias{};  // another word that chooses it, shown nowhere; or none
  bool help_when_empty = false;     // shows its help when no word follows it
  std::string_view version{};       // a version switch that shows this, when not empty
};

// The types of a pack, as one type.
template <class... T>
struct TypeList {};

// A struct's declaration: what it says of the command, and of each field's argument in order.
template <class Model, FixedString StructName, class... Fields>
struct Command {
  using model = Model;                 // the struct declared
  using fields = TypeList<Fields...>;  // in the order of the declaration, which help follows
  // The struct's name as CMDLINE_COMMAND spells it.
  static constexpr std::string_view struct_name = StructName.view();

  CommandInfo info;                             // what is said of the command itself
  std::array<ArgInfo, sizeof...(Fields)> args;  // args[i] is said of the i-th field
};

// The number of fields of an aggregate: the most initializers it accepts.
namespace detail {
struct AnyValue {
  // Defined, though no count calls it: std::optional's constexpr constructors name it in bodies
  // that the compiler instantiates, and a field type of an unnamed namespace would otherwise be
  // an undefined function of internal linkage.
  template <class T>
  // NOLINTNEXTLINE(google-explicit-constructor): a stand-in for a value of any type
  [[noreturn]] operator T() const {
    std::terminate();
  }
};
}  // namespace detail
template <class T, class... Initializers>
consteval std::size_t field_count() {
  if constexpr (requires { T{Initializers{}..., detail::AnyValue{}}; }) {
    return field_count<T, Initializers..., detail::AnyValue>();
  } else {
    return sizeof...(Initializers);
  }
}

// The declaration of Model: its command, then one argument per field, in the order that help
// and the positionals follow. What may be wrong with it is found as its grammar is derived
// (declaration_fault, below), so that the build fails with the fault and the field named.
template <class Model, FixedString StructName, class... Fields>
consteval Command<Model, StructName, Fields...> command(CommandInfo info, Arg<Fields>... args) {
  return {info, {args.info...}};
}

// --- Reading a declaration

// A struct declared with CMDLINE_COMMAND, whose declaration argument-dependent lookup finds.
template <class T>
concept Declared = requires {
  declare(std::type_identity<T>{});
};

namespace detail {
template <class T>
consteval auto declaration_of() {
  static_assert(Declared<T>,
                "a command has no declaration: add CMDLINE_COMMAND(Struct, {.name = ..., .about = "
                "...}, its fields...) for it in the namespace of its struct");
  if constexpr (Declared<T>) {
    return declare(std::type_identity<T>{});
  } else {
    return Command<T, "undeclared">{};  // an empty stand-in, so that nothing else fails
  }
}
}  // namespace detail

// The declaration of T, a constant.
template <class T>
inline constexpr auto declaration = detail::declaration_of<T>();

// The type of T's declaration, a Command<T, ...>, whose `fields` a template can take apart.
template <class T>
using declaration_t = std::remove_cvref_t<decltype(declaration<T>)>;

// One field of a declaration as a visit sees it: the field (with its owner, type, member and id)
// and its place among the declaration's arguments.
template <class F, std::size_t Index>
struct DeclaredField {
  using field = F;
  static constexpr std::size_t index = Index;
};

namespace detail {
template <class Visit, class... Fields, std::size_t... Index>
constexpr void visit_fields(Visit& visit,
                            TypeList<Fields...> /*fields*/,
                            std::index_sequence<Index...> /*indices*/) {
  (visit(DeclaredField<Fields, Index>{}), ...);
}
}  // namespace detail

// Calls visit(DeclaredField<F, I>{}) for each field of T's declaration, in order; what is said of
// its argument is declaration<T>.args[I].
template <class T, class Visit>
constexpr void for_each_field(Visit&& visit) {
  using Fields = typename declaration_t<T>::fields;
  detail::visit_fields(visit, Fields{}, std::make_index_sequence<declaration<T>.args.size()>{});
}

// --- The check of a declaration

namespace detail {

// The place among Model's fields of the first one that none of Fields names, and its name where
// the compiler tells it (g++ does; clang 14 takes no pointer to a field as a template argument).
template <auto Place>
consteval std::string_view place_text() {
  // "... [with auto Place = (& unread<Thing>.Unread<Thing>::value.Thing::loud); ...]"
  return __PRETTY_FUNCTION__;
}
constexpr std::string_view field_name_in(std::string_view place) {
  const std::size_t opening = place.find("Place = (");
  const std::size_t closing = place.find(')', opening);
  if (opening == std::string_view::npos || closing == std::string_view::npos) {
    return {};
  }
  const std::string_view inside = place.substr(opening, closing - opening);
  const std::size_t scope = inside.rfind("::");
  return scope == std::string_view::npos ? std::string_view{} : inside.substr(scope + 2);
}

template <class Model, std::size_t Count>
consteval auto field_places() {
  return visit_fields_of<Model, Count>([](const auto&... field) {
    return std::array<const void*, sizeof...(field)>{static_cast<const void*>(&field)...};
  });
}

template <class Model, class... Fields>
consteval std::size_t first_undeclared_field() {
  constexpr std::size_t count = field_count<Model>();
  const auto places = field_places<Model, count>();
  const std::array<const void*, sizeof...(Fields)> declared{
      static_cast<const void*>(&(stand_in<Model>.*Fields::member))...};
  for (std::size_t at = 0; at < places.size(); ++at) {
    if (std::ranges::find(declared, places[at]) == declared.end()) {
      return at;
    }
  }
  return places.size();
}

// "loud" for a field whose name the compiler tells, else "field 2", counted from 1.
template <class Model, class... Fields>
struct UndeclaredField {
  static constexpr std::size_t at = first_undeclared_field<Model, Fields...>();
  static constexpr auto text = [] {
    std::array<char, 64> chars{};
    std::string_view name;
#if !defined(__clang__)
    name = field_name_in(place_text<field_places<Model, field_count<Model>()>()[at]>());
#endif
    std::size_t size = 0;
    if (!name.empty() && name.size() <= chars.size()) {
      for (const char c : name) {
        chars[size++] = c;
      }
    } else {
      for (const char c : std::string_view("field ")) {
        chars[size++] = c;
      }
      std::array<char, 4> digits{};
      std::size_t count = 0;
      for (std::size_t number = at + 1; number > 0; number /= 10) {
        digits[count++] = static_cast<char>('0' + number % 10);
      }
      while (count > 0) {
        chars[size++] = digits[--count];
      }
    }
    return std::pair{chars, size};
  }();
  static constexpr std::string_view name{text.first.data(), text.second};
};

template <class Model, FixedString StructName, class... Fields>
consteval std::optional<GrammarFault> fault_of(
    const Command<Model, StructName, Fields...>& declared) {
  const std::string_view command = declared.info.name;
  const std::array<std::string_view, sizeof...(Fields)> ids{Fields::id...};
  const std::array<Shape, sizeof...(Fields)> shapes{shape_v<Fields>...};
  const std::array<bool, sizeof...(Fields)> own{std::is_same_v<typename Fields::owner, Model>...};
  std::size_t groups = 0;
  for (std::size_t at = 0; at < ids.size(); ++at) {
    const ArgInfo& info = declared.args[at];
    const auto fault = [&](Fault kind) { return GrammarFault{kind, command, ids[at]}; };
    if (!own[at]) {
      return fault(Fault::field_of_another_struct);
    }
    if (std::ranges::find(ids.begin(), ids.begin() + static_cast<std::ptrdiff_t>(at), ids[at]) !=
        ids.begin() + static_cast<std::ptrdiff_t>(at)) {
      return fault(Fault::field_declared_twice);
    }
    if (!form_fits(info.form, shapes[at])) {
      return fault(Fault::form_does_not_fit_the_type);
    }
    if (info.default_value && shapes[at] != Shape::one && shapes[at] != Shape::switch_) {
      return GrammarFault{
          Fault::default_on_a_field_that_may_be_empty, command, ids[at], *info.default_value};
    }
    if (info.trailing && shapes[at] != Shape::list) {
      return fault(Fault::trailing_on_a_field_that_is_not_a_list);
    }
    groups += shapes[at] == Shape::commands ? 1 : 0;
    if (groups > 1) {
      return fault(Fault::more_than_one_field_of_commands);
    }
  }
  if constexpr (field_count<Model>() != sizeof...(Fields)) {
    return GrammarFault{Fault::field_left_out, command, UndeclaredField<Model, Fields...>::name};
  } else {
    return std::nullopt;
  }
}

}  // namespace detail

// The first fault of T's declaration itself, before its grammar is derived: a field left out,
// declared twice or of another struct, a form that does not fit the field's type, a modifier that
// does not fit the field, more than one field of commands.
template <class T>
inline constexpr std::optional<GrammarFault> declaration_fault = detail::fault_of(declaration<T>);

}  // namespace cmdline

// The declaration of `Struct`: its command's CommandInfo, then its fields' arguments in order,
// written with positional, option, switch_ and subcommands, each naming its field with
// CMDLINE_FIELD. It defines the function that argument-dependent lookup finds for the struct, and
// so goes in the namespace of the struct. Macros because only the preprocessor can turn a name
// into its text. Maybe unused: clang warns of a struct in an unnamed namespace that no grammar
// reads yet, naming a function the user never wrote.
// NOLINTNEXTLINE(cppcoreguidelines-macro-usage)
#define CMDLINE_COMMAND(Struct, ...)                                                 \
  [[maybe_unused]] consteval auto declare(std::type_identity<Struct> /*declared*/) { \
    using Self = Struct;                                                             \
    using namespace ::cmdline; /* NOLINT(google-build-using-namespace) */            \
    return command<Self, #Struct>(__VA_ARGS__);                                      \
  }

// A field of the struct being declared, under its own name.
// NOLINTNEXTLINE(cppcoreguidelines-macro-usage)
#define CMDLINE_FIELD(member) \
  ::cmdline::Field<&Self::member, #member> {}
