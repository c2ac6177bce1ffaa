// Compile-time check of a grammar: a declaration that the parser could not honour stops the build.
// Each fault is a function that is declared and never defined; reaching one during constant
// evaluation makes the build fail with the fault's name in the diagnostic.
#pragma once

#include <algorithm>
#include <string_view>

#include "cmdline/builtins.hpp"
#include "cmdline/spec.hpp"
#include "cmdline/syntax.hpp"
#include "cmdline/text.hpp"

namespace cmdline {
// The faults that well_formed finds, one function each, named so that the diagnostic says what is
// wrong with the grammar.
namespace grammar_fault {
void command_name_empty_or_dashed();
void command_name_repeated_among_siblings();
void command_named_help_hides_the_help_command();
void child_index_does_not_find_a_child();
void child_required_without_children();
void shown_names_disagree_with_the_children();
void positional_argument_on_a_command_with_children();
void argument_id_empty_or_repeated();
void more_than_64_arguments_on_a_command();
void option_without_a_name();
void option_name_repeated_or_reserved();
void short_name_not_a_letter_or_reserved();
void positional_with_an_option_name();
void value_kind_missing_or_given_to_a_switch();
void switch_cannot_be_required_or_have_a_default();
void required_argument_with_a_default();
void default_value_does_not_convert();
void append_must_be_a_trailing_positional();
void positional_after_one_that_may_be_absent();
void text_not_printable_utf8();
void name_holds_more_than_letters_digits_and_dashes();
}  // namespace grammar_fault

namespace detail {

constexpr void require(bool holds, void (*fault)()) {
  if (!holds) {
    fault();
  }
}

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

constexpr void check_argument(const ArgSpec& arg) {
  using namespace grammar_fault;
  require((arg.kind == nullptr) == arg.is_switch() &&
              (arg.kind == nullptr || arg.kind->convert != nullptr),
          value_kind_missing_or_given_to_a_switch);
  require(!arg.is_switch() || (!arg.required && !arg.default_value),
          switch_cannot_be_required_or_have_a_default);
  require(!(arg.required && arg.default_value), required_argument_with_a_default);
  require(!arg.default_value || !is_refused(arg.kind->convert(*arg.default_value)),
          default_value_does_not_convert);
  require(is_printable_text(arg.help), text_not_printable_utf8);
  require((arg.action == Action::append) == (arg.positional && arg.trailing),
          append_must_be_a_trailing_positional);
  if (arg.positional) {
    require(arg.long_name.empty() && arg.short_name == '\0', positional_with_an_option_name);
    require(!arg.is_switch(), value_kind_missing_or_given_to_a_switch);
    return;
  }
  require(!arg.long_name.empty() || arg.short_name != '\0', option_without_a_name);
  require(!arg.long_name.starts_with(word_syntax.dash) &&
              arg.long_name.find(word_syntax.value_separator) == std::string_view::npos,
          option_name_repeated_or_reserved);
  require(arg.short_name == '\0' || is_letter(arg.short_name), short_name_not_a_letter_or_reserved);
  require(is_plain_name(arg.long_name), name_holds_more_than_letters_digits_and_dashes);
  for (const BuiltinSwitch& builtin : all_builtin_switches) {
    require(arg.long_name != builtin.long_name, option_name_repeated_or_reserved);
    require(arg.short_name != builtin.short_name, short_name_not_a_letter_or_reserved);
  }
}

constexpr void check_arguments(const CommandSpec& command) {
  using namespace grammar_fault;
  const auto args = command.args;
  // A rejection names the arguments that a line left out by a bit each.
  require(args.size() <= 64, more_than_64_arguments_on_a_command);
  bool later_positional_forbidden = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const ArgSpec& arg = args[i];
    check_argument(arg);
    require(!arg.id.empty(), argument_id_empty_or_repeated);
    for (std::size_t j = 0; j < i; ++j) {
      require(args[j].id != arg.id, argument_id_empty_or_repeated);
      if (!arg.positional && !args[j].positional) {
        require(arg.long_name.empty() || args[j].long_name != arg.long_name,
                option_name_repeated_or_reserved);
        require(arg.short_name == '\0' || args[j].short_name != arg.short_name,
                short_name_not_a_letter_or_reserved);
      }
    }
    if (arg.positional) {
      // Otherwise a later value could not be told apart from this one being left out.
      require(!later_positional_forbidden, positional_after_one_that_may_be_absent);
      later_positional_forbidden = !arg.required;
      require(command.children.empty(), positional_argument_on_a_command_with_children);
    }
  }
}

constexpr void check_children(const CommandSpec& command) {
  using namespace grammar_fault;
  require(!command.child_required || !command.children.empty(), child_required_without_children);
  const auto children = command.children;
  for (std::size_t i = 0; i < children.size(); ++i) {
    const CommandSpec& child = *children[i];
    require(!child.name.empty() && !child.name.starts_with(word_syntax.dash),
            command_name_empty_or_dashed);
    require(is_plain_name(child.name), name_holds_more_than_letters_digits_and_dashes);
    require(!child.answers_to(help_command.name), command_named_help_hides_the_help_command);
    require(command.child(child.name) == &child, child_index_does_not_find_a_child);
    for (const AliasSpec& alias : child.aliases) {
      require(!alias.name.empty() && !alias.name.starts_with(word_syntax.dash),
              command_name_empty_or_dashed);
      require(is_plain_name(alias.name), name_holds_more_than_letters_digits_and_dashes);
      require(command.child(alias.name) == &child, child_index_does_not_find_a_child);
    }
    for (std::size_t j = 0; j < i; ++j) {
      require(!children[j]->answers_to(child.name), command_name_repeated_among_siblings);
      for (const AliasSpec& alias : child.aliases) {
        require(!children[j]->answers_to(alias.name), command_name_repeated_among_siblings);
      }
    }
  }
}

// A table worked out ahead must say what the children say.
constexpr bool shown_names_agree(const CommandSpec& command) {
  if (command.shown_names.empty()) {
    return true;
  }
  std::size_t next = 0;
  bool agree = true;
  for_each_shown_name(command.children, [&](std::string_view name) {
    agree = agree && next < command.shown_names.size() &&
            command.shown_names[next] == ShownName{name, letters_of(name)};
    ++next;
  });
  return agree && next == command.shown_names.size();
}

constexpr void check_command(const CommandSpec& command) {
  require(is_printable_text(command.about), grammar_fault::text_not_printable_utf8);
  check_arguments(command);
  check_children(command);
  require(shown_names_agree(command), grammar_fault::shown_names_disagree_with_the_children);
  for (const CommandSpec* child : command.children) {
    check_command(*child);
  }
}

}  // namespace detail

// Meant for static_assert: true, or a build failure that names the fault.
consteval bool well_formed(const CommandSpec& root) {
  detail::check_command(root);
  return true;
}

}  // namespace cmdline
