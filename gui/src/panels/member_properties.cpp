/*
 * Draws the editable rows of a member on a copy and keeps the rules that tie its fields together.
 * The rows run in a fixed order on the same copy: label, profile and connections, then theory and
 * bow unless the member now acts as a truss bar, then material and section, and last the check
 * that drops a profile the member has moved away from. Later steps rely on what earlier ones
 * wrote. The heading and the split body stand apart from the rows, and the split is the one
 * operation here that takes a model it may change.
 */
#include "gui/src/panels/member_properties.hpp"

#include <fmt/format.h>
#include <imgui.h>
#include <imgui_stdlib.h>

#include <algorithm>

#include <string>

#include "core/src/model/member_section.hpp"
#include "core/src/model/queries.hpp"
#include "core/src/text/unicode.hpp"
#include "gui/src/foundation/i18n/cached.hpp"
#include "gui/src/foundation/i18n/mod.hpp"
#include "gui/src/panels/connection_summary.hpp"
#include "gui/src/panels/end_connections.hpp"
#include "gui/src/tools/reshape.hpp"
#include "gui/src/widgets/choices.hpp"
#include "gui/src/widgets/flow_row.hpp"
#include "gui/src/widgets/form_grid.hpp"
#include "gui/src/widgets/response.hpp"
#include "gui/src/widgets/rows.hpp"
#include "gui/src/widgets/text_field.hpp"
#include "gui/src/widgets/text_styles.hpp"
#include "gui/src/widgets/ui_memory.hpp"
#include "gui/src/widgets/unit_field.hpp"
#include "gui/src/widgets/widget_id.hpp"

namespace quillbeam::gui {
namespace {

constexpr float combo_width = 150.0f;  // px

// The width of a field of the grid: `combo_width`, or less in a narrow column.
float field_width() { return std::min(combo_width, ImGui::CalcItemWidth()); }

// An id that the map does not hold gives the translated missing text, so a dangling reference
// shows up in the row instead of failing.
template <typename Map>
std::string name_or_missing(const Map& map, core::Id id) {
    const auto found = map.find(id);
    return found == map.end() ? translate("inspector-missing") : found->second.name;
}

// No label and an empty field stand for each other: a member without a label shows an empty field
// with M and its id as the placeholder, and text of nothing but white space clears the label.
// Other text is stored trimmed, so "  B1 " becomes "B1".
void label_row(core::Member& member) {
    const std::string hint = translate("inspector-label-hint");
    grid_label(translate("inspector-label"), hint);
    ImGui::SetNextItemWidth(field_width());
    std::string text = member.label.value_or("");
    const std::string placeholder = fmt::format("M{}", member.id);
    if (text_field("##member_label", text, {.hint = placeholder})) {
        const std::string_view trimmed = core::trim_white_space(text);
        member.label = trimmed.empty() ? std::nullopt : std::optional<std::string>(std::string(trimmed));
    }
    item_tooltip(hint);
}

void profile_row(const core::Model& model, core::Member& member) {
    grid_label(translate("inspector-profile"));
    // Both a member without a profile and one whose profile is not in the model end up at end(),
    // and both show the no-profile text.
    const auto own = member.profile_id ? model.member_profiles.find(*member.profile_id) : model.member_profiles.end();
    const std::string shown = own != model.member_profiles.end() ? own->second.name : translate("inspector-no-profile");
    // The outer optional says whether an entry was picked, the inner one which. emplace() without
    // an argument makes the outer one hold an empty inner one: "no profile" was picked, as opposed
    // to nothing picked.
    std::optional<std::optional<core::Id>> chosen;
    if (combo_box(with_id("member_profile", member.id), shown, field_width())) {
        if (combo_entry(translate("inspector-no-profile") + "##no_profile", !member.profile_id)) chosen.emplace();
        for (const auto& [id, profile] : model.member_profiles)
            if (combo_entry(entry_label(profile.name, id), member.profile_id == id)) chosen.emplace(id);
        ImGui::EndCombo();
    }
    // Applied after the list is finished, so the entries are all compared with the profile the
    // member had when the list was drawn.
    if (chosen) choose_member_profile(model, member, *chosen);
}

void connections_rows(const core::Model& model, core::Member& member) {
    // The editor works on the effective releases, the same form that set_member_connections
    // compares against and stores.
    core::EndReleases releases = effective_releases(member);
    const std::string start = core::node_name_by_id(model, member.start_node);
    const std::string end = core::node_name_by_id(model, member.end_node);
    if (end_connections_editor(with_id("member", member.id), releases, start, end))
        set_member_connections(model, member, releases);
}

void theory_row(core::Member& member) {
    grid_label(translate("inspector-theory"));
    // Read once, so that both buttons are drawn against the same theory even when the first one
    // has just changed it.
    const core::BeamTheory current = member.theory;
    // The two choices side by side, or one under the other where the column is narrow.
    WrapRow row;
    const std::string& euler = translate_cached("inspector-euler-bernoulli");
    row.next(check_box_width(euler.c_str()));
    if (radio_choice(euler + "##theory_eb", current == core::BeamTheory::euler_bernoulli))
        member.theory = core::BeamTheory::euler_bernoulli;
    item_tooltip(translate("inspector-euler-bernoulli-hint"));
    const std::string& timoshenko = translate_cached("inspector-timoshenko");
    row.next(check_box_width(timoshenko.c_str()));
    if (radio_choice(timoshenko + "##theory_timoshenko", current == core::BeamTheory::timoshenko))
        member.theory = core::BeamTheory::timoshenko;
    item_tooltip(translate("inspector-timoshenko-hint"));
}

void bow_row(core::Member& member, const core::DisplayUnits& units) {
    const std::string hint = translate("inspector-bow-hint");
    grid_label(translate("inspector-bow"), hint);
    (void)unit_field("##member_bow", member.bow_imperfection, units.displacement, 1);
    item_tooltip(hint);
}

// The material or section combo: the objects of `map` by name in id order.
template <typename Map>
void object_row(const char* title, const char* key, const Map& map, core::Id member_id, core::Id& chosen_id) {
    grid_label(translate(title));
    // A closed list returns here, because EndCombo may be called only for a list that is open.
    if (!combo_box(with_id(key, member_id), name_or_missing(map, chosen_id), field_width())) return;
    for (const auto& [id, object] : map)
        if (combo_entry(entry_label(object.name, id), id == chosen_id)) chosen_id = id;
    ImGui::EndCombo();
}

}  // namespace

void choose_member_profile(const core::Model& model, core::Member& member, std::optional<core::Id> profile_id) {
    // Without this return, picking the member's own profile again would overwrite a theory chosen
    // since with the profile's default.
    if (profile_id == member.profile_id) return;
    const auto found = profile_id ? model.member_profiles.find(*profile_id) : model.member_profiles.end();
    if (found == model.member_profiles.end()) {
        member.profile_id.reset();
        return;
    }
    const core::MemberProfile& profile = found->second;
    // Material and section must be taken over together with the profile's id; with the id alone,
    // keep_profile_consistent would clear the profile at the end of the same pass if they differ.
    member.material_id = profile.material_id;
    member.section_id = profile.section_id;
    member.theory = member.kind == core::MemberKind::frame ? profile.default_theory : core::BeamTheory{};
    member.profile_id = profile.id;
}

void set_member_connections(const core::Model& model, core::Member& member, const core::EndReleases& releases) {
    // An edit that ends where it began must not turn a truss member into a frame member.
    if (releases == effective_releases(member)) return;
    member.kind = core::MemberKind::frame;
    member.releases = releases;
    // Asked only after the kind and releases are written, since the answer has to fit the new
    // ends. The rows for theory and bow are hidden for a truss bar, so values left in them could
    // be neither seen nor changed there.
    if (core::member_is_truss_bar(model, member)) {
        member.theory = core::BeamTheory{};
        member.bow_imperfection = 0.0;
    }
}

void keep_profile_consistent(const core::Model& model, core::Member& member) {
    if (!member.profile_id) return;
    const auto found = model.member_profiles.find(*member.profile_id);
    if (found == model.member_profiles.end()) return;
    // With a profile of material 2 and section 5, changing the member to section 6 clears the
    // profile and leaves material 2 and section 6. The theory is not compared, so a member may
    // depart from the profile's default theory and still keep the profile.
    if (member.section_id != found->second.section_id || member.material_id != found->second.material_id)
        member.profile_id.reset();
}

void member_properties(const core::Model& model, const core::DisplayUnits& units, core::Member& member) {
    label_row(member);
    profile_row(model, member);
    connections_rows(model, member);
    // Tested after the connections row, so an edit that makes the member a truss bar hides both
    // rows in the same frame.
    if (!core::member_is_truss_bar(model, member)) {
        theory_row(member);
        bow_row(member, units);
    }
    object_row("inspector-material", "member_material", model.materials, member.id, member.material_id);
    object_row("inspector-section", "member_section", model.sections, member.id, member.section_id);
    // Has to follow the material and section rows, whose choices may no longer match the profile.
    keep_profile_consistent(model, member);
}

// Takes the widest of the row titles and the labels of the end connections, which share one
// column. A row added to member_properties needs its title in this list too, or a longer one is
// not allowed for.
float member_properties_label_width() {
    const float own = label_column_width({translate_cached("inspector-label"), translate_cached("inspector-profile"),
                                          translate_cached("inspector-theory"), translate_cached("inspector-bow"),
                                          translate_cached("inspector-material"), translate_cached("inspector-section")});
    return std::max(own, end_connections_label_width());
}

void member_props_grid(core::Id member_id, const core::Model& model, const core::DisplayUnits& units,
                       core::Member& member) {
    FormGrid grid(with_id("member_props", member_id), ImVec2(8.0f, 5.0f), member_properties_label_width());
    // The rows need an open grid; when it tests false they are skipped and the member stays as it
    // was.
    if (grid) member_properties(model, units, member);
}

void member_heading(std::string_view display_name, bool has_label, core::Id member_id,
                    const MemberHeadingTexts& texts) {
    WrapRow row;
    const std::string title = translate("inspector-member") + " " + std::string(display_name);
    // The strong font is in force for the measuring as well as the drawing, because ImGui measures
    // text with the current font. It is popped before the weaker pieces are measured.
    ImGui::PushFont(ui_font(FontFace::strong, 14.0f));
    row.next(text_item_width(title));
    styled_text(title, {.face = FontFace::strong});
    ImGui::PopFont();
    const auto weak = [&](const std::string& text) {
        row.next(text_item_width(text));
        styled_text(text, {.weak = true});
    };
    if (has_label) weak("(M" + std::to_string(member_id) + ")");
    // The dot belongs to the piece that follows it, so the two are measured together and wrap
    // together.
    weak("\u00b7 " + std::string(texts.connections));
    weak("\u00b7 " + std::string(texts.start_node) + " \u2013 " + std::string(texts.end_node));
    weak("\u00b7 L = " + std::string(texts.length));
}

void member_split_body(core::Model& model, Selection& selection, core::Id member_id, core::LengthUnit unit,
                       MessagesLog& messages) {
    ImGui::Dummy(ImVec2(0.0f, 6.0f));
    // The split functions take a list of members; here it holds just this one.
    const core::Id ids[] = {member_id};
    const auto [split, parts] = split_count_field(model, ids, unit);
    if (split) split_selected_members(model, selection, ids, parts, messages);
}

}  // namespace quillbeam::gui
