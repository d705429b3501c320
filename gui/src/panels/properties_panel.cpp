/*
 * Draws the inspector as a chain: the scroll area calls the cards of the stage, these call the
 * Properties card, and that draws the summary of the selection. A run request raised inside a
 * section travels back up the chain as a bool, so the panel's caller learns of it in the same
 * frame. Sections change the model, the selection and the tool state while they draw, so code
 * further down the same frame already sees those changes. What must survive such changes is copied
 * first.
 */
#include "gui/src/panels/properties_panel.hpp"

#include <imgui.h>

#include <optional>
#include <string>
#include <vector>

#include "core/src/model/edit.hpp"
#include "core/src/model/entity.hpp"
#include "gui/src/foundation/context_store.hpp"
#include "gui/src/foundation/i18n/cached.hpp"
#include "gui/src/foundation/i18n/mod.hpp"
#include "gui/src/foundation/icons/icon.hpp"
#include "gui/src/foundation/theme/style.hpp"
#include "gui/src/panels/bulk_member_editor.hpp"
#include "gui/src/panels/connection_summary.hpp"
#include "gui/src/panels/internal_forces.hpp"
#include "gui/src/panels/load_case_details.hpp"
#include "gui/src/panels/member_loads_section.hpp"
#include "gui/src/panels/member_properties.hpp"
#include "gui/src/panels/node_properties.hpp"
#include "gui/src/panels/result_highlights.hpp"
#include "gui/src/panels/result_view_controls.hpp"
#include "gui/src/panels/row_cache.hpp"
#include "gui/src/panels/section_card.hpp"
#include "gui/src/tools/load_placement.hpp"
#include "gui/src/tools/reshape.hpp"
#include "gui/src/widgets/default_open.hpp"
#include "gui/src/widgets/text_styles.hpp"
#include "gui/src/widgets/widget_id.hpp"

namespace quillbeam::gui {
namespace {

// Prints the notice only under the item it was raised for, so it cannot appear below another node
// or member.
void notice_line(const InspectorContext& context, const SelectionItem& item) {
    if (context.notice.belongs_to(item.kind, item.id)) coloured_text(context.notice.text, ui_palette().error);
}

// When the length cannot be computed, the reason takes its place in the heading, so the heading
// keeps its four texts.
std::string member_length_text(const core::Model& model, core::Id member_id, core::LengthUnit unit) {
    const auto length = core::member_length(model, member_id);
    if (length) return core::format_quantity(*length, unit, 3);
    return translate_args("inspector-length-unavailable", {{"error", core::model_error_text(length.error())}});
}

// The member's heading and sections. The Profile & material rows edit a working copy that is
// written back with one checked replacement when they changed it.
bool member_sections(InspectorContext& context, core::Id member_id) {
    core::Model& model = context.model;
    const auto found = core::member_by_id(model, member_id);
    if (!found) return false;
    // A copy, not a reference: the sections below edit the model, and the comparison after the
    // profile grid needs the member as it was before.
    const core::Member member = found->get();
    const std::string connections = connection_summary(effective_releases(member));
    const std::string start = core::node_name_by_id(model, member.start_node);
    const std::string end = core::node_name_by_id(model, member.end_node);
    const std::string length = member_length_text(model, member_id, context.units.length);
    member_heading(core::member_name(member), core::member_label(member).has_value(), member_id,
                   {connections, start, end, length});
    ImGui::Dummy(ImVec2(0.0f, 4.0f));

    core::Member copy = member;
    if (default_open_section(translate("inspector-section-profile"), with_id("member_profile_sec", member_id),
                             context.stage == Stage::geometry))
        member_props_grid(member_id, model, context.units, copy);
    // Writing only on a difference keeps an idle frame from making a model edit. The result can be
    // dropped because the working copy is taken from the model again in the next frame, so a
    // refused change does not linger in the fields.
    if (copy != member) (void)core::replace_member(model, copy);
    if (default_open_section(translate("inspector-section-split"), with_id("member_split_sec", member_id), false))
        member_split_body(model, context.selection, member_id, context.units.length, context.messages);
    // Counted after the profile and split sections, so the number in the title includes what they
    // did to the loads in this frame.
    std::size_t loads = 0;
    for (const auto& [id, load] : model.member_loads)
        if (load.member_id == member_id) ++loads;
    const std::string loads_title = translate("inspector-section-loads") + " (" + std::to_string(loads) + ")";
    // The default-open flag is set in the Loads stage, and in the other stages as soon as the
    // member carries one load, so existing loads are not overlooked.
    if (default_open_section(loads_title, with_id("member_loads_sec", member_id),
                             context.stage == Stage::loads || loads != 0))
        member_loads_section(model, context.units, context.tools, member_id, &context.selection.focused_load,
                             context.messages);
    // Stays false unless the internal forces section is open and asks for a run; the other
    // sections cannot request one.
    bool run = false;
    if (default_open_section(translate("inspector-section-internal-forces"),
                             with_id("member_internal_forces_sec", member_id),
                             context.stage == Stage::results || context.shown))
        run = internal_forces_section(context.shown, context.units, member_id);
    return run;
}

// The body is a callback that writes into a local by reference, since the card's own return value
// is not the run request. If the body is not called, the answer is false.
bool properties_card(InspectorContext& context, std::span<const SelectionItem> items) {
    bool run = false;
    section_card(Icon::pencil, translate_cached("inspector-properties"), "inspector_properties",
                 [&] { run = selection_summary(context, items); });
    return run;
}

// Makes the governing result the shown one: a load case becomes the current load case.
void show_governing(InspectorContext& context, const analysis::CaseRef& source) {
    if (source.kind == analysis::CaseKind::load_case) {
        // A load case is shown through the tool state: the source only says "current case" and the
        // id goes into the tools. For load case 2 the case becomes 2; for combination 3 the id
        // goes into the source and the current case stays as it was. Because the tools hold the
        // case, this also changes which case the editing stages offer for new loads.
        context.result_view.source = CurrentCaseSource{};
        context.tools.load_case = source.id;
    } else {
        context.result_view.source = CombinationSource{source.id};
    }
}

bool results_stage_cards(InspectorContext& context, std::span<const SelectionItem> items) {
    // Reset first because the Highlights card is skipped without a shown result and in a buckling
    // mode. Without the reset the flag would keep its last value and the canvas would go on
    // drawing a ring for a card that is not there.
    context.deck.open = false;
    if (context.shown && !context.result_view.buckling_mode) {
        // Collected inside the card and applied after it, so the view and the current case do not
        // change while the deck is still drawing from them. The Results view card below then
        // already gets the new source.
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
    // The Results stage leaves the card out for an empty selection, while the editing stages
    // always draw it with its "nothing selected" text.
    if (!items.empty()) run = properties_card(context, items);
    return solve || run;
}

// The load case card's title ("Load case 1 Dead"), kept while the document, its revision, the
// language and the case stay the same, so that an unchanged model builds no text.
const std::string& load_case_card_title(const InspectorContext& context, core::Id load_case) {
    struct Kept {
        std::optional<RowCacheKey> key;
        core::Id load_case = 0;
        std::string title;
    };
    // One entry per toolkit context, so only the last title is kept and switching between two
    // cases builds the text again.
    Kept& kept = context_value<Kept>();
    const RowCacheKey key = row_cache_key(context.generation, context.model, context.units);
    if (kept.key != key || kept.load_case != load_case) {
        // The lookup throws for an unknown id, so the case must exist in the model; the caller
        // passes the one chosen by load_case_for_new_load.
        kept.title = translate_args(
            "inspector-load-case",
            {{"id", std::to_string(load_case)}, {"name", context.model.load_cases.at(load_case).name}});
        kept.key = key;
        kept.load_case = load_case;
    }
    return kept.title;
}

// The Properties card comes first and may edit the model, so the load case is chosen only
// afterwards. Without a case for new loads the second card is left out.
bool editing_stage_cards(InspectorContext& context, std::span<const SelectionItem> items) {
    const bool run = properties_card(context, items);
    if (const auto load_case = load_case_for_new_load(context.model, context.tools.load_case)) {
        const std::string& title = load_case_card_title(context, *load_case);
        section_card(Icon::list_checks, title, "inspector_load_case",
                     [&] { load_case_details(context.model, context.units, *load_case); });
    }
    return run;
}

}  // namespace

bool inspector_panel(InspectorContext& context) {
    bool run = false;
    // The scroll bar is always there: one that came only when the content grew taller than the
    // panel would narrow the panel a frame after the content changed, and every row would move.
    if (ImGui::BeginChild("inspector_scroll", ImVec2(0.0f, 0.0f), false, ImGuiWindowFlags_AlwaysVerticalScrollbar))
        run = inspector_tabs(context);
    // ImGui requires EndChild after every BeginChild, even when that returned false and the
    // content was skipped.
    ImGui::EndChild();
    return run;
}

bool inspector_tabs(InspectorContext& context) {
    // Copied out of the selection because the sections below can change it, for example when a
    // split selects the new parts; a span over the live container could then dangle.
    const std::vector<SelectionItem> items(context.selection.items.begin(), context.selection.items.end());
    // A notice lives only while its item is the sole selection. Choosing another item, adding a
    // second one or clearing the selection discards it for good, so returning to the item does not
    // bring it back.
    if (!context.notice.empty() && !(items.size() == 1 && context.notice.belongs_to(items[0].kind, items[0].id)))
        context.notice.clear();
    if (context.stage == Stage::results) return results_stage_cards(context, items);
    return editing_stage_cards(context, items);
}

bool selection_summary(InspectorContext& context, std::span<const SelectionItem> items) {
    if (items.empty()) {
        weak_text(translate_cached("inspector-nothing-selected"));
        return false;
    }
    if (items.size() == 1) {
        const SelectionItem& item = items.front();
        bool run = false;
        if (item.kind == SelectionKind::node)
            node_properties(context, item.id);
        else
            run = member_sections(context, item.id);
        // Drawn after the sections, so a notice appears below the fields it refers to.
        notice_line(context, item);
        return run;
    }
    std::vector<core::Id> nodes;
    std::vector<core::Id> members;
    // Splits the items by kind and keeps their order, so ascending ids stay ascending in both
    // lists.
    for (const SelectionItem& item : items) (item.kind == SelectionKind::node ? nodes : members).push_back(item.id);
    bulk_member_editor(context.model, context.units, nodes, members);
    if (!members.empty()) {
        ImGui::Dummy(ImVec2(0.0f, 6.0f));
        // The field is offered only with members in the selection and works on all of them with
        // one part count; the split happens in the frame in which the field reports it.
        const auto [split, parts] = split_count_field(context.model, members, context.units.length);
        if (split) split_selected_members(context.model, context.selection, members, parts, context.messages);
    }
    // Several items have no internal forces section, so there is nothing here that could ask for a
    // run.
    return false;
}

std::string profile_summary(const core::Model& model, const core::MemberProfile& profile) {
    const auto section = core::section_by_id(model, profile.section_id);
    const auto material = core::material_by_id(model, profile.material_id);
    return (section ? section->get().name : translate("inspector-missing")) + " \u00b7 " +
           (material ? material->get().name : translate("inspector-missing"));
}

}  // namespace quillbeam::gui
