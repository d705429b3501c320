/*
 * Draws the arrow symbols for forces and moments in page pixels, with y pointing down. Straight
 * arrows and moment arcs share one filled head, whose direction comes from the last two points of
 * the line it ends. The force arrow asks arrow_label for a place beyond its tail, so that the text
 * does not run over the shaft.
 */
#include "report/src/svg/symbols.hpp"

#include <array>
#include <cmath>
#include <numbers>

namespace quillbeam::report {

namespace {

constexpr double arrow_width = 1.5;  // px
constexpr double head_length = 7.0;  // px
constexpr double head_half_width = 3.5;

void write_arrow_head(SvgWriter& writer, PagePoint tail, PagePoint tip, std::string_view colour) {
    const PagePoint d = tip - tail;
    const double length = std::hypot(d.x, d.y);
    // A zero or non-finite length has no direction to normalise, so no head is drawn.
    if (!(length > 0.0) || !std::isfinite(length)) return;
    const PagePoint u = (1.0 / length) * d;
    const PagePoint n{-u.y, u.x};
    const PagePoint base = tip - head_length * u;
    const std::array<PagePoint, 3> head{tip, base + head_half_width * n, base - head_half_width * n};
    write_polygon(writer, head, fill_style(colour));
}

}  // namespace

void write_arrow(SvgWriter& writer, PagePoint tail, PagePoint tip, std::string_view colour) {
    write_line(writer, tail, tip, stroke_style(colour, arrow_width));
    write_arrow_head(writer, tail, tip, colour);
}

void write_moment_symbol(SvgWriter& writer, PagePoint centre, bool positive,
                         std::string_view colour, std::string_view text, const TextRole& role) {
    constexpr double radius = 16.0;  // px
    constexpr int steps = 18;
    const double turn = positive ? 1.0 : -1.0;
    std::array<PagePoint, steps + 1> arc;
    for (int i = 0; i <= steps; ++i) {
        // From −45° over 270°; angles are counter-clockwise on the page (y down).
        const double a = -std::numbers::pi / 4.0 + i * turn * (1.5 * std::numbers::pi) / steps;
        arc[static_cast<std::size_t>(i)] = {centre.x + radius * std::cos(a),
                                            centre.y - radius * std::sin(a)};
    }
    write_polyline(writer, arc, stroke_style(colour, arrow_width));
    // The last chord is only about 4 px long, shorter than the head, but the head takes nothing
    // but its direction and tip from it.
    write_arrow_head(writer, arc[steps - 1], arc[steps], colour);
    write_text(writer, {centre.x + 20.0, centre.y - 16.0}, symbol_font_size, colour,
               TextAnchor::start, text, role);
}

void write_force_arrow(SvgWriter& writer, PagePoint point, PagePoint direction,
                       std::string_view colour, std::string_view text, const TextRole& role) {
    const PagePoint& u = direction;
    // The direction must be a unit vector for these pixel lengths to hold. For the point (100,
    // 100) and direction (0, 1) the tip is at (100, 96), the tail at (100, 54) and the label
    // starts from (100, 50).
    const PagePoint tip = point - 4.0 * u;
    const PagePoint tail = tip - 42.0 * u;
    write_arrow(writer, tail, tip, colour);
    const ArrowLabel label = arrow_label(tail - 4.0 * u, u);
    write_text(writer, label.at, symbol_font_size, colour, label.anchor, text, role);
}

ArrowLabel arrow_label(PagePoint beyond, PagePoint u) {
    ArrowLabel label{beyond};
    if (std::abs(u.x) <= std::abs(u.y)) {
        // An arrow pointing down has its tail on top, so the baseline is raised a little; one
        // pointing up has the text below its tail, and the baseline drops by about the height of
        // the letters.
        label.at.y += u.y > 0.0 ? -2.0 : 11.0;
    } else {
        label.at.y += 3.85;  // about a third of the font size
        // The text runs away from the tail: to the left of an arrow pointing right, to the right
        // of one pointing left.
        label.anchor = u.x > 0.0 ? TextAnchor::end : TextAnchor::start;
    }
    return label;
}

}  // namespace quillbeam::report
