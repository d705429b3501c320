/*
 * Draws the inspector for the current selection and working stage. inspector_panel opens the
 * scrolling region and inspector_tabs fills it: it copies the selection, discards a notice that no
 * longer applies, then draws either the results cards or the editing cards. Both routes show the
 * selected objects through properties_card and selection_summary. State lives in the
 * InspectorContext passed by reference, so a change made in one card is seen by those drawn after
 * it, and a solve request from the results view is returned up to the caller.
 */
#include "gui/src/panels/inspector.hpp"

#include <imgui.h>

#include <vector>

#include "core/src/model/edit.hpp"
#include "core/src/model/entity.hpp"
#include "gui/src/i18n/mod.hpp"
#include "gui/src/icons/icon.hpp"
#include "gui/src/panels/bulk_node_support.hpp"
#include "gui/src/panels/load_case_details.hpp"
#include "gui/src/panels/node_inspector.hpp"
#include "gui/src/panels/result_highlights.hpp"
#include "gui/src/panels/result_view_controls.hpp"
#include "gui/src/panels/section_card.hpp"
#include "gui/src/theme/style.hpp"
#include "gui/src/tools/load_placement.hpp"
#include "gui/src/widgets/default_open.hpp"
#include "gui/src/widgets/text_styles.hpp"

namespace quillbeam::gui {
namespace {

// Joins key and id into a key of its own for each object: "member_loads_sec" and 12 give
// "member_loads_sec12".
std::string with_id(std::string_view key, core::Id id) {
    std::string text(key);
    text += std::to_string(id);
    return text;
}

void notice_line(const InspectorContext& context, const SelectionItem& item) {
    if (context.notice.belongs_to(item.kind, item.id)) coloured_text(context.notice.text, ui_palette().error);
}

// The member's sections; their bodies belong to the member inspection. A working copy is
// written back with one checked replacement when a body changed it.
void member_sections(InspectorContext& context, core::Id member_id) {
    core::Model& model = context.model;
    const auto found = core::member_by_id(model, member_id);
    // A selection can still name a member the model no longer has; nothing is drawn for it then.
    if (!found) return;
    const core::Member member = found->get();
    core::Member copy = member;
    (void)default_open_section(translate("inspector-section-profile"), with_id("member_profile_sec", member_id),
                               context.stage == Stage::geometry);
    if (copy != member) (void)core::replace_member(model, copy);
    (void)default_open_section(translate("inspector-section-split"), with_id("member_split_sec", member_id), false);
    // Counted before the section is drawn because both its title and its default state need the
    // number: a member with two loads shows "(2)" and defaults to open in any stage.
    std::size_t loads = 0;
    for (const auto& [id, load] : model.member_loads)
        if (load.member_id == member_id) ++loads;
    // The count goes into the title only; the key is built from the member id and stays the same
    // as loads come and go.
    const std::string loads_title = translate("inspector-section-loads") + " (" + std::to_string(loads) + ")";
    (void)default_open_section(loads_title, with_id("member_loads_sec", member_id),
                               context.stage == Stage::loads || loads != 0);
    (void)default_open_section(translate("inspector-section-internal-forces"),
                               with_id("member_internal_forces_sec", member_id),
                               context.stage == Stage::results || context.shown);
}

bool properties_card(InspectorContext& context, std::span<const SelectionItem> items) {
    // Stays false when the card does not run its body.
    bool run = false;
    section_card(Icon::pencil, translate("inspector-properties"), "inspector_properties",
                 [&] { run = selection_summary(context, items); });
    return run;
}

// Makes the governing result the shown one: a load case becomes the current load case.
void show_governing(InspectorContext& context, const analysis::CaseRef& source) {
    // Two fields change together here: CurrentCaseSource is given no id, so the case must also be
    // written to tools.load_case. The editing stages read that same field to choose the case for
    // new loads, so this choice carries over to them. A combination leaves it untouched.
    if (source.kind == analysis::CaseKind::load_case) {
        context.result_view.source = CurrentCaseSource{};
        context.tools.load_case = source.id;
    } else {
        context.result_view.source = CombinationSource{source.id};
    }
}

bool results_stage_cards(InspectorContext& context, std::span<const SelectionItem> items) {
    // Reset first so that the deck does not still count as open from an earlier frame when its
    // card is skipped, with no result shown or a buckling mode in view.
    context.deck.open = false;
    if (context.shown && !context.result_view.buckling_mode) {
        // The choice is only recorded while the deck draws and applied afterwards, so the whole
        // deck is drawn with one result source.
        std::optional<analysis::CaseRef> governing;
        context.deck.open = section_card(Icon::sparkles, translate("highlights-title"), "inspector_highlights", [&] {
            governing = highlights_deck(*context.shown, context.model, context.units, context.current, context.deck,
                                        context.pinned, context.result_view, context.generation);
        });
        if (governing) show_governing(context, *governing);
    }
    bool solve = false;
    section_card(Icon::table, translate("inspector-results-view"), "inspector_results", [&] {
        solve = results_view_section(context.status, context.keep_stale_while_solving, context.auto_scale,
                                     context.model, context.result_view);
    });
    bool run = false;
    // Without a selection this stage leaves the card out, whereas the editing stages keep it and
    // show the nothing-selected text.
    if (!items.empty()) run = properties_card(context, items);
    return solve || run;
}

bool editing_stage_cards(InspectorContext& context, std::span<const SelectionItem> items) {
    const bool run = properties_card(context, items);
    // The card appears only when there is a case to receive new loads. The id must exist in the
    // model, because at() throws on an unknown one.
    if (const auto load_case = load_case_for_new_load(context.model, context.tools.load_case)) {
        const std::string title = translate_args(
            "inspector-load-case",
            {{"id", std::to_string(*load_case)}, {"name", context.model.load_cases.at(*load_case).name}});
        section_card(Icon::list_checks, title, "inspector_load_case",
                     [&] { load_case_details(context.model, context.units, *load_case); });
    }
    return run;
}

}  // namespace

bool inspector_panel(InspectorContext& context) {
    bool run = false;
    // EndChild has to follow even when BeginChild returns false; only the contents may be skipped,
    // and the result is then false.
    if (ImGui::BeginChild("inspector_scroll", ImVec2(0.0f, 0.0f), false)) run = inspector_tabs(context);
    ImGui::EndChild();
    return run;
}

bool inspector_tabs(InspectorContext& context) {
    // The cards work on a copy, so a change to the selection while they draw cannot invalidate the
    // span they were given.
    const std::vector<SelectionItem> items(context.selection.items.begin(), context.selection.items.end());
    // A notice survives only while its own object is the sole selection: one for node 3 is cleared
    // once node 4 is selected as well. This comes before the cards so that an outdated notice is
    // not drawn.
    if (!context.notice.empty() && !(items.size() == 1 && context.notice.belongs_to(items[0].kind, items[0].id)))
        context.notice.clear();
    if (context.stage == Stage::results) return results_stage_cards(context, items);
    return editing_stage_cards(context, items);
}

bool selection_summary(InspectorContext& context, std::span<const SelectionItem> items) {
    if (items.empty()) {
        weak_text(translate("inspector-nothing-selected"));
        return false;
    }
    if (items.size() == 1) {
        const SelectionItem& item = items.front();
        if (item.kind == SelectionKind::node)
            node_inspector(context, item.id);
        else
            member_sections(context, item.id);
        // Comes after the editor so that a notice set while it runs can appear in the same frame.
        notice_line(context, item);
        return false;
    }
    // A mixed selection is reduced to its nodes: two nodes and a member edit the supports of the
    // two nodes, and several members alone draw nothing.
    std::vector<core::Id> nodes;
    for (const SelectionItem& item : items)
        if (item.kind == SelectionKind::node) nodes.push_back(item.id);
    if (!nodes.empty()) bulk_node_support(context.model, nodes);
    return false;
}

// Section and material are looked up independently, so when one is gone the placeholder takes its
// place and the other name still shows.
std::string profile_summary(const core::Model& model, const core::MemberProfile& profile) {
    const auto section = core::section_by_id(model, profile.section_id);
    const auto material = core::material_by_id(model, profile.material_id);
    return (section ? section->get().name : translate("inspector-missing")) + " \u00b7 " +
           (material ? material->get().name : translate("inspector-missing"));
}

}  // namespace quillbeam::gui
