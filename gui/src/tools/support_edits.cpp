/*
 * Assigns or removes supports at a list of nodes and keeps the load cases consistent with the
 * result. The Support tool's click and its Apply button both enter through apply_support_tool,
 * which turns the preset into an optional support and hands it to set_node_support. That function
 * edits the nodes one by one, and after each real change mask_settlements adjusts the prescribed
 * displacements stored for that node in the load cases.
 */
#include "gui/src/tools/support_edits.hpp"

#include <vector>

#include "core/src/model/edit.hpp"
#include "core/src/model/entity.hpp"
#include "gui/src/foundation/i18n/mod.hpp"
#include "gui/src/tools/message_count.hpp"
#include "gui/src/tools/support_preset.hpp"

namespace quillbeam::gui {
namespace {

// Each load case's settlement at the node keeps only what the support holds rigidly.
void mask_settlements(core::Model& model, core::Id node_id, const std::optional<core::Support>& support) {
    // Changed cases are gathered here and written back after the loop, so model.load_cases is not
    // modified while it is being iterated.
    std::vector<core::LoadCase> changed;
    for (const auto& [id, load_case] : model.load_cases) {
        const auto found = load_case.support_displacements.find(node_id);
        if (found == load_case.support_displacements.end()) continue;
        const core::SupportDisplacement& old = found->second;
        // Only the rigid flags count, so a direction held by a spring alone loses its settlement.
        // With old ux 0.01 and uy 0.02 and a support holding only uy, the result is ux 0 and uy
        // 0.02.
        const core::SupportDisplacement masked{support && support->ux ? old.ux : 0.0,
                                               support && support->uy ? old.uy : 0.0,
                                               support && support->rz ? old.rz : 0.0};
        if (masked == old) continue;
        core::LoadCase copy = load_case;
        if (masked.ux == 0.0 && masked.uy == 0.0 && masked.rz == 0.0)
            copy.support_displacements.erase(node_id);
        else
            copy.support_displacements[node_id] = masked;
        changed.push_back(std::move(copy));
    }
    // The cases exist: they were just read from the model.
    for (core::LoadCase& load_case : changed) (void)core::replace_load_case(model, std::move(load_case));
}

}  // namespace

std::size_t set_node_support(core::Model& model, std::span<const core::Id> nodes,
                             const std::optional<core::Support>& support) {
    std::size_t count = 0;
    for (const core::Id node_id : nodes) {
        if (!model.nodes.contains(node_id)) continue;
        const core::Support* current = core::support_at_node(model, node_id);
        if (!support) {
            // A node without a support has nothing to remove; it is skipped, not counted, and its
            // settlements are not touched.
            if (!current || !core::remove_support(model, node_id)) continue;
        } else {
            if (current && *current == *support) continue;
            core::set_support(model, node_id, *support);
        }
        mask_settlements(model, node_id, support);
        ++count;
    }
    return count;
}

void apply_support_tool(const ToolState& tools, std::span<const core::Id> nodes, core::Model& model,
                        MessagesLog& messages) {
    // Remove and an empty Custom preset both give no support, so this same call then removes
    // supports instead of setting them.
    const std::size_t count =
        set_node_support(model, nodes, support_from_preset(tools.support_preset, tools.support_angle));
    push_info(messages, translate_args("tool-support-updated", {{"count", count_argument(count)}}));
}

}  // namespace quillbeam::gui
