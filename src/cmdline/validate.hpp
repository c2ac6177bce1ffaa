// The check of a grammar when the program is compiled: the first thing in a declaration or a table
// that the parser could not honour, as a value (first_fault), and the build failure that names it
// (well_formed, and the derivation of every declared struct's grammar, derive.hpp). A fault is told
// by its kind, the command it is in, the argument and the word at fault; the failure carries them
// as template arguments, which is how they reach the compiler's first line of error.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "cmdline/builtins.hpp"
#include "cmdline/spec.hpp"
#include "cmdline/syntax.hpp"
#include "cmdline/text.hpp"

namespace cmdline {

// Every fault that the check finds. The first group is found in a declaration on a struct
// (declare.hpp), the rest in any grammar.
enum class Fault : std::uint8_t {
  field_left_out,                        // a field of the struct that the declaration leaves out
  field_declared_twice,                  // two arguments of one field
  field_of_another_struct,               // an argument of a field that is not the struct's own
  form_does_not_fit_the_type,            // say a switch of a text, or an option of a list
  default_on_a_field_that_may_be_empty,  // an optional or a list with a default
  trailing_on_a_field_that_is_not_a_list,
  more_than_one_field_of_commands,  // the words after a command choose one command below it
  command_name_empty_or_dashed,
  command_name_repeated_among_siblings,
  command_named_help_hides_the_help_command,
  child_index_does_not_find_a_child,
  child_required_without_children,
  positional_argument_on_a_command_with_children,
  argument_id_empty_or_repeated,
  more_than_64_arguments_on_a_command,
  option_without_a_name,
  option_name_repeated_or_reserved,
  short_name_not_a_letter_or_reserved,
  positional_with_an_option_name,
  value_kind_missing_or_given_to_a_switch,
  switch_cannot_be_required_or_have_a_default,
  values_offered_for_a_switch,
  required_argument_with_a_default,
  default_value_does_not_convert,
  append_must_be_a_trailing_positional,
  positional_after_one_that_may_be_absent,
  text_not_printable_utf8,
  name_holds_more_than_letters_digits_and_dashes,
};

// A fault and where it is: the command whose declaration holds it (a child's name is its parent's
// to check), the argument's id or the field's name when it is about one, and the word at fault (a
// name, a default, a text) when there is one.
struct GrammarFault {
  Fault fault{};
  std::string_view command{};
  std::string_view argument{};
  std::string_view word{};

  friend constexpr bool operator==(const GrammarFault&, const GrammarFault&) = default;
};

namespace detail {

constexpr bool is_letter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// A name is typed as one word and written into the completion scripts' tables: letters, digits
// and - _ . + only, so that no shell splits it, quotes it or reads it as a pattern.
constexpr bool is_plain_name(std::string_view name) {
  return std::ranges::all_of(name, [](char c) {
    return is_letter(c) || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.' || c == '+';
  });
}

// Help lays texts out by their display width, which only printable text has: valid UTF-8 without
// control characters (a line feed or a tab would break the layout, an escape would act on the
// terminal).
constexpr bool is_printable_text(std::string_view text) {
  return is_valid_utf8(text) && std::ranges::none_of(text, [](char c) {
           return static_cast<unsigned char>(c) < 0x20 || c == '\x7f';
         });
}

// The checks of one command, each of which keeps the first fault it finds.
class FaultFinder {
 public:
  explicit constexpr FaultFinder(const CommandSpec& command) : command_(command) {}

  // False, with the fault kept unless an earlier one was, when `holds` is false.
  constexpr bool require(bool holds,
                         Fault fault,
                         std::string_view argument = {},
                         std::string_view word = {}) {
    if (!holds && !found_) {
      found_ = GrammarFault{fault, command_.name, argument, word};
    }
    return holds;
  }
  [[nodiscard]] constexpr bool found() const { return found_.has_value(); }
  [[nodiscard]] constexpr std::optional<GrammarFault> fault() const { return found_; }

  constexpr void check() {
    require(is_printable_text(command_.about), Fault::text_not_printable_utf8, {}, command_.about);
    check_arguments();
    check_children();
  }

 private:
  // A short name as a word of its own, for the fault's report.
  static constexpr std::string_view letter(const ArgSpec& arg) { return {&arg.short_name, 1}; }

  constexpr void check_argument(const ArgSpec& arg) {
    const std::string_view id = arg.id;
    require((arg.kind == nullptr) == arg.is_switch() &&
                (arg.kind == nullptr || arg.kind->read != nullptr),
            Fault::value_kind_missing_or_given_to_a_switch,
            id);
    require(!arg.is_switch() || (!arg.required && !arg.default_value),
            Fault::switch_cannot_be_required_or_have_a_default,
            id);
    require(!arg.is_switch() || (!arg.directory && arg.offer == nullptr),
            Fault::values_offered_for_a_switch,
            id);
    require(!(arg.required && arg.default_value), Fault::required_argument_with_a_default, id);
    if (arg.default_value && arg.kind != nullptr && arg.kind->read != nullptr) {
      require(!refusal(*arg.kind, *arg.default_value),
              Fault::default_value_does_not_convert,
              id,
              *arg.default_value);
    }
    require(is_printable_text(arg.help), Fault::text_not_printable_utf8, id, arg.help);
    require((arg.action == Action::append) == (arg.positional && arg.trailing),
            Fault::append_must_be_a_trailing_positional,
            id);
    if (arg.positional) {
      require(arg.long_name.empty() && arg.short_name == '\0',
              Fault::positional_with_an_option_name,
              id);
      require(!arg.is_switch(), Fault::value_kind_missing_or_given_to_a_switch, id);
      return;
    }
    require(!arg.long_name.empty() || arg.short_name != '\0', Fault::option_without_a_name, id);
    require(!arg.long_name.starts_with(word_syntax.dash) &&
                arg.long_name.find(word_syntax.value_separator) == std::string_view::npos,
            Fault::option_name_repeated_or_reserved,
            id,
            arg.long_name);
    require(arg.short_name == '\0' || is_letter(arg.short_name),
            Fault::short_name_not_a_letter_or_reserved,
            id,
            letter(arg));
    require(is_plain_name(arg.long_name),
            Fault::name_holds_more_than_letters_digits_and_dashes,
            id,
            arg.long_name);
    for (const BuiltinSwitch& builtin : all_builtin_switches) {
      require(arg.long_name != builtin.long_name,
              Fault::option_name_repeated_or_reserved,
              id,
              arg.long_name);
      require(arg.short_name != builtin.short_name,
              Fault::short_name_not_a_letter_or_reserved,
              id,
              letter(arg));
    }
  }

  constexpr void check_arguments() {
    const auto args = command_.args;
    // A rejection names the arguments that a line left out by a bit each.
    if (!require(args.size() <= 64, Fault::more_than_64_arguments_on_a_command)) {
      return;
    }
    bool later_positional_forbidden = false;
    for (std::size_t i = 0; i < args.size() && !found(); ++i) {
      const ArgSpec& arg = args[i];
      check_argument(arg);
      require(!arg.id.empty(), Fault::argument_id_empty_or_repeated);
      for (std::size_t j = 0; j < i; ++j) {
        require(args[j].id != arg.id, Fault::argument_id_empty_or_repeated, arg.id);
        if (!arg.positional && !args[j].positional) {
          require(arg.long_name.empty() || args[j].long_name != arg.long_name,
                  Fault::option_name_repeated_or_reserved,
                  arg.id,
                  arg.long_name);
          require(arg.short_name == '\0' || args[j].short_name != arg.short_name,
                  Fault::short_name_not_a_letter_or_reserved,
                  arg.id,
                  letter(arg));
        }
      }
      if (arg.positional) {
        // Otherwise a later value could not be told apart from this one being left out, or a
        // trailing list, required or not, would take it.
        require(
            !later_positional_forbidden, Fault::positional_after_one_that_may_be_absent, arg.id);
        later_positional_forbidden = !arg.required || arg.trailing;
        require(command_.children.empty(),
                Fault::positional_argument_on_a_command_with_children,
                arg.id);
      }
    }
  }

  // A child's names, as its parent reads them.
  constexpr void check_child_name(const CommandSpec& child, std::string_view name) {
    require(!name.empty() && !name.starts_with(word_syntax.dash),
            Fault::command_name_empty_or_dashed,
            {},
            name);
    require(is_plain_name(name), Fault::name_holds_more_than_letters_digits_and_dashes, {}, name);
    require(name != help_command.name, Fault::command_named_help_hides_the_help_command, {}, name);
    // Without an index the children are searched in order, which finds each with its siblings
    // apart; an index must find it too.
    require(command_.child_index.positions.empty() || command_.child(name) == &child,
            Fault::child_index_does_not_find_a_child,
            {},
            name);
  }

  constexpr void check_children() {
    require(!command_.child_required || !command_.children.empty(),
            Fault::child_required_without_children);
    check_siblings_apart();
    for (const CommandSpec* child : command_.children) {
      if (found()) {
        return;
      }
      check_child_name(*child, child->name);
      for (const AliasSpec& alias : child->aliases) {
        check_child_name(*child, alias.name);
      }
    }
  }

  // No two children answer to one word: the names and aliases sorted, a word that two of them
  // hold is side by side; the one reported is the first to repeat another in the children's order.
  // Sorted rather than each compared with each, which would cost the compiler the square of them.
  constexpr void check_siblings_apart() {
    struct Named {
      std::string_view word;
      std::size_t order;
    };
    std::vector<Named> names;
    for (const CommandSpec* child : command_.children) {
      names.push_back({child->name, names.size()});
      for (const AliasSpec& alias : child->aliases) {
        names.push_back({alias.name, names.size()});
      }
    }
    std::ranges::sort(names, [](const Named& a, const Named& b) {
      return a.word != b.word ? a.word < b.word : a.order < b.order;
    });
    const Named* first_repeat = nullptr;
    for (std::size_t at = 1; at < names.size(); ++at) {
      if (names[at].word == names[at - 1].word &&
          (first_repeat == nullptr || names[at].order < first_repeat->order)) {
        first_repeat = &names[at];
      }
    }
    if (first_repeat != nullptr) {
      require(false, Fault::command_name_repeated_among_siblings, {}, first_repeat->word);
    }
  }

  const CommandSpec& command_;
  std::optional<GrammarFault> found_{};
};

}  // namespace detail

// The first fault of `command` itself: its texts, its arguments, and its children as it reads
// them (their names, the index that finds them), but not the children's own.
[[nodiscard]] constexpr std::optional<GrammarFault> command_fault(const CommandSpec& command) {
  detail::FaultFinder finder(command);
  finder.check();
  return finder.fault();
}

// The first fault of the grammar under `root`, the root first and then each child in order.
[[nodiscard]] constexpr std::optional<GrammarFault> first_fault(const CommandSpec& root) {
  if (std::optional<GrammarFault> own = command_fault(root)) {
    return own;
  }
  for (const CommandSpec* child : root.children) {
    if (std::optional<GrammarFault> found = first_fault(*child)) {
      return found;
    }
  }
  return std::nullopt;
}

// --- The build failure that names a fault

// A text of a fault's report as a type, which a compiler shows letter by letter: the one way
// that a text reaches a diagnostic in C++20, where a static_assert's message is a literal.
template <char... Letters>
struct in_command {};
template <char... Letters>
struct at_argument {};
template <char... Letters>
struct the_word {};

namespace detail {

template <template <char...> class Shown,
          const std::optional<GrammarFault>& Found,
          std::string_view GrammarFault::*Part,
          std::size_t... At>
auto shown(std::index_sequence<At...> /*letters*/) -> Shown<((*Found).*Part)[At]...>;

template <template <char...> class Shown,
          const std::optional<GrammarFault>& Found,
          std::string_view GrammarFault::*Part>
using shown_t = decltype(shown<Shown, Found, Part>(
    std::make_index_sequence < Found ? ((*Found).*Part).size() : 0 > {}));

// Not a constant expression, so that reaching it fails the build; and not defined, so that no
// program can call it.
void the_declaration_cannot_be_parsed();

}  // namespace detail

// Fails the build when called with a fault, in a constant expression: the compiler's error names
// this function with its arguments, the fault and where it is.
template <Fault Kind, class Command, class Argument, class Word>
consteval void grammar_fault() {
  detail::the_declaration_cannot_be_parsed();
}

// True when `Found` holds no fault; else the build fails, naming it. Not consteval itself, so that
// the call that fails is grammar_fault's, with the fault among its arguments.
template <const std::optional<GrammarFault>& Found>
constexpr bool assert_no_fault() {
  if constexpr (Found.has_value()) {
    grammar_fault<Found->fault,
                  detail::shown_t<in_command, Found, &GrammarFault::command>,
                  detail::shown_t<at_argument, Found, &GrammarFault::argument>,
                  detail::shown_t<the_word, Found, &GrammarFault::word>>();
  }
  return true;
}

namespace detail {
template <const CommandSpec& Root>
inline constexpr std::optional<GrammarFault> first_fault_of = first_fault(Root);
}  // namespace detail

// True when the grammar under Root is one the parser can honour; else the build fails, naming the
// first fault. Meant for a grammar written as tables by hand: one derived from declarations is
// checked as it is derived.
template <const CommandSpec& Root>
inline constexpr bool well_formed = assert_no_fault<detail::first_fault_of<Root>>();

}  // namespace cmdline
