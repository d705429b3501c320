/*
 * Builds the stored result of one solved case by regrouping flat lists, one value per degree of
 * freedom, into one record per node and joining them with the member tables from member_results.
 * Both displacement overloads share one walk over keys and values. Nodes are not filtered on the
 * way; retain_model_nodes is a separate step for the caller.
 */
#include "analysis/src/results.hpp"

#include <algorithm>

#include <fmt/format.h>

namespace quillbeam::analysis {
namespace {

// Returns a reference so that callers can assign through it. A component that is never assigned
// stays empty, which keeps "no value" apart from zero.
std::optional<double>& slot(NodalValues& values, fem::DofKind kind) {
    switch (kind) {
        case fem::DofKind::Ux:
            return values.ux;
        case fem::DofKind::Uy:
            return values.uy;
        case fem::DofKind::Rz:
            break;
    }
    return values.rz;
}

// `count` is passed in because the two value containers return different types from size().
template <typename Values>
NodalMap walk_displacements(const std::vector<fem::DofKey>& keys, const Values& values,
                            std::size_t count) {
    NodalMap out;
    // The shorter length wins, so neither list is read past its end.
    const std::size_t n = std::min(keys.size(), count);
    std::size_t nodes = 0;
    // Counts the places where the node changes, to reserve once: keys on nodes 1, 1, 1, 2, 2 give
    // 2.
    for (std::size_t i = 0; i < n; ++i) nodes += i == 0 || keys[i].node != keys[i - 1].node;
    out.reserve(nodes);
    auto it = out.end();
    for (std::size_t i = 0; i < n; ++i) {
        // Keys come in ascending node order, the keys of one node next to each other, so a
        // key belongs to the node of the key before it or to a new node at the end of the map
        // (a key out of order is inserted where it belongs).
        if (it == out.end() || it->first != keys[i].node) {
            // Inserting may invalidate the old iterator, so the returned one replaces it.
            it = out.emplace_hint(out.end(), keys[i].node);
        }
        slot(it->second, keys[i].kind) = values[static_cast<decltype(values.size())>(i)];
    }
    return out;
}

}  // namespace

CaseRef load_case_ref(core::Id id) { return {CaseKind::load_case, id}; }
CaseRef load_combination_ref(core::Id id) { return {CaseKind::load_combination, id}; }

core::Entity case_entity(const CaseRef& ref) {
    return {ref.kind == CaseKind::load_case ? core::EntityKind::load_case
                                            : core::EntityKind::load_combination,
            ref.id};
}

std::string case_ref_text(const CaseRef& ref) { return core::entity_text(case_entity(ref)); }

// The revision stored is that of the model passed in; a refined copy has its own count.
fem::FemResult<CaseResult> case_result(const core::Model& model, const fem::FemProblem& problem,
                                       CaseRef source, const fem::CaseSolution& solution,
                                       const EquilibriumCheck& check,
                                       const std::vector<core::Diagnostic>& warnings,
                                       std::vector<fem::ElementLoads>* load_functions,
                                       const MemberStartPoints* starts) {
    // The only step here that can fail comes first, so no partly filled result is returned.
    auto members = member_results(model, problem.elements, solution, load_functions, starts);
    if (!members) return std::unexpected(members.error());
    CaseResult result;
    result.source = source;
    result.warnings = warnings;
    result.revision = model.revision;
    result.displacements = nodal_displacements(solution.dof_map.keys, solution.displacements);
    result.reactions = nodal_reactions(solution);
    result.end_forces = std::move(members->end_forces);
    result.diagrams = std::move(members->diagrams);
    result.deflections = std::move(members->deflections);
    result.equilibrium = check;
    // The order is set to first order whatever produced the solution, so a caller with another
    // order has to set it afterwards.
    result.order = core::AnalysisOrder::first_order;
    result.status = result_status_complete;
    return result;
}

NodalMap nodal_displacements(const std::vector<fem::DofKey>& keys,
                             const std::vector<double>& values) {
    return walk_displacements(keys, values, values.size());
}

NodalMap nodal_displacements(const std::vector<fem::DofKey>& keys, const fem::Vector& values) {
    return walk_displacements(keys, values, static_cast<std::size_t>(values.size()));
}

// The first entry of a node creates its record and later ones fill it in. Two entries for the same
// node and direction are not summed: the last one stays.
NodalMap nodal_reactions(const fem::CaseSolution& solution) {
    NodalMap out;
    for (const fem::ReactionEntry& entry : solution.reactions) {
        slot(out[entry.node_id], entry.kind) = entry.value;
    }
    return out;
}

// Given the user's model, this drops the intermediate nodes of a refinement; given the refined
// model, it would keep them.
void retain_model_nodes(NodalMap& values, const core::Model& model) {
    values.erase_if([&](const auto& entry) { return !model.nodes.contains(entry.first); });
}

}  // namespace quillbeam::analysis
