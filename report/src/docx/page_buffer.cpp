#include "report/src/docx/page_buffer.hpp"

#include <sys/mman.h>

#include <new>
#include <utility>

namespace quillbeam::report {

namespace {

// The size of a transparent huge page on x86-64 and arm64 with 4 kB base pages.
constexpr std::size_t huge_page = std::size_t{2} << 20;

std::size_t rounded_up(std::size_t bytes) { return (bytes + huge_page - 1) / huge_page * huge_page; }

}  // namespace

PageBuffer::PageBuffer(std::size_t bytes) {
    if (bytes == 0) return;
    // A huge page is only given to an aligned 2 MB of the mapping: one more huge page of room
    // lets the buffer start on a boundary. The room is address space, never touched.
    const std::size_t whole = rounded_up(bytes);
    mapped_ = whole + huge_page;
    mapping_ = ::mmap(nullptr, mapped_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapping_ == MAP_FAILED) {
        mapping_ = nullptr;
        mapped_ = 0;
        throw std::bad_alloc();
    }
    const auto start = reinterpret_cast<std::uintptr_t>(mapping_);
    data_ = reinterpret_cast<std::uint8_t*>((start + huge_page - 1) & ~(huge_page - 1));
    size_ = bytes;
    // Huge pages for the whole 2 MB pieces only: the kernel clears a huge page whole at its
    // first touch, and the rest of the buffer is cleared a 4 kB page at a time as it is used.
    // A refusal (no huge pages on this system) leaves ordinary pages: nothing to report.
    if (const std::size_t pieces = bytes / huge_page * huge_page; pieces > 0)
        (void)::madvise(data_, pieces, MADV_HUGEPAGE);
}

PageBuffer::~PageBuffer() { release(); }

PageBuffer::PageBuffer(PageBuffer&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)),
      mapping_(std::exchange(other.mapping_, nullptr)), mapped_(std::exchange(other.mapped_, 0)) {}

PageBuffer& PageBuffer::operator=(PageBuffer&& other) noexcept {
    if (this != &other) {
        release();
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
        mapping_ = std::exchange(other.mapping_, nullptr);
        mapped_ = std::exchange(other.mapped_, 0);
    }
    return *this;
}

void PageBuffer::release() {
    if (mapping_ != nullptr) ::munmap(mapping_, mapped_);
    data_ = nullptr;
    size_ = 0;
    mapping_ = nullptr;
    mapped_ = 0;
}

void advise_huge_pages(void* data, std::size_t bytes) {
    const auto start = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t from = (start + huge_page - 1) & ~(huge_page - 1);
    const std::uintptr_t to = (start + bytes) & ~(huge_page - 1);
    if (to > from) (void)::madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
}

}  // namespace quillbeam::report
