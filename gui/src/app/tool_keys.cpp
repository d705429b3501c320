#include "gui/src/app/tool_keys.hpp"

#include <imgui.h>

#include <array>

#include "gui/src/app/app.hpp"
#include "gui/src/tools/escape_tool.hpp"
#include "gui/src/tools/load_drag.hpp"

namespace quillbeam::gui {
namespace {

// The window system numbers letter keys by their upper-case character and Escape as 256.
constexpr int key_escape = 256;
constexpr int key_view3d = 'V';

struct ToolKey {
    int key;
    Tool tool;
};
constexpr std::array<ToolKey, 6> tool_keys{{
    {'N', Tool::node},
    {'M', Tool::member},
    {'B', Tool::member},
    {'S', Tool::support},
    {'L', Tool::nodal_load},
    {'Q', Tool::member_load},
}};

// A tool chosen by its key brings its stage along; the load tools also show the loads.
void choose_tool(App& app, Tool tool) {
    if (app.canvas.view3d_active) return;
    app.tool_state.tool = tool;  // a Member tool without a start
    switch (tool) {
        case Tool::node:
        case Tool::member: app.stage = Stage::geometry; return;
        case Tool::support: app.stage = Stage::supports; return;
        case Tool::nodal_load:
        case Tool::member_load:
            app.stage = Stage::loads;
            app.canvas.show_loads = true;
            return;
        case Tool::select: return;
    }
}

// The first that applies: the 3D view empties the selection; on the canvas a grid-origin pick
// is ended, then a load drag is cancelled, then the tool steps back.
void escape(App& app) {
    if (app.canvas.view3d_active) {
        app.selection.items.clear();
        app.selection.focused_load.reset();
        return;
    }
    if (app.canvas.picking_grid_origin) {
        app.canvas.picking_grid_origin = false;
        return;
    }
    if (cancel_load_drag(app.tool_state, app.document.project.model)) return;
    escape_tool(app.tool_state.tool, app.selection);
}

}  // namespace

void tool_key_step(App& app) {
    const ImGuiIO& io = ImGui::GetIO();
    if (io.WantTextInput || blocking_window_open(app)) return;
    if (ImGui::IsKeyPressed(key_escape)) escape(app);
    if (io.KeyCtrl) return;
    // V switches between the 2D editor and the 3D view.
    if (ImGui::IsKeyPressed(key_view3d)) {
        app.canvas.view3d_active = !app.canvas.view3d_active;
        return;
    }
    for (const ToolKey& entry : tool_keys)
        if (ImGui::IsKeyPressed(entry.key)) {
            choose_tool(app, entry.tool);
            return;  // one tool a frame: the first key of the list wins
        }
}

}  // namespace quillbeam::gui
