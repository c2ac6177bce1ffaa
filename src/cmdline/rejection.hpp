// Why a line gives no value, as facts rather than text: the help or the version asked for, what is
// wrong with the line, or what a binding could not fill. The text is written from these facts for
// the reader who shows it (message.hpp), so neither the parse nor the binding knows anything of
// screens. Views point into the words of the line and into the grammar, which must outlive the
// rejection; the commands on the way to it are copied.
#pragma once

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "cmdline/error.hpp"
#include "cmdline/spec.hpp"

namespace cmdline {

// The commands from the root to the one a text is about, the root first and never none, and the
// name that the program is shown by in place of the root's.
class CommandPath {
 public:
  // Deeper than any grammar needs: a grammar's depth, its `help` commands counted, is checked
  // against it when its result storage is sized (MatchStorage).
  static constexpr std::size_t capacity = 8;

  // `commands` from the root on: at least one and at most `capacity`.
  CommandPath(std::string_view program, std::span<const CommandSpec* const> commands) noexcept
      : program_(program) {
    assert(!commands.empty() && commands.size() <= capacity);
    for (const CommandSpec* command : commands) {
      commands_[size_++] = command;
    }
  }

  // The name the program was run by, as texts show it ("greet").
  [[nodiscard]] std::string_view program() const noexcept { return program_; }
  // The commands from the root on.
  [[nodiscard]] std::span<const CommandSpec* const> commands() const noexcept {
    return std::span(commands_).first(size_);
  }
  // The command that the text is about.
  [[nodiscard]] const CommandSpec& back() const noexcept { return *commands_[size_ - 1]; }
  // The path without its last command; the root's path stays itself.
  [[nodiscard]] CommandPath parent() const noexcept {
    return {program_, commands().first(size_ > 1 ? size_ - 1 : 1)};
  }
  // Whether push_back has no room left.
  [[nodiscard]] bool full() const noexcept { return size_ == capacity; }
  // Goes one command deeper. Precondition: not full().
  void push_back(const CommandSpec& command) noexcept {
    assert(!full());
    commands_[size_++] = &command;
  }

  friend bool operator==(const CommandPath& a, const CommandPath& b) noexcept {
    return a.program_ == b.program_ && std::ranges::equal(a.commands(), b.commands());
  }

 private:
  std::string_view program_;
  std::array<const CommandSpec*, capacity> commands_{};
  std::size_t size_ = 0;
};

// The facts of each kind of rejection, all that its text needs beyond the path; one type a kind,
// named after the kind (CMDLINE_ERROR_KINDS, error.hpp).
namespace facts {

// display_help: the help of the path's last command, asked for.
struct DisplayHelp {
  friend bool operator==(const DisplayHelp&, const DisplayHelp&) = default;
};

// display_help_on_empty: the help of the path's last command, which needs a word more.
struct DisplayHelpOnEmpty {
  friend bool operator==(const DisplayHelpOnEmpty&, const DisplayHelpOnEmpty&) = default;
};

// display_version: the version of the path's last command, asked for.
struct DisplayVersion {
  friend bool operator==(const DisplayVersion&, const DisplayVersion&) = default;
};

// missing_required_argument: the arguments of the last command that the line left out, as bits
// by their position among its arguments (a grammar's check holds a command to 64 arguments).
struct MissingRequiredArgument {
  std::uint64_t positions = 0;
  [[nodiscard]] static constexpr std::uint64_t bit(std::size_t position) noexcept {
    return std::uint64_t{1} << position;
  }
  friend bool operator==(const MissingRequiredArgument&, const MissingRequiredArgument&) = default;
};

// missing_subcommand: the last command needs one of its commands, and none was chosen.
struct MissingSubcommand {
  friend bool operator==(const MissingSubcommand&, const MissingSubcommand&) = default;
};

// A word that names nothing here, the names it may have meant, and whether it asked for a
// version that only a command before it has.
struct NearMiss {
  std::string_view word{};
  std::vector<std::string_view> suggestions{};
  bool asks_version = false;
  friend bool operator==(const NearMiss&, const NearMiss&) = default;
};

// unrecognized_subcommand: a word where a command's name was expected.
struct UnrecognizedSubcommand : NearMiss {
  friend bool operator==(const UnrecognizedSubcommand&, const UnrecognizedSubcommand&) = default;
};

// unknown_argument: an option word that the command does not declare, and whether the word would
// be taken as a value after the end of the options.
struct UnknownArgument : NearMiss {
  bool may_be_a_value = false;
  friend bool operator==(const UnknownArgument&, const UnknownArgument&) = default;
};

// unexpected_argument: a word beyond the positionals the command takes.
struct UnexpectedArgument {
  std::string_view word{};
  friend bool operator==(const UnexpectedArgument&, const UnexpectedArgument&) = default;
};

// invalid_value: a word that the argument's value kind refused, and why.
struct InvalidValue {
  const ArgSpec* arg = nullptr;
  std::string_view word{};
  Refusal refusal{};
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
struct RepeatedArgument {
  const ArgSpec* arg = nullptr;
  friend bool operator==(const RepeatedArgument&, const RepeatedArgument&) = default;
};

// result_too_small: the storage of the result could not hold the chosen command.
struct ResultTooSmall {
  friend bool operator==(const ResultTooSmall&, const ResultTooSmall&) = default;
};

// unbound_value: a field that must hold a value has none in the matches it is bound from.
struct UnboundValue {
  std::string_view field{};
  friend bool operator==(const UnboundValue&, const UnboundValue&) = default;
};

// unbound_subcommand: the command chosen in the matches is none of the group's commands.
struct UnboundSubcommand {
  std::string_view name{};
  friend bool operator==(const UnboundSubcommand&, const UnboundSubcommand&) = default;
};

}  // namespace facts

namespace detail {
template <class... Alternatives>
struct AfterFirst {};
template <class First, class... Alternatives>
std::variant<Alternatives...> variant_after_first(AfterFirst<First, Alternatives...> /*list*/);
}  // namespace detail

// The facts of a rejection, one alternative for each ErrorKind, in its order, so that the kind
// follows from the facts. (Each facts type is written after a comma, the first after a stand-in.)
// NOLINTNEXTLINE(cppcoreguidelines-macro-usage)
#define CMDLINE_FACTS(kind, Type) , facts::Type
using Facts = decltype(detail::variant_after_first(
    detail::AfterFirst<void CMDLINE_ERROR_KINDS(CMDLINE_FACTS)>{}));
#undef CMDLINE_FACTS
static_assert(std::variant_size_v<Facts> == error_kind_count, "one alternative of facts a kind");

// Why a line gives no value: where (the commands on the way, and the program's name), and the
// facts of the kind.
struct Rejection {
  // The facts are made in their place.
  template <class KindFacts>
  Rejection(std::string_view program,
            std::span<const CommandSpec* const> commands,
            KindFacts&& facts) noexcept(std::is_nothrow_constructible_v<Facts, KindFacts>)
      : path(program, commands), facts(std::forward<KindFacts>(facts)) {}
  template <class KindFacts>
  Rejection(const CommandPath& path,
            KindFacts&& facts) noexcept(std::is_nothrow_constructible_v<Facts, KindFacts>)
      : path(path), facts(std::forward<KindFacts>(facts)) {}

  // The kind of the facts: what a caller branches on, and what ParseError carries.
  [[nodiscard]] ErrorKind kind() const noexcept { return static_cast<ErrorKind>(facts.index()); }

  CommandPath path;  // the commands on the way; the text is about the last one
  Facts facts;       // what happened there, one type a kind

  friend bool operator==(const Rejection&, const Rejection&) = default;
};

}  // namespace cmdline
