/*
 * Solves small frames, beams and trusses from end to end and compares the results with closed-form
 * answers. A ModelBuilder fixture supplies the model, build_fem_problem turns it into equations,
 * and solve_load_case returns displacements, reactions and element forces for one load case. The
 * linear tests go through solve(), which also checks the balance of each element and the algebraic
 * residual, so they cover more than their own assertions show. The later tests use the problem
 * directly, to check errors, the reuse of one factorisation and its lifetime. Downward loads are
 * negative and upward reactions positive.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/src/model/member_section.hpp"
#include "fem/src/problem.hpp"
#include "fem/src/solvers/sparse_factor.hpp"
#include "fem/tests/fixtures.hpp"

namespace quillbeam::fem {
namespace {

using fixtures::ModelBuilder;

constexpr double E = fixtures::steel_e;
constexpr double I = fixtures::rect_inertia;
constexpr double A = fixtures::rect_area;
constexpr double EI = E * I;
constexpr double EA = E * A;

// The problem is kept beside its solution because the equilibrium and axial force checks need the
// elements as well as the results.
struct Solved {
    FemProblem problem;
    CaseSolution solution;
};

// Checks that every element's end forces balance its loads: ΣFx, ΣFy and ΣM about the start.
void expect_element_equilibrium(const Solved& s) {
    // Loads are found by member id, but element_forces is read by position, so its records must be
    // in the order of problem.elements.
    const auto groups = group_loads_by_member(s.solution.member_loads);
    for (std::size_t i = 0; i < s.problem.elements.size(); ++i) {
        const Element& element = s.problem.elements[i];
        const double l = element_length(element);
        const auto it = groups.find(element_member_id(element));
        // A member without loads still has to balance, with an empty list of pieces.
        const ElementLoads loads =
            load_diagrams(l, it == groups.end() ? std::vector<LoadPiece>{} : it->second);
        const Vector6& f = s.solution.element_forces[i].end_forces;
        // The leading 1 keeps a usable tolerance when nothing is loaded. The moment is divided by
        // l to be comparable with the forces, and the moment check below multiplies the scale by l
        // again.
        const double scale = 1.0 + std::abs(loads.total_transverse) + std::abs(loads.total_axial) +
                             std::abs(f[0]) + std::abs(f[1]) + std::abs(f[2]) / l;
        EXPECT_NEAR(f[0] + f[3] + loads.total_axial, 0.0, 1e-9 * scale) << "member " << i;
        EXPECT_NEAR(f[1] + f[4] + loads.total_transverse, 0.0, 1e-9 * scale) << "member " << i;
        // Moves the load moment to the element's start. A force P at distance a from the start has
        // moment P(l − a) about the end, and l·P minus that leaves P·a, the lever the balance
        // about the start needs.
        const double load_moment = l * loads.total_transverse - loads.total_moment;
        EXPECT_NEAR(f[2] + f[5] + l * f[4] + load_moment, 0.0, 1e-9 * scale * l) << "member " << i;
    }
}

// The default suits models with a single load case, since the builder gives the first one id 1.
Solved solve(const ModelBuilder& b, core::Id load_case = 1) {
    auto problem = build_fem_problem(b.model);
    EXPECT_TRUE(problem) << fem_error_display(problem.error());
    auto solution = solve_load_case(*problem, b.model, load_case);
    EXPECT_TRUE(solution) << fem_error_display(solution.error());
    Solved s{std::move(*problem), std::move(*solution)};
    // Runs on the moved-in members of s, since problem and solution have been emptied by the moves
    // above.
    expect_element_equilibrium(s);
    EXPECT_LT(s.solution.algebraic_residual, 1e-12);
    return s;
}

// A degree of freedom without an equation reads as zero, so a test that must tell the two apart
// has to look in the DOF map itself.
double displacement(const Solved& s, core::Id node, DofKind kind) {
    const auto e = dof_map_get(s.solution.dof_map, {node, kind});
    return e ? s.solution.displacements[static_cast<Eigen::Index>(*e)] : 0.0;
}

// Adds up the matching entries, because the list may hold more than one for the same node and
// kind. With no entry the result is zero; has_reaction tells the difference.
double reaction(const Solved& s, core::Id node, DofKind kind) {
    double sum = 0.0;
    for (const ReactionEntry& r : s.solution.reactions) {
        if (r.node_id == node && r.kind == kind) sum += r.value;
    }
    return sum;
}

// The reference points into s, so s must outlive it. For an unknown member the test is marked as
// failed and the first record is returned only to have something to refer to.
const Vector6& section_forces(const Solved& s, core::Id member) {
    for (const ElementEndForces& f : s.solution.element_forces) {
        if (f.member_id == member) return f.section_forces;
    }
    ADD_FAILURE() << "no member " << member;
    return s.solution.element_forces.front().section_forces;
}

TEST(LinearSolve, CantileverTipLoadAndUniformLoad) {
    // The reactions oppose the load: 10 kN at 4 m gives a base moment of 40 kN·m, and 2 kN/m over
    // 4 m gives 2 · 16 / 2 = 16 kN·m.
    const double l = 4.0, p = -10e3, q = -2e3;
    ModelBuilder b = fixtures::cantilever(l);
    const core::Id point = b.load_case();
    b.nodal_load(point, 2, 0.0, p);
    const core::Id uniform = b.load_case();
    b.member_load(uniform, 1, core::UniformLoad{0.0, q});

    const Solved tip = solve(b, point);
    EXPECT_NEAR(displacement(tip, 2, DofKind::Uy), p * l * l * l / (3 * EI), 1e-12);
    EXPECT_NEAR(displacement(tip, 2, DofKind::Rz), p * l * l / (2 * EI), 1e-12);
    EXPECT_NEAR(reaction(tip, 1, DofKind::Uy), -p, 1e-6);
    EXPECT_NEAR(reaction(tip, 1, DofKind::Rz), -p * l, 1e-6);
    EXPECT_NEAR(section_forces(tip, 1)[2], p * l, 1e-6);  // hogging moment at the base
    // The single nodal force is the only load, so the scale must equal it exactly.
    EXPECT_EQ(tip.solution.force_scale, std::abs(p));

    const Solved udl = solve(b, uniform);
    EXPECT_NEAR(displacement(udl, 2, DofKind::Uy), q * l * l * l * l / (8 * EI), 1e-12);
    EXPECT_NEAR(reaction(udl, 1, DofKind::Rz), -q * l * l / 2, 1e-6);
    EXPECT_EQ(udl.solution.member_loads.size(), 1u);
}

TEST(LinearSolve, SimplySupportedBeamUnderEveryMemberLoadKind) {
    const double l = 6.0;
    struct Case {
        const char* name;
        core::MemberLoadKind load;
        double left;   // vertical reaction at the pin, N
        double right;  // at the roller
        double left_rotation;
    };
    const double q = -3e3, p = -12e3, m = 9e3;
    // With q = −3 kN/m over 6 m the uniform load puts 9 kN on each support. The triangle falls
    // from q to zero, totals 9 kN and splits 6 to 3, the larger part at its heavy end. The 9 kN·m
    // moment is held by a couple of ±1.5 kN.
    const std::vector<Case> cases{
        {"uniform", core::UniformLoad{0, q}, -q * l / 2, -q * l / 2, q * l * l * l / (24 * EI)},
        {"partial over the whole span", core::PartialUniformLoad{0, l, 0, q}, -q * l / 2,
         -q * l / 2, q * l * l * l / (24 * EI)},
        {"triangular", core::LinearlyVaryingLoad{0, l, 0, q, 0, 0}, -q * l / 3, -q * l / 6,
         8 * q * l * l * l / (360 * EI)},
        {"mid-span force", core::ConcentratedForceLoad{l / 2, 0, p}, -p / 2, -p / 2,
         p * l * l / (16 * EI)},
        {"moment at the start", core::ConcentratedMomentLoad{0.0, m}, m / l, -m / l,
         m * l / (3 * EI)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ModelBuilder b = fixtures::simply_supported(l);
        // The case is created inside the call and is the first of a fresh builder, so solve()
        // finds it under its default id.
        b.member_load(b.load_case(), 1, c.load);
        const Solved s = solve(b);
        EXPECT_NEAR(reaction(s, 1, DofKind::Uy), c.left, 1e-6);
        EXPECT_NEAR(reaction(s, 2, DofKind::Uy), c.right, 1e-6);
        EXPECT_NEAR(reaction(s, 1, DofKind::Ux), 0.0, 1e-6);
        EXPECT_NEAR(displacement(s, 1, DofKind::Rz), c.left_rotation, 1e-12);
    }
}

TEST(LinearSolve, FixedFixedAndProppedBeams) {
    const double l = 5.0, q = -4e3;
    ModelBuilder fixed = fixtures::fixed_fixed_beam(l);
    const core::Id n1 = 1, n2 = 2, n3 = 3;
    const core::Id c = fixed.load_case();
    // Node 2 divides the span in the middle, so both members need the load to make it uniform over
    // the full length l.
    fixed.member_load(c, 1, core::UniformLoad{0, q});
    fixed.member_load(c, 2, core::UniformLoad{0, q});
    const Solved f = solve(fixed);
    EXPECT_NEAR(reaction(f, n1, DofKind::Rz), -q * l * l / 12, 1e-6);
    EXPECT_NEAR(reaction(f, n3, DofKind::Rz), q * l * l / 12, 1e-6);
    EXPECT_NEAR(section_forces(f, 1)[2], q * l * l / 12, 1e-6);  // M = −qL²/12 hogging for q < 0
    EXPECT_NEAR(displacement(f, n2, DofKind::Uy), q * l * l * l * l / (384 * EI), 1e-12);

    ModelBuilder propped = fixtures::cantilever(l);
    propped.roller(2);
    propped.member_load(propped.load_case(), 1, core::UniformLoad{0, q});
    const Solved p = solve(propped);
    // The prop carries 3/8 of the load, here 7.5 kN of 20 kN, and the fixed end moment is 4 · 25 /
    // 8 = 12.5 kN·m.
    EXPECT_NEAR(reaction(p, 2, DofKind::Uy), -3 * q * l / 8, 1e-6);
    EXPECT_NEAR(reaction(p, 1, DofKind::Rz), -q * l * l / 8, 1e-6);

    // The same with the prop as a fixed support and a moment hinge at the member end: the
    // element's own end rotation is the propped cantilever's.
    ModelBuilder hinged = fixtures::cantilever(l);
    hinged.model.members[1].releases.end_moment = true;
    hinged.fix(2);
    hinged.member_load(hinged.load_case(), 1, core::UniformLoad{0, q});
    const Solved h = solve(hinged);
    EXPECT_NEAR(reaction(h, 2, DofKind::Uy), -3 * q * l / 8, 1e-6);
    // The hinge leaves no member that resists rotation at node 2, so the node gets no Rz equation
    // even though its support is fixed.
    EXPECT_FALSE(dof_map_get(h.solution.dof_map, {2, DofKind::Rz}));
    // This rotation belongs to the member end, not to the node, and has to be recovered from the
    // element after the solution. The moment at the same end must come out as zero.
    EXPECT_NEAR(h.solution.element_forces[0].end_displacements[5], -q * l * l * l / (48 * EI),
                1e-12);
    EXPECT_NEAR(h.solution.element_forces[0].end_forces[5], 0.0, 1e-6);
}

TEST(LinearSolve, PortalFrameSwayWithARigidBeam) {
    const double w = 6.0, h = 4.0, force = 10e3;
    ModelBuilder b = fixtures::portal_frame(w, h);
    // Axially rigid columns of the default inertia and a rigid beam.
    const core::Id column = b.add_section(core::GenericShape{1e3, I});
    b.model.members[1].section_id = column;
    b.model.members[3].section_id = column;
    // The beam is very stiff but not infinitely so, which is why the sway and the base moment are
    // compared with a relative tolerance of 1e-5.
    b.model.members[2].section_id = b.add_section(core::GenericShape{1e3, 1e3});
    b.nodal_load(b.load_case(), 2, force, 0.0);
    const Solved s = solve(b);
    // Two columns fixed at the base and guided at the top share the load.
    const double sway = force * h * h * h / (24 * EI);
    EXPECT_NEAR(displacement(s, 2, DofKind::Ux), sway, 1e-5 * sway);
    EXPECT_NEAR(displacement(s, 3, DofKind::Ux), sway, 1e-5 * sway);
    EXPECT_NEAR(reaction(s, 1, DofKind::Ux) + reaction(s, 4, DofKind::Ux), -force, 1e-6);
    // Each column takes half the force and bends equally at both ends: 5 kN · 4 m / 2 = 10 kN·m.
    EXPECT_NEAR(reaction(s, 1, DofKind::Rz), force * h / 4, 1e-5 * force * h / 4);
}

TEST(LinearSolve, TriangleTruss) {
    const double p = -20e3;
    ModelBuilder b;
    const core::Id left = b.node(0, 0);
    const core::Id right = b.node(4, 0);
    const core::Id apex = b.node(2, 2);
    b.truss(left, right);
    b.truss(left, apex);
    b.truss(apex, right);
    b.pin(left);
    b.roller(right);
    b.nodal_load(b.load_case(), apex, 0.0, p);
    const Solved s = solve(b);
    // The rafters rise at 45°, so their vertical parts must carry 20 kN between them: each is
    // compressed by 20/√2 ≈ 14.14 kN, and its horizontal part pulls the chord with 10 kN.
    EXPECT_NEAR(section_forces(s, 1)[0], -p / 2, 1e-6);                    // chord in tension
    EXPECT_NEAR(section_forces(s, 2)[0], p / std::numbers::sqrt2, 1e-6);  // rafters compressed
    EXPECT_NEAR(section_forces(s, 3)[3], p / std::numbers::sqrt2, 1e-6);
    EXPECT_NEAR(reaction(s, left, DofKind::Uy), -p / 2, 1e-6);
    // Truss ends resist no rotation, so a node that joins only trusses has no Rz equation.
    EXPECT_FALSE(dof_map_get(s.solution.dof_map, {apex, DofKind::Rz}));
    // Virtual work: δ = Σ N·n·L / EA with n the forces of a unit load.
    const double rafter = 2 * std::numbers::sqrt2;
    // The chord adds 0.5² · 4 = 1, and each rafter (1/√2)² · 2√2 ≈ 1.414, so the factor on p / EA
    // is about 3.83.
    const double delta = (0.5 * 0.5 * 4 + 2 * 0.5 * rafter) * p / EA;
    EXPECT_NEAR(displacement(s, apex, DofKind::Uy), delta, 1e-12);
    for (const ElementEndForces& f : s.solution.element_forces) {
        // Truss records keep the six slots of a beam; the moment and rotation slots must hold
        // plain zeros, not small rounding values.
        EXPECT_EQ(f.end_forces[2], 0.0);
        EXPECT_EQ(f.end_displacements[5], 0.0);
    }
}

TEST(LinearSolve, SpringSupportsShareTheLoad) {
    const double l = 3.0, p = -5e3, k = 2e6;
    ModelBuilder b = fixtures::cantilever(l);
    b.support(2, core::Support{false, false, false, {0.0, k, 0.0}, 0.0});
    b.nodal_load(b.load_case(), 2, 0.0, p);
    const Solved s = solve(b);
    // The spring and the cantilever act in parallel, so their stiffnesses k and 3EI/l³ add up and
    // both see the same tip displacement.
    const double tip = p / (k + 3 * EI / (l * l * l));
    EXPECT_NEAR(displacement(s, 2, DofKind::Uy), tip, 1e-12);
    EXPECT_NEAR(reaction(s, 2, DofKind::Uy), -k * tip, 1e-6);
    // A spring's equation is free, yet its force must still be listed as a reaction, or the
    // supports would not balance the load.
    EXPECT_TRUE(has_reaction(s.solution.reactions, 2, DofKind::Uy));
    EXPECT_NEAR(reaction(s, 1, DofKind::Uy) + reaction(s, 2, DofKind::Uy), -p, 1e-6);
}

TEST(LinearSolve, InclinedRollerReactsNormalToItsPlane) {
    const double l = 6.0, p = -10e3, angle = std::numbers::pi / 6;
    ModelBuilder b = fixtures::simply_supported(l);
    b.support(2, core::Support{false, true, false, {}, angle});  // holds y′ only
    b.member_load(b.load_case(), 1, core::ConcentratedForceLoad{l / 2, 0, p});
    const Solved s = solve(b);
    EXPECT_NEAR(reaction(s, 2, DofKind::Uy), -p / 2, 1e-6);
    // The roller can push only along y′. Its vertical part is 5 kN, so the full force is 5 / cos
    // 30° ≈ 5.77 kN and the horizontal part about −2.89 kN, which the pin at node 1 has to take
    // up.
    EXPECT_NEAR(reaction(s, 2, DofKind::Ux), p / 2 * std::tan(angle), 1e-6);
    EXPECT_NEAR(reaction(s, 1, DofKind::Ux), -p / 2 * std::tan(angle), 1e-6);
    // No motion along the support normal y′ = (−sin, cos).
    const double ux = displacement(s, 2, DofKind::Ux);
    const double uy = displacement(s, 2, DofKind::Uy);
    EXPECT_NEAR(-std::sin(angle) * ux + std::cos(angle) * uy, 0.0, 1e-15);
    // Shows that the roller did slide; otherwise the check above would also pass for a node that
    // stood still.
    EXPECT_GT(std::abs(ux), 1e-9);
    // Reactions come sorted by equation index.
    for (std::size_t i = 1; i < s.solution.reactions.size(); ++i) {
        const ReactionEntry& a = s.solution.reactions[i - 1];
        const ReactionEntry& c = s.solution.reactions[i];
        // Equal neighbours are allowed, since a node and kind may have more than one entry.
        EXPECT_LE(std::pair(a.node_id, a.kind), std::pair(c.node_id, c.kind));
    }
}

TEST(LinearSolve, PrescribedSettlementOfAFixedEnd) {
    const double l = 5.0, settlement = -0.01;
    ModelBuilder b = fixtures::cantilever(l);
    b.fix(2);
    const core::Id c = b.load_case();
    b.model.load_cases[c].support_displacements[2] = core::SupportDisplacement{0, settlement, 0};
    const Solved s = solve(b);
    // Compared exactly because the held value is put into the displacements as given, not solved
    // for.
    EXPECT_EQ(displacement(s, 2, DofKind::Uy), settlement);
    // With both ends fixed and node 2 moved by δ, the end force is 12EIδ/l³ and the end moment
    // 6EIδ/l². Pulling the end down takes a downward reaction, hence the negative sign that δ
    // brings.
    EXPECT_NEAR(reaction(s, 2, DofKind::Uy), 12 * EI * settlement / (l * l * l), 1e-3);
    EXPECT_NEAR(reaction(s, 1, DofKind::Rz), -6 * EI * settlement / (l * l), 1e-3);
    // No load is applied, so the scale has to come from the forces that the settlement causes.
    EXPECT_GT(s.solution.force_scale, 0.0);
}

TEST(LinearSolve, ThermalLoadsOnAFixedFixedBeam) {
    // alpha is not passed to the model here, so it must agree with the expansion coefficient of
    // the fixture's material.
    const double l = 4.0, gradient = 30.0, uniform = 20.0, alpha = 1.2e-5;
    ModelBuilder b = fixtures::fixed_fixed_beam(l);
    const core::Id n2 = 2;
    const core::Id c = b.load_case();
    // Both halves need the same temperatures. With only one heated, the middle node would move and
    // the moment and axial force would no longer be those of full restraint.
    b.member_load(c, 1, core::ThermalLoad{uniform, gradient});
    b.member_load(c, 2, core::ThermalLoad{uniform, gradient});
    const Solved s = solve(b);
    // Restrained: no displacement, constant moment −EI·κ and axial force −EA·α·ΔT.
    EXPECT_NEAR(displacement(s, n2, DofKind::Uy), 0.0, 1e-15);
    EXPECT_NEAR(displacement(s, n2, DofKind::Rz), 0.0, 1e-15);
    const double moment = EI * alpha * gradient / fixtures::rect_depth;
    for (const core::Id m : {1, 2}) {
        const Vector6& f = section_forces(s, m);
        EXPECT_NEAR(f[2], moment, 1e-6 * moment);
        EXPECT_NEAR(f[5], moment, 1e-6 * moment);
        EXPECT_NEAR(f[0], -EA * alpha * uniform, 1e-6 * EA * alpha * uniform);
    }
}

TEST(LinearSolve, TimoshenkoCantileverAddsShearDeflection) {
    const double l = 2.0, p = -50e3;
    ModelBuilder b = fixtures::cantilever(l);
    b.model.members[1].theory = core::BeamTheory::timoshenko;
    b.nodal_load(b.load_case(), 2, 0.0, p);
    // Taken from the member's own stiffness, so the test does not depend on how the section's
    // shear area is found. The value exists only for a theory with shear, which is why the theory
    // is set first.
    const double gas = *core::member_stiffness(b.model, b.model.members[1])->shear_rigidity;
    const Solved s = solve(b);
    EXPECT_NEAR(displacement(s, 2, DofKind::Uy), p * l * l * l / (3 * EI) + p * l / gas, 1e-12);
}

TEST(LinearSolve, SelfWeightOfAColumn) {
    const double h = 3.0;
    ModelBuilder b;
    const core::Id base = b.node(0, 0);
    b.member(base, b.node(0, h));
    b.fix(base);
    // The flag turns on self-weight; no member load is added by hand.
    b.load_case(true);
    const Solved s = solve(b);
    const double weight = 7850.0 * A * 9.80665 * h;
    EXPECT_NEAR(reaction(s, base, DofKind::Uy), weight, 1e-6);
    EXPECT_NEAR(section_forces(s, 1)[0], -weight, 1e-6);  // compression at the base
    EXPECT_NEAR(section_forces(s, 1)[3], 0.0, 1e-6);
    // Self-weight must arrive as one piece among the member loads, marked by its source, so that
    // the element balance check counts it too.
    ASSERT_EQ(s.solution.member_loads.size(), 1u);
    EXPECT_TRUE(std::holds_alternative<piece_source::SelfWeight>(s.solution.member_loads[0].source));
    auto axial = element_axial_forces(s.problem.elements, s.solution);
    ASSERT_TRUE(axial);
    // The axial force runs from −weight at the base to zero at the top, so the mean is half.
    EXPECT_NEAR((*axial)[0], -weight / 2, 1e-6);  // the mean over the column
}

// The end-force records are found by member id whatever their order; a missing one fails.
TEST(LinearSolve, AxialForcesFindTheRecordsByMember) {
    ModelBuilder b = fixtures::portal_frame(6.0, 4.0);
    b.load_case();
    b.nodal_load(1, 2, 3e4, -1e5);
    b.nodal_load(1, 3, 0.0, -2e5);
    const Solved s = solve(b);
    auto in_order = element_axial_forces(s.problem.elements, s.solution);
    ASSERT_TRUE(in_order);
    CaseSolution reversed = s.solution;
    std::reverse(reversed.element_forces.begin(), reversed.element_forces.end());
    auto shuffled = element_axial_forces(s.problem.elements, reversed);
    ASSERT_TRUE(shuffled);
    // Exact equality holds because the same records give the same numbers; the results follow the
    // elements, not the records.
    EXPECT_EQ(*shuffled, *in_order);
    EXPECT_LT((*in_order)[2], 0.0);  // the right column carries the most
    reversed.element_forces.erase(reversed.element_forces.begin());  // member 3's record
    auto missing = element_axial_forces(s.problem.elements, reversed);
    ASSERT_FALSE(missing);
    EXPECT_EQ(fem_error_display(missing.error()), "member 3 does not exist");
}

TEST(FemProblem, BuildAndSolveErrors) {
    ModelBuilder b = fixtures::cantilever(3.0);
    const core::Id c = b.load_case();
    auto problem = build_fem_problem(b.model);
    ASSERT_TRUE(problem);
    b.model.revision = 6;
    // The two revisions are set apart by hand. Solving compares them first, because the stored
    // equations would not match a model edited after the build.
    problem->model_revision = 5;
    EXPECT_EQ(fem_error_display(solve_load_case(*problem, b.model, c).error()),
              "the model changed (revision 5 -> 6) since the problem was built");
    problem->model_revision = 6;
    EXPECT_EQ(solve_load_case(*problem, b.model, 9).error(),
              FemError{(fem_error::DoesNotExist{core::Entity{core::EntityKind::load_case, 9}})});
    // Solving twice gives the same solution against the one factorisation.
    auto first = solve_load_case(*problem, b.model, c);
    auto factor = factorization_once(*problem);
    auto second = solve_load_case(*problem, b.model, c);
    ASSERT_TRUE(first && second && factor);
    EXPECT_EQ(first->displacements, second->displacements);
    // Both calls must hand out the same object, which shows that the matrix was factorised once
    // and then shared.
    EXPECT_EQ(factor->get(), factorization_once(*problem)->get());
    // The load case is empty, so the solution is exactly zero.
    EXPECT_EQ(first->displacements, Vector::Zero(first->displacements.size()));

    ModelBuilder missing = fixtures::cantilever(3.0);
    // These become members 2 and 3. Both refer to absent nodes, and the error names the first bad
    // member and its first absent node.
    missing.member(1, 7);
    missing.member(8, 9);
    EXPECT_EQ(fem_error_display(build_fem_problem(missing.model).error()),
              "member 2 refers to node 7, which does not exist");

    // A model with nothing in it is valid: it has no equations, and factorising the empty matrix
    // succeeds.
    auto empty = build_fem_problem(core::Model{});
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->dof_map.size(), 0u);
    EXPECT_TRUE(problem_factorization(*empty));
}

TEST(FemProblem, FactorisationSharesTheFreeStiffnessAndOutlivesTheProblem) {
    const fixtures::GridFrame g = fixtures::grid_frame(3, 2);
    std::shared_ptr<const Factorization> factor;
    Vector rhs;
    Vector before;
    {
        auto problem = build_fem_problem(g.builder.model);
        ASSERT_TRUE(problem);
        ASSERT_TRUE(solve_load_case(*problem, g.builder.model, g.load_case));
        // This copy of the shared pointer is what outlives the scope; the problem and its own
        // reference end at the closing brace.
        factor = *factorization_once(*problem);
        const auto* sparse = dynamic_cast<const SparseCholeskyFactorization*>(factor.get());
        // The grid has to be solved by the sparse factorisation, or the sharing checked next would
        // not be tested.
        ASSERT_NE(sparse, nullptr);
        // Comparing addresses, not values, shows that the factorisation reads the problem's own
        // matrix and holds no second copy of it.
        EXPECT_EQ(sparse->k.get(), &problem->stiffness->K_ff);
        rhs = Vector::LinSpaced(sparse->k->rows(), -1.0, 1.0);
        before = *factor->solve(rhs);
    }
    // The problem is gone; the factorisation's residual check still reads K_ff.
    EXPECT_EQ(*factor->solve(rhs), before);
}

TEST(FemProblem, SingularStructureIsReportedOnUseAndKept) {
    ModelBuilder b = fixtures::single_beam(3.0);  // no supports at all
    const core::Id lonely = b.node(9, 9);
    b.pin(lonely);  // a support on a node without members gets no equation
    const core::Id c = b.load_case();
    auto problem = build_fem_problem(b.model);
    // An unsupported beam can still be built into a problem; the singular matrix is noticed only
    // when a factorisation is asked for.
    ASSERT_TRUE(problem);
    EXPECT_TRUE(problem->partition.constrained.empty());
    const auto first = problem_factorization(*problem);
    const auto second = problem_factorization(*problem);
    ASSERT_FALSE(first);
    EXPECT_TRUE(std::holds_alternative<fem_error::SingularStiffness>(first.error()));
    // The failure is kept like a result, so a second request gives the same error, and
    // solve_load_case passes it on unchanged.
    EXPECT_EQ(first.error(), second.error());
    EXPECT_EQ(solve_load_case(*problem, b.model, c).error(), first.error());
    // A load on a degree of freedom that no element provides is found first.
    b.nodal_load(c, lonely, 1.0, 0.0);
    // The load check has to run before the factorisation, otherwise the singular stiffness would
    // hide the more specific error.
    EXPECT_EQ(solve_load_case(*problem, b.model, c).error(),
              FemError{(fem_error::NodalLoadNotCarried{1, {lonely, DofKind::Ux}})});
}

}  // namespace
}  // namespace quillbeam::fem
