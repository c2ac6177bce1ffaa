// Finding a command's child by a word in one step, however many children it has: a perfect hash of
// the children's names and aliases, each in a slot of its own, worked out when the grammar is
// compiled (make_child_table). Without it a parse of a line of 28 commands takes 19% more
// instructions (docs/performance.md). A command whose names no table of up to most_slots slots
// holds apart (names alike in the bytes the hash reads, "c102" and "c112") has none, and its
// children are searched in order.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace cmdline {

struct ChildIndex {
  static constexpr std::uint8_t none = 0xFF;  // a slot that no child's name falls in
  // The most children an index holds: a position is a byte, and `none` is none of them.
  static constexpr std::size_t most_children = none;
  // The largest table tried: a grammar's tables are in its program's read-only data.
  static constexpr std::size_t most_slots = 4096;

  std::uint32_t multiplier = 0;  // the one that spreads these children's names over the slots
  std::span<const std::uint8_t> positions{};  // a power of two of them: a child, or `none`

  // The bytes of a word that tell the names apart, packed into one number for the hash: its
  // length and its first, second and last bytes.
  [[nodiscard]] static constexpr std::uint32_t key(std::string_view word) noexcept {
    if (word.empty()) {
      return 0;
    }
    const auto byte = [word](std::size_t at) {
      return static_cast<std::uint32_t>(static_cast<unsigned char>(word[at]));
    };
    return (static_cast<std::uint32_t>(word.size()) << 24U) ^ byte(0) ^
           (byte(word.size() > 1 ? 1 : 0) << 8U) ^ (byte(word.size() - 1) << 16U);
  }

  // The top bits of the product depend on every bit of the key.
  [[nodiscard]] static constexpr std::size_t slot(std::uint32_t key,
                                                  std::uint32_t multiplier,
                                                  std::size_t size) noexcept {
    if (size <= 1) {
      return 0;
    }
    return static_cast<std::size_t>(key * multiplier) >> (32U - std::countr_zero(size));
  }

  // The child that `word` can only be, if any; whether it is remains to be checked.
  [[nodiscard]] constexpr std::uint8_t position_of(std::string_view word) const noexcept {
    return positions[slot(key(word), multiplier, positions.size())];
  }
};

// A child index's own storage: `Size` slots, a power of two.
template <std::size_t Size>
struct ChildTable {
  std::uint32_t multiplier = 0;  // 0: no perfect hash was found, so no index
  std::array<std::uint8_t, Size> positions{};

  [[nodiscard]] constexpr ChildIndex index() const noexcept {
    return multiplier == 0 ? ChildIndex{} : ChildIndex{multiplier, positions};
  }
};

namespace detail {

// Whether `multiplier` gives every name and alias of `children` a slot of its own child, placing
// them in `positions`.
template <class Children>
constexpr bool place_children(std::span<std::uint8_t> positions,
                              const Children& children,
                              std::uint32_t multiplier) {
  std::ranges::fill(positions, ChildIndex::none);
  for (std::size_t child = 0; child < children.size(); ++child) {
    const auto place = [&](std::string_view word) {
      std::uint8_t& position =
          positions[ChildIndex::slot(ChildIndex::key(word), multiplier, positions.size())];
      const bool free = position == ChildIndex::none || position == child;
      position = static_cast<std::uint8_t>(child);
      return free;
    };
    if (!place(children[child]->name)) {
      return false;
    }
    for (const auto& alias : children[child]->aliases) {
      if (!place(alias.name)) {
        return false;
      }
    }
  }
  return true;
}

// The multiplier of a perfect table of `size` slots for `children`, after a few tries; 0 for none.
// A few: a perfect table of many names in too few slots is seldom found at all. A slot is marked
// with the try that took it, so that no try clears the table, and a try ends at its first clash.
template <class Children>
constexpr std::uint32_t perfect_multiplier(const Children& children, std::size_t size) {
  std::array<std::uint8_t, ChildIndex::most_slots> taken_by_try{};
  std::array<std::uint8_t, ChildIndex::most_slots> child_in{};
  std::uint32_t candidate = 0x9E3779B9U;
  for (std::uint8_t attempt = 1; attempt <= 32; ++attempt) {
    candidate = candidate * 1664525U + 1013904223U;  // a plain LCG walks the odd multipliers
    const std::uint32_t multiplier = candidate | 1U;
    const auto place = [&](std::string_view word, std::size_t child) {
      const std::size_t at = ChildIndex::slot(ChildIndex::key(word), multiplier, size);
      if (taken_by_try[at] == attempt && child_in[at] != child) {
        return false;
      }
      taken_by_try[at] = attempt;
      child_in[at] = static_cast<std::uint8_t>(child);
      return true;
    };
    bool perfect = true;
    for (std::size_t child = 0; perfect && child < children.size(); ++child) {
      perfect = place(children[child]->name, child);
      for (const auto& alias : children[child]->aliases) {
        perfect = perfect && place(alias.name, child);
      }
    }
    if (perfect) {
      return multiplier;
    }
  }
  return 0;
}

template <class Children>
constexpr std::size_t name_count(const Children& children) {
  std::size_t names = 0;
  for (const auto* child : children) {
    names += 1 + child->aliases.size();
  }
  return names;
}

}  // namespace detail

// The slots of the smallest table, from four for each name up to most_slots, in which a few tries
// find a perfect hash of `children`'s names; 1 when none does (no index).
template <class Children>
consteval std::size_t child_table_size(const Children& children) {
  if (children.size() > ChildIndex::most_children) {
    return 1;
  }
  for (std::size_t size = std::bit_ceil(4 * detail::name_count(children));
       size <= ChildIndex::most_slots;
       size *= 2) {
    if (detail::perfect_multiplier(children, size) != 0) {
      return size;
    }
  }
  return 1;
}

// The perfect table of `children` in `Size` slots (child_table_size), or none.
template <std::size_t Size, class Children>
consteval ChildTable<Size> make_child_table(const Children& children) {
  static_assert((Size & (Size - 1)) == 0, "the table size is a power of two");
  ChildTable<Size> table;
  if (Size == 1) {
    return table;
  }
  table.multiplier = detail::perfect_multiplier(children, Size);
  detail::place_children(std::span(table.positions), children, table.multiplier);
  return table;
}

}  // namespace cmdline
