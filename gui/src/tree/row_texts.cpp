/*
 * Builds the tree's row captions from model records as plain strings, without drawing or changing
 * anything. Names and quantities come from the core helpers; the support, connection and
 * combination wording comes from the interface's own label and translation functions.
 */
#include "gui/src/tree/row_texts.hpp"

#include <cmath>

#include "core/src/model/queries.hpp"
#include "core/src/units/number_text.hpp"
#include "gui/src/foundation/i18n/mod.hpp"
#include "gui/src/panels/connection_summary.hpp"
#include "gui/src/state/object_labels.hpp"

namespace quillbeam::gui {

std::string node_row_text(const core::Node& node, const std::map<core::Id, core::Support>& supports,
                          core::LengthUnit length) {
    std::string text = core::node_name(node);
    text += "  (";
    core::append_quantity(text, node.x, length, 3);
    text += ", ";
    core::append_quantity(text, node.y, length, 3);
    text += ')';
    // Supports are keyed by node id, so this is one lookup per row, and a free node's text ends at
    // the closing bracket.
    if (const auto support = supports.find(node.id); support != supports.end()) {
        text += "  ";
        text += support_kind_label(support->second);
    }
    return text;
}

std::string member_row_text(const core::Member& member, const core::Model& model) {
    return core::member_name(member) + "  " + core::node_name_by_id(model, member.start_node) + " \u2013 " +
           core::node_name_by_id(model, member.end_node) + "  " + connection_summary(effective_releases(member));
}

std::string combination_terms_text(const core::LoadCombination& combination) {
    if (combination.factors.empty()) return translate("load-combinations-no-terms");
    std::string text;
    bool first = true;
    for (const core::CombinationFactor& term : combination.factors) {
        // The sign is taken off the factor and written as an operator, hence fabs below. Factors
        // 1.35 and -0.5 on cases 1 and 2 give "1.35 × case 1 − 0.5 × case 2"; a leading plus is
        // omitted. signbit also reports a negative zero as negative.
        const bool negative = std::signbit(term.factor);
        if (first)
            text += negative ? "\u2212" : "";
        else
            text += negative ? " \u2212 " : " + ";
        first = false;
        text += translate_args("load-combinations-term", {{"factor", core::shortest_text(std::fabs(term.factor))},
                                                          {"case", std::to_string(term.load_case_id)}});
    }
    return text;
}

}  // namespace quillbeam::gui
