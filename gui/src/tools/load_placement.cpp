/*
 * Carries the load templates held in the tool state onto the chosen nodes and members. Both place
 * functions run the same course: reject a bad template, reject a selection with no existing
 * target, settle the load case, then insert target by target. This order matters because settling
 * the load case may create one, which must not happen when nothing can be placed. Member templates
 * are also fitted to each member's own length before the insert. Failures are reported in the
 * messages log and not returned to the caller.
 */
#include "gui/src/tools/load_placement.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/src/model/queries.hpp"
#include "gui/src/foundation/i18n/mod.hpp"
#include "gui/src/tools/load_inserts.hpp"

namespace quillbeam::gui {
namespace {

void warn_not_added(MessagesLog& messages, const ToolLoadError& error) {
    push_message(messages, translate_args("tool-load-not-added", {{"error", load_error_text(error)}}),
                 MessageSeverity::warning);
}

// Lengths are computed in floating point, so an end meant to equal the reference length may differ
// from it in the last digits.
bool same_position(double a, double b) { return std::abs(a - b) <= core::load_position_tolerance; }

// The template as it goes onto a member of finite length L.
core::MemberLoadKind fitted_to_member(const core::MemberLoadKind& kind, double reference_length, double length,
                                      std::optional<double> position) {
    core::MemberLoadKind fitted = stretched_to_member(kind, reference_length, length);
    // Points into the fitted copy, so writing through it leaves the caller's template alone; null
    // for kinds without a single position.
    double* point = point_load_position(fitted);
    // A clicked position wins over the template's own. On a 6 m member a click projected to 6.2 m
    // gives 6; without a click, a template position of 8 m gives 3.
    if (point && position) {
        *point = std::min(length, std::max(0.0, *position));
    } else if (point && !core::clamp_load_range(core::MemberLoad{.kind = fitted}, length)) {
        *point = length / 2.0;
    }
    return fitted;
}

}  // namespace

core::MemberLoadKind stretched_to_member(const core::MemberLoadKind& kind, double reference_length, double length) {
    core::MemberLoadKind fitted = kind;
    const auto stretch = [&](auto& ranged) {
        // Both ends must match. With a reference length of 5 m, a template from 0 to 5 placed on
        // an 8 m member spans 0 to 8, while one from 0 to 3 keeps its range.
        if (same_position(ranged.start, 0.0) && same_position(ranged.end, reference_length)) {
            ranged.start = 0.0;
            ranged.end = length;
        }
    };
    if (auto* partial = std::get_if<core::PartialUniformLoad>(&fitted)) stretch(*partial);
    if (auto* linear = std::get_if<core::LinearlyVaryingLoad>(&fitted)) stretch(*linear);
    return fitted;
}

// The pointer leads into the given kind and is valid only while that kind exists and holds the
// same alternative.
double* point_load_position(core::MemberLoadKind& kind) {
    if (auto* force = std::get_if<core::ConcentratedForceLoad>(&kind)) return &force->position;
    if (auto* moment = std::get_if<core::ConcentratedMomentLoad>(&kind)) return &moment->position;
    return nullptr;
}

std::optional<core::Id> load_case_for_new_load(const core::Model& model, std::optional<core::Id> load_case) {
    if (load_case && model.load_cases.contains(*load_case)) return load_case;
    if (!model.load_cases.empty()) return model.load_cases.begin()->first;
    return std::nullopt;
}

std::optional<core::Id> ensure_tool_load_case(ToolState& tools, core::Model& model, MessagesLog& messages) {
    if (const auto existing = load_case_for_new_load(model, tools.load_case)) return existing;
    const auto created = add_default_load_case(model);
    if (!created) {
        warn_not_added(messages, created.error());
        return std::nullopt;
    }
    push_info(messages, translate_args("tool-load-case-created", {{"id", std::to_string(*created)}}));
    // Remembered so that the next placement finds this case instead of creating another.
    tools.load_case = *created;
    return *created;
}

void place_nodal_loads(ToolState& tools, std::span<const core::Id> nodes, core::Model& model,
                       MessagesLog& messages) {
    // An empty selection is not an error and leaves no message.
    if (nodes.empty()) return;
    const double values[] = {tools.nodal_fx, tools.nodal_fy, tools.nodal_mz};
    // The insert checks the values again for each node; checking here first gives one warning in
    // place of one per node.
    if (auto checked = check_load_values(values); !checked) {
        warn_not_added(messages, checked.error());
        return;
    }
    // One existing node is enough to go on; the missing ones are refused singly in the loop.
    if (std::ranges::none_of(nodes, [&](core::Id id) { return model.nodes.contains(id); })) {
        push_message(messages, translate("tool-load-no-target-node"), MessageSeverity::warning);
        return;
    }
    const auto load_case = ensure_tool_load_case(tools, model, messages);
    if (!load_case) return;
    for (const core::Id node : nodes) {
        const auto added =
            add_nodal_load_checked(model, *load_case, node, {tools.nodal_fx, tools.nodal_fy, tools.nodal_mz});
        // A refusal skips only this node. For nodes 3 and 99 with only 3 in the model, the log
        // gets one information message and one warning.
        if (!added) {
            warn_not_added(messages, added.error());
            continue;
        }
        push_info(messages, translate_args("tool-nodal-load-added", {{"id", std::to_string(*added)},
                                                                     {"node", std::to_string(node)},
                                                                     {"case", std::to_string(*load_case)}}));
    }
}

void place_member_loads(ToolState& tools, std::span<const core::Id> members, std::optional<double> position,
                        core::Model& model, MessagesLog& messages) {
    if (members.empty()) return;
    // Checked on the template before fitting, which changes positions only and so cannot affect
    // whether the intensities are all zero.
    if (auto checked = check_member_load_values(tools.member_load); !checked) {
        warn_not_added(messages, checked.error());
        return;
    }
    if (std::ranges::none_of(members, [&](core::Id id) { return model.members.contains(id); })) {
        push_message(messages, translate("tool-load-no-target-member"), MessageSeverity::warning);
        return;
    }
    const auto load_case = ensure_tool_load_case(tools, model, messages);
    if (!load_case) return;
    for (const core::Id member : members) {
        // Taken per member, since one template may go onto members of different lengths and is
        // fitted from the unchanged template each time.
        const auto length = core::member_length(model, member);
        const core::MemberLoadKind kind =
            length ? fitted_to_member(tools.member_load, tools.reference_length, *length, position)
                   : tools.member_load;
        // The insert checks the range after fitting, so a partial load from 2 to 5 m is refused on
        // a 4 m member and the loop moves on to the next.
        const auto added = add_member_load_checked(model, *load_case, member, tools.load_axes, kind);
        if (!added) {
            warn_not_added(messages, added.error());
            continue;
        }
        push_info(messages, translate_args("tool-member-load-added", {{"id", std::to_string(*added)},
                                                                      {"member", std::to_string(member)},
                                                                      {"case", std::to_string(*load_case)}}));
    }
}

}  // namespace quillbeam::gui
