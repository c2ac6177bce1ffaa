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

// What a shell may offer for a value.
enum class ValueHint : std::uint8_t { any, file_path };

// The words one value type accepts. The parser checks every value (and every default) with it, so
// a rejected word is reported while parsing; turning a word into a C++ value is the reader's part
// (see ValueTraits in matches.hpp).
struct ValueKind {
  std::string_view name{};
  ValueHint hint = ValueHint::any;
  // Why `word` is not a value of this kind, as the tail of an error message; empty when it is one.
  std::string_view (*refusal)(std::string_view word) noexcept = nullptr;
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
  std::optional<std::string_view> default_value{};  // checked like a word of the line
  const ValueKind* kind = nullptr;                  // null for a switch, which takes no value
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

// What one parse against `root` needs to hold its result: the longest chain of chosen commands,
// and the most arguments along any such chain. Results are sized from these at compile time.
[[nodiscard]] constexpr std::size_t depth_of(const CommandSpec& root) noexcept {
  std::size_t deepest = 0;
  for (const CommandSpec* child : root.children) {
    deepest = std::max(deepest, depth_of(*child));
  }
  return 1 + deepest;
}

[[nodiscard]] constexpr std::size_t slots_of(const CommandSpec& root) noexcept {
  std::size_t most = 0;
  for (const CommandSpec* child : root.children) {
    most = std::max(most, slots_of(*child));
  }
  return root.args.size() + most;
}

}  // namespace kav::cmdline
