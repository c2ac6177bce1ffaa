#include "cmdline/suggest.hpp"

#include <algorithm>

namespace cmdline {
namespace {

constexpr char same_char(char c) noexcept {
  return c;
}

// Levenshtein distance, the characters of `b` compared after `fold` (those of `a` are taken as
// they are). Only the cells within `limit` of the diagonal can lead to a distance within the
// limit, so only that band of each row is computed; cells outside it count as too far.
template <char (*fold)(char)>
std::size_t distance_within(std::string_view a, std::string_view b, std::size_t limit) noexcept {
  const std::size_t too_far = limit + 1;
  if (a.size() > longest_compared || b.size() > longest_compared) {
    return too_far;
  }
  const std::size_t length_gap = a.size() > b.size() ? a.size() - b.size() : b.size() - a.size();
  if (length_gap > limit) {
    return too_far;
  }
  const std::size_t band = std::min(limit, longest_compared);
  // Left uninitialised: the cells that are read are set first.
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-member-init)
  std::array<std::size_t, longest_compared + 1> row;
  for (std::size_t j = 0; j <= b.size(); ++j) {
    row[j] = std::min(j, too_far);
  }
  for (std::size_t i = 1; i <= a.size(); ++i) {
    const std::size_t first = i > band ? i - band : 1;
    const std::size_t last = std::min(b.size(), i + band);
    std::size_t diagonal = row[first - 1];
    std::size_t left = first == 1 ? std::min(i, too_far) : too_far;
    row[first - 1] = left;
    std::size_t row_min = left;
    const char from = a[i - 1];
    for (std::size_t j = first; j <= last; ++j) {
      const std::size_t above = row[j];
      const std::size_t kept = diagonal + (from == fold(b[j - 1]) ? 0 : 1);
      left = std::min({std::min(above, left) + 1, kept, too_far});
      diagonal = above;
      row[j] = left;
      row_min = std::min(row_min, left);
    }
    if (row_min > limit) {
      return too_far;
    }
  }
  return row[b.size()];
}

bool equal_folded(std::string_view name, std::string_view folded_word) noexcept {
  for (std::size_t at = 0; at < name.size(); ++at) {
    if (ascii_lower(name[at]) != folded_word[at]) {
      return false;
    }
  }
  return true;
}

}  // namespace

std::size_t edit_distance(std::string_view a,
                          std::string_view b,
                          std::size_t limit,
                          LetterCase letters) noexcept {
  return letters == LetterCase::ignored ? distance_within<ascii_lower>(a, b, limit)
                                        : distance_within<same_char>(a, b, limit);
}

Suggestions::Suggestions(std::string_view typed) noexcept {
  if (typed.empty() || typed.size() > longest_compared) {
    return;
  }
  std::uint64_t letters = 0;
  for (std::size_t at = 0; at < typed.size(); ++at) {
    const char c = ascii_lower(typed[at]);
    folded_[at] = c;
    letters |= letter_bit(c);
  }
  // 'a' to 'z' have bits 33 to 58, and 'A' to 'Z' the same bits 32 places lower.
  constexpr std::uint64_t lower_case = ((std::uint64_t{1} << 26U) - 1U) << 33U;
  static_assert(letter_bit('a') >> 32U == letter_bit('A') &&
                letter_bit('z') >> 32U == letter_bit('Z'));
  static_assert((letter_bit('a') & lower_case) != 0 && (letter_bit('z') & lower_case) != 0 &&
                (letter_bit('`') & lower_case) == 0 && (letter_bit('{') & lower_case) == 0);
  typed_letters_ = letters | ((letters & lower_case) >> 32U);
  typed_size_ = typed.size();
  shortest_ = typed_size_ > farthest ? typed_size_ - farthest : 1;
  longest_near_ = typed_size_ + farthest;
}

// A cheap lower bound on the distance, so that most names need no table: a name within `limit`
// edits keeps its unedited characters within `limit` places of where the typed word has them,
// so each character of the name that the typed word lacks near its place needs an edit of its
// own.
bool Suggestions::too_far_apart(std::string_view name, std::size_t limit) const noexcept {
  const std::size_t size = typed_size_;
  if ((name.size() > size ? name.size() - size : size - name.size()) > limit ||
      name.size() > longest_compared) {
    return true;
  }
  std::size_t misplaced = 0;
  for (std::size_t at = 0; at < name.size(); ++at) {
    const char c = ascii_lower(name[at]);
    const std::size_t to = std::min(at + limit + 1, size);
    bool near = false;
    for (std::size_t place = at > limit ? at - limit : 0; place < to && !near; ++place) {
      near = folded_[place] == c;
    }
    if (!near && ++misplaced > limit) {
      return true;
    }
  }
  return false;
}

void Suggestions::weigh(std::string_view name) {
  if (!same_.empty()) {
    return;
  }
  const std::string_view typed = this->typed();
  if (ascii_lower(name.front()) == typed.front()) {
    if (name.size() == typed.size() && equal_folded(name, typed)) {
      same_ = name;
      return;
    }
    if (name.size() > typed.size() && equal_folded(name.substr(0, typed.size()), typed)) {
      extended_.push_back(name);
      longest_near_ = 0;  // names that begin with the word are all that is suggested now
      return;
    }
  }
  const std::size_t limit = closest_distance_ - 1;
  if (!extended_.empty() || too_far_apart(name, limit)) {
    return;
  }
  const std::size_t distance = edit_distance(typed, name, limit, LetterCase::ignored);
  if (distance < closest_distance_) {
    closest_distance_ = distance;
    closest_ = name;
  }
}

std::vector<std::string_view> Suggestions::names() && {
  if (!same_.empty()) {
    return {same_};
  }
  if (!extended_.empty()) {
    return std::move(extended_);
  }
  if (!closest_.empty()) {
    return {closest_};
  }
  return {};
}

}  // namespace cmdline
