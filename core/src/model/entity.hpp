#pragma once
// References to model objects by kind and id, the error of the model operations, lookups by
// id and the choice of the next free id.

#include <compare>
#include <cstdint>
#include <expected>
#include <functional>
#include <optional>
#include <string>
#include <variant>

#include "core/src/model/records.hpp"

namespace quillbeam::core {

// The declaration order is the sort order of entities (validation sorts by it).
enum class EntityKind : std::uint8_t {
    node,
    member,
    material,
    section,
    member_profile,
    support,  // id is the node that carries it
    load_case,
    nodal_load,
    member_load,
    load_combination,
};

struct Entity {
    EntityKind kind = EntityKind::node;
    Id id = 0;

    friend auto operator<=>(const Entity&, const Entity&) = default;
};

// "node 3", "support at node 3", "member profile 2", …
std::string entity_text(const Entity& entity);

namespace model_error {
struct Duplicate {
    Entity entity;
    friend bool operator==(const Duplicate&, const Duplicate&) = default;
};
struct NotFound {
    Entity entity;
    friend bool operator==(const NotFound&, const NotFound&) = default;
};
struct InUse {
    Entity entity;   // the object that was to be removed
    Entity used_by;  // the first object found that refers to it
    friend bool operator==(const InUse&, const InUse&) = default;
};
struct Degenerate {
    Id member_id = 0;
    friend bool operator==(const Degenerate&, const Degenerate&) = default;
};
struct InvalidId {
    Entity entity;  // with id 0
    friend bool operator==(const InvalidId&, const InvalidId&) = default;
};
}  // namespace model_error

using ModelError = std::variant<model_error::Duplicate, model_error::NotFound, model_error::InUse,
                                model_error::Degenerate, model_error::InvalidId>;

// English text of the error, embedded by the errors of other subsystems.
std::string model_error_text(const ModelError& error);

template <typename T>
using ModelResult = std::expected<T, ModelError>;

inline ModelError not_found(EntityKind kind, Id id) {
    return model_error::NotFound{Entity{kind, id}};
}

// Lookups: the stored record, or NotFound for the requested kind and id.
ModelResult<std::reference_wrapper<const Node>> node_by_id(const Model& model, Id id);
ModelResult<std::reference_wrapper<const Member>> member_by_id(const Model& model, Id id);
ModelResult<std::reference_wrapper<const Material>> material_by_id(const Model& model, Id id);
ModelResult<std::reference_wrapper<const Section>> section_by_id(const Model& model, Id id);
ModelResult<std::reference_wrapper<const MemberProfile>> member_profile_by_id(const Model& model,
                                                                              Id id);
ModelResult<std::reference_wrapper<const LoadCase>> load_case_by_id(const Model& model, Id id);
ModelResult<std::reference_wrapper<const NodalLoad>> nodal_load_by_id(const Model& model, Id id);
ModelResult<std::reference_wrapper<const MemberLoad>> member_load_by_id(const Model& model, Id id);
ModelResult<std::reference_wrapper<const LoadCombination>> load_combination_by_id(
    const Model& model, Id id);

// The support kept for a node, or nullptr (a node without support is ordinary).
const Support* support_at_node(const Model& model, Id node_id);

// Next free id: 1 for an empty map, else the largest key + 1, saturating at the largest
// 64-bit value (which is in use, so an add with it fails as a duplicate).
Id next_node_id(const Model& model);
Id next_member_id(const Model& model);
Id next_material_id(const Model& model);
Id next_section_id(const Model& model);
Id next_member_profile_id(const Model& model);
Id next_load_case_id(const Model& model);
Id next_nodal_load_id(const Model& model);
Id next_member_load_id(const Model& model);
Id next_load_combination_id(const Model& model);

}  // namespace quillbeam::core
