#pragma once
// Degree-of-freedom numbering: every vector and matrix of the engine is indexed by equations,
// one per nodal degree of freedom, in ascending key order (node id, then Ux, Uy, Rz).

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/src/model/records.hpp"

namespace quillbeam::fem {

// The declaration order is the key order within a node.
enum class DofKind : std::uint8_t {
    Ux = 0,  // translation along global X, m (along the support's x′ inside the engine)
    Uy = 1,  // translation along global Y, m (along the support's y′ inside the engine)
    Rz = 2,  // rotation in the plane, counterclockwise positive, rad
};

// "Ux", "Uy" or "Rz".
std::string_view dof_kind_text(DofKind kind);

struct DofKey {
    core::Id node = 0;
    DofKind kind = DofKind::Ux;

    friend auto operator<=>(const DofKey&, const DofKey&) = default;
};

// "Uy of node 4".
std::string dof_key_text(const DofKey& key);

// The position of `key` in a strictly ascending list, or nothing when it is not there.
std::optional<std::size_t> find_dof_key(std::span<const DofKey> keys, const DofKey& key);

// Maps each key of a numbering back to its equation. It is made once per numbering and shared,
// never rebuilt, by every copy of the map (each solution of a problem carries one).
class DofIndex {
public:
    DofIndex() = default;
    // `keys` strictly ascending.
    explicit DofIndex(std::vector<DofKey> keys)
        : keys_(std::make_shared<const std::vector<DofKey>>(std::move(keys))) {}

    std::size_t size() const { return keys_ ? keys_->size() : 0; }
    bool empty() const { return size() == 0; }
    std::optional<std::size_t> find(const DofKey& key) const {
        if (!keys_) return std::nullopt;
        return find_dof_key(*keys_, key);
    }

    friend bool operator==(const DofIndex& a, const DofIndex& b) {
        if (a.keys_ == b.keys_) return true;
        if (a.empty() || b.empty()) return a.empty() && b.empty();
        return *a.keys_ == *b.keys_;
    }

private:
    std::shared_ptr<const std::vector<DofKey>> keys_;
};

// The numbering of the equations. `keys` is strictly ascending; the position of a key is its
// equation index, and `index` maps each key back to it.
struct DofMap {
    std::vector<DofKey> keys;
    DofIndex index;

    std::size_t size() const { return keys.size(); }
    friend bool operator==(const DofMap&, const DofMap&) = default;
};

// The keys of every element (one list per element, element order), sorted and deduplicated.
DofMap build_dof_map(const std::vector<std::vector<DofKey>>& element_keys);
// The same of the keys of all elements in one list.
DofMap dof_map_of_keys(std::vector<DofKey> keys);

// The equation index of a key, or nothing when the key is not numbered.
std::optional<std::size_t> dof_map_get(const DofMap& map, const DofKey& key);
// The same for keys asked in runs, as an element asks for its ends: the keys of one node stand
// next to each other in the map (Ux, Uy, Rz), so the key after `previous` (the equation found
// last, if any) is tried before a search.
inline std::optional<std::size_t> dof_map_get_after(const DofMap& map, const DofKey& key,
                                                    std::optional<std::size_t> previous) {
    if (previous && *previous + 1 < map.keys.size() && map.keys[*previous + 1] == key) {
        return *previous + 1;
    }
    return dof_map_get(map, key);
}

DofMap clone_dof_map(const DofMap& map);

// The texts of the keys, in the same order.
std::vector<std::string> dof_labels(const std::vector<DofKey>& keys);

}  // namespace quillbeam::fem
