#pragma once
// The toolbar, the strip below the menu bar: the four stage buttons, the 2D/3D switch, Undo
// and Redo, Solve and auto-solve, and the view controls (fit, zoom, what the drawing shows).
// It changes the view flags and the auto-solve setting itself and reports the commands that
// need the application object as a `ToolbarAction`.

#include "gui/src/app/shell_actions.hpp"
#include "gui/src/state/history.hpp"
#include "gui/src/state/views.hpp"

namespace quillbeam::gui {

// Below this width of the toolbar, px, its spacing is made compact.
inline constexpr float toolbar_compact_below = 1040.0f;

struct ToolbarInput {
    const EditHistory& history;  // Undo and Redo are enabled while their lists hold an entry
    CanvasState& canvas;
    Stage stage;
    bool& auto_solve;  // the setting in force
};

// The rows the toolbar takes in `width` px; its panel is given the height of that many rows.
int toolbar_rows(float width);

// Lays the toolbar out in the current window at the cursor; none when nothing that reports an
// action was clicked.
ToolbarAction toolbar(const ToolbarInput& input);

// The compact style (item spacing 4, button padding 5 × 4) while it lives, for a toolbar
// narrower than toolbar_compact_below; nothing otherwise.
class ToolbarStyle {
public:
    explicit ToolbarStyle(float width);
    ~ToolbarStyle();
    ToolbarStyle(const ToolbarStyle&) = delete;
    ToolbarStyle& operator=(const ToolbarStyle&) = delete;

private:
    bool compact_;
};

}  // namespace quillbeam::gui
