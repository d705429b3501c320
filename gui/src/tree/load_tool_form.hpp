#pragma once
// The load controls of the Loads stage strip: the Loads toggle with the current load case
// picker, the compact form of the active load tool with its Apply button, and Clear loads of
// the current case. They edit the tool state's templates, which the canvas clicks place.

#include <cstddef>
#include <optional>
#include <string_view>

#include "core/src/model/records.hpp"
#include "core/src/units/mod.hpp"
#include "gui/src/foundation/messages.hpp"
#include "gui/src/state/editing.hpp"
#include "gui/src/state/views.hpp"
#include "gui/src/tools/load_direction.hpp"
#include "gui/src/widgets/flow_row.hpp"

namespace quillbeam::gui {

// A combo box of the load cases ("2  Dead"); the effective current case is shown and
// highlighted, and only a pick writes `load_case`.
void current_case_picker(std::string_view id_salt, std::optional<core::Id>& load_case, const core::Model& model);

// The picker's width in a strip, px: as wide as the current case's line, within limits (a
// longer line is cut with an ellipsis).
float case_picker_width(std::optional<core::Id> load_case, const core::Model& model);
void loads_toggle(ToolState& tools, CanvasState& canvas, const core::Model& model);
void loads_toggle(StripFlow& flow, ToolState& tools, CanvasState& canvas, const core::Model& model);

// The loads Clear loads removes: those of the current case, or every load without a case.
struct CaseLoads {
    std::vector<core::Id> nodal;
    std::vector<core::Id> member;
};
CaseLoads current_case_loads(const core::Model& model, std::optional<core::Id> load_case);
// How many they are, counted without listing them.
std::size_t current_case_load_count(const core::Model& model, std::optional<core::Id> load_case);

void load_case_tool_header(ToolState& tools, const CanvasState& canvas, core::Model& model, MessagesLog& messages);
// The same on a strip's rows, with the `count` of the loads it would remove worked out by the
// caller (`current_case_load_count`).
void load_case_tool_header(StripFlow& flow, ToolState& tools, const CanvasState& canvas, core::Model& model,
                           std::size_t count, MessagesLog& messages);

// Six kind tiles in the interface order; the index of the tile clicked this frame.
std::optional<int> member_load_kind_picker(int index);
std::optional<int> member_load_kind_picker(StripFlow& flow, int index);

// "Load case" and the picker, or the hint that the first load creates one.
void load_case_row(ToolState& tools, const core::Model& model);

// What the strip's load form lays itself out by beside the tool state: the choices its
// direction rows remember, read in the current id stack (that of the strip's window).
struct LoadFormModes {
    std::optional<LoadDirectionChoice> nodal, member_udl, member_force;
    friend bool operator==(const LoadFormModes&, const LoadFormModes&) = default;
};
LoadFormModes load_form_modes();

// Draws nothing unless a load tool is active and the 2D view is shown.
// The nodal load tool's form: the force, Mz, Options… with the Tool panel, Apply; the member
// load tool's: the kind tiles, the axes, the values, Options…, Apply.
void load_tool_form(ToolState& tools, const CanvasState& canvas, core::Model& model, Selection& selection,
                    const core::DisplayUnits& units, MessagesLog& messages);
// How the form is laid out on a strip: its Apply button naming `apply_counts` nodes or members
// (not shown for 0), the selected ones or as many as the strip's height is measured for; its
// direction rows as they are, or with `as_components` as once their components are asked for.
struct LoadFormShown {
    SelectedCounts apply_counts;
    bool as_components = false;
};
// The same on a strip's rows, laid out as `shown`.
void load_tool_form(StripFlow& flow, ToolState& tools, const CanvasState& canvas, core::Model& model,
                    Selection& selection, const LoadFormShown& shown, const core::DisplayUnits& units,
                    MessagesLog& messages);

}  // namespace quillbeam::gui
