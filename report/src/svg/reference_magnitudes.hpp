#pragma once
// The sizes a result's forces and moments are compared with: a force or moment at or below
// 1e-9 of its reference is negligible and is not drawn.

#include <array>
#include <span>
#include <vector>

#include "analysis/src/results.hpp"
#include "report/src/svg/options.hpp"

namespace quillbeam::report {

struct ReferenceMagnitudes {
    double force_ref = 0.0;   // N
    double moment_ref = 0.0;  // N·m
};

// The larger side of the box of the member ends of the result's deflection lines, m; 0 without
// members or when an end is not finite.
double result_extent(const analysis::CaseResult& result);

// With Lr the larger side of the box of the member ends of the result's deflection lines
// (0 without members or when an end is not finite), F the largest |force| among the Rx, Ry
// reactions and the extremes of the N and V diagrams, and M the same over the Mz reactions
// and the M diagrams: force_ref = max(F, M / Lr) (F when Lr is 0), moment_ref = max(M, F·Lr).
ReferenceMagnitudes result_reference_magnitudes(const analysis::CaseResult& result);

// The largest finite max(|minimum|, |maximum|) of the kind's diagram over all members; 0
// when there is none.
double largest_diagram_ordinate(const analysis::CaseResult& result, DiagramKind kind);

// The smallest and the largest value of each diagram of one member, with their x
// (`fem::diagram_min`, `fem::diagram_max`), indexed by `diagram_index`.
// 0, 1, 2 for the kinds N, V, M (not none).
std::size_t diagram_index(DiagramKind kind);
struct MemberExtremes {
    std::array<fem::DiagramPoint, 3> min;
    std::array<fem::DiagramPoint, 3> max;
};
// Those of every member of the result's diagrams, in their order: found once for a drawing,
// whose reference sizes, diagram height and labels all read them.
std::vector<MemberExtremes> result_extremes(const analysis::CaseResult& result);
ReferenceMagnitudes result_reference_magnitudes(const analysis::CaseResult& result,
                                                std::span<const MemberExtremes> extremes);
double largest_diagram_ordinate(std::span<const MemberExtremes> extremes, DiagramKind kind);

// The diagram of `kind` (not none) of one member.
const fem::Diagram& diagram_of(const analysis::MemberForceDiagrams& diagrams, DiagramKind kind);

// The negligible size for the kind: 1e-9 of moment_ref for M, of force_ref for N and V.
double negligible_value(const ReferenceMagnitudes& refs, DiagramKind kind);

}  // namespace quillbeam::report
