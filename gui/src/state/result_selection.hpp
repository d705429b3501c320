#pragma once
// Which stored result the 2D canvas, the 3D view, the inspector and the Member window show:
// the static result the result view stands for, and everything the views need to decide what
// to draw and which caption to give (a result, a buckling mode, or why there is none).
// Pure functions of the stored outcomes, the model and the result view; they allocate
// nothing and keep nothing. The answers point into the stored outcomes and the document and
// are valid for the frame in which they are computed.

#include <cstddef>
#include <optional>
#include <variant>

#include "analysis/src/buckling.hpp"
#include "analysis/src/results.hpp"
#include "core/src/model/records.hpp"
#include "core/src/units/mod.hpp"
#include "gui/src/state/analysis.hpp"
#include "gui/src/state/result_view.hpp"

namespace quillbeam::gui {

// The static result to draw: the result of the load case or combination the view stands for
// in a success of the current revision (of an older one too while `keep_stale_while_solving`),
// else null. A chosen combination without a result gives null, never a load case's result.
const analysis::CaseResult* shown_result(const AnalysisOutcome& outcome, const core::Model& model,
                                         std::optional<core::Id> current_load_case, const ResultView& view,
                                         bool keep_stale_while_solving);

namespace result_overlay_kind {
struct Static {  // draw this static result
    ResultView view;
    const analysis::CaseResult* result = nullptr;
    const core::DisplayUnits* units = nullptr;
};
struct Nothing {};        // no outcome, no load case, or a failure of an older revision
struct Stale {};          // the stored results belong to an older model revision
struct Failed {};         // the analysis of the current revision failed
struct Missing {          // current results, but none for this load case or combination
    bool is_combination = false;
    core::Id id = 0;
};
struct Buckling {  // draw this buckling mode
    const analysis::BucklingResult* result = nullptr;
    std::size_t mode = 0;
};
struct StaleBuckling {};  // a mode is chosen but the buckling result is of an older revision
}  // namespace result_overlay_kind

using ResultOverlay =
    std::variant<result_overlay_kind::Static, result_overlay_kind::Nothing, result_overlay_kind::Stale,
                 result_overlay_kind::Failed, result_overlay_kind::Missing, result_overlay_kind::Buckling,
                 result_overlay_kind::StaleBuckling>;

// What the canvas and the 3D view draw. A chosen buckling mode of a current buckling result
// that has it comes first; a chosen mode of an older buckling result gives StaleBuckling
// unless the static results are current; otherwise the static outcome decides.
ResultOverlay result_overlay(const AnalysisOutcome& outcome, const BucklingOutcome& buckling,
                             const core::Project& document, std::optional<core::Id> current_load_case,
                             const ResultView& view, bool keep_stale_while_solving);

}  // namespace quillbeam::gui
