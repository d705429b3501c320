#pragma once
// The stage strip, the third strip from the top: the panel of the current stage with the
// editing tools of that stage and their options, or, in the Results stage, what the drawing
// shows of the results. The panels apply their edits themselves; the strip reports only the
// Results panel's Solve.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/src/model/records.hpp"
#include "core/src/units/mod.hpp"
#include "gui/src/app/shell_actions.hpp"
#include "gui/src/foundation/i18n/mod.hpp"
#include "gui/src/foundation/messages.hpp"
#include "gui/src/state/analysis.hpp"
#include "gui/src/state/editing.hpp"
#include "gui/src/state/views.hpp"
#include "gui/src/tree/load_tool_form.hpp"
#include "gui/src/widgets/flow_row.hpp"

namespace quillbeam::gui {

struct StageStripInput {
    ToolState& tools;
    CanvasState& canvas;
    core::Model& model;
    Selection& selection;
    const core::DisplayUnits& units;
    MessagesLog& messages;
    Stage stage = Stage::geometry;
    AnalysisStatus status = AnalysisStatus::not_run;  // without the solving flag
};

// The strip's window; its widgets remember their modes under its id.
inline constexpr const char* stage_strip_window = "quillbeam_stage_strip";

// Lays out the panel of the current stage in rows that wrap where the width does not suffice.
ToolbarAction stage_strip(const StageStripInput& input);
// The height of the rows that `stage_strip` takes in `width` px in the tallest of the states
// that the stage's tools can show: each of its tools active, each member load kind in global
// and local axes, each support preset, the direction rows showing a magnitude or components,
// with and without the buttons that apply the tool to the selected nodes or members (naming as
// many as the model has). Without the window's padding: the strip's window is given it before
// it begins, and keeps it while only the tool, its options or the selection change, so that
// the canvas below stays where it is.
float stage_strip_height(const StageStripInput& input, float width);

// `stage_strip_height` as last worked out, and what for.
struct KeptStripHeight {
    struct Key {
        Stage stage = Stage::geometry;
        float width = 0.0f;  // px
        const void* font = nullptr;
        std::array<float, 5> sizes{};  // px: the font's size, the frame padding and the item spacing
        UiLanguage language = UiLanguage::none;
        std::uint64_t document = 0;  // the document's generation: revisions restart with each
        std::uint64_t revision = 0;
        ToolState tools;
        LoadFormModes load_modes;
        core::DisplayUnits units;
        bool view3d = false;
        bool grid_origin_marked = false;
        AnalysisStatus status = AnalysisStatus::not_run;
        friend bool operator==(const Key&, const Key&) = default;
    };
    std::optional<Key> key;
    float height = 0.0f;  // px
};
// `stage_strip_height`, worked out again only when what it depends on changed: the stage, the
// width, the language or the font, the model (of the document of generation `document`), the
// tool settings or the modes the strip's widgets remember, the units, the 2D or 3D view, the
// grid origin's mark, the analysis status.
float kept_stage_strip_height(KeptStripHeight& kept, const StageStripInput& input, float width,
                              std::uint64_t document);

void geometry_panel(const StageStripInput& input);
void supports_panel(const StageStripInput& input);
void loads_panel(const StageStripInput& input);

// Toggle buttons for `tools`, the active one selected (every Member state counts as Member);
// a click on another tool makes it active in its initial state. Greyed, with the tooltip
// `toolbar-tools-3d`, unless `enabled`.
void tool_row(bool enabled, std::span<const Tool> tools, ToolState& state);
void tool_row(StripFlow& flow, bool enabled, std::span<const Tool> tools, ToolState& state);

// Grid spacing, the grid origin, labels and the two snaps; greyed with `disabled_tooltip`
// unless `enabled`.
void drawing_aids_row(bool enabled, CanvasState& canvas, core::LengthUnit unit, std::string_view disabled_tooltip);
void drawing_aids_row(StripFlow& flow, bool enabled, CanvasState& canvas, core::LengthUnit unit,
                      std::string_view disabled_tooltip);

// The grid-origin drop-down: "Grid (0,0)", with "*" while the origin is shifted or a pick is
// waiting, opening the grid-origin menu; `disabled_tooltip` while greyed.
void grid_origin_control(CanvasState& canvas, core::LengthUnit unit, std::string_view disabled_tooltip);
// Its caption ("label##id") in the current language.
const std::string& grid_origin_caption(const CanvasState& canvas);

// The limits of the grid spacing field in `unit` (0.01 m … 100 m), its drag step being the
// lower limit.
struct SpacingLimits {
    double min = 0.0;
    double max = 0.0;
};
SpacingLimits grid_spacing_limits(core::LengthUnit unit);

// The Node tool's Add node: the tool's numbers, held in `unit`, converted to metres; a new
// node, or the one already there, reported in the messages log.
void add_node_from_tool(ToolState& tools, core::Model& model, core::LengthUnit unit, MessagesLog& messages);

}  // namespace quillbeam::gui
