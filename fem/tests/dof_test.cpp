#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "fem/src/dof.hpp"

namespace quillbeam::fem {
namespace {

TEST(DofMap, NumbersKeysByNodeThenKindWhateverTheElementOrder) {
    // A frame from node 3 to node 5 and a truss from node 1 to node 3.
    const std::vector<DofKey> frame{{3, DofKind::Ux}, {3, DofKind::Uy}, {3, DofKind::Rz},
                                    {5, DofKind::Ux}, {5, DofKind::Uy}, {5, DofKind::Rz}};
    const std::vector<DofKey> truss{{1, DofKind::Ux}, {1, DofKind::Uy}, {3, DofKind::Ux},
                                    {3, DofKind::Uy}};
    const std::vector<DofKey> expected{{1, DofKind::Ux}, {1, DofKind::Uy}, {3, DofKind::Ux},
                                       {3, DofKind::Uy}, {3, DofKind::Rz}, {5, DofKind::Ux},
                                       {5, DofKind::Uy}, {5, DofKind::Rz}};
    for (const auto& lists : {std::vector{frame, truss}, std::vector{truss, frame}}) {
        const DofMap map = build_dof_map(lists);
        EXPECT_EQ(map.keys, expected);
        ASSERT_EQ(map.index.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(dof_map_get(map, expected[i]), i);
        }
    }
}

TEST(DofMap, EmptyAndMissingKeys) {
    const DofMap empty = build_dof_map({});
    EXPECT_EQ(empty.size(), 0u);
    EXPECT_TRUE(empty.index.empty());

    const DofMap map = build_dof_map({{{2, DofKind::Ux}, {2, DofKind::Uy}}});
    EXPECT_EQ(dof_map_get(map, {2, DofKind::Rz}), std::nullopt);
    EXPECT_EQ(dof_map_get(map, {1, DofKind::Ux}), std::nullopt);
    EXPECT_EQ(clone_dof_map(map), map);
}

// The lookup starts where a node id falls between the first and the last one; ids that are
// far from evenly spread must still be found, and absent keys between them must not.
TEST(DofMap, FindsKeysOfUnevenlySpreadNodeIds) {
    std::vector<std::vector<DofKey>> lists;
    for (const core::Id node : {2u, 3u, 4u, 900u, 901u, 100000u}) {
        lists.push_back({{node, DofKind::Ux}, {node, DofKind::Uy}, {node, DofKind::Rz}});
    }
    lists.push_back({{5, DofKind::Uy}});  // a node with one key only
    const DofMap map = build_dof_map(lists);
    for (std::size_t i = 0; i < map.keys.size(); ++i) EXPECT_EQ(dof_map_get(map, map.keys[i]), i);
    for (const DofKey absent : {DofKey{1, DofKind::Ux}, DofKey{5, DofKind::Ux}, DofKey{5, DofKind::Rz},
                                DofKey{6, DofKind::Ux}, DofKey{899, DofKind::Rz},
                                DofKey{50000, DofKind::Uy}, DofKey{100001, DofKind::Ux}}) {
        EXPECT_EQ(dof_map_get(map, absent), std::nullopt) << dof_key_text(absent);
    }
    // After any previous equation (none, the one before, another one, the last one) the answer
    // is the search's; node 5 has Uy only, so the key after node 4's Rz is not node 5's Ux.
    for (std::size_t i = 0; i < map.keys.size(); ++i) {
        for (const std::optional<std::size_t> previous :
             {std::optional<std::size_t>{}, std::optional<std::size_t>{i > 0 ? i - 1 : 0},
              std::optional<std::size_t>{0}, std::optional<std::size_t>{map.keys.size() - 1}}) {
            EXPECT_EQ(dof_map_get_after(map, map.keys[i], previous), i) << i;
        }
    }
    EXPECT_EQ(dof_map_get_after(map, {5, DofKind::Ux}, 8), std::nullopt);
    EXPECT_EQ(dof_map_get_after(map, {100001, DofKind::Ux}, map.keys.size() - 1), std::nullopt);
}

// Node ids close together and far apart, near 0 and near the largest id, each key repeated
// as neighbouring elements repeat it: the numbering is the keys sorted without repeats.
TEST(DofMap, NumbersDenseAndSparseNodeIdsAlike) {
    constexpr core::Id top = std::numeric_limits<core::Id>::max();
    const std::vector<std::vector<core::Id>> node_sets{
        {7, 3, 5, 4, 6, 3, 7},
        {0, 1, 2, 1, 0},
        {top, top - 2, top - 1, top},
        {1, 1000000, 3, 999999},
        {0, top, 5},
    };
    for (const auto& nodes : node_sets) {
        std::vector<DofKey> keys;
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            // Kinds in varying order, some nodes without Rz.
            keys.push_back({nodes[i], DofKind::Uy});
            if (i % 2 == 0) keys.push_back({nodes[i], DofKind::Rz});
            keys.push_back({nodes[i], DofKind::Ux});
        }
        std::vector<DofKey> expected = keys;
        std::ranges::sort(expected);
        expected.erase(std::ranges::unique(expected).begin(), expected.end());
        const DofMap map = dof_map_of_keys(keys);
        EXPECT_EQ(map.keys, expected) << nodes.front();
        ASSERT_EQ(map.index.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(map.index.find(expected[i]), i);
    }
}

TEST(DofLabels, KeepOrderAndUsePlainIds) {
    EXPECT_EQ(dof_labels({{12, DofKind::Rz}, {3, DofKind::Ux}}),
              (std::vector<std::string>{"Rz of node 12", "Ux of node 3"}));
    EXPECT_EQ(dof_key_text({18446744073709551615u, DofKind::Uy}),
              "Uy of node 18446744073709551615");
}

}  // namespace
}  // namespace quillbeam::fem
