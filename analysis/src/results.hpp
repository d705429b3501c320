#pragma once
// The result of one solved load case or combination, and the node-keyed values taken from a
// solution of the engine.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "analysis/src/diagrams.hpp"
#include "analysis/src/equilibrium.hpp"
#include "analysis/src/member_table.hpp"
#include "core/src/model/diagnostics.hpp"
#include "core/src/model/entity.hpp"
#include "core/src/model/records.hpp"
#include "fem/src/dof.hpp"
#include "fem/src/problem.hpp"
#include "fem/src/recovery.hpp"

namespace quillbeam::analysis {

enum class CaseKind : std::uint8_t {
    load_case = 0,
    load_combination = 1,
};

// What a result or an error refers to.
struct CaseRef {
    CaseKind kind = CaseKind::load_case;
    core::Id id = 0;

    friend auto operator<=>(const CaseRef&, const CaseRef&) = default;
};

CaseRef load_case_ref(core::Id id);
CaseRef load_combination_ref(core::Id id);
core::Entity case_entity(const CaseRef& ref);
// "load case 3", "load combination 7".
std::string case_ref_text(const CaseRef& ref);

// One node's values in DOF order: displacements ux, uy (m), rz (rad), or in a reaction map
// Rx, Ry (N) and Mz (N·m). A slot is absent where the node has no such DOF or reaction.
struct NodalValues {
    std::optional<double> ux;
    std::optional<double> uy;
    std::optional<double> rz;

    friend bool operator==(const NodalValues&, const NodalValues&) = default;
};

// By node id, ascending.
using NodalMap = IdTable<NodalValues>;

struct SecondOrderSummary {
    double displacement_change = 0.0;  // relative, of the last iteration
    double residual = 0.0;             // relative out-of-balance
    std::uint32_t iterations = 0;      // tangent solves
    std::uint32_t parts_per_member = 0;

    friend bool operator==(const SecondOrderSummary&, const SecondOrderSummary&) = default;
};

// The only status a result is ever written with; readers use a stored result only with it.
inline constexpr std::uint8_t result_status_complete = 2;

struct CaseResult {
    CaseRef source;
    std::optional<SecondOrderSummary> second_order;
    std::vector<core::Diagnostic> warnings;  // the run's validation warnings
    std::uint64_t revision = 0;              // of the model the result was computed from
    NodalMap displacements;
    NodalMap reactions;  // only nodes with at least one reaction
    MemberTable<MemberEndForces> end_forces;
    MemberTable<MemberForceDiagrams> diagrams;
    MemberTable<MemberDeflection> deflections;
    EquilibriumCheck equilibrium;
    core::AnalysisOrder order = core::AnalysisOrder::first_order;
    std::uint8_t status = result_status_complete;

    friend bool operator==(const CaseResult&, const CaseResult&) = default;
};

// The first-order result of a solution whose check is already computed; fails only with the
// error of the member results. `load_functions` and `starts` as member_results takes them.
fem::FemResult<CaseResult> case_result(const core::Model& model, const fem::FemProblem& problem,
                                       CaseRef source, const fem::CaseSolution& solution,
                                       const EquilibriumCheck& check,
                                       const std::vector<core::Diagnostic>& warnings,
                                       std::vector<fem::ElementLoads>* load_functions = nullptr,
                                       const MemberStartPoints* starts = nullptr);

// Keys and values walked together as far as the shorter reaches.
NodalMap nodal_displacements(const std::vector<fem::DofKey>& keys,
                             const std::vector<double>& values);
NodalMap nodal_displacements(const std::vector<fem::DofKey>& keys, const fem::Vector& values);
// A later entry for the same node and kind replaces an earlier one.
NodalMap nodal_reactions(const fem::CaseSolution& solution);
// Drops every entry whose node is not in the model.
void retain_model_nodes(NodalMap& values, const core::Model& model);

}  // namespace quillbeam::analysis
