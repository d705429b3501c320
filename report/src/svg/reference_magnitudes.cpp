#include "report/src/svg/reference_magnitudes.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include "fem/src/polynomial/mod.hpp"

namespace quillbeam::report {

namespace {

constexpr double negligible_share = 1e-9;

// max(a, b), a NaN operand giving the other.
double larger(double a, double b) {
    if (std::isnan(a)) return b;
    return std::isnan(b) ? a : std::max(a, b);
}

// Raises `largest` to |v| for a finite v.
void include(double& largest, double v) {
    if (std::isfinite(v)) largest = std::max(largest, std::abs(v));
}

void include_extremes(double& largest, const fem::Diagram& diagram) {
    include(largest, fem::diagram_min(diagram).second);
    include(largest, fem::diagram_max(diagram).second);
}

}  // namespace

double result_extent(const analysis::CaseResult& result) {
    std::optional<core::Bounds> box;
    const auto add = [&](double x, double y) {
        if (!std::isfinite(x) || !std::isfinite(y)) return false;
        if (!box) box = core::Bounds{x, y, x, y};
        box->min_x = std::min(box->min_x, x);
        box->min_y = std::min(box->min_y, y);
        box->max_x = std::max(box->max_x, x);
        box->max_y = std::max(box->max_y, y);
        return true;
    };
    for (const auto& [id, d] : result.deflections) {
        if (!add(d.x0, d.y0) || !add(d.x0 + d.length * d.c, d.y0 + d.length * d.s)) return 0.0;
    }
    if (!box) return 0.0;
    return std::max(box->max_x - box->min_x, box->max_y - box->min_y);
}

const fem::Diagram& diagram_of(const analysis::MemberForceDiagrams& diagrams, DiagramKind kind) {
    switch (kind) {
        case DiagramKind::axial: return diagrams.n;
        case DiagramKind::shear: return diagrams.v;
        default: return diagrams.m;
    }
}

ReferenceMagnitudes result_reference_magnitudes(const analysis::CaseResult& result) {
    double force = 0.0, moment = 0.0;
    for (const auto& [node, r] : result.reactions) {
        if (r.ux) include(force, *r.ux);
        if (r.uy) include(force, *r.uy);
        if (r.rz) include(moment, *r.rz);
    }
    for (const auto& [id, d] : result.diagrams) {
        include_extremes(force, d.n);
        include_extremes(force, d.v);
        include_extremes(moment, d.m);
    }
    const double extent = result_extent(result);
    ReferenceMagnitudes refs;
    refs.force_ref = extent > 0.0 ? larger(force, moment / extent) : force;
    refs.moment_ref = larger(moment, force * extent);
    return refs;
}

double largest_diagram_ordinate(const analysis::CaseResult& result, DiagramKind kind) {
    double largest = 0.0;
    for (const auto& [id, d] : result.diagrams) {
        const fem::Diagram& diagram = diagram_of(d, kind);
        const double m = larger(std::abs(fem::diagram_min(diagram).second),
                                std::abs(fem::diagram_max(diagram).second));
        if (std::isfinite(m)) largest = std::max(largest, m);
    }
    return largest;
}

double negligible_value(const ReferenceMagnitudes& refs, DiagramKind kind) {
    return (kind == DiagramKind::moment ? refs.moment_ref : refs.force_ref) * negligible_share;
}

}  // namespace quillbeam::report
