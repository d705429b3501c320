/*
 * Measures and draws deflected lines from the same sample stations, so that a scale derived from
 * the largest displacement gives exactly the wanted height at the sample that set it.
 */
#include "report/src/svg/deflection_layer.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace quillbeam::report {

namespace {

constexpr std::size_t sample_parts = 24;  // 25 points along a member
constexpr double line_width = 1.8;        // px

}  // namespace

// Passing one call's result as the next call's `start` carries the maximum over several tables.
double largest_deflection(const MemberDeflections& deflections, double start) {
    double largest = start;
    for (const auto& [id, line] : deflections) {
        for (const analysis::DeflectionSample& s : analysis::member_deflection_samples(line, sample_parts)) {
            const double d = std::hypot(s.dx, s.dy);
            // An infinite length would win the maximum and turn a scale divided by it into 0.
            if (std::isfinite(d)) largest = std::max(largest, d);
        }
    }
    return largest;
}

void write_deflection_group(SvgWriter& writer, std::string_view id,
                            const MemberDeflections& deflections, const PageTransform& transform,
                            double scale, const SvgPalette& palette) {
    const ShapeStyle style = stroke_style(palette.deformed, line_width, true);
    open_group(writer, id);
    std::vector<PagePoint> points;
    for (const auto& [member, line] : deflections) {
        points.clear();
        // Only the displacement is magnified, not the axis point: x = 2 m with dx = 0.01 m at
        // scale 50 is drawn at 2.5 m.
        for (const analysis::DeflectionSample& s : analysis::member_deflection_samples(line, sample_parts))
            points.push_back(to_page(transform, s.x + scale * s.dx, s.y + scale * s.dy));
        write_polyline(writer, points, style);
    }
    close_group(writer);
}

void write_deformed_layer(SvgWriter& writer, const analysis::CaseResult& result,
                          const PageTransform& transform, double scale, const SvgPalette& palette) {
    write_deflection_group(writer, "deformed", result.deflections, transform, scale, palette);
}

}  // namespace quillbeam::report
