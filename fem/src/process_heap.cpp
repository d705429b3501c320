#include "fem/src/process_heap.hpp"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

namespace quillbeam::fem {
namespace {

// The size of a transparent huge page on x86-64 and arm64 with 4 kB base pages.
constexpr std::uintptr_t huge_page = std::uintptr_t{2} << 20;
// The heap the process keeps at hand (virtual: it takes memory only where touched): a run of
// a 100 × 100 grid frame holds about 250 MB at its peak.
constexpr int heap_reserve = 256 << 20;

}  // namespace

// Every page the heap gives out for the first time costs a page fault, and on a virtual
// machine one fault of 4 kB costs about 10 µs: a first analysis of a few hundred members
// touches some thousands of fresh pages and spends most of its time in the kernel. So:
// - blocks up to 32 MB (triplets, matrices, factors, result tables) come from the heap, not
//   from a mapping of their own that would be faulted in afresh at every build;
// - freed memory stays with the process up to the reserve, for the next build or run;
// - the heap grows in steps of the reserve, and the kernel is asked to back its first step
//   with huge pages (one fault per 2 MB), where the system allows them on request.
void configure_process_heap() {
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, heap_reserve);
    mallopt(M_TOP_PAD, heap_reserve);
    // More than the heap's first few pages hold, less than a mapping of its own: the heap grows
    // by this and the reserve.
    void* first = std::malloc(std::size_t{1} << 20);
    if (first == nullptr) return;
    const auto low = (reinterpret_cast<std::uintptr_t>(first) + huge_page - 1) & ~(huge_page - 1);
    const auto high = reinterpret_cast<std::uintptr_t>(sbrk(0)) & ~(huge_page - 1);
    // A refusal (no huge pages on this system) leaves ordinary pages: nothing to report.
    if (high > low) (void)madvise(reinterpret_cast<void*>(low), high - low, MADV_HUGEPAGE);
    std::free(first);
}

}  // namespace quillbeam::fem
