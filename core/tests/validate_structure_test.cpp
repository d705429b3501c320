/*
 * Checks how a whole model is validated for connectivity, supports and prescribed support
 * displacements. Most cases start from a small cantilever, change a few entries and compare the
 * complete list of findings, so an extra finding fails a case just as a missing one does. A group
 * of connected nodes must be held by a rigid restraint or a positive spring, and a prescribed
 * displacement needs both a rigid restraint and a member that provides that direction.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/tests/validate_fixture.hpp"

namespace quillbeam::core {
namespace {

using namespace testing;
using C = DiagnosticCode;

TEST(ValidateStructure, CantileverIsClean) { EXPECT_TRUE(validate_model(cantilever()).empty()); }

TEST(ValidateStructure, EmptyModelHasOneFinding) {
    expect_findings(validate_model(Model{}),
                    {{C::FEM007, std::nullopt,
                      "The model has no members, so there is no structure to analyse."}});
}

TEST(ValidateStructure, NodesWithoutMembersAreOrphansAndNoFreeBodySearchRuns) {
    // With no members each node would otherwise be an unsupported part of its own. The expected
    // list has one FEM007 for the model and a FEM101 per node, so the same cause is not reported
    // twice.
    Model model;
    put_node(model, 1, 0.0, 0.0);
    put_node(model, 2, 1.0, 0.0);
    expect_findings(validate_model(model),
                    {{C::FEM007, std::nullopt,
                      "The model has no members, so there is no structure to analyse."},
                     {C::FEM101, node(1), "Node 1 is not connected to any member."},
                     {C::FEM101, node(2), "Node 2 is not connected to any member."}});
}

// Only the springs are set. Assigning the result to an existing support replaces it whole,
// including its rigid restraints, which is how the rows below leave the cantilever held by springs
// alone.
Support spring_support(double kx, double ky, double krz) {
    Support s;
    s.springs.kx = kx;
    s.springs.ky = ky;
    s.springs.krz = krz;
    return s;
}

TEST(ValidateStructure, Table) {
    // Shared by the zero and NaN spring rows: neither value is greater than zero, so both leave
    // the two-node cantilever without anything that holds it.
    const std::string free_cantilever =
        "The structure containing node 1 (2 nodes) has no restrained degree of freedom and can "
        "move freely.";
    run_findings_table({
        {"non-finite coordinates",
         [](Model& m) { m.nodes[2].x = nan; m.nodes[2].y = -inf; },
         {{C::FEM005, node(2), "Node 2 has a non-finite coordinate (x = NaN, y = -inf)."}}},
        {"negative zero coordinate is printed with its sign",
         [](Model& m) { put_node(m, 3, -0.0, inf); put_member(m, 2, 2, 3); },
         {{C::FEM005, node(3), "Node 3 has a non-finite coordinate (x = -0, y = inf)."}}},
        {"second, unsupported frame is named by its smallest node",
         [](Model& m) {
             // The nodes and members are entered out of order and node 5 is at the far end of the
             // chain 7-6-5. The message must still name 5, so the part is identified by its
             // smallest id and not by where the search began.
             put_node(m, 7, 20.0, 0.0);
             put_node(m, 5, 10.0, 0.0);
             put_node(m, 6, 15.0, 0.0);
             put_member(m, 2, 7, 6);
             put_member(m, 3, 6, 5);
         },
         {{C::FEM007, node(5),
           "The structure containing node 5 (3 nodes) has no restrained degree of freedom and "
           "can move freely."}}},
        {"a positive spring holds", [](Model& m) { m.supports[1] = spring_support(1000, 0, 0); },
         {}},
        {"a subnormal spring holds",
         [](Model& m) { m.supports[1] = spring_support(0, 0, 1e-300); }, {}},
        {"a zero spring does not hold",
         [](Model& m) { m.supports[1] = spring_support(0, -0.0, 0); },
         {{C::FEM007, node(1), free_cantilever}}},
        {"a NaN spring does not hold and is reported",
         [](Model& m) { m.supports[1] = spring_support(nan, 0, 0); },
         {{C::FEM005, support(1), "The spring kx = NaN of the support at node 1 is not finite."},
          {C::FEM007, node(1), free_cantilever}}},
        {"spring on a rigidly restrained direction",
         [](Model& m) {
             // These edits keep the rigid restraints of support 1. The finite kx therefore clashes
             // with a restraint, while the infinite krz gives only the non-finite finding and no
             // clash as well.
             m.supports[1].springs.kx = 1000;
             m.supports[1].springs.krz = inf;
         },
         {{C::FEM004, support(1),
           "The spring kx = 1000 of the support at node 1 acts on a rigidly restrained DOF; use "
           "either the restraint or the spring."},
          {C::FEM005, support(1), "The spring krz = inf of the support at node 1 is not finite."}}},
        {"a subnormal spring is refused and named, before the restraint clash",
         [](Model& m) {
             // kx also acts on a restrained direction, but being too small is reported first and
             // replaces the clash message.
             m.supports[1].springs.kx = 1e-320;
             // The literal 4.9e-324 rounds to the smallest positive double, whose shortest text is
             // 5e-324. The krz value is exactly the smallest normal number and so draws no
             // finding.
             m.supports[2] = spring_support(0, 4.9e-324, std::numeric_limits<double>::min());
         },
         {{C::FEM004, support(1),
           "The spring kx = 1e-320 of the support at node 1 " + below_normal + "."},
          {C::FEM004, support(2),
           "The spring ky = 5e-324 of the support at node 2 " + below_normal + "."}}},
        {"negative spring",
         [](Model& m) { m.supports[2] = spring_support(0, -5, 0); },
         {{C::FEM004, support(2), "The spring ky = -5 of the support at node 2 is negative."}}},
        {"support on a missing node still has its springs and angle checked",
         [](Model& m) {
             // Node 9 is missing, yet the spring and angle findings are still expected after
             // FEM003. A prescribed displacement of a missing node behaves differently and stops
             // at the first finding.
             Support s = spring_support(0, 0, -1);
             s.angle = nan;
             m.supports[9] = s;
         },
         {{C::FEM003, support(9), "A support is attached to node 9, which does not exist."},
          {C::FEM004, support(9), "The spring krz = -1 of the support at node 9 is negative."},
          {C::FEM005, support(9),
           "The support at node 9 has a non-finite rotation angle (NaN)."}}},
        {"an inclined support angle plays no part in holding",
         [](Model& m) { m.supports[1].angle = 0.5; }, {}},
        {"node without member",
         [](Model& m) { put_node(m, 7, 1.0, 1.0); },
         {{C::FEM101, node(7), "Node 7 is not connected to any member."}}},
        {"a member with a missing node still connects its existing node",
         [](Model& m) {
             put_node(m, 3, 8.0, 0.0);
             // Node 3 counts as connected although the other end is missing, so no FEM101 is
             // expected. The broken reference is the single finding, with no FEM007 for node 3
             // either.
             put_member(m, 2, 3, 9);
         },
         {{C::FEM003, member(2), "Member 2 references node 9, which does not exist."}}},
        {"a self-joined member makes a one-node part",
         [](Model& m) {
             put_node(m, 3, 8.0, 0.0);
             // The member connects node 3 to itself, so the node is no orphan. It forms a part of
             // one node without support, which adds FEM007 to the finding about the member.
             put_member(m, 2, 3, 3);
         },
         {{C::FEM006, member(2), "Member 2 starts and ends at the same node 3."},
          {C::FEM007, node(3),
           "The structure containing node 3 (1 nodes) has no restrained degree of freedom and "
           "can move freely."}}},
        {"a truss member connects like a frame member",
         [](Model& m) {
             put_node(m, 3, 8.0, 0.0);
             // Node 3 has no support and is reached only by the truss member, so the clean result
             // shows that the hold at node 1 carries over through it.
             put_member(m, 2, 2, 3, MemberKind::truss);
         },
         {}},
    });
}

// Components left at zero are not checked, so a row can test one direction by passing zero for the
// others.
SupportDisplacement shift(double ux, double uy, double rz) {
    SupportDisplacement d;
    d.ux = ux;
    d.uy = uy;
    d.rz = rz;
    return d;
}

TEST(ValidateSupportDisplacements, Table) {
    // The truss row and the released-end row expect the same text, because in both no member gives
    // node 2 a rotational stiffness.
    const std::string no_member_rotation =
        "Load case 1 prescribes Δθ = 0.001 at node 2, but no connected member provides that "
        "degree of freedom there.";
    // Prescribed values are printed in two styles: single ones like 0.001 as plain numbers, and
    // the list form with "0.0" for zero and "1e-5" for small values. A non-finite component also
    // ends the checks of its entry, so the 1e-5 rotation at unrestrained node 2 gets no finding of
    // its own.
    run_findings_table({
        {"rotation at a node reached only by a truss member",
         [](Model& m) {
             m.members[1].kind = MemberKind::truss;
             // Restraining the rotation satisfies the first condition, so the finding can come
             // only from the missing member stiffness. Without this line the message would be the
             // one about a missing rigid restraint.
             m.supports[2].rz = true;
             m.load_cases[1].support_displacements[2] = shift(0, 0, 0.001);
         },
         {{C::FEM010, load_case(1), no_member_rotation}}},
        {"rotation at the released end of a frame member",
         [](Model& m) {
             // Member 1 runs from node 1 to node 2, so its end moment is the one at node 2, where
             // the rotation is prescribed.
             m.members[1].releases.end_moment = true;
             m.supports[2].rz = true;
             m.load_cases[1].support_displacements[2] = shift(0, 0, 0.001);
         },
         {{C::FEM010, load_case(1), no_member_rotation}}},
        {"rotation at the unreleased end is provided",
         [](Model& m) {
             // This release acts at node 1, so the member still resists rotation at node 2 and the
             // prescribed value is accepted.
             m.members[1].releases.start_moment = true;
             m.supports[2].rz = true;
             m.load_cases[1].support_displacements[2] = shift(0, 0, 0.001);
         },
         {}},
        {"a spring is no restraint; each direction is checked in turn",
         [](Model& m) {
             // kx acts in the x direction, but a prescribed movement needs a rigid restraint, so
             // Δx is refused just like Δy, which has no spring at all.
             m.supports[2] = spring_support(1000, 0, 0);
             m.load_cases[1].support_displacements[2] = shift(0.005, -0.002, 0);
         },
         {{C::FEM010, load_case(1),
           "Load case 1 prescribes Δx = 0.005 at node 2, but that degree of freedom is not "
           "rigidly restrained there."},
          {C::FEM010, load_case(1),
           "Load case 1 prescribes Δy = -0.002 at node 2, but that degree of freedom is not "
           "rigidly restrained there."}}},
        {"zero values (either sign) are skipped",
         [](Model& m) { m.load_cases[1].support_displacements[2] = shift(0, -0.0, 0); }, {}},
        {"restrained translation at a supported node",
         [](Model& m) { m.load_cases[1].support_displacements[1] = shift(0.01, 0.02, 0.003); },
         {}},
        {"missing node ends the checks of the entry",
         [](Model& m) { m.load_cases[1].support_displacements[9] = shift(nan, 1, 1); },
         {{C::FEM003, load_case(1),
           "Load case 1 prescribes a displacement of node 9, which does not exist."}}},
        {"non-finite values in list form",
         [](Model& m) { m.load_cases[1].support_displacements[2] = shift(0, nan, 1e-5); },
         {{C::FEM005, load_case(1),
           "Load case 1 prescribes a non-finite displacement of node 2 ([0.0, NaN, 1e-5])."}}},
        {"list form of large and ordinary values",
         [](Model& m) { m.load_cases[1].support_displacements[1] = shift(1e20, 0.005, -inf); },
         {{C::FEM005, load_case(1),
           "Load case 1 prescribes a non-finite displacement of node 1 ([1e20, 0.005, -inf])."}}},
    });
}

}  // namespace
}  // namespace quillbeam::core
