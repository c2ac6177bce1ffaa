// Room for what one parse finds, sized for its grammar when the program is compiled, so that a
// parse needs no heap but for the values that its grammar's types box: the longest chain of
// commands a line can choose, and the most argument values it can hold at once.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

#include "cmdline/builtins.hpp"
#include "cmdline/rejection.hpp"
#include "cmdline/spec.hpp"
#include "cmdline/validate.hpp"
#include "cmdline/value.hpp"

namespace cmdline {

// What one parse against `root` needs to hold its result: the longest chain of chosen commands,
// and the most arguments along any such chain, the `help` command of a command with commands
// among them. Results are sized from these at compile time; a completion sizes them as it runs,
// in one pass over the tree.
struct StorageSize {
  std::size_t depth = 0;  // the longest chain of chosen commands
  std::size_t slots = 0;  // the most argument values that one parse holds at once
};
[[nodiscard]] constexpr StorageSize storage_size(const CommandSpec& root) noexcept {
  StorageSize below = has_help_command(root) ? storage_size(help_command) : StorageSize{};
  for (const CommandSpec* child : root.children) {
    const StorageSize of_child = storage_size(*child);
    below.depth = std::max(below.depth, of_child.depth);
    below.slots = std::max(below.slots, of_child.slots);
  }
  return {.depth = 1 + below.depth, .slots = root.args.size() + below.slots};
}
[[nodiscard]] constexpr std::size_t depth_of(const CommandSpec& root) noexcept {
  return storage_size(root).depth;
}
[[nodiscard]] constexpr std::size_t slots_of(const CommandSpec& root) noexcept {
  return storage_size(root).slots;
}

// Whether a parse against `root` may box a value (BoxedValue), which its storage must then free: an
// argument of a type that is not held in place, or a list of a type not made from its words.
[[nodiscard]] constexpr bool boxes_values(const CommandSpec& root) noexcept {
  const bool own = std::ranges::any_of(root.args, [](const ArgSpec& arg) {
    const bool words_kept = arg.trailing && arg.kind != nullptr && arg.kind->made_from_word;
    return arg.kind != nullptr &&
           (arg.kind->boxes || (arg.action == Action::append && !words_kept));
  });
  return own || std::ranges::any_of(root.children,
                                    [](const CommandSpec* child) { return boxes_values(*child); });
}

// Room for the result of one parse, sized for a grammar at compile time (see StorageFor), so that
// a parse needs no heap but for the values that its grammar's types box.
// (Each level's slots are cleared when the level is chosen, not here.)
template <std::size_t Depth, std::size_t Slots, bool Boxes = false>
struct MatchStorage {
  // A rejection keeps the chosen commands.
  static_assert(Depth <= CommandPath::capacity, "a grammar nests no deeper than a rejection keeps");
  std::array<const CommandSpec*, Depth> commands{};
  std::array<SlotValue, Slots> slots;
};

// The storage of a grammar whose values may be boxed frees what is still boxed in its slots when it
// goes, whatever a binding did not take.
template <std::size_t Depth, std::size_t Slots>
struct MatchStorage<Depth, Slots, true> {
  static_assert(Depth <= CommandPath::capacity, "a grammar nests no deeper than a rejection keeps");
  std::array<const CommandSpec*, Depth> commands{};
  std::array<SlotValue, Slots> slots;

  MatchStorage() = default;
  MatchStorage(const MatchStorage&) = delete;
  MatchStorage& operator=(const MatchStorage&) = delete;
  MatchStorage(MatchStorage&&) = delete;
  MatchStorage& operator=(MatchStorage&&) = delete;
  ~MatchStorage() {
    for (SlotValue& slot : slots) {
      clear(slot);
    }
  }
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
using StorageFor =
    MatchStorage<depth_of(detail::checked_grammar<Root>()), slots_of(Root), boxes_values(Root)>;

namespace detail {
// The storage of a grammar derived from declarations, which its derivation checked already.
template <const CommandSpec& Root>
using DerivedStorage = MatchStorage<depth_of(Root), slots_of(Root), boxes_values(Root)>;
}  // namespace detail

}  // namespace cmdline
