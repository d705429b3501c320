#pragma once
// How this process's own machine code comes into memory.

namespace quillbeam::fem {

// Called once at process start; see process_code.cpp.
void map_program_code();

}  // namespace quillbeam::fem
