// What the parser found on one accepted line: for the command chosen at each level, the value
// of each of its arguments. Values are views into the caller's words and the grammar's defaults;
// only the take operations create owned values.
#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "cmdline/builtins.hpp"
#include "cmdline/rejection.hpp"
#include "cmdline/spec.hpp"
#include "cmdline/storage.hpp"
#include "cmdline/validate.hpp"

namespace cmdline {

// Makes `value` what a slot of T's kind holds, taking it out of the slot: from the view of its
// word, from its place, or out of its box; false when the slot holds none of these.
template <ValueType T>
[[nodiscard]] [[gnu::noinline]] bool make_from_slot(SlotValue& slot, T& value) {
  if constexpr (MadeFromItsWord<T>) {
    const auto* word = std::get_if<std::string_view>(&slot);
    if (word == nullptr) {
      return false;
    }
    if constexpr (requires { value.assign(*word); }) {
      value.assign(*word);  // replaces what the field held, such as its struct's initializer
    } else {
      value = T(*word);
    }
    return true;
  } else if constexpr (HeldInline<T>) {
    const auto* held = std::get_if<InlineValue>(&slot);
    if (held == nullptr) {
      return false;
    }
    std::array<std::byte, sizeof(T)> bytes;  // NOLINT(cppcoreguidelines-pro-type-member-init)
    std::copy_n(held->bytes.begin(), sizeof(T), bytes.begin());
    value = std::bit_cast<T>(bytes);
    return true;
  } else {
    const auto* box = std::get_if<BoxedValue>(&slot);
    if (box == nullptr) {
      return false;
    }
    value = std::move(*static_cast<T*>(box->value));
    clear(slot);
    return true;
  }
}

// Appends to `values` what the slot of a list holds: each word of a trailing list of a type made
// from its words, or the values of a boxed list; false when the slot holds neither. Taken out of
// the slot.
template <ValueType T>
[[nodiscard]] [[gnu::noinline]] bool append_from_slot(SlotValue& slot, std::vector<T>& values) {
  if (const auto* words = std::get_if<std::span<const std::string_view>>(&slot)) {
    if constexpr (MadeFromItsWord<T>) {
      values.reserve(values.size() + words->size());
      for (const std::string_view word : *words) {
        values.emplace_back(word);  // made whole from its word, as make_from_slot would
      }
      return true;
    }
    return false;
  }
  const auto* box = std::get_if<BoxedValue>(&slot);
  if (box == nullptr) {
    return false;
  }
  auto& boxed = *static_cast<std::vector<T>*>(box->value);
  if (values.empty()) {
    values = std::move(boxed);
  } else {
    std::ranges::move(boxed, std::back_inserter(values));
  }
  clear(slot);
  return true;
}

// The matches of one accepted line, for one command and the commands chosen below it: what a
// binding, or a reader by ids, takes the values from. A view of its storage, cheap to copy.
class ParseMatches {
 public:
  // The command chosen below this one, with its own matches.
  struct Subcommand;

  // An empty result for `root`, held in `storage`, which must outlive it and every result taken
  // out of it. Precondition: the storage is sized for `root`'s grammar (StorageFor<root>).
  template <std::size_t Depth, std::size_t Slots, bool Boxes>
  ParseMatches(const CommandSpec& root, MatchStorage<Depth, Slots, Boxes>& storage) noexcept
      : ParseMatches(root, storage.commands, storage.slots) {}
  // The same in storage made when the program runs, for a grammar that is not known before:
  // `commands` and `slots` sized for it (depth_of and slots_of), and freed of boxed values after.
  ParseMatches(const CommandSpec& root,
               std::span<const CommandSpec*> commands,
               std::span<SlotValue> slots) noexcept;

  // The command that these matches are for.
  [[nodiscard]] const CommandSpec& command() const noexcept { return *commands_[0]; }
  // The commands chosen from this one down, this one first.
  [[nodiscard]] std::span<const CommandSpec* const> chosen() const noexcept {
    return commands_.first(depth_);
  }

  // --- Reading, as a binding does. Each value can be taken once.

  // The name of the command chosen below this one, if any.
  [[nodiscard]] std::optional<std::string_view> subcommand_name() const noexcept;
  // The command chosen below this one and its matches, once; nothing when none was chosen.
  [[nodiscard]] std::optional<Subcommand> take_subcommand() noexcept;

  // The value of `id` as T: bool for a switch, or a type with ValueTraits whose kind the grammar
  // declared for `id`. Nothing when the id is unknown, its value was not given or already taken,
  // or T is not the declared type.
  template <class T>
  [[nodiscard]] std::optional<T> take_one(std::string_view id);

  // Every value of `id`, in command-line order.
  template <ValueType T = std::string>
  [[nodiscard]] std::optional<std::vector<T>> take_all(std::string_view id);

  // The values of this command's arguments, in declaration order, for a reader that resolved its
  // ids to positions when it was compiled (and so reads each value at its position, clearing it
  // as a take does); empty when this result is not for `command`.
  [[nodiscard]] std::span<SlotValue> values_of(const CommandSpec& command) noexcept {
    return &command == commands_[0] ? slots_.first(command.args.size()) : std::span<SlotValue>{};
  }

  // --- Writing, as the parser does; these act on the innermost command chosen so far.

  // The command chosen last, whose arguments the words now fill.
  [[nodiscard]] const CommandSpec& innermost() const noexcept { return *commands_[depth_ - 1]; }
  // What the line gave the innermost command's argument number `arg_index` so far.
  [[nodiscard]] const SlotValue& recorded(std::size_t arg_index) const noexcept {
    return slots_[innermost_slots_ + arg_index];
  }
  // Whether the line gave it already: a second time is a repeat.
  [[nodiscard]] bool is_recorded(std::size_t arg_index) const noexcept {
    return !std::holds_alternative<std::monostate>(recorded(arg_index));
  }
  // Keeps what the line gave it.
  void record(std::size_t arg_index, SlotValue value) noexcept {
    slots_[innermost_slots_ + arg_index] = value;
  }
  // Where what the line gives it is kept, for its kind to read a word into.
  [[nodiscard]] SlotValue& slot(std::size_t arg_index) noexcept {
    return slots_[innermost_slots_ + arg_index];
  }
  // False when the storage cannot hold another level (storage sized for the grammar always can).
  [[nodiscard]] bool select_subcommand(const CommandSpec& child) noexcept;

 private:
  ParseMatches(std::span<const CommandSpec*> commands,
               std::span<SlotValue> slots,
               std::size_t depth,
               std::size_t innermost_slots) noexcept;

  // The slot of `id` at this level, when the grammar declares it with `kind`; null otherwise.
  [[nodiscard]] SlotValue* find_slot(std::string_view id, const ValueKind* kind) noexcept;
  // Whether `id` is a list at this level, whose slot holds every value of it.
  [[nodiscard]] bool is_list(std::string_view id) const noexcept;

  std::span<const CommandSpec*> commands_;
  std::span<SlotValue> slots_;  // this command's arguments, then those of each chosen descendant
  std::size_t depth_ = 1;
  std::size_t innermost_slots_ = 0;  // where the innermost command's arguments begin
};

struct ParseMatches::Subcommand {
  std::string_view name;
  ParseMatches matches;
};

template <class T>
std::optional<T> ParseMatches::take_one(std::string_view id) {
  if constexpr (std::is_same_v<T, bool>) {
    SlotValue* slot = find_slot(id, nullptr);
    const bool* flag = slot == nullptr ? nullptr : std::get_if<bool>(slot);
    if (flag == nullptr) {
      return std::nullopt;
    }
    const bool value = *flag;
    *slot = std::monostate{};
    return value;
  } else {
    static_assert(ValueType<T>, "take_one reads a switch as bool, or a type with ValueTraits");
    SlotValue* slot = find_slot(id, &value_kind<T>);
    std::optional<T> value(std::in_place);
    if (slot == nullptr || !make_from_slot(*slot, *value)) {
      return std::nullopt;
    }
    clear(*slot);
    return value;
  }
}

template <ValueType T>
std::optional<std::vector<T>> ParseMatches::take_all(std::string_view id) {
  SlotValue* slot = find_slot(id, &value_kind<T>);
  if (slot == nullptr) {
    return std::nullopt;
  }
  std::optional<std::vector<T>> values(std::in_place);
  if (is_list(id) ? !append_from_slot(*slot, *values)
                  : !make_from_slot(*slot, values->emplace_back())) {
    return std::nullopt;
  }
  clear(*slot);
  return values;
}

}  // namespace cmdline
