/*
 * Draws and applies the nodal loads of one node. The editor first copies the matching loads out of
 * the model, then draws a framed row for each copy. A row edits its load in place, and the editor
 * compares it with the untouched original to decide whether to write. Deletion travels the other
 * way: the button only records an id in pending_delete, which the editor acts on once the rows are
 * drawn.
 */
#include "gui/src/panels/node_loads_editor.hpp"

#include <imgui.h>

#include <vector>

#include "core/src/model/edit.hpp"
#include "gui/src/foundation/i18n/mod.hpp"
#include "gui/src/foundation/icons/icon.hpp"
#include "gui/src/panels/force_input.hpp"
#include "gui/src/tools/load_placement.hpp"
#include "gui/src/widgets/buttons.hpp"
#include "gui/src/widgets/card.hpp"
#include "gui/src/widgets/elided_text.hpp"
#include "gui/src/widgets/form_grid.hpp"
#include "gui/src/widgets/rows.hpp"
#include "gui/src/widgets/text_styles.hpp"
#include "gui/src/widgets/ui_memory.hpp"

namespace quillbeam::gui {
namespace {

constexpr float group_margin = 6.0f;

std::string nodal_load_title(const core::Model& model, const core::NodalLoad& load) {
    return translate_args("load-editor-load",
                          {{"id", std::to_string(load.id)}, {"case", load_case_label(model, load.load_case_id)}});
}

// The fields write straight into `load`, so the caller must pass a copy it can compare with the
// original afterwards.
void nodal_load_row(const core::Model& model, core::NodalLoad& load, const core::DisplayUnits& units,
                    std::optional<core::Id>& pending_delete) {
    load_row_actions(load.id, nodal_load_title(model, load), pending_delete);
    std::string grid_id = "nodal_load";
    grid_id += std::to_string(load.id);
    FormGrid grid(grid_id, ImVec2(8.0f, 4.0f), nodal_load_label_width());
    if (grid) nodal_load_fields(load.fx, load.fy, load.mz, load.id, units);
}

// The load's row inside a framed group: the theme's border and rounding, 6 px inside.
void framed_row(const core::Model& model, core::NodalLoad& load, const core::DisplayUnits& units,
                std::optional<core::Id>& pending_delete) {
    Card card(group_margin);
    nodal_load_row(model, load, units, pending_delete);
}

}  // namespace

std::string load_case_label(const core::Model& model, core::Id load_case_id) {
    const std::string id = std::to_string(load_case_id);
    const auto found = model.load_cases.find(load_case_id);
    // A load may name a case the model does not hold; the label then shows the id instead of
    // failing.
    if (found == model.load_cases.end()) return translate_args("load-editor-case-missing", {{"case", id}});
    return translate_args("load-editor-case", {{"case", id}, {"name", found->second.name}});
}

// The button is drawn before the title because its left edge fixes the title's room. With that
// edge at x = 300 and a spacing of 8, the title must end at 292.
float load_delete_button(core::Id load_id, std::optional<core::Id>& pending_delete) {
    const ImVec2 row_start = ImGui::GetCursorPos();
    RightToLeftRow row;
    const std::string delete_id = "delete_load" + std::to_string(load_id);
    row.next(button_width(icon_glyph_text(Icon::trash_2)));
    if (delete_button(translate("load-editor-delete"), delete_id).clicked) pending_delete = load_id;
    // Reads the last item drawn, so it must come straight after the button.
    const float title_right = ImGui::GetItemRectMin().x - ImGui::GetStyle().ItemSpacing.x;
    // Reopens the button's line before the cursor goes back, so title and button share one row.
    ImGui::SameLine();
    ImGui::SetCursorPos(row_start);
    ImGui::AlignTextToFramePadding();
    return title_right;
}

void load_row_actions(core::Id load_id, std::string_view title, std::optional<core::Id>& pending_delete) {
    const float title_right = load_delete_button(load_id, pending_delete);
    // A title longer than the room left of Delete is cut with an ellipsis.
    ImGui::PushFont(face_font(FontFace::strong));
    // title_right is a screen position, so the cursor is taken in screen coordinates too; the
    // difference is the width left.
    elided_text(title, title_right - ImGui::GetCursorScreenPos().x);
    ImGui::PopFont();
}

void node_loads_editor(core::Model& model, const core::DisplayUnits& units, std::optional<core::Id> load_case_id,
                       core::Id node_id, MessagesLog& messages) {
    const auto current = load_case_for_new_load(model, load_case_id);
    // Copies, so writing a load back during the drawing loop cannot disturb the list being walked.
    // When no case can be resolved, the node's loads of all cases are listed.
    std::vector<core::NodalLoad> loads;
    for (const auto& [id, load] : model.nodal_loads)
        if (load.node_id == node_id && (!current || load.load_case_id == *current)) loads.push_back(load);

    strong_text(translate_args("load-editor-nodal-count", {{"count", static_cast<std::int64_t>(loads.size())}}));
    if (loads.empty()) return;
    force_input_mode_switch();
    std::optional<core::Id> pending_delete;
    for (const core::NodalLoad& load : loads) {
        // The rows hold the same widgets, so the load id keeps their ImGui ids apart.
        IdScope scope(load.id);
        core::NodalLoad copy = load;
        framed_row(model, copy, units, pending_delete);
        ImGui::Dummy(ImVec2(0.0f, 4.0f));
        // Written only when a field differs, so frames without an edit leave the model alone.
        if (copy != load) (void)core::replace_nodal_load(model, copy);
    }
    // Runs after the loop, so an edit from the same frame is already written. The message appears
    // only when the removal succeeds.
    if (pending_delete && core::remove_nodal_load(model, *pending_delete))
        push_info(messages, translate_args("load-cases-nodal-deleted", {{"id", std::to_string(*pending_delete)}}));
}

}  // namespace quillbeam::gui
