/*
 * Draws the selectable row of a node or member and turns its clicks into changes of the shared
 * selection. Neither the row nor its right-click menu deletes anything: the item is noted in
 * `pending_delete` and the deletion runs later, on its own. Centring is deferred in the same way,
 * as a point left in `context.pending_centre`.
 */
#include "gui/src/tree/entity_row.hpp"

#include <imgui.h>

#include <string>

#include "gui/src/foundation/i18n/mod.hpp"
#include "gui/src/foundation/icons/icon.hpp"
#include "gui/src/state/object_labels.hpp"
#include "gui/src/tools/delete_edits.hpp"
#include "gui/src/widgets/buttons.hpp"
#include "gui/src/widgets/text_styles.hpp"
#include "gui/src/widgets/ui_memory.hpp"
#include "gui/src/widgets/widget_record.hpp"

namespace quillbeam::gui {
namespace {

// The focused load is cleared along with the items, so that no load of an earlier selection stays
// focused beside the new item.
void select_alone(Selection& selection, SelectionItem item) {
    selection.items.clear();
    selection.items.insert(item);
    selection.focused_load.reset();
}

// Any kind other than node is looked up among the members, so a further selection kind would need
// its own branch here.
bool exists(const core::Model& model, SelectionItem item) {
    return item.kind == SelectionKind::node ? model.nodes.contains(item.id) : model.members.contains(item.id);
}

}  // namespace

void select_and_centre(TreeContext& context, SelectionItem item) {
    select_alone(context.selection, item);
    context.pending_centre = selection_item_point(context.model, item.kind, item.id);
}

void tree_entity_row(TreeContext& context, SelectionItem item, std::string_view text,
                     std::optional<SelectionItem>& pending_delete) {
    // Nodes and members are numbered in separate maps, so node 3 and member 3 can both have a row;
    // the kind, pushed first, keeps their ids apart.
    ImGui::PushID(static_cast<int>(item.kind));
    const IdScope scope(item.id);
    const bool selected = context.selection.items.contains(item);
    // The text may repeat (labels are free): the id is the object's, under "###". The label is
    // put together in a buffer that keeps its storage from row to row.
    static std::string label;
    label.assign(text);
    label += "###row";
    const bool pressed = ImGui::Selectable(label.c_str(), selected, ImGuiSelectableFlags_AllowDoubleClick);
    record_last_item(WidgetKind::selectable, text, text_colour(), {.selected = selected, .clicked = pressed});
    if (pressed) {
        // The double click is tested before Shift, so a double click with Shift held still selects
        // the item alone and centres it.
        if (ImGui::IsMouseDoubleClicked(ImGuiMouseButton_Left) && ImGui::IsItemHovered()) {
            select_and_centre(context, item);
        } else if (ImGui::GetIO().KeyShift) {
            // `erase` returns how many items it removed: 0 means the item was not selected, so it
            // is inserted; 1 means it was, and is now out.
            if (!context.selection.items.erase(item)) context.selection.items.insert(item);
        } else {
            select_alone(context.selection, item);
        }
    }
    if (ImGui::BeginPopupContextItem("tree_entity_menu")) {
        tree_entity_menu(context, item, pending_delete);
        ImGui::EndPopup();
    }
    ImGui::PopID();
}

void tree_entity_menu(TreeContext& context, SelectionItem item, std::optional<SelectionItem>& pending_delete) {
    if (secondary_button(icon_text(Icon::scan, translate("tree-context-center"))).clicked) {
        select_and_centre(context, item);
        ImGui::CloseCurrentPopup();
    }
    if (secondary_button(icon_text(Icon::trash_2, translate("tree-context-delete"))).clicked) {
        pending_delete = item;
        ImGui::CloseCurrentPopup();
    }
}

void delete_tree_item(TreeContext& context, SelectionItem item) {
    select_alone(context.selection, item);
    // The deletion works on the selection, which is why the item was made its only entry first.
    const DeletionCounts counts = delete_objects(context.model, context.selection);
    std::erase_if(context.selection.items, [&](SelectionItem kept) { return !exists(context.model, kept); });
    push_info(context.messages, tool_deleted_message(counts));
}

}  // namespace quillbeam::gui
