// The names that a mistyped command or option word may have meant, for an error's tip.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace cmdline {

// The letters a name holds, a bit each by the low six bits of the byte: a name with many letters
// that a mistyped word lacks was not meant by it.
[[nodiscard]] constexpr std::uint64_t letter_bit(char c) noexcept {
  return std::uint64_t{1} << (static_cast<unsigned char>(c) & 63U);
}

// A letter of ASCII in lower case; any other byte as it is. Names are compared so, ignoring case.
[[nodiscard]] constexpr char ascii_lower(char c) noexcept {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Words longer than a name can plausibly be are not compared at all, so that the cost stays
// bounded whatever the input holds.
inline constexpr std::size_t longest_compared = 64;

// Whether letters are compared as they are, or without regard to their ASCII case.
enum class LetterCase : std::uint8_t { as_is, ignored };

// Levenshtein distance, or `limit + 1` as soon as it is certainly above `limit`, and for a word
// longer than longest_compared. With LetterCase::ignored, `a` is in lower case already.
[[nodiscard]] std::size_t edit_distance(std::string_view a,
                                        std::string_view b,
                                        std::size_t limit,
                                        LetterCase letters = LetterCase::as_is) noexcept;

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
