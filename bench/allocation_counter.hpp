// Counts the calls of the global operator new, which allocation_counter.cpp replaces for the
// program that links it.
#pragma once

#include <cstddef>

namespace kav::bench {

[[nodiscard]] std::size_t allocations_so_far() noexcept;

}  // namespace kav::bench
