#pragma once
// What the canvas's picture shows, as one record: every input the painters of the picture
// read (the model, the view, the selection, the display flags and choices, the load case, the
// shown result, units, colours, language and fonts). Two frames with equal keys paint the same
// picture, so the second one reuses the first one's. What follows the pointer alone (the hover
// highlight, the hovered load, snap marks, previews, the probe) is no part of it.

#include <imgui.h>

#include <cstdint>
#include <optional>

#include "core/src/model/queries.hpp"
#include "core/src/model/records.hpp"
#include "core/src/units/mod.hpp"
#include "gui/src/foundation/settings.hpp"
#include "gui/src/foundation/theme/canvas_palette.hpp"
#include "gui/src/state/editing.hpp"
#include "gui/src/state/result_selection.hpp"
#include "gui/src/state/views.hpp"
#include "gui/src/viewport/draw_capture.hpp"
#include "gui/src/viewport/view.hpp"

namespace quillbeam::gui {

struct CanvasContext;

// What the result overlay shows, by identity: the alternative, the result (its place, source
// and revision) or the buckling mode, and the result view's settings.
struct ShownResultKey {
    std::size_t alternative = 0;
    const void* result = nullptr;
    analysis::CaseRef source;
    std::uint64_t revision = 0;
    std::size_t mode = 0;
    bool is_combination = false;
    core::Id missing = 0;
    ResultView view;
    friend bool operator==(const ShownResultKey&, const ShownResultKey&) = default;
};
ShownResultKey shown_result_key(const ResultOverlay& overlay);

struct CanvasPictureKey {
    std::uint64_t document = 0;  // revisions restart with each document
    const core::Model* model = nullptr;
    std::uint64_t revision = 0;
    CanvasView view;
    ImVec4 rect, clip;  // px: the canvas rectangle and the clip it is painted under
    bool show_grid = false, node_labels = false, member_labels = false, dimensions = false;
    bool hide_empty_card = false, dark = false;
    double grid_spacing = 0.0;
    core::Vec2 grid_origin;
    std::uint64_t selection = 0;       // hash of the selected items and the focused load
    std::uint64_t section_colors = 0;  // hash of the sections' colours
    CanvasPalette palette;
    core::DisplayUnits units;
    const core::LoadCase* load_case = nullptr;
    core::Id load_case_id = 0;
    NodalLoadDisplay nodal_load_display = NodalLoadDisplay::resultant;
    ShownResultKey results;
    DrawConditions conditions;
    const ImFont* font = nullptr;
    float font_size = 0.0f;
    ImTextureID texture = nullptr;

    friend bool operator==(const CanvasPictureKey& a, const CanvasPictureKey& b);
};

CanvasPictureKey canvas_picture_key(const CanvasState& state, const core::Model& model, const Selection& selection,
                                    const CanvasContext& context, const CanvasRect& rect, const ImDrawList& list,
                                    const CanvasPalette& palette);

std::uint64_t selection_hash(const Selection& selection);
std::uint64_t section_colors_hash(const std::map<core::Id, core::Rgb>* colors);

}  // namespace quillbeam::gui
