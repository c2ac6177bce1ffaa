/*
 * Stores parsed values in a fixed array of levels, one for each chosen command, with `depth_`
 * counting those in use. Writing goes to the deepest level, while reading goes to level 0;
 * take_subcommand bridges the two by moving the deeper levels into a new object whose level 0 is
 * the child. A slot has the same index as its argument in the command's `args`, and taking a value
 * empties its slot.
 */
#include "cli/cmdline/matches.hpp"

#include <filesystem>

namespace kav::cmdline {
namespace {

// The slot alone cannot tell text from a path, or u32 from u64, since each pair shares one
// alternative; the declared type decides.
template <class T>
constexpr bool declared_as(ValueType type) noexcept {
  if constexpr (std::is_same_v<T, std::string>) {
    return type == ValueType::text;
  } else if constexpr (std::is_same_v<T, std::filesystem::path>) {
    return type == ValueType::path;
  } else if constexpr (std::is_same_v<T, std::uint64_t>) {
    return type == ValueType::u64;
  } else if constexpr (std::is_same_v<T, std::uint32_t>) {
    return type == ValueType::u32;
  } else {
    static_assert(std::is_same_v<T, bool>, "take_one supports the five value types only");
    return type == ValueType::boolean;
  }
}

template <class T>
std::optional<T> convert_slot(const SlotValue& slot) {
  if constexpr (std::is_same_v<T, bool>) {
    if (const auto* flag = std::get_if<bool>(&slot)) {
      return *flag;
    }
  } else if constexpr (std::is_integral_v<T>) {
    if (const auto* number = std::get_if<std::uint64_t>(&slot)) {
      return static_cast<T>(*number);  // the parser checked the range of the declared type
    }
  } else {
    if (const auto* text = std::get_if<std::string_view>(&slot)) {
      return T(std::string(*text));
    }
  }
  return std::nullopt;
}

}  // namespace

ParseMatches::ParseMatches(const CommandSpec& command) noexcept {
  levels_[0].command = &command;
}

ParseMatches::ParseMatches(const Level& first) noexcept {
  levels_[0] = first;
}

std::optional<std::string_view> ParseMatches::subcommand_name() const noexcept {
  if (depth_ < 2) {
    return std::nullopt;
  }
  return levels_[1].command->name;
}

// With depth 3 (root, a, b) the child gets a at level 0 and b at level 1 with depth 2, and this
// object drops to depth 1, so a second call returns nothing.
std::optional<ParseMatches::Subcommand> ParseMatches::take_subcommand() noexcept {
  if (depth_ < 2) {
    return std::nullopt;
  }
  std::optional<Subcommand> child(Subcommand{levels_[1].command->name, ParseMatches(levels_[1])});
  for (std::size_t level = 2; level < depth_; ++level) {
    child->matches.levels_[level - 1] = levels_[level];
  }
  child->matches.depth_ = depth_ - 1;
  depth_ = 1;
  return child;
}

SlotValue* ParseMatches::slot_of(std::string_view id) noexcept {
  const auto args = command().args;
  for (std::size_t index = 0; index < args.size(); ++index) {
    if (args[index].id == id) {
      return &levels_[0].slots[index];
    }
  }
  return nullptr;
}

template <class T>
std::optional<T> ParseMatches::take_one(std::string_view id) {
  SlotValue* slot = slot_of(id);
  if (slot == nullptr) {
    return std::nullopt;
  }
  // The slot's distance from the first slot is the argument's index.
  const ArgSpec& arg = command().args[static_cast<std::size_t>(slot - levels_[0].slots.data())];
  // A wrong T leaves the slot as it was, so the value can still be taken with the declared type.
  if (!declared_as<T>(arg.type)) {
    return std::nullopt;
  }
  std::optional<T> value = convert_slot<T>(*slot);
  if (value) {
    *slot = std::monostate{};
  }
  return value;
}

// The template's body is visible only in this source file, so other files can link to just these
// types. A new one needs a branch in declared_as as well as a line here.
template std::optional<std::string> ParseMatches::take_one(std::string_view);
template std::optional<std::filesystem::path> ParseMatches::take_one(std::string_view);
template std::optional<std::uint64_t> ParseMatches::take_one(std::string_view);
template std::optional<std::uint32_t> ParseMatches::take_one(std::string_view);
template std::optional<bool> ParseMatches::take_one(std::string_view);

// A slot holding a single word gives a list of one. The declared type is not consulted.
std::optional<std::vector<std::string>> ParseMatches::take_all(std::string_view id) {
  SlotValue* slot = slot_of(id);
  if (slot == nullptr) {
    return std::nullopt;
  }
  std::optional<std::vector<std::string>> values;
  if (const auto* words = std::get_if<std::span<const std::string_view>>(slot)) {
    values.emplace(words->begin(), words->end());
  } else if (const auto* word = std::get_if<std::string_view>(slot)) {
    values.emplace(1, std::string(*word));
  } else {
    return std::nullopt;
  }
  *slot = std::monostate{};
  return values;
}

bool ParseMatches::is_recorded(std::size_t arg_index) const noexcept {
  return !std::holds_alternative<std::monostate>(levels_[depth_ - 1].slots[arg_index]);
}

void ParseMatches::record(std::size_t arg_index, SlotValue value) noexcept {
  levels_[depth_ - 1].slots[arg_index] = value;
}

// The new level starts with empty slots, and from here on record and is_recorded act on it. At
// max_depth nothing changes.
bool ParseMatches::select_subcommand(const CommandSpec& child) noexcept {
  if (depth_ == max_depth) {
    return false;
  }
  levels_[depth_] = Level{&child, {}};
  ++depth_;
  return true;
}

}  // namespace kav::cmdline
