#include "gui/src/app/status_bar.hpp"

#include <imgui.h>
#include <imgui_internal.h>

#include <array>
#include <cmath>
#include <cstdint>

#include "core/src/overloaded.hpp"
#include "core/src/units/number_text.hpp"
#include "gui/src/foundation/i18n/mod.hpp"
#include "gui/src/foundation/icons/icon.hpp"
#include "gui/src/foundation/theme/style.hpp"
#include "gui/src/widgets/buttons.hpp"
#include "gui/src/widgets/flow_row.hpp"
#include "gui/src/widgets/styled_frame.hpp"
#include "gui/src/widgets/text_styles.hpp"
#include "gui/src/widgets/widget_record.hpp"

namespace quillbeam::gui {
namespace {

constexpr double spacing_tolerance = 1e-12;  // m: a drawn spacing this close is the chosen one
constexpr float outline_opacity = 153.0f / 255.0f;

struct AnalysisItem {
    Icon icon;
    Color light, dark;
};
// By AnalysisStatus, then the solving look.
constexpr std::array<AnalysisItem, 4> status_items{{
    {Icon::circle_dashed, rgb(90, 104, 124), rgb(148, 163, 184)},
    {Icon::clock_alert, rgb(180, 83, 9), rgb(251, 191, 36)},
    {Icon::circle_check, rgb(21, 128, 61), rgb(74, 222, 128)},
    {Icon::circle_alert, rgb(185, 28, 28), rgb(248, 113, 113)},
}};
constexpr AnalysisItem solving_item{Icon::refresh_cw, rgb(29, 78, 216), rgb(96, 165, 250)};

struct Prompt {
    Icon icon;
    const char* message;
};
// By tool index, the Member tool twice (without and with its start), then the grid-origin
// pick and the 3D view.
constexpr std::array<Prompt, 9> prompt_rows{{
    {Icon::mouse_pointer_2, "status-prompt-select"},
    {Icon::circle_dot, "status-prompt-node"},
    {Icon::spline, "status-prompt-member-start"},
    {Icon::triangle, "status-prompt-support"},
    {Icon::arrow_down_to_dot, "status-prompt-nodal-load"},
    {Icon::arrow_down_wide_narrow, "status-prompt-member-load"},
    {Icon::spline, "status-prompt-member-end"},
    {Icon::grid_3x3, "status-prompt-grid-origin"},
    {Icon::box, "status-prompt-3d"},
}};
constexpr std::size_t member_end_prompt = 6;
constexpr std::size_t grid_origin_prompt = 7;
constexpr std::size_t view3d_prompt = 8;

struct StatusTexts {
    std::array<std::string, 5> analysis;  // by AnalysisStatus, then solving
    std::string hint_results, hint_diagnostics;
    std::string first_order, second_order, order_hint;
    std::string perspective, orthographic, zoom_hint, units_hint;
    std::array<std::string, prompt_rows.size()> prompts;
    std::string snap_grid, snap_free;
};

StatusTexts status_texts() {
    StatusTexts texts;
    for (std::size_t i = 0; i < 4; ++i) {
        const auto status = static_cast<AnalysisStatus>(i);
        texts.analysis[i] = icon_text(status_items[i].icon,
                                      translate_args("status-analysis", {{"status", translate(analysis_status_message(status))}}));
    }
    texts.analysis[4] =
        icon_text(solving_item.icon, translate_args("status-analysis", {{"status", translate("status-analysis-solving")}}));
    texts.hint_results = translate("status-analysis-hint-results");
    texts.hint_diagnostics = translate("status-analysis-hint-diagnostics");
    texts.first_order = translate("status-first-order") + "##status_order";
    texts.second_order = translate("status-second-order") + "##status_order";
    texts.order_hint = translate("status-order-hint");
    texts.perspective = translate("view3d-perspective") + "##status_view";
    texts.orthographic = translate("view3d-orthographic") + "##status_view";
    texts.zoom_hint = translate("status-zoom-hint");
    texts.units_hint = translate("status-units-hint");
    for (std::size_t i = 0; i < prompt_rows.size(); ++i)
        texts.prompts[i] = icon_text(prompt_rows[i].icon, translate(prompt_rows[i].message));
    texts.snap_grid = icon_text(Icon::grid_3x3, translate("status-snap-grid"));
    texts.snap_free = translate("status-snap-free");
    return texts;
}

// "1500.000" right-aligned in `width` characters; a zero is written without a minus sign.
void append_status_field(std::string& out, double value, std::size_t width) {
    const std::string number = core::strip_negative_zero(core::fixed_text(value, 3));
    if (number.size() < width) out.append(width - number.size(), ' ');
    out += number;
}

void append_relative(std::string& out, double value) { append_status_field(out, value, 0); }

// The description of the snap in the readout's parenthesis.
void append_snap(std::string& out, const SnapTarget& snap, const StatusTexts& texts) {
    std::visit(core::Overloaded{
                   [&](const SnapNode& node) {
                       out += icon_text(Icon::circle_dot,
                                        translate_args("status-snap-node", {{"id", static_cast<std::int64_t>(node.node_id)}}));
                   },
                   [&](const SnapGrid&) { out += texts.snap_grid; },
                   [&](const SnapFree&) { out += texts.snap_free; },
               },
               snap);
}

// A small button without the toolkit's frame: the caption in `colour` and a 1 px outline in
// the same colour at 60 %.
bool outlined_button(const std::string& caption, Color colour, float x) {
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    const ImGuiStyle& style = ImGui::GetStyle();
    const ImGuiID id = window->GetID("status_analysis");
    const ImVec2 text_size = ImGui::CalcTextSize(caption.c_str());
    const ImVec2 size(text_size.x + 2.0f * style.FramePadding.x, text_size.y);
    ImGui::SetCursorScreenPos(ImVec2(x, window->DC.CursorPos.y));
    const ImRect bb(window->DC.CursorPos, window->DC.CursorPos + size);
    ImGui::ItemSize(size, 0.0f);
    if (!ImGui::ItemAdd(bb, id)) return false;
    bool hovered = false, held = false;
    const bool clicked = ImGui::ButtonBehavior(bb, id, &hovered, &held);
    const Color outline = scaled(colour, outline_opacity);
    window->DrawList->AddRect(bb.Min, bb.Max, to_imgui(outline), style.FrameRounding, 0, 1.0f);
    window->DrawList->AddText(ImVec2(bb.Min.x + style.FramePadding.x, bb.Min.y), to_imgui(colour), caption.c_str());
    record_drawn_item({.id = id,
                       .caption = caption,
                       .min = bb.Min,
                       .max = bb.Max,
                       .state = {.hovered = hovered, .held = held, .clicked = clicked},
                       .text = colour,
                       .outline = outline});
    return clicked;
}

// The width of a small framed button (no vertical padding) and the button itself at `x`.
float small_width(const char* label) { return framed_width(label); }

bool small_button(const char* label, float x) {
    ImGui::SetCursorScreenPos(ImVec2(x, ImGui::GetCursorScreenPos().y));
    FrameOptions options;
    options.padding = ImVec2(-1.0f, 0.0f);
    return styled_frame(label, button_visuals(ButtonKind::Secondary), options).clicked;
}

// Places items from the right edge inwards: each item's left edge is the previous item's
// left edge minus the spacing and its own width.
struct RightToLeft {
    float left;   // the row's left edge
    float right;  // where the next item ends
    float spacing;
    float place(float width) {
        right -= width;
        const float x = right;
        right -= spacing;
        return x;
    }
    float remaining() const { return right - left; }
};

void separator_at(RightToLeft& row) {
    const float x = row.place(separator_width);
    ImGui::SetCursorScreenPos(ImVec2(x, ImGui::GetCursorScreenPos().y));
    const ImVec2 at = ImGui::GetCursorScreenPos();
    const float height = ImGui::GetTextLineHeight();
    ImGui::GetWindowDrawList()->AddLine(at, ImVec2(at.x, at.y + height), ImGui::GetColorU32(ImGuiCol_Separator));
}

// A text label placed at `x`, in the style given.
void label_at(std::string_view text, const TextStyle& style, float x) {
    ImGui::SetCursorScreenPos(ImVec2(x, ImGui::GetCursorScreenPos().y));
    styled_text(text, style);
}

float text_width(std::string_view text, FontFace face) {
    ImGui::PushFont(face_font(face));
    const float width = ImGui::CalcTextSize(text.data(), text.data() + text.size()).x;
    ImGui::PopFont();
    return width;
}

// The prompt in the rest of the row at the left, cut with an ellipsis when it does not fit;
// its tooltip is the whole prompt.
void prompt_label(const std::string& prompt, float left, float right) {
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    const float width = std::max(right - left, 0.0f);
    const ImVec2 min(left, window->DC.CursorPos.y);
    const ImVec2 max(left + width, min.y + ImGui::GetTextLineHeight());
    const ImGuiID id = window->GetID("status_prompt");
    ImGui::SetCursorScreenPos(min);
    ImGui::ItemSize(ImVec2(width, max.y - min.y));
    if (!ImGui::ItemAdd(ImRect(min, max), id)) return;
    const char* text = prompt.c_str();
    ImGui::RenderTextEllipsis(window->DrawList, min, max, max.x, max.x, text, text + prompt.size(), nullptr);
    record_drawn_item({.id = id, .kind = WidgetKind::label, .caption = prompt, .min = min, .max = max, .text = text_colour()});
    if (ImGui::IsItemHovered() || widget_recording()) {
        // The item's own tooltip: a cut prompt shows in full.
        record_tooltip(id, prompt);
        if (ImGui::IsItemHovered()) ImGui::SetTooltip("%s", text);
    }
}

// "Zoom: 100%": the scale in px per m, as a percentage of 100 px per m, without decimals.
const std::string& zoom_label(double scale) {
    thread_local UiLanguage made_for = UiLanguage::none;
    thread_local double made_at = -1.0;
    thread_local std::string label;
    if (scale != made_at || made_for != i18n_state().language) {
        label = translate_args("status-zoom", {{"percent", core::fixed_text(scale * 100.0 / 100.0, 0)}}) + "##status_zoom";
        made_at = scale;
        made_for = i18n_state().language;
    }
    return label;
}

const std::string& units_label(const core::DisplayUnits& units) {
    thread_local UiLanguage made_for = UiLanguage::none;
    thread_local core::DisplayUnits made_at;
    thread_local std::string label;
    if (label.empty() || !(made_at == units) || made_for != i18n_state().language) {
        label = translate_args("status-units", {{"force", std::string(core::unit_symbol(units.force))},
                                                {"length", std::string(core::unit_symbol(units.length))}}) +
                "##status_units";
        made_at = units;
        made_for = i18n_state().language;
    }
    return label;
}

// The readout and grid texts again only when what they show changed.
struct ReadoutKey {
    std::optional<SnapTarget> snap;
    core::Vec2 origin;
    core::LengthUnit unit = core::LengthUnit::m;
    UiLanguage language = UiLanguage::none;
    friend bool operator==(const ReadoutKey&, const ReadoutKey&) = default;
};

struct GridKey {
    bool shown = false;
    double spacing = 0.0;
    std::optional<double> drawn;
    core::LengthUnit unit = core::LengthUnit::m;
    UiLanguage language = UiLanguage::none;
    friend bool operator==(const GridKey&, const GridKey&) = default;
};

template <typename Key, typename Make>
const std::string& kept_text(const Key& key, Make&& make) {
    thread_local std::optional<Key> made_for;
    thread_local std::string text;
    if (made_for != key) {
        text = make();
        made_for = key;
    }
    return text;
}

std::string spacing_text(double spacing, core::LengthUnit unit) {
    return core::shortest_text(spacing / core::unit_factor(unit)) + " " + std::string(core::unit_symbol(unit));
}

// The readout of `snap` with the grid origin at `origin`.
std::string readout_text(const std::optional<SnapTarget>& snap, core::Vec2 origin, core::LengthUnit unit) {
    if (!snap) return "X = \u2013  Y = \u2013";
    const StatusTexts& texts = per_language_texts<status_texts>();
    const core::Vec2 point = snap_point(*snap);
    const double factor = core::unit_factor(unit);
    const bool shifted = grid_origin_shifted(origin);
    const std::size_t width = shifted ? 8 : 9;
    const std::string_view symbol = core::unit_symbol(unit);
    std::string text = "X = ";
    append_status_field(text, point.x / factor, width);
    text += ' ';
    text += symbol;
    text += "  Y = ";
    append_status_field(text, point.y / factor, width);
    text += ' ';
    text += symbol;
    text += "  (";
    if (shifted) {
        text += "\u0394 ";
        append_relative(text, (point.x - origin.x) / factor);
        text += ", ";
        append_relative(text, (point.y - origin.y) / factor);
        text += " \u00b7 ";
    }
    append_snap(text, *snap, texts);
    text += ')';
    return text;
}

}  // namespace

std::string pointer_readout(const CanvasState& canvas, core::LengthUnit unit) {
    return readout_text(canvas.snap_target, canvas.grid_origin, unit);
}

namespace {

// The width the readout is given: that of a readout snapped to a node with a four-digit id
// at coordinates of nine characters (relative ones as long, with a shifted origin), the widest
// it usually gets, or the readout's own when it is wider. The items left of it neither move nor
// come and go as the pointer moves.
float readout_slot_width(const CanvasState& canvas, core::LengthUnit unit, float own) {
    const bool shifted = grid_origin_shifted(canvas.grid_origin);
    const ReadoutKey key{SnapTarget{SnapNode{}}, shifted ? core::Vec2{1.0, 0.0} : core::Vec2{}, unit,
                         i18n_state().language};
    thread_local std::optional<ReadoutKey> made_for;
    thread_local float width = 0.0f;
    if (made_for != key) {
        const double far = -1000.0 * core::unit_factor(unit);
        const core::Vec2 origin = shifted ? core::Vec2{-2.0 * far, -2.0 * far} : core::Vec2{};
        const std::string widest = readout_text(SnapTarget{SnapNode{.node_id = 9999, .x = far, .y = far}}, origin, unit);
        width = text_width(widest, FontFace::monospace);
        made_for = key;
    }
    return std::max(width, own);
}

}  // namespace

std::string grid_status_text(const CanvasState& canvas, core::LengthUnit unit) {
    std::string grid;
    if (!canvas.show_grid) {
        grid = translate("status-grid-off");
    } else if (!canvas.drawn_grid_spacing ||
               std::abs(*canvas.drawn_grid_spacing - canvas.grid_spacing) <= spacing_tolerance) {
        grid = spacing_text(canvas.grid_spacing, unit);
    } else {
        grid = translate_args("status-grid-shown", {{"spacing", spacing_text(canvas.grid_spacing, unit)},
                                                    {"shown", spacing_text(*canvas.drawn_grid_spacing, unit)}});
    }
    return translate_args("status-grid", {{"grid", std::move(grid)}});
}

const std::string& tool_prompt_text(const CanvasState& canvas, Tool tool, bool member_start) {
    const StatusTexts& texts = per_language_texts<status_texts>();
    if (!canvas.view3d_active && canvas.picking_grid_origin) return texts.prompts[grid_origin_prompt];
    if (canvas.view3d_active) return texts.prompts[view3d_prompt];
    if (tool == Tool::member && member_start) return texts.prompts[member_end_prompt];
    return texts.prompts[static_cast<std::size_t>(tool) % tool_count];
}

StatusBarAction status_bar(const StatusBarInput& input) {
    const StatusTexts& texts = per_language_texts<status_texts>();
    const CanvasState& canvas = input.canvas;
    StatusBarAction action = StatusBarAction::none;
    const ImGuiStyle& style = ImGui::GetStyle();
    const float left = ImGui::GetCursorScreenPos().x;
    RightToLeft row{left, left + ImGui::GetContentRegionAvail().x, style.ItemSpacing.x};
    // Every item sits on the row's first line; the cursor's y is restored for each.
    const float y = ImGui::GetCursorScreenPos().y + (ImGui::GetFrameHeight() - ImGui::GetTextLineHeight()) / 2.0f;
    const auto line = [&] { ImGui::SetCursorScreenPos(ImVec2(ImGui::GetCursorScreenPos().x, y)); };

    // 1. Analysis: the look of the solving flag, the tooltip and click of the status.
    const bool dark = dark_style_in_force();
    const auto status_index = static_cast<std::size_t>(input.status) % status_items.size();
    const AnalysisItem& look = input.solving ? solving_item : status_items[status_index];
    const std::string& caption = texts.analysis[input.solving ? 4 : status_index];
    const bool failed = input.status == AnalysisStatus::failed;
    line();
    const float analysis_width = ImGui::CalcTextSize(caption.c_str()).x + 2.0f * style.FramePadding.x;
    if (outlined_button(caption, dark ? look.dark : look.light, row.place(analysis_width)))
        action = failed ? StatusBarAction::show_diagnostics : StatusBarAction::show_results;
    item_tooltip(failed ? texts.hint_diagnostics : texts.hint_results);

    // 2. The analysis theory.
    const std::string& order = input.second_order ? texts.second_order : texts.first_order;
    line();
    if (small_button(order.c_str(), row.place(small_width(order.c_str()))))
        action = StatusBarAction::open_analysis_settings;
    item_tooltip(texts.order_hint);
    line();
    separator_at(row);

    // 4. The view.
    if (canvas.view3d_active) {
        const std::string& projection = canvas.view3d.camera.perspective ? texts.perspective : texts.orthographic;
        line();
        if (small_button(projection.c_str(), row.place(small_width(projection.c_str()))))
            action = StatusBarAction::fit_view;
        item_tooltip(texts.zoom_hint);
    } else {
        // The pointer readout first, in its slot of a fixed width, then the zoom left of it.
        const ReadoutKey key{canvas.snap_target, canvas.grid_origin, input.units.length, i18n_state().language};
        const std::string& readout = kept_text(key, [&] { return pointer_readout(canvas, input.units.length); });
        const float own = text_width(readout, FontFace::monospace);
        const float slot = readout_slot_width(canvas, input.units.length, own);
        line();
        label_at(readout, {.face = FontFace::monospace}, row.place(slot));
        line();
        separator_at(row);
        const std::string& zoom = zoom_label(canvas.view.scale);
        line();
        if (small_button(zoom.c_str(), row.place(small_width(zoom.c_str())))) action = StatusBarAction::fit_view;
        item_tooltip(texts.zoom_hint);
    }
    line();
    separator_at(row);

    // 6. The grid, while the 2D view is shown and more than its width of the row remains.
    if (!canvas.view3d_active && row.remaining() > status_grid_min_width) {
        const GridKey grid_key{canvas.show_grid, canvas.grid_spacing, canvas.drawn_grid_spacing, input.units.length,
                               i18n_state().language};
        const std::string& grid = kept_text(grid_key, [&] { return grid_status_text(canvas, input.units.length); });
        line();
        label_at(grid, {}, row.place(text_width(grid, FontFace::proportional)));
        line();
        separator_at(row);
    }
    // 7. The units, while more than their width of the row remains after the grid.
    if (row.remaining() > status_units_min_width) {
        const std::string& units = units_label(input.units);
        line();
        if (small_button(units.c_str(), row.place(small_width(units.c_str())))) action = StatusBarAction::open_units;
        item_tooltip(texts.units_hint);
        line();
        separator_at(row);
    }
    // 8. The prompt in the rest, at the left.
    line();
    prompt_label(tool_prompt_text(canvas, input.tool, input.member_start), left, row.right);
    return action;
}

}  // namespace quillbeam::gui
