/*
 * Decides which stored result a view draws, or why it draws none. Both entry points have
 * resolve_result_source turn the view's choice into a case reference and find_result look that up
 * in the solved results. shown_result answers with a pointer or null, while result_overlay also
 * names the reason, and the order of its tests sets which answer wins.
 */
#include "gui/src/state/result_selection.hpp"

namespace quillbeam::gui {
namespace {

// A successful outcome whose results may be shown: of the current revision, or of an older
// one while a background solve of the current revision is on its way.
const AnalysisSolved* showable(const AnalysisOutcome& outcome, const core::Model& model, bool keep_stale) {
    const auto* solved = std::get_if<AnalysisSolved>(&outcome);
    if (!solved) return nullptr;
    if (!keep_stale && solved->revision != model.revision) return nullptr;
    return solved;
}

// Load cases and combinations live in separate maps, so the kind must pick the map before the id
// is looked up: combination 3 is never answered with load case 3.
const analysis::CaseResult* find_result(const analysis::AnalysisResults& results, const analysis::CaseRef& ref) {
    const auto& map = ref.kind == analysis::CaseKind::load_combination ? results.combinations : results.cases;
    const auto found = map.find(ref.id);
    return found == map.end() ? nullptr : &found->second;
}

}  // namespace

const analysis::CaseResult* shown_result(const AnalysisOutcome& outcome, const core::Model& model,
                                         std::optional<core::Id> current_load_case, const ResultView& view,
                                         bool keep_stale_while_solving) {
    const AnalysisSolved* solved = showable(outcome, model, keep_stale_while_solving);
    if (!solved) return nullptr;
    const auto source = resolve_result_source(model, current_load_case, view);
    return source ? find_result(solved->results, *source) : nullptr;
}

ResultOverlay result_overlay(const AnalysisOutcome& outcome, const BucklingOutcome& buckling,
                             const core::Project& document, std::optional<core::Id> current_load_case,
                             const ResultView& view, bool keep_stale_while_solving) {
    namespace kind = result_overlay_kind;
    const core::Model& model = document.model;
    const auto* static_solved = std::get_if<AnalysisSolved>(&outcome);
    // A mode the current buckling result lacks, such as index 5 of 3 modes, falls through to the
    // static outcome. With the model at revision 7 and buckling at 6, the answer is StaleBuckling
    // unless the static results are at 7.
    if (view.buckling_mode) {
        if (const auto* solved = std::get_if<BucklingSolved>(&buckling)) {
            if (solved->revision == model.revision) {
                if (*view.buckling_mode < solved->result.modes.size())
                    return kind::Buckling{&solved->result, *view.buckling_mode};
            } else if (!(static_solved && static_solved->revision == model.revision)) {
                return kind::StaleBuckling{};
            }
        }
    }
    if (std::holds_alternative<std::monostate>(outcome)) return kind::Nothing{};
    if (const auto* failed = std::get_if<AnalysisFailed>(&outcome))
        return failed->revision == model.revision ? ResultOverlay(kind::Failed{}) : ResultOverlay(kind::Nothing{});
    // The dereference relies on the empty and failed outcomes having returned above; a further
    // alternative in AnalysisOutcome would need its own return before this line.
    if (static_solved->revision != model.revision && !keep_stale_while_solving) return kind::Stale{};
    const auto source = resolve_result_source(model, current_load_case, view);
    if (!source) return kind::Nothing{};
    if (const analysis::CaseResult* result = find_result(static_solved->results, *source))
        return kind::Static{view, result, &document.units};
    // Reached also while stale results are kept: the source comes from the present model, so a
    // load case added since the solve has no entry.
    return kind::Missing{source->kind == analysis::CaseKind::load_combination, source->id};
}

}  // namespace quillbeam::gui
