#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "fem/src/inline_vector.hpp"

namespace quillbeam::fem {
namespace {

using Small = InlineVector<double, 3>;

std::vector<double> values(const Small& v) { return {v.begin(), v.end()}; }

// Lists that stay inline and lists that outgrow it behave alike through every operation.
TEST(InlineVector, KeepsItsValuesInlineAndOnTheHeap) {
    for (const std::size_t count : {0u, 1u, 3u, 4u, 9u}) {
        SCOPED_TRACE(count);
        std::vector<double> expected;
        Small v;
        for (std::size_t i = 0; i < count; ++i) {
            v.push_back(0.5 + static_cast<double>(i));
            expected.push_back(0.5 + static_cast<double>(i));
        }
        EXPECT_EQ(values(v), expected);

        Small copy = v;
        copy.push_back(-1.0);  // the original is not shared
        EXPECT_EQ(values(v), expected);
        EXPECT_EQ(copy.size(), count + 1);

        Small moved = std::move(copy);
        EXPECT_TRUE(copy.empty());
        EXPECT_EQ(moved.back(), -1.0);

        moved = v;  // assignment over a list of another length
        EXPECT_EQ(moved, v);
        EXPECT_TRUE(moved == expected);

        moved.resize(count + 2, 7.0);
        EXPECT_EQ(moved[count], 7.0);
        EXPECT_EQ(moved[count + 1], 7.0);
        moved.resize(1);
        EXPECT_EQ(moved.size(), 1u);
    }
}

TEST(InlineVector, SelfAssignmentAndAssignFromARange) {
    Small v{1.0, 2.0, 3.0, 4.0};
    const Small& same = v;
    v = same;
    EXPECT_EQ(values(v), (std::vector<double>{1.0, 2.0, 3.0, 4.0}));
    const std::vector<double> longer{5.0, 6.0, 7.0, 8.0, 9.0};
    v.assign(longer.begin(), longer.end());
    EXPECT_EQ(values(v), longer);
    v.assign(longer.begin(), longer.begin() + 2);
    EXPECT_EQ(values(v), (std::vector<double>{5.0, 6.0}));
}

}  // namespace
}  // namespace quillbeam::fem
