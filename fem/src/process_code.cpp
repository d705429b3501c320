#include "fem/src/process_code.hpp"

#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace quillbeam::fem {
namespace {

int map_executable_segments(dl_phdr_info* info, std::size_t, void*) {
    // The program itself is the object without a name; the shared libraries stay as they are
    // (OpenBLAS alone has some 30 MB of code, of which a run uses little).
    if (info->dlpi_name == nullptr || info->dlpi_name[0] != '\0') return 0;
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& segment = info->dlpi_phdr[i];
        if (segment.p_type != PT_LOAD || (segment.p_flags & PF_X) == 0) continue;
        const std::uintptr_t begin = (info->dlpi_addr + segment.p_vaddr) & ~(page - 1);
        const std::uintptr_t end =
            (info->dlpi_addr + segment.p_vaddr + segment.p_memsz + page - 1) & ~(page - 1);
        // A kernel before 5.14 refuses the request: the code is then mapped as it runs.
        (void)madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_READ);
    }
    return 1;  // the program is the first object listed: nothing more to look at
}

}  // namespace

// The kernel maps a program's code page by page as it first runs (a fault for each 64 kB
// stretch, some 20 µs each on a virtual machine), so a first analysis would stop some twenty
// times for code it runs for the first time. The program's code (about 1.3 MB for the
// benchmarks, more for the window) is read from the page cache into the page tables at start
// instead, a few tenths of a millisecond; nothing of it runs.
void map_program_code() { dl_iterate_phdr(map_executable_segments, nullptr); }

}  // namespace quillbeam::fem
