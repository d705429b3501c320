// The interface benchmarks' program: Google Benchmark's main, the counting operator new and
// the toolkit's allocator, counted alike (its draw lists and buffers grow through it).

// The replaced operator new and delete below pair malloc with free, which the compiler's
// new/delete matching cannot see through once they are inlined.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

#include <benchmark/benchmark.h>
#include <imgui.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "gui/bench/allocations.hpp"

namespace {

std::atomic<std::size_t> allocations{0};

void* toolkit_alloc(std::size_t size, void*) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size);
}
void toolkit_free(void* p, void*) { std::free(p); }

// Installed before main, so before any toolkit context exists.
const bool toolkit_counted = [] {
    ImGui::SetAllocatorFunctions(toolkit_alloc, toolkit_free);
    return true;
}();

}  // namespace

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace quillbeam::gui::bench {

std::size_t allocation_count() { return allocations.load(std::memory_order_relaxed); }

}  // namespace quillbeam::gui::bench

BENCHMARK_MAIN();
