#pragma once
// The number of allocations made through the global operator new since the program started;
// the interface benchmarks read it before and after a frame to show that the steady state
// does not allocate.

#include <cstddef>

namespace quillbeam::gui::bench {

std::size_t allocation_count();

}  // namespace quillbeam::gui::bench
