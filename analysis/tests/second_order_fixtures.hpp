#pragma once
// Helpers of the second-order run tests.

#include <string>

#include "analysis/src/run.hpp"
#include "fem/tests/fixtures.hpp"

namespace quillbeam::analysis::testing {

inline std::string error_text(const AnalysisResult<AnalysisResults>& r) {
    return r ? "no error" : analysis_error_display(r.error());
}

inline void make_second_order(core::Model& model, std::uint32_t parts = 4) {
    model.analysis.order = core::AnalysisOrder::second_order;
    model.analysis.member_subdivisions = parts;
}

// One member from the fixed base node 1 (0, 0) up to the tip node 2 (0, length), whose load
// case 1 puts (h, −p) on the tip; set to second order.
inline fem::fixtures::ModelBuilder vertical_cantilever(double length, double h, double p,
                                                       std::uint32_t parts = 4) {
    fem::fixtures::ModelBuilder b;
    const core::Id base = b.node(0.0, 0.0);
    const core::Id tip = b.node(0.0, length);
    b.member(base, tip);
    b.fix(base);
    b.nodal_load(b.load_case(), tip, h, -p);
    make_second_order(b.model, parts);
    return b;
}

}  // namespace quillbeam::analysis::testing
