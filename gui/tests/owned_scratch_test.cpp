// Per-frame buffers owned by interface state: a copy of the state never shares them.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "gui/src/state/owned_scratch.hpp"

namespace quillbeam::gui {
namespace {

struct Buffers {
    std::vector<int> values;
};

TEST(OwnedScratch, CopiesStartEmptyAndNeverShareTheBuffers) {
    OwnedScratch<Buffers> a;
    a.get().values = {1, 2, 3};
    OwnedScratch<Buffers> b = a;
    EXPECT_TRUE(b.get().values.empty());
    EXPECT_NE(&a.get(), &b.get());
    b.get().values = {9};
    b = a;  // assignment keeps the target's own buffers
    EXPECT_EQ(b.get().values, std::vector<int>{9});
    EXPECT_EQ(a.get().values, (std::vector<int>{1, 2, 3}));
    OwnedScratch<Buffers> c = std::move(a);
    EXPECT_EQ(c.get().values, (std::vector<int>{1, 2, 3}));
}

}  // namespace
}  // namespace quillbeam::gui
