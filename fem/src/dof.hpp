#pragma once
// Degree-of-freedom numbering: every vector and matrix of the engine is indexed by equations,
// one per nodal degree of freedom, in ascending key order (node id, then Ux, Uy, Rz).

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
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

// The numbering of the equations. `keys` is strictly ascending; the position of a key is its
// equation index, and `index` maps each key back to it.
struct DofMap {
    std::vector<DofKey> keys;
    std::map<DofKey, std::size_t> index;

    std::size_t size() const { return keys.size(); }
    friend bool operator==(const DofMap&, const DofMap&) = default;
};

// The keys of every element (one list per element, element order), sorted and deduplicated.
DofMap build_dof_map(const std::vector<std::vector<DofKey>>& element_keys);
// The same of the keys of all elements in one list.
DofMap dof_map_of_keys(std::vector<DofKey> keys);

// The equation index of a key, or nothing when the key is not numbered.
std::optional<std::size_t> dof_map_get(const DofMap& map, const DofKey& key);

DofMap clone_dof_map(const DofMap& map);

// The texts of the keys, in the same order.
std::vector<std::string> dof_labels(const std::vector<DofKey>& keys);

}  // namespace quillbeam::fem
