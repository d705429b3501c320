/*
 * Lays a nodal load out as at most two force arrows and a moment, paints it with its labels, and
 * merges closely spaced equal arrows into one stack. NodalLoadRow keeps only the first and the
 * last figure of a row and a count, which is enough because continues admits just those figures
 * that the stroke between the two covers. Held figures are not painted until flush, which add
 * calls itself when a figure does not fit.
 */
#include "gui/src/viewport/nodal_loads.hpp"

#include <cmath>
#include <utility>

namespace quillbeam::gui {
namespace {

// Leaves the figure unchanged for a zero, NaN or overflowing magnitude, so arrows and forces stay
// filled from index 0 without gaps and share their index.
void add_force(NodalLoadFigure& figure, double vx, double vy) {
    const double magnitude = std::hypot(vx, vy);
    if (!(magnitude > 0.0) || !std::isfinite(magnitude)) return;
    const auto u = screen_direction(vx, vy);
    if (!u) return;
    figure.arrows[figure.arrow_count] = force_arrow(figure.node, *u);
    figure.forces[figure.arrow_count] = magnitude;
    ++figure.arrow_count;
}

}  // namespace

NodalLoadFigure nodal_load_figure(ImVec2 node, const core::NodalLoad& load, NodalLoadDisplay display) {
    NodalLoadFigure figure;
    figure.load_id = load.id;
    figure.node = node;
    // For fx = 3000 and fy = 4000 the resultant is one arrow labelled with 5000 N; otherwise there
    // are two, of 3000 N and 4000 N, and a zero component adds none.
    if (display == NodalLoadDisplay::resultant) {
        add_force(figure, load.fx, load.fy);
    } else {
        add_force(figure, load.fx, 0.0);
        add_force(figure, 0.0, load.fy);
    }
    // mz is copied even when it is zero or not finite, so readers test `moment` before using it.
    figure.moment = std::isfinite(load.mz) && load.mz != 0.0;
    figure.mz = load.mz;
    return figure;
}

void offer_nodal_load_labels(const CanvasPen& pen, const NodalLoadFigure& figure, const core::DisplayUnits& units,
                             std::string& text, bool first) {
    for (std::uint8_t i = 0; i < figure.arrow_count; ++i) {
        const LabelSpot spot = arrow_label_placement(figure.arrows[i].tail, figure.arrows[i].tip);
        text.clear();
        core::append_quantity(text, figure.forces[i], units.force, 2);
        draw_anchored_text(pen, spot.at.x, spot.at.y, spot.anchor, text,
                           {TextRun::nodal_load, run_axis(spot.anchor), figure.forces[i], first});
    }
    if (!figure.moment) return;
    const ImVec2 at = moment_label_point(figure.node);
    text.clear();
    // The label gives the magnitude alone; the sense of rotation is shown by the symbol, which
    // takes the sign.
    core::append_quantity(text, std::abs(figure.mz), units.moment, 2);
    TextRole role;
    role.first = first;
    draw_anchored_text(pen, at.x, at.y, anchor_left_bottom, text, role);
}

void paint_nodal_load(const CanvasPen& pen, const NodalLoadFigure& figure, const core::DisplayUnits& units,
                      std::string& text, bool labels, bool first) {
    for (std::uint8_t i = 0; i < figure.arrow_count; ++i) draw_arrow(pen, figure.arrows[i].tail, figure.arrows[i].tip);
    if (figure.moment) draw_moment_symbol(pen, figure.node, figure.mz > 0.0);
    if (labels) offer_nodal_load_labels(pen, figure, units, text, first);
}

namespace {

// px: how far the arrows of a row may differ, or step along themselves.
constexpr float same_arrow_within = 0.01f;

}  // namespace

bool NodalLoadRow::continues(const CanvasPen& pen, const NodalLoadFigure& figure) const {
    // Forces are compared exactly because one label, made from the first figure, stands for the
    // whole row.
    if (count_ == 0 || figure.arrow_count != 1 || figure.moment || last_.arrow_count != 1 || last_.moment ||
        pen != pen_ || figure.forces[0] != last_.forces[0])
        return false;
    const LoadArrow& arrow = figure.arrows[0];
    const LoadArrow& before = last_.arrows[0];
    const ImVec2 d = arrow.tip - arrow.tail;
    const ImVec2 e = d - (before.tip - before.tail);
    const float length = std::hypot(d.x, d.y);
    if (!(length > 0.0f) || std::hypot(e.x, e.y) > same_arrow_within) return false;
    const ImVec2 u = d / length;
    // Along a screen axis, so that the labels' chips stack into a rectangle.
    if (std::abs(u.x) > 1e-6f && std::abs(u.y) > 1e-6f) return false;
    const ImVec2 step = arrow.tip - before.tip;
    const float across = std::hypot(step.x, step.y);
    // A step no wider than a shaft leaves no gap between neighbouring shafts. An arrow on the same
    // spot as the last one is refused and begins a new row.
    if (!(across > same_arrow_within && across <= arrow_shaft_width) || std::abs(ImDot(step, u)) > same_arrow_within)
        return false;
    // The row has a direction only from its second arrow on. A step back towards the first would
    // leave arrows outside the stretch from first to last that flush paints.
    if (count_ >= 2 && ImDot(step, before.tip - first_.arrows[0].tip) <= 0.0f) return false;
    return true;
}

void NodalLoadRow::add(const CanvasPen& pen, const NodalLoadFigure& figure, bool first) {
    // Placed labels are painted over every mark: they are offered one by one.
    if (pen.painter.texts) offer_nodal_load_labels(pen, figure, units_, text_, first);
    if (!continues(pen, figure)) {
        // The held row has to be painted with its own pen, before pen_ and first_ are replaced.
        flush();
        pen_ = pen;
        first_ = figure;
    }
    last_ = figure;
    ++count_;
}

void NodalLoadRow::flush() {
    // Emptied up front, so each return below leaves the row ready for new figures and a second
    // flush paints nothing.
    const std::size_t count = std::exchange(count_, 0);
    if (count == 0) return;
    // With a painter that places texts, add has already offered each label, so painting them here
    // would show them twice.
    const bool labels = !pen_.painter.texts;
    if (count == 1) {
        paint_nodal_load(pen_, first_, units_, text_, labels);
        return;
    }
    const LoadArrow& a = first_.arrows[0];
    const LoadArrow& b = last_.arrows[0];
    draw_arrow_stack(pen_, a.tail, a.tip, b.tail, b.tip);
    if (!labels) return;
    text_.clear();
    core::append_quantity(text_, first_.forces[0], units_.force, 2);
    // Both arrows point the same way within the tolerance, so the last one's anchor serves the
    // whole stack of labels.
    const LabelSpot from = arrow_label_placement(a.tail, a.tip), to = arrow_label_placement(b.tail, b.tip);
    draw_anchored_text_stack(pen_, from.at, to.at, count, to.anchor, text_);
}

void draw_nodal_load(const CanvasPen& pen, ImVec2 node, const core::NodalLoad& load,
                     const core::DisplayUnits& units, NodalLoadDisplay display) {
    std::string text;
    paint_nodal_load(pen, nodal_load_figure(node, load, display), units, text);
}

}  // namespace quillbeam::gui
