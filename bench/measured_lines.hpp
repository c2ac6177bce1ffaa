// The lines that every measurement of the parse uses, so that time, instructions and allocations
// speak of the same lines: the 42 accepted lines of cli_parse's cases, two lines named in the
// report, and three rejections.
#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "registry.hpp"

namespace kav::bench {

struct NamedLine {
  std::string_view name;
  std::span<const std::string_view> argv;
};

// The one case that is a rejection; its line is measured as reject_foobar.
inline constexpr std::string_view rejection_case = "reject_unknown_subcommand";

inline std::vector<NamedLine> accepted_case_lines() {
  std::vector<NamedLine> lines;
  for (const suite::CaseDescriptor& descriptor : suite::CASE_REGISTRY) {
    if (descriptor.name != rejection_case) {
      lines.push_back({descriptor.name, descriptor.argv});
    }
  }
  return lines;
}

namespace line_words {
inline constexpr std::array<std::string_view, 3> poll_myid{"kav", "poll", "myid"};
inline constexpr std::array<std::string_view, 7> amend_signoff{
    "kav", "live", "amend-signoff", "doyle", "extra", "work", "done"};
inline constexpr std::array<std::string_view, 2> reject_foobar{"kav", "foobar"};
inline constexpr std::array<std::string_view, 5> reject_timeout_soon{
    "kav", "poll", "myid", "--timeout", "soon"};
inline constexpr std::array<std::string_view, 2> reject_setup{"kav", "setup"};
}  // namespace line_words

inline constexpr std::array<NamedLine, 2> named_lines{{
    {"poll_myid", line_words::poll_myid},
    {"amend_signoff", line_words::amend_signoff},
}};

inline constexpr std::array<NamedLine, 3> rejected_lines{{
    {"reject_foobar", line_words::reject_foobar},
    {"reject_timeout_soon", line_words::reject_timeout_soon},
    {"reject_setup", line_words::reject_setup},
}};

}  // namespace kav::bench
