/*
 * Solves each requested source on a refined working copy of the model and builds its result for
 * the user's model. The working copy is edited first: every combination becomes a load case of its
 * own, then every source gets its sway loads, and only then are the bow offsets taken and the
 * sources solved one by one. The steps cannot be swapped, because combining copies whatever loads
 * the cases hold at that moment. After each edit the origin of the added loads is noted in the
 * refined model, which the error translation reads.
 */
#include "analysis/src/second_order.hpp"

#include <algorithm>
#include <utility>
#include <variant>

#include <fmt/format.h>

#include "analysis/src/imperfections.hpp"
#include "analysis/src/refined_ids.hpp"
#include "analysis/src/second_order_checks.hpp"
#include "analysis/src/second_order_members.hpp"
#include "core/src/model/edit.hpp"
#include "core/src/overloaded.hpp"
#include "fem/src/solvers/sparse.hpp"

namespace quillbeam::analysis {
namespace {

// What is solved: a requested load case or combination and the working case standing for it.
struct Source {
    // Carries the user's id and labels results and errors.
    CaseRef ref;
    // Equal to the id in ref for a load case; for a combination, the id of its synthetic case.
    core::Id working_case = 0;
};

// Each id once, in the order first met.
std::vector<core::Id> distinct(std::span<const core::Id> ids) {
    // Searching the output keeps the request order, which a set would lose: 4, 2, 4 gives 4, 2.
    std::vector<core::Id> out;
    for (const core::Id id : ids) {
        if (std::find(out.begin(), out.end(), id) == out.end()) out.push_back(id);
    }
    return out;
}

// Only intensities are scaled, while positions and extents stay: with g = 1.5 a partial load of qy
// = -2 from 1 to 3 becomes qy = -3, still from 1 to 3. The visitor has no catch-all branch, so a
// load kind added to the variant has to be given its scaling here before the code compiles.
core::MemberLoadKind scaled_kind(const core::MemberLoadKind& kind, double g) {
    return std::visit(
        core::Overloaded{
            [&](const core::UniformLoad& l) -> core::MemberLoadKind {
                return core::UniformLoad{g * l.qx, g * l.qy};
            },
            [&](const core::PartialUniformLoad& l) -> core::MemberLoadKind {
                return core::PartialUniformLoad{l.start, l.end, g * l.qx, g * l.qy};
            },
            [&](const core::LinearlyVaryingLoad& l) -> core::MemberLoadKind {
                return core::LinearlyVaryingLoad{l.start,         l.end,         g * l.qx_start,
                                                 g * l.qy_start, g * l.qx_end, g * l.qy_end};
            },
            [&](const core::ConcentratedForceLoad& l) -> core::MemberLoadKind {
                return core::ConcentratedForceLoad{l.position, g * l.fx, g * l.fy};
            },
            [&](const core::ThermalLoad& l) -> core::MemberLoadKind {
                return core::ThermalLoad{g * l.delta_t_uniform, g * l.delta_t_gradient};
            },
            [&](const core::ConcentratedMomentLoad& l) -> core::MemberLoadKind {
                return core::ConcentratedMomentLoad{l.position, g * l.mz};
            },
        },
        kind);
}

// The φ₀ of a source, read from the user's model: a combination's own replaces its cases'.
core::ModelResult<double> sway_of(const core::Model& model, const CaseRef& ref) {
    // The synthetic case of a combination is created with a sway of zero, so the value cannot be
    // read back from the working copy. The sways of the combination's cases are not consulted,
    // even if its own is zero.
    if (ref.kind == CaseKind::load_combination) {
        auto combination = core::load_combination_by_id(model, ref.id);
        if (!combination) return std::unexpected(combination.error());
        return combination->get().sway_imperfection;
    }
    auto load_case = core::load_case_by_id(model, ref.id);
    if (!load_case) return std::unexpected(load_case.error());
    return load_case->get().sway_imperfection;
}

// Errors about the loads a run adds name the user's load each was made from.
void note_owners(RefinedModel& refined, const AddedLoads& added) {
    // The load an added one was made from may be a piece made by the refinement, so it is first
    // traced to the user's load and that id is stored.
    for (const auto& [id, from] : added.nodal) {
        refined.nodal_load_owner[id] = user_nodal_load_of(refined, from);
    }
    for (const auto& [id, from] : added.member) {
        refined.load_piece_owner[id] = user_member_load_of(refined, from);
    }
}

// Wraps model errors met while the working copy is being prepared, from the refinement to the bow
// offsets. Errors of the solve itself go through remap_element_error instead.
AnalysisError subdivision(core::ModelError error) {
    return analysis_error::Subdivision{std::move(error)};
}

// Solves one source and builds its result.
AnalysisResult<CaseResult> solve_source(const core::Model& model, const RefinedModel& refined,
                                        const Source& source, const SecondOrderSettings& settings,
                                        const fem::Imperfections& offsets,
                                        const std::vector<core::Diagnostic>& warnings) {
    const core::Model& working = refined.model;
    const fem::SparseCholeskySolver solver;
    auto solved = fem::solve_case_second_order(working, source.working_case, settings, offsets,
                                               solver);
    // The engine speaks in the ids of the refined model, so its error is translated before it
    // leaves.
    if (!solved) return std::unexpected(remap_element_error(source.ref, refined, solved.error()));
    const fem::CaseSolution& solution = solved->solution;
    const std::vector<fem::Element>& elements = solved->elements;

    // The P-Δ moment of the forces the accepted tangent stiffness was formed with: the end
    // forces and reactions of the accepted pass balance those, not the forces of its own
    // displacements, which differ by the last change of the iteration.
    EquilibriumCheck check = second_order_equilibrium(working, source.working_case, elements,
                                                      solution, tangent_axial_forces(elements));
    // Checked before the member results are built, so an unbalanced solution produces none.
    if (!equilibrium_passed(check)) {
        return std::unexpected(analysis_error::Equilibrium{source.ref, check});
    }

    // The user's model is passed together with the parts of each member, because the elements
    // solved are those parts while the result tables belong to the user's members.
    auto members =
        second_order_member_results(model, refined.member_parts, elements, solution);
    if (!members) return std::unexpected(remap_element_error(source.ref, refined, members.error()));

    CaseResult result;
    result.source = source.ref;
    result.second_order = SecondOrderSummary{solved->displacement_change, solved->residual,
                                             solved->iterations, settings.member_subdivisions};
    // Each result has its own copy of the validation warnings, so a rotation warning added below
    // stays with this source alone.
    result.warnings = warnings;
    if (auto warning = rotation_warning(refined, elements, solution)) {
        result.warnings.push_back(std::move(*warning));
    }
    // Taken from the user's model, not the edited working copy, as it tells which model the result
    // belongs to.
    result.revision = model.revision;
    result.displacements = nodal_displacements(solution.dof_map.keys, solution.displacements);
    // The solution also covers the nodes that the subdivision placed inside members; these are
    // unknown to the user's model and are dropped.
    retain_model_nodes(result.displacements, model);
    result.reactions = nodal_reactions(solution);
    result.end_forces = std::move(members->end_forces);
    result.diagrams = std::move(members->diagrams);
    result.deflections = std::move(members->deflections);
    result.equilibrium = check;
    result.order = core::AnalysisOrder::second_order;
    // The status keeps its default, complete, since every failure has returned before this point.
    return result;
}

}  // namespace

SecondOrderSettings second_order_settings(const core::AnalysisSettings& settings) {
    // The initialiser is positional, so the order here has to follow the fields of
    // fem::SecondOrderSettings.
    return SecondOrderSettings{settings.displacement_tolerance, settings.residual_tolerance,
                               settings.max_iterations, settings.member_subdivisions};
}

AnalysisResult<AnalysisResults> run_second_order(const core::Model& model,
                                                 std::span<const core::Id> load_cases,
                                                 std::span<const core::Id> combinations,
                                                 const std::vector<core::Diagnostic>& warnings) {
    const SecondOrderSettings settings = second_order_settings(model.analysis);
    auto refined = refine_members(model, settings.member_subdivisions);
    if (!refined) return std::unexpected(subdivision(refined.error()));
    // A reference into refined, not a copy: loads added through it are the ones solve_source later
    // solves.
    core::Model& working = refined->model;

    // A source requested twice would get its notional loads twice on its working case.
    std::vector<Source> sources;
    // A load case is solved under its own id, which the working copy shares with the user's model.
    for (const core::Id id : distinct(load_cases)) sources.push_back({load_case_ref(id), id});
    for (const core::Id id : distinct(combinations)) {
        AddedLoads added;
        auto synthetic = combined_load_case(working, id, added);
        if (!synthetic) return std::unexpected(subdivision(synthetic.error()));
        // Noted before the sway loads are made, since those may in turn be made from the loads
        // just added here.
        note_owners(*refined, added);
        sources.push_back({load_combination_ref(id), *synthetic});
    }

    // A loop of its own, run once all combinations are built. With case 1 and a combination of
    // 1.35 times case 1, a single loop would copy the sway loads of case 1 into the combination,
    // times 1.35, and then add the combination's own on top.
    for (const Source& source : sources) {
        auto phi0 = sway_of(model, source.ref);
        if (!phi0) return std::unexpected(subdivision(phi0.error()));
        AddedLoads added;
        if (auto done = add_sway_loads(working, source.working_case, *phi0, added); !done) {
            return std::unexpected(subdivision(done.error()));
        }
        note_owners(*refined, added);
    }

    // One set of offsets serves all sources, as the bow depends on the model and not on the source
    // being solved.
    auto offsets = bow_offsets(model, *refined);
    if (!offsets) return std::unexpected(subdivision(offsets.error()));

    AnalysisResults results;
    for (const Source& source : sources) {
        auto result = solve_source(model, *refined, source, settings, *offsets, warnings);
        if (!result) return std::unexpected(std::move(result.error()));
        // The id alone does not tell a load case from a combination, so the kind picks the map.
        auto& map = source.ref.kind == CaseKind::load_case ? results.cases : results.combinations;
        map.insert_or_assign(source.ref.id, std::move(*result));
    }
    return results;
}

core::ModelResult<core::Id> combined_load_case(core::Model& working, core::Id combination_id) {
    // The record of origins is dropped on return; use the other overload when errors must be
    // traced to the user's loads.
    AddedLoads added;
    return combined_load_case(working, combination_id, added);
}

// Works in two passes: the terms are first summed and their loads listed, then the case and its
// loads are added. An error in the second pass leaves what was already added in the working model,
// so that copy is not to be used further.
core::ModelResult<core::Id> combined_load_case(core::Model& working, core::Id combination_id,
                                               AddedLoads& added) {
    auto found = core::load_combination_by_id(working, combination_id);
    if (!found) return std::unexpected(found.error());
    // Copied, because the entry found lies in the working model that is edited below.
    const core::LoadCombination combination = found->get();

    core::LoadCase combined;
    combined.id = core::next_load_case_id(working);
    combined.name = fmt::format("{} (combined)", combination.name);
    combined.category = std::nullopt;
    combined.active = true;
    combined.include_self_weight = false;
    combined.gravity = core::Gravity{0.0, 0.0};
    combined.sway_imperfection = 0.0;

    // The loads are listed first and added later, because adding to a container while walking it
    // would disturb the walk, and the copies would be mixed with their sources.
    struct Noted {
        double factor = 0.0;
        core::Id load = 0;
    };
    std::vector<Noted> nodal;
    std::vector<Noted> member;
    for (const core::CombinationFactor& term : combination.factors) {
        auto load_case = core::load_case_by_id(working, term.load_case_id);
        if (!load_case) return std::unexpected(load_case.error());
        const core::LoadCase& c = load_case->get();
        const double g = term.factor;
        // Gravity is summed in place of weights: a term of 1.35 with gy = -9.81 contributes
        // -13.2435. A term without self-weight adds nothing, even if its gravity is set.
        if (c.include_self_weight) {
            combined.include_self_weight = true;
            combined.gravity.gx += g * c.gravity.gx;
            combined.gravity.gy += g * c.gravity.gy;
        }
        for (const auto& [node, d] : c.support_displacements) {
            // The first term that moves the node creates the entry and later terms add to it: 1.35
            // times 2 mm and 1.5 times -1 mm give 1.2 mm.
            core::SupportDisplacement& sum = combined.support_displacements[node];
            sum.ux += g * d.ux;
            sum.uy += g * d.uy;
            sum.rz += g * d.rz;
        }
        for (const auto& [id, load] : working.nodal_loads) {
            if (load.load_case_id == c.id) nodal.push_back({g, id});
        }
        for (const auto& [id, load] : working.member_loads) {
            if (load.load_case_id == c.id) member.push_back({g, id});
        }
    }

    // Read out here because combined is moved from on the next line.
    const core::Id case_id = combined.id;
    if (auto added = core::add_load_case(working, std::move(combined)); !added) {
        return std::unexpected(added.error());
    }
    for (const Noted& n : nodal) {
        // A copy, since the insertion below goes into the same container. The next id is asked for
        // anew for each load, after the previous one was added, which keeps the ids distinct.
        const core::NodalLoad source = working.nodal_loads.at(n.load);
        core::NodalLoad load{core::next_nodal_load_id(working), case_id, source.node_id,
                             n.factor * source.fx, n.factor * source.fy, n.factor * source.mz};
        if (auto done = core::add_nodal_load(working, load); !done) {
            return std::unexpected(done.error());
        }
        added.nodal.emplace_back(load.id, n.load);
    }
    for (const Noted& n : member) {
        const core::MemberLoad source = working.member_loads.at(n.load);
        // Kept in a variable because the load is moved into the model before its origin is noted.
        const core::Id id = core::next_member_load_id(working);
        core::MemberLoad load{id, case_id, source.member_id, source.coordinate_system,
                              scaled_kind(source.kind, n.factor)};
        if (auto done = core::add_member_load(working, std::move(load)); !done) {
            return std::unexpected(done.error());
        }
        added.member.emplace_back(id, n.load);
    }
    return case_id;
}

AnalysisError remap_element_error(CaseRef source, const RefinedModel& refined,
                                  fem::FemError error) {
    // Looked up while the error is still whole; the return statement moves it.
    std::map<core::Id, core::Id> inner_nodes = inner_nodes_named(refined, error);
    return analysis_error::Fem{source, user_fem_error(refined, std::move(error)),
                               std::move(inner_nodes)};
}

}  // namespace quillbeam::analysis
