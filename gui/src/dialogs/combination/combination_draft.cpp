/*
 * Turns a stored combination into an editable draft and back, and checks the draft against the
 * model. A draft with an id stands for a combination the model already has, and one without an id
 * for a new one. Nothing here changes the model: the callers get values, a free load case id or a
 * list of problem sentences, which is empty when the draft may be stored.
 */
#include "gui/src/dialogs/combination/combination_draft.hpp"

#include <cmath>
#include <set>

#include "core/src/model/entity.hpp"
#include "core/src/text/unicode.hpp"
#include "gui/src/foundation/i18n/mod.hpp"

namespace quillbeam::gui {

namespace {

// The limit itself is refused, in both directions: 0.499 and -0.499 pass, 0.5 and -0.5 do not.
constexpr double sway_limit = 0.5;  // rad; larger sways leave the moderate-rotation theory

}  // namespace

CombinationDraft combination_draft_from(const core::LoadCombination& combination) {
    return CombinationDraft{combination.id, combination.name, combination.description, combination.factors,
                            combination.sway_imperfection};
}

// The id stays unset, which marks the draft as new. The number only goes into the name; the id
// itself is chosen when the draft is applied.
CombinationDraft default_combination_name(const core::Model& model) {
    CombinationDraft draft;
    draft.name = translate_args("name-combination", {{"id", std::to_string(core::next_load_combination_id(model))}});
    return draft;
}

// The first case in the map's order without a row wins: with cases 1, 2, 3 and rows for 1 and 3
// the result is 2.
std::optional<core::Id> unused_load_case(const CombinationDraft& draft, const core::Model& model) {
    for (const auto& [id, load_case] : model.load_cases) {
        bool used = false;
        for (const core::CombinationFactor& row : draft.factors) used = used || row.load_case_id == id;
        if (!used) return id;
    }
    return std::nullopt;
}

// The id comes from the caller because a new draft has none; draft.id is not read.
core::LoadCombination combination_from_draft(const CombinationDraft& draft, core::Id id) {
    return core::LoadCombination{id, std::string(core::trim_white_space(draft.name)),
                                 std::string(core::trim_white_space(draft.description)), draft.factors,
                                 draft.sway_imperfection};
}

std::vector<std::string> combination_draft_problems(const CombinationDraft& draft, const core::Model& model) {
    std::vector<std::string> problems;
    if (core::trim_white_space(draft.name).empty()) problems.push_back(translate("dialog-name-required"));
    if (draft.factors.empty()) problems.push_back(translate("combination-no-cases"));
    // NaN fails the comparison, so it is caught by asking for the good range.
    if (!(std::abs(draft.sway_imperfection) < sway_limit)) problems.push_back(translate("combination-sway-too-large"));
    // Two sets give one message per repeated case. For rows 4, 4, 4 the second fails to enter
    // `seen` but enters `reported`, so it is reported; the third enters neither.
    std::set<core::Id> seen;
    std::set<core::Id> reported;
    for (const core::CombinationFactor& row : draft.factors) {
        const std::string id = std::to_string(row.load_case_id);
        // Checked for each row, so two rows of the same missing case give this message twice, and
        // the repeat message once.
        if (!model.load_cases.contains(row.load_case_id))
            problems.push_back(translate_args("combination-case-missing", {{"case", id}}));
        if (!seen.insert(row.load_case_id).second && reported.insert(row.load_case_id).second)
            problems.push_back(translate_args("combination-case-repeated", {{"case", id}}));
        if (!std::isfinite(row.factor))
            problems.push_back(translate_args("combination-factor-not-finite", {{"case", id}}));
    }
    return problems;
}

}  // namespace quillbeam::gui
