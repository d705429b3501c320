#include "report/src/svg/structure_layer.hpp"

#include <cmath>
#include <numbers>
#include <string>

#include "core/src/model/entity.hpp"
#include "core/src/model/queries.hpp"
#include "report/src/svg/drawing_texts.hpp"
#include "report/src/svg/symbols.hpp"

namespace quillbeam::report {

namespace {

constexpr double thin_width = 1.5;   // px: pinned members, release marks, support symbols
constexpr double thick_width = 2.5;  // px: moment-connected members, the bar of a fixed support
constexpr double release_marks_min_length = 40.0;  // px of member on the page
constexpr double name_ascent = 0.8 * symbol_font_size;  // px of a name above its baseline

// The releases the drawing shows: a truss member acts as pinned at both ends.
core::EndReleases drawn_releases(const core::Member& member) {
    if (member.kind != core::MemberKind::truss) return member.releases;
    core::EndReleases pinned;
    pinned.start_moment = true;
    pinned.end_moment = true;
    return pinned;
}

// A square for an axial or shear release (farther out when the moment is released too) and a
// circle for a moment release, at the end `p` of a member running along `u` from it.
void write_end_marks(SvgWriter& writer, PagePoint p, PagePoint u, bool axial_or_shear,
                     bool moment, const ShapeStyle& style) {
    if (axial_or_shear) {
        const PagePoint centre = p + (moment ? 20.0 : 11.0) * u;
        write_rect(writer, centre - PagePoint{3.5, 3.5}, {7.0, 7.0}, style);
    }
    if (moment) write_circle(writer, p + 11.0 * u, 4.0, style);
}

void write_member(SvgWriter& writer, const core::Member& member, PagePoint p0, PagePoint p1,
                  const SvgPalette& palette, bool labels) {
    const core::EndReleases releases = drawn_releases(member);
    const bool pinned = releases.start_moment && releases.end_moment;
    const std::string_view colour = pinned ? palette.pinned_member : palette.member;
    write_line(writer, p0, p1, stroke_style(colour, pinned ? thin_width : thick_width));

    const PagePoint d = p1 - p0;
    const double length = std::hypot(d.x, d.y);
    const PagePoint u = length > 0.0 ? (1.0 / length) * d : PagePoint{};
    if (core::has_any_release(releases) && length >= release_marks_min_length) {
        const ShapeStyle marks{colour, thin_width, palette.background, false};
        write_end_marks(writer, p0, u, releases.start_axial || releases.start_shear,
                        releases.start_moment, marks);
        write_end_marks(writer, p1, -1.0 * u, releases.end_axial || releases.end_shear,
                        releases.end_moment, marks);
    }
    if (!labels) return;
    // The name stands beside the middle, above the member or, for a vertical one, right of it.
    PagePoint n = length == 0.0 ? PagePoint{0.0, -1.0} : PagePoint{u.y, -u.x};
    if (n.y > 0.0 || (n.x < 0.0 && std::abs(n.y) < 1e-6)) n = -1.0 * n;
    const TextAnchor anchor = std::abs(n.x) <= std::abs(n.y) ? TextAnchor::middle
                              : n.x < 0.0                   ? TextAnchor::end
                                                            : TextAnchor::start;
    const PagePoint middle = 0.5 * (p0 + p1);
    // Where that place is taken, the name stands as far on the other side: below the member
    // (its top 8 px under it) or, for a vertical one, left of it.
    TextPlace other{middle - 8.0 * n, anchor};
    if (anchor == TextAnchor::middle)
        other.at.y += name_ascent;
    else
        other.anchor = anchor == TextAnchor::start ? TextAnchor::end : TextAnchor::start;
    write_text(writer, middle + 8.0 * n, symbol_font_size, palette.label, anchor,
               core::member_name(member), {TextKind::member_name, 0.0, other});
}

// A spring along the page direction `d` from the node: a lead, eight zigzag points, a lead and
// a bar across its far end.
void write_translational_spring(SvgWriter& writer, PagePoint node, PagePoint d,
                                const ShapeStyle& style) {
    const PagePoint m{-d.y, d.x};
    const PagePoint b = node + 6.0 * d;
    std::array<PagePoint, 12> points;
    points[0] = b;
    points[1] = b + 5.0 * d;
    for (std::size_t i = 0; i < 8; ++i) {
        const double t = 6.125 + 2.25 * static_cast<double>(i);
        points[i + 2] = b + t * d + (i % 2 == 0 ? 4.0 : -4.0) * m;
    }
    const PagePoint e = b + 28.0 * d;
    points[10] = b + 23.0 * d;
    points[11] = e;
    write_polyline(writer, points, style);
    write_line(writer, e - 8.0 * m, e + 8.0 * m, style);
}

bool usable_stiffness(double k) { return std::isfinite(k) && k > 0.0; }

// The triangle of a roller or pin with its apex at the node and its base centred at `base`,
// the base running along `along`.
void write_triangle(SvgWriter& writer, PagePoint node, PagePoint base, PagePoint along,
                    const ShapeStyle& style) {
    const std::array<PagePoint, 3> triangle{node, base - 7.2 * along, base + 7.2 * along};
    write_polygon(writer, triangle, style);
}

void write_restraints(SvgWriter& writer, const core::Support& support, PagePoint p, double s,
                      double c, const SvgPalette& palette, const ShapeStyle& style) {
    // Support axes on the page: x′ = (c, −s), y′ upwards = (−s, −c); "down" is (s, c).
    const PagePoint along{c, -s};
    const PagePoint down{s, c};
    const bool ux = support.ux, uy = support.uy, rz = support.rz;
    if (!ux && uy && !rz) {
        const PagePoint b = p + 12.0 * down;
        write_triangle(writer, p, b, along, style);
        write_line(writer, b - 7.2 * along + 4.0 * down, b + 7.2 * along + 4.0 * down, style);
    } else if (ux && !uy && !rz) {
        // The roller turned by a right angle: it stands beside the node, against x′.
        const PagePoint side{-c, s};
        const PagePoint b = p + 12.0 * side;
        write_triangle(writer, p, b, down, style);
        write_line(writer, b - 7.2 * down + 4.0 * side, b + 7.2 * down + 4.0 * side, style);
    } else if (ux && uy && !rz) {
        const PagePoint b = p + 12.0 * down;
        write_triangle(writer, p, b, along, style);
        const PagePoint a0 = b - 10.2 * along, a1 = b + 10.2 * along;
        write_line(writer, a0, a1, style);
        write_support_hatch(writer, style, a0, a1, s, c);
    } else if (ux && uy && rz) {
        const PagePoint a0 = p - 12.0 * along, a1 = p + 12.0 * along;
        write_line(writer, a0, a1, stroke_style(palette.support, thick_width));
        write_support_hatch(writer, style, a0, a1, s, c);
    } else {
        write_rect(writer, {p.x - 4.8, p.y + 3.0}, {9.6, 9.6}, style);
        std::string text;
        for (const auto& [held, name] : {std::pair{ux, "ux"}, {uy, "uy"}, {rz, "rz"}}) {
            if (!held) continue;
            if (!text.empty()) text += ' ';
            text += name;
        }
        write_text(writer, {p.x, p.y + 23.6}, 8.8, palette.support, TextAnchor::middle,
                   text.empty() ? "free" : text, {TextKind::support});
    }
}

void write_support(SvgWriter& writer, const core::Support& support, PagePoint p,
                   const SvgPalette& palette) {
    const bool turned = std::isfinite(support.angle);
    const double s = turned ? std::sin(support.angle) : 0.0;
    const double c = turned ? std::cos(support.angle) : 1.0;
    const ShapeStyle style = stroke_style(palette.support, thin_width);
    if (usable_stiffness(support.springs.kx)) write_translational_spring(writer, p, {-c, s}, style);
    if (usable_stiffness(support.springs.ky)) write_translational_spring(writer, p, {s, c}, style);
    if (usable_stiffness(support.springs.krz)) write_polyline(writer, spiral_points(p), style);
    if (core::support_restraint_count(support) > 0)
        write_restraints(writer, support, p, s, c, palette, style);
}

}  // namespace

void write_support_hatch(SvgWriter& writer, const ShapeStyle& style, PagePoint a, PagePoint b,
                         double s, double c) {
    for (const double t : {0.0, 0.25, 0.5, 0.75, 1.0}) {
        const PagePoint q = a + t * (b - a);
        write_line(writer, q, q - 5.0 * PagePoint{c, -s} + 6.0 * PagePoint{s, c}, style);
    }
}

std::array<PagePoint, 41> spiral_points(PagePoint centre) {
    std::array<PagePoint, 41> points;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const double k = static_cast<double>(i);
        const double r = 5.0 + 7.0 * k / 40.0;
        const double a = 3.0 * std::numbers::pi * k / 40.0;
        points[i] = {centre.x + r * std::cos(a), centre.y - r * std::sin(a)};
    }
    return points;
}

void write_structure_layer(SvgWriter& writer, const core::Model& model,
                           const PageTransform& transform, const SvgPalette& palette,
                           bool labels) {
    open_group(writer, "structure");
    LayerTexts texts(writer, transform);
    for (const auto& [id, member] : model.members) {
        const auto ends = core::member_end_points(model, id);
        if (!ends) continue;
        write_member(writer, member, to_page(transform, ends->start), to_page(transform, ends->end),
                     palette, labels);
    }
    for (const auto& [node_id, support] : model.supports) {
        const auto node = core::node_by_id(model, node_id);
        if (!node) continue;
        write_support(writer, support, to_page(transform, node->get().x, node->get().y), palette);
    }
    for (const auto& [id, node] : model.nodes) {
        const PagePoint p = to_page(transform, node.x, node.y);
        write_circle(writer, p, 2.5, fill_style(palette.node));
        // Where the place above right of the node is taken, the name stands below right of it.
        if (labels)
            write_text(writer, {p.x + 6.0, p.y - 6.0}, symbol_font_size, palette.label,
                       TextAnchor::start, core::node_name(node),
                       {TextKind::node_name, 0.0,
                        TextPlace{{p.x + 6.0, p.y + 6.0 + name_ascent}, TextAnchor::start}});
    }
    texts.write();
    close_group(writer);
}

}  // namespace quillbeam::report
