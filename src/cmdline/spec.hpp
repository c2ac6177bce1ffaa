// Declarations that the argument parser reads: a tree of commands and their arguments.
// Everything here is plain constant data, so a grammar can live in read-only storage and
// every parse reads the same tree without building or locking anything.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <variant>

#include "cmdline/child_index.hpp"
#include "cmdline/value.hpp"

namespace cmdline {

// Word equality for the parser's many comparisons of a word with names: the length and the first
// byte tell most names apart without a call to compare the rest.
[[nodiscard]] constexpr bool same_word(std::string_view a, std::string_view b) noexcept {
  return a.size() == b.size() && (a.empty() || (a.front() == b.front() && a == b));
}

class Offers;  // complete.hpp

// A program's own offer of values for an argument, made when a shell asks what may be typed at the
// cursor (and only then): `offers.add(word, description)` for each value that may begin with
// `typed`, the part of the value typed so far. Words that do not begin with it are left out.
using OfferValues = void (*)(std::string_view typed, Offers& offers);

// What each occurrence of an argument does to its value.
enum class Action : std::uint8_t {
  set,       // one value per occurrence
  set_true,  // a switch: true when present, false when absent
  append,    // one or more values, kept in order
};

// One argument of a command: how the line gives it (by place, or by an option word), what its
// words are read as, and what help says of it.
struct ArgSpec {
  // How a reader of the matches asks for the value; unique among the command's arguments.
  std::string_view id{};
  std::string_view long_name{};  // without the leading dashes; empty for a positional
  char short_name = '\0';        // '\0' when the argument has no short form
  // The placeholder that usage and help show for the value ("TIMES" in "--times <TIMES>").
  std::string_view value_name{};
  std::string_view help{};                          // one line beside it in help; may be empty
  std::optional<std::string_view> default_value{};  // checked like a word of the line
  // The default as its kind reads it, when that was worked out as the grammar was compiled (a
  // derived grammar's are); else nothing, and the default is read as it is recorded.
  SlotValue default_held{};
  const ValueKind* kind = nullptr;  // null for a switch, which takes no value
  Action action = Action::set;
  bool positional = false;      // given by its place among the plain words, not by an option word
  bool required = false;        // a line that leaves it out is refused
  bool trailing = false;        // from its first value on, every remaining word is a value
  bool directory = false;       // its value names a directory, which a shell offers
  OfferValues offer = nullptr;  // what a shell offers for its value at run time; else its hint

  [[nodiscard]] constexpr bool is_switch() const noexcept { return action == Action::set_true; }
};

// What a shell offers for an argument's value, where the program offers none of its own: what its
// kind's type says, or directories where it is declared to name one.
[[nodiscard]] constexpr ValueHint hint_of(const ArgSpec& arg) noexcept {
  if (arg.directory) {
    return ValueHint::directory;
  }
  return arg.kind == nullptr ? ValueHint::any : arg.kind->hint;
}

// Another word that chooses a command.
struct AliasSpec {
  std::string_view name{};
  bool visible = false;  // shown beside the command's name in help; else only parsed
};

// A command: the word that chooses it, its arguments, and the commands below it. The root is one
// too, whose name stands for the program's where argv[0] gives no usable one.
struct CommandSpec {
  std::string_view name{};
  std::string_view about{};      // one line for help, the list of commands and the manual
  std::string_view version{};    // empty: the command has no version switch
  bool hidden = false;           // parsed, but shown nowhere (see is_visible)
  bool help_when_empty = false;  // a line that ends at this command, with no word for it, gets help
  bool child_required = false;   // a line that ends at this command, without a child, is refused
  std::span<const AliasSpec> aliases{};
  std::span<const ArgSpec> args{};  // in the order of usage, help and the positionals
  std::span<const CommandSpec* const> children{};  // in the order of help
  ChildIndex child_index{};  // finds a child by its word; empty: the children are searched

  // Whether `word` chooses this command: its name or one of its aliases, visible or not.
  [[nodiscard]] constexpr bool answers_to(std::string_view word) const noexcept {
    return same_word(word, name) || std::ranges::any_of(aliases, [word](const AliasSpec& alias) {
             return same_word(alias.name, word);
           });
  }

  // The child that `word` chooses, if any: through the child index when there is one. Always
  // inlined: the parse's commonest lookup, which g++ 12 stops inlining once the parser is read
  // both as the parse and as the walk of a completion (971 instructions a case line, for 935).
  [[nodiscard, gnu::always_inline]] constexpr const CommandSpec* child(
      std::string_view word) const noexcept {
    if (!child_index.positions.empty()) {
      const std::uint8_t position = child_index.position_of(word);
      if (position == ChildIndex::none || !children[position]->answers_to(word)) {
        return nullptr;
      }
      return children[position];
    }
    for (const CommandSpec* candidate : children) {
      if (candidate->answers_to(word)) {
        return candidate;
      }
    }
    return nullptr;
  }

  // Whether usage shows "[OPTIONS]": some argument is given by an option word.
  [[nodiscard]] constexpr bool has_options() const noexcept {
    return !std::ranges::all_of(args, &ArgSpec::positional);
  }
};

// Whether a command is shown: listed in help, suggested for a near miss, offered by a shell and
// documented in the manual. A hidden command is parsed all the same; only showing it is left out.
[[nodiscard]] constexpr bool is_visible(const CommandSpec& command) noexcept {
  return !command.hidden;
}
// An alias is shown when it is visible and its command is.
[[nodiscard]] constexpr bool is_visible(const AliasSpec& alias,
                                        const CommandSpec& command) noexcept {
  return alias.visible && is_visible(command);
}

}  // namespace cmdline
