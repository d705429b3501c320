/*
 * Puts the solved and the prescribed displacements of a load case back into one vector and derives
 * reactions, element end forces, load scales and a relative residual from the solve.
 * recover_case_solution drives the path: reactions are taken while the vector is still in the axes
 * of the solve, then the vector is turned to global axes, and the elements read it in that state.
 * The residual goes back to u_f and u_c, which stay as they were solved. Parts of the path also
 * work alone: element_recovery_step redoes one element, and the axial force functions average N
 * from end forces already recovered. Failures travel as FemError values, and the first one ends
 * the recovery.
 */
#include "fem/src/recovery.hpp"
#include "fem/src/recovery_with_norm.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>
#include <string>

#include "core/src/model/entity.hpp"
#include "fem/src/elements/releases.hpp"
#include "fem/src/solvers/diagnosis.hpp"

namespace quillbeam::fem {
namespace {

using Index = Eigen::Index;

// Eigen indexes with a signed type while the equation lists hold std::size_t, so the conversion is
// kept in one place.
Index at(std::size_t i) { return static_cast<Index>(i); }

std::unexpected<FemError> size_error(std::string what, std::size_t actual, std::size_t expected) {
    return std::unexpected<FemError>(std::in_place, std::in_place_type<fem_error::DimensionMismatch>,
                                     std::move(what), actual, expected);
}

// "solution entry {index} is not finite", located at a DOF key when there is one.
std::unexpected<FemError> not_finite(std::size_t index, std::optional<DofKey> location) {
    return std::unexpected<FemError>(std::in_place,
                                     std::in_place_type<fem_error::NumericalFailure>, location,
                                     SolverError{solver_error::NonFiniteSolution{index}});
}

std::unexpected<FemError> missing_member(core::Id member) {
    return std::unexpected(
        FemError{fem_error::DoesNotExist{core::Entity{core::EntityKind::member, member}}});
}

// A bar pulled with 10 N has Fx₁ = −10 and Fx₂ = 10, and both become N = 10: the sign change makes
// the two ends agree on tension.
Vector6 section_forces_of(const Vector6& f) {
    return {-f[0], f[1], -f[2], f[3], -f[4], f[5]};
}

// u = c·Ux + s·Uy, v = −s·Ux + c·Uy.
std::pair<double, double> to_element_axes(double c, double s, double ux, double uy) {
    // A vertical element has c = 0 and s = 1, so a node moving by Ux = 0, Uy = 2 gives u = 2 along
    // the element and v = 0 across it.
    return {c * ux + s * uy, -s * ux + c * uy};
}

// The result refers into `loads`, so the map must outlive its use. A member without loads gets an
// empty list, not an error.
const std::vector<LoadPiece>& pieces_of(const std::map<core::Id, std::vector<LoadPiece>>& loads,
                                        core::Id member) {
    // Static because a reference to it is returned; a local vector would be gone by the time the
    // caller reads it.
    static const std::vector<LoadPiece> none;
    const auto it = loads.find(member);
    return it == loads.end() ? none : it->second;
}

// Runs before the vectors are indexed by position in the partition, since those reads rely on
// matching lengths. It compares lengths and matrix shapes, and reports the first mismatch in table
// order.
FemResult<void> check_sizes(const DofMap& dof_map, const ConstraintPartition& partition,
                            const PartitionedStiffness& k, const Vector& f_f, const Vector& f_c,
                            const Vector& u_c, const Vector& u_f) {
    const std::size_t n_f = partition.free.size();
    const std::size_t n_c = partition.constrained.size();
    const auto size = [](Index n) { return static_cast<std::size_t>(n); };
    // n_f + n_c must equal the number of DOF keys: with 5 free and 3 constrained equations the map
    // has to hold 8 keys, K_fc is 5 × 3 and K_cf is 3 × 5.
    const struct {
        const char* what;
        std::size_t actual;
        std::size_t expected;
    } checks[] = {
        {"DOF map length", dof_map.size(), n_f + n_c},
        {"free displacement vector u_f", size(u_f.size()), n_f},
        {"prescribed displacement vector u_c", size(u_c.size()), n_c},
        {"free load vector F_f", size(f_f.size()), n_f},
        {"constrained load vector F_c", size(f_c.size()), n_c},
        {"K_ff rows", size(k.K_ff.rows()), n_f},
        {"K_ff columns", size(k.K_ff.cols()), n_f},
        {"K_fc rows", size(k.K_fc.rows()), n_f},
        {"K_fc columns", size(k.K_fc.cols()), n_c},
        {"K_cf rows", size(k.K_cf.rows()), n_c},
        {"K_cf columns", size(k.K_cf.cols()), n_f},
        {"K_cc rows", size(k.K_cc.rows()), n_c},
        {"K_cc columns", size(k.K_cc.cols()), n_c},
    };
    for (const auto& c : checks) {
        if (c.actual != c.expected) return size_error(c.what, c.actual, c.expected);
    }
    return {};
}

// Rigid reactions in constrained order, then springs in partition order.
FemResult<std::vector<ReactionEntry>> support_reactions(const DofMap& dof_map,
                                                        const ConstraintPartition& partition,
                                                        const Vector& r, const Vector& full) {
    const std::size_t n = dof_map.size();
    std::vector<ReactionEntry> reactions;
    reactions.reserve(partition.constrained.size() + partition.springs.size());
    // `r` is indexed by the position q in the constrained list, while the key and the error use
    // the equation number e. With constrained = {4, 7}, r[1] belongs to equation 7.
    for (std::size_t q = 0; q < partition.constrained.size(); ++q) {
        const std::size_t e = partition.constrained[q];
        // Tested before e is used to read the key list.
        if (e >= n) return size_error("constrained equation index", e, n);
        const DofKey key = dof_map.keys[e];
        if (!std::isfinite(r[at(q)])) return not_finite(e, key);
        reactions.push_back({r[at(q)], key.node, key.kind});
    }
    for (const SpringEntry& spring : partition.springs) {
        const std::size_t e = spring.equation;
        if (e >= n) return size_error("spring equation index", e, n);
        const DofKey key = dof_map.keys[e];
        // The spring pushes back against its displacement: a stiffness of 1000 and a displacement
        // of −0.002 give a reaction of +2. `full` must still be in the axes of the solve here.
        const double value = -spring.stiffness * full[at(e)];
        if (!std::isfinite(value)) return not_finite(e, key);
        // An equation that is both constrained and sprung gets two entries; nothing is summed at
        // this point.
        reactions.push_back({value, key.node, key.kind});
    }
    return reactions;
}

// Relative residual of K_ff·u_f = b. With ‖K·u − b‖ = 0.008, ‖b‖ = 3, a matrix norm of 10 and
// ‖u_f‖ = 0.5, the denominator is 3 + 5 = 8 and the result 0.001; a floor of 80 would make it
// 0.0001.
FemResult<double> free_residual_of(const Vector& k_u, const Vector& b, const Vector& u_f,
                                   double floor, double k_ff_norm) {
    const double r = (k_u - b).norm();
    double d = b.norm() + k_ff_norm * u_f.norm();
    if (floor > d) d = floor;  // a NaN floor never wins
    // Both norms are tested because an overflow or a NaN in one entry spreads to the whole norm. A
    // zero denominator would divide by zero, so r is returned undivided.
    if (std::isfinite(r) && std::isfinite(d)) return d > 0.0 ? r / d : r;
    // A norm mixes all free equations, so no single DOF can be named and the index is 0.
    return not_finite(0, std::nullopt);
}

}  // namespace

FemResult<CaseSolution> recover_case_solution(const DofMap& dof_map,
                                              const std::vector<Element>& elements,
                                              std::vector<MemberLoadPiece> member_loads,
                                              const ConstraintPartition& partition,
                                              const PartitionedStiffness& stiffness,
                                              const Vector& f_f, const Vector& f_c,
                                              const Vector& u_c, const Vector& u_f) {
    // A floor of 0 leaves the denominator as it is, because a sum of norms is not negative. The
    // norm of K_ff is summed afresh on each call of this overload.
    return recover_case_solution(dof_map, elements, std::move(member_loads), partition, stiffness,
                                 f_f, f_c, u_c, u_f, sparse_frobenius_norm(stiffness.K_ff), 0.0);
}

// The order of steps matters: sizes, then the full vector, then reactions in the axes of the
// solve, then the turn to global axes, then the elements. f_f, f_c, u_c and u_f are read in the
// axes of the solve throughout.
FemResult<CaseSolution> recover_case_solution(const DofMap& dof_map,
                                              const std::vector<Element>& elements,
                                              std::vector<MemberLoadPiece> member_loads,
                                              const ConstraintPartition& partition,
                                              const PartitionedStiffness& stiffness,
                                              const Vector& f_f, const Vector& f_c,
                                              const Vector& u_c, const Vector& u_f,
                                              double k_ff_norm, double residual_floor,
                                              std::vector<ElementLoads>* load_functions,
                                              const FreeSystemProducts* products) {
    if (auto sizes = check_sizes(dof_map, partition, stiffness, f_f, f_c, u_c, u_f); !sizes) {
        return std::unexpected(sizes.error());
    }
    const std::size_t n = dof_map.size();

    // Scatters both parts to their equation numbers: free = {0, 2} with u_f = {a, b} and
    // constrained = {1} with u_c = {c} give {a, c, b}.
    Vector full = Vector::Zero(at(n));
    for (std::size_t k = 0; k < partition.free.size(); ++k) full[at(partition.free[k])] = u_f[at(k)];
    for (std::size_t k = 0; k < partition.constrained.size(); ++k) {
        full[at(partition.constrained[k])] = u_c[at(k)];
    }
    // Stops a failed solve here, where the bad entry can still be tied to its DOF; after the
    // matrix products one NaN could show up in many reactions.
    if (const auto j = first_non_finite(full)) return not_finite(*j, dof_map.keys[*j]);

    // R = K_cf·u_f + K_cc·u_c − F_c.
    auto cf_u = sparse_mat_vec(stiffness.K_cf, u_f);
    if (!cf_u) return std::unexpected(cf_u.error());
    auto cc_u = sparse_mat_vec(stiffness.K_cc, u_c);
    if (!cc_u) return std::unexpected(cc_u.error());
    // What the stiffness demands at a constrained equation minus the load applied there. With no
    // displacements and a load of −10 on the support, R = 0 − (−10) = 10.
    const Vector r = *cf_u + *cc_u - f_c;

    // Must come before rotate_support_dofs, because the spring forces are computed from `full` in
    // the axes in which the springs were solved.
    auto reactions = support_reactions(dof_map, partition, r, full);
    if (!reactions) return std::unexpected(reactions.error());
    if (!partition.inclined.empty()) {
        reactions = rotate_inclined_reactions(dof_map, partition.inclined, *reactions);
        if (!reactions) return std::unexpected(reactions.error());
    }
    // From here on `full` is in global axes, which the element transformations expect and the
    // solution returns.
    rotate_support_dofs(partition, full);

    auto scales = case_load_scales(dof_map.keys, partition, stiffness, f_f, f_c, u_c);
    if (!scales) return std::unexpected(scales.error());

    MemberLoadIndex groups(member_loads);
    // The loop below walks elements and asks for their loads, so a load on a member with no
    // element would drop out of the results unnoticed. It is an error instead.
    if (const auto member = first_member_without_element(elements, groups)) {
        return missing_member(*member);
    }
    std::vector<ElementEndForces> forces;
    forces.reserve(elements.size());
    if (load_functions != nullptr) {
        load_functions->clear();
        load_functions->reserve(elements.size());
    }
    // Buffer shared by the elements in turn when the caller does not want to keep the load
    // functions.
    ElementLoads local;
    for (const Element& element : elements) {
        // Kept, they are derived where they stay.
        ElementLoads& functions =
            load_functions != nullptr ? load_functions->emplace_back() : local;
        // The load functions must be derived before the end forces, which take the fixed-end part
        // from them.
        load_diagrams_into(element_length(element), groups.pieces_of(element_member_id(element)),
                           functions);
        auto step = element_end_forces(element, dof_map, full, functions);
        if (!step) return std::unexpected(step.error());
        forces.push_back(*step);
    }
    // Section forces are the same numbers with some signs changed, so testing the end forces
    // covers them too. The error carries no DOF, since an end force belongs to an element.
    for (const ElementEndForces& f : forces) {
        if (!std::all_of(f.end_forces.begin(), f.end_forces.end(),
                         [](double v) { return std::isfinite(v); })) {
            return not_finite(0, std::nullopt);
        }
    }

    // Uses u_f and u_c as passed in, not `full`, because K_ff and f_f belong to the axes of the
    // solve and `full` has been turned.
    auto residual =
        free_system_residual(stiffness, f_f, u_c, u_f, residual_floor, k_ff_norm, products);
    if (!residual) return std::unexpected(residual.error());

    // member_loads is moved out last, after the loop has finished with the index built from it.
    // The load vector is left empty, with case id 0.
    return CaseSolution{clone_dof_map(dof_map), std::move(full), std::move(*reactions),
                        std::move(forces), std::move(member_loads), scales->force,
                        scales->moment, *residual, Vector(), 0};
}

FemResult<double> free_system_residual(const PartitionedStiffness& stiffness, const Vector& f_f,
                                       const Vector& u_c, const Vector& u_f, double floor) {
    return free_system_residual(stiffness, f_f, u_c, u_f, floor,
                                sparse_frobenius_norm(stiffness.K_ff));
}

FemResult<double> free_system_residual(const PartitionedStiffness& stiffness, const Vector& f_f,
                                       const Vector& u_c, const Vector& u_f, double floor,
                                       double k_ff_norm, const FreeSystemProducts* products) {
    // The lengths are all that is compared, so the caller answers for the products belonging to
    // this system. Products of another length are passed over and both vectors are computed here.
    if (products != nullptr && products->k_u.size() == u_f.size() &&
        products->b.size() == f_f.size()) {
        return free_residual_of(products->k_u, products->b, u_f, floor, k_ff_norm);
    }
    auto b = free_right_hand_side(stiffness, f_f, u_c);
    if (!b) return std::unexpected(b.error());
    auto ku = sparse_mat_vec(stiffness.K_ff, u_f);
    if (!ku) return std::unexpected(ku.error());
    return free_residual_of(*ku, *b, u_f, floor, k_ff_norm);
}

// `displacements` must be in global axes and in the equation order of `dof_map`. A DOF that the
// element connects to but the map lacks gives MissingDof.
FemResult<ElementEndForces> element_end_forces(const Element& element, const DofMap& dof_map,
                                               const Vector& displacements,
                                               const ElementLoads& loads) {
    const std::span<const DofKey> dofs = element_dofs(element);
    // A skipped released rotation keeps the value 0, and a truss leaves the last two slots unused.
    std::array<double, 6> d{};
    // Carries the index found last into the next lookup; the first lookup starts with none, and a
    // skipped DOF leaves it unchanged.
    std::optional<std::size_t> e;
    for (std::size_t i = 0; i < dofs.size(); ++i) {
        if (!element_connects(element, i)) continue;  // a released end keeps its own rotation
        e = dof_map_get_after(dof_map, dofs[i], e);
        if (!e) return std::unexpected(fem_error::MissingDof{dofs[i]});
        d[i] = displacements[at(*e)];
    }

    ElementEndForces result;
    result.member_id = element_member_id(element);
    // A truss has two translations per node, so its second node sits at d[2] and d[3], whereas a
    // frame has it at d[3] and d[4].
    if (const auto* truss = std::get_if<Truss>(&element)) {
        const auto [u1, v1] = to_element_axes(truss->cos, truss->sin, d[0], d[1]);
        const auto [u2, v2] = to_element_axes(truss->cos, truss->sin, d[2], d[3]);
        // Elongation times EA/L: 1000 · 0.002 = 2 gives end forces −2 and +2, which is tension at
        // both ends.
        const double a = truss->ea / truss->length * (u2 - u1);
        // Transverse force from the axial force acting on the turned chord: with N = 100, L = 5
        // and v₂ − v₁ = 0.01 it is 0.2, subtracted at the start and added at the end. It vanishes
        // when axial_force is 0.
        const double g = truss->axial_force / truss->length * (v2 - v1);
        const Vector6 f = element_fixed_end_forces(element, loads);
        result.end_forces = {f[0] - a, f[1] - g, 0.0, f[3] + a, f[4] + g, 0.0};
        result.end_displacements = {u1, v1, 0.0, u2, v2, 0.0};
    } else {
        // This `e` is the frame element and hides the equation index of the same name above.
        const FrameElement& e = std::get<Frame>(element).element;
        const auto [u1, v1] = to_element_axes(e.cos, e.sin, d[0], d[1]);
        const auto [u2, v2] = to_element_axes(e.cos, e.sin, d[3], d[4]);
        // Rotations go in unchanged, because turning the axes within the plane does not alter an
        // angle about z.
        const Vector6 local{u1, v1, d[2], u2, v2, d[5]};
        // Stiffness and fixed-end forces must both be the condensed ones: they account for the
        // releases together, and mixing one with an uncondensed partner would break equilibrium at
        // a released end.
        const Matrix6 k = condensed_local_stiffness(e);
        const Vector6 fixed = condensed_fixed_end_forces(e, loads);
        for (std::size_t i = 0; i < 6; ++i) {
            // Starts from the fixed-end forces, so an element whose ends do not move returns
            // exactly these.
            double sum = fixed[i];
            for (std::size_t j = 0; j < 6; ++j) sum += k(at(i), at(j)) * local[j];
            result.end_forces[i] = sum;
        }
        // The zero left in `local` for a released rotation is a placeholder; the element's own
        // rotation there is worked out from the loads and the other end displacements.
        result.end_displacements = released_end_displacements(e, loads, local);
    }
    result.section_forces = section_forces_of(result.end_forces);
    return result;
}

// Repeats the element step of recover_case_solution for one element, deriving its load functions
// again. `displacements` must already be in global axes, as CaseSolution holds them.
FemResult<ElementEndForces> element_recovery_step(
    const Element& element, const std::map<core::Id, std::vector<LoadPiece>>& loads,
    const Vector& displacements, const DofMap& dof_map) {
    const ElementLoads functions =
        load_diagrams(element_length(element), pieces_of(loads, element_member_id(element)));
    return element_end_forces(element, dof_map, displacements, functions);
}

namespace {

// The end-force record of `member`: the one at `hint` when it belongs to that member (the
// records of a solution come in element order), else the first one found.
const ElementEndForces* end_forces_of(const std::vector<ElementEndForces>& element_forces,
                                      core::Id member, std::size_t hint) {
    // The member id is checked as well as the range, so a wrong hint costs a linear search but
    // does not return another member's record.
    if (hint < element_forces.size() && element_forces[hint].member_id == member) {
        return &element_forces[hint];
    }
    const auto found = std::find_if(element_forces.begin(), element_forces.end(),
                                    [&](const ElementEndForces& f) { return f.member_id == member; });
    return found == element_forces.end() ? nullptr : &*found;
}

// With Fx₁ = −10 and a uniform axial load of 2 per unit length over a length of 4, A(x) = 2x has
// the mean 4, so the result is 10 − 4 = 6, halfway between the end values 10 and 2.
FemResult<double> mean_axial_force(const Element& element,
                                   const std::map<core::Id, std::vector<LoadPiece>>& loads,
                                   const ElementEndForces* forces) {
    const core::Id member = element_member_id(element);
    // A null record means that the solution holds no end forces for the member.
    if (forces == nullptr) return missing_member(member);
    const double length = element_length(element);
    const ElementLoads functions = load_diagrams(length, pieces_of(loads, member));
    // The mean of N(x) = −Fx₁ − A(x) over the element.
    const double n = -forces->end_forces[0] - diagram_definite_integral(functions.axial) / length;
    if (!std::isfinite(n)) {
        return std::unexpected<FemError>(std::in_place,
                                         std::in_place_type<fem_error::ElementFailure>, member,
                                         ElementError{element_error::NonFiniteAxialForce{n}});
    }
    return n;
}

}  // namespace

FemResult<double> element_axial_force(const Element& element,
                                      const std::map<core::Id, std::vector<LoadPiece>>& loads,
                                      const std::vector<ElementEndForces>& element_forces) {
    // No position is known here, so the first record is tried and the search follows.
    return mean_axial_force(element, loads,
                            end_forces_of(element_forces, element_member_id(element), 0));
}

FemResult<std::vector<double>> element_axial_forces(const std::vector<Element>& elements,
                                                    const CaseSolution& solution) {
    // Grouped once for all elements, so that the load list is not scanned again for each of them.
    const auto groups = group_loads_by_member(solution.member_loads);
    std::vector<double> forces;
    forces.reserve(elements.size());
    for (std::size_t i = 0; i < elements.size(); ++i) {
        // The position i is a hint: with records in element order each lookup is immediate, and
        // with another order the member id still finds the right one.
        const ElementEndForces* record =
            end_forces_of(solution.element_forces, element_member_id(elements[i]), i);
        auto n = mean_axial_force(elements[i], groups, record);
        if (!n) return std::unexpected(n.error());
        forces.push_back(*n);
    }
    return forces;
}

// Largest single contribution, not the largest sum: a load of −5 and a support movement term of 8
// on the same translation give a force scale of 8, not 3. f_f and f_c must be as long as the
// partition's lists, which recover_case_solution checks beforehand. Without loads and support
// movements both scales stay 0.
FemResult<LoadScales> case_load_scales(const std::vector<DofKey>& keys,
                                       const ConstraintPartition& partition,
                                       const PartitionedStiffness& stiffness, const Vector& f_f,
                                       const Vector& f_c, const Vector& u_c) {
    auto fc_u = sparse_mat_vec(stiffness.K_fc, u_c);
    if (!fc_u) return std::unexpected(fc_u.error());
    auto cc_u = sparse_mat_vec(stiffness.K_cc, u_c);
    if (!cc_u) return std::unexpected(cc_u.error());
    LoadScales scales;
    const auto raise = [&](std::size_t equation, double value) {
        // Rotations feed the moment scale and everything else the force scale, since newtons and
        // newton metres cannot be compared. An equation without a key counts as a translation.
        const bool rotation = equation < keys.size() && keys[equation].kind == DofKind::Rz;
        double& scale = rotation ? scales.moment : scales.force;
        if (std::abs(value) > scale) scale = std::abs(value);  // NaN leaves it unchanged
    };
    for (std::size_t i = 0; i < partition.free.size(); ++i) {
        raise(partition.free[i], f_f[at(i)]);
        raise(partition.free[i], (*fc_u)[at(i)]);
    }
    for (std::size_t i = 0; i < partition.constrained.size(); ++i) {
        raise(partition.constrained[i], f_c[at(i)]);
        raise(partition.constrained[i], (*cc_u)[at(i)]);
    }
    return scales;
}

// Works in three passes: sum the entries per equation, write the turned pair for each inclined
// support, then carry over the entries that no rotation touched.
FemResult<std::vector<ReactionEntry>> rotate_inclined_reactions(
    const DofMap& dof_map, const std::vector<SupportRotation>& inclined,
    const std::vector<ReactionEntry>& reactions) {
    const std::size_t n = dof_map.size();
    // The largest possible index marks entries whose key has no equation, and also sorts them to
    // the end.
    constexpr std::size_t no_index = std::numeric_limits<std::size_t>::max();
    std::vector<std::size_t> index_of(reactions.size(), no_index);
    std::vector<double> sums(n, 0.0);
    for (std::size_t r = 0; r < reactions.size(); ++r) {
        const auto e = dof_map_get(dof_map, {reactions[r].node_id, reactions[r].kind});
        if (!e) continue;
        index_of[r] = *e;
        // A rigid restraint and a spring can both act on one equation, and the rotation needs
        // their total.
        sums[*e] += reactions[r].value;
    }

    struct Indexed {
        ReactionEntry entry;
        std::size_t index;
    };
    std::vector<Indexed> list;
    std::vector<bool> rotated(n, false);
    for (const SupportRotation& s : inclined) {
        const std::size_t i = s.ux_equation;
        const std::size_t j = s.uy_equation;
        // An index out of range is skipped here to keep these reads within bounds; the loop below
        // turns it into an error.
        if (i < n) rotated[i] = true;
        if (j < n) rotated[j] = true;
        const double si = i < n ? sums[i] : 0.0;
        const double sj = j < n ? sums[j] : 0.0;
        // Turns the pair from support axes to global ones. With cos = 0.6, sin = 0.8, a reaction
        // of 0 along the first axis and 10 along the second gives x = −8 and y = 6, still of size
        // 10.
        for (const auto& [e, value] : {std::pair{i, si * s.cos - sj * s.sin},
                                       std::pair{j, sj * s.cos + si * s.sin}}) {
            if (e >= n) return size_error("rotated reaction equation index", e, n);
            const DofKey key = dof_map.keys[e];
            if (!std::isfinite(value)) return not_finite(e, key);
            list.push_back({{value, key.node, key.kind}, e});
        }
    }
    for (std::size_t r = 0; r < reactions.size(); ++r) {
        // These entries are already contained in the turned sums, so keeping them would count the
        // reaction twice.
        if (index_of[r] != no_index && rotated[index_of[r]]) continue;
        list.push_back({reactions[r], index_of[r]});
    }
    // Stable, so that several entries of one equation keep their incoming order, such as the rigid
    // reaction before the spring.
    std::stable_sort(list.begin(), list.end(),
                     [](const Indexed& a, const Indexed& b) { return a.index < b.index; });
    std::vector<ReactionEntry> result;
    result.reserve(list.size());
    for (const Indexed& x : list) result.push_back(x.entry);
    return result;
}

// Tests that an entry exists, whatever its value: a reaction of 0 still counts.
bool has_reaction(const std::vector<ReactionEntry>& reactions, core::Id node_id, DofKind kind) {
    return std::any_of(reactions.begin(), reactions.end(), [&](const ReactionEntry& r) {
        return r.node_id == node_id && r.kind == kind;
    });
}

std::optional<std::size_t> checked_equation_index(const DofMap& dof_map, const DofKey& key,
                                                  std::size_t length) {
    const std::optional<std::size_t> e = dof_map_get(dof_map, key);
    // A key without an equation passes and comes back empty. The check disappears when NDEBUG is
    // defined, which would leave `length` unused but for the cast below.
    assert(!e || *e < length);
    (void)length;
    return e;
}

}  // namespace quillbeam::fem
