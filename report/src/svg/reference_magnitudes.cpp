/*
 * Finds the sizes that a result's forces and moments are measured against, and from them the size
 * below which a value counts as negligible. The extremes of the member diagrams are searched once
 * and passed on as a span; the overloads that take only a result find them first and then call the
 * span versions. Forces and moments are tied together through the extent of the members. A
 * non-finite force or moment is passed over, while a non-finite member end makes the whole extent
 * 0.
 */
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
    // std::max alone would not do: every comparison with NaN is false, so its answer would depend
    // on the order of the operands.
    if (std::isnan(a)) return b;
    return std::isnan(b) ? a : std::max(a, b);
}

// Raises `largest` to |v| for a finite v.
void include(double& largest, double v) {
    if (std::isfinite(v)) largest = std::max(largest, std::abs(v));
}

}  // namespace

double result_extent(const analysis::CaseResult& result) {
    std::optional<core::Bounds> box;
    const auto add = [&](double x, double y) {
        if (!std::isfinite(x) || !std::isfinite(y)) return false;
        // The first point opens a box of zero size, so no artificial starting limits enter the
        // result.
        if (!box) box = core::Bounds{x, y, x, y};
        box->min_x = std::min(box->min_x, x);
        box->min_y = std::min(box->min_y, y);
        box->max_x = std::max(box->max_x, x);
        box->max_y = std::max(box->max_y, y);
        return true;
    };
    for (const auto& [id, d] : result.deflections) {
        // The far end is the start moved by the length along the direction (c, s).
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

std::size_t diagram_index(DiagramKind kind) {
    switch (kind) {
        case DiagramKind::axial: return 0;
        case DiagramKind::shear: return 1;
        default: return 2;
    }
}

std::vector<MemberExtremes> result_extremes(const analysis::CaseResult& result) {
    std::vector<MemberExtremes> out;
    out.reserve(result.diagrams.size());
    for (const auto& [id, d] : result.diagrams) {
        MemberExtremes& e = out.emplace_back();
        // The order N, V, M must match diagram_index, since readers pick entries of min and max by
        // that index.
        const fem::Diagram* diagrams[] = {&d.n, &d.v, &d.m};
        for (std::size_t k = 0; k < 3; ++k) {
            e.min[k] = fem::diagram_min(*diagrams[k]);
            e.max[k] = fem::diagram_max(*diagrams[k]);
        }
    }
    return out;
}

ReferenceMagnitudes result_reference_magnitudes(const analysis::CaseResult& result,
                                                std::span<const MemberExtremes> extremes) {
    double force = 0.0, moment = 0.0;
    for (const auto& [node, r] : result.reactions) {
        if (r.ux) include(force, *r.ux);
        if (r.uy) include(force, *r.uy);
        if (r.rz) include(moment, *r.rz);
    }
    for (const MemberExtremes& e : extremes) {
        for (std::size_t k = 0; k < 3; ++k) {
            // Index 2 is the moment diagram; N and V share the force size.
            double& largest = k == 2 ? moment : force;
            include(largest, e.min[k].second);
            include(largest, e.max[k].second);
        }
    }
    const double extent = result_extent(result);
    ReferenceMagnitudes refs;
    // For a force of 10 N, a moment of 600 N·m and an extent of 20 m, force_ref is max(10, 600 /
    // 20) = 30 N and moment_ref is max(600, 10 · 20) = 600 N·m. The test on the extent keeps the
    // division from running on 0.
    refs.force_ref = extent > 0.0 ? larger(force, moment / extent) : force;
    refs.moment_ref = larger(moment, force * extent);
    return refs;
}

ReferenceMagnitudes result_reference_magnitudes(const analysis::CaseResult& result) {
    return result_reference_magnitudes(result, result_extremes(result));
}

double largest_diagram_ordinate(std::span<const MemberExtremes> extremes, DiagramKind kind) {
    const std::size_t k = diagram_index(kind);
    double largest = 0.0;
    for (const MemberExtremes& e : extremes) {
        // A NaN on one side leaves the other side to count, but an infinite one drops the member
        // altogether.
        const double m = larger(std::abs(e.min[k].second), std::abs(e.max[k].second));
        if (std::isfinite(m)) largest = std::max(largest, m);
    }
    return largest;
}

double largest_diagram_ordinate(const analysis::CaseResult& result, DiagramKind kind) {
    return largest_diagram_ordinate(result_extremes(result), kind);
}

double negligible_value(const ReferenceMagnitudes& refs, DiagramKind kind) {
    return (kind == DiagramKind::moment ? refs.moment_ref : refs.force_ref) * negligible_share;
}

}  // namespace quillbeam::report
