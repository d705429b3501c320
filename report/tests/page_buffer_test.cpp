#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "fem/tests/huge_pages.hpp"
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

// Asking for huge pages on the room a large vector reserved makes its whole 2 MB pieces
// eligible and leaves the room as it was; a room without a whole piece is left alone.
TEST(PageBuffer, ARoomOfTheHeapGetsHugePages) {
    std::vector<std::uint8_t> small;
    small.reserve(1000);
    advise_huge_pages(small.data(), small.capacity());
    small.assign(1000, 3);
    EXPECT_EQ(small[999], 3);
    if (!fem::testing::huge_pages_on_request()) GTEST_SKIP() << "transparent huge pages are off";
    std::vector<std::uint8_t> room;
    room.reserve(std::size_t{40} << 20);  // a mapping of its own, of ordinary pages
    advise_huge_pages(room.data(), room.capacity());
    const std::uint8_t* inside = room.data() + (std::size_t{8} << 20);
    EXPECT_NE(fem::testing::huge_page_line(inside).find('1'), std::string::npos) << fem::testing::huge_page_line(inside);
    room.assign(std::size_t{40} << 20, 5);
    EXPECT_EQ(room.back(), 5);
}

}  // namespace
}  // namespace quillbeam::report
