#pragma once
// The contents of one undo entry: which model objects changed between two versions of a model,
// with each object's whole record before and after, and the rules by which a new entry
// continues the newest one.
//
// Equality is the records' own `operator==`: every floating-point value compared by value (so
// a NaN never equals anything, itself included), texts byte by byte, maps and lists entry by
// entry in order.

#include <cstdint>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "core/src/model/entity.hpp"
#include "core/src/model/records.hpp"

namespace quillbeam::gui {

// A support with the node that carries it (the supports map is keyed by node id).
struct SupportAt {
    core::Id node_id = 0;
    core::Support support;
    friend bool operator==(const SupportAt&, const SupportAt&) = default;
};

// One model object, whole. The variant index is the object's `core::EntityKind`.
using ModelObject =
    std::variant<core::Node, core::Member, core::Material, core::Section, core::MemberProfile, SupportAt,
                 core::LoadCase, core::NodalLoad, core::MemberLoad, core::LoadCombination>;

// An add (no before), a delete (no after) or an edit (both). Before and after are of the
// key's kind and carry the key's id.
struct ChangeRecord {
    core::Entity key;
    std::optional<ModelObject> before;
    std::optional<ModelObject> after;

    bool is_edit() const { return before.has_value() && after.has_value(); }
    friend bool operator==(const ChangeRecord&, const ChangeRecord&) = default;
};

struct HistoryEntry {
    // At most one record per key; the records of one map lie together in ascending id, the
    // maps in the model's order.
    std::vector<ChangeRecord> changes;
    // (before, after), present only when the two differ.
    std::optional<std::pair<core::AnalysisSettings, core::AnalysisSettings>> settings_change;

    bool empty() const { return changes.empty() && !settings_change; }
    friend bool operator==(const HistoryEntry&, const HistoryEntry&) = default;
};

// The entry that turns `old_model` into `new_model`. Each map is walked once in key order and
// only changed objects are copied; the diff of two equal models is empty.
HistoryEntry diff_models(const core::Model& old_model, const core::Model& new_model);

// The groups of fields in which two versions of one object differ, one bit per group. Only
// the equality of two masks means anything. Objects of different kinds give all bits.
std::uint32_t changed_field_mask(const ModelObject& before, const ModelObject& after);

// Ascending ids of the nodes whose prescribed displacement differs between the two versions
// of a load case (present in one only, or with values not all equal).
std::vector<core::Id> changed_displacement_nodes(const core::LoadCase& before, const core::LoadCase& after);

// Keeps, in order, the ids whose prescribed displacement differs between the two maps.
void retain_changed_ids(std::vector<core::Id>& ids, const std::map<core::Id, core::SupportDisplacement>& before,
                        const std::map<core::Id, core::SupportDisplacement>& after);

// Same kind and every dimension equal; a built-up shape part by part in order.
bool section_shape_eq(const core::SectionShape& a, const core::SectionShape& b);

// Whether `next` continues `newest`: both hold edits only, and every object `next` touches is
// already in `newest` with the same groups of fields changed (for prescribed displacements, at
// the same nodes); a settings change continues only a settings change.
bool can_merge_entries(const HistoryEntry& newest, const HistoryEntry& next);

// Folds `next` into `newest`: each touched record takes next's after-state and keeps its own
// before-state; records that came back to where they began are dropped, and so is a settings
// change that did. The caller removes `newest` when it is now empty.
void merge_entries(HistoryEntry& newest, HistoryEntry next);

}  // namespace quillbeam::gui
