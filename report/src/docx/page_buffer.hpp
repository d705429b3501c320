#pragma once
// The large buffers a thread keeps for the pictures it makes (a picture's pixels, the shape
// raster's coverage, the picture deflater's stream), in a mapping of their own that the kernel
// is asked to back with huge pages where the system allows them on request. Every page memory
// gives out for the first time costs a page fault, and a worker thread's heap has ordinary
// 4 kB pages, each fault of which costs about 10 µs on a virtual machine: the pixels of a
// 1800 × 1280 px picture take 2,300 of them, or 5 huge pages.

#include <cstddef>
#include <cstdint>

namespace quillbeam::report {

class PageBuffer {
public:
    PageBuffer() = default;
    // `bytes` bytes that read as zeros. Throws std::bad_alloc when they cannot be mapped.
    explicit PageBuffer(std::size_t bytes);
    ~PageBuffer();
    PageBuffer(PageBuffer&& other) noexcept;
    PageBuffer& operator=(PageBuffer&& other) noexcept;
    PageBuffer(const PageBuffer&) = delete;
    PageBuffer& operator=(const PageBuffer&) = delete;

    std::uint8_t* data() const { return data_; }
    std::size_t size() const { return size_; }

private:
    void release();
    std::uint8_t* data_ = nullptr;
    std::size_t size_ = 0;
    void* mapping_ = nullptr;  // owned; `data_` lies in it, on a huge page boundary
    std::size_t mapped_ = 0;
};

// Asks for huge pages on the whole 2 MB pieces of the `bytes` at `data`, room not yet written
// that the heap gave out: a block of tens of megabytes (the archive of a report) is mapped
// apart with ordinary pages, tens of thousands of faults the first time it is written. A
// refusal leaves ordinary pages.
void advise_huge_pages(void* data, std::size_t bytes);

}  // namespace quillbeam::report
