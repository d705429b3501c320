/*
 * Draws the inspector rows for several selected members and applies a pick to all of them.
 * `bulk_member_common` reduces the members to the values they share, the row functions draw those
 * values and record picks in a `BulkMemberChoices`, and `apply_bulk_member_choices` writes the
 * picks once the rows are done. The row functions do not write to the model, so the member rows of
 * one frame all show the same state. Writing goes through `each_member`, which edits a copy and
 * hands it to the writer only if it differs.
 */
#include "gui/src/panels/bulk_member_editor.hpp"

#include <imgui.h>

#include <bit>
#include <cstdint>
#include <string>

#include "core/src/model/edit.hpp"
#include "core/src/model/member_section.hpp"
#include "gui/src/foundation/i18n/cached.hpp"
#include "gui/src/foundation/i18n/mod.hpp"
#include "gui/src/panels/bulk_node_support.hpp"
#include "gui/src/panels/connection_summary.hpp"
#include "gui/src/panels/end_connections.hpp"
#include "gui/src/panels/member_properties.hpp"
#include "gui/src/widgets/buttons.hpp"
#include "gui/src/widgets/choices.hpp"
#include "gui/src/widgets/form_grid.hpp"
#include "gui/src/widgets/response.hpp"
#include "gui/src/widgets/rows.hpp"
#include "gui/src/widgets/unit_field.hpp"
#include "gui/src/widgets/widget_id.hpp"

namespace quillbeam::gui {
namespace {

constexpr float bulk_combo_min_width = 110.0f;  // px

std::string mixed_label() { return translate("inspector-mixed"); }

// Returns a copy, so a caller can edit it while the stored member stays as it was for comparison.
std::optional<core::Member> member_clone_by_id(const core::Model& model, core::Id member_id) {
    const auto found = model.members.find(member_id);
    if (found == model.members.end()) return std::nullopt;
    return found->second;
}

// Keeps `shared` only while every value equals the first.
template <typename T, typename Equal>
void narrow(std::optional<T>& shared, const T& value, bool first, Equal equal) {
    // The first value is taken without a comparison. After a mismatch `shared` stays empty,
    // because later calls come with `first` false: the values 5, 7, 5 end as none, not as 5.
    if (first)
        shared = value;
    else if (shared && !equal(*shared, value))
        shared.reset();
}

template <typename T>
void narrow(std::optional<T>& shared, const T& value, bool first) {
    narrow(shared, value, first, [](const T& a, const T& b) { return a == b; });
}

template <typename Map>
std::string shared_name(const Map& map, std::optional<core::Id> id) {
    // Two kinds of absence are kept apart: no id means that the members differ, while an id that
    // the map lacks is a reference to an object that is gone.
    if (!id) return mixed_label();
    const auto found = map.find(*id);
    return found == map.end() ? translate("inspector-missing") : found->second.name;
}

void connections_row(const BulkMemberCommon& common, BulkMemberChoices& choices) {
    grid_label(translate("conn-title"));
    const std::string shown = common.releases ? connection_summary(*common.releases) : mixed_label();
    // Swap ends beside the combo while the combo keeps a useful width, else under it.
    const std::string swap = translate_cached("conn-swap") + "##bulk_swap";
    const float spacing = ImGui::GetStyle().ItemSpacing.x;
    // The width left for the combo once the button and the gap are taken off. With a button of 80
    // px and a gap of 8 px, an item width of 200 leaves 112, enough for the minimum of 110; a
    // width of 190 leaves 102, so the button moves to the next line and the combo is given 0,
    // which leaves its width to `combo_box`.
    const float beside = ImGui::CalcItemWidth() - button_width(swap) - spacing;
    const bool swap_beside = beside >= bulk_combo_min_width;
    if (combo_box("bulk_connections", shown, swap_beside ? beside : 0.0f)) {
        for (const ConnectionPreset& preset : connection_preset_labels())
            if (combo_entry(preset.name, common.releases == preset.releases)) choices.releases = preset.releases;
        ImGui::EndCombo();
    }
    if (swap_beside) ImGui::SameLine(0.0f, spacing);
    if (secondary_button(swap).clicked) choices.swap = true;
    item_tooltip(translate("conn-swap-hint"));
}

void bulk_theory_row(const BulkMemberCommon& common, BulkMemberChoices& choices) {
    grid_label(translate("inspector-theory"));
    const std::string shown = !common.theory ? mixed_label()
                              : *common.theory == core::BeamTheory::timoshenko
                                  ? translate("inspector-timoshenko")
                                  : translate("inspector-euler-bernoulli");
    if (!combo_box("bulk_theory", shown)) return;
    // While the members differ, `common.theory` is empty and equals neither value, so no entry is
    // marked.
    for (const auto& [message, theory] : {std::pair{"inspector-euler-bernoulli", core::BeamTheory::euler_bernoulli},
                                          std::pair{"inspector-timoshenko", core::BeamTheory::timoshenko}})
        if (combo_entry(translate(message), common.theory == theory)) choices.theory = theory;
    ImGui::EndCombo();
}

void bulk_bow_field(const BulkMemberCommon& common, const core::DisplayUnits& units, BulkMemberChoices& choices) {
    const std::string hint = translate("inspector-bow-hint");
    grid_label(translate("inspector-bow"), hint);
    // For differing bows the field starts from 0 only to have something to show; the choice is set
    // when the field reports a change, so drawing it leaves the members alone.
    double bow = common.bow.value_or(0.0);
    // Half the width leaves room for the mixed label that follows on the same line.
    if (!common.bow) ImGui::SetNextItemWidth(ImGui::GetContentRegionAvail().x * 0.5f);
    if (unit_field("##bulk_bow", bow, units.displacement, 1).changed) choices.bow = bow;
    item_tooltip(hint);
    if (common.bow) return;
    ImGui::SameLine();
    ImGui::TextUnformatted(mixed_label().c_str());
}

void bulk_profile_row(const core::Model& model, const BulkMemberCommon& common, BulkMemberChoices& choices) {
    grid_label(translate("inspector-profile"));
    std::string shown = mixed_label();
    // An empty `profile` alone would be ambiguous, since having no profile is also a value that
    // members can share. `profile_mixed` therefore has to be asked first.
    if (!common.profile_mixed)
        shown = common.profile ? shared_name(model.member_profiles, common.profile) : translate("inspector-no-profile");
    if (!combo_box("bulk_profile", shown)) return;
    // `emplace()` fills the outer optional with an empty inner one, which means "take the profile
    // away". Leaving the outer one empty means that nothing was picked in this frame.
    if (combo_entry(translate("inspector-no-profile") + "##no_profile", !common.profile_mixed && !common.profile))
        choices.profile.emplace();
    for (const auto& [id, profile] : model.member_profiles)
        if (combo_entry(entry_label(profile.name, id), !common.profile_mixed && common.profile == id))
            choices.profile.emplace(id);
    ImGui::EndCombo();
}

template <typename Map>
void bulk_object_row(const char* title, const char* key, const Map& map, std::optional<core::Id> common,
                std::optional<core::Id>& chosen) {
    grid_label(translate(title));
    if (!combo_box(key, shared_name(map, common))) return;
    // Entries are marked and chosen by id, so two objects with the same name are not confused.
    for (const auto& [id, object] : map)
        if (combo_entry(entry_label(object.name, id), common == id)) chosen = id;
    ImGui::EndCombo();
}

void bulk_members_body(const core::Model& model, const core::DisplayUnits& units, const BulkMemberCommon& common,
                       BulkMemberChoices& choices) {
    const ImVec2 padding = ImGui::GetStyle().CellPadding;
    const std::string count = translate_args("inspector-bulk-members", {{"count", static_cast<std::int64_t>(common.count)}});
    // Measured over the captions of all rows, including the theory and bow rows that may be left
    // out below, so the column keeps its width when a truss bar joins the selection.
    const float labels = label_column_width({count, translate_cached("conn-title"), translate_cached("inspector-theory"),
                                             translate_cached("inspector-bow"), translate_cached("inspector-profile"),
                                             translate_cached("inspector-material"), translate_cached("inspector-section")});
    FormGrid grid("bulk_members", ImVec2(padding.x * 2.0f, padding.y * 2.0f), labels);
    if (!grid) return;
    grid_label(count);
    connections_row(common, choices);
    // One truss bar among the members is enough to hide both rows for the whole selection.
    if (common.no_truss) {
        bulk_theory_row(common, choices);
        bulk_bow_field(common, units, choices);
    }
    bulk_profile_row(model, common, choices);
    bulk_object_row("inspector-material", "bulk_material", model.materials, common.material, choices.material);
    bulk_object_row("inspector-section", "bulk_section", model.sections, common.section, choices.section);
}

// One step over every listed member: `change` edits a copy, a changed copy is written.
template <typename Change>
void each_member(core::Model& model, std::span<const core::Id> member_ids, const MemberWriter& write,
                 Change&& change) {
    for (const core::Id id : member_ids) {
        // Read from the model again in every step, so a later step builds on what an earlier one
        // wrote. `change` works on a separate copy and may read the model meanwhile.
        const auto stored = member_clone_by_id(model, id);
        // An id that the model does not have is passed over; the other members are still edited.
        if (!stored) continue;
        core::Member copy = *stored;
        change(copy);
        // Picking a value that a member already has leads to no write for that member.
        if (copy != *stored) write(model, copy);
    }
}

}  // namespace

BulkMemberCommon bulk_member_common(const core::Model& model, std::span<const core::Id> member_ids) {
    BulkMemberCommon common;
    // `narrow` does not fit here, because a member without a profile is a valid value and not a
    // sign of difference. This flag marks the first member instead: the profiles none, 3 end as
    // mixed, while none, none end as a shared "no profile".
    bool profile_seen = false;
    for (const core::Id id : member_ids) {
        const auto found = model.members.find(id);
        if (found == model.members.end()) continue;
        const core::Member& member = found->second;
        // Tied to the members found and not to the position in the list: if the first id is
        // missing from the model, the second member provides the starting values.
        const bool first = common.count == 0;
        ++common.count;
        narrow(common.releases, effective_releases(member), first);
        narrow(common.theory, member.theory, first);
        // With `==`, two members holding the same NaN would look different; their bit patterns are
        // equal.
        narrow(common.bow, member.bow_imperfection, first, [](double a, double b) {
            return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
        });
        if (!profile_seen) {
            common.profile = member.profile_id;
            profile_seen = true;
        } else if (common.profile != member.profile_id) {
            common.profile_mixed = true;
        }
        narrow(common.material, member.material_id, first);
        narrow(common.section, member.section_id, first);
        if (core::member_is_truss_bar(model, member)) common.no_truss = false;
    }
    // Up to here `profile` still holds the first member's value, which must not be read as shared.
    if (common.profile_mixed) common.profile.reset();
    return common;
}

void apply_bulk_member_choices(core::Model& model, std::span<const core::Id> member_ids,
                               const BulkMemberChoices& choices, const MemberWriter& write) {
    // The steps run one after another over the whole list, and a later one sees the members as the
    // earlier ones left them. If both releases and swap are set, the swap therefore turns round
    // what the releases step has written.
    if (choices.releases)
        each_member(model, member_ids, write,
                    [&](core::Member& member) { set_member_connections(model, member, *choices.releases); });
    if (choices.swap)
        each_member(model, member_ids, write, [&](core::Member& member) {
            // Starts from the effective releases, so a truss member is swapped as pinned at both
            // ends, whatever it stores.
            set_member_connections(model, member, swap_ends(effective_releases(member)));
        });
    if (choices.bow)
        each_member(model, member_ids, write, [&](core::Member& member) { member.bow_imperfection = *choices.bow; });
    if (choices.theory)
        each_member(model, member_ids, write, [&](core::Member& member) { member.theory = *choices.theory; });
    if (choices.profile)
        each_member(model, member_ids, write, [&](core::Member& member) {
            // A choice is applied even to a member that already has that profile: it takes
            // the profile's values again.
            member.profile_id.reset();
            // The reset above touches the copy only. If taking the profile again yields the values
            // the member already had, the copy equals the stored member and nothing is written.
            choose_member_profile(model, member, *choices.profile);
        });
    // Material and section follow the profile, so an explicit pick lands on top of the values
    // taken from it; in the reverse order the profile could overwrite the pick.
    if (choices.material)
        each_member(model, member_ids, write, [&](core::Member& member) {
            member.material_id = *choices.material;
            // Called after the assignment, so that it works on the member with its new material.
            keep_profile_consistent(model, member);
        });
    if (choices.section)
        each_member(model, member_ids, write, [&](core::Member& member) {
            member.section_id = *choices.section;
            // As for the material, the new section has to be in place before this call.
            keep_profile_consistent(model, member);
        });
}

void bulk_member_editor(core::Model& model, const core::DisplayUnits& units, std::span<const core::Id> node_ids,
                        std::span<const core::Id> member_ids) {
    if (!member_ids.empty()) {
        const BulkMemberCommon common = bulk_member_common(model, member_ids);
        BulkMemberChoices choices;
        bulk_members_body(model, units, common, choices);
        // Applied after the grid is finished, so no row is drawn from a half-edited selection. The
        // result of each replacement is discarded; the next frame reads the members from the model
        // again and shows whatever is stored there.
        if (choices.any())
            apply_bulk_member_choices(model, member_ids, choices, [](core::Model& m, const core::Member& member) {
                (void)core::replace_member(m, member);
            });
    }
    if (node_ids.empty()) return;
    if (!member_ids.empty()) ImGui::Dummy(ImVec2(0.0f, 6.0f));
    bulk_node_support(model, node_ids);
}

}  // namespace quillbeam::gui
