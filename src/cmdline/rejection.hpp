// Why a parse gives no matches, as facts rather than text: the help or version asked for, or what
// is wrong with the line. The text is written from these facts for the reader who shows it
// (message.hpp), so the parse needs to know nothing of screens. Views point into the words of the
// line and into the grammar, which must outlive the rejection; the chain of commands is copied.
#pragma once

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "cmdline/error.hpp"
#include "cmdline/spec.hpp"

namespace kav::cmdline {

// The commands from the root to the one a rejection is about, the root first; never empty.
class CommandTrail {
 public:
  // Deeper than any grammar needs: a grammar's depth, its `help` commands counted, is checked
  // against it when its result storage is sized (MatchStorage).
  static constexpr std::size_t capacity = 8;

  explicit CommandTrail(std::span<const CommandSpec* const> commands) noexcept {
    assert(!commands.empty() && commands.size() <= capacity);
    for (const CommandSpec* command : commands) {
      commands_[size_++] = command;
    }
  }

  [[nodiscard]] std::span<const CommandSpec* const> commands() const noexcept {
    return std::span(commands_).first(size_);
  }
  [[nodiscard]] const CommandSpec& back() const noexcept { return *commands_[size_ - 1]; }
  [[nodiscard]] bool full() const noexcept { return size_ == capacity; }
  void push_back(const CommandSpec& command) noexcept {
    assert(!full());
    commands_[size_++] = &command;
  }

  friend bool operator==(const CommandTrail& a, const CommandTrail& b) noexcept {
    return std::ranges::equal(a.commands(), b.commands());
  }

 private:
  std::array<const CommandSpec*, capacity> commands_{};
  std::size_t size_ = 0;
};

// The facts of each kind of rejection, all that its text needs beyond the trail.
namespace facts {

// display_help, display_help_on_empty, display_version: the help or the version of the trail's
// last command, as the kind says.
struct Request {
  friend bool operator==(const Request&, const Request&) = default;
};

// missing_required_argument: the arguments of the last command that the line left out, as bits
// by their position among its arguments (a grammar's check holds a command to 64 arguments).
struct MissingArguments {
  std::uint64_t positions = 0;
  [[nodiscard]] static constexpr std::uint64_t bit(std::size_t position) noexcept {
    return std::uint64_t{1} << position;
  }
  friend bool operator==(const MissingArguments&, const MissingArguments&) = default;
};

// missing_subcommand.
struct MissingSubcommand {
  friend bool operator==(const MissingSubcommand&, const MissingSubcommand&) = default;
};

// unrecognized_subcommand, unknown_argument: a word that names nothing here, the names it may have
// meant, whether it asked for a version that only a command before it has, and (for an option
// word) whether it could be given as a value after the end of the options.
struct UnknownName {
  std::string_view word{};
  std::vector<std::string_view> suggestions{};
  bool asks_version = false;
  bool may_be_a_value = false;
  friend bool operator==(const UnknownName&, const UnknownName&) = default;
};

// unexpected_argument: a word beyond the positionals the command takes.
struct UnexpectedWord {
  std::string_view word{};
  friend bool operator==(const UnexpectedWord&, const UnexpectedWord&) = default;
};

// invalid_value: a word that the argument's value kind refused, and why.
struct InvalidValue {
  const ArgSpec* arg = nullptr;
  std::string_view word{};
  std::string_view refusal{};
  friend bool operator==(const InvalidValue&, const InvalidValue&) = default;
};

// missing_value: an option that takes a value was given none; `option` as typed. When the word
// after it is an option word, that word could be the value if written after the separator.
struct MissingValue {
  const ArgSpec* arg = nullptr;
  std::string_view option{};
  std::optional<std::string_view> dash_word{};
  friend bool operator==(const MissingValue&, const MissingValue&) = default;
};

// switch_with_value: "--switch=value"; `option` as typed, without the value.
struct SwitchWithValue {
  std::string_view option{};
  std::string_view value{};
  friend bool operator==(const SwitchWithValue&, const SwitchWithValue&) = default;
};

// repeated_argument: an option or switch given a second time.
struct Repeated {
  const ArgSpec* arg = nullptr;
  friend bool operator==(const Repeated&, const Repeated&) = default;
};

// A result too small for the grammar: the storage could not hold the chosen command.
struct NoRoom {
  friend bool operator==(const NoRoom&, const NoRoom&) = default;
};

// What a binding, which reads matches into a model of its own, could not fill: no command chosen
// (missing_subcommand), a chosen command it does not know (unrecognized_subcommand, `name`), or a
// value that a field must have (missing_required_argument, the field's `name`).
struct Unbound {
  std::string_view name{};
  friend bool operator==(const Unbound&, const Unbound&) = default;
};

}  // namespace facts

using Facts = std::variant<facts::Request,
                           facts::MissingArguments,
                           facts::MissingSubcommand,
                           facts::UnknownName,
                           facts::UnexpectedWord,
                           facts::InvalidValue,
                           facts::MissingValue,
                           facts::SwitchWithValue,
                           facts::Repeated,
                           facts::NoRoom,
                           facts::Unbound>;

// A binding's failure as it reports it: the kind, and the facts.
struct BindingFailure {
  ErrorKind kind = ErrorKind::missing_subcommand;
  facts::Unbound facts{};
  friend bool operator==(const BindingFailure&, const BindingFailure&) = default;
};

struct Rejection {
  // The facts are made in their place, from facts of one kind.
  template <class KindFacts>
  Rejection(ErrorKind kind,
            std::string_view program,
            const CommandTrail& trail,
            KindFacts&& facts) noexcept(std::is_nothrow_constructible_v<Facts, KindFacts>)
      : kind(kind), program(program), trail(trail), facts(std::forward<KindFacts>(facts)) {}

  ErrorKind kind;
  std::string_view program;  // the name that usage shows for the root
  CommandTrail trail;
  Facts facts;

  friend bool operator==(const Rejection&, const Rejection&) = default;
};

}  // namespace kav::cmdline
