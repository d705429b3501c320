/*
 * Draws the strip of view settings over the 3D view and measures it before anything is placed.
 * view3d_controls asks control_strip_layout for the rows and the rectangle, opens a child window
 * of that size and runs one drawing function per shown group. The measuring in
 * control_group_widths mirrors the drawing by hand, so captions, order and gaps must be changed in
 * both places together. Groups are known by their index alone: widths, rows and the table of
 * drawing functions share one order. Clicks write into View3dState while the strip is being drawn,
 * after the layout of that frame is settled.
 */
#include "gui/src/viewport3d/controls.hpp"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "gui/src/foundation/i18n/mod.hpp"
#include "gui/src/foundation/icons/icon.hpp"
#include "gui/src/widgets/buttons.hpp"
#include "gui/src/widgets/flow_row.hpp"
#include "gui/src/widgets/response.hpp"
#include "gui/src/widgets/toggles.hpp"

namespace quillbeam::gui {
namespace {

// Free space between two groups of a row, split into halves on both sides of the separator.
constexpr float group_gap = 14.0f;
constexpr float margin_x = 8.0f, margin_y = 6.0f;  // from the view's edges
// Inner padding of the strip on each side. The layout takes it off the available width twice and
// adds it back twice to the size, and the child window gets the same value.
const ImVec2 frame_padding(6.0f, 4.0f);
// Used both for drawing, in next(), and for measuring, in control_group_widths. Two different
// values would let the groups outgrow their rows.
constexpr float control_gap = 4.0f;
constexpr float profile_drag_width = 56.0f;  // px

// The translated captions and hints, gathered in one place so that measuring and drawing use the
// same strings.
struct ViewStripTexts {
    std::string wireframe, shaded, shaded_edges, style_hint;
    std::string profile, profile_hint, profile_real, profile_real_hint;
    std::string joints, joints_hint, joints_auto, joints_auto_hint, joints_miter, joints_miter_hint,
        joints_square, joints_square_hint;
    std::string fit, fit_hint;
    std::array<std::string, 4> presets, preset_hints;  // iso, front, top, side
    std::string perspective, orthographic, projection_hint;
    std::string ghost, ghost_hint;
};

// Passed as a template argument to per_language_texts, which is why it takes no parameters. The
// fit caption contains its icon, so its measured width covers both.
ViewStripTexts view_strip_texts() {
    ViewStripTexts t;
    t.wireframe = translate("view3d-style-wireframe");
    t.shaded = translate("view3d-style-shaded");
    t.shaded_edges = translate("view3d-style-shaded-edges");
    t.style_hint = translate("view3d-style-hint");
    t.profile = translate("view3d-profile");
    t.profile_hint = translate("view3d-profile-hint");
    t.profile_real = translate("view3d-profile-real");
    t.profile_real_hint = translate("view3d-profile-real-hint");
    t.joints = translate("view3d-joints");
    t.joints_hint = translate("view3d-joints-hint");
    t.joints_auto = translate("view3d-joints-auto");
    t.joints_auto_hint = translate("view3d-joints-auto-hint");
    t.joints_miter = translate("view3d-joints-miter");
    t.joints_miter_hint = translate("view3d-joints-miter-hint");
    t.joints_square = translate("view3d-joints-square");
    t.joints_square_hint = translate("view3d-joints-square-hint");
    t.fit = icon_text(Icon::scan, translate("view3d-fit"));
    t.fit_hint = translate("view3d-fit-hint");
    // The order must match the presets array in view_group, as both are read with the same index.
    const char* names[] = {"iso", "front", "top", "side"};
    for (int i = 0; i < 4; ++i) {
        t.presets[i] = translate(std::string("view3d-preset-") + names[i]);
        t.preset_hints[i] = translate(std::string("view3d-preset-") + names[i] + "-hint");
    }
    t.perspective = translate("view3d-perspective");
    t.orthographic = translate("view3d-orthographic");
    t.projection_hint = translate("view3d-projection-hint");
    t.ghost = translate("view3d-ghost");
    t.ghost_hint = translate("view3d-ghost-hint");
    return t;
}

// Tolerance for values that come from the drag field and may miss a preset by a rounding error.
// NaN compares false, so it lights no button.
bool near_value(double a, double b) { return std::abs(a - b) <= 1e-9; }

// Returns the click and not a new state, so the caller decides what to write. The tooltip call
// names no item and so has to follow the button directly.
bool toggle(bool selected, const std::string& caption, const std::string& hint) {
    const bool clicked = toggle_button(selected, caption).clicked;
    item_tooltip(hint);
    return clicked;
}

bool view_button(const std::string& caption, const std::string& hint) {
    const bool clicked = styled_button(ButtonKind::Secondary, true, caption).clicked;
    item_tooltip(hint);
    return clicked;
}

// Plain text sits higher than text inside a button frame; the alignment call lowers it to the same
// baseline.
void view_label(const std::string& text, const std::string& hint) {
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(text.c_str());
    item_tooltip(hint);
}

void next() { ImGui::SameLine(0.0f, control_gap); }

// The style is read again for each button, so a click on one is already visible to the buttons
// after it in the same frame.
void style_group(View3dState& state, const ViewStripTexts& t) {
    if (toggle(state.render_style == RenderStyle::wireframe, t.wireframe, t.style_hint))
        state.render_style = RenderStyle::wireframe;
    next();
    if (toggle(state.render_style == RenderStyle::shaded, t.shaded, t.style_hint))
        state.render_style = RenderStyle::shaded;
    next();
    if (toggle(state.render_style == RenderStyle::shaded_with_edges, t.shaded_edges, t.style_hint))
        state.render_style = RenderStyle::shaded_with_edges;
}

void profile_group(View3dState& state, const ViewStripTexts& t) {
    view_label(t.profile, t.profile_hint);
    next();
    if (toggle(near_value(state.profile_scale, 1.0), t.profile_real, t.profile_real_hint))
        set_profile_scale(state, 1.0);
    // The first pair fixes the element type of the list, which lets the others be written as bare
    // braces.
    for (const auto& [value, caption] : {std::pair{2.0, "2×"}, {3.0, "3×"}, {5.0, "5×"}, {10.0, "10×"}}) {
        next();
        if (toggle(near_value(state.profile_scale, value), caption, t.profile_hint)) set_profile_scale(state, value);
    }
    next();
    // The field edits a copy, so the value reaches the state through set_profile_scale. This
    // matters for typed input, which ImGui does not hold to lo and hi without a clamp flag.
    double scale = state.profile_scale;
    const double lo = 0.5, hi = 10.0;
    ImGui::SetNextItemWidth(profile_drag_width);
    // The ## prefix hides the label, so the field takes exactly profile_drag_width, as measured.
    // At 0.05 per pixel a drag of 20 px changes the scale by 1.
    if (ImGui::DragScalar("##quillbeam_view3d_profile_scale", ImGuiDataType_Double, &scale, 0.05f, &lo, &hi,
                          "%.2f×"))
        set_profile_scale(state, scale);
    item_tooltip(t.profile_hint);
}

void joints_group(View3dState& state, const ViewStripTexts& t) {
    view_label(t.joints, t.joints_hint);
    // All three show the style as it was before a click of this frame.
    const JointStyle shown = state.joint_style;
    next();
    if (toggle(shown == JointStyle::automatic, t.joints_auto, t.joints_auto_hint))
        state.joint_style = JointStyle::automatic;
    next();
    if (toggle(shown == JointStyle::miter, t.joints_miter, t.joints_miter_hint)) state.joint_style = JointStyle::miter;
    next();
    if (toggle(shown == JointStyle::square, t.joints_square, t.joints_square_hint))
        state.joint_style = JointStyle::square;
}

void view_group(View3dState& state, const ViewStripTexts& t) {
    // Only a request is set here; the camera is not moved, as the model's bounds are not known to
    // the strip.
    if (view_button(t.fit, t.fit_hint)) state.fit_pending = true;
    constexpr ViewPreset presets[] = {ViewPreset::iso, ViewPreset::front, ViewPreset::top, ViewPreset::side};
    for (int i = 0; i < 4; ++i) {
        next();
        if (view_button(t.presets[i], t.preset_hints[i])) {
            // A preset changes the angles alone. The fit is requested with it because the model
            // covers a different extent from the new direction.
            std::tie(state.camera.yaw, state.camera.pitch) = preset_angles(presets[i]);
            state.fit_pending = true;
        }
    }
}

void projection_group(View3dState& state, const ViewStripTexts& t) {
    // Taken once so that the highlight, the caption and the value written all refer to the same
    // state. The caption names the projection in use, not the one a click leads to.
    const bool persp = state.camera.perspective;
    if (toggle(persp, persp ? t.perspective : t.orthographic, t.projection_hint)) state.camera.perspective = !persp;
}

void ghost_group(View3dState& state, const ViewStripTexts& t) {
    if (toggle(state.show_ghost, t.ghost, t.ghost_hint)) state.show_ghost = !state.show_ghost;
}

}  // namespace

// Greedy packing in fixed order, so row numbers never decrease. With 500 available and widths 200,
// 250 and 300, the second group joins (200 + 15 + 250 = 465) and the third opens row 1 (465 + 15 +
// 300 = 780). A group wider than the space still gets a row of its own.
ControlRows pack_control_rows(const ControlWidths& widths, bool ghost_shown, float available) {
    ControlRows rows;
    rows.fill(-1);
    rows[0] = 0;
    int row = 0;
    float row_width = widths[0];
    // The ghost is the last group, so leaving it out just ends the loop one earlier and its row
    // stays −1.
    for (int g = 1; g < (ghost_shown ? control_group_count : control_group_count - 1); ++g) {
        if (row_width + group_gap + separator_width + widths[g] <= available) {
            row_width += group_gap + separator_width + widths[g];
        } else {
            ++row;
            row_width = widths[g];
        }
        rows[g] = row;
    }
    return rows;
}

void set_profile_scale(View3dState& state, double value) {
    // The finite test comes first because std::clamp would pass NaN through unchanged.
    if (std::isfinite(value)) state.profile_scale = std::clamp(value, 0.5, 10.0);
}

ControlWidths control_group_widths(const View3dState& state) {
    const ViewStripTexts& t = per_language_texts<view_strip_texts>();
    const auto framed = [](const std::string& caption) { return framed_width(caption.c_str()); };
    const auto label = [](const std::string& text) { return ImGui::CalcTextSize(text.c_str()).x; };
    // Items plus the gaps between them: three buttons have two gaps, 8 px in all.
    const auto row = [](std::initializer_list<float> widths) {
        float sum = 0.0f;
        for (const float w : widths) sum += w;
        return sum + control_gap * static_cast<float>(widths.size() - 1);
    };
    const float style = row({framed(t.wireframe), framed(t.shaded), framed(t.shaded_edges)});
    const float profile = row({label(t.profile), framed(t.profile_real), framed("2×"), framed("3×"), framed("5×"),
                               framed("10×"), profile_drag_width});
    const float joints = row({label(t.joints), framed(t.joints_auto), framed(t.joints_miter), framed(t.joints_square)});
    const float view = row({framed(t.fit), framed(t.presets[0]), framed(t.presets[1]), framed(t.presets[2]),
                            framed(t.presets[3])});
    // The width follows the caption shown now, so switching the projection can repack the rows in
    // the next frame.
    const float projection = framed(state.camera.perspective ? t.perspective : t.orthographic);
    return {style, profile, joints, view, projection, framed(t.ghost)};
}

ControlStripLayout control_strip_layout(const View3dState& state, const ViewRect& view, bool deformed_shown) {
    // Every group is measured before it is placed, so the strip has its rows and its size in the
    // frame in which it first shows.
    const ControlWidths widths = control_group_widths(state);
    // A view narrower than its margins gives 0 rather than a negative width.
    const float area_width = std::max(0.0f, view.max_x - view.min_x - 2.0f * margin_x);
    const float area_height = std::max(0.0f, view.max_y - view.min_y - 2.0f * margin_y);
    ControlStripLayout layout;
    // The rows must fit inside the padding: a view 800 wide leaves 784 for the strip and 772 for
    // its groups.
    layout.rows = pack_control_rows(widths, deformed_shown, area_width - 2.0f * frame_padding.x);
    int row_count = 0;
    std::array<float, control_group_count> row_widths{};
    for (int g = 0; g < control_group_count; ++g) {
        if (layout.rows[g] < 0) continue;
        float& width = row_widths[static_cast<std::size_t>(layout.rows[g])];
        // The gap is added only from the second group of a row on, the same sum that
        // pack_control_rows compared with the available width.
        width += (width > 0.0f ? group_gap + separator_width : 0.0f) + widths[g];
        row_count = std::max(row_count, layout.rows[g] + 1);
    }
    const float content_width = *std::max_element(row_widths.begin(), row_widths.end());
    const float n = static_cast<float>(row_count);
    const float content_height = n * ImGui::GetFrameHeight() + (n - 1.0f) * ImGui::GetStyle().ItemSpacing.y;
    // The lower limit of 1 matters because ImGui reads a child size of 0 as "use the remaining
    // space". The inner max keeps the upper limit from falling below the lower one, which
    // std::clamp requires.
    const float width = std::clamp(content_width + 2.0f * frame_padding.x, 1.0f, std::max(1.0f, area_width));
    const float height = std::clamp(content_height + 2.0f * frame_padding.y, 1.0f, std::max(1.0f, area_height));
    const float x = view.min_x + margin_x, y = view.min_y + margin_y;
    layout.rect = ViewRect{x, y, x + width, y + height};
    return layout;
}

ViewRect view3d_controls(View3dState& state, const ViewRect& view, bool deformed_shown) {
    const ViewStripTexts& t = per_language_texts<view_strip_texts>();
    const ControlStripLayout layout = control_strip_layout(state, view, deformed_shown);
    const ControlRows& rows = layout.rows;
    const ImVec2 area_min(layout.rect.min_x, layout.rect.min_y);
    const ImVec2 size(layout.rect.max_x - layout.rect.min_x, layout.rect.max_y - layout.rect.min_y);
    ImGui::SetCursorScreenPos(area_min);
    // Pushed before BeginChild, which reads the padding when the window opens, and popped after
    // EndChild to keep the stack balanced.
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, frame_padding);
    ImGui::BeginChild("quillbeam_view3d_controls_bg", size, true,
                      ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse |
                          ImGuiWindowFlags_AlwaysUseWindowPadding);
    using Group = void (*)(View3dState&, const ViewStripTexts&);
    // Indexed by group number, so the order must be that of the widths returned by
    // control_group_widths.
    constexpr Group groups[] = {style_group, profile_group, joints_group, view_group, projection_group, ghost_group};
    for (int g = 0; g < control_group_count; ++g) {
        if (rows[g] < 0) continue;
        // Without SameLine ImGui starts a new line, which is how a new row begins. The separator
        // and its two half gaps add up to the space counted in the packing.
        if (g > 0 && rows[g] == rows[g - 1]) {
            ImGui::SameLine(0.0f, group_gap / 2.0f);
            ImGui::SeparatorEx(ImGuiSeparatorFlags_Vertical);
            ImGui::SameLine(0.0f, group_gap / 2.0f);
        }
        // The ID scope keeps equal captions in different groups from sharing an ImGui ID.
        // BeginGroup makes the controls one item, so the next SameLine continues after the whole
        // group.
        ImGui::PushID(g);
        ImGui::BeginGroup();
        groups[g](state, t);
        ImGui::EndGroup();
        ImGui::PopID();
    }
    // Must be read before EndChild, after which the current window is the parent again.
    const ImVec2 strip_min = ImGui::GetWindowPos();
    ImGui::EndChild();
    ImGui::PopStyleVar();
    return ViewRect{strip_min.x, strip_min.y, strip_min.x + size.x, strip_min.y + size.y};
}

}  // namespace quillbeam::gui
