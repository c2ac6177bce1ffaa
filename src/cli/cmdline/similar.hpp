// "Did you mean" support for mistyped command and option names.
#pragma once

#include <cstddef>
#include <string_view>

namespace kav::cmdline {

// Levenshtein distance, or `limit + 1` as soon as it is certainly above `limit`. Words longer
// than a name can plausibly be are not compared at all, so the cost stays bounded whatever the
// input holds.
[[nodiscard]] std::size_t edit_distance(std::string_view a,
                                        std::string_view b,
                                        std::size_t limit) noexcept;

// Keeps the closest candidate offered so far within a small distance of `typed`.
class ClosestName {
 public:
  explicit ClosestName(std::string_view typed) noexcept : typed_(typed) {}
  void offer(std::string_view candidate) noexcept;
  [[nodiscard]] std::string_view best() const noexcept { return best_; }

 private:
  std::string_view typed_;
  std::string_view best_;
  std::size_t best_distance_ = 3;  // a suggestion needs a distance of 2 or less
};

}  // namespace kav::cmdline
