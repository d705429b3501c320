/*
 * Sets the active tool and the stage that goes with it in one call, changing nothing while the 3D
 * view is shown.
 */
#include "gui/src/app/tool_commands.hpp"

#include "gui/src/app/app.hpp"

namespace quillbeam::gui {

void choose_tool(App& app, Tool tool) {
    if (app.canvas.view3d_active) return;
    app.pick_mode = clipboard_pick::None{};
    app.tool_state.tool = tool;
    switch (tool) {
        case Tool::node:
        case Tool::member: app.stage = Stage::geometry; return;
        case Tool::support: app.stage = Stage::supports; return;
        case Tool::nodal_load:
        case Tool::member_load:
            app.stage = Stage::loads;
            app.canvas.show_loads = true;
            return;
        // Select keeps whatever stage is current.
        case Tool::select: return;
    }
}

}  // namespace quillbeam::gui
