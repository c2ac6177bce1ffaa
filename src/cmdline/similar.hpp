// "Did you mean" support for mistyped command and option names.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "cmdline/spec.hpp"

namespace cmdline {

// A letter of ASCII in lower case; any other byte as it is. Names are compared so, ignoring case.
[[nodiscard]] constexpr char ascii_lower(char c) noexcept {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Words longer than a name can plausibly be are not compared at all, so that the cost stays
// bounded whatever the input holds.
inline constexpr std::size_t longest_compared = 64;

// Levenshtein distance, or `limit + 1` as soon as it is certainly above `limit`, and for a word
// longer than longest_compared.
[[nodiscard]] std::size_t edit_distance(std::string_view a,
                                        std::string_view b,
                                        std::size_t limit) noexcept;

// The names that a mistyped word may have meant, comparing letters without regard to their ASCII
// case: the name that the word spells in another case; else every name that begins with the word;
// else the closest name within an edit distance of 2, the first offered among equals. The caller
// offers only names that it would show.
class Suggestions {
 public:
  // Suggestions for the word `typed`, so far none.
  explicit Suggestions(std::string_view typed) noexcept;

  // Weighs a name that the word may have meant, keeping it when it is the best so far.
  void offer(std::string_view name) {
    if (may_be_meant(name)) {
      weigh(name);
    }
  }
  // The same, for a name whose letters are known.
  void offer(const ShownName& shown) {
    if (may_be_meant(shown)) {
      weigh(shown.name);
    }
  }
  // The names found, taken away to be kept.
  [[nodiscard]] std::vector<std::string_view> names() &&;

 private:
  static constexpr std::size_t farthest = 2;

  // Most names are told apart without a call: a name much shorter than the word is neither it
  // nor near it, one much longer can only begin with it, and one with more letters that the word
  // lacks than a suggestion may differ in is not near it either, since each such letter needs an
  // edit of its own.
  [[nodiscard]] bool may_be_meant(std::string_view name) const noexcept {
    if (name.size() < shortest_) {
      return false;
    }
    if (ascii_lower(name.front()) == folded_[0]) {
      return true;
    }
    if (name.size() > longest_near_) {
      return false;
    }
    const std::uint64_t typed_letters = typed_letters_;
    std::size_t allowed = closest_distance_;
    for (const char c : name) {
      if ((typed_letters & letter_bit(c)) == 0 && --allowed == 0) {
        return false;
      }
    }
    return true;
  }
  // As may_be_meant, counting each letter that the word lacks once however often the name holds
  // it: a weaker bound, but one known without reading the name.
  [[nodiscard]] bool may_be_meant(const ShownName& shown) const noexcept {
    const std::string_view name = shown.name;
    if (name.size() < shortest_) {
      return false;
    }
    if (ascii_lower(name.front()) == folded_[0]) {
      return true;
    }
    return name.size() <= longest_near_ &&
           static_cast<std::size_t>(std::popcount(shown.letters & ~typed_letters_)) <
               closest_distance_;
  }
  void weigh(std::string_view name);
  [[nodiscard]] std::string_view typed() const noexcept { return {folded_.data(), typed_size_}; }
  [[nodiscard]] bool too_far_apart(std::string_view name, std::size_t limit) const noexcept;

  std::array<char, longest_compared> folded_{};
  std::size_t typed_size_ = 0;
  std::size_t shortest_ = static_cast<std::size_t>(-1);  // the shortest name worth a look
  std::size_t longest_near_ = 0;  // the longest that may be near; 0 once names begin with the word
  std::uint64_t typed_letters_ = 0;  // a bit per letter of the typed word in either case
  std::string_view same_;
  std::vector<std::string_view> extended_;  // names that begin with the typed word
  std::string_view closest_;
  std::size_t closest_distance_ = farthest + 1;
};

}  // namespace cmdline
