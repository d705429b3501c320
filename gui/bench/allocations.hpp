#pragma once
// The number of allocations made through the global operator new since the program started;
// the interface benchmarks read it before and after a frame to show that the steady state
// does not allocate.

#include <benchmark/benchmark.h>

#include <cstddef>

namespace quillbeam::gui::bench {

std::size_t allocation_count();

// The allocations per iteration of a finished benchmark loop, counted from `before`.
inline double allocations_per_iteration(const benchmark::State& state, std::size_t before) {
    return static_cast<double>(allocation_count() - before) / static_cast<double>(state.iterations());
}

}  // namespace quillbeam::gui::bench
