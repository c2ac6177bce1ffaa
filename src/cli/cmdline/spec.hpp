// Declarations that the argument parser reads: a tree of commands and their arguments.
// Everything here is plain constant data, so a grammar can live in read-only storage and
// every parse reads the same tree without building or locking anything.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace kav::cmdline {

enum class ValueType : std::uint8_t {
  text,     // any word that is valid UTF-8
  path,     // any word, bytes kept unchanged
  u64,      // strict decimal, 0 to 2^64-1
  u32,      // strict decimal, 0 to 2^32-1
  boolean,  // switches only
};

enum class Action : std::uint8_t {
  set,       // one value per occurrence
  set_true,  // a switch: true when present, false when absent
  append,    // one or more values, kept in order
};

struct ArgSpec {
  std::string_view id{};
  std::string_view long_name{};  // without the leading dashes; empty for a positional
  char short_name = '\0';        // '\0' when the argument has no short form
  std::string_view value_name{};
  std::string_view help{};
  std::optional<std::string_view> default_value{};  // converted like a word of the line
  ValueType type = ValueType::text;
  Action action = Action::set;
  bool positional = false;
  bool required = false;
  bool trailing = false;  // from its first value on, every remaining word is a value

  [[nodiscard]] constexpr bool is_switch() const noexcept { return action == Action::set_true; }
};

struct AliasSpec {
  std::string_view name{};
  bool visible = false;
};

struct CommandSpec {
  std::string_view name{};
  std::string_view about{};
  std::string_view version{};  // empty: the command has no version switch
  bool hidden = false;
  bool help_when_empty = false;
  bool child_required = false;
  std::span<const AliasSpec> aliases{};
  std::span<const ArgSpec> args{};
  std::span<const CommandSpec* const> children{};

  [[nodiscard]] constexpr bool answers_to(std::string_view word) const noexcept {
    return word == name || std::ranges::any_of(aliases, [word](const AliasSpec& alias) {
             return alias.name == word;
           });
  }

  [[nodiscard]] constexpr const CommandSpec* child(std::string_view word) const noexcept {
    for (const CommandSpec* candidate : children) {
      if (candidate->answers_to(word)) {
        return candidate;
      }
    }
    return nullptr;
  }

  [[nodiscard]] constexpr bool has_options() const noexcept {
    return !std::ranges::all_of(args, &ArgSpec::positional);
  }
};

// The parse result keeps fixed-size tables instead of heap nodes, sized to what the grammars in
// use need (and copied whole when a level is handed on, so bigger is slower); `well_formed`
// rejects a grammar that does not fit them.
inline constexpr std::size_t max_args_per_command = 8;
inline constexpr std::size_t max_depth = 3;  // the root, its children, their children

}  // namespace kav::cmdline
