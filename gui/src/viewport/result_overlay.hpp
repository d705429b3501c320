#pragma once
// The static results and buckling modes drawn over the model on the canvas: the internal-force
// diagram of one kind, the deformed shape, the support reactions, and the one-line result
// caption (or why nothing is drawn). Diagrams lie under the deformed shape, which lies under
// the reactions. Sizes are screen pixels; values are SI.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "analysis/src/buckling.hpp"
#include "analysis/src/results.hpp"
#include "core/src/model/records.hpp"
#include "core/src/units/mod.hpp"
#include "gui/src/foundation/i18n/mod.hpp"
#include "gui/src/foundation/theme/canvas_palette.hpp"
#include "gui/src/state/result_selection.hpp"
#include "gui/src/viewport/cover_mask.hpp"
#include "gui/src/viewport/draw_capture.hpp"
#include "gui/src/viewport/flat_layer.hpp"
#include "gui/src/viewport/label_grid.hpp"
#include "gui/src/viewport/member_runs.hpp"
#include "gui/src/viewport/pen.hpp"
#include "gui/src/viewport/pixel_columns.hpp"
#include "gui/src/viewport/result_transition.hpp"
#include "gui/src/viewport/view.hpp"

namespace quillbeam::gui {

inline constexpr float diagram_height = 50.0f;  // px of the largest ordinate at size factor 1
inline constexpr float diagram_label_gap = 9.0f;  // px beyond an ordinate

// The members at each node of one model, so that reactions find their neighbours without a
// walk over all members. Rebuilt when the model's revision or size changes.
struct NodeMembers {
    const core::Model* model = nullptr;
    std::uint64_t revision = 0;
    std::size_t members = 0, nodes = 0;
    std::vector<std::pair<core::Id, core::Id>> pairs;  // (node, member), sorted

    void update(const core::Model& model);
    template <typename F>
    void for_each(core::Id node, F&& f) const {
        auto it = std::lower_bound(pairs.begin(), pairs.end(), std::pair<core::Id, core::Id>{node, 0});
        for (; it != pairs.end() && it->first == node; ++it) f(it->second);
    }
};

// The caption of the last frame, made again only when what it says changed.
struct CaptionKey {
    UiLanguage language = UiLanguage::none;
    std::size_t tag = 0;  // the ResultOverlay alternative
    analysis::CaseRef source;
    int diagram = -1;  // DiagramKind, −1 for none
    bool diagram_drawn = false;
    int deformation = 0;  // 0 not shown, 1 no displacement, 2 scaled
    double value = 0.0;   // the deformation scale, or α_cr of a buckling mode
    std::size_t mode = 0;
    friend bool operator==(const CaptionKey&, const CaptionKey&) = default;
};

struct CaptionCache {
    std::optional<CaptionKey> key;
    std::string text;
};

// The sampled shape of the buckling mode drawn last, with its largest displacement.
struct BucklingShapeCache {
    const analysis::BucklingResult* result = nullptr;
    std::uint64_t revision = 0;
    std::size_t mode = 0;
    double alpha_cr = 0.0;
    SampledDeflections shape;
    double largest = 0.0;
};

struct DiagramLabel {
    ImVec2 at;     // the label's centre, px
    double value;  // N or N·m
};

// Everything the drawing of a static result depends on. While it stays the same (and no
// transition runs) the drawing kept of the last frame is handed over again.
struct StaticDrawingKey {
    std::uint64_t copy = 0;  // ResultCopy::serial
    const core::Model* model = nullptr;
    std::uint64_t revision = 0;
    CanvasView view;
    float rect[4] = {};  // min x, min y, max x, max y, px
    ResultView settings;
    core::DisplayUnits units;
    CanvasPalette palette;
    DrawConditions conditions;
    std::uint64_t cover = 0;  // CoverMask::serial
    friend bool operator==(const StaticDrawingKey&, const StaticDrawingKey&) = default;
};

struct KeptStaticDrawing {
    std::optional<StaticDrawingKey> key;
    CapturedDrawing drawing;
    TextPlacement::Kept texts;  // what the kept drawing offered to the painter's placement
    CaptionKey caption;  // what the kept drawing's caption said
};

// Buffers kept from frame to frame so that drawing an unchanged result allocates nothing.
struct ResultOverlayBuffers {
    KeptStaticDrawing kept;
    TextPlacement texts;  // when the painter places no texts
    LabelGrid dots;  // the end dots of the deformed members drawn so far
    std::vector<DiagramLabel> diagram_labels;
    std::string text;
    std::vector<ImVec2> points;
    std::vector<ImVec2> bases, ordinates;    // one member's diagram samples on screen
    std::vector<std::uint32_t> kept_samples;  // … and those of them drawn
    std::vector<fem::DiagramPoint> blended;  // one member's samples blended from the previous result
    std::vector<ImVec2> directions;
    NodeMembers node_members;
    // The straight runs of the model's members, and what one run's diagram or deformed shape
    // is reduced from and to.
    MemberRuns runs;
    std::vector<std::uint8_t> drawn;  // per sampled member, whether its run drew it
    std::vector<RunSample> run_samples, stations;
    std::vector<ImVec2> run_points, reduced;
    std::vector<ImVec2> run_ends;  // the first and last point of each member of a deformed run
    std::vector<ImVec2> run_dots, straight;
    FlatLayer flat;  // the diagrams where they pile up
    CaptionCache caption;
    BucklingShapeCache buckling;
};

// What the drawing operations share for one frame.
struct ResultDrawContext {
    Painter painter;
    const core::Model* model = nullptr;
    CanvasView view;
    CanvasRect rect;
    CanvasPalette palette;
    core::DisplayUnits units;
    report::ReferenceMagnitudes refs;
    ResultOverlayBuffers* buffers = nullptr;
    // What is painted over the results fully opaque: a member's drawing wholly under it is
    // left out. None: nothing.
    const CoverMask* cover = nullptr;
    // Reactions of rows of supports painted as their union, the diagrams of runs of short
    // members together; off, each on its own.
    bool packed = true;

    bool hidden(std::span<const ImVec2> points, float margin) const { return cover && cover->hides(points, margin); }
};

struct ResultOverlayOutcome {
    const std::string* caption = nullptr;  // into the buffers; none when there is nothing to say
    bool animating = false;                // a transition runs: paint again soon
};

// Draws the overlay's alternative and gives its caption. Every alternative but a static result
// empties the transition; a static result advances it to `now` (s of the interface clock).
ResultOverlayOutcome draw_result_overlay(ResultDrawContext& context, const ResultOverlay& overlay,
                                         ResultTransition& transition, double now);

// The diagram of `kind` along every member with a deflection line, its largest ordinate
// 50·size px, N and V towards local +y and M on the tension side; blended from `previous`
// by t. False, and nothing drawn, when every value is negligible.
bool draw_result_diagrams(const ResultDrawContext& context, ResultCopy& shown, DiagramKind kind, float size,
                          ResultCopy* previous, double t);

// Each member's deflection line through axis point + scale × displacement at 25 stations,
// blended from the previous copy drawn at its own scale when there is one.
void draw_deformed_shape(const ResultDrawContext& context, ResultCopy& shown, double scale, ResultCopy* previous,
                         std::optional<double> previous_scale, double t);

// Reaction arrows pointing at their nodes (split into a turned support's axes) and moment
// arcs, each with its magnitude.
void draw_reactions(const ResultDrawContext& context, const analysis::CaseResult& result);

// The unit screen vectors from the node to the far ends of its members, each kept only when
// that end lies more than 0.5 px away; written to `out`.
void member_directions_at_node(const ResultDrawContext& context, core::Id node, ImVec2 point,
                               std::vector<ImVec2>& out);

// The factor that draws a mode shape whose largest displacement is `largest` at 8 % of the
// larger side of the box of the model's finite nodes (at least 1e-6 m; 1 m without nodes); a
// shape without displacement is taken as if its largest were 1.
double buckling_mode_scale(const core::Model& model, double largest);

// The mode's shape dashed over the model, its largest displacement 8 % of the model's extent;
// the caption names the mode and its α_cr. Nothing and no caption for a mode index past the
// last mode.
const std::string* draw_buckling_mode(const ResultDrawContext& context, const analysis::BucklingResult& result,
                                      std::size_t mode);

}  // namespace quillbeam::gui
