#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>

#include "fem/src/process_heap.hpp"

namespace quillbeam::fem {
namespace {

// Whether the kernel may back memory with huge pages where a program asks for them.
bool huge_pages_on_request() {
    std::ifstream enabled("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string modes;
    std::getline(enabled, modes);
    return modes.find("[always]") != std::string::npos || modes.find("[madvise]") != std::string::npos;
}

// The "THPeligible" line of the mapping that holds `address`, from /proc/self/smaps; empty
// when no mapping holds it.
std::string huge_page_line(const void* address) {
    const auto at = reinterpret_cast<std::uintptr_t>(address);
    std::ifstream smaps("/proc/self/smaps");
    bool inside = false;
    for (std::string line; std::getline(smaps, line);) {
        std::uintptr_t from = 0, to = 0;
        char dash = 0;
        if (std::sscanf(line.c_str(), "%lx%c%lx", &from, &dash, &to) == 3 && dash == '-') {
            inside = from <= at && at < to;
            continue;
        }
        if (inside && line.starts_with("THPeligible:")) return line;
    }
    return {};
}

// A block that a worker thread allocates after the call lies in memory the kernel may back
// with huge pages.
TEST(ProcessHeap, AThreadsArenaGetsHugePages) {
    if (!huge_pages_on_request()) GTEST_SKIP() << "transparent huge pages are off";
    std::string line;
    std::thread([&line] {
        configure_thread_heap();
        void* block = std::malloc(1000);  // from the thread's arena, not a mapping of its own
        ASSERT_NE(block, nullptr);
        std::memset(block, 1, 1000);
        line = huge_page_line(block);
        std::free(block);
    }).join();
    EXPECT_NE(line.find('1'), std::string::npos) << line;
}

}  // namespace
}  // namespace quillbeam::fem
