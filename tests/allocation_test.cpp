// The parse allocates nothing beyond the texts and lists that the result owns. Counted by
// replacing the global allocation functions in this test program only.
#include <cstdlib>
#include <new>

#include <gtest/gtest.h>

#include "cli/parse_cli.hpp"

namespace {
thread_local std::size_t allocations = 0;
}

void* operator new(std::size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size == 0 ? 1 : size)) {
    return memory;
  }
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept {
  std::free(memory);
}
void operator delete(void* memory, std::size_t /*size*/) noexcept {
  std::free(memory);
}

namespace kav::cli {
namespace {

std::size_t allocations_of(std::initializer_list<std::string_view> argv) {
  const std::size_t before = allocations;
  {
    const auto parsed = parse_cli(argv);
    EXPECT_TRUE(parsed);
  }
  return allocations - before;
}

// Texts longer than the small-string buffer, so that each owned text costs one allocation.
constexpr std::string_view long_a = "a-text-longer-than-any-small-string-buffer";
constexpr std::string_view long_b = "another-text-longer-than-a-small-string-buffer";

TEST(Allocations, OnlyTheOwnedTextsOfTheResult) {
  EXPECT_EQ(allocations_of({"kav", "whoami"}), 0U);
  EXPECT_EQ(allocations_of({"kav", "poll", "id", "--timeout", "5", "--live"}), 0U);  // short texts
  EXPECT_EQ(allocations_of({"kav", "send", long_a, long_b, "--deferred"}), 2U);
  EXPECT_EQ(allocations_of({"kav", "live", "signoff", long_a, "-m", long_b}), 2U);
  // The list's buffer and its two long texts.
  EXPECT_EQ(allocations_of({"kav", "live", "context-save", "me", long_a, long_b, "x"}), 3U);
}

}  // namespace
}  // namespace kav::cli
