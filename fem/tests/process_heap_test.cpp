#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <thread>

#include "fem/src/process_heap.hpp"
#include "fem/tests/huge_pages.hpp"

namespace quillbeam::fem {
namespace {

using testing::huge_page_line;
using testing::huge_pages_on_request;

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
