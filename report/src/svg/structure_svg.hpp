#pragma once
// The SVG drawing of a model: the structure, optionally the loads of one load case and the
// results of one load case or combination (one internal-force diagram, the deformed shape,
// the reactions), with a title block that says what is drawn.
//
// A pure function that never fails: what cannot be drawn is left out, and the title block
// says so. Results are drawn only when they belong to the model's revision.

#include <optional>
#include <span>
#include <string>

#include "analysis/src/results.hpp"
#include "core/src/model/records.hpp"
#include "core/src/units/mod.hpp"
#include "report/src/svg/options.hpp"
#include "report/src/svg/reference_magnitudes.hpp"
#include "report/src/svg/writer.hpp"

namespace quillbeam::report {

// `results` may be null (no results). With `sink`, every element is also handed to it as it
// is written. `extremes` are those of the diagrams of `results` found before
// (`result_extremes`), as a report has them for the several drawings of one result; without
// them, or with extremes of another count of members, they are found here.
std::string write_structure_svg(const core::Model& model, const analysis::CaseResult* results,
                                const core::DisplayUnits& units, const SvgOptions& options,
                                ElementSink* sink = nullptr, std::span<const MemberExtremes> extremes = {});

// Computed from this model revision by a finished run.
bool result_is_current(const analysis::CaseResult& result, const core::Model& model);

// The step of the 1-2-5 series at or below `m` (p, 2p or 5p with p a power of ten); nothing
// when m is not finite or not greater than 0.
std::optional<double> series_step_at_or_below(double m);

// The factor of the deformation note: below 0.001 with 3 significant digits, from 10 up as
// an integer, otherwise with up to three decimals: 0.0005 → "0.0005", 50 → "50",
// 0.125 → "0.125", 2 → "2".
std::string deformation_factor_text(double factor);

}  // namespace quillbeam::report
