#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>

#include "report/src/docx/page_buffer.hpp"

namespace quillbeam::report {
namespace {

// A buffer reads as zeros, starts on a huge page boundary whatever its size, and moves
// without a copy; an empty one holds nothing.
TEST(PageBuffer, IsZeroedAlignedAndMoves) {
    for (const std::size_t bytes : {std::size_t{1}, std::size_t{4096}, std::size_t{(2u << 20) + 3}}) {
        SCOPED_TRACE(bytes);
        PageBuffer buffer(bytes);
        ASSERT_NE(buffer.data(), nullptr);
        EXPECT_EQ(buffer.size(), bytes);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(buffer.data()) % (std::uintptr_t{2} << 20), 0u);
        EXPECT_TRUE(std::all_of(buffer.data(), buffer.data() + bytes, [](std::uint8_t b) { return b == 0; }));
        buffer.data()[bytes - 1] = 7;
        std::uint8_t* const data = buffer.data();
        PageBuffer moved(std::move(buffer));
        EXPECT_EQ(moved.data(), data);
        EXPECT_EQ(moved.data()[bytes - 1], 7);
        EXPECT_EQ(buffer.data(), nullptr);
        EXPECT_EQ(buffer.size(), 0u);
        buffer = std::move(moved);
        EXPECT_EQ(buffer.data(), data);
    }
    const PageBuffer empty(0);
    EXPECT_EQ(empty.data(), nullptr);
    EXPECT_EQ(empty.size(), 0u);
}

}  // namespace
}  // namespace quillbeam::report
