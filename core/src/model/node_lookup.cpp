/*
 * Picks an array indexed by id or a sorted list when built, and find searches whichever was
 * filled.
 */
#include "core/src/model/node_lookup.hpp"

#include <algorithm>

namespace quillbeam::core {

NodeLookup::NodeLookup(const Model& model) {
    // Both containers stay empty and dense_ false, so find returns null for any id.
    if (model.nodes.empty()) return;
    first_ = model.nodes.begin()->first;
    const Id span = model.nodes.rbegin()->first - first_;  // no overflow: the map ascends
    // Two nodes allow a span of 4·2 + 64 = 72: ids 1 and 73 use slots, ids 1 and 74 the list.
    dense_ = span <= 4 * static_cast<Id>(model.nodes.size()) + 64;
    if (dense_) {
        slots_.assign(static_cast<std::size_t>(span) + 1, nullptr);
        for (const auto& [id, node] : model.nodes) slots_[static_cast<std::size_t>(id - first_)] = &node;
    } else {
        sorted_.reserve(model.nodes.size());
        for (const auto& [id, node] : model.nodes) sorted_.emplace_back(id, &node);
    }
}

const Node* NodeLookup::find(Id id) const {
    if (dense_) {
        if (id < first_) return nullptr;
        const auto offset = static_cast<std::size_t>(id - first_);
        return offset < slots_.size() ? slots_[offset] : nullptr;
    }
    const auto it = std::ranges::lower_bound(sorted_, id, {}, &std::pair<Id, const Node*>::first);
    return it != sorted_.end() && it->first == id ? it->second : nullptr;
}

}  // namespace quillbeam::core
