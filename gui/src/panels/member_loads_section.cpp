/*
 * Draws the loads of one member as a list of cards and carries the user's edits, deletions and
 * additions into the model. Each frame copies the matching loads out of the model, lets the
 * widgets change one copy per card and writes back a copy that differs. A ListState passes the
 * expansion and the requested deletion between title, editor and action row; it is filled from the
 * session memory or the caller's focus before the cards and stored after everything else.
 * Deleting, adding and clearing wait until the cards are drawn.
 */
#include "gui/src/panels/member_loads_section.hpp"

#include <imgui.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/src/model/edit.hpp"
#include "core/src/model/queries.hpp"
#include "gui/src/foundation/i18n/cached.hpp"
#include "gui/src/foundation/i18n/mod.hpp"
#include "gui/src/foundation/icons/icon.hpp"
#include "gui/src/foundation/theme/style.hpp"
#include "gui/src/panels/member_load_form.hpp"
#include "gui/src/panels/member_load_summary.hpp"
#include "gui/src/panels/node_loads_editor.hpp"
#include "gui/src/tools/load_placement.hpp"
#include "gui/src/tools/load_template.hpp"
#include "gui/src/widgets/buttons.hpp"
#include "gui/src/widgets/card.hpp"
#include "gui/src/widgets/choices.hpp"
#include "gui/src/widgets/flow_row.hpp"
#include "gui/src/widgets/response.hpp"
#include "gui/src/widgets/rows.hpp"
#include "gui/src/widgets/text_styles.hpp"
#include "gui/src/widgets/ui_memory.hpp"

namespace quillbeam::gui {
namespace {

constexpr float load_frame_margin = 5.0f;  // px

ImGuiID expanded_id(core::Id member_id) { return object_memory_id("member_load_expanded", member_id); }

// Load ids are never 0: 0 stands for none.
void store_expanded(core::Id member_id, std::optional<core::Id> load_id) {
    remember(expanded_id(member_id), load_id.value_or(0));
}

bool is_thermal(const core::MemberLoadKind& kind) { return std::holds_alternative<core::ThermalLoad>(kind); }

// Built anew each frame; of its values only `expanded` goes to the session memory at the end.
struct ListState {
    std::optional<core::Id> expanded;
    // Handed to the delete button of each title and acted on after the loop over the cards.
    std::optional<core::Id> pending_delete;
    // The caller's slot, written on a title click; null when the caller has no focus to share.
    std::optional<core::Id>* focused_load = nullptr;
};

// The axes as radio buttons: Global, Projected (distributed kinds only), Local.
void member_load_axes_row(core::CoordinateSystem& axes, const core::MemberLoadKind& kind) {
    // One row, wrapping where the panel is too narrow for the three.
    WrapRow row;
    // The caption is measured before it is drawn so that the row can wrap first. The part after ##
    // is not shown but enters the ImGui id, which keeps the choices apart whatever their
    // translated captions.
    const auto choice = [&](const char* message, const char* id, core::CoordinateSystem value) {
        const std::string& caption = translate_cached(message);
        row.next(check_box_width(caption.c_str()));
        if (radio_choice(caption + id, axes == value)) axes = value;
    };
    choice("load-editor-global", "##axes_global", core::CoordinateSystem::global);
    if (is_distributed(kind)) {
        choice("load-editor-projected", "##axes_projected", core::CoordinateSystem::global_projected);
        item_tooltip(translate("tool-load-projected-hint"));
    }
    choice("load-editor-local", "##axes_local", core::CoordinateSystem::local);
}

// The header: Delete at the right, the selectable title in the rest; a click on the title
// toggles the expansion (and the focused load with it).
void member_load_title(core::MemberLoad& load, std::string_view title, ListState& state) {
    // Comes first because its result is the screen x where the title must stop; the cursor's x is
    // taken off it to get the title's width.
    const float title_right = load_delete_button(load.id, state.pending_delete);
    // Read before the click is handled: a click on the open load closes it, a click on another
    // load opens that one instead.
    const bool expanded = state.expanded == load.id;
    // A title longer than the room left of Delete is cut with an ellipsis.
    if (selectable_label(std::string(title) + "##member_load_title", expanded,
                         title_right - ImGui::GetCursorScreenPos().x)) {
        state.expanded = expanded ? std::nullopt : std::optional<core::Id>(load.id);
        // Closing must empty the focus too, or member_loads_section would expand the focused load
        // again in the next frame.
        if (state.focused_load) *state.focused_load = state.expanded;
    }
}

void member_load_editor(core::MemberLoad& load, std::string_view title, const core::DisplayUnits& units,
                        double length, ListState& state) {
    member_load_title(load, title, state);
    // Tested after the title, whose click may just have changed it, so the body opens or closes in
    // the same frame.
    if (state.expanded != load.id) return;
    ImGui::Dummy(ImVec2(0.0f, 4.0f));
    // A temperature has no direction, so a thermal load gets no choice of axes. For the others the
    // row precedes the form, which then sees this frame's choice; its flag is true for global and
    // projected axes alike.
    if (!is_thermal(load.kind)) member_load_axes_row(load.coordinate_system, load.kind);
    member_load_form(std::to_string(load.id), load.kind, load.coordinate_system != core::CoordinateSystem::local,
                     units, length);
    // Comes after the form so that the range is checked with the values entered in this frame.
    if (!core::clamp_load_range(load, length))
        coloured_text(translate("tool-error-load-outside-member"), ui_palette().error);
}

void member_load_actions_row(core::Model& model, const core::DisplayUnits& units, ToolState& tools,
                             core::Id member_id, double length, const std::vector<core::Id>& listed,
                             ListState& state, MessagesLog& messages) {
    const std::string add = icon_text(Icon::plus, translate("member-forces-add-load")) + "##member_add_load";
    if (secondary_button(add).clicked) {
        // The new load is found by comparison: with ids 1 and 4 before and 1, 4 and 5 after, load
        // 5 is expanded. If nothing was placed, no id is new and the expansion stays.
        std::set<core::Id> before;
        for (const auto& [id, load] : model.member_loads) before.insert(id);
        const core::Id targets[] = {member_id};
        // Half the length goes along, 3.0 for a member of length 6.0.
        place_member_loads(tools, targets, length / 2.0, model, messages);
        for (const auto& [id, load] : model.member_loads)
            if (load.member_id == member_id && !before.contains(id)) {
                state.expanded = id;
                break;
            }
    }
    item_tooltip(member_load_summary(tools.member_load, units));
    // `listed` was gathered before this frame's changes, so the count is the one the cards were
    // drawn with.
    if (listed.size() < 2) return;
    ImGui::SameLine();
    const std::string clear = icon_text(Icon::trash_2, translate("member-forces-clear-loads")) + "##member_clear_loads";
    if (!styled_button(ButtonKind::Danger, true, clear).clicked) return;
    std::int64_t removed = 0;
    // Only the listed ids go, so loads of the member left out by the load case filter stay. Ids
    // that can no longer be removed are not counted.
    for (const core::Id id : listed)
        if (core::remove_member_load(model, id)) ++removed;
    if (removed == 0) return;
    state.expanded.reset();
    push_info(messages, translate_args("load-cleared-log", {{"count", removed}}));
}

}  // namespace

std::optional<core::Id> expanded_member_load(core::Id member_id) {
    const core::Id id = remembered<core::Id>(expanded_id(member_id), 0);
    return id == 0 ? std::nullopt : std::optional<core::Id>(id);
}

void member_loads_section(core::Model& model, const core::DisplayUnits& units, ToolState& tools, core::Id member_id,
                          std::optional<core::Id>* focused_load, MessagesLog& messages) {
    const auto current = load_case_for_new_load(model, tools.load_case);
    std::vector<core::MemberLoad> loads;
    std::vector<core::Id> listed;
    // Without a current load case the member's loads of every case are listed. They are copied
    // because the edits below change the map they come from.
    for (const auto& [id, load] : model.member_loads)
        if (load.member_id == member_id && (!current || load.load_case_id == *current)) {
            loads.push_back(load);
            listed.push_back(id);
        }
    // A member that cannot be measured still gets its editors, with a length of 1.0.
    const auto measured = core::member_length(model, member_id);
    const double length = measured ? *measured : 1.0;

    ListState state;
    state.expanded = expanded_member_load(member_id);
    state.focused_load = focused_load;
    // The focus counts only if its load is in this list; a focus on a load of another member
    // leaves the remembered expansion alone.
    if (focused_load && *focused_load && std::ranges::find(listed, **focused_load) != listed.end())
        state.expanded = *focused_load;

    if (loads.empty()) weak_text(translate("member-forces-no-loads"));
    IdScope member_scope(member_id);
    for (const core::MemberLoad& load : loads) {
        IdScope scope(load.id);
        const std::string title =
            "LC" + std::to_string(load.load_case_id) + " \u00b7 " + member_load_summary(load.kind, units);
        // The result of the replacement is dropped, since the next frame reads the loads from the
        // model again.
        core::MemberLoad copy = load;
        {
            Card card(load_frame_margin);
            member_load_editor(copy, title, units, length, state);
        }
        ImGui::Dummy(ImVec2(0.0f, 3.0f));
        if (copy != load) (void)core::replace_member_load(model, copy);
    }
    if (state.pending_delete && core::remove_member_load(model, *state.pending_delete)) {
        if (state.expanded == state.pending_delete) state.expanded.reset();
        push_info(messages, translate_args("load-cases-member-deleted", {{"id", std::to_string(*state.pending_delete)}}));
    }
    ImGui::Dummy(ImVec2(0.0f, 2.0f));
    member_load_actions_row(model, units, tools, member_id, length, listed, state, messages);
    // Last, because the titles, the deletion and both buttons of the action row can change the
    // expansion.
    store_expanded(member_id, state.expanded);
}

}  // namespace quillbeam::gui
