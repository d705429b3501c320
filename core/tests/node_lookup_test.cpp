/*
 * Checks that a NodeLookup built from a model finds each node by id and gives null for other ids,
 * whether the ids lie close together or far apart.
 */
#include <gtest/gtest.h>

#include <initializer_list>

#include "core/src/model/node_lookup.hpp"

namespace quillbeam::core {
namespace {

Model model_with_nodes(std::initializer_list<Id> ids) {
    Model model;
    for (const Id id : ids) {
        Node node;
        node.id = id;
        node.x = static_cast<double>(id);
        model.nodes[id] = node;
    }
    return model;
}

TEST(NodeLookup, FindsEveryNodeAndNothingElse) {
    // Close-together ids with gaps, ids spread far apart, one node, none.
    const Model models[] = {model_with_nodes({3, 4, 5, 9, 40}),
                            model_with_nodes({2, 1'000'000, 5'000'000'000, 5'000'000'001}),
                            model_with_nodes({7}), model_with_nodes({})};
    for (const Model& model : models) {
        const NodeLookup lookup(model);
        // Compares addresses: the lookup must hand out the node inside the model, not a copy, so
        // the model has to outlive its use.
        for (const auto& [id, node] : model.nodes) EXPECT_EQ(lookup.find(id), &node) << id;
        // Covers ids below, between and above the stored ones, up to the largest Id.
        for (const Id absent : {Id{0}, Id{1}, Id{6}, Id{39}, Id{41}, Id{999'999}, Id{6'000'000'000},
                                ~Id{0}}) {
            if (!model.nodes.contains(absent)) {
                EXPECT_EQ(lookup.find(absent), nullptr) << absent;
            }
        }
    }
}

}  // namespace
}  // namespace quillbeam::core
