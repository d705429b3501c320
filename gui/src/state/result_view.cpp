/*
 * Turns a view's choice into a case reference, checking each candidate against the model so that a
 * deleted combination or load case falls through to the next.
 */
#include "gui/src/state/result_view.hpp"

namespace quillbeam::gui {

std::optional<analysis::CaseRef> resolve_result_source(const core::Model& model,
                                                       std::optional<core::Id> current_load_case,
                                                       const ResultView& view) {
    if (const auto* combination = std::get_if<CombinationSource>(&view.source);
        combination && model.load_combinations.contains(combination->id))
        return analysis::load_combination_ref(combination->id);
    if (current_load_case && model.load_cases.contains(*current_load_case))
        return analysis::load_case_ref(*current_load_case);
    // With load cases 2 and 5 and a current id of 9, this gives load case 2.
    if (!model.load_cases.empty()) return analysis::load_case_ref(model.load_cases.begin()->first);
    return std::nullopt;
}

}  // namespace quillbeam::gui
