/*
 * Turns the six release flags of a member into editor rows and writes the user's choices back.
 * end_connections_editor draws presets, the combo of each end, the sketch and the mechanism
 * warning in that order, all working on the caller's EndReleases by reference, so a preset clicked
 * in the first row is already seen by the rows below it in the same frame. The kind of an end is
 * not stored: end_connection_kind derives it from the flags, and flags_for_kind maps a chosen kind
 * back to flags.
 */
#include "gui/src/panels/end_connections.hpp"

#include <imgui.h>

#include <algorithm>
#include <cfloat>

#include "gui/src/foundation/i18n/cached.hpp"
#include "gui/src/foundation/i18n/mod.hpp"
#include "gui/src/foundation/theme/style.hpp"
#include "gui/src/widgets/buttons.hpp"
#include "gui/src/widgets/choices.hpp"
#include "gui/src/widgets/form_grid.hpp"
#include "gui/src/widgets/rows.hpp"
#include "gui/src/widgets/text_styles.hpp"
#include "gui/src/widgets/toggles.hpp"

namespace quillbeam::gui {
namespace {

constexpr float end_kind_combo_width = 130.0f;  // px

// Sketch geometry, px: the area, the inset of the ends from its sides, the raise of the axis
// above the area's middle (room for the names below it), and the mark offsets inward.
constexpr float sketch_width = 170.0f;
// The axis lies at 38 / 2 − 5 = 14 px from the top and the names start 11 px below it, so 11 px
// text ends near 36 px, just inside the area. Height, raise and font size have to change together.
constexpr float sketch_height = 38.0f;
constexpr float end_inset = 24.0f;
constexpr float axis_raise = 5.0f;
constexpr float name_font_size = 11.0f;

const char* kind_message(EndConnectionKind kind) {
    switch (kind) {
        case EndConnectionKind::rigid: return "conn-rigid";
        case EndConnectionKind::pinned: return "conn-pinned";
        case EndConnectionKind::axial_slider: return "conn-axial-slider";
        case EndConnectionKind::shear_slider: return "conn-shear-slider";
        case EndConnectionKind::custom: return "conn-custom";
    }
    return "conn-custom";
}

// The marks of one end at x on the axis y, drawn inward (d = +1 at the start, −1 at the end).
void connection_end_marks(ImDrawList& painter, float x, float y, float d, EndFlags flags, ImU32 stroke, ImU32 hinge_fill) {
    // The marks take separate stretches of the axis so that a custom end can show them side by
    // side: the hinge 1 to 11 px from x, the axial bar at 14, the shear lines from 15 to 25. The
    // dot stands for an end with nothing released.
    if (!flags.axial && !flags.shear && !flags.moment) painter.AddCircleFilled(ImVec2(x, y), 4.0f, stroke);
    if (flags.moment) {
        const ImVec2 centre(x + 6.0f * d, y);
        // The fill goes first to hide the axis under the hinge, so the caller must have drawn the
        // axis already.
        painter.AddCircleFilled(centre, 5.0f, hinge_fill);
        painter.AddCircle(centre, 5.0f, stroke, 0, 1.5f);
    }
    if (flags.axial) {
        const float bar = x + 14.0f * d;
        painter.AddLine(ImVec2(bar, y - 7.0f), ImVec2(bar, y + 7.0f), stroke, 1.5f);
    }
    if (flags.shear) {
        const float middle = x + 20.0f * d;
        for (const float dy : {-6.0f, 6.0f})
            painter.AddLine(ImVec2(middle - 5.0f, y + dy), ImVec2(middle + 5.0f, y + dy), stroke, 1.5f);
    }
}

// Measures at name_font_size, not at the current font size, since centring needs the width as
// drawn. Both calls get an end pointer because a string_view need not be null-terminated.
void draw_end_name(ImDrawList& painter, float x, float y, std::string_view name) {
    ImFont* font = ImGui::GetFont();
    const char* begin = name.data();
    const char* end = begin + name.size();
    const float width = font->CalcTextSizeA(name_font_size, FLT_MAX, 0.0f, begin, end).x;
    painter.AddText(font, name_font_size, ImVec2(x - width / 2.0f, y + 11.0f), to_imgui(weak_text_colour()), begin,
                    end);
}

}  // namespace

EndFlags start_flags(const core::EndReleases& releases) {
    return {releases.start_axial, releases.start_shear, releases.start_moment};
}

EndFlags end_flags(const core::EndReleases& releases) {
    return {releases.end_axial, releases.end_shear, releases.end_moment};
}

// An index other than 0 selects the end. The references are valid only as long as `releases`
// lives.
EndFlagRefs end_flag_refs(core::EndReleases& releases, int end_index) {
    if (end_index == 0) return {releases.start_axial, releases.start_shear, releases.start_moment};
    return {releases.end_axial, releases.end_shear, releases.end_moment};
}

EndConnectionKind end_connection_kind(bool axial, bool shear, bool moment) {
    if (axial) return shear || moment ? EndConnectionKind::custom : EndConnectionKind::axial_slider;
    if (shear) return moment ? EndConnectionKind::custom : EndConnectionKind::shear_slider;
    return moment ? EndConnectionKind::pinned : EndConnectionKind::rigid;
}

std::string connection_kind_label(EndConnectionKind kind) { return translate(kind_message(kind)); }

// Rigid, pinned and the sliders each stand for a single flag pattern, and flags not named fall to
// false: choosing pinned for an end with N and V released leaves M only.
EndFlags flags_for_kind(EndFlags current, EndConnectionKind chosen) {
    if (chosen == end_connection_kind(current.axial, current.shear, current.moment)) return current;
    switch (chosen) {
        case EndConnectionKind::rigid: return {};
        case EndConnectionKind::pinned: return {.moment = true};
        case EndConnectionKind::axial_slider: return {.axial = true};
        case EndConnectionKind::shear_slider: return {.shear = true};
        case EndConnectionKind::custom: return current;
    }
    return current;
}

// Built on each call, so the names are translated at that moment. Flags not named are false, so
// writing a preset also clears any N or V release.
std::array<ConnectionPreset, 4> connection_preset_labels() {
    return {{
        {core::EndReleases{}, translate("conn-rigid-rigid")},
        {core::EndReleases{.end_moment = true}, translate("conn-rigid-pinned")},
        {core::EndReleases{.start_moment = true}, translate("conn-pinned-rigid")},
        {core::EndReleases{.start_moment = true, .end_moment = true}, translate("conn-pinned-pinned")},
    }};
}

// Positional initialisation: relies on EndReleases declaring N, V, M of the start before N, V, M
// of the end.
core::EndReleases swap_ends(const core::EndReleases& releases) {
    return {releases.end_axial,   releases.end_shear,   releases.end_moment,
            releases.start_axial, releases.start_shear, releases.start_moment};
}

// The first match wins, so N and V both released at both ends reports only the axial force. M at
// both ends alone gives none; with one shear released too, the member can turn about the other
// end. The views point to string literals and stay valid.
std::optional<std::string_view> mechanism_reason(const core::EndReleases& releases) {
    if (releases.start_axial && releases.end_axial) return "the axial force is released at both ends";
    if (releases.start_shear && releases.end_shear) return "the shear force is released at both ends";
    if (releases.start_moment && releases.end_moment && (releases.start_shear || releases.end_shear))
        return "both moments and one shear force are released";
    return std::nullopt;
}

void connection_presets_group(core::EndReleases& releases) {
    const auto presets = connection_preset_labels();
    // The group fixes the left edge, so wrapped lines start at the column and not at the window's
    // edge.
    ImGui::BeginGroup();
    // The four presets and Swap ends wrap onto further lines where the column is narrow.
    WrapRow row;
    for (const ConnectionPreset& preset : presets) {
        row.next(button_width(preset.name));
        if (toggle_button(releases == preset.releases, preset.name).clicked) releases = preset.releases;
    }
    const std::string swap = translate_cached("conn-swap") + "##conn_swap";
    row.next(button_width(swap));
    if (secondary_button(swap).clicked) releases = swap_ends(releases);
    item_tooltip(translate_cached("conn-swap-hint"));
    ImGui::EndGroup();
}

// Leaves `chosen` untouched when nothing is clicked. A click on the current kind sets it too,
// which flags_for_kind turns into no change.
void end_kind_combo_body(EndConnectionKind current, std::optional<EndConnectionKind>& chosen) {
    for (const EndConnectionKind kind : end_connection_kinds)
        if (combo_entry(connection_kind_label(kind), kind == current)) chosen = kind;
}

void end_release_editor(std::string_view salt, int end_index, bool& axial, bool& shear, bool& moment) {
    const EndConnectionKind derived = end_connection_kind(axial, shear, moment);
    // Salt and end index keep the combos of both ends and of other callers distinct: salt "member"
    // and end 1 give "end_connectionmember_1".
    std::string id = "end_connection";
    id.append(salt).append("_").append(std::to_string(end_index));
    std::optional<EndConnectionKind> chosen;
    if (combo_box(id, connection_kind_label(derived), std::min(end_kind_combo_width, ImGui::CalcItemWidth()))) {
        end_kind_combo_body(derived, chosen);
        ImGui::EndCombo();
    }
    if (chosen) {
        const EndFlags flags = flags_for_kind({axial, shear, moment}, *chosen);
        axial = flags.axial;
        shear = flags.shear;
        moment = flags.moment;
    }
    if (chosen.value_or(derived) != EndConnectionKind::custom) return;
    const std::string suffix = "##" + id;
    // The tuples hold addresses because the elements of an initializer list are const; each check
    // box writes through its pointer into the caller's flag.
    for (const auto& [letter, flag, hint] : {std::tuple{"N", &axial, "conn-release-n"},
                                             std::tuple{"V", &shear, "conn-release-v"},
                                             std::tuple{"M", &moment, "conn-release-m"}}) {
        ImGui::SameLine();
        (void)check_box(letter + suffix, *flag);
        item_tooltip(translate(hint));
    }
}

void connection_diagram(const core::EndReleases& releases, std::string_view start_name, std::string_view end_name) {
    // Read before the button, which moves the cursor on. The button only reserves the area; its
    // clicks are ignored.
    const ImVec2 min = ImGui::GetCursorScreenPos();
    // Narrower in a narrow column, so that the end names stay inside it.
    const float width = std::clamp(ImGui::GetContentRegionAvail().x, 2.0f * end_inset + 20.0f, sketch_width);
    (void)ImGui::InvisibleButton("connection_diagram", ImVec2(width, sketch_height));
    const ImVec2 max(min.x + width, min.y + sketch_height);
    ImDrawList& painter = *ImGui::GetWindowDrawList();
    const bool dark = dark_style_in_force();
    // The foreground of a pressed widget and the extreme background of the theme.
    const ImU32 stroke = dark ? IM_COL32(255, 255, 255, 255) : IM_COL32(0, 0, 0, 255);
    const ImU32 hinge_fill = to_imgui(dark ? rgb(22, 24, 28) : rgb(255, 255, 255));
    const float y = (min.y + max.y) / 2.0f - axis_raise;
    const float start_x = min.x + end_inset;
    const float end_x = max.x - end_inset;
    painter.AddLine(ImVec2(start_x, y), ImVec2(end_x, y), stroke, 2.0f);
    connection_end_marks(painter, start_x, y, 1.0f, start_flags(releases), stroke, hinge_fill);
    connection_end_marks(painter, end_x, y, -1.0f, end_flags(releases), stroke, hinge_fill);
    draw_end_name(painter, start_x, y, start_name);
    draw_end_name(painter, end_x, y, end_name);
}

// Only rows with a label text count; the sketch and warning rows have an empty one.
float end_connections_label_width() {
    return label_column_width(
        {translate_cached("conn-title"), translate_cached("conn-start"), translate_cached("conn-end")});
}

bool end_connections_editor(std::string_view salt, core::EndReleases& releases, std::string_view start_name,
                            std::string_view end_name) {
    // Kept to compare at the end, so clicking the preset already in force reports no change.
    const core::EndReleases before = releases;
    // PushID needs a null-terminated string, which the view may not be. The scope also separates
    // ids that carry no salt, such as "connection_diagram".
    const std::string scope(salt);
    ImGui::PushID(scope.c_str());
    grid_label(translate("conn-title"), translate("conn-hint"));
    connection_presets_group(releases);
    for (const int end_index : {0, 1}) {
        grid_label(translate(end_index == 0 ? "conn-start" : "conn-end"));
        const EndFlagRefs flags = end_flag_refs(releases, end_index);
        end_release_editor(salt, end_index, flags.axial, flags.shear, flags.moment);
    }
    grid_empty_label();
    connection_diagram(releases, start_name, end_name);
    // Judged after the edits above, so the warning matches the flags as they now stand.
    if (const auto why = mechanism_reason(releases)) {
        grid_empty_label();
        coloured_text(translate_args("inspector-release-mechanism", {{"why", std::string(*why)}}),
                      ui_palette().warning);
    }
    // Must pair with PushID on each path out; a return added above it would leave the scope on the
    // id stack.
    ImGui::PopID();
    return releases != before;
}

}  // namespace quillbeam::gui
