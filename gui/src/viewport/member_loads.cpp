/*
 * Turns the loads on structural members into screen figures and paints them, in two separate
 * steps. Layout checks a load, drops what is off the canvas and appends arrows and outline points
 * to arrays shared by all figures of a layout; each figure keeps start indices and counts into
 * them, and painting reads these back. Distributed loads on very short members can become filled
 * bands, which a run object joins into rows and rows into stacks before painting, so it has to be
 * flushed after the last band. The end of the code derives self-weight loads from material,
 * section and gravity.
 */
#include "gui/src/viewport/member_loads.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/src/model/member_section.hpp"
#include "core/src/model/reverse.hpp"
#include "core/src/overloaded.hpp"
#include "gui/src/foundation/i18n/mod.hpp"

namespace quillbeam::gui {
namespace {

constexpr float point_load_margin = 82.0f;   // px around the canvas where point loads are laid out
constexpr float thermal_margin = 40.0f;      // px
constexpr float row_margin = 52.0f;          // px
constexpr float projected_margin = 40.0f;    // px, beyond the baseline's own distance
constexpr float thermal_offset = 12.0f;      // px to the right of the member
constexpr float arrow_row_length = 26.0f;    // px, the arrows of the larger end
constexpr float axial_row_length = 15.6f;    // px, the arrows of a row along the member
constexpr float shortest_row_arrow = 3.0f;   // px; shorter arrows are left out
constexpr float shortest_baseline_arrow = 7.0f;  // px
// An angle of about 5.7 degrees between load and member is the limit, since cos 5.7° is roughly
// 0.995.
constexpr double axial_alignment = 0.995;    // |u·n| above which a row runs along its member
constexpr double equal_ends = 1e-12;         // relative to the larger end's magnitude
constexpr float same_edge = 0.01f;           // px: a band's end edge is the next one's start edge
constexpr float off_line = 0.25f;            // px a band may bend off its run's line
constexpr float opaque_inset = 0.51f;        // px inside a filled polygon's edges where it is opaque

template <typename... Values>
bool finite(Values... values) {
    // The fold stops at the first NaN or infinity, so one bad component rejects the whole load.
    return (std::isfinite(values) && ...);
}

// Checked before any layout, so NaN never reaches the pixel arithmetic. Each load kind needs its
// own lambda here: without a matching one std::visit does not compile.
bool finite_values(const core::MemberLoadKind& kind) {
    return std::visit(core::Overloaded{
                          [](const core::UniformLoad& l) { return finite(l.qx, l.qy); },
                          [](const core::PartialUniformLoad& l) { return finite(l.start, l.end, l.qx, l.qy); },
                          [](const core::LinearlyVaryingLoad& l) {
                              return finite(l.start, l.end, l.qx_start, l.qy_start, l.qx_end, l.qy_end);
                          },
                          [](const core::ConcentratedForceLoad& l) { return finite(l.position, l.fx, l.fy); },
                          [](const core::ThermalLoad& l) { return finite(l.delta_t_uniform, l.delta_t_gradient); },
                          [](const core::ConcentratedMomentLoad& l) { return finite(l.position, l.mz); },
                      },
                      kind);
}

// The end intensities of a distributed load as entered, before any turning or projection.
std::pair<core::Vec2, core::Vec2> entered_ends(const core::MemberLoadKind& kind) {
    if (const auto* l = std::get_if<core::UniformLoad>(&kind)) return {{l->qx, l->qy}, {l->qx, l->qy}};
    if (const auto* l = std::get_if<core::PartialUniformLoad>(&kind)) return {{l->qx, l->qy}, {l->qx, l->qy}};
    if (const auto* l = std::get_if<core::LinearlyVaryingLoad>(&kind))
        return {{l->qx_start, l->qy_start}, {l->qx_end, l->qy_end}};
    return {};
}

double magnitude(core::Vec2 v) { return std::hypot(v.x, v.y); }

// t is a fraction of the way from a to b and is not clamped: 0 gives a, 1 gives b, and 1.5 would
// land beyond b.
ImVec2 along(ImVec2 a, ImVec2 b, double t) { return a + (b - a) * static_cast<float>(t); }

// Compares the bounding box of the segment, not the segment itself. A diagonal that passes a
// corner of the canvas may still count as meeting it, which costs some work but never drops a
// visible figure within the margin.
bool box_meets(const CanvasRect& rect, ImVec2 a, ImVec2 b, float margin) {
    return std::max(a.x, b.x) + margin >= rect.min.x && std::min(a.x, b.x) - margin <= rect.max.x &&
           std::max(a.y, b.y) + margin >= rect.min.y && std::min(a.y, b.y) - margin <= rect.max.y;
}

float length(ImVec2 v) { return std::hypot(v.x, v.y); }

// The pieces of the axes notes around the value, per language.
struct AxesNotes {
    std::string local_before, local_after, projected_before, projected_after;
};

// Each message is translated with a control character in place of the value and then cut at that
// character, so a language may put the note before the value, after it, or on both sides. If a
// translation leaves the value out, find returns npos, the whole text becomes the part before and
// the part after is empty.
AxesNotes axes_notes() {
    constexpr std::string_view marker = "\x1f";
    const auto split = [&](const char* id, std::string& before, std::string& after) {
        const std::string text = translate_args(id, {{"value", std::string(marker)}});
        const std::size_t at = text.find(marker);
        before = text.substr(0, at);
        after = at == std::string::npos ? std::string() : text.substr(at + marker.size());
    };
    AxesNotes notes;
    split("canvas-load-local", notes.local_before, notes.local_after);
    split("canvas-load-projected", notes.projected_before, notes.projected_after);
    return notes;
}

// The text before and after the value for these axes (none for global ones).
std::pair<std::string_view, std::string_view> axes_note(core::CoordinateSystem axes) {
    // The returned views point into these strings and own nothing, so callers append them at once
    // and do not keep them.
    const AxesNotes& notes = per_language_texts<axes_notes>();
    switch (axes) {
        case core::CoordinateSystem::local: return {notes.local_before, notes.local_after};
        case core::CoordinateSystem::global_projected: return {notes.projected_before, notes.projected_after};
        case core::CoordinateSystem::global: break;
    }
    return {};
}

// Appends the outline points and arrows of one distributed load and fills in its figure.
// Intensities at the two ends come from shape, already resolved for this member, while load
// supplies the axes and the values as entered. The figure itself is pushed by the caller, only
// when this returns true.
bool lay_out_distributed(MemberLoadLayout& layout, MemberLoadFigure& figure, const MemberScreenGeometry& member,
                         ImVec2 n, const CanvasRect& rect, const core::MemberLoad& load,
                         const core::member_load_geometry::Distributed& shape, std::uint32_t stack, bool bands) {
    const ImVec2 a = along(member.start, member.end, shape.from);
    const ImVec2 b = along(member.start, member.end, shape.to);
    // Judged on the whole member, not on the loaded part: a 5 px partial load on a long member
    // still gets arrows. The flag is kept even when bands are off, because figure_band_box relies
    // on it.
    figure.short_member = length(member.end - member.start) < shortest_member_with_arrows;
    figure.band = bands && figure.short_member;
    const core::Vec2 q1 = shape.at_from, q2 = shape.at_to;
    const double m1 = magnitude(q1), m2 = magnitude(q2), m = std::max(m1, m2);
    // The direction is taken from the larger end, as the other may be zero and have none. For ends
    // 0 and 5 that is the second; on a tie the first is used.
    const core::Vec2 r = m2 > m1 ? q2 : q1;
    const auto u_found = screen_direction(r.x, r.y);
    if (!u_found) return false;
    const ImVec2 u = *u_found;
    figure.a = a;
    figure.b = b;
    // Indices rather than pointers, because both vectors may reallocate while later loads are laid
    // out.
    figure.first_arrow = static_cast<std::uint32_t>(layout.arrows.size());
    figure.first_point = static_cast<std::uint32_t>(layout.points.size());
    const float b_index = static_cast<float>(stack);

    if (load.coordinate_system == core::CoordinateSystem::global_projected) {
        // Arrows parallel to the screen axis nearer to the load, from a straight baseline.
        figure.kind = MemberFigureKind::projected;
        const float gap = projected_baseline_gap + load_stack_step * b_index;
        const bool vertical = std::abs(u.y) >= std::abs(u.x);
        // The row is measured across the arrows, so a steep member under a vertical load gets
        // arrows for its horizontal extent only.
        const float span = vertical ? std::abs(a.x - b.x) : std::abs(a.y - b.y);
        const bool towards_plus = vertical ? u.y >= 0.0f : u.x >= 0.0f;
        // Screen y grows downwards. With ends at y = 200 and 260 and a load pointing down, the
        // baseline lies at 200 - gap, clear of the higher end, and the arrows to the lower end are
        // 60 px longer. A load pointing up puts it at 260 + gap instead.
        const float base = vertical ? (towards_plus ? std::min(a.y, b.y) - gap : std::max(a.y, b.y) + gap)
                                    : (towards_plus ? std::min(a.x, b.x) - gap : std::max(a.x, b.x) + gap);
        const ImVec2 away = vertical ? ImVec2(0.0f, towards_plus ? -1.0f : 1.0f)
                                     : ImVec2(towards_plus ? -1.0f : 1.0f, 0.0f);
        // The gap is part of the margin because the baseline can be visible while the member
        // itself is just outside the canvas.
        if (!box_meets(rect, a, b, projected_margin + gap)) return false;
        const int c = arrow_row_intervals(span);
        segment_points(a, b, c, layout.points);
        // The points start out on the member and each is replaced by its foot on the baseline, so
        // afterwards the stored outline is the baseline and only the arrows and band tips remember
        // where the member was.
        for (std::size_t i = figure.first_point; i < layout.points.size(); ++i) {
            const ImVec2 p = layout.points[i];
            const ImVec2 q = vertical ? ImVec2(p.x, base) : ImVec2(base, p.y);
            const float l = length(p - q);
            // The length test also guards the division by l. A shorter arrow is left out and its
            // tip falls back onto the baseline.
            const ImVec2 tip = l >= shortest_baseline_arrow ? p - (p - q) / l * arrow_tip_gap : q;
            if (l >= shortest_baseline_arrow && !figure.band) layout.arrows.push_back({q, tip});
            if (i == figure.first_point) figure.band_tips[0] = tip;
            figure.band_tips[1] = tip;
            layout.points[i] = q;
        }
        figure.point_count = static_cast<std::uint32_t>(layout.points.size()) - figure.first_point;
        figure.arrow_count = static_cast<std::uint32_t>(layout.arrows.size()) - figure.first_arrow;
        // The labels show the numbers the user entered, since the axes note beside them says that
        // they apply to the projected length.
        const auto [e1, e2] = entered_ends(load.kind);
        figure.q1 = e1;
        figure.q2 = e2;
        figure.away = away;
        // With 5 points the label sits at index 2, the exact middle; with 4 points it is also
        // index 2, one half step past it.
        figure.spots[0] = label_beyond(layout.points[figure.first_point + figure.point_count / 2], away);
        return true;
    }

    figure.kind = MemberFigureKind::distributed;
    // Dot product of the load direction and the member direction. A member whose ends share one
    // pixel has n = (0, 0), which gives 0 and so never counts as axial.
    const double along_member = static_cast<double>(u.x) * n.x + static_cast<double>(u.y) * n.y;
    const bool axial = std::abs(along_member) > axial_alignment;
    const ImVec2 right(-n.y, n.x);  // to the right of the member's direction on screen
    // Arrows along the member would lie on top of it, so even the first axial row moves one step
    // sideways. Other rows step back against their arrows, and the first of them, with index 0,
    // stays on the member.
    const ImVec2 shift = axial ? right * (axial_stack_step * (b_index + 1.0f)) : u * (-load_stack_step * b_index);
    const float scale = axial ? axial_row_length : arrow_row_length;
    const ImVec2 a1 = a + shift, b1 = b + shift;
    if (!box_meets(rect, a1, b1, row_margin)) return false;
    const int c = arrow_row_intervals(length(b1 - a1));
    segment_points(a1, b1, c, layout.points);
    for (int i = 0; i <= c; ++i) {
        // A reference into layout.points, valid because the loop appends to the arrows only.
        // Adding points here could leave it dangling.
        ImVec2& p = layout.points[figure.first_point + static_cast<std::size_t>(i)];
        // Set before the checks below, so that an end with zero intensity, which leaves the loop
        // body early, still has a tip for the band: the point on the row itself.
        if (i == 0 || i == c) figure.band_tips[i == 0 ? 0 : 1] = p;
        const double t = static_cast<double>(i) / c;
        // Interpolated by component, not by length, so loads that turn round pass through zero.
        // Ends of 10 and -10 give 0 in the middle, where the outline crosses the row.
        const core::Vec2 q{q1.x + (q2.x - q1.x) * t, q1.y + (q2.y - q1.y) * t};
        const double size = magnitude(q);
        if (!(size > 0.0) || !std::isfinite(size)) continue;  // the outline meets the row here
        const auto ui = screen_direction(q.x, q.y);
        if (!ui) continue;
        // Arrows scale with the larger end: for ends 0 and 10 across the member, the middle
        // intensity 5 gives 5 / 10 * 26 = 13 px. An intensity of 1 gives 2.6 px, too short for an
        // arrow, yet its outline point still moves.
        const float l = static_cast<float>(size / m * scale);
        const ImVec2 tip = p - *ui * arrow_tip_gap;
        const ImVec2 tail = tip - *ui * l;
        if (l >= shortest_row_arrow && !figure.band) layout.arrows.push_back({tail, tip});
        if (i == 0 || i == c) figure.band_tips[i == 0 ? 0 : 1] = tip;
        p = tail;
    }
    figure.point_count = static_cast<std::uint32_t>(layout.points.size()) - figure.first_point;
    figure.arrow_count = static_cast<std::uint32_t>(layout.arrows.size()) - figure.first_arrow;
    figure.q1 = q1;
    figure.q2 = q2;

    const ImVec2 away = axial ? right : ImVec2(-u.x, -u.y);
    figure.away = away;
    const double tolerance = equal_ends * m;
    // The difference of the vectors is compared, not their magnitudes, so 5 down and 5 up count as
    // different ends and get a label each.
    if (magnitude({q1.x - q2.x, q1.y - q2.y}) <= tolerance) {
        figure.spots[0] = label_beyond(layout.points[figure.first_point + figure.point_count / 2], away);
        return true;
    }
    figure.one_label = false;
    // An end that is zero next to the other one gets no label. A load rising from 0 to 5 has a
    // tolerance of 5e-12 and is labelled at its end only.
    figure.start_label = m1 > tolerance;
    figure.end_label = m2 > tolerance;
    // Exact comparison works because m is a copy of m1 or m2. The axes note goes to the larger
    // end, or to both when they are the same size.
    figure.start_suffix = m1 == m;
    figure.end_suffix = m2 == m;
    figure.spots[0] = label_beyond(layout.first_point(figure), away);
    figure.spots[1] = label_beyond(layout.last_point(figure), away);
    return true;
}

// "ΔT 20 K", or "ΔT 20 K, gradient -5 K" when there is a gradient; K with at most 2 decimals.
std::string thermal_text(double uniform, double gradient) {
    std::vector<MessageArg> args;
    args.push_back({"uniform", core::compact_number(uniform)});
    if (gradient == 0.0) return translate_args("canvas-load-thermal-uniform", args);
    args.push_back({"gradient", core::compact_number(gradient)});
    return translate_args("canvas-load-thermal", args);
}

void paint_label(const CanvasPen& pen, const LabelSpot& spot, std::string_view text, TextRole role = {}) {
    draw_anchored_text(pen, spot.at.x, spot.at.y, spot.anchor, text, role);
}

// `text` := the value's label: the value written by `value`, with the axes note when `note`.
template <typename Value>
void label_text(std::string& text, core::CoordinateSystem axes, bool note, Value&& value) {
    // The callback appends straight into the caller's string, so one buffer can serve many labels
    // in turn.
    text.clear();
    const auto [before, after] = note ? axes_note(axes) : std::pair<std::string_view, std::string_view>{};
    text += before;
    value(text);
    text += after;
}

// Measures to the endless line through a and b, not to the segment: for a = (0, 0), b = (10, 0)
// and p = (20, 3) the result is 3. If a and b coincide there is no line, and the distance to a is
// returned.
float distance_to_line(ImVec2 p, ImVec2 a, ImVec2 b) {
    const ImVec2 d = b - a;
    const float l = length(d);
    if (!(l > 0.0f)) return length(p - a);
    return std::abs((p.x - a.x) * d.y - (p.y - a.y) * d.x) / l;
}

// Whether label `which` of figures a and b reads the same.
bool same_label_text(const MemberLoadFigure& a, const MemberLoadFigure& b, int which) {
    // Compares what figure_label_text reads, without formatting anything. With two labels only
    // magnitudes matter, because the direction does not show in their text.
    if (a.one_label != b.one_label || a.axes != b.axes) return false;
    if (a.one_label) return a.q1 == b.q1 && a.q2 == b.q2;
    if (which == 0) return magnitude(a.q1) == magnitude(b.q1) && a.start_suffix == b.start_suffix;
    return magnitude(a.q2) == magnitude(b.q2) && a.end_suffix == b.end_suffix;
}

}  // namespace

// Takes the bands in drawing order and extends the open row while each one starts where the row
// ends. The row is not painted here while it is open; that happens once a later band or flush
// closes it.
void LoadBandRun::add(const CanvasPen& pen, const MemberLoadLayout& layout, const MemberLoadFigure& figure,
                      bool first) {
    const ImVec2 tail_first = layout.first_point(figure), tail_last = layout.last_point(figure);
    const ImVec2 tip_first = figure.band_tips[0], tip_last = figure.band_tips[1];
    // The start edge must meet the row's end edge within 0.01 px, and the far corners must lie
    // within 0.25 px of the row's own tail and tip lines. Those lines run to the latest end, so
    // they shift slightly with every band joined.
    const bool continues = open_ && pen_ == pen && length(tail_first - row_.tail_to) <= same_edge &&
                           length(tip_first - row_.tip_to) <= same_edge &&
                           distance_to_line(tail_last, row_.tail_from, row_.tail_to) <= off_line &&
                           distance_to_line(tip_last, row_.tip_from, row_.tip_to) <= off_line;
    if (continues) {
        row_.tail_to = tail_last;
        row_.tip_to = tip_last;
    } else {
        // Has to come before the fields below are overwritten: it reads the pen, the label side
        // and the row number of the row that is ending.
        close_row();
        pen_ = pen;
        open_ = true;
        row_ = {tail_first, tail_last, tip_first, tip_last};
        row_away_ = figure.away;
        ++rows_;
    }
    if (!room_) return;
    // Placed labels are painted over every band: they are offered one by one.
    if (pen.painter.texts) paint_figure_labels(pen, figure, *units_, room_->text, first);
    else add_labels(pen, layout, figure);
}

void LoadBandRun::add_labels(const CanvasPen& pen, const MemberLoadLayout& layout, const MemberLoadFigure& figure) {
    // Label runs store figure indices and look them up in this layout when they are painted, so it
    // has to stay alive until then.
    layout_ = &layout;
    // Pointer subtraction, valid only when the figure is an element of layout.figures and not a
    // copy.
    const auto index = static_cast<std::size_t>(&figure - layout.figures.data());
    std::vector<BandLabelRoom::Run>& runs = room_->runs;
    for (const int which : {0, 1}) {
        LabelSpot spot;
        if (!figure_label_spot(figure, which, spot)) {
            end_run(which);
            continue;
        }
        // Equal loads one after another are measured once.
        std::size_t& measured = measured_[which];
        if (measured == no_run || !same_label_text(layout.figures[measured], figure, which)) {
            figure_label_text(room_->text, figure, which, *units_);
            measured_extent_[which] = label_extent(room_->text);
            measured = index;
        }
        const ImRect chip = label_chip(spot.at, spot.anchor, measured_extent_[which]);
        if (const std::size_t open = open_runs_[which]; open != no_run) {
            BandLabelRoom::Run& run = runs[open];
            // The step from the previous label decides whether this one overlaps it, and the line
            // from the first label gives the run its direction.
            const ImVec2 step = spot.at - run.last_at, size = chip.GetSize(), run_size = run.first_chip.GetSize();
            const ImVec2 line = run.last_at - run.first_at;
            // Along the run's line, the same way, and overlapping the chip before.
            const bool on_line =
                run.count < 2 || (std::abs(line.x * step.y - line.y * step.x) <= off_line * length(line) &&
                                  line.x * step.x + line.y * step.y > 0.0f);
            // Only the last label of a run has its text painted, the others being reduced to
            // chips, so it is enough that the chips match in size; the texts may differ. A step of
            // 0.01 px or less is refused, and a step smaller than the chip in both directions
            // means that the two overlap.
            if (run.pen == pen && spot.anchor == run.anchor && std::abs(size.x - run_size.x) <= same_edge &&
                std::abs(size.y - run_size.y) <= same_edge && length(step) > same_edge && std::abs(step.x) < size.x &&
                std::abs(step.y) < size.y && on_line) {
                run.last_at = spot.at;
                run.last = index;
                run.last_row = rows_ - 1;
                ++run.count;
                continue;
            }
            end_run(which);
        }
        // Read after end_run, which may paint and remove finished runs and so change the size of
        // the vector.
        open_runs_[which] = runs.size();
        runs.push_back({pen, static_cast<std::uint8_t>(which), spot.anchor, chip, spot.at, spot.at, 1, index, rows_ - 1,
                        true});
    }
}

// Safe to call with no open run, as the exchange then yields no_run. Closing a run may make it
// ready to paint, so the pending ones are gone through at once.
void LoadBandRun::end_run(int which) {
    const std::size_t open = std::exchange(open_runs_[which], no_run);
    if (open == no_run) return;
    room_->runs[open].open = false;
    paint_runs();
}

// Whether `band` continues the stack: the last row moved by one shift along its sides, by no
// more than its height at either end, in the stack's sense (returned in `sense`).
bool LoadBandRun::stacks_on(const Band& band, int& sense) const {
    if (!stacked_ || stack_pen_ != pen_) return false;
    const Band& last = last_;
    const ImVec2 shift = band.tip_from - last.tip_from;
    // All four corners must have moved alike; a row of another length or height starts a new
    // stack.
    if (length(band.tip_to - last.tip_to - shift) > same_edge || length(band.tail_from - last.tail_from - shift) > same_edge ||
        length(band.tail_to - last.tail_to - shift) > same_edge)
        return false;
    const ImVec2 sides[] = {last.tail_from - last.tip_from, last.tail_to - last.tip_to};
    sense = 0;
    for (const ImVec2 side : sides) {
        const float height = length(side);
        // A band that tapers to nothing at one end has no side there to measure along, so it never
        // joins a stack.
        if (!(height > 0.0f)) return false;
        const float along = (shift.x * side.x + shift.y * side.y) / height;
        // The shift is split into a part across the side and a part along it. With a height of 26
        // px, a shift of 20 along the side overlaps by 6 px and is accepted, while 30 would leave
        // a gap of 4 px and is refused. A row on the same spot as the last is refused too.
        if (std::abs(shift.x * side.y - shift.y * side.x) / height > off_line || !(std::abs(along) <= height) ||
            !(std::abs(along) > same_edge))
            return false;
        const int s = along > 0.0f ? 1 : -1;
        if (sense != 0 && s != sense) return false;
        sense = s;
    }
    // Any sense will do for the second row of a stack, which then fixes it for the rows after.
    return sense_ == 0 || sense == sense_;
}

void LoadBandRun::close_row() {
    if (!std::exchange(open_, false)) return;
    int sense = 0;
    // A joined stack is bounded by its first and last rows alone, so only last_ needs to move on
    // and the rows between are not kept.
    if (stacks_on(row_, sense)) {
        last_ = row_;
        sense_ = sense;
        stack_last_row_ = rows_ - 1;
        return;
    }
    paint_stack();  // the rows before this one
    stacked_ = true;
    stack_pen_ = pen_;
    first_ = last_ = row_;
    // Zero means that no second row has fixed a sense yet.
    sense_ = 0;
    stack_away_ = row_away_;
    stack_first_row_ = stack_last_row_ = rows_ - 1;
}

// Label runs are closed first, because paint_runs keeps open ones back; in the other order the
// last labels would not be painted along with the final stack.
void LoadBandRun::flush() {
    if (room_) {
        end_run(0);
        end_run(1);
    }
    close_row();
    paint_stack();
}

void LoadBandRun::paint_stack() {
    if (!std::exchange(stacked_, false)) return;
    // Towards their tails the last row's tails bound the stack, towards their tips the first's.
    const Band& tails = sense_ > 0 ? last_ : first_;
    const Band& tips = sense_ > 0 ? first_ : last_;
    // The corners go round the outline, down the tails and back along the tips. Listing both edges
    // in the same direction would make the sides cross.
    const ImVec2 band[] = {tails.tail_from, tails.tail_to, tips.tip_to, tips.tip_from};
    if (cover_) {
        // The fill fades over its outer half pixel inside the edges; within, it is opaque.
        if (stack_pen_.color.a == 255) cover_->cover_convex(band, opaque_inset);
        // With a cover the stack only reports the area it hides, and only if its colour is fully
        // opaque; neither band nor labels are painted.
        return;
    }
    stack_pen_.painter.fill_convex(band, stack_pen_.color);
    stack_pen_.painter.line(tails.tail_from, tails.tail_to, load_stroke_width(stack_pen_.color), stack_pen_.color);
    if (!room_) return;
    // Rows with a number below this are on the canvas, so labels that end on them can now go over
    // them.
    painted_rows_ = stack_last_row_ + 1;
    // Stepping towards their labels, the rows lay each row's labels under the next one's band
    // or chips; stepping away, or beside them, each row's labels lie over the rows before.
    const ImVec2 side = first_.tail_from - first_.tip_from;
    const float height = length(side);
    // Sense is positive when rows step from tips to tails. The labels must also lie mostly that
    // way, with more than half of their direction along the side.
    const bool towards_labels =
        sense_ > 0 && height > 0.0f && (side.x * stack_away_.x + side.y * stack_away_.y) / height > 0.5f;
    // In a stack of rows 4 to 6, runs ending on row 4 or 5 are dropped as hidden and those ending
    // on row 6 are painted.
    if (towards_labels) paint_runs(stack_first_row_, stack_last_row_);
    else paint_runs();
}

// Paints the finished runs whose rows are all painted, in the order they were opened, and moves
// the others to the front of the vector for a later call. Runs last seen on a row from drop_from
// up to, but not including, drop_to are discarded.
void LoadBandRun::paint_runs(std::size_t drop_from, std::size_t drop_to) {
    std::vector<BandLabelRoom::Run>& runs = room_->runs;
    const std::vector<MemberLoadFigure>& figures = layout_->figures;
    std::string& text = room_->text;
    std::size_t kept = 0;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const BandLabelRoom::Run& run = runs[r];
        if (run.open || run.last_row >= painted_rows_) {
            // Keeping a run may change its index, so the record of the open run has to follow it,
            // or add_labels would extend the wrong one.
            if (run.open) open_runs_[run.which] = kept;
            runs[kept++] = run;
            continue;
        }
        if (run.last_row >= drop_from && run.last_row < drop_to) continue;
        // The chips are spaced evenly by the mean step. Five labels from x = 100 to x = 140 give a
        // step of 10 and four chips, and the label of the last figure completes the run.
        if (run.count >= 2)
            paint_chip_run(run.pen, run.first_chip, (run.last_at - run.first_at) / static_cast<float>(run.count - 1),
                           run.count - 1);
        LabelSpot spot;
        if (!figure_label_spot(figures[run.last], run.which, spot)) continue;
        figure_label_text(text, figures[run.last], run.which, *units_);
        paint_label(run.pen, spot, text);
    }
    runs.resize(kept);
}

std::optional<MemberScreenGeometry> member_screen_geometry(const core::Node& start, const core::Node& end,
                                                           ImVec2 start_screen, ImVec2 end_screen) {
    if (!usable(start_screen) || !usable(end_screen)) return std::nullopt;
    const double l = core::distance(start.x, start.y, end.x, end.y);
    // A member whose nodes coincide has no direction, and dividing by its length would give NaN
    // for the cosine and sine.
    if (!std::isfinite(l) || l == 0.0) return std::nullopt;
    return MemberScreenGeometry{start_screen, end_screen, l, (end.x - start.x) / l, (end.y - start.y) / l};
}

// Looks up the member and its two nodes by id and returns nothing if one is missing or a node has
// no usable point on the canvas, so callers need no checks of their own.
std::optional<MemberScreenGeometry> member_screen_geometry(const core::Model& model, const CanvasView& view,
                                                           const CanvasRect& rect, core::Id member_id) {
    const auto member = model.members.find(member_id);
    if (member == model.members.end()) return std::nullopt;
    const auto start = model.nodes.find(member->second.start_node);
    const auto end = model.nodes.find(member->second.end_node);
    if (start == model.nodes.end() || end == model.nodes.end()) return std::nullopt;
    const auto a = node_point(view, rect, start->second);
    const auto b = node_point(view, rect, end->second);
    if (!a || !b) return std::nullopt;
    return member_screen_geometry(start->second, end->second, *a, *b);
}

StackFamily stack_family(const core::MemberLoadKind& kind) {
    if (std::holds_alternative<core::ThermalLoad>(kind)) return StackFamily::thermal;
    if (std::holds_alternative<core::ConcentratedForceLoad>(kind) ||
        std::holds_alternative<core::ConcentratedMomentLoad>(kind))
        return StackFamily::point;
    return StackFamily::distributed;
}

// Returns true exactly when one figure was added at the back of layout.figures. A load that is not
// finite, has no effect to draw or lies off the canvas returns false and leaves the layout as it
// was.
bool layout_member_load(MemberLoadLayout& layout, const MemberScreenGeometry& member, const CanvasRect& rect,
                        const core::MemberLoad& load, std::uint32_t stack, bool bands) {
    if (!finite_values(load.kind)) return false;
    ImVec2 n = member.end - member.start;
    if (const float l = length(n); l > 0.0f) n = n / l;
    MemberLoadFigure figure;
    figure.load_id = load.id;
    figure.axes = load.coordinate_system;
    figure.ranged = std::holds_alternative<core::PartialUniformLoad>(load.kind) ||
                    std::holds_alternative<core::LinearlyVaryingLoad>(load.kind);
    const core::MemberLoadGeometry shape = core::member_load_local(load, member.length, member.cos, member.sin);
    const CanvasRect near_points = rect.grown(point_load_margin);
    using namespace core::member_load_geometry;
    const bool laid_out = std::visit(
        core::Overloaded{
            [&](const Force& f) {
                figure.kind = MemberFigureKind::force;
                figure.force = std::hypot(f.gx, f.gy);
                const auto u = screen_direction(f.gx, f.gy);
                // Finite components can still overflow in hypot, so the result is tested again. A
                // zero force has no direction and is not drawn.
                if (!(figure.force > 0.0) || !std::isfinite(figure.force) || !u) return false;
                figure.point = along(member.start, member.end, f.at);
                if (!near_points.contains(figure.point)) return false;
                figure.arrow = force_arrow(figure.point, *u);
                return true;
            },
            [&](const Moment& mo) {
                figure.kind = MemberFigureKind::moment;
                figure.mz = mo.mz;
                if (mo.mz == 0.0) return false;
                figure.point = along(member.start, member.end, mo.at);
                return near_points.contains(figure.point);
            },
            [&](const Thermal& t) {
                figure.kind = MemberFigureKind::thermal;
                figure.delta_t_uniform = t.delta_t_uniform;
                figure.delta_t_gradient = t.delta_t_gradient;
                const ImVec2 middle = (member.start + member.end) * 0.5f;
                // Only the middle of the member counts, since the text is placed there; a long
                // member whose middle is off the canvas shows no temperature label.
                if (!rect.grown(thermal_margin).contains(middle)) return false;
                figure.point = middle + ImVec2(-n.y, n.x) * (thermal_offset + axial_stack_step * static_cast<float>(stack));
                return true;
            },
            [&](const Distributed& d) {
                // Sizes before the attempt, used to cut both arrays back if the load is refused,
                // so no entries remain that belong to no figure.
                const std::size_t arrows = layout.arrows.size(), points = layout.points.size();
                if (lay_out_distributed(layout, figure, member, n, rect, load, d, stack, bands)) return true;
                layout.arrows.resize(arrows);
                layout.points.resize(points);
                return false;
            },
        },
        shape);
    if (laid_out) layout.figures.push_back(figure);
    return laid_out;
}

// Paints one laid-out figure. text is a scratch buffer whose contents are overwritten, so a caller
// painting many loads can pass the same string each time.
void paint_member_load(const CanvasPen& pen, const MemberLoadLayout& layout, std::size_t index,
                       const core::DisplayUnits& units, std::string& text, bool first) {
    TextRole alone;
    alone.first = first;
    const MemberLoadFigure& figure = layout.figures[index];
    const auto quantity = [&](double value, auto unit) {
        // Value and unit are captured by copy, because the returned callable is used after the
        // parameters of the outer lambda are gone.
        return [value, unit](std::string& out) { core::append_quantity(out, value, unit, 2); };
    };
    switch (figure.kind) {
        case MemberFigureKind::force:
            draw_arrow(pen, figure.arrow.tail, figure.arrow.tip);
            label_text(text, figure.axes, true, quantity(figure.force, units.force));
            paint_label(pen, arrow_label_placement(figure.arrow.tail, figure.arrow.tip), text, alone);
            return;
        case MemberFigureKind::moment: {
            // The sign chooses the way the symbol turns, so the label can show the absolute value.
            // No axes note is added, hence the false below.
            draw_moment_symbol(pen, figure.point, figure.mz > 0.0);
            label_text(text, figure.axes, false, quantity(std::abs(figure.mz), units.moment));
            const ImVec2 at = moment_label_point(figure.point);
            draw_anchored_text(pen, at.x, at.y, anchor_left_bottom, text, alone);
            return;
        }
        case MemberFigureKind::thermal:
            text = thermal_text(figure.delta_t_uniform, figure.delta_t_gradient);
            draw_anchored_text(pen, figure.point.x, figure.point.y, anchor_centre, text, alone);
            return;
        case MemberFigureKind::distributed:
        case MemberFigureKind::projected: break;
    }
    if (figure.band) {
        // A band painted alone still goes through a run, so it gets the same fill and edge line as
        // a joined one; flush paints it at once.
        LoadBandRun band;
        band.add(pen, layout, figure);
        band.flush();
    } else {
        for (std::uint32_t i = 0; i < figure.arrow_count; ++i) {
            const LoadArrow& arrow = layout.arrows[figure.first_arrow + i];
            draw_arrow(pen, arrow.tail, arrow.tip);
        }
        const std::span<const ImVec2> line(layout.points.data() + figure.first_point, figure.point_count);
        if (line.size() >= 2) {
            if (figure.kind == MemberFigureKind::projected) {
                float phase = 0.0f;
                dashed_polyline(pen.painter, line, dash_short, load_stroke_width(pen.color), pen.color, phase);
            } else {
                pen.painter.polyline(line, false, load_stroke_width(pen.color), pen.color);
            }
        }
    }
    // Reached only by distributed and projected figures, after their shapes, so that the labels
    // lie on top.
    paint_figure_labels(pen, figure, units, text, first);
}

// Returns whether label 0 or 1 is shown, and leaves spot untouched when it is not. A figure with a
// single label uses 0, so asking for 1 yields false.
bool figure_label_spot(const MemberLoadFigure& figure, int which, LabelSpot& spot) {
    if (figure.kind != MemberFigureKind::distributed && figure.kind != MemberFigureKind::projected) return false;
    const bool shown = figure.one_label ? which == 0 : which == 0 ? figure.start_label : figure.end_label;
    if (shown) spot = figure.spots[which];
    return shown;
}

void figure_label_text(std::string& text, const MemberLoadFigure& figure, int which, const core::DisplayUnits& units) {
    if (figure.one_label) {
        label_text(text, figure.axes, true, [&](std::string& out) {
            append_member_load_value_text(out, figure.q1, figure.q2, units.distributed_load);
        });
        return;
    }
    const double value = magnitude(which == 0 ? figure.q1 : figure.q2);
    label_text(text, figure.axes, which == 0 ? figure.start_suffix : figure.end_suffix,
               [&](std::string& out) { core::append_quantity(out, value, units.distributed_load, 2); });
}

void paint_figure_labels(const CanvasPen& pen, const MemberLoadFigure& figure, const core::DisplayUnits& units,
                         std::string& text, bool first) {
    for (const int which : {0, 1}) {
        LabelSpot spot;
        if (!figure_label_spot(figure, which, spot)) continue;
        figure_label_text(text, figure, which, units);
        // The number handed over with the text is that of the larger end when one label stands for
        // both.
        const double value = figure.one_label ? std::max(magnitude(figure.q1), magnitude(figure.q2))
                                              : magnitude(which == 0 ? figure.q1 : figure.q2);
        paint_label(pen, spot, text, {TextRun::member_load, run_axis(spot.anchor), value, first});
    }
}

// The upright box around the four corners of a short member's load. It tests short_member rather
// than band, so it also works for layouts made without bands.
bool figure_band_box(const MemberLoadLayout& layout, const MemberLoadFigure& figure, ImRect& box) {
    if (!figure.short_member || figure.point_count == 0 ||
        (figure.kind != MemberFigureKind::distributed && figure.kind != MemberFigureKind::projected))
        return false;
    box = ImRect(layout.first_point(figure), layout.first_point(figure));
    box.Add(layout.last_point(figure));
    box.Add(figure.band_tips[0]);
    box.Add(figure.band_tips[1]);
    return true;
}

void draw_member_load(const CanvasPen& pen, const core::Model& model, const CanvasView& view,
                      const CanvasRect& rect, const core::MemberLoad& load, std::uint32_t stack,
                      const core::DisplayUnits& units) {
    const auto member = member_screen_geometry(model, view, rect, load.member_id);
    if (!member) return;
    MemberLoadLayout layout;
    if (!layout_member_load(layout, *member, rect, load, stack)) return;
    std::string text;
    // Index 0 is the only figure, because the layout is local and the call above succeeded.
    paint_member_load(pen, layout, 0, units, text);
}

void append_member_load_value_text(std::string& out, core::Vec2 q1, core::Vec2 q2, core::DistributedLoadUnit unit) {
    const double m1 = magnitude(q1), m2 = magnitude(q2), m = std::max(m1, m2);
    if (magnitude({q1.x - q2.x, q1.y - q2.y}) <= equal_ends * m) {
        core::append_quantity(out, m, unit, 2);
        return;
    }
    // The minus means against the first end, not below zero: (0, -5) and (0, 3) have the dot
    // product -15 and read as 5 … −3, each with its unit. Ends at right angles have a product of 0
    // and get no minus.
    const bool opposite = q1.x * q2.x + q1.y * q2.y < -equal_ends * m * m;
    core::append_quantity(out, m1, unit, 2);
    out += opposite ? " \u2026 \u2212" : " \u2026 ";
    core::append_quantity(out, m2, unit, 2);
}

std::string member_load_value_text(core::Vec2 q1, core::Vec2 q2, core::DistributedLoadUnit unit) {
    std::string text;
    append_member_load_value_text(text, q1, q2, unit);
    return text;
}

void append_axes_suffix(std::string& out, std::string_view text, core::CoordinateSystem axes) {
    const auto [before, after] = axes_note(axes);
    out += before;
    out += text;
    out += after;
}

std::string with_axes_suffix(std::string_view text, core::CoordinateSystem axes) {
    std::string out;
    append_axes_suffix(out, text, axes);
    return out;
}

// Fills buffers.loads with one load per member that has weight, in the order of model.members. The
// buffers are emptied first and can be passed again to reuse their memory.
void self_weight_loads(const core::Model& model, const core::Gravity& gravity, SelfWeightBuffers& buffers) {
    buffers.loads.clear();
    auto& masses = buffers.masses;
    masses.clear();
    // One measurement per (material, section) pair: sorted, each measured on its first member.
    for (const auto& [id, member] : model.members) masses.push_back({member.material_id, member.section_id, {}});
    const auto key = [](const SelfWeightBuffers::Mass& m) { return std::pair(m.material, m.section); };
    // unique removes only neighbours that are equal, and the binary search below needs the same
    // order, so both depend on this sort.
    std::ranges::sort(masses, {}, key);
    const auto last = std::ranges::unique(masses, {}, key);
    masses.erase(last.begin(), last.end());
    for (auto& mass : masses) {
        // Only material and section are set, so the mass taken from it must not depend on other
        // fields of the member, as it is shared by all members with this pair.
        core::Member probe;
        probe.material_id = mass.material;
        probe.section_id = mass.section;
        if (const auto stiffness = core::member_stiffness(model, probe)) mass.mass_per_length = stiffness->mass_per_length;
    }
    for (const auto& [id, member] : model.members) {
        // Every member's pair was entered above, so the search lands on an exact match and the
        // result needs no check against the end.
        const auto found = std::ranges::lower_bound(masses, std::pair(member.material_id, member.section_id), {}, key);
        // Empty when no stiffness could be found for the pair; such members get no self-weight.
        if (!found->mass_per_length) continue;
        // A mass of 50 per length under gravity (0, -9.81) gives qy = -490.5. Without gravity both
        // values are 0 and no load is added.
        const double qx = *found->mass_per_length * gravity.gx, qy = *found->mass_per_length * gravity.gy;
        if (std::isfinite(qx) && std::isfinite(qy) && (qx != 0.0 || qy != 0.0)) buffers.loads.push_back({id, qx, qy});
    }
}

std::vector<SelfWeightLoad> self_weight_loads(const core::Model& model, const core::Gravity& gravity) {
    SelfWeightBuffers buffers;
    self_weight_loads(model, gravity, buffers);
    // A field of a local object is not moved on return by itself, so without std::move the vector
    // would be copied.
    return std::move(buffers.loads);
}

}  // namespace quillbeam::gui
