// In a translation unit of its own, so that no caller's delete is inlined into a mismatch with
// the allocation that the compiler sees. The array forms of the standard library call these.
#include "allocation_counter.hpp"

#include <cstdlib>
#include <new>

namespace {
std::size_t allocations = 0;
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

namespace kav::bench {

std::size_t allocations_so_far() noexcept {
  return allocations;
}

}  // namespace kav::bench
