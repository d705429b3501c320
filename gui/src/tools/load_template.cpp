/*
 * Converts a member load from one kind to another and keeps its extents in step with a reference
 * length. A conversion reads one pair of intensities from the old record and builds a new record
 * from that pair and a length, so positions and other values of the old one are lost. Indices here
 * follow the interface's order, which form_index derives from a record and member_load_of_kind
 * turns back into one.
 */
#include "gui/src/tools/load_template.hpp"

#include <cmath>
#include <utility>

#include "core/src/model/queries.hpp"

namespace quillbeam::gui {
namespace {

std::pair<double, double> carried_pair(const core::MemberLoadKind& kind) {
    if (const auto* load = std::get_if<core::UniformLoad>(&kind)) return {load->qx, load->qy};
    if (const auto* load = std::get_if<core::PartialUniformLoad>(&kind)) return {load->qx, load->qy};
    // Each component is picked on its own: qx from 0 to 4 with qy from 3 to 5 gives (4, 3).
    if (const auto* load = std::get_if<core::LinearlyVaryingLoad>(&kind))
        return {load->qx_start != 0.0 ? load->qx_start : load->qx_end,
                load->qy_start != 0.0 ? load->qy_start : load->qy_end};
    if (const auto* load = std::get_if<core::ConcentratedForceLoad>(&kind)) return {load->fx, load->fy};
    return {0.0, 0.0};
}

}  // namespace

int form_index(const core::MemberLoadKind& kind) {
    if (std::holds_alternative<core::ThermalLoad>(kind)) return 5;
    if (std::holds_alternative<core::ConcentratedMomentLoad>(kind)) return 4;
    // The first four alternatives of the variant have to stay in the interface's order, because
    // their stored index is returned unchanged.
    return static_cast<int>(kind.index());
}

bool is_distributed(const core::MemberLoadKind& kind) { return form_index(kind) <= 2; }

const char* load_axes_text(core::CoordinateSystem axes) {
    switch (axes) {
        case core::CoordinateSystem::global: return "tool-load-global-axes";
        case core::CoordinateSystem::global_projected: return "tool-load-projected-axes";
        case core::CoordinateSystem::local: break;
    }
    return "tool-load-local-axes";
}

core::MemberLoadKind member_load_of_kind(const core::MemberLoadKind& old, int index, double length) {
    const auto [a, b] = carried_pair(old);
    switch (index) {
        case 0: return core::UniformLoad{a, b};
        case 1: return core::PartialUniformLoad{0.0, 0.5 * length, a, b};
        case 2: return core::LinearlyVaryingLoad{0.0, length, 0.0, 0.0, a, b};
        case 3: return core::ConcentratedForceLoad{0.5 * length, a, b};
        // A moment has one value and takes b, so a force (3, -10) becomes a moment of -10.
        case 4: return core::ConcentratedMomentLoad{0.5 * length, b};
        default: return core::ThermalLoad{30.0, 0.0};
    }
}

double follow_reference_length(ToolState& tools, const core::Model& model, const Selection& selection) {
    double length = tools.reference_length;
    for (const SelectionItem& item : selection.items) {
        if (item.kind != SelectionKind::member) continue;
        if (const auto measured = core::member_length(model, item.id); measured && std::isfinite(*measured) &&
                                                                         *measured > 0.0)
            length = *measured;
        // Only the first member in the selection counts; if it cannot be measured, the old length
        // stays.
        break;
    }
    if (length == tools.reference_length) return length;
    const auto stretch = [&](double& start, double& end) {
        // With a reference of 6 m and a new length of 4 m, 0 to 6 becomes 0 to 4, while 0 to 3 is
        // left alone.
        if (std::abs(start) <= 1e-9 && std::abs(end - tools.reference_length) <= 1e-9) {
            start = 0.0;
            end = length;
        }
    };
    if (auto* load = std::get_if<core::PartialUniformLoad>(&tools.member_load)) stretch(load->start, load->end);
    if (auto* load = std::get_if<core::LinearlyVaryingLoad>(&tools.member_load)) stretch(load->start, load->end);
    // Stored last, since stretch still compares against the old value.
    tools.reference_length = length;
    return length;
}

}  // namespace quillbeam::gui
