/*
 * Exercises the validation of loads, load cases, combinations, analysis settings and
 * imperfections. Nearly all of it is tables: a row changes a fresh cantilever, whose member 1 is 4
 * m long, and lists the complete sorted findings. A finding that is absent from a row is therefore
 * tested as firmly as one that is present, which is how the rows pin down where a check stops
 * early. The helpers build member loads in which just the position or the temperature varies from
 * row to row.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/tests/validate_fixture.hpp"

namespace quillbeam::core {
namespace {

using namespace testing;
using C = DiagnosticCode;

// Positions are in metres from the member start. The load value is fixed and finite, so a finding
// can come from the positions alone.
PartialUniformLoad partial(double start, double end) {
    PartialUniformLoad p;
    p.start = start;
    p.end = end;
    p.qy = -1e3;
    return p;
}

ConcentratedForceLoad force_at(double position) {
    ConcentratedForceLoad f;
    f.position = position;
    f.fy = -1e3;
    return f;
}

// The uniform part leads to an axial strain and the gradient to a curvature. Passing 0 for one of
// them leaves the other to be tested by itself.
ThermalLoad thermal(double uniform, double gradient) {
    ThermalLoad t;
    t.delta_t_uniform = uniform;
    t.delta_t_gradient = gradient;
    return t;
}

// A nodal load has its node, its case and its values checked independently, while a member load
// stops at the first kind of fault that makes later checks pointless. The wording differs too: a
// nodal load lists its three components, a member load names just the non-finite ones.
TEST(ValidateLoads, NodalAndMemberLoadReferencesAndValues) {
    run_findings_table({
        {"nodal load: all three rows run",
         [](Model& m) {
             // Node 9 and case 4 do not exist and Fy is NaN, so one load raises three findings.
             // The two FEM003 findings share code and subject and therefore keep the order of the
             // checks, node before case.
             NodalLoad& load = put_nodal_load(m, 3, 4, 9, nan);
             load.mz = -inf;
         },
         {{C::FEM003, nodal_load(3), "Nodal load 3 acts on node 9, which does not exist."},
          {C::FEM003, nodal_load(3), "Nodal load 3 belongs to load case 4, which does not exist."},
          {C::FEM005, nodal_load(3),
           "Nodal load 3 has a non-finite value (Fx = 0 N, Fy = NaN N, Mz = -inf N·m)."}}},
        {"member load on a missing member in a missing case: member first, nothing more",
         [](Model& m) { put_member_load(m, 2, 5, 6, force_at(100.0)); },
         {{C::FEM003, member_load(2), "Member load 2 acts on member 6, which does not exist."},
          {C::FEM003, member_load(2),
           "Member load 2 belongs to load case 5, which does not exist."}}},
        {"non-finite values end the checks of the load",
         [](Model& m) {
             // Both components are non-finite, yet they share one finding that names them in turn.
             UniformLoad q;
             q.qx = nan;
             q.qy = inf;
             put_member_load(m, 5, 1, 1, q);
         },
         {{C::FEM005, member_load(5),
           "Member load 5 has a non-finite value (qx = NaN, qy = inf)."}}},
        {"non-finite position is not a position finding",
         [](Model& m) { put_member_load(m, 5, 1, 1, partial(nan, 9.0)); },
         {{C::FEM005, member_load(5), "Member load 5 has a non-finite value (start = NaN)."}}},
    });
}

// A position may miss the member by a small tolerance: 1e-10 m is accepted and 2e-9 m is refused.
// A distributed load must in addition have its end beyond its start and cover more than 1e-9 m of
// the member.
TEST(ValidateLoads, Positions) {
    run_findings_table({
        {"partial load beyond the member end",
         [](Model& m) { put_member_load(m, 7, 1, 1, partial(1.0, 5.0)); },
         {{C::FEM010, member_load(7),
           "Member load 7 covers 1 m to 5 m, outside member 1 (length 4 m)."}}},
        {"partial load before the member start",
         [](Model& m) { put_member_load(m, 7, 1, 1, partial(-0.5, 2.0)); },
         {{C::FEM010, member_load(7),
           "Member load 7 covers -0.5 m to 2 m, outside member 1 (length 4 m)."}}},
        {"end not beyond start",
         [](Model& m) { put_member_load(m, 7, 1, 1, partial(2.0, 2.0)); },
         {{C::FEM010, member_load(7),
           "Member load 7 covers 2 m to 2 m: the end must lie beyond the start."}}},
        {"loaded length too short after clamping",
         [](Model& m) {
             LinearlyVaryingLoad l;
             // The end overshoots the 4 m member by 5e-10 m, which is within the tolerance, and it
             // lies beyond the start, so those checks pass. What remains on the member is no
             // longer than the 1e-9 m minimum, and that gives the finding.
             l.start = 4.0;
             l.end = 4.0000000005;
             put_member_load(m, 7, 1, 1, l);
         },
         {{C::FEM010, member_load(7),
           "Member load 7 covers 4 m to 4.0000000005 m: the loaded length on member 1 is too "
           "short (must exceed 0.000000001 m)."}}},
        {"point loads within the tolerance are accepted",
         [](Model& m) {
             // Both loads miss the member by 1e-10 m, one before its start and one past its end,
             // so the tolerance is shown to work on both sides.
             put_member_load(m, 7, 1, 1, force_at(-1e-10));
             put_member_load(m, 8, 1, 1, force_at(4.0 + 1e-10));
         },
         {}},
        {"point load outside",
         [](Model& m) {
             ConcentratedMomentLoad moment;
             // This lies 2e-9 m before the start, just past the tolerance. The message must show
             // so small a distance in plain decimals and not round it to 0.
             moment.position = -2e-9;
             moment.mz = 5.0;
             put_member_load(m, 7, 1, 1, moment);
         },
         {{C::FEM010, member_load(7),
           "Member load 7 acts at -0.000000002 m, outside member 1 (length 4 m)."}}},
        {"a member whose length cannot be measured has no position check",
         [](Model& m) {
             // Node 9 does not exist, so member 2 has no length to hold the position of 100 m
             // against. The missing node is reported once, on the member, and the load stays
             // silent.
             put_member(m, 2, 1, 9);
             put_member_load(m, 7, 1, 2, force_at(100.0));
         },
         {{C::FEM003, member(2), "Member 2 references node 9, which does not exist."}}},
    });
}

// A thermal load needs an expansion coefficient first. A gradient also needs bending stiffness and
// a section depth, and the resulting strain and curvature must stay finite.
TEST(ValidateLoads, Thermal) {
    run_findings_table({
        {"gradient on a truss member",
         [](Model& m) {
             m.members[1].kind = MemberKind::truss;
             // The uniform change is 0, so the finding is due to the gradient of 5 alone. The next
             // row swaps the two and is accepted.
             put_member_load(m, 4, 1, 1, thermal(0.0, 5.0));
         },
         {{C::FEM010, member_load(4),
           "Thermal load 4: a temperature gradient cannot act on axial bar 1, which has no "
           "bending stiffness."}}},
        {"no gradient on a truss member is fine",
         [](Model& m) {
             m.members[1].kind = MemberKind::truss;
             put_member_load(m, 4, 1, 1, thermal(30.0, 0.0));
         },
         {}},
        {"material without expansion: one finding and nothing further",
         [](Model& m) {
             // Three facts meet here: a truss member, a gradient of 5 and a coefficient of 0. The
             // missing coefficient is reported and the gradient on the axial bar is not, which
             // fixes the order of the two checks.
             m.members[1].kind = MemberKind::truss;
             m.materials[1].thermal_expansion = 0.0;
             put_member_load(m, 4, 1, 1, thermal(30.0, 5.0));
         },
         {{C::FEM010, member_load(4),
           "Thermal load 4: material 1 of member 1 has no thermal expansion coefficient α."}}},
        {"gradient on a generic section",
         [](Model& m) {
             // With A = 0.01 and I = 1e-5 the radius of gyration is about 0.032 m and the
             // slenderness about 126, under 300, so the change of section brings no finding of its
             // own.
             put_section(m, 2, generic(0.01, 1e-5));
             m.members[1].section_id = 2;
             put_member_load(m, 4, 1, 1, thermal(0.0, 5.0));
         },
         {{C::FEM010, member_load(4),
           "Thermal load 4: a temperature gradient needs the depth of section 2, which a "
           "generic section does not have."}}},
        {"large uniform change on steel does not overflow",
         [](Model& m) { put_member_load(m, 4, 1, 1, thermal(1e308, 0.0)); }, {}},
        {"axial strain overflow",
         [](Model& m) {
             // The product is 1e10 · 1e308 = 1e318, beyond the largest double of about 1.8e308. In
             // the row above, steel gives 1.2e-5 · 1e308 = 1.2e303, which still fits.
             m.materials[1].thermal_expansion = 1e10;
             put_member_load(m, 4, 1, 1, thermal(1e308, 0.0));
         },
         {{C::FEM010, member_load(4),
           "Thermal load 4: imposed axial strain α·ΔT on member 1 overflows."}}},
        {"curvature overflow",
         [](Model& m) {
             // With a coefficient of 1 the product 1 · 1e308 is still finite. Dividing by the
             // depth of 0.3 m gives about 3.3e308, so it is the curvature that overflows.
             m.materials[1].thermal_expansion = 1.0;
             put_member_load(m, 4, 1, 1, thermal(0.0, 1e308));
         },
         {{C::FEM010, member_load(4),
           "Thermal load 4: imposed thermal curvature α·ΔT_g/h on member 1 overflows."}}},
    });
}

// A steel web with a flange of material 2; the member's material is 1.
BuiltUpShape web_and_flange(std::optional<Id> web_material, std::optional<Id> flange_material) {
    SectionPart web;
    web.shape = rectangle(0.01, 0.3);
    web.material_id = web_material;
    SectionPart flange;
    flange.shape = rectangle(0.2, 0.02);
    // Half the web height plus half the flange thickness, 0.15 + 0.01, which sets the flange
    // against the edge of the web.
    flange.offset_y = 0.16;
    flange.material_id = flange_material;
    BuiltUpShape shape;
    // The order matters to the messages: parts are numbered from 1, so the web is part 1 and the
    // flange part 2.
    shape.parts = {web, flange};
    return shape;
}

// A part uses its own material if it names one and the member's material otherwise. The rows check
// that the expansion coefficient is looked up in the materials really used, and that the message
// says where the material came from.
TEST(ValidateLoads, ThermalOnBuiltUpSections) {
    run_findings_table({
        {"part material without expansion",
         [](Model& m) {
             put_material(m, 2).thermal_expansion = 0.0;
             // The web falls back on the member's steel, which expands, so the finding concerns
             // the flange alone and names it as part 2.
             put_section(m, 2, web_and_flange(std::nullopt, 2));
             m.members[1].section_id = 2;
             put_member_load(m, 4, 1, 1, thermal(10.0, 0.0));
         },
         {{C::FEM010, member_load(4),
           "Thermal load 4: material 2 of part 2 of section 2 (member 1) has no thermal "
           "expansion coefficient α."}}},
        {"member material unused when every part names its own",
         [](Model& m) {
             // Material 1 has no coefficient, but both parts name material 2, so nothing uses it
             // in this section and the load is accepted.
             m.materials[1].thermal_expansion = 0.0;
             put_material(m, 2);
             put_section(m, 2, web_and_flange(2, 2));
             m.members[1].section_id = 2;
             put_member_load(m, 4, 1, 1, thermal(10.0, 0.0));
         },
         {}},
        {"member material used by a part without its own",
         [](Model& m) {
             m.materials[1].thermal_expansion = 0.0;
             put_material(m, 2);
             // The web names no material and so takes material 1, whose coefficient is 0. The
             // message speaks of the member's material, not of a part, because that is where it
             // was set.
             put_section(m, 2, web_and_flange(std::nullopt, 2));
             m.members[1].section_id = 2;
             put_member_load(m, 4, 1, 1, thermal(10.0, 0.0));
         },
         {{C::FEM010, member_load(4),
           "Thermal load 4: material 1 of member 1 has no thermal expansion coefficient α."}}},
        {"missing part material: only the reference finding",
         [](Model& m) {
             // Material 8 does not exist. The finding belongs to section 2, where the reference
             // stands, and the thermal load adds none of its own.
             put_section(m, 2, web_and_flange(std::nullopt, 8));
             m.members[1].section_id = 2;
             put_member_load(m, 4, 1, 1, thermal(1e308, 1e308));
         },
         {{C::FEM003, section(2), "Part 2 of section 2 refers to material 8, which does not exist."}}},
    });
}

// Being inactive takes precedence: such a case is never also called empty. For an active case a
// member load, an entry of prescribed displacement or the self-weight flag each counts as a load,
// even when the load or displacement has no values set.
TEST(ValidateLoads, LoadCases) {
    run_findings_table({
        {"inactive without loads is inactive, not empty",
         [](Model& m) { put_load_case(m, 2, "Wind").active = false; },
         {{C::FEM103, load_case(2), "Load case 2 (Wind) is inactive."}}},
        {"inactive with loads",
         [](Model& m) { m.load_cases[1].active = false; },
         {{C::FEM103, load_case(1), "Load case 1 (Dead) is inactive."}}},
        {"active without loads",
         [](Model& m) { put_load_case(m, 2, ""); },
         {{C::FEM103, load_case(2), "Load case 2 () has no loads."}}},
        {"a member load counts as a load",
         [](Model& m) { put_member_load(m, 1, put_load_case(m, 2).id, 1, UniformLoad{}); }, {}},
        {"only a prescribed displacement",
         [](Model& m) { put_load_case(m, 2).support_displacements[1] = SupportDisplacement{}; },
         {}},
        {"only self-weight", [](Model& m) { put_load_case(m, 2).include_self_weight = true; }, {}},
        {"self-weight with non-finite gravity",
         [](Model& m) {
             LoadCase& c = put_load_case(m, 2, "Self");
             // The flag makes the case count as loaded, so FEM103 does not appear beside the
             // gravity finding. It also brings gravity into use; the last row has an infinite
             // gravity with the flag off and is accepted.
             c.include_self_weight = true;
             c.gravity.gx = nan;
         },
         {{C::FEM005, load_case(2),
           "Load case 2 (Self) includes self-weight with a non-finite gravity (gx = NaN m/s², "
           "gy = -9.80665 m/s²)."}}},
        {"non-finite gravity without self-weight is not used",
         [](Model& m) { m.load_cases[1].gravity.gy = inf; }, {}},
    });
}

// Each repeat after the first mention of a case gives a finding, so three mentions give two.
// References, factors and repeats are checked independently: the second entry for case 7 is
// missing, infinite and repeated, and raises all three findings. An empty list stops at its
// warning.
TEST(ValidateCombinations, Table) {
    run_findings_table({
        {"empty factor list: only the warning",
         [](Model& m) { put_combination(m, 1, {}, ""); },
         {{C::FEM103, combination(1), "Load combination 1 () has no load cases."}}},
        {"a case listed three times gives two findings",
         [](Model& m) { put_combination(m, 3, {factor(1, 1.35), factor(1, 1.5), factor(1, 1.0)}); },
         {{C::FEM006, combination(3), "Load combination 3 (ULS) lists load case 1 more than once."},
          {C::FEM006, combination(3),
           "Load combination 3 (ULS) lists load case 1 more than once."}}},
        {"missing case and non-finite factor, in factor order",
         [](Model& m) { put_combination(m, 2, {factor(1, nan), factor(7, 1.5), factor(7, inf)}); },
         {{C::FEM003, combination(2),
           "Load combination 2 (ULS) uses load case 7, which does not exist."},
          {C::FEM003, combination(2),
           "Load combination 2 (ULS) uses load case 7, which does not exist."},
          {C::FEM005, combination(2),
           "Load combination 2 (ULS) has a non-finite factor NaN for load case 1."},
          {C::FEM005, combination(2),
           "Load combination 2 (ULS) has a non-finite factor inf for load case 7."},
          {C::FEM006, combination(2),
           "Load combination 2 (ULS) lists load case 7 more than once."}}},
    });
}

// These values are checked although the rows leave the analysis order at its default, which is not
// second order. The findings have no subject, because the settings belong to the model as a whole.
TEST(ValidateAnalysisSettings, Table) {
    const auto range = [](const char* name, const char* value) {
        // The limits are exclusive, so 0 and 1 are refused just like 1.5. A NaN tolerance gets a
        // FEM005 with other wording and does not use this helper.
        return Expected{C::FEM004, std::nullopt,
                        fmt::format("The second-order {} is {}; it must lie between 0 and 1 "
                                    "(exclusive).",
                                    name, value)};
    };
    run_findings_table({
        {"101 subdivisions", [](Model& m) { m.analysis.member_subdivisions = 101; },
         {{C::FEM004, std::nullopt,
           "Second-order analysis is set to divide every member into 101 parts; use 1 to 100."}}},
        {"0 subdivisions", [](Model& m) { m.analysis.member_subdivisions = 0; },
         {{C::FEM004, std::nullopt,
           "Second-order analysis is set to divide every member into 0 parts; use 1 to 100."}}},
        {"1 and 100 subdivisions, many iterations",
         [](Model& m) {
             m.analysis.member_subdivisions = 100;
             // The value is above the range of a signed 32-bit integer, hence the suffix. It is
             // accepted because the iteration limit has a lower bound of 1 but no upper bound.
             m.analysis.max_iterations = 4000000000u;
         },
         {}},
        {"no iterations", [](Model& m) { m.analysis.max_iterations = 0; },
         {{C::FEM004, std::nullopt,
           "The second-order iteration limit is 0; at least 1 iteration is needed."}}},
        {"tolerances out of range",
         [](Model& m) {
             m.analysis.displacement_tolerance = 0.0;
             // Both findings share the code and have no subject, so the sort leaves them in check
             // order, displacement before residual.
             m.analysis.residual_tolerance = 1.0;
         },
         {range("displacement tolerance", "0"), range("residual tolerance", "1")}},
        {"tolerance above 1", [](Model& m) { m.analysis.residual_tolerance = 1.5; },
         {range("residual tolerance", "1.5")}},
        {"non-finite tolerance gives only the finite-number finding",
         [](Model& m) { m.analysis.displacement_tolerance = nan; },
         {{C::FEM005, std::nullopt,
           "The second-order displacement tolerance is NaN; it must be a finite number."}}},
    });
}

TEST(ValidateImperfections, Table) {
    run_findings_table({
        {"bow within L/50", [](Model& m) { m.members[1].bow_imperfection = 0.08; }, {}},
        {"bow beyond L/50", [](Model& m) { m.members[1].bow_imperfection = -0.2; },
         {{C::FEM106, member(1),
           "Member 1 has a bow imperfection of -0.2 m, more than L/50 of its 4 m."}}},
        {"bow on a truss member",
         [](Model& m) {
             m.members[1].kind = MemberKind::truss;
             // At 0.2 m the bow is also beyond L/50 = 0.08 m, but an axial bar gets just the
             // warning that the bow is ignored.
             m.members[1].bow_imperfection = 0.2;
         },
         {{C::FEM106, member(1),
           "Member 1 is an axial bar; its bow imperfection of 0.2 m is ignored."}}},
        {"non-finite bow", [](Model& m) { m.members[1].bow_imperfection = nan; },
         {{C::FEM005, member(1), "Member 1 has a non-finite bow imperfection (NaN)."}}},
        {"sway at the limit",
         [](Model& m) { put_load_case(m, 4).sway_imperfection = 0.5; put_nodal_load(m, 2, 4, 2, 1.0); },
         {{C::FEM004, load_case(4),
           "load case 4 has a sway imperfection of 0.5 rad; it must be smaller than 0.5 rad in "
           "magnitude."}}},
        {"sway just inside", [](Model& m) { m.load_cases[1].sway_imperfection = -0.4999; }, {}},
        {"non-finite sway of a combination",
         [](Model& m) { put_combination(m, 2, {factor(1, 1.0)}).sway_imperfection = -inf; },
         {{C::FEM005, combination(2),
           "load combination 2 has a non-finite sway imperfection (-inf)."}}},
    });
}

}  // namespace
}  // namespace quillbeam::core
