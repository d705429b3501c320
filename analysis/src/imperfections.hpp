#pragma once
// The imperfections of a second-order run on the refined working model: the global sway φ₀ of
// a load case as notional horizontal loads, and the initial bow e₀ of a member as stress-free
// end offsets of its parts.
//
// Axes: global x to the right, y up. A notional load is −φ₀ times the vertical load, along x:
// a downward load (fy < 0) with φ₀ > 0 pushes to +x.

#include <utility>
#include <vector>

#include "analysis/src/refine.hpp"
#include "core/src/model/entity.hpp"
#include "core/src/model/records.hpp"
#include "fem/src/second_order.hpp"

namespace quillbeam::analysis {

// The vertical component (N/m, or N for a concentrated force) per unit member length of a
// member load on a member of direction (c, s); thermal loads and moments have none.
struct VerticalLoad {
    double start = 0.0;  // the value, or its value at the start of a linearly varying load
    double end = 0.0;    // equal to start except for a linearly varying load
};
std::optional<VerticalLoad> vertical_load(const core::MemberLoad& load, double c, double s);

// Loads added to a working model, each as (new id, id of the load it was made from), in the
// order added.
struct AddedLoads {
    std::vector<std::pair<core::Id, core::Id>> nodal;
    std::vector<std::pair<core::Id, core::Id>> member;
};

// Adds to `load_case_id` of the working model: for every nodal load of the case with fy ≠ 0 a
// nodal load (−φ₀·fy, 0, 0) at its node; for every member load a global load of the same kind
// and positions carrying −φ₀ times its vertical component along x; and turns the case's
// gravity into (gx − φ₀·gy, gy). Loads are collected before any is added. Nothing for φ₀ = 0.
// The notional loads are noted in `added`.
core::ModelResult<void> add_sway_loads(core::Model& working, core::Id load_case_id, double phi0,
                                       AddedLoads& added);

// For every member of the user's model that bends and has e₀ ≠ 0, the offsets of its parts in
// part axes: (0, e₀·sin(πx_a/L), (π·e₀/L)·cos(πx_a/L), 0, e₀·sin(πx_b/L), (π·e₀/L)·cos(πx_b/L))
// with x_a, x_b the part's ends along the member (m, m, rad).
core::ModelResult<fem::Imperfections> bow_offsets(const core::Model& model,
                                                  const RefinedModel& refined);

}  // namespace quillbeam::analysis
