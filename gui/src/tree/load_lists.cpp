/*
 * Shows the model's nodal and member loads in two lists with check boxes, and deletes either the
 * ticked loads or the load of a single row. The two sets of ticked ids outlive the frame, so each
 * frame first drops the ids that no longer exist and then derives its counts and captions from the
 * rest. Deletion of the ticked loads runs before the lists are drawn and deletion by row after
 * both, so neither map changes while its rows are walked. Row texts come from a cache keyed by
 * generation, model and units.
 */
#include "gui/src/tree/load_lists.hpp"

#include <imgui.h>

#include <optional>
#include <set>

#include "core/src/model/edit.hpp"
#include "core/src/model/queries.hpp"
#include "gui/src/foundation/i18n/cached.hpp"
#include "gui/src/foundation/i18n/mod.hpp"
#include "gui/src/foundation/icons/icon.hpp"
#include "gui/src/panels/member_load_summary.hpp"
#include "gui/src/panels/row_cache.hpp"
#include "gui/src/tools/message_count.hpp"
#include "gui/src/tree/action_row.hpp"
#include "gui/src/tree/clipped_rows.hpp"
#include "gui/src/tree/tree_section.hpp"
#include "gui/src/widgets/buttons.hpp"
#include "gui/src/widgets/text_styles.hpp"
#include "gui/src/widgets/ui_memory.hpp"

namespace quillbeam::gui {
namespace {

// Local axes break out of the switch to the final return, which also serves a value outside the
// cases listed, so a message key comes back for any input.
const char* axes_message(core::CoordinateSystem axes) {
    switch (axes) {
        case core::CoordinateSystem::global: return "load-cases-axes-global";
        case core::CoordinateSystem::global_projected: return "load-cases-axes-projected";
        case core::CoordinateSystem::local: break;
    }
    return "load-cases-axes-local";
}

// Drops the ids of loads the model no longer has (undo, another panel, a deleted case).
template <typename Map>
void keep_existing(std::set<core::Id>& ids, const Map& loads) {
    std::erase_if(ids, [&](core::Id id) { return !loads.contains(id); });
}

template <typename Map>
void fill_with_ids(std::set<core::Id>& ids, const Map& loads) {
    // Adds to whatever the set holds, so the caller empties it first when it wants exactly these
    // ids.
    for (const auto& [id, load] : loads) ids.insert(id);
}

// One list's header and rows; the id of a row whose delete was pressed. Row texts are made once
// per revision in `texts`.
template <typename Map, typename Text>
std::optional<core::Id> load_list(const char* key, Icon icon, const char* title, const Map& loads,
                                  std::set<core::Id>& checked, RowValues<std::string>& texts, Text&& row_text) {
    std::optional<core::Id> pending_delete;
    // A false result from the header ends the list here, before `PushID`, so that pushes and pops
    // stay paired and no row text is made.
    if (!icon_label(key, icon, translate_cached(title), loads.size())) return pending_delete;
    // A nodal load and a member load may have the same number; the key keeps the ids of their rows
    // apart.
    ImGui::PushID(key);
    clipped_rows(loads, [&](const auto& load) {
        // `row_text` runs only for rows in view whose text is not yet in the cache, so a long list
        // costs little per frame.
        const std::string& text = texts.get(load.id, [&] { return row_text(load); });
        load_row(checked.contains(load.id), checked, load.id, text, pending_delete);
    });
    ImGui::PopID();
    return pending_delete;
}

}  // namespace

std::string nodal_load_row_text(const core::Model& model, const core::NodalLoad& load,
                                const core::DisplayUnits& units) {
    const std::string values = core::format_quantity(load.fx, units.force, 2) + ", " +
                               core::format_quantity(load.fy, units.force, 2) + ", " +
                               core::format_quantity(load.mz, units.moment, 2);
    // The text depends on the node's name and the units as well as on the load, so a cached text
    // must not outlive a change to any of them.
    return translate_args("load-cases-nodal-row", {{"id", std::to_string(load.id)},
                                                   {"node", core::node_name_by_id(model, load.node_id)},
                                                   {"case", std::to_string(load.load_case_id)},
                                                   {"values", values}});
}

std::string member_load_row_text(const core::Model& model, const core::MemberLoad& load,
                                 const core::DisplayUnits& units) {
    const bool thermal = std::holds_alternative<core::ThermalLoad>(load.kind);
    std::vector<MessageArg> args{{"id", std::to_string(load.id)},
                                 {"member", core::member_name_by_id(model, load.member_id)},
                                 {"case", std::to_string(load.load_case_id)},
                                 {"values", member_load_summary(load.kind, units)}};
    // A temperature change has no direction, so its message takes no axes and the argument is left
    // out.
    if (thermal) return translate_args("load-cases-member-row-thermal", args);
    args.push_back({"axes", translate(axes_message(load.coordinate_system))});
    return translate_args("load-cases-member-row", args);
}

void load_lists(core::Model& model, const core::DisplayUnits& units, MessagesLog& messages,
                std::uint64_t generation) {
    TreeRowCache& cache = tree_row_cache(row_cache_key(generation, model, units));
    const std::size_t nodal_count = model.nodal_loads.size();
    const std::size_t member_count = model.member_loads.size();
    std::set<core::Id>& nodal_checked = remembered_ids(memory_id("selected_nodal_loads"));
    std::set<core::Id>& member_checked = remembered_ids(memory_id("selected_member_loads"));
    // Stale ids must go before anything is counted: with three loads, two of them ticked, one
    // stale id would make the count 3 and the selection would pass for complete.
    keep_existing(nodal_checked, model.nodal_loads);
    keep_existing(member_checked, model.member_loads);
    const std::size_t checked = nodal_checked.size() + member_checked.size();

    if (nodal_count + member_count > 0) {
        // Comparing counts is enough because every ticked id now belongs to an existing load. With
        // 3 of 4 ticked the button offers to select all; pressed, it empties both sets and fills
        // them again.
        const bool all = checked == nodal_count + member_count;
        if (region_button(ButtonKind::Secondary, true, translate_cached(all ? "load-select-none" : "load-select-all"))
                .clicked) {
            nodal_checked.clear();
            member_checked.clear();
            if (!all) {
                fill_with_ids(nodal_checked, model.nodal_loads);
                fill_with_ids(member_checked, model.member_loads);
            }
        }
        // `checked` was counted before the button above could change the sets, so this caption
        // follows such a change one frame later.
        if (checked > 0) {
            ImGui::SameLine();
            const std::string caption = icon_text(
                Icon::trash_2, translate_args("load-delete-selected", {{"count", count_argument(checked)}}));
            if (region_button(ButtonKind::Danger, true, caption).clicked) {
                std::size_t removed = 0;
                // Each removal adds 1 when the model accepts it and 0 when it refuses, so the
                // message gives the loads really removed. The loop walks the ticked ids, not the
                // model's map, and so is not disturbed by the removals.
                for (const core::Id id : nodal_checked) removed += core::remove_nodal_load(model, id).has_value();
                for (const core::Id id : member_checked) removed += core::remove_member_load(model, id).has_value();
                nodal_checked.clear();
                member_checked.clear();
                if (removed > 0)
                    push_info(messages, translate_args("load-cleared-log", {{"count", count_argument(removed)}}));
            }
        }
    }

    const auto nodal_delete =
        load_list("Nodal loads", Icon::arrow_down_to_dot, "load-cases-nodal-loads", model.nodal_loads, nodal_checked,
                  cache.nodal_loads, [&](const core::NodalLoad& load) { return nodal_load_row_text(model, load, units); });
    const auto member_delete = load_list(
        "Member loads", Icon::arrow_down_wide_narrow, "load-cases-member-loads", model.member_loads, member_checked,
        cache.member_loads, [&](const core::MemberLoad& load) { return member_load_row_text(model, load, units); });
    // The optional is tested first, so the id is read only when a row noted one; the tick and the
    // message follow only if the model accepted the removal.
    if (nodal_delete && core::remove_nodal_load(model, *nodal_delete)) {
        nodal_checked.erase(*nodal_delete);
        push_info(messages, translate_args("load-cases-nodal-deleted", {{"id", std::to_string(*nodal_delete)}}));
    }
    if (member_delete && core::remove_member_load(model, *member_delete)) {
        member_checked.erase(*member_delete);
        push_info(messages, translate_args("load-cases-member-deleted", {{"id", std::to_string(*member_delete)}}));
    }
    // Asks the maps again instead of using the counts from the top, so the hint appears in the
    // same frame in which the last load is deleted.
    if (model.nodal_loads.empty() && model.member_loads.empty())
        styled_text(translate_cached("load-cases-no-loads"), {.wrap = true});
}

}  // namespace quillbeam::gui
