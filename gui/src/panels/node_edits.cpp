/*
 * Works out node edits for the inspector. A move is checked against the other nodes and the
 * connected members, then written, so a refusal leaves the model as it was. Recognising a preset
 * and writing one share a single table indexed by the enum's value. The support and settlement
 * helpers at the end work on copies, so nothing is stored until the caller writes the result back.
 */
#include "gui/src/panels/node_edits.hpp"

#include <cmath>

#include "core/src/model/edit.hpp"
#include "core/src/model/entity.hpp"
#include "core/src/model/queries.hpp"
#include "gui/src/foundation/i18n/mod.hpp"

namespace quillbeam::gui {
namespace {

constexpr double align_tolerance = 1e-4;  // rad

struct Restraints {
    bool ux, uy, rz;
};

// The row index is the value of NodeSupportPreset, so the order here must follow the enum. Custom
// (5) lies just past the end and has no row.
constexpr std::array<Restraints, 5> preset_restraints{{
    {false, false, false},  // free
    {true, true, true},     // fixed
    {true, true, false},    // pinned
    {false, true, false},   // roller X: slides along x
    {true, false, false},   // roller Y: slides along y
}};

}  // namespace

std::optional<std::string> move_node_to(core::Model& model, core::Id node_id, double x, double y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return translate("tool-error-position-non-finite");
    const auto found = core::node_by_id(model, node_id);
    if (!found) return core::model_error_text(found.error());
    const core::Node node = found->get();
    for (const auto& [id, other] : model.nodes) {
        if (core::distance(other.x, other.y, x, y) > coincident_tolerance) continue;
        // The point is within tolerance of where the node already stands, so the scan ends here
        // and nodes later in the map are not compared.
        if (id == node_id) break;
        return translate_args("tool-error-coincident", {{"id", std::to_string(id)}});
    }
    for (const core::Id member_id : core::members_at_node(model, node_id)) {
        const auto member = core::member_by_id(model, member_id);
        if (!member) return core::model_error_text(member.error());
        const core::Id other_id = member->get().start_node == node_id ? member->get().end_node : member->get().start_node;
        const auto other = core::node_by_id(model, other_id);
        if (!other) return core::model_error_text(other.error());
        const double length = core::distance(other->get().x, other->get().y, x, y);
        // Two finite coordinates can still be too far apart for a double, such as 1e308 and
        // -1e308, and the distance becomes infinite.
        if (!std::isfinite(length)) return translate("tool-error-position-non-finite");
        // Stricter than the coincidence test: a point 5e-7 m from a connected node passes 1e-9
        // above but is refused here.
        if (length <= shortest_member) return translate("tool-error-zero-length");
    }
    if (node.x == x && node.y == y) return std::nullopt;
    core::Node moved = node;
    moved.x = x;
    moved.y = y;
    if (const auto replaced = core::replace_node(model, std::move(moved)); !replaced)
        return core::model_error_text(replaced.error());
    return std::nullopt;
}

// Compares the three rigid flags only; springs and angle play no part. Rz held alone matches no
// row and gives custom.
NodeSupportPreset recognise_support_preset(const core::Support& support) {
    for (std::size_t i = 0; i < preset_restraints.size(); ++i) {
        const Restraints& r = preset_restraints[i];
        if (r.ux == support.ux && r.uy == support.uy && r.rz == support.rz) return static_cast<NodeSupportPreset>(i);
    }
    return NodeSupportPreset::custom;
}

const char* support_preset_message(NodeSupportPreset preset) {
    switch (preset) {
        case NodeSupportPreset::free: return "inspector-support-free";
        case NodeSupportPreset::fixed: return "tool-support-fixed";
        case NodeSupportPreset::pinned: return "tool-support-pinned";
        case NodeSupportPreset::roller_x: return "tool-support-roller-x";
        case NodeSupportPreset::roller_y: return "tool-support-roller-y";
        case NodeSupportPreset::custom: return "tool-support-custom";
    }
    return "tool-support-custom";
}

void set_preset_restraints(core::Support& support, NodeSupportPreset preset) {
    const auto index = static_cast<std::size_t>(preset);
    // Custom has index 5, equal to the table size, so it returns before any read.
    if (index >= preset_restraints.size()) return;
    support.ux = preset_restraints[index].ux;
    support.uy = preset_restraints[index].uy;
    support.rz = preset_restraints[index].rz;
}

std::vector<double> member_direction_angles(const core::Model& model, core::Id node_id) {
    std::vector<double> angles;
    for (const core::Id member_id : core::members_at_node(model, node_id))
        if (const auto axis = core::member_direction(model, member_id)) angles.push_back(std::atan2(axis->y, axis->x));
    return angles;
}

double next_aligned_angle(const std::vector<double>& candidates, double current) {
    if (candidates.empty()) return current;
    // With candidates {0, 1.5}, a current angle of 0 gives 1.5, and 1.5 gives index (1 + 1) % 2 =
    // 0, back to the first.
    for (std::size_t i = 0; i < candidates.size(); ++i)
        if (std::abs(candidates[i] - current) <= align_tolerance) return candidates[(i + 1) % candidates.size()];
    return candidates.front();
}

// Takes the support by value, so the caller's working springs keep their stiffness while the
// returned copy has them cleared.
std::optional<core::Support> support_to_apply(core::Support working) {
    if (working.ux) working.springs.kx = 0.0;
    if (working.uy) working.springs.ky = 0.0;
    if (working.rz) working.springs.krz = 0.0;
    if (!core::support_holds(working)) return std::nullopt;
    return working;
}

core::LoadCase with_settlement(core::LoadCase load_case, core::Id node_id, const core::SupportDisplacement& values) {
    // An all-zero entry is erased rather than stored, so a node without an entry and a node with
    // zero displacement look the same to readers of the case.
    if (values.ux != 0.0 || values.uy != 0.0 || values.rz != 0.0)
        load_case.support_displacements[node_id] = values;
    else
        load_case.support_displacements.erase(node_id);
    return load_case;
}

}  // namespace quillbeam::gui
