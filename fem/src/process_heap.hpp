#pragma once
// How this process's allocator treats the memory of builds, factorisations and results.

namespace quillbeam::fem {

// Called once at process start, before any thread exists; see process_heap.cpp.
void configure_process_heap();

}  // namespace quillbeam::fem
