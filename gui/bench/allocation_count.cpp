// The replaced operator new and delete below pair malloc with free, which the compiler's
// new/delete matching cannot see through once they are inlined.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

#include "gui/bench/allocation_count.hpp"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::size_t> allocations{0};

}  // namespace

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace quillbeam::bench {

std::size_t allocation_count() { return allocations.load(std::memory_order_relaxed); }

}  // namespace quillbeam::bench
