#include "fem/src/dof.hpp"

#include <algorithm>
#include <cstdint>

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
    std::vector<DofKey> keys;
    for (const auto& list : element_keys) keys.insert(keys.end(), list.begin(), list.end());
    return dof_map_of_keys(std::move(keys));
}

namespace {

// The keys in ascending order without repeats, written over `keys`, when their node ids lie
// in a range not much wider than the list: one flag per kind and node of the range, then the
// flagged keys in node and kind order. False (keys untouched) for a sparse range or for a kind
// outside Ux, Uy, Rz.
bool sort_unique_dense(std::vector<DofKey>& keys) {
    if (keys.empty()) return false;
    const auto [low, high] = std::ranges::minmax(keys, {}, &DofKey::node);
    const core::Id first = low.node;
    const core::Id span = high.node - first;  // no overflow: high.node ≥ first
    if (span > 4 * static_cast<core::Id>(keys.size()) + 64) return false;
    constexpr unsigned kinds = 3;
    std::vector<std::uint8_t> present(static_cast<std::size_t>(span) + 1, 0);
    for (const DofKey& key : keys) {
        const auto kind = static_cast<unsigned>(key.kind);
        if (kind >= kinds) return false;
        present[static_cast<std::size_t>(key.node - first)] |= static_cast<std::uint8_t>(1u << kind);
    }
    keys.clear();
    for (std::size_t offset = 0; offset < present.size(); ++offset) {
        const std::uint8_t flags = present[offset];
        if (flags == 0) continue;
        for (unsigned kind = 0; kind < kinds; ++kind) {
            if ((flags & (1u << kind)) != 0) {
                keys.push_back({first + static_cast<core::Id>(offset), static_cast<DofKind>(kind)});
            }
        }
    }
    return true;
}

}  // namespace

DofMap dof_map_of_keys(std::vector<DofKey> keys) {
    DofMap map;
    map.keys = std::move(keys);
    if (!sort_unique_dense(map.keys)) {
        std::ranges::sort(map.keys);
        const auto duplicates = std::ranges::unique(map.keys);
        map.keys.erase(duplicates.begin(), duplicates.end());
    }
    map.index = DofIndex(map.keys);
    return map;
}

std::optional<std::size_t> dof_map_get(const DofMap& map, const DofKey& key) {
    // The keys ascend strictly and a key's position is its equation, so a search of the list
    // answers as the index does.
    return find_dof_key(map.keys, key);
}

std::optional<std::size_t> find_dof_key(std::span<const DofKey> keys, const DofKey& key) {
    // Node ids are mostly dense, so the search starts where the id falls between the first and
    // the last node and gallops from there.
    if (keys.empty()) return std::nullopt;
    const std::size_t n = keys.size();
    const core::Id first = keys.front().node;
    const core::Id last = keys.back().node;
    std::size_t guess = 0;
    if (key.node > first && last > first) {
        const double share = static_cast<double>(key.node - first) / static_cast<double>(last - first);
        guess = std::min(n - 1, static_cast<std::size_t>(share * static_cast<double>(n - 1)));
    }
    // A window [lo, hi) that holds the first key not below `key`.
    std::size_t lo = guess;
    std::size_t hi = guess + 1;
    if (keys[guess] < key) {
        std::size_t step = 1;
        lo = guess + 1;
        hi = guess + 1 + step;
        while (hi < n && keys[hi - 1] < key) {
            lo = hi;
            step *= 2;
            hi = std::min(n, hi + step);
        }
        hi = std::min(n, hi);
    } else {
        std::size_t step = 1;
        while (lo > 0 && !(keys[lo - 1] < key)) {
            hi = lo;
            lo = lo > step ? lo - step : 0;
            step *= 2;
        }
    }
    const auto found = std::lower_bound(keys.begin() + static_cast<std::ptrdiff_t>(lo),
                                        keys.begin() + static_cast<std::ptrdiff_t>(hi), key);
    if (found == keys.end() || *found != key) return std::nullopt;
    return static_cast<std::size_t>(found - keys.begin());
}

DofMap clone_dof_map(const DofMap& map) { return map; }

std::vector<std::string> dof_labels(const std::vector<DofKey>& keys) {
    std::vector<std::string> labels;
    labels.reserve(keys.size());
    for (const DofKey& key : keys) labels.push_back(dof_key_text(key));
    return labels;
}

}  // namespace quillbeam::fem
