/*
 * Builds a number field from the toolkit's drag behaviour and its temporary text entry, so that
 * typed text reaches the value only through the field's own reader. `number_field` first settles
 * an entry that closed since the last frame, then lets `activate` choose between dragging and
 * typing, and draws the one or the other. The `OpenEntry` from `context_value` carries the typed
 * text from frame to frame, and `commit` is its only way into the value. The parsing and text
 * functions in between serve as readers and formatters for the options.
 */
#include "gui/src/widgets/number_entry.hpp"

#include <imgui_internal.h>
#include <locale.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "core/src/text/unicode.hpp"
#include "core/src/units/number_text.hpp"
#include "gui/src/foundation/context_store.hpp"
#include "gui/src/widgets/widget_record.hpp"

namespace quillbeam::gui {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// sign? (digits ("." digits?)? | "." digits) (("e" | "E") sign? digits)?
bool is_decimal_number(std::string_view text) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    auto digits = [&] {
        const std::size_t start = i;
        while (i < n && is_digit(text[i])) ++i;
        return i - start;
    };
    if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t mantissa = digits();
    if (i < n && text[i] == '.') {
        ++i;
        mantissa += digits();
    }
    // Digits on both sides of the point count together: "5." and ".5" pass, "." does not.
    if (mantissa == 0) return false;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
        if (digits() == 0) return false;
    }
    // Anything left over refuses the text: "1,5" stops at i = 1 with n = 3.
    return i == n;
}

// Made on first use and kept for the life of the program; it fixes the point as decimal mark
// whatever locale the process has set.
locale_t c_locale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return locale;
}

// The text entry of the field that was open in the last frame, kept so that an entry closed
// between two frames (by Tab, or by a click on another field drawn first) is still taken.
struct OpenEntry {
    ImGuiID id = 0;
    int frame = 0;        // the frame it was last drawn in
    std::string text;     // as typed
    std::string initial;  // the value's text the entry started from
};

bool commit(const OpenEntry& entry, double& value, const NumberFieldOptions& options) {
    // Untouched text must not be read back, as it may be rounded: 1.23456 shown as "1.235" would
    // otherwise become 1.235 just by opening and closing the entry.
    if (entry.text == entry.initial) return false;
    const auto read = options.reader(entry.text, options.reader_state);
    if (!read) return false;
    // Needs min not above max. With max = 10 a typed 12 gives 10, which counts as no change when
    // the value is 10 already.
    const double taken = std::clamp(*read, options.min, options.max);
    if (!std::isfinite(taken) || taken == value) return false;
    value = taken;
    return true;
}

// The drag mode of the toolkit: an activating click, Ctrl+click, double click, Tab or
// keyboard activation; true when the text entry is to open.
bool activate(ImGuiID id, bool hovered) {
    ImGuiContext& g = *GImGui;
    ImGuiWindow* window = g.CurrentWindow;
    const bool tabbing = (g.LastItemData.StatusFlags & ImGuiItemStatusFlags_FocusedByTabbing) != 0;
    const bool clicked = hovered && g.IO.MouseClicked[0];
    const bool double_clicked = hovered && g.IO.MouseDoubleClicked[0];
    bool entry = false;
    if (tabbing || clicked || double_clicked || g.NavActivateId == id || g.NavActivateInputId == id) {
        ImGui::SetActiveID(id, window);
        ImGui::SetFocusID(id, window);
        ImGui::FocusWindow(window);
        // Keeps the left and right keys for this field while it is active, instead of moving the
        // focus.
        g.ActiveIdUsingNavDirMask = (1 << ImGuiDir_Left) | (1 << ImGuiDir_Right);
        // A plain click only makes the field active, ready for a drag.
        entry = tabbing || (clicked && g.IO.KeyCtrl) || double_clicked || g.NavActivateInputId == id;
    }
    // With this setting on, releasing a click that hardly moved opens the entry too: for a drag
    // threshold of 6 px, a move of less than 3 px.
    if (!entry && g.IO.ConfigDragClickToInputText && g.ActiveId == id && hovered && g.IO.MouseReleased[0] &&
        !ImGui::IsMouseDragPastThreshold(0, g.IO.MouseDragThreshold * 0.5f)) {
        g.NavActivateId = g.NavActivateInputId = id;
        g.NavActivateFlags = ImGuiActivateFlags_PreferInput;
        entry = true;
    }
    return entry;
}

}  // namespace

std::optional<double> parse_finite_number(std::string_view text) {
    if (!is_decimal_number(text)) return std::nullopt;
    const std::string copy(text);  // strtod wants a terminated text
    char* end = nullptr;
    const double value = strtod_l(copy.c_str(), &end, c_locale());
    // "1e999" fits the grammar but overflows to infinity, so it is refused here.
    if (end != copy.c_str() + copy.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<double> read_plain_number(std::string_view text, std::uint8_t) {
    return parse_finite_number(core::trim_white_space(text));
}

std::string fixed_decimals_text(double value, unsigned decimals) { return core::fixed_text(value, decimals); }

std::string at_most_decimals_text(double value, unsigned decimals) {
    std::string text = core::strip_negative_zero(core::fixed_text(value, decimals));
    core::drop_fraction_zeros(text);
    return text;
}

Response number_field(std::string_view label, double& value, const NumberFieldOptions& options) {
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    Response response;
    if (window->SkipItems) return response;
    ImGuiContext& g = *GImGui;
    const ImGuiStyle& style = g.Style;
    const char* begin = label.data();
    const char* caption_end = ImGui::FindRenderedTextEnd(begin, begin + label.size());
    // The id is made from the whole label, so fields with equal captions differ by what follows
    // "##".
    const ImGuiID id = window->GetID(begin, begin + label.size());
    response.id = id;

    const float width = options.width > 0.0f ? options.width : ImGui::CalcItemWidth();
    const ImVec2 caption_size = ImGui::CalcTextSize(begin, caption_end);
    const ImRect frame(window->DC.CursorPos,
                       window->DC.CursorPos + ImVec2(width, ImGui::GetFontSize() + 2.0f * style.FramePadding.y));
    // The caption counts for the layout only; hovering and dragging use `frame`.
    const ImRect total(frame.Min, frame.Max + ImVec2(caption_size.x > 0.0f ? style.ItemInnerSpacing.x + caption_size.x : 0.0f, 0.0f));
    response.min = frame.Min;
    response.max = frame.Max;
    ImGui::ItemSize(total, style.FramePadding.y);
    // A field that is clipped away stops here, its space in the layout already taken.
    if (!ImGui::ItemAdd(total, id, &frame, ImGuiItemFlags_Inputable)) return response;

    response.hovered = ImGui::ItemHoverable(frame, id);
    OpenEntry& open = context_value<OpenEntry>();
    bool editing = ImGui::TempInputIsActive(id);
    if (!editing) {
        if (open.id == id) {
            // Closed between frames; an entry not drawn in the last frame was abandoned.
            if (open.frame == g.FrameCount - 1) response.changed = commit(open, value, options);
            // Cleared whether or not the text was taken, so that it is never committed twice.
            open = {};
        }
        editing = activate(id, response.hovered);
    }

    // Formatted after the commit above, so a value just taken shows in this same frame.
    std::string shown = options.formatter(value, options.decimals);
    if (editing) {
        char buffer[128];
        // Leaves room for the terminator: a longer text is cut to 127 bytes.
        const std::size_t length = std::min(shown.size(), sizeof buffer - 1);
        std::memcpy(buffer, shown.data(), length);
        buffer[length] = '\0';
        // The whole label: the entry takes its toolkit id from it.
        ImGui::TempInputText(frame, id, std::string(label).c_str(), buffer, sizeof buffer,
                             ImGuiInputTextFlags_AutoSelectAll);
        // Stored in each frame of the entry, because the next frame may find it already closed.
        open = {id, g.FrameCount, buffer, shown};
        if (g.ActiveId != id) {  // Enter, Escape or a click elsewhere closed it in this frame
            // After Escape the buffer holds the initial text again, so `commit` finds nothing to
            // take.
            response.changed = commit(open, value, options);
            open = {};
        }
    } else {
        const ImU32 fill = ImGui::GetColorU32(g.ActiveId == id ? ImGuiCol_FrameBgActive
                                              : response.hovered ? ImGuiCol_FrameBgHovered
                                                                 : ImGuiCol_FrameBg);
        ImGui::RenderNavHighlight(frame, id);
        ImGui::RenderFrame(frame.Min, frame.Max, fill, true, style.FrameRounding);
        // Dragging works on a copy, so that a result that is not finite never reaches the value.
        double dragged = value;
        // An infinite bound is passed as null, which means no bound to the toolkit.
        const bool bounded_below = std::isfinite(options.min);
        const bool bounded_above = std::isfinite(options.max);
        const std::string format = "%." + std::to_string(options.decimals) + "f";
        if (ImGui::DragBehavior(id, ImGuiDataType_Double, &dragged, options.speed,
                                bounded_below ? &options.min : nullptr, bounded_above ? &options.max : nullptr,
                                format.c_str(), ImGuiSliderFlags_NoRoundToFormat) &&
            std::isfinite(dragged) && dragged != value) {
            value = dragged;
            response.changed = true;
            shown = options.formatter(value, options.decimals);
        }
        // Added only for display, after the entry's branch: the default reader would refuse "5.000
        // mm".
        shown += options.suffix;
        ImGui::RenderTextClipped(frame.Min, frame.Max, shown.data(), shown.data() + shown.size(), nullptr,
                                 ImVec2(0.5f, 0.5f));
    }
    if (caption_size.x > 0.0f)
        ImGui::RenderText(ImVec2(frame.Max.x + style.ItemInnerSpacing.x, frame.Min.y + style.FramePadding.y),
                          begin, caption_end);
    // An entry taken after another widget became active is not that widget's edit.
    if (response.changed && (g.ActiveId == id || g.ActiveId == 0)) ImGui::MarkItemEdited(id);
    response.held = g.ActiveId == id;

    // While editing, the recorded caption is the value's text without the suffix, not what has
    // been typed so far.
    record_drawn_item({.id = id,
                       .kind = WidgetKind::number_field,
                       .caption = shown,
                       .min = frame.Min,
                       .max = frame.Max,
                       .state = {.enabled = (g.LastItemData.InFlags & ImGuiItemFlags_Disabled) == 0,
                                 .hovered = response.hovered,
                                 .held = response.held,
                                 .changed = response.changed,
                                 .editing = editing}});
    return response;
}

}  // namespace quillbeam::gui
