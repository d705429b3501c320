/*
 * Runs an elastic buckling analysis of one load case or combination and reports it in the ids of
 * the given model. The driver validates, refines the members into parts, builds the engine problem
 * on that copy, solves the reference state linearly and checks its equilibrium before the eigen
 * solve reads it. The result is then folded back through the member-to-parts map: axial forces are
 * averaged over the parts, inner nodes drop out of the nodal shapes, and the parts' deflection
 * lines are joined into one line per member. Two models therefore travel together, the refined one
 * for engine calls and the given one for lookups and reporting, and swapping them would break the
 * id mapping.
 */
#include "analysis/src/buckling.hpp"

#include <algorithm>
#include <functional>
#include <span>
#include <utility>
#include <vector>

#include "analysis/src/equilibrium.hpp"
#include "analysis/src/second_order.hpp"
#include "analysis/src/validation.hpp"
#include "core/src/model/entity.hpp"
#include "core/src/model/member_section.hpp"
#include "core/src/model/queries.hpp"
#include "fem/src/assembly/element_loads.hpp"
#include "fem/src/superpose.hpp"

namespace quillbeam::analysis {
namespace {

// The reference state: the load-case terms and the linear solution of their loads.
struct ReferenceState {
    // Kept beside the solution because the equilibrium check needs the same factors that produced
    // it.
    std::vector<LoadTerm> terms;
    fem::CaseSolution solution;
};

// The combination is looked up in the given model but its load cases are solved in the refined
// one, so both must know the load cases under the same ids.
fem::FemResult<ReferenceState> reference_state(const core::Model& given,
                                               const core::Model& refined,
                                               const fem::FemProblem& problem, CaseRef source) {
    if (source.kind == CaseKind::load_case) {
        auto solution = fem::solve_load_case(problem, refined, source.id);
        if (!solution) return std::unexpected(std::move(solution.error()));
        return ReferenceState{{{source.id, 1.0}}, std::move(*solution)};
    }
    const auto combination = core::load_combination_by_id(given, source.id);
    if (!combination) return std::unexpected(fem::fem_error::DoesNotExist{case_entity(source)});
    ReferenceState state{combination_terms(combination->get()), {}};
    // A combination of one case with factor exactly 1.0 is that case, so its solution is taken as
    // it is. A single case with factor 1.35 goes on to the superposition below.
    if (state.terms.size() == 1 && state.terms.front().factor == 1.0) {
        auto solution = fem::solve_load_case(problem, refined, state.terms.front().load_case_id);
        if (!solution) return std::unexpected(std::move(solution.error()));
        state.solution = std::move(*solution);
        return state;
    }
    // A case named twice is solved twice; the terms refer into `solved`, filled first.
    std::vector<fem::CaseSolution> solved;
    // The superposition terms hold references to elements of this vector, so it must not grow once
    // they are taken. For 1.35·A + 1.5·B it ends with two solutions, unscaled; the factors enter
    // only with the terms.
    solved.reserve(state.terms.size());
    for (const LoadTerm& term : state.terms) {
        auto solution = fem::solve_load_case(problem, refined, term.load_case_id);
        if (!solution) return std::unexpected(std::move(solution.error()));
        solved.push_back(std::move(*solution));
    }
    std::vector<fem::SuperpositionTerm> superposed;
    superposed.reserve(state.terms.size());
    for (std::size_t i = 0; i < state.terms.size(); ++i) {
        superposed.push_back(
            {state.terms[i].load_case_id, state.terms[i].factor, std::cref(solved[i])});
    }
    auto solution = fem::superpose_solutions(problem, refined, superposed);
    if (!solution) return std::unexpected(std::move(solution.error()));
    state.solution = std::move(*solution);
    return state;
}

// The plain mean over a member's parts, not weighted by their lengths. Parts with -10, -12, -11
// and -11 give -44 / 4 = -11, a compression.
std::map<core::Id, double> member_axial_forces(const MemberParts& member_parts,
                                               const fem::BucklingSolution& solution) {
    // The forces by element id, the first of a repeated id counting (stably sorted, and only
    // when the element order does not ascend by id already).
    std::vector<fem::ElementAxialForce> by_element = solution.element_forces;
    const auto by_id = [](const fem::ElementAxialForce& a, const fem::ElementAxialForce& b) {
        return a.member_id < b.member_id;
    };
    // The binary search below needs ascending ids and lands on the first of equal ones. A stable
    // sort keeps equal ids in their original order, so that first one is the same record as before
    // sorting.
    if (!std::ranges::is_sorted(by_element, by_id)) std::ranges::stable_sort(by_element, by_id);
    std::map<core::Id, double> means;
    for (const auto& [member_id, parts] : member_parts) {
        // Negative zero is the neutral start of a floating-point sum: a member whose parts all
        // carry -0.0 keeps that sign, where a start of +0.0 would turn it into +0.0.
        double sum = -0.0;
        for (const core::Id part : parts) {
            const auto found =
                std::ranges::lower_bound(by_element, part, {}, &fem::ElementAxialForce::member_id);
            if (found != by_element.end() && found->member_id == part) sum += found->axial_force;
        }
        // A part without a force still counts in the divisor.
        means.emplace_hint(means.end(), member_id, sum / static_cast<double>(parts.size()));
    }
    return means;
}

}  // namespace

AnalysisResult<BucklingResult> buckling_analysis(const core::Model& model, CaseKind kind,
                                                 core::Id id, std::size_t modes) {
    return buckling_driver(model, kind, id, modes, model.analysis.member_subdivisions);
}

AnalysisResult<BucklingResult> buckling_driver(const core::Model& model, CaseKind kind,
                                               core::Id id, std::size_t modes,
                                               std::uint32_t parts_per_member) {
    const CaseRef source = CaseRef{kind, id};
    // A one-element array, so that the same id can be passed as a span in either the load-case or
    // the combination position of the validation.
    const core::Id ids[] = {id};
    const std::span<const core::Id> requested(ids);
    auto warnings = kind == CaseKind::load_case ? validate_run(model, requested, {})
                                                : validate_run(model, {}, requested);
    if (!warnings) return std::unexpected(std::move(warnings.error()));

    auto refined = refine_members(model, parts_per_member);
    // Reported without the remapping used further down, which needs the refined copy that does not
    // exist when this step fails.
    if (!refined) return std::unexpected(analysis_error::Subdivision{std::move(refined.error())});
    // Engine errors of the refined copy name parts, inner nodes and load pieces; the user is
    // told the member and the load they come from, as in the second-order run.
    const auto fail = [&](fem::FemError error) {
        return std::unexpected(remap_element_error(source, *refined, std::move(error)));
    };

    auto problem = fem::build_fem_problem(refined->model);
    if (!problem) return fail(std::move(problem.error()));
    auto reference = reference_state(model, refined->model, *problem, source);
    if (!reference) return fail(std::move(reference.error()));
    // Checked on the refined model, where the reference was solved, and before the eigen solve, so
    // that no critical factor is derived from a state out of balance.
    const EquilibriumCheck check =
        check_equilibrium(refined->model, reference->terms, reference->solution);
    if (!equilibrium_passed(check)) {
        return std::unexpected(analysis_error::Equilibrium{source, check});
    }
    auto solution = fem::solve_buckling_modes(*problem, reference->solution, modes);
    if (!solution) return fail(std::move(solution.error()));
    // The given model goes in here, not the refined copy, since the result speaks of the user's
    // members and nodes. The warnings are moved out at this point and cannot be read afterwards.
    auto result = buckling_result(model, refined->member_parts, *problem, kind, id,
                                  parts_per_member, *solution, std::move(*warnings));
    if (!result) return fail(std::move(result.error()));
    return std::move(*result);
}

fem::FemResult<BucklingResult> buckling_result(const core::Model& model,
                                               const MemberParts& member_parts,
                                               const fem::FemProblem& problem, CaseKind kind,
                                               core::Id id, std::uint32_t parts_per_member,
                                               const fem::BucklingSolution& solution,
                                               std::vector<core::Diagnostic> warnings) {
    BucklingResult result;
    result.member_axial_forces = member_axial_forces(member_parts, solution);
    auto modes = collect_buckling_modes(solution, model, member_parts, problem);
    if (!modes) return std::unexpected(std::move(modes.error()));
    result.source = CaseRef{kind, id};
    result.modes = std::move(*modes);
    result.warnings = std::move(warnings);
    result.revision = model.revision;
    result.parts_per_member = parts_per_member;
    result.status = result_status_complete;
    return result;
}

namespace {

// The nodal values of one mode at the nodes of the given model, as nodal_displacements and
// retain_model_nodes give them, without the inner nodes of refined members ever entering the map.
NodalMap model_node_shape(const std::vector<fem::DofKey>& keys, const fem::Vector& values,
                          const core::Model& model) {
    NodalMap out;
    // The shorter of the two lengths bounds the loop, so a key without a value, or a value without
    // a key, is ignored.
    const std::size_t n = std::min(keys.size(), static_cast<std::size_t>(values.size()));
    std::vector<fem::DofKey> kept_keys;
    std::vector<double> kept_values;
    kept_keys.reserve(n);
    kept_values.reserve(n);
    bool kept = false;
    for (std::size_t i = 0; i < n; ++i) {
        // The model is asked again only when the node changes from one key to the next, so three
        // consecutive keys of one node cost one lookup. The test for i == 0 comes first because
        // there is no previous key to compare with.
        if (i == 0 || keys[i].node != keys[i - 1].node) kept = model.nodes.contains(keys[i].node);
        if (!kept) continue;
        kept_keys.push_back(keys[i]);
        kept_values.push_back(values[static_cast<Eigen::Index>(i)]);
    }
    return nodal_displacements(kept_keys, kept_values);
}

}  // namespace

ModeEnds::ModeEnds(const fem::ModeSolution& mode, const fem::FemProblem& problem)
    : ends_(mode.element_end_displacements), elements_(problem.elements) {
    // The ends come one per element in element order, and the elements in ascending member id
    // as a rule: then the position of a part's ends is its element's position too. Otherwise
    // the first record of each id is indexed, and its element looked up apart.
    direct_ = ends_.size() == elements_.size() &&
              std::ranges::adjacent_find(ends_, [](const auto& a, const auto& b) {
                  return a.member_id >= b.member_id;
              }) == ends_.end();
    for (std::size_t i = 0; direct_ && i < ends_.size(); ++i) {
        direct_ = fem::element_member_id(elements_[i]) == ends_[i].member_id;
    }
    if (!direct_) {
        // Emplacing leaves an existing entry alone, which is what keeps the first record of a
        // repeated id. The stored pointers refer into the mode's own vector, so it must stay
        // unchanged while this object is used.
        for (const fem::ElementEndDisplacements& e : ends_) index_.emplace(e.member_id, &e.values);
    }
}

ModeEnds::Part ModeEnds::find(core::Id part) const {
    if (direct_) {
        const auto it =
            std::ranges::lower_bound(ends_, part, {}, &fem::ElementEndDisplacements::member_id);
        if (it == ends_.end() || it->member_id != part) return {};
        // The offset found in the ends is used as the index into the elements, which holds only
        // because the constructor compared the two position by position.
        return {&it->values, &elements_[static_cast<std::size_t>(it - ends_.begin())]};
    }
    const auto found = index_.find(part);
    if (found == index_.end()) return {};
    return {found->second, fem::find_element_of_member(elements_, part)};
}

fem::FemResult<std::vector<BucklingMode>> collect_buckling_modes(
    const fem::BucklingSolution& solution, const core::Model& model,
    const MemberParts& member_parts, const fem::FemProblem& problem) {
    std::vector<BucklingMode> modes;
    modes.reserve(solution.modes.size());
    // Shared by all members of all modes, so the vectors inside keep their capacity from one call
    // to the next.
    PartDeflections scratch;
    for (const fem::ModeSolution& mode : solution.modes) {
        BucklingMode out;
        out.alpha_cr = mode.alpha_cr;
        out.shape = model_node_shape(solution.dof_map.keys, mode.displacements, model);
        // Built once per mode, since the end displacements differ between modes, and then used for
        // each member of that mode.
        const ModeEnds ends(mode, problem);
        out.member_shapes.reserve(member_parts.size());
        for (const auto& [member_id, parts] : member_parts) {
            auto shape = member_mode_shape(model, member_id, parts, ends, scratch);
            if (!shape) return std::unexpected(std::move(shape.error()));
            // The source map is walked in ascending member id, so each new entry belongs at the
            // end and the hint spares the search.
            out.member_shapes.emplace_hint(out.member_shapes.end(), member_id, std::move(*shape));
        }
        out.relative_residual = mode.relative_residual;
        modes.push_back(std::move(out));
    }
    return modes;
}

fem::FemResult<MemberDeflection> member_mode_shape(const core::Model& model, core::Id member_id,
                                                   const std::vector<core::Id>& parts,
                                                   const ModeEnds& ends,
                                                   PartDeflections& scratch) {
    const auto member = core::member_by_id(model, member_id);
    if (!member || parts.empty()) return std::unexpected(member_missing(member_id));
    // Decided on the member of the given model and applied to each of its parts alike.
    const bool no_bending = core::member_is_truss_bar(model, member->get());
    std::vector<fem::Diagram>& u_parts = scratch.u;
    std::vector<fem::Diagram>& v_parts = scratch.v;
    u_parts.clear();
    v_parts.clear();
    const fem::Vector6* first = nullptr;
    const fem::Vector6* last = nullptr;
    for (const core::Id part : parts) {
        const ModeEnds::Part found = ends.find(part);
        // Both halves are needed: the end displacements give the shape and the element gives the
        // length it spans. One missing part fails the whole member instead of leaving a gap in its
        // line.
        if (found.values == nullptr || found.element == nullptr) {
            return std::unexpected(member_missing(member_id));
        }
        DeflectionLine line =
            hermite_deflection(*found.values, fem::element_length(*found.element), no_bending);
        u_parts.push_back(std::move(line.u));
        v_parts.push_back(std::move(line.v));
        // Set once by the first part, while `last` is overwritten by each. For parts 11, 12, 13
        // they end as the values of 11 and 13, so the parts must be listed in order along the
        // member.
        if (first == nullptr) first = found.values;
        last = found.values;
    }
    // Both pointers are set by now: an empty part list was turned away at the top, and a part
    // without values returned from the loop.
    return joined_member_deflection(model, member_id, u_parts, v_parts, *first, *last);
}

}  // namespace quillbeam::analysis
