#include "fem/src/process_heap.hpp"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace quillbeam::fem {
namespace {

// The size of a transparent huge page on x86-64 and arm64 with 4 kB base pages.
constexpr std::uintptr_t huge_page = std::uintptr_t{2} << 20;
constexpr std::uintptr_t page = std::uintptr_t{4} << 10;
// The heap the process keeps at hand (virtual: it takes memory only where touched): a run of
// a 100 × 100 grid frame holds about 250 MB at its peak.
constexpr int heap_reserve = 256 << 20;
// The part of it that is backed by memory at start: what the program's own start-up and a
// first analysis of about a thousand members take (a 20 × 20 grid frame writes about 10 MB).
// Each process start pays for it, about 1.5 ms and 16 MB resident, which the first run then
// does not.
constexpr std::uintptr_t heap_prefault = std::uintptr_t{16} << 20;

// Held for the life of the process (see below); reachable, so not a leak.
void* below_first_huge_page = nullptr;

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
    // by this and the reserve. Writing the block's header and the free space's header behind
    // it touches two pages; no other page of the heap above it has been touched.
    constexpr std::size_t first_size = std::size_t{1} << 20;
    void* first = std::malloc(first_size);
    if (first == nullptr) return;
    const auto start = reinterpret_cast<std::uintptr_t>(first);
    std::free(first);
    // The first huge page boundary above those two headers: a huge page is only given where no
    // page of its 2 MB has been touched before.
    const auto low = (start + first_size + page + huge_page - 1) & ~(huge_page - 1);
    const auto high = reinterpret_cast<std::uintptr_t>(sbrk(0)) & ~(huge_page - 1);
    if (high <= low) return;
    // A refusal (no huge pages on this system) leaves ordinary pages: nothing to report.
    (void)madvise(reinterpret_cast<void*>(low), high - low, MADV_HUGEPAGE);
    // Even in huge pages, the kernel zeroes each page at its first touch (0.2 ms or more per
    // 2 MB on a virtual machine): the first run would pay for its memory in the middle of its
    // work. The first part of the reserve is faulted in now, at start, as the first touch would
    // (zeroed), but without writing to it. A kernel before 5.14 refuses the request and leaves
    // the pages to their first touch.
    (void)madvise(reinterpret_cast<void*>(low), std::min<std::uintptr_t>(high - low, heap_prefault),
                  MADV_POPULATE_WRITE);
    // The stretch below the boundary (1 to 3 MB) can only have ordinary pages, and the first
    // allocations of the process (a model, a first build) would fault it in 4 kB at a time. It
    // is held, untouched, for the life of the process, so that they start at the boundary: no
    // other block lies above it, so it takes the free space from where the first block was,
    // and its header and the free space's new header sit just below the boundary.
    void* held = std::malloc(low - start - 2 * sizeof(std::size_t));
    if (reinterpret_cast<std::uintptr_t>(held) == start) {
        below_first_huge_page = held;
    } else {
        std::free(held);
    }
}

// A thread other than the first allocates from an arena of its own, in heaps that glibc maps
// apart, each 64 MB on a 64 MB boundary; their pages are ordinary 4 kB ones, faulted in one by
// one (a figure worker writes about a megabyte of picture a figure, 250 faults). The first
// heap of the calling thread's arena is found from a block it allocates and is asked for huge
// pages. A block below the program break is in the main heap, set up at start; a refusal
// leaves ordinary pages.
void configure_thread_heap() {
    constexpr std::uintptr_t arena_heap = std::uintptr_t{64} << 20;
    void* probe = std::malloc(1);
    if (probe == nullptr) return;
    const auto at = reinterpret_cast<std::uintptr_t>(probe);
    std::free(probe);
    if (at < reinterpret_cast<std::uintptr_t>(sbrk(0))) return;
    (void)madvise(reinterpret_cast<void*>(at & ~(arena_heap - 1)), arena_heap, MADV_HUGEPAGE);
}

}  // namespace quillbeam::fem
