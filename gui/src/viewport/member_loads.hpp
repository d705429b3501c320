#pragma once
// Member loads on the canvas, by kind: arrow rows with an outline for distributed loads (a
// dashed baseline for projected ones), single 42 px arrows for point forces, the moment
// symbol for point moments, a text for thermal loads. Loads on one member stack away from
// each other by their stacking index. A load is first laid out as a figure (screen geometry
// only, shared with the load picker), then painted with its labels.
//
// Sizes are screen pixels; intensities N/m, forces N, moments N·m, positions m.

#include <imgui.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/src/model/queries.hpp"
#include "core/src/model/records.hpp"
#include "core/src/units/mod.hpp"
#include "gui/src/state/views.hpp"
#include "gui/src/viewport/cover_mask.hpp"
#include "gui/src/viewport/load_arrows.hpp"
#include "gui/src/viewport/pen.hpp"
#include "gui/src/viewport/view.hpp"

namespace quillbeam::gui {

// px: distributed loads on one member step back by 36 px, axial rows and thermal texts
// step sideways by 16 px, projected baselines sit 26 px off the member.
inline constexpr float load_stack_step = 36.0f;
inline constexpr float axial_stack_step = 16.0f;
inline constexpr float projected_baseline_gap = 26.0f;
// px: a distributed load on a member shorter than this on screen is drawn as the band its
// arrows would fill, without arrows, with its labels. Its row has at least three arrows, here
// under 3 px apart: less than the arrow head's half-width (4 px), so the heads overlap by more
// than half and the shafts run together, and a label is many members wide.
inline constexpr float shortest_member_with_arrows = 6.0f;

// Where a member lies on screen, with its length (m) and direction (cos, sin) in the model.
struct MemberScreenGeometry {
    ImVec2 start;
    ImVec2 end;
    double length = 0.0;
    double cos = 0.0;
    double sin = 0.0;
};

// From the model's node records and their usable screen points; none when either is missing
// or not usable, or when the length is zero or not finite.
std::optional<MemberScreenGeometry> member_screen_geometry(const core::Node& start, const core::Node& end,
                                                           ImVec2 start_screen, ImVec2 end_screen);
std::optional<MemberScreenGeometry> member_screen_geometry(const core::Model& model, const CanvasView& view,
                                                           const CanvasRect& rect, core::Id member_id);

// Which loads on one member stack on each other: distributed ones (uniform, partial,
// linearly varying) share a count, thermal ones have their own, point loads never stack.
enum class StackFamily : std::uint8_t { distributed, thermal, point };
StackFamily stack_family(const core::MemberLoadKind& kind);

enum class MemberFigureKind : std::uint8_t { force, moment, thermal, distributed, projected };

// What is drawn of one member load.
struct MemberLoadFigure {
    core::Id load_id = 0;  // 0 for the case's self-weight, which is never picked
    MemberFigureKind kind = MemberFigureKind::force;
    bool ranged = false;  // a partial or linearly varying load: its ends are handles
    core::CoordinateSystem axes = core::CoordinateSystem::global;
    ImVec2 point;    // force and moment: the point on the member; thermal: the text's centre
    LoadArrow arrow;  // force
    double force = 0.0;      // N, |F|
    double mz = 0.0;         // N·m
    double delta_t_uniform = 0.0, delta_t_gradient = 0.0;  // K
    // Distributed and projected figures.
    ImVec2 a, b;  // the loaded segment on the member
    std::uint32_t first_arrow = 0, arrow_count = 0;  // in MemberLoadLayout::arrows
    std::uint32_t first_point = 0, point_count = 0;  // outline (or baseline) in MemberLoadLayout::points
    core::Vec2 q1, q2;  // the intensities the labels show, N/m: global, as entered when projected
    bool one_label = true;   // one label of both ends' intensity at spots[0]
    bool start_label = false, end_label = false;    // otherwise: a label per end
    bool start_suffix = false, end_suffix = false;  // … and which of them carries the axes note
    LabelSpot spots[2];
    ImVec2 away;  // the unit direction from the outline (or baseline) to its labels
    // On a member shorter than shortest_member_with_arrows: no arrows, only the band between
    // the arrows' tips (`band_tips`, at the first and the last outline point) and the outline,
    // with the labels.
    bool band = false;
    bool short_member = false;  // the member is shorter than that on screen, band or not
    ImVec2 band_tips[2];
};

// Label `which` of a distributed figure (0: its one label or its start's, 1: its end's): its
// spot, false when the figure has no such label; its text in the display units.
bool figure_label_spot(const MemberLoadFigure& figure, int which, LabelSpot& spot);
void figure_label_text(std::string& text, const MemberLoadFigure& figure, int which, const core::DisplayUnits& units);

// The figures of a frame with the points and arrows they share; cleared and refilled, so a
// steady frame allocates nothing.
struct MemberLoadLayout {
    std::vector<MemberLoadFigure> figures;
    std::vector<LoadArrow> arrows;
    std::vector<ImVec2> points;
    void clear() {
        figures.clear();
        arrows.clear();
        points.clear();
    }
    // The first and last outline (or baseline) point of a distributed figure.
    ImVec2 first_point(const MemberLoadFigure& figure) const { return points[figure.first_point]; }
    ImVec2 last_point(const MemberLoadFigure& figure) const {
        return points[figure.first_point + figure.point_count - 1];
    }
};

// Lays the load out on the member with stacking index `stack` and appends its figure; false
// (nothing added) when a value is not finite, the load is zero, or it lies wholly outside the
// rectangle with its margins (82 px for point loads, 40 px for thermal texts, 52 px for
// distributed rows, 40 px plus the baseline's distance for projected ones). Without `bands`
// no figure is a band: every row keeps its arrows.
bool layout_member_load(MemberLoadLayout& layout, const MemberScreenGeometry& member, const CanvasRect& rect,
                        const core::MemberLoad& load, std::uint32_t stack, bool bands = true);

// Working room for the labels of the bands a LoadBandRun paints, kept by its caller so that a
// steady frame allocates nothing.
struct BandLabelRoom {
    // The labels of one kind (`which`, as figure_label_spot) of figures one after another, in
    // one pen, their chips of one extent stepping on along a straight line, each overlapping
    // the one before: painted as their chips' union under the last label.
    struct Run {
        CanvasPen pen;
        std::uint8_t which = 0;
        Anchor anchor = anchor_centre;
        ImRect first_chip;
        ImVec2 first_at, last_at;  // the first and the last label's spots
        std::size_t count = 0;
        std::size_t last = 0;      // the figure of the last label
        std::size_t last_row = 0;  // the row of that figure, counted from the first band held
        bool open = true;          // more labels may follow
    };
    std::vector<Run> runs;  // not painted yet, in the order they began
    std::string text;
};

// The bands of distributed figures one after another, the edge of each meeting the next one's
// on a straight line, painted as one: a row of short loaded members becomes one band. Rows of
// one colour that follow one another shifted along the bands' sides by no more than their
// height (the storeys of a large frame seen whole, their bands touching or overlapping) are
// painted as the one band they cover together, with the outline of the row at its far edge:
// the other rows' outlines lie within that band, in its colour. A stack of N rows costs the
// vertices of one.
//
// With a label room, the labels follow the bands: the labels of one kind of figures one after
// another whose chips overlap along a line (each covers the text of the one before: a row's,
// or the columns' of a storey, whose rows are a member each) are painted as their chips' union
// under the last label, whole, once the band of the last one is painted; so that they cost a
// few chips and one text whatever their number. (The slivers of the others' texts are left
// out: in steps of a few pixels the one before the last would show its first glyph beside the
// last, and "20.00" would read "220.00".) Where the rows of a stack step towards the side
// their labels lie on, each row's labels lie under the next row's band or chips: only those
// that end on the last row are painted.
class LoadBandRun {
public:
    LoadBandRun() = default;
    // Covers the bands' opaque pixels in `cover` instead of painting them.
    explicit LoadBandRun(CoverMask& cover) : cover_(&cover) {}
    // Paints the bands' labels too, in `units`.
    LoadBandRun(BandLabelRoom& room, const core::DisplayUnits& units) : room_(&room), units_(&units) {
        room.runs.clear();
    }

    // Paints what is held first unless the figure's band continues it in the same colour.
    // With a painter that places texts, the figure's labels are offered at once (`first`: ahead
    // of the rest) instead of joining runs.
    void add(const CanvasPen& pen, const MemberLoadLayout& layout, const MemberLoadFigure& figure, bool first = false);
    void flush();

private:
    // A band between its arrows' tails (the outlined edge) and their tips.
    struct Band {
        ImVec2 tail_from, tail_to, tip_from, tip_to;
    };
    // Ends the row being gathered: it joins the stack or starts another.
    void close_row();
    bool stacks_on(const Band& band, int& sense) const;
    void paint_stack();
    // The figure's labels join the runs.
    void add_labels(const CanvasPen& pen, const MemberLoadLayout& layout, const MemberLoadFigure& figure);
    void end_run(int which);
    // Paints the ended runs whose last band is painted, leaving out those that end on a row of
    // the stack before `drop_to` (from `drop_from` on).
    void paint_runs(std::size_t drop_from = 0, std::size_t drop_to = 0);

    CoverMask* cover_ = nullptr;
    CanvasPen pen_;
    bool open_ = false;
    Band row_;
    ImVec2 row_away_;
    std::size_t rows_ = 0;  // rows begun; the open row is rows_ − 1
    // The stack of rows: the first and the last, shifted from one another towards their
    // tails (sense +1) or their tips (−1); 0 while the stack holds one row.
    CanvasPen stack_pen_;
    bool stacked_ = false;
    Band first_, last_;
    int sense_ = 0;
    ImVec2 stack_away_;
    std::size_t stack_first_row_ = 0, stack_last_row_ = 0;
    std::size_t painted_rows_ = 0;  // the rows before this one are painted

    BandLabelRoom* room_ = nullptr;
    const core::DisplayUnits* units_ = nullptr;
    const MemberLoadLayout* layout_ = nullptr;
    static constexpr std::size_t no_run = static_cast<std::size_t>(-1);
    std::size_t open_runs_[2] = {no_run, no_run};  // into room_->runs, for each kind
    // The last figure whose label of each kind was measured, and its extent.
    std::size_t measured_[2] = {no_run, no_run};
    ImVec2 measured_extent_[2];
};

// Paints figure `index` of the layout with its labels (`first`: offered ahead of the rest, a
// hovered load's). `text` is working room kept by the caller.
void paint_member_load(const CanvasPen& pen, const MemberLoadLayout& layout, std::size_t index,
                       const core::DisplayUnits& units, std::string& text, bool first = false);
// The labels of a distributed figure alone, in runs of member loads along their row or column.
void paint_figure_labels(const CanvasPen& pen, const MemberLoadFigure& figure, const core::DisplayUnits& units,
                         std::string& text, bool first = false);
// The box a distributed figure on a member shorter than shortest_member_with_arrows fills,
// drawn as a band or not: no text may lie on it. False for other figures.
bool figure_band_box(const MemberLoadLayout& layout, const MemberLoadFigure& figure, ImRect& box);

// One member load on its member of the model (also the tool preview's ghost).
void draw_member_load(const CanvasPen& pen, const core::Model& model, const CanvasView& view,
                      const CanvasRect& rect, const core::MemberLoad& load, std::uint32_t stack,
                      const core::DisplayUnits& units);

// The text of a distributed intensity from q1 to q2: one value when the ends are equal
// (within 1e-12 of the larger), "a … −b" when they point opposite ways, else "a … b"; the
// magnitudes with 2 decimals in the unit.
std::string member_load_value_text(core::Vec2 q1, core::Vec2 q2, core::DistributedLoadUnit unit);
void append_member_load_value_text(std::string& out, core::Vec2 q1, core::Vec2 q2, core::DistributedLoadUnit unit);

// The label with its axes note: "… (local)", "… (proj)", or unchanged for global axes.
std::string with_axes_suffix(std::string_view text, core::CoordinateSystem axes);
void append_axes_suffix(std::string& out, std::string_view text, core::CoordinateSystem axes);

// The self-weight of one member as a global uniform load: ρ·A·g, N/m.
struct SelfWeightLoad {
    core::Id member_id = 0;
    double qx = 0.0, qy = 0.0;
    friend bool operator==(const SelfWeightLoad&, const SelfWeightLoad&) = default;
};

struct SelfWeightBuffers {
    std::vector<SelfWeightLoad> loads;
    // ρ·A per (material, section) pair met in the walk, so that each section is measured once.
    struct Mass {
        core::Id material = 0, section = 0;
        std::optional<double> mass_per_length;  // kg/m; none when the section cannot be measured
    };
    std::vector<Mass> masses;
};

// Every member in ascending id whose section constants can be computed, with q = ρ·A·g,
// kept when both components are finite and not both zero; into `buffers.loads`.
void self_weight_loads(const core::Model& model, const core::Gravity& gravity, SelfWeightBuffers& buffers);
std::vector<SelfWeightLoad> self_weight_loads(const core::Model& model, const core::Gravity& gravity);

}  // namespace quillbeam::gui
