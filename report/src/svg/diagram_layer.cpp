/*
 * Turns each member's diagram into filled areas, an outline and value labels. One factor k, taken
 * from the largest ordinate of all members, scales every diagram, so that ordinates compare
 * between members. The samples of a diagram are cut into runs of one sign for the fills, while the
 * outline follows the uncut samples. Extremes are matched to diagrams by position, so both must
 * come from the same result in the same order.
 */
#include "report/src/svg/diagram_layer.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "report/src/svg/drawing_texts.hpp"
#include "report/src/svg/value_text.hpp"

namespace quillbeam::report {

namespace {

constexpr std::size_t sample_parts = 24;   // per polynomial segment
constexpr double label_font_size = 10.0;   // px
constexpr double label_offset = 10.0;      // px from the ordinate, away from the member

bool finite_point(const fem::DiagramPoint& p) {
    return std::isfinite(p.first) && std::isfinite(p.second);
}

// The drawing of one member's diagram: its axis on the page and the ordinate factor k.
struct MemberAxis {
    // Both references are borrowed: the axis must not outlive the result or the transform.
    const analysis::MemberDeflection& line;
    const PageTransform& transform;
    double k = 1.0;  // m of drawing per unit of the diagram's value

    // For a member from (0, 0) along +x, k = 0.01 and v = 20 at x = 3 give the model point (3,
    // 0.2); k = -0.01 gives (3, -0.2).
    PagePoint at(double x, double v) const {
        return to_page(transform, line.x0 + x * line.c - k * v * line.s,
                       line.y0 + x * line.s + k * v * line.c);
    }
};

// The candidates whose labels are tried: the extremes and the two end values, or the
// mid-length value of a constant diagram; a candidate close to one accepted before (0.1 % of
// the length and of the largest ordinate) is passed over.
std::vector<fem::DiagramPoint> label_values(const fem::Diagram& diagram, fem::DiagramPoint low,
                                            fem::DiagramPoint high, double length, double largest,
                                            double negligible) {
    std::vector<fem::DiagramPoint> candidates;
    // Relative to the largest ordinate of all members, so rounding noise in a constant diagram
    // does not count as variation.
    if (std::abs(high.second - low.second) <= largest * 1e-9) {
        const double mid = length / 2.0;
        candidates.emplace_back(
            mid, fem::diagram_value_at(diagram, mid).value_or(fem::diagram_start_value(diagram)));
    } else {
        // The extremes come first, so that an end value coinciding with one is the candidate
        // dropped.
        candidates = {high, low, {0.0, fem::diagram_start_value(diagram)},
                      {length, fem::diagram_end_value(diagram)}};
    }
    // The floor on the length keeps the tolerance above zero for a member of no length. With 6 m
    // and a largest ordinate of 50, candidates within 0.006 m and 0.05 of each other count as one.
    const double dx = std::max(length, 1e-6) * 0.001;
    const double dv = largest * 0.001;
    std::vector<fem::DiagramPoint> accepted;
    for (const fem::DiagramPoint& c : candidates) {
        // This leaves the zero end moments of a simply supported beam without labels.
        if (!std::isfinite(c.second) || std::abs(c.second) <= negligible) continue;
        // Both distances must be small: equal values at the two ends keep both labels, as do two
        // different values at one station.
        const bool repeated = std::ranges::any_of(accepted, [&](const fem::DiagramPoint& a) {
            return std::abs(c.first - a.first) <= dx && std::abs(c.second - a.second) <= dv;
        });
        if (!repeated) accepted.push_back(c);
    }
    return accepted;
}

// Every kind but the moment is a force.
std::string value_text(double value, DiagramKind kind, const core::DisplayUnits& units) {
    if (kind == DiagramKind::moment) return format_moment_value(value, units.moment, drawing_decimals);
    return format_force_value(value, units.force, drawing_decimals);
}

// The label point beside the ordinate, 10 px farther from the member, a further 6 px down
// when it lies below the ordinate (the text hangs from its baseline).
PagePoint label_point(const MemberAxis& axis, double x, double v) {
    // (ox, oy) is the ordinate in model axes; the sign of oy is flipped for u because page y grows
    // downwards. On a horizontal member an ordinate drawn upwards gives u = (0, -1) and a label 10
    // px above its tip, one drawn downwards u = (0, 1) and a label 16 px below.
    const double ox = -axis.k * v * axis.line.s, oy = axis.k * v * axis.line.c;
    const double h = std::hypot(ox, oy);
    const PagePoint u = std::isfinite(h) && h > 0.0 ? PagePoint{ox / h, -oy / h} : PagePoint{};
    PagePoint at = axis.at(x, v) + label_offset * u;
    if (u.y > 0.3) at.y += 6.0;
    return at;
}

void write_member_diagram(SvgWriter& writer, const MemberAxis& axis, const fem::Diagram& diagram,
                          const SvgPalette& palette, std::vector<PagePoint>& points) {
    const std::vector<fem::DiagramPoint> samples = fem::diagram_samples(diagram, sample_parts);
    if (samples.empty()) return;
    std::vector<DiagramRun> runs = diagram_runs(samples);
    // Affects the fills only; the outline below still follows flat stretches.
    drop_flat_runs(runs);
    for (const DiagramRun& run : runs) {
        points.clear();
        // The first and last points lie on the member's axis, so the polygon closes along it.
        points.push_back(axis.at(run.points.front().first, 0.0));
        for (const auto& [x, v] : run.points) points.push_back(axis.at(x, v));
        points.push_back(axis.at(run.points.back().first, 0.0));
        write_polygon(writer, points,
                      fill_style(run.positive ? palette.diagram_positive : palette.diagram_negative));
    }
    points.clear();
    points.push_back(axis.at(samples.front().first, 0.0));
    for (const auto& [x, v] : samples) points.push_back(axis.at(x, v));
    points.push_back(axis.at(samples.back().first, 0.0));
    write_polyline(writer, points, stroke_style(palette.diagram_outline, 1.0));
}

}  // namespace

// Samples (0, 4) and (2, -4) cross zero at x = 0 + 2 · 4 / 8 = 1, giving the runs {(0, 4), (1, 0)}
// and {(1, 0), (2, -4)}.
std::vector<DiagramRun> diagram_runs(const std::vector<fem::DiagramPoint>& samples) {
    std::vector<DiagramRun> runs;
    bool open = false;  // the last run takes the next finite sample
    for (const fem::DiagramPoint& p : samples) {
        if (!finite_point(p)) {
            // The next finite sample starts a new run, so no crossing is interpolated over the
            // gap.
            open = false;
            continue;
        }
        const auto [x, v] = p;
        // Zero counts as positive, so a negative stretch that ends at exactly 0 opens a positive
        // run of zeros there; `drop_flat_runs` removes it if nothing else follows.
        const bool positive = v >= 0.0;
        if (!open) {
            runs.push_back({positive, {p}});
            open = true;
            continue;
        }
        DiagramRun& run = runs.back();
        if (positive == run.positive) {
            run.points.push_back(p);
            continue;
        }
        const auto [xp, vp] = run.points.back();
        const double x0 = v == vp ? x : xp + (x - xp) * vp / (vp - v);
        run.points.emplace_back(x0, 0.0);
        runs.push_back({positive, {{x0, 0.0}, p}});
    }
    return runs;
}

// Such runs enclose no area to fill. The comparison with zero is exact, so a run of tiny values
// stays.
void drop_flat_runs(std::vector<DiagramRun>& runs) {
    std::erase_if(runs, [](const DiagramRun& run) {
        return run.points.size() < 2 ||
               std::ranges::all_of(run.points, [](const fem::DiagramPoint& p) { return p.second == 0.0; });
    });
}

bool write_diagram_layer(SvgWriter& writer, const analysis::CaseResult& result, DiagramKind kind,
                         double height, const PageTransform& transform,
                         const core::DisplayUnits& units, const SvgPalette& palette,
                         const ReferenceMagnitudes& refs) {
    return write_diagram_layer(writer, result, result_extremes(result), kind, height, transform,
                               units, palette, refs);
}

bool write_diagram_layer(SvgWriter& writer, const analysis::CaseResult& result,
                         std::span<const MemberExtremes> extremes, DiagramKind kind, double height,
                         const PageTransform& transform, const core::DisplayUnits& units,
                         const SvgPalette& palette, const ReferenceMagnitudes& refs) {
    const double largest = largest_diagram_ordinate(extremes, kind);
    const double negligible = negligible_value(refs, kind);
    // Returning before the group is opened leaves no empty group in the drawing.
    if (largest <= negligible) return false;
    // A height of 0.5 m and a largest ordinate of 100 give k = 0.005, or -0.005 for moments.
    const double k = (kind == DiagramKind::moment ? -height : height) / largest;

    open_group(writer, "diagram");
    // The labels are written after the diagrams of all members, over them.
    LayerTexts texts(writer, transform);
    std::vector<PagePoint> points;  // reused for every polygon and outline
    const std::size_t index = diagram_index(kind);
    std::size_t member = 0;
    for (const auto& [id, diagrams] : result.diagrams) {
        // Advances before the `continue` below, so that a member without a deflection line does
        // not shift the extremes of those after it. `extremes` needs an entry for each diagram.
        const MemberExtremes& extreme = extremes[member++];
        const auto line = result.deflections.find(id);
        if (line == result.deflections.end()) continue;
        const MemberAxis axis{line->second, transform, k};
        const fem::Diagram& diagram = diagram_of(diagrams, kind);
        write_member_diagram(writer, axis, diagram, palette, points);
        for (const auto& [x, v] : label_values(diagram, extreme.min[index], extreme.max[index],
                                               line->second.length, largest, negligible)) {
            write_text(writer, label_point(axis, x, v), label_font_size, palette.text,
                       TextAnchor::middle, value_text(v, kind, units), {TextKind::diagram, std::abs(v)});
        }
    }
    // Must run before the group is closed, so that a layer written on its own keeps its labels
    // inside it.
    texts.write();
    close_group(writer);
    return true;
}

}  // namespace quillbeam::report
