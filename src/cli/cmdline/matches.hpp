// What the parser found on one accepted line: for the command chosen at each level, the value
// of each of its arguments. Values are views into the caller's words and the grammar's defaults;
// only the take operations create owned texts.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "cli/cmdline/spec.hpp"

namespace kav::cmdline {

// std::monostate: nothing given and no default, or already taken.
using SlotValue = std::variant<std::monostate,
                               std::string_view,
                               std::uint64_t,
                               bool,
                               std::span<const std::string_view>>;

class ParseMatches {
 public:
  struct Subcommand;

  explicit ParseMatches(const CommandSpec& command) noexcept;

  [[nodiscard]] const CommandSpec& command() const noexcept { return *levels_[0].command; }

  // --- Reading, as a binding does. Each value can be taken once.

  [[nodiscard]] std::optional<std::string_view> subcommand_name() const noexcept;
  [[nodiscard]] std::optional<Subcommand> take_subcommand() noexcept;

  // T is the C++ type of the argument's declared value type: std::string (text),
  // std::filesystem::path (path), std::uint64_t (u64), std::uint32_t (u32) or bool (boolean).
  // Nothing when the id is unknown, its value was not given or already taken, or T is not the
  // declared type.
  template <class T>
  [[nodiscard]] std::optional<T> take_one(std::string_view id);

  // Every value of a text argument, in command-line order.
  [[nodiscard]] std::optional<std::vector<std::string>> take_all(std::string_view id);

  // --- Writing, as the parser does; these act on the innermost command chosen so far.

  [[nodiscard]] const CommandSpec& innermost() const noexcept {
    return *levels_[depth_ - 1].command;
  }
  [[nodiscard]] bool is_recorded(std::size_t arg_index) const noexcept;
  void record(std::size_t arg_index, SlotValue value) noexcept;
  // False when the grammar is deeper than the result can hold (a well-formed grammar never is).
  [[nodiscard]] bool select_subcommand(const CommandSpec& child) noexcept;

 private:
  struct Level {
    const CommandSpec* command = nullptr;
    std::array<SlotValue, max_args_per_command> slots{};
  };

  explicit ParseMatches(const Level& first) noexcept;
  SlotValue* slot_of(std::string_view id) noexcept;

  std::array<Level, max_depth> levels_{};
  std::size_t depth_ = 1;
};

struct ParseMatches::Subcommand {
  std::string_view name;
  ParseMatches matches;
};

}  // namespace kav::cmdline
