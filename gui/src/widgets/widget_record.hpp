#pragma once
// What the styled widgets of a frame were: each records its toolkit id, caption, state,
// rectangle, tooltip and colours as it is added, so that headless tests can find, click and
// read widgets (the draw lists give no text back). Recording is off unless a test turns it
// on; the records of a frame are dropped when the next frame begins.

#include <imgui.h>

#include <string>
#include <string_view>
#include <vector>

#include "gui/src/foundation/theme/color.hpp"

namespace quillbeam::gui {

enum class WidgetKind : std::uint8_t {
    button,
    toggle,
    tile,
    number_field,
    label,      // a text in a style or colour of its own (not every plain text)
    link,       // a clickable text
    checkbox,   // `selected` holds the tick
    radio,      // `selected` holds the choice
    header,     // a clickable table header
    selectable, // a clickable text that can be shown selected
    combo,      // a combo box; the caption is the shown text
    text,       // a plain text of a form or strip, recorded for layout checks only: never found
                // by its caption
};

struct WidgetState {
    bool enabled = true;
    bool hovered = false;
    bool held = false;      // pressed and not yet released
    bool selected = false;  // toggles and tiles
    bool clicked = false;   // in this frame
    bool changed = false;   // the value, in this frame
    bool editing = false;   // number fields: the text entry is open
};

struct RecordedWidget {
    ImGuiID id = 0;
    WidgetKind kind = WidgetKind::button;
    std::string caption;  // the visible caption (or the shown text of a number field)
    std::string tooltip;  // empty when it has none
    ImVec2 min, max;      // screen rectangle, px
    WidgetState state;
    Color fill;     // in the state drawn this frame; transparent when no frame was drawn
    Color text;
    Color outline;  // transparent when none
    // Where it was drawn: the clip rectangle in force (the visible part of its window, or of a
    // table cell), its window's name and whether that window scrolls, so that a layout check
    // can tell a control cut off at an edge from one scrolled out of view.
    ImVec2 clip_min, clip_max;
    std::string window;
    bool scrolls_x = false, scrolls_y = false;
    ImVec2 centre() const { return ImVec2((min.x + max.x) / 2.0f, (min.y + max.y) / 2.0f); }
};

// Turns recording on or off for the current toolkit context.
void set_widget_recording(bool on);
bool widget_recording();

// Adds a record to the current frame's list, when recording is on.
void record_widget(RecordedWidget widget);
// An item as it was drawn: what `record_drawn_item` copies into a record.
struct DrawnItem {
    ImGuiID id = 0;
    WidgetKind kind = WidgetKind::button;
    std::string_view caption{};
    ImVec2 min{}, max{};  // screen rectangle, px
    WidgetState state{};
    Color fill{}, text{}, outline{};
};
// Adds a record of an item the caller drew itself, when recording is on; the caption is
// copied only then, so that a frame without recording builds no text.
void record_drawn_item(const DrawnItem& item);
// Adds a record of the toolkit item added last (its id and rectangle), when recording is on.
void record_last_item(WidgetKind kind, std::string_view caption, Color text, WidgetState state = {});
// Sets the tooltip of the newest record with toolkit id `id`, when recording is on.
void record_tooltip(ImGuiID id, std::string_view tooltip);

// The records of the current frame (or of the last frame once it has been rendered).
const std::vector<RecordedWidget>& recorded_widgets();

// The first record whose caption is `caption`, or whose caption ends with it after two spaces
// (an icon caption matched by its text); null when none. Plain texts are not searched.
const RecordedWidget* find_recorded_widget(std::string_view caption);

}  // namespace quillbeam::gui
