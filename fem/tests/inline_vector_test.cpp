#include <gtest/gtest.h>

#include <string>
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

// A list holds either its inline values or the address of its heap block, so it is no larger
// than its inline values and its two counters (results hold millions of such lists); a list
// whose heap block moved away keeps values inline again, and one that outgrows its storage
// twice keeps all of them.
TEST(InlineVector, SharesItsBytesBetweenInlineValuesAndTheHeapBlock) {
    static_assert(sizeof(InlineVector<double, 6>) == 6 * sizeof(double) + 8);
    static_assert(sizeof(InlineVector<double, 1>) == sizeof(double*) + 8);

    Small v{1.0, 2.0, 3.0, 4.0};
    Small taken = std::move(v);
    EXPECT_TRUE(v.empty());
    v.push_back(8.0);
    v.push_back(9.0);
    EXPECT_EQ(values(v), (std::vector<double>{8.0, 9.0}));
    EXPECT_EQ(values(taken), (std::vector<double>{1.0, 2.0, 3.0, 4.0}));
    for (int i = 0; i < 20; ++i) taken.push_back(static_cast<double>(i));
    EXPECT_EQ(taken.size(), 24u);
    EXPECT_EQ(taken[3], 4.0);
    EXPECT_EQ(taken.back(), 19.0);
    v = std::move(taken);
    EXPECT_EQ(v.size(), 24u);
    EXPECT_EQ(v[23], 19.0);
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

// A value that owns memory and counts the live ones, so that a value made twice, destroyed
// twice or never destroyed shows in the count.
struct Owned {
    static inline int live = 0;
    std::string text;
    explicit Owned(std::string t) : text(std::move(t)) { ++live; }
    Owned(const Owned& other) : text(other.text) { ++live; }
    Owned(Owned&& other) noexcept : text(std::move(other.text)) { ++live; }
    Owned& operator=(const Owned&) = default;
    Owned& operator=(Owned&&) noexcept = default;
    ~Owned() { --live; }
    friend bool operator==(const Owned&, const Owned&) = default;
};

std::vector<std::string> texts(const InlineVector<Owned, 2>& v) {
    std::vector<std::string> out;
    for (const Owned& o : v) out.push_back(o.text);
    return out;
}

// Values with their own resources are made and destroyed exactly once through growth past the
// inline storage, copies, moves, shrinking and clearing; a value of the list pushed onto it
// while it grows is copied before it moves.
TEST(InlineVector, MakesAndDestroysOwningValuesOnce) {
    for (const std::size_t count : {0u, 1u, 2u, 3u, 6u}) {
        SCOPED_TRACE(count);
        {
            std::vector<std::string> expected;
            InlineVector<Owned, 2> v;
            for (std::size_t i = 0; i < count; ++i) {
                expected.push_back("value with a long enough text " + std::to_string(i));
                v.emplace_back(expected.back());
            }
            EXPECT_EQ(texts(v), expected);
            EXPECT_EQ(Owned::live, static_cast<int>(count));

            InlineVector<Owned, 2> copy = v;
            InlineVector<Owned, 2> moved = std::move(copy);
            EXPECT_TRUE(copy.empty());
            EXPECT_EQ(moved, v);
            EXPECT_EQ(Owned::live, static_cast<int>(2 * count));

            if (count > 0) {
                moved.push_back(moved.front());
                moved.push_back(moved.back());
                EXPECT_EQ(moved.back().text, expected.front());
            }
            moved = v;
            EXPECT_EQ(texts(moved), expected);
            moved.resize(1, Owned{"filler"});
            moved.pop_back();
            EXPECT_TRUE(moved.empty());
            EXPECT_EQ(Owned::live, static_cast<int>(count));
            v.clear();
            EXPECT_EQ(Owned::live, 0);
            v.push_back(Owned{"again"});
            EXPECT_EQ(texts(v), std::vector<std::string>{"again"});
        }
        EXPECT_EQ(Owned::live, 0);
    }
}

}  // namespace
}  // namespace quillbeam::fem
