#pragma once
// How this process's allocator treats the memory of builds, factorisations and results.

namespace quillbeam::fem {

// Called once at process start, before any thread exists; see process_heap.cpp.
void configure_process_heap();

// Called at the start of a thread that allocates megabytes for itself (a report's figure
// workers): the allocator's arena of the thread is backed with huge pages, as the process's
// main heap is; see process_heap.cpp.
void configure_thread_heap();

}  // namespace quillbeam::fem
