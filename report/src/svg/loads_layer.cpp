#include "report/src/svg/loads_layer.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <variant>

#include "core/src/model/entity.hpp"
#include "core/src/model/queries.hpp"
#include "core/src/model/reverse.hpp"
#include "core/src/overloaded.hpp"
#include "report/src/svg/drawing_texts.hpp"
#include "report/src/svg/symbols.hpp"
#include "report/src/svg/text_box.hpp"
#include "report/src/svg/value_text.hpp"

namespace quillbeam::report {

namespace {

namespace geometry = core::member_load_geometry;

double length_of(core::Vec2 v) { return std::hypot(v.x, v.y); }
core::Vec2 lerp(core::Vec2 a, core::Vec2 b, double f) {
    return {a.x + f * (b.x - a.x), a.y + f * (b.y - a.y)};
}

// Everything in the group shares its colour; lines of distributed loads are 1 px.
struct LoadPainter {
    SvgWriter& writer;
    const core::DisplayUnits& units;
    std::string_view colour;

    void text(PagePoint at, TextAnchor anchor, std::string_view text, double magnitude = 0.0) const {
        write_text(writer, at, symbol_font_size, colour, anchor, text, {TextKind::load, magnitude});
    }
    ShapeStyle line_style() const { return stroke_style(colour, 1.0); }
};

// The page geometry of one member: its end points on the page and its model direction.
struct MemberOnPage {
    PagePoint p0, p1;
    double cos = 1.0, sin = 0.0;
    PagePoint at(double t) const { return p0 + t * (p1 - p0); }
};

void write_force(const LoadPainter& paint, PagePoint point, double fx, double fy,
                 std::string text) {
    write_force_arrow(paint.writer, point, page_direction(fx, fy), paint.colour, text,
                      {TextKind::load, std::hypot(fx, fy)});
}

void write_moment(const LoadPainter& paint, PagePoint point, double mz) {
    write_moment_symbol(paint.writer, point, mz > 0.0, paint.colour,
                        format_moment_value(std::abs(mz), paint.units.moment, drawing_decimals),
                        {TextKind::load, std::abs(mz)});
}

// The box around the line from `a` to `b` and `reach` px to either side of it (not beyond
// its ends): one piece of a load band, which no text may cover. A band is given piece by
// piece, so that the boxes of a sloping band keep close to its lines.
void add_band_piece(SvgWriter& writer, PagePoint a, PagePoint b, double reach) {
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    const double rx = length > 0.0 ? reach * std::abs(b.y - a.y) / length : reach;
    const double ry = length > 0.0 ? reach * std::abs(b.x - a.x) / length : reach;
    add_text_obstacle(writer, {std::min(a.x, b.x) - rx, std::min(a.y, b.y) - ry,
                               std::max(a.x, b.x) + rx, std::max(a.y, b.y) + ry});
}

// Where the text of a transverse band stands when its place is taken: farther out along
// −v, by as much as the band's tails line, which runs along the member's page direction
// `along`, rises or falls across the text's half width, and its half height; so a sloping
// band's text clears its tails.
PagePoint text_clear_of_band(PagePoint at, PagePoint v, PagePoint along, std::string_view text) {
    const double half_width = 0.5 * text_advance_em(text) * symbol_font_size;
    const double half_height = 0.525 * symbol_font_size;
    constexpr double most = 200.0;  // px, for a member almost along the load
    double extra = 0.0;
    if (std::abs(v.y) >= std::abs(v.x)) {
        extra = std::abs(along.x) > 0.0 ? std::min(most, half_width * std::abs(along.y / along.x)) : most;
    } else {
        extra = half_width +
                (std::abs(along.y) > 0.0 ? std::min(most, half_height * std::abs(along.x / along.y)) : most);
    }
    return at - (extra + text_gap) * v;
}

void write_nodal_load(const LoadPainter& paint, const core::NodalLoad& load, PagePoint p) {
    if (std::isfinite(load.fx) && std::isfinite(load.fy) && (load.fx != 0.0 || load.fy != 0.0))
        write_force(paint, p, load.fx, load.fy,
                    format_force_value(std::hypot(load.fx, load.fy), paint.units.force,
                                       drawing_decimals));
    if (std::isfinite(load.mz) && load.mz != 0.0) write_moment(paint, p, load.mz);
}

void write_support_displacement(const LoadPainter& paint, const core::SupportDisplacement& d,
                                PagePoint p) {
    std::string text;
    const auto part = [&](std::string_view name, double value, std::string formatted) {
        if (!std::isfinite(value) || value == 0.0) return;
        if (!text.empty()) text += ", ";
        text += name;
        text += " = ";
        text += formatted;
    };
    const core::DisplayUnits& u = paint.units;
    part("\u0394x", d.ux, format_length_value(d.ux, u.displacement, drawing_decimals));
    part("\u0394y", d.uy, format_length_value(d.uy, u.displacement, drawing_decimals));
    part("\u0394\u03b8", d.rz, format_rotation_value(d.rz, u.rotation, drawing_decimals));
    if (text.empty()) return;
    // Right of a node near the left edge of the page, else left of it.
    if (p.x < 160.0)
        paint.text({p.x + 14.0, p.y + 30.0}, TextAnchor::start, text);
    else
        paint.text({p.x - 14.0, p.y + 30.0}, TextAnchor::end, text);
}

void write_thermal(const LoadPainter& paint, const geometry::Thermal& load,
                   const MemberOnPage& m, unsigned k) {
    std::string text;
    if (load.delta_t_uniform != 0.0 || load.delta_t_gradient == 0.0)
        text = "\u0394T = " + format_trimmed(load.delta_t_uniform) + " K";
    if (load.delta_t_gradient != 0.0) {
        if (!text.empty()) text += ", ";
        text += "\u0394T(+y \u2212 \u2212y) = " + format_trimmed(load.delta_t_gradient) + " K";
    }
    // Beside the member at 30 % of its length, each further thermal load 16 px farther out.
    const PagePoint at = m.at(0.3) + (16.0 * k + 12.0) * PagePoint{m.sin, m.cos};
    const double side = -m.sin;
    const TextAnchor anchor = side < -0.5  ? TextAnchor::start
                              : side > 0.5 ? TextAnchor::end
                                           : TextAnchor::middle;
    paint.text(at, anchor, text);
}

std::string distributed_text(const LoadPainter& paint, const geometry::Distributed& load,
                             bool local, double largest) {
    const core::Vec2 qs = load.at_from, qe = load.at_to;
    const auto value = [&](double q) {
        return format_distributed_value(q, paint.units.distributed_load, drawing_decimals);
    };
    std::string text = local ? "q (local) = " : "q = ";
    const double difference = length_of({qs.x - qe.x, qs.y - qe.y});
    if (difference <= 1e-12 * largest) return text + value(largest);
    const double dot = qs.x * qe.x + qs.y * qe.y;
    // Opposite directions at the two ends: the end value is marked with a minus sign.
    const std::string_view separator = dot < -1e-12 * largest * largest ? " \u2026 \u2212" : " \u2026 ";
    text += value(length_of(qs));
    text += separator;
    text += value(length_of(qe));
    return text;
}

void write_distributed(const LoadPainter& paint, const geometry::Distributed& load, bool local,
                       const MemberOnPage& m, unsigned k) {
    const core::Vec2 qs = load.at_from, qe = load.at_to;
    const double largest = std::max(length_of(qs), length_of(qe));
    if (!(largest > 0.0)) return;
    const std::string text = distributed_text(paint, load, local, largest);
    const core::Vec2 q_major = length_of(qe) > length_of(qs) ? qe : qs;
    const PagePoint v = page_direction(q_major.x, q_major.y);
    const PagePoint am = m.at(load.from), an = m.at(load.to);
    const PagePoint pn{-m.sin, -m.cos};  // the member's left normal on the page
    const auto intensity = [&](double f) { return lerp(qs, qe, f); };

    const double along = std::abs(q_major.x * m.cos + q_major.y * m.sin) / length_of(q_major);
    const double cross = qs.x * qe.y - qs.y * qe.x;
    if (along > 0.95 && std::abs(cross) <= 1e-6 * largest * largest) {
        // Along the member: a line beside it with arrows along it.
        const PagePoint o = (16.0 * k + 14.0) * pn;
        write_line(paint.writer, am + o, an + o, paint.line_style());
        // The band: the line and its arrows along it, whose heads reach 3.5 px to either side, in the seven pieces
        // of the arrows.
        for (int j = 0; j < 7; ++j)
            add_band_piece(paint.writer, am + o + (j / 7.0) * (an - am),
                           am + o + ((j + 1) / 7.0) * (an - am), 3.5);
        for (int j = 0; j < 7; ++j) {
            const double f = (j + 0.5) / 7.0;
            const core::Vec2 q = intensity(f);
            const double arrow = length_of(q) / largest * 14.0;
            if (arrow < 4.0) continue;
            const PagePoint w = page_direction(q.x, q.y);
            const PagePoint centre = am + o + f * (an - am);
            write_arrow(paint.writer, centre - 0.5 * arrow * w, centre + 0.5 * arrow * w,
                        paint.colour);
        }
        paint.text(0.5 * (am + an) + o + 10.0 * pn, TextAnchor::middle, text, largest);
        return;
    }
    // Across the member: seven arrows onto it, their tails joined; each further distributed
    // load on the member stands 35.2 px farther out.
    const double h = 35.2 * k;
    std::array<PagePoint, 7> tails;
    for (std::size_t j = 0; j < tails.size(); ++j) {
        const double f = static_cast<double>(j) / 6.0;
        const PagePoint tip = am + f * (an - am) - h * v;
        const core::Vec2 q = intensity(f);
        const double magnitude = length_of(q);
        const double arrow = magnitude / largest * 25.2;
        tails[j] = magnitude == 0.0 ? tip : tip - arrow * page_direction(q.x, q.y);
        if (arrow >= 4.0) {
            write_arrow(paint.writer, tails[j], tip, paint.colour);
            add_band_piece(paint.writer, tails[j], tip, 3.5);  // the head's half width
        }
        if (j > 0) add_band_piece(paint.writer, tails[j - 1], tails[j], 0.0);
    }
    write_polyline(paint.writer, tails, paint.line_style());
    const PagePoint at = 0.5 * (am + an) - (33.2 + h) * v;
    const PagePoint stretch = an - am;
    const double length = std::hypot(stretch.x, stretch.y);
    const PagePoint direction = length > 0.0 ? (1.0 / length) * stretch : PagePoint{1.0, 0.0};
    write_text(paint.writer, at, symbol_font_size, paint.colour, TextAnchor::middle, text,
               {TextKind::load, largest,
                TextPlace{text_clear_of_band(at, v, direction, text), TextAnchor::middle}});
}

bool all_values_finite(const core::MemberLoad& load) {
    return std::ranges::all_of(core::member_load_values(load),
                               [](const core::NamedValue& v) { return std::isfinite(v.value); });
}

}  // namespace

void write_loads_layer(SvgWriter& writer, const core::Model& model, core::Id load_case_id,
                       const PageTransform& transform, const SvgPalette& palette,
                       const core::DisplayUnits& units) {
    const LoadPainter paint{writer, units, palette.load};
    open_group(writer, "loads");
    LayerTexts texts(writer, transform);
    for (const auto& [id, load] : model.nodal_loads) {
        if (load.load_case_id != load_case_id) continue;
        const auto node = core::node_by_id(model, load.node_id);
        if (!node) continue;
        write_nodal_load(paint, load, to_page(transform, node->get().x, node->get().y));
    }
    if (const auto load_case = core::load_case_by_id(model, load_case_id)) {
        for (const auto& [node_id, displacement] : load_case->get().support_displacements) {
            const auto node = core::node_by_id(model, node_id);
            if (!node) continue;
            write_support_displacement(paint, displacement,
                                       to_page(transform, node->get().x, node->get().y));
        }
    }
    // Further loads of one kind on one member are drawn farther out, by these counts.
    std::map<core::Id, unsigned> thermal_count, distributed_count;
    for (const auto& [id, load] : model.member_loads) {
        if (load.load_case_id != load_case_id) continue;
        const auto ends = core::member_end_points(model, load.member_id);
        const auto direction = core::member_direction(model, load.member_id);
        if (!ends || !direction || !all_values_finite(load)) continue;
        const double length =
            core::distance(ends->start.x, ends->start.y, ends->end.x, ends->end.y);
        const MemberOnPage m{to_page(transform, ends->start), to_page(transform, ends->end),
                             direction->x, direction->y};
        const bool local = load.coordinate_system == core::CoordinateSystem::local;
        std::visit(core::Overloaded{
                       [&](const geometry::Force& f) {
                           if (f.gx == 0.0 && f.gy == 0.0) return;
                           std::string text = format_force_value(std::hypot(f.gx, f.gy),
                                                                 units.force, drawing_decimals);
                           if (local) text += " (local)";
                           write_force(paint, m.at(f.at), f.gx, f.gy, std::move(text));
                       },
                       [&](const geometry::Thermal& t) {
                           write_thermal(paint, t, m, thermal_count[load.member_id]++);
                       },
                       [&](const geometry::Moment& mz) {
                           if (mz.mz != 0.0) write_moment(paint, m.at(mz.at), mz.mz);
                       },
                       [&](const geometry::Distributed& d) {
                           write_distributed(paint, d, local, m, distributed_count[load.member_id]++);
                       },
                   },
                   core::member_load_local(load, length, direction->x, direction->y));
    }
    texts.write();
    close_group(writer);
}

}  // namespace quillbeam::report
