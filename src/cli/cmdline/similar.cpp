/*
 * Finds the name nearest to a typed word by edit distance, under a limit that stays one below the
 * best distance found so far.
 */
#include "cli/cmdline/similar.hpp"

#include <algorithm>
#include <array>

namespace kav::cmdline {
namespace {
constexpr std::size_t longest_compared = 64;
}

std::size_t edit_distance(std::string_view a, std::string_view b, std::size_t limit) noexcept {
  const std::size_t too_far = limit + 1;
  if (a.size() > longest_compared || b.size() > longest_compared) {
    return too_far;
  }
  const std::size_t length_gap = a.size() > b.size() ? a.size() - b.size() : b.size() - a.size();
  if (length_gap > limit) {
    return too_far;
  }
  // One row serves as the whole table: until row[j] is overwritten, it holds the distance for one
  // character less of `a`.
  std::array<std::size_t, longest_compared + 1> row{};
  for (std::size_t j = 0; j <= b.size(); ++j) {
    row[j] = j;
  }
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    std::size_t row_min = row[0];
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t above = row[j];
      const std::size_t substitution = diagonal + (a[i - 1] == b[j - 1] ? 0 : 1);
      row[j] = std::min({above + 1, row[j - 1] + 1, substitution});
      diagonal = above;
      row_min = std::min(row_min, row[j]);
    }
    // Later rows never fall below this minimum, so the limit stays exceeded.
    if (row_min > limit) {
      return too_far;
    }
  }
  return std::min(row[b.size()], too_far);
}

void ClosestName::offer(std::string_view candidate) noexcept {
  // A tie keeps the earlier candidate. After an exact match the limit wraps round, `too_far`
  // becomes 0 and nothing replaces the match.
  const std::size_t distance = edit_distance(typed_, candidate, best_distance_ - 1);
  if (distance < best_distance_) {
    best_distance_ = distance;
    best_ = candidate;
  }
}

}  // namespace kav::cmdline
