#pragma once
// The nodes of one model found by id without a tree search per query, for passes that look up
// the end nodes of every member. Holds pointers into the model's node map: valid while the
// model's nodes are neither added nor removed.

#include <cstddef>
#include <utility>
#include <vector>

#include "core/src/model/records.hpp"

namespace quillbeam::core {

class NodeLookup {
public:
    explicit NodeLookup(const Model& model);

    // The node with this id, or null.
    const Node* find(Id id) const;

private:
    // Ids not much more spread out than there are nodes: one slot per id from first_ up
    // (null where no node has the id). Otherwise the (id, node) pairs in ascending id order.
    Id first_ = 0;
    std::vector<const Node*> slots_;
    std::vector<std::pair<Id, const Node*>> sorted_;
    bool dense_ = false;
};

}  // namespace quillbeam::core
