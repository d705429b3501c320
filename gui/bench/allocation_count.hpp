#pragma once
// The number of allocations made through the global operator new since the program started,
// counted by the replacement operator new of the benchmark program (allocation_count.cpp), so
// that a benchmark can show whether the code it times allocates.

#include <cstddef>

namespace quillbeam::bench {

std::size_t allocation_count();

}  // namespace quillbeam::bench
