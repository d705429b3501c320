/*
 * Exercises the validation of members, member profiles and the materials of built-up section
 * parts. Each row changes a fresh cantilever and lists the complete findings, so the rows also
 * show which checks are skipped once a reference is missing or an option has no effect. Several
 * rows work at the edges of double precision, where a length, an area or a slenderness overflows
 * or drops below the normal range. Other rows add the section or support they need to keep
 * unrelated findings away.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/tests/validate_fixture.hpp"

namespace quillbeam::core {
namespace {

using namespace testing;
using C = DiagnosticCode;

// References, length, slenderness and duplicates are separate checks. A missing node rules out a
// length, but the tests for equal end nodes and for duplicates compare ids and still run. If a
// member names the same missing node twice, that node is reported once.
TEST(ValidateMembers, Table) {
    run_findings_table({
        {"missing references, same missing node: one node finding, no length or duplicate",
         [](Model& m) { put_member(m, 2, 9, 9, MemberKind::frame, 5, 6); },
         {{C::FEM003, member(2), "Member 2 references node 9, which does not exist."},
          {C::FEM003, member(2), "Member 2 references material 5, which does not exist."},
          {C::FEM003, member(2), "Member 2 references section 6, which does not exist."},
          {C::FEM006, member(2), "Member 2 starts and ends at the same node 9."}}},
        {"both nodes missing",
         [](Model& m) { put_member(m, 2, 8, 9); },
         {{C::FEM003, member(2), "Member 2 references node 8, which does not exist."},
          {C::FEM003, member(2), "Member 2 references node 9, which does not exist."}}},
        {"zero length below the tolerance",
         [](Model& m) {
             // Node 1 is at the origin, so the member length is exactly this coordinate, half the
             // tolerance of 1e-9 m.
             put_node(m, 3, 5e-10, 0.0);
             put_member(m, 2, 1, 3);
         },
         {{C::FEM001, member(2),
           "Member 2 has length 0.0000000005 m, at or below the zero-length tolerance of 1e-9 "
           "m."}}},
        {"length exactly at the tolerance",
         [](Model& m) {
             // Measured from the origin the length is exactly 1e-9 m with no rounding, which shows
             // that the limit itself still counts as zero length.
             put_node(m, 3, 0.0, 1e-9);
             put_member(m, 2, 1, 3);
         },
         {{C::FEM001, member(2),
           "Member 2 has length 0.000000001 m, at or below the zero-length tolerance of 1e-9 "
           "m."}}},
        {"two coincident nodes",
         [](Model& m) {
             // Node 3 has the same coordinates as node 2. The coincidence is reported through the
             // member that joins them, not on the nodes.
             put_node(m, 3, 4.0, 0.0);
             put_member(m, 2, 2, 3);
         },
         {{C::FEM001, member(2),
           "Member 2 has length 0 m, at or below the zero-length tolerance of 1e-9 m."}}},
        {"length overflows",
         [](Model& m) {
             // Each coordinate is finite, but their distance of 2e308 m is above the largest
             // double of about 1.8e308.
             put_node(m, 3, 1e308, 0.0);
             put_node(m, 4, -1e308, 0.0);
             put_member(m, 2, 3, 4);
             // Nodes 3 and 4 are not connected to the cantilever. Without a support of their own
             // they would add a finding for a part that can move freely.
             m.supports[3] = fixed_support();
         },
         {{C::FEM005, member(2),
           "Member 2 has non-finite length (end-node coordinates are too far apart)."}}},
        {"slender member",
         [](Model& m) {
             // The radius of gyration is 0.01/√12 ≈ 0.00289 m, so 10 m gives 3464. With section 1
             // the same length would give about 115 and no finding.
             put_section(m, 2, rectangle(0.01, 0.01));
             put_node(m, 3, 0.0, 10.0);
             put_member(m, 2, 1, 3, MemberKind::frame, 1, 2);
         },
         {{C::FEM102, member(2), "Member 2 has slenderness L/r = 3464, above 300."}}},
        {"slenderness applies to truss members and uses the in-plane inertia",
         [](Model& m) {
             // Turned, the 0.2 × 0.3 m rectangle has r = 0.2/√12 ≈ 0.0577 m: 20 m gives 346.
             m.sections[1].rotated_90 = true;
             // Not turned, the section has r = 0.3/√12 ≈ 0.0866 m and 20 m gives 231, below 300.
             // The finding therefore appears only if the rotation is taken into account.
             put_node(m, 3, 0.0, 20.0);
             put_member(m, 2, 1, 3, MemberKind::truss);
         },
         {{C::FEM102, member(2), "Member 2 has slenderness L/r = 346, above 300."}}},
        {"a slenderness past the largest double reads as ∞",
         [](Model& m) {
             // r = h/√12 with h = 1e-100 m: a 1e300 m member has L/r ≈ 3.5e400.
             put_section(m, 2, rectangle(1.0, 1e-100));
             // The area of 1e-100 m² and the inertia of about 8.3e-302 m⁴ are still normal
             // doubles, so the section itself is accepted and the slenderness alone is reported.
             put_node(m, 3, 0.0, 1e300);
             put_member(m, 2, 1, 3, MemberKind::frame, 1, 2);
         },
         {{C::FEM102, member(2), "Member 2 has slenderness L/r = ∞, above 300."}}},
        {"a slenderness whose I/A underflows stays finite",
         [](Model& m) {
             // I/A = 1e-400 is below every double, but L·√A/√I = 1e200.
             put_section(m, 2, generic(1e200, 1e-200));
             put_node(m, 3, 0.0, 1.0);
             put_member(m, 2, 1, 3, MemberKind::frame, 1, 2);
         },
         {{C::FEM102, member(2), "Member 2 has slenderness L/r = 1e200, above 300."}}},
        {"duplicates name the earliest member, in either direction",
         [](Model& m) {
             // Member 4 runs from 2 to 1 and member 9 from 1 to 2. Both are matched with member 1,
             // so member 9 does not name member 4, and the message puts the lower node id first.
             put_member(m, 4, 2, 1);
             put_member(m, 9, 1, 2);
         },
         {{C::FEM104, member(4), "Member 4 connects the same nodes (1, 2) as member 1."},
          {C::FEM104, member(9), "Member 9 connects the same nodes (1, 2) as member 1."}}},
        {"a member with a missing node takes part in the duplicate test",
         [](Model& m) {
             // Node 7 does not exist, so these two members have no length, yet they are found to
             // be duplicates because the test compares node ids and not positions.
             put_member(m, 5, 7, 1);
             put_member(m, 6, 1, 7);
         },
         {{C::FEM003, member(5), "Member 5 references node 7, which does not exist."},
          {C::FEM003, member(6), "Member 6 references node 7, which does not exist."},
          {C::FEM104, member(6), "Member 6 connects the same nodes (1, 7) as member 5."}}},
    });
}

// Timoshenko theory needs a usable shear area, unless the member is an axial bar, where the theory
// is ignored with a warning. A member whose releases leave it free to move gets a single mechanism
// finding even if several descriptions fit.
TEST(ValidateMembers, TimoshenkoAxialBarsAndMechanisms) {
    run_findings_table({
        {"Timoshenko member on a section without shear area",
         [](Model& m) {
             put_section(m, 2, generic(0.01, 1e-5));
             m.members[1].section_id = 2;
             m.members[1].theory = BeamTheory::timoshenko;
         },
         {{C::FEM004, member(1),
           "Member 1 uses Timoshenko beam theory, but section 2 has no shear area; use a "
           "section with geometry or Euler–Bernoulli."}}},
        {"Timoshenko member on a section whose shear area is subnormal",
         [](Model& m) {
             // Doubles this small are spaced about 4.9e-324 apart, so 5/6 of 1e-320 is stored as
             // 8.335e-321, the figure in the message. The member and the section each get a
             // finding, for shear area and area.
             put_section(m, 2, rectangle(1e-160, 1e-160));  // A = 1e-320 m², A_s = 5/6 A
             m.members[1].section_id = 2;
             m.members[1].theory = BeamTheory::timoshenko;
         },
         {{C::FEM004, member(1),
           "Member 1 uses Timoshenko beam theory, but the shear area 8.335e-321 m² of section 2 " +
               below_normal + "."},
          {C::FEM004, section(2),
           "Section 2 has computed area A = 1e-320 m²; it " + below_normal + "."}}},
        {"Timoshenko on a pinned axial bar is ignored instead",
         [](Model& m) {
             // The inertia is 0 and there is no shear area, but with both moments released the
             // member is an axial bar. The ignored theory is then the single finding, and neither
             // the inertia nor the slenderness is reported.
             put_section(m, 2, generic(0.01, 0.0));
             m.members[1].section_id = 2;
             m.members[1].theory = BeamTheory::timoshenko;
             m.members[1].releases = pinned_both_ends();
         },
         {{C::FEM107, member(1),
           "Member 1 is a pinned–pinned axial bar; its Timoshenko beam theory is ignored."}}},
        {"Timoshenko with a shear area is fine",
         [](Model& m) { m.members[1].theory = BeamTheory::timoshenko; }, {}},
        {"all six releases: only the axial mechanism",
         [](Model& m) {
             // Six releases fit every mechanism tested below as well. The axial one is reported
             // and the others are left out.
             EndReleases& r = m.members[1].releases;
             r.start_axial = r.start_shear = r.start_moment = true;
             r.end_axial = r.end_shear = r.end_moment = true;
         },
         {{C::FEM004, member(1),
           "Member 1 is a mechanism by itself: the axial force is released at both ends."}}},
        {"shear released at both ends",
         [](Model& m) { m.members[1].releases.start_shear = m.members[1].releases.end_shear = true; },
         {{C::FEM004, member(1),
           "Member 1 is a mechanism by itself: the shear force is released at both ends."}}},
        {"both moments and one shear",
         [](Model& m) {
             m.members[1].releases = pinned_both_ends();
             // Both moment releases alone make an ordinary pinned bar; it is the additional shear
             // release that turns the member into a mechanism.
             m.members[1].releases.end_shear = true;
         },
         {{C::FEM004, member(1),
           "Member 1 is a mechanism by itself: both moments and one shear force are released."}}},
        {"truss member with releases and Timoshenko: two warnings, theory first",
         [](Model& m) {
             m.members[1].kind = MemberKind::truss;
             m.members[1].theory = BeamTheory::timoshenko;
             // On a frame member these two releases would be an axial mechanism. A truss member
             // ignores its releases, so they give a warning instead of an error. Both warnings
             // share code and subject and stay in the order of the checks.
             m.members[1].releases.start_axial = m.members[1].releases.end_axial = true;
         },
         {{C::FEM107, member(1),
           "Member 1 is a pinned–pinned axial bar; its Timoshenko beam theory is ignored."},
          {C::FEM107, member(1),
           "Member 1 is a pinned–pinned axial bar; its end releases setting (a truss member is "
           "always pinned at both ends) is ignored."}}},
    });
}

// The section comes before the material in the parameter list, the reverse of put_member. The id
// must equal the key under which the profile is stored.
MemberProfile profile(Id id, Id section_id, Id material_id) {
    MemberProfile p;
    p.id = id;
    p.name = "P";
    p.section_id = section_id;
    p.material_id = material_id;
    return p;
}

TEST(ValidateMembers, ProfilesAndPartMaterials) {
    run_findings_table({
        {"profile giving another section",
         [](Model& m) {
             put_section(m, 3, rectangle(0.1, 0.1));
             // The profile agrees with member 1 on the material and differs in the section. One
             // differing id is enough for the finding, which quotes both pairs. When the profile
             // itself is missing there is nothing to compare, and the reference finding stands
             // alone.
             m.member_profiles[1] = profile(1, 3, 1);
             m.members[1].profile_id = 1;
         },
         {{C::FEM006, member(1),
           "Member 1 uses section 1 and material 1, but its member profile 1 gives section 3 "
           "and material 1."}}},
        {"missing profile gives only the reference finding",
         [](Model& m) { m.members[1].profile_id = 4; },
         {{C::FEM003, member(1), "Member 1 refers to member profile 4, which does not exist."}}},
        {"profile with missing section and material",
         [](Model& m) { m.member_profiles[2] = profile(2, 8, 9); },
         {{C::FEM003, member_profile(2),
           "Member profile 2 refers to section 8, which does not exist."},
          {C::FEM003, member_profile(2),
           "Member profile 2 refers to material 9, which does not exist."}}},
        {"built-up part naming a missing material",
         [](Model& m) {
             SectionPart web;
             web.shape = rectangle(0.01, 0.3);
             SectionPart flange;
             flange.shape = rectangle(0.2, 0.02);
             flange.offset_y = 0.16;
             // The web names no material and needs no lookup, so the flange, part 2, is the one
             // reported.
             flange.material_id = 7;
             BuiltUpShape shape;
             shape.parts = {web, flange};
             // Member 1 keeps using section 1. The missing material is found all the same, because
             // sections are checked whether or not a member uses them, as is the unused profile in
             // the row above.
             put_section(m, 2, shape);
         },
         {{C::FEM003, section(2), "Part 2 of section 2 refers to material 7, which does not exist."}}},
    });
}

}  // namespace
}  // namespace quillbeam::core
