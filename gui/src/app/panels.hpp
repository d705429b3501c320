#pragma once
// The window's panels as fixed toolkit windows, in the theme's panel colour: top and bottom
// strips from the outside in, then the side panels between them, then the central panel in
// what is left. The bottom and side panels have a drag handle on their inner edge.
//
// At any window size, down to 1 × 1 px, the central panel keeps at least min_canvas_size each
// way while anything else is shown: a panel added later gives way before one added earlier.
// Across the height the bottom panel shrinks to its least height, then it, the status bar, the
// stage strip and the toolbar are left out in that order; across the width the properties
// panel, then the project tree, shrink to their least width and are left out. A strip is shown
// whole or not at all. A panel left out draws nothing for that frame (its begin answers false;
// end_panel is still called) and keeps the size the user gave it for a larger window.

#include <imgui.h>

namespace quillbeam::gui {

// The part of the screen not yet taken by a panel.
struct PanelLayout {
    ImVec2 min;
    ImVec2 max;
};

enum class Side { left, right };

inline constexpr float min_side_width = 96.0f;     // px
inline constexpr float min_bottom_height = 48.0f;  // px
inline constexpr float min_canvas_size = 24.0f;    // px, the central panel's sliver each way

// The work area below the main menu bar.
PanelLayout begin_panel_layout();

// A strip of the toolkit's default height (one row of widgets) at the top or bottom; empty.
void top_panel(PanelLayout& layout, const char* id);
// A top strip with a body: begins its window (close it with end_panel) and answers whether it
// is visible. It is `rows` rows of widgets high.
bool begin_top_panel(PanelLayout& layout, const char* id, int rows = 1);
// A top strip whose content is `content_height` px high (at least one row), measured before it
// begins.
bool begin_measured_top_panel(PanelLayout& layout, const char* id, float content_height);
// A bottom strip of one row with a body; close it with end_panel.
bool begin_bottom_panel(PanelLayout& layout, const char* id);
void bottom_panel(PanelLayout& layout, const char* id);

// The width inside a strip's padding, px.
float strip_inner_width(const PanelLayout& layout);

// Begins the panel's window (always close it with end_panel) and answers whether its body is
// visible. `size` is the height or width asked for, px: shown within the room there is, and
// set by dragging the handle to a size within that room.
bool resizable_bottom_panel(PanelLayout& layout, const char* id, float& height);
bool resizable_side_panel(PanelLayout& layout, const char* id, Side side, float& width);
bool central_panel(PanelLayout& layout, const char* id);
void end_panel();

}  // namespace quillbeam::gui
