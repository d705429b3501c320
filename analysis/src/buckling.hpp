#pragma once
// The elastic buckling run: the critical load factors α_cr of one load case or combination and
// the shapes of its buckling modes (linearised buckling of the reference state, the loading
// solved linearly on the refined copy of the model). α_cr is the factor on all loads of the
// reference state at which the perfect structure buckles elastically; mode shapes are
// dimensionless, normalised to a largest nodal translation of 1 over all nodes of the refined
// copy (to a largest rotation of 1 when no translation counts).
//
// Everything is reported in the ids of the given model: inner nodes of refined members are
// left out, parts are joined into their member, and errors name the user's objects.

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "analysis/src/diagrams.hpp"
#include "analysis/src/errors.hpp"
#include "analysis/src/refine.hpp"
#include "analysis/src/results.hpp"
#include "core/src/model/diagnostics.hpp"
#include "core/src/model/records.hpp"
#include "fem/src/buckling/mod.hpp"
#include "fem/src/elements/frame.hpp"
#include "fem/src/errors.hpp"
#include "fem/src/problem.hpp"

namespace quillbeam::analysis {

struct BucklingMode {
    double alpha_cr = 0.0;  // critical load factor, finite and positive
    // ux, uy, rz in global axes at every node of the given model that has them.
    NodalMap shape;
    // The mode along each member of the given model, joined from its parts.
    MemberTable<MemberDeflection> member_shapes;
    double relative_residual = 0.0;  // ‖K_e·φ + α·K_g·φ‖ / (‖K_e‖_F·‖φ‖)

    friend bool operator==(const BucklingMode&, const BucklingMode&) = default;
};

struct BucklingResult {
    CaseRef source;
    std::vector<BucklingMode> modes;         // ascending α_cr; empty without compression
    std::vector<core::Diagnostic> warnings;  // the validation warnings, in their order
    std::uint64_t revision = 0;              // of the given model, not of the refined copy
    // Mean axial force of the reference state over the member's parts, N, tension positive.
    std::map<core::Id, double> member_axial_forces;
    std::uint32_t parts_per_member = 0;
    std::uint8_t status = result_status_complete;

    friend bool operator==(const BucklingResult&, const BucklingResult&) = default;
};

// The model's own parts per member (its analysis settings) for `modes` modes of the source.
AnalysisResult<BucklingResult> buckling_analysis(const core::Model& model, CaseKind kind,
                                                 core::Id id, std::size_t modes);

// Validate, refine, build and solve the reference state, check its equilibrium, solve the
// eigen problem and build the result. The first failure ends the run; every engine failure
// names the source.
AnalysisResult<BucklingResult> buckling_driver(const core::Model& model, CaseKind kind,
                                               core::Id id, std::size_t modes,
                                               std::uint32_t parts_per_member);

using MemberParts = std::map<core::Id, std::vector<core::Id>>;

// The end displacements of every element in one mode, looked up by element member id (a part
// id), with the part's element; the mode and the problem outlive it.
class ModeEnds {
public:
    ModeEnds(const fem::ModeSolution& mode, const fem::FemProblem& problem);

    struct Part {
        const fem::Vector6* values = nullptr;  // null when the mode has none for the part
        const fem::Element* element = nullptr;  // null when the problem has none
    };
    // The first record of the part's id, and the first element of that id.
    Part find(core::Id part) const;

private:
    const std::vector<fem::ElementEndDisplacements>& ends_;
    const std::vector<fem::Element>& elements_;
    bool direct_ = false;  // position i of the ends is element i
    std::map<core::Id, const fem::Vector6*> index_;  // the first record of each id, else
};

// Room for the parts' deflection lines of one member, reused from member to member.
struct PartDeflections {
    std::vector<fem::Diagram> u;
    std::vector<fem::Diagram> v;
};

fem::FemResult<BucklingResult> buckling_result(const core::Model& model,
                                               const MemberParts& member_parts,
                                               const fem::FemProblem& problem, CaseKind kind,
                                               core::Id id, std::uint32_t parts_per_member,
                                               const fem::BucklingSolution& solution,
                                               std::vector<core::Diagnostic> warnings);

// One mode per mode solution, in the same order.
fem::FemResult<std::vector<BucklingMode>> collect_buckling_modes(
    const fem::BucklingSolution& solution, const core::Model& model,
    const MemberParts& member_parts, const fem::FemProblem& problem);

// The mode along member `member_id` of the given model from the Hermite shapes of its parts;
// DoesNotExist naming the member when it, an end node, a part's end displacements or a part's
// element is missing.
fem::FemResult<MemberDeflection> member_mode_shape(const core::Model& model, core::Id member_id,
                                                   const std::vector<core::Id>& parts,
                                                   const ModeEnds& ends,
                                                   PartDeflections& scratch);

}  // namespace quillbeam::analysis
