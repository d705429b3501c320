/*
 * Lays out the bodies of six object lists in the project tree and carries out the clicks made on
 * their rows. Nodes and members pass through clipped_rows and tree_entity_row, while materials,
 * sections, profiles and combinations share the object_list template and hand it their own
 * captions, drafts and remove function. Each list fetches the row cache anew before its rows, so
 * texts follow a change of document, model or units. An edit click fills the editor slot at once,
 * but a deletion is only noted while the rows are walked and done afterwards, because erasing from
 * the map in the loop would invalidate its iterator.
 */
#include "gui/src/tree/tree_lists.hpp"

#include <imgui.h>

#include <string>

#include "core/src/model/edit.hpp"
#include "gui/src/dialogs/combination/combination_draft.hpp"
#include "gui/src/dialogs/material/material_draft.hpp"
#include "gui/src/dialogs/profile/profile_draft.hpp"
#include "gui/src/dialogs/section_builder/section_draft.hpp"
#include "gui/src/foundation/i18n/cached.hpp"
#include "gui/src/foundation/i18n/mod.hpp"
#include "gui/src/foundation/icons/icon.hpp"
#include "gui/src/panels/properties_panel.hpp"
#include "gui/src/panels/row_cache.hpp"
#include "gui/src/section_geometry/section_drawing.hpp"
#include "gui/src/section_geometry/section_preview.hpp"
#include "gui/src/state/object_labels.hpp"
#include "gui/src/tree/action_row.hpp"
#include "gui/src/tree/clipped_rows.hpp"
#include "gui/src/tree/entity_row.hpp"
#include "gui/src/tree/row_texts.hpp"
#include "gui/src/tree/tree_section.hpp"
#include "gui/src/widgets/buttons.hpp"
#include "gui/src/widgets/text_styles.hpp"
#include "gui/src/widgets/ui_memory.hpp"

namespace quillbeam::gui {
namespace {

// What tells the object lists apart.
struct ObjectList {
    // The strings here are translation keys, not texts: object_list looks them up on each run, so
    // the list follows a change of language.
    const char* empty_hint;
    // Doubles as the list's id scope in object_list, so two lists must not have the same key here.
    const char* add_caption;
    const char* edit_hint;
    const char* delete_hint;
    // Receives the arguments `id` and `name` of the object that was removed.
    const char* deleted_message;
};

// Lays out nothing before or below a row.
constexpr auto nothing = [](const auto&) {};

const ImVec2 thumbnail_size(16.0f, 16.0f);  // px

// The section's thumbnail at the row's left, in its display colour, from the drawing kept in
// `cache`; the row text follows on the same line.
void thumbnail_before_row(const TreeContext& context, TreeRowCache& cache, const core::Section& section) {
    // A section without an entry in the colour map is passed on with no colour instead of being
    // skipped, so it still gets a thumbnail.
    const auto colour = context.section_colors.find(section.id);
    // Drawings are kept by section id, so the section's own row and the rows of profiles that use
    // it share one drawing.
    section_thumbnail(cache.drawings.get(section.id, [&] { return section_drawing(section); }),
                      colour == context.section_colors.end() ? std::nullopt : std::optional<core::Rgb>(colour->second),
                      thumbnail_size);
    // Has to come last: it keeps the cursor on this line for the row that object_list lays out
    // next.
    ImGui::SameLine();
}

// The row cache of the frame, emptied when the model changed since it was filled (also earlier
// in this frame).
TreeRowCache& row_cache(const TreeContext& context) {
    return tree_row_cache(row_cache_key(context.generation, context.model, context.units));
}

// `lead(object)` lays out what comes before an object's row on its line, `below(object)` what
// follows the row. The editor slot receives `edit_draft(object)` or `new_draft()`; a draft open
// there is replaced. Row texts are made once per revision in `texts` (of `cache`).
template <typename Map, typename Slot, typename EditDraft, typename NewDraft, typename Text, typename Remove,
          typename Lead = decltype(nothing), typename Below = decltype(nothing)>
void object_list(TreeContext& context, TreeRowCache& cache, RowValues<std::string>& texts, const Map& objects,
                 const ObjectList& list, bool add_enabled, std::optional<Slot>& editor, EditDraft&& edit_draft,
                 NewDraft&& new_draft, Text&& row_text, Remove&& remove, const Lead& lead = nothing,
                 const Below& below = nothing) {
    // The hint takes the place of rows only; the add button below is laid out for an empty list as
    // well.
    if (objects.empty()) empty_list_hint(translate_cached(list.empty_hint));
    const std::string& edit_hint = translate_cached(list.edit_hint);
    const std::string& delete_hint = translate_cached(list.delete_hint);
    // Holds one id, so a frame removes at most one object; if two rows reported a removal, the
    // later one would win.
    std::optional<core::Id> pending_delete;
    // Rows of different lists share ids: each list has an id scope of its own.
    ImGui::PushID(list.add_caption);
    for (const auto& [id, object] : objects) {
        lead(object);
        // The id alone is the key, which is why every list passes a RowValues of its own: material
        // 1 and section 1 would otherwise share a text.
        const std::string& text = texts.get(id, [&] { return row_text(object); });
        const RowClicks clicks = action_row(text, {edit_hint, delete_hint}, id);
        if (clicks.edit) editor = edit_draft(object);
        if (clicks.remove) pending_delete = id;
        below(object);
    }
    // Closed before the early return below, so that push and pop stay paired on every path.
    ImGui::PopID();
    if (region_button(ButtonKind::Secondary, add_enabled, cache.icon_caption(Icon::plus, translate_cached(list.add_caption)))
            .clicked)
        editor = new_draft();
    if (!pending_delete) return;
    // From here on the map may have lost an element and no row is touched any more. The result
    // carries the removed object itself, so its id and name can still be reported after it has
    // left the model; a refusal leaves an error, shown as a warning.
    const auto removed = remove(context.model, *pending_delete);
    if (removed)
        push_info(context.messages, translate_args(list.deleted_message, {{"id", std::to_string(removed->id)},
                                                                          {"name", removed->name}}));
    else
        push_message(context.messages, gui::model_error_text(removed.error()), MessageSeverity::warning);
}

// Serves any object with an `id` and a `name`: id 3 named "Steel" gives "3  Steel", with two
// spaces between.
template <typename Object>
std::string id_and_name(const Object& object) {
    return std::to_string(object.id) + "  " + object.name;
}

}  // namespace

// Rows select by SelectionItem, kind and id together, as nodes and members can have equal ids.
void node_list(TreeContext& context) {
    if (context.model.nodes.empty()) empty_list_hint(translate_cached("tree-nodes-empty"));
    RowValues<std::string>& texts = row_cache(context).nodes;
    std::optional<SelectionItem> pending_delete;
    clipped_rows(context.model.nodes, [&](const core::Node& node) {
        // The text is built from the supports and the length unit as well as the node, so it goes
        // stale when either changes; the cache key covers both through the model and the units.
        const std::string& text =
            texts.get(node.id, [&] { return node_row_text(node, context.model.supports, context.units.length); });
        tree_entity_row(context, {SelectionKind::node, node.id}, text, pending_delete);
    });
    // Waits until clipped_rows has finished with the map, since the deletion changes the model.
    if (pending_delete) delete_tree_item(context, *pending_delete);
}

// Follows the same course as node_list, with the whole model given to the row text because a
// member refers to other objects.
void member_list(TreeContext& context) {
    if (context.model.members.empty()) empty_list_hint(translate_cached("tree-members-empty"));
    RowValues<std::string>& texts = row_cache(context).members;
    std::optional<SelectionItem> pending_delete;
    clipped_rows(context.model.members, [&](const core::Member& member) {
        const std::string& text = texts.get(member.id, [&] { return member_row_text(member, context.model); });
        tree_entity_row(context, {SelectionKind::member, member.id}, text, pending_delete);
    });
    if (pending_delete) delete_tree_item(context, *pending_delete);
}

// Both drafts are given the display's stress unit, so an editor opened from a row and one opened
// from the button work in the same unit.
void material_list(TreeContext& context) {
    TreeRowCache& cache = row_cache(context);
    object_list(context, cache, cache.materials, context.model.materials,
                {"tree-materials-empty", "tree-add-material", "tree-edit", "tree-delete", "tree-material-deleted"},
                true, context.editors.material,
                [&](const core::Material& material) { return material_draft_from(material, context.units.stress); },
                [&] { return new_material_draft(context.units.stress); }, id_and_name<core::Material>,
                [](core::Model& model, core::Id id) { return core::remove_material(model, id); });
}

void section_list(TreeContext& context) {
    TreeRowCache& cache = row_cache(context);
    object_list(context, cache, cache.sections, context.model.sections,
                {"tree-sections-empty", "tree-add-section", "tree-edit", "tree-delete", "tree-section-deleted"},
                true, context.editors.section,
                [&](const core::Section& section) {
                    // The colour map goes along because a section's colour is kept outside the
                    // model's section record.
                    return section_draft_from(section, context.units.section_dimension, context.section_colors);
                },
                [&] { return new_section_draft(context.units.section_dimension); }, id_and_name<core::Section>,
                [](core::Model& model, core::Id id) { return core::remove_section(model, id); },
                [&](const core::Section& section) { thumbnail_before_row(context, cache, section); });
}

void profile_list(TreeContext& context) {
    const auto text = [&](const core::MemberProfile& profile) {
        // The summary reads other objects of the model, so a profile's text can change without the
        // profile changing; keeping texts per model revision covers that. Id 2 named "Beam" gives
        // "2  Beam", a dash and the summary.
        return id_and_name(profile) + " \u2014 " + profile_summary(context.model, profile);
    };
    TreeRowCache& cache = row_cache(context);
    // The lambdas capture by reference and are used up within this call, so they may refer to the
    // locals above.
    object_list(context, cache, cache.profiles, context.model.member_profiles,
                {"tree-member-profiles-empty", "tree-add-member-profile", "tree-edit", "tree-delete",
                 "tree-member-profile-deleted"},
                true, context.editors.profile,
                [&](const core::MemberProfile& profile) { return profile_draft_from(profile, context.section_colors); },
                [&] { return new_profile_draft(context.model, context.section_colors); }, text,
                [](core::Model& model, core::Id id) { return core::remove_member_profile(model, id); },
                [&](const core::MemberProfile& profile) {
                    // A profile whose section is gone has no thumbnail.
                    if (const auto section = context.model.sections.find(profile.section_id);
                        section != context.model.sections.end())
                        thumbnail_before_row(context, cache, section->second);
                });
}

void combination_list(TreeContext& context) {
    // Combinations are made of load cases: none can be added before there is one.
    TreeRowCache& cache = row_cache(context);
    // `nothing` is passed for the lead only to reach the last parameter, which lays out the terms
    // below each row.
    object_list(
        context, cache, cache.combinations, context.model.load_combinations,
        {"load-combinations-empty", "load-combinations-add", "load-combinations-edit", "load-combinations-delete",
         "load-combinations-deleted"},
        !context.model.load_cases.empty(), context.editors.combination, combination_draft_from,
        [&] { return default_combination_name(context.model); }, id_and_name<core::LoadCombination>,
        [](core::Model& model, core::Id id) { return core::remove_combination(model, id); }, nothing,
        [&](const core::LoadCombination& combination) {
            // Sets the ids of the terms apart from those of the row above, which uses the same
            // combination id.
            ImGui::PushID("combination_terms");
            const IdScope scope(combination.id);
            ImGui::Indent();
            // The terms wrap under the row: a combination of many cases is longer than the panel.
            styled_text(cache.combination_terms.get(combination.id, [&] { return combination_terms_text(combination); }),
                        {.weak = true, .wrap = true});
            ImGui::Unindent();
            ImGui::PopID();
        });
}

}  // namespace quillbeam::gui
