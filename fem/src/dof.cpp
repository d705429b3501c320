#include "fem/src/dof.hpp"

#include <algorithm>

#include <fmt/format.h>

namespace quillbeam::fem {

std::string_view dof_kind_text(DofKind kind) {
    switch (kind) {
        case DofKind::Ux: return "Ux";
        case DofKind::Uy: return "Uy";
        case DofKind::Rz: return "Rz";
    }
    return "Ux";
}

std::string dof_key_text(const DofKey& key) {
    return fmt::format("{} of node {}", dof_kind_text(key.kind), key.node);
}

DofMap build_dof_map(const std::vector<std::vector<DofKey>>& element_keys) {
    DofMap map;
    for (const auto& keys : element_keys) {
        map.keys.insert(map.keys.end(), keys.begin(), keys.end());
    }
    std::ranges::sort(map.keys);
    const auto duplicates = std::ranges::unique(map.keys);
    map.keys.erase(duplicates.begin(), duplicates.end());
    for (std::size_t i = 0; i < map.keys.size(); ++i) {
        map.index.emplace_hint(map.index.end(), map.keys[i], i);
    }
    return map;
}

std::optional<std::size_t> dof_map_get(const DofMap& map, const DofKey& key) {
    // The keys ascend strictly and a key's position is its equation: a search of the list
    // answers as the index does, without walking its nodes.
    const auto found = std::lower_bound(map.keys.begin(), map.keys.end(), key);
    if (found == map.keys.end() || *found != key) return std::nullopt;
    return static_cast<std::size_t>(found - map.keys.begin());
}

DofMap clone_dof_map(const DofMap& map) { return map; }

std::vector<std::string> dof_labels(const std::vector<DofKey>& keys) {
    std::vector<std::string> labels;
    labels.reserve(keys.size());
    for (const DofKey& key : keys) labels.push_back(dof_key_text(key));
    return labels;
}

}  // namespace quillbeam::fem
