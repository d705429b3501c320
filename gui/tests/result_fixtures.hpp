#pragma once
// Results for the result panels' tests: a portal frame solved by the real analysis, and
// results written by hand where a test needs exact values (diagrams as straight lines,
// reactions and displacements as given).

#include <optional>
#include <utility>
#include <vector>

#include "analysis/src/run.hpp"
#include "fem/src/polynomial/mod.hpp"
#include "fem/tests/fixtures.hpp"

namespace quillbeam::gui::testing {

// The straight line from `start` at x = 0 to `end` at x = length.
inline fem::Diagram line_diagram(double length, double start, double end) {
    return fem::single_segment_diagram(length, {start, (end - start) / length});
}

// N, V and M of a member of `length` as straight lines between the given end values.
inline analysis::MemberForceDiagrams force_lines(double length, std::pair<double, double> n,
                                                 std::pair<double, double> v, std::pair<double, double> m) {
    return {line_diagram(length, n.first, n.second), line_diagram(length, v.first, v.second),
            line_diagram(length, m.first, m.second), length};
}

// A deflection line along the global x axis from (x0, 0): u = 0, v straight from v0 to v1.
inline analysis::MemberDeflection straight_deflection(double x0, double length, double v0, double v1) {
    analysis::MemberDeflection d;
    d.u = line_diagram(length, 0.0, 0.0);
    d.v = line_diagram(length, v0, v1);
    d.x0 = x0;
    d.length = length;
    return d;
}

struct SolvedModel {
    core::Model model;
    analysis::AnalysisResults results;
};

// A 6 m wide, 4 m high portal frame (nodes 1 to 4, members 1 to 3, fixed bases at nodes 1
// and 4): load case 1 pushes node 2 sideways by 10 kN, load case 2 loads the beam with
// 5 kN/m downwards; combination 1 is 1.35 × case 1 + 1.5 × case 2. Every case and the
// combination solved, first order.
inline SolvedModel solved_portal() {
    fem::fixtures::ModelBuilder b = fem::fixtures::portal_frame(6.0, 4.0);
    const core::Id sway = b.load_case();
    b.nodal_load(sway, 2, 10e3, 0.0);
    const core::Id gravity = b.load_case();
    b.member_load(gravity, 2, core::UniformLoad{0.0, -5e3});
    b.model.load_cases[sway].name = "Wind";
    b.model.load_cases[gravity].name = "Dead";
    core::LoadCombination c;
    c.id = 1;
    c.name = "ULS 1";
    c.factors = {{sway, 1.35}, {gravity, 1.5}};
    b.model.load_combinations[1] = c;
    b.model.revision = 4;
    const std::vector<core::Id> cases{sway, gravity}, combinations{1};
    auto results = analysis::run_analysis(b.model, cases, combinations);
    return {b.model, results ? *results : analysis::AnalysisResults{}};
}

}  // namespace quillbeam::gui::testing
