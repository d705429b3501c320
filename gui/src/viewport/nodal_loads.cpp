#include "gui/src/viewport/nodal_loads.hpp"

#include <cmath>

namespace quillbeam::gui {
namespace {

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
    if (display == NodalLoadDisplay::resultant) {
        add_force(figure, load.fx, load.fy);
    } else {
        add_force(figure, load.fx, 0.0);
        add_force(figure, 0.0, load.fy);
    }
    figure.moment = std::isfinite(load.mz) && load.mz != 0.0;
    figure.mz = load.mz;
    return figure;
}

void paint_nodal_load(const CanvasPen& pen, const NodalLoadFigure& figure, const core::DisplayUnits& units,
                      std::string& text) {
    for (std::uint8_t i = 0; i < figure.arrow_count; ++i) {
        const LoadArrow& arrow = figure.arrows[i];
        draw_arrow(pen, arrow.tail, arrow.tip);
        const LabelSpot spot = arrow_label_placement(arrow.tail, arrow.tip);
        text.clear();
        core::append_quantity(text, figure.forces[i], units.force, 2);
        draw_anchored_text(pen, spot.at.x, spot.at.y, spot.anchor, text);
    }
    if (!figure.moment) return;
    draw_moment_symbol(pen, figure.node, figure.mz > 0.0);
    const ImVec2 at = moment_label_point(figure.node);
    text.clear();
    core::append_quantity(text, std::abs(figure.mz), units.moment, 2);
    draw_anchored_text(pen, at.x, at.y, anchor_left_bottom, text);
}

void draw_nodal_load(const CanvasPen& pen, ImVec2 node, const core::NodalLoad& load,
                     const core::DisplayUnits& units, NodalLoadDisplay display) {
    std::string text;
    paint_nodal_load(pen, nodal_load_figure(node, load, display), units, text);
}

}  // namespace quillbeam::gui
