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
#include "cmdline/validate.hpp"

namespace cmdline {

// What the parser found for one argument: what its kind read of the word (the word, or a number),
// a switch's state, or the words of a trailing list; std::monostate: nothing given and no default,
// or already taken.
using SlotValue = std::variant<std::monostate,
                               std::string_view,
                               std::uint64_t,
                               bool,
                               std::span<const std::string_view>>;

// What a kind read of a word, as a slot holds it; nothing for a refused word.
[[nodiscard]] constexpr SlotValue slot_value(const Converted& converted) noexcept {
  if (const auto* word = std::get_if<std::string_view>(&converted)) {
    return *word;
  }
  if (const auto* number = std::get_if<std::uint64_t>(&converted)) {
    return *number;
  }
  return std::monostate{};
}

// What a reader needs of a C++ type to take an argument's value as that type: `kind`, the value
// kind that a grammar declares for it; `Held`, what that kind reads a word into (the word itself,
// or a number); and `make(held, value)`, which makes `value` (as it is when default-constructed)
// that value, in place. Specialised once for each value type, together with whatever else its
// program needs of it.
template <class T>
struct ValueTraits;

// A type that a field or a take can have: one with ValueTraits, made from its default state.
template <class T>
concept ValueType = std::default_initializable<T> &&
    requires(const typename ValueTraits<T>::Held& held, T& value) {
  { ValueTraits<T>::kind } -> std::convertible_to<const ValueKind*>;
  ValueTraits<T>::make(held, value);
};

// Makes `value` the value of `word`, which T's kind reads; false, leaving `value` as it was, when
// the kind refuses the word.
template <ValueType T>
[[nodiscard]] bool make_value(std::string_view word, T& value) {
  const Converted converted = ValueTraits<T>::kind->convert(word);
  const auto* held = std::get_if<typename ValueTraits<T>::Held>(&converted);
  if (held == nullptr) {
    return false;
  }
  ValueTraits<T>::make(*held, value);
  return true;
}

// Makes `value` from a word that T's kind accepted already: a word of a trailing list, checked as
// the line was parsed, or a default, checked when the grammar was compiled. A kind that reads a
// word into the word itself needs no second reading; one that reads a number reads it now.
template <ValueType T>
[[nodiscard]] bool make_accepted(std::string_view word, T& value) {
  if constexpr (std::is_same_v<typename ValueTraits<T>::Held, std::string_view>) {
    ValueTraits<T>::make(word, value);
    return true;
  } else {
    return make_value(word, value);
  }
}

// Makes `value` from a slot: what T's kind read of the word, or an accepted word; false when the
// slot holds neither.
template <ValueType T>
[[nodiscard]] bool make_from_slot(const SlotValue& slot, T& value) {
  using Held = typename ValueTraits<T>::Held;
  if (const Held* held = std::get_if<Held>(&slot)) {
    ValueTraits<T>::make(*held, value);
    return true;
  }
  if constexpr (!std::is_same_v<Held, std::string_view>) {
    if (const auto* word = std::get_if<std::string_view>(&slot)) {
      return make_accepted(*word, value);
    }
  }
  return false;
}

// Appends to `values` what a slot holds: each word of a trailing list, or the one value; false
// when the slot holds neither, or a word makes no value.
template <ValueType T>
[[nodiscard]] bool append_from_slot(const SlotValue& slot, std::vector<T>& values) {
  if (const auto* words = std::get_if<std::span<const std::string_view>>(&slot)) {
    values.reserve(values.size() + words->size());
    for (const std::string_view word : *words) {
      if constexpr (std::is_same_v<T, std::string>) {
        values.emplace_back(word);  // made whole from its word, as make would give it
      } else if (!make_accepted(word, values.emplace_back())) {
        return false;
      }
    }
    return true;
  }
  return make_from_slot(slot, values.emplace_back());
}

// The value of `word` as T, or nothing when T's kind refuses it.
template <ValueType T>
[[nodiscard]] std::optional<T> value_of(std::string_view word) {
  std::optional<T> value(std::in_place);
  if (!make_value(word, *value)) {
    value.reset();
  }
  return value;
}

// Room for the result of one parse, sized for a grammar at compile time (see StorageFor), so that
// a parse needs no heap.
// (Each level's slots are cleared when the level is chosen, not here.)
template <std::size_t Depth, std::size_t Slots>
struct MatchStorage {
  // A rejection keeps the chosen commands.
  static_assert(Depth <= CommandPath::capacity, "a grammar nests no deeper than a rejection keeps");
  std::array<const CommandSpec*, Depth> commands{};
  std::array<SlotValue, Slots> slots;
};

namespace detail {
// Root, once the build has checked the grammar under it.
template <const CommandSpec& Root>
consteval const CommandSpec& checked_grammar() {
  static_cast<void>(well_formed<Root>);
  return Root;
}
}  // namespace detail

// The storage that any parse against Root fits in. Sizing it checks the grammar under Root, so
// that a grammar written as tables by hand is checked where it is used.
template <const CommandSpec& Root>
using StorageFor = MatchStorage<depth_of(detail::checked_grammar<Root>()), slots_of(Root)>;

namespace detail {
// The storage of a grammar derived from declarations, which its derivation checked already.
template <const CommandSpec& Root>
using DerivedStorage = MatchStorage<depth_of(Root), slots_of(Root)>;
}  // namespace detail

// The matches of one accepted line, for one command and the commands chosen below it: what a
// binding, or a reader by ids, takes the values from. A view of its storage, cheap to copy.
class ParseMatches {
 public:
  // The command chosen below this one, with its own matches.
  struct Subcommand;

  // An empty result for `root`, held in `storage`, which must outlive it and every result taken
  // out of it. Precondition: the storage is sized for `root`'s grammar (StorageFor<root>).
  template <std::size_t Depth, std::size_t Slots>
  ParseMatches(const CommandSpec& root, MatchStorage<Depth, Slots>& storage) noexcept
      : ParseMatches(root, storage.commands, storage.slots) {}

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
  // False when the storage cannot hold another level (storage sized for the grammar always can).
  [[nodiscard]] bool select_subcommand(const CommandSpec& child) noexcept;

 private:
  ParseMatches(const CommandSpec& root,
               std::span<const CommandSpec*> commands,
               std::span<SlotValue> slots) noexcept;
  ParseMatches(std::span<const CommandSpec*> commands,
               std::span<SlotValue> slots,
               std::size_t depth,
               std::size_t innermost_slots) noexcept;

  // The slot of `id` at this level, when the grammar declares it with `kind`; null otherwise.
  [[nodiscard]] SlotValue* find_slot(std::string_view id, const ValueKind* kind) noexcept;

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
    SlotValue* slot = find_slot(id, ValueTraits<T>::kind);
    if (slot == nullptr) {
      return std::nullopt;
    }
    std::optional<T> value(std::in_place);
    if (!make_from_slot(*slot, *value)) {
      return std::nullopt;
    }
    *slot = std::monostate{};
    return value;
  }
}

template <ValueType T>
std::optional<std::vector<T>> ParseMatches::take_all(std::string_view id) {
  SlotValue* slot = find_slot(id, ValueTraits<T>::kind);
  if (slot == nullptr) {
    return std::nullopt;
  }
  std::optional<std::vector<T>> values(std::in_place);
  if (!append_from_slot(*slot, *values)) {
    return std::nullopt;
  }
  *slot = std::monostate{};
  return values;
}

}  // namespace cmdline
