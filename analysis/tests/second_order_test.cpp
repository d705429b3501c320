/*
 * Checks how the second-order run prepares its model and how it reports back. The first tests call
 * single steps on small models: notional loads for a sway φ₀, one synthetic load case for a
 * combination, bow offsets on the member parts, the rotation warning and the translation of
 * errors. The later ones go through run_analysis or run_second_order, where these steps work on a
 * refined model whose extra nodes, parts and copied loads have ids the user never gave. Both
 * halves therefore check numbers against hand statics and check that results and errors carry the
 * user's ids. Many expected ids depend on the order in which a test adds its objects.
 */
#include "analysis/src/second_order.hpp"

#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/src/imperfections.hpp"
#include "analysis/src/second_order_checks.hpp"
#include "core/src/model/edit.hpp"
#include "analysis/tests/second_order_fixtures.hpp"
#include "fem/tests/fixtures.hpp"

namespace quillbeam::analysis {
namespace {

using fem::fixtures::ModelBuilder;
using testing::error_text;
using testing::make_second_order;

// Adds up the horizontal support reactions. A node that is free along x has no ux value and counts
// as zero. By equilibrium the sum is minus the whole horizontal load, so the tests read from it
// how much notional load really acted.
double sum_rx(const CaseResult& r) {
    double sum = 0.0;
    for (const auto& [node, v] : r.reactions) sum += v.ux.value_or(0.0);
    return sum;
}

// ---- Notional loads of the sway imperfection --------------------------------------------

TEST(SwayLoads, NodalLoadsGainMinusPhiTimesTheirVerticalForce) {
    // Loads 1 and 2 belong to the case under test and load 3 to another case, so an added load
    // gets id 4. Load 1 is the one with a vertical force in this case; load 2 is purely horizontal
    // and load 3 must not be touched.
    ModelBuilder b = fem::fixtures::cantilever(3.0);
    const core::Id lc = b.load_case();
    b.nodal_load(lc, 2, 0.0, -100e3);
    b.nodal_load(lc, 2, 10e3, 0.0);
    const core::Id other = b.load_case();
    b.nodal_load(other, 2, 0.0, -50e3);
    AddedLoads added_loads;
    ASSERT_TRUE(add_sway_loads(b.model, lc, 0.005, added_loads));
    ASSERT_EQ(b.model.nodal_loads.size(), 4u);
    // Each pair holds the id of the added load and the id of the user load it came from. Errors on
    // an added load are traced back through these pairs.
    EXPECT_EQ(added_loads.nodal, (std::vector<std::pair<core::Id, core::Id>>{{4, 1}}));
    EXPECT_TRUE(added_loads.member.empty());
    const core::NodalLoad& added = b.model.nodal_loads.at(4);
    EXPECT_EQ(added.load_case_id, lc);
    EXPECT_EQ(added.node_id, 2u);
    // −φ₀·Fy = −0.005 · (−100e3) = 500 N: a downward load gives a push along +x. The vertical
    // force and the moment are not repeated in the added load, otherwise they would act twice.
    EXPECT_DOUBLE_EQ(added.fx, 500.0);
    EXPECT_EQ(added.fy, 0.0);
    EXPECT_EQ(added.mz, 0.0);
    // The case's gravity is tilted; it acts only with self-weight.
    EXPECT_DOUBLE_EQ(b.model.load_cases.at(lc).gravity.gx, 0.005 * 9.80665);
    // The vertical part of gravity stays whole; the tilt adds gx = −φ₀·gy and does not rotate the
    // vector, as fits a small angle.
    EXPECT_EQ(b.model.load_cases.at(lc).gravity.gy, -9.80665);
    EXPECT_EQ(b.model.load_cases.at(other).gravity.gx, 0.0);

    // A horizontal load alone gains nothing, and φ₀ = 0 adds nothing at all.
    ModelBuilder h = fem::fixtures::cantilever(3.0);
    const core::Id wind = h.load_case();
    h.nodal_load(wind, 2, 10e3, 0.0);
    // The copy is taken after the wind load is in place, so any difference from it comes from the
    // two calls below.
    const core::Model before = h.model;
    AddedLoads none;
    ASSERT_TRUE(add_sway_loads(h.model, wind, 0.005, none));
    EXPECT_EQ(h.model.nodal_loads, before.nodal_loads);
    // The second call, with φ₀ = 0, has to leave the revision alone too. The first raised it by
    // one for the tilted gravity although it added no load.
    ASSERT_TRUE(add_sway_loads(h.model, wind, 0.0, none));
    EXPECT_TRUE(none.nodal.empty());
    EXPECT_EQ(h.model.revision, before.revision + 1);  // only the gravity of the first call
}

TEST(SwayLoads, MemberLoadsGainTheirVerticalComponentAlongX) {
    // The member is 4 m long. A local load (qx, qy) on it has the global vertical component qx·s +
    // qy·c, which is what the local rows of the table use.
    const double c = std::cos(std::numbers::pi / 6.0);  // a member inclined at 30°
    const double s = 0.5;
    const double phi = 0.01;
    using CS = core::CoordinateSystem;
    struct Row {
        CS system;
        core::MemberLoadKind load;
        // Empty where the load has no resultant force and so no vertical part to tilt, as for a
        // temperature change or a concentrated moment.
        std::optional<core::MemberLoadKind> notional;  // in global axes
    };
    // The expected loads are per metre of member along global x. A projected distributed load is
    // given per horizontal metre and takes the factor c first; a projected point force is already
    // a force and takes none. For the local uniform load: 300 · 0.5 − 1000 · 0.866 = −716 N/m
    // vertical, times −0.01 gives 7.16 N/m. Start and end positions along the member stay as they
    // are.
    const std::vector<Row> rows{
        {CS::global_projected, core::UniformLoad{0.0, -2e3},
         core::UniformLoad{phi * 2e3 * c, 0.0}},
        {CS::local, core::UniformLoad{300.0, -1e3},
         core::UniformLoad{-phi * (300.0 * s - 1e3 * c), 0.0}},
        {CS::global, core::PartialUniformLoad{1.0, 2.0, 700.0, -3e3},
         core::PartialUniformLoad{1.0, 2.0, phi * 3e3, 0.0}},
        {CS::global, core::LinearlyVaryingLoad{0.5, 3.0, 0.0, -1e3, 0.0, -3e3},
         core::LinearlyVaryingLoad{0.5, 3.0, phi * 1e3, 0.0, phi * 3e3, 0.0}},
        {CS::global_projected, core::LinearlyVaryingLoad{0.0, 2.0, 0.0, -1e3, 0.0, 0.0},
         core::LinearlyVaryingLoad{0.0, 2.0, phi * 1e3 * c, 0.0, 0.0, 0.0}},
        {CS::local, core::ConcentratedForceLoad{1.0, 500.0, -1e3},
         core::ConcentratedForceLoad{1.0, -phi * (500.0 * s - 1e3 * c), 0.0}},
        {CS::global_projected, core::ConcentratedForceLoad{1.0, 0.0, -1e3},
         core::ConcentratedForceLoad{1.0, phi * 1e3, 0.0}},
        {CS::global, core::ThermalLoad{20.0, 5.0}, std::nullopt},
        {CS::local, core::ConcentratedMomentLoad{1.0, 4e3}, std::nullopt},
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        // A fresh model per row keeps the ids fixed: the user's load is 1 and its notional load is
        // 2.
        ModelBuilder b;
        b.member(b.node(0.0, 0.0), b.node(4.0 * c, 4.0 * s));
        const core::Id lc = b.load_case();
        b.member_load(lc, 1, row.load, row.system);
        AddedLoads added_loads;
        ASSERT_TRUE(add_sway_loads(b.model, lc, phi, added_loads)) << i;
        if (!row.notional) {
            EXPECT_EQ(b.model.member_loads.size(), 1u) << i;
            EXPECT_TRUE(added_loads.member.empty()) << i;
            continue;
        }
        EXPECT_EQ(added_loads.member, (std::vector<std::pair<core::Id, core::Id>>{{2, 1}})) << i;
        ASSERT_EQ(b.model.member_loads.size(), 2u) << i;
        const core::MemberLoad& added = b.model.member_loads.at(2);
        EXPECT_EQ(added.coordinate_system, CS::global) << i;
        EXPECT_EQ(added.member_id, 1u) << i;
        EXPECT_EQ(added.load_case_id, lc) << i;
        // The kinds must agree before the values are compared, because the loop below indexes the
        // actual values by the count of the expected ones.
        ASSERT_EQ(added.kind.index(), row.notional->index()) << i;
        // Both loads are flattened to lists of named values, so one loop compares positions and
        // intensities of any load kind. The tolerance allows for products with c and s that are
        // rounded in another order.
        const auto expected =
            core::member_load_values(core::MemberLoad{0, 0, 0, CS::global, *row.notional});
        const auto actual = core::member_load_values(added);
        for (std::size_t k = 0; k < expected.size(); ++k) {
            EXPECT_NEAR(actual[k].value, expected[k].value, 1e-9) << i << " " << expected[k].name;
        }
    }
    // The example of a projected load: 0.01 × 2000 × cos 30° = 17.32 N/m.
    EXPECT_NEAR(phi * 2e3 * c, 17.32, 5e-3);
}

// ---- Synthetic case of a combination ----------------------------------------------------

TEST(CombinedLoadCase, FactoredLoadsOfEveryTerm) {
    // The two cases differ where the rules differ: the first includes self-weight and has its own
    // gravity and sway, the second has neither self-weight nor sway. Both displace the support at
    // node 1, so their contributions have to be summed.
    ModelBuilder b = fem::fixtures::portal_frame(6.0, 4.0);
    const core::Id dead = b.load_case(true);
    b.model.load_cases.at(dead).gravity = {0.5, -10.0};
    b.model.load_cases.at(dead).category = core::LoadCategory::dead;
    b.model.load_cases.at(dead).sway_imperfection = 0.01;
    b.model.load_cases.at(dead).support_displacements[1] = {0.001, -0.002, 0.0};
    b.nodal_load(dead, 2, 1e3, -2e3, 300.0);
    const core::Id live = b.load_case();
    b.model.load_cases.at(live).support_displacements[1] = {0.0, 0.004, 0.001};
    b.member_load(live, 2, core::LinearlyVaryingLoad{1.0, 5.0, 1.0, -2.0, 3.0, -4.0});
    b.member_load(live, 3, core::ThermalLoad{10.0, -4.0});
    b.member_load(live, 1, core::ConcentratedMomentLoad{2.0, 5e3});
    core::LoadCombination k;
    k.id = 4;
    k.name = "ULS 1";
    k.factors = {{dead, 1.35}, {live, 1.5}};
    k.sway_imperfection = 1.0 / 200.0;
    b.model.load_combinations[4] = k;
    const std::uint64_t revision = b.model.revision;

    AddedLoads added_loads;
    auto id = combined_load_case(b.model, 4, added_loads);
    ASSERT_TRUE(id) << core::model_error_text(id.error());
    using Pairs = std::vector<std::pair<core::Id, core::Id>>;
    // One nodal load exists before the call, so its copy is 2. Three member loads exist, so their
    // copies are 4, 5 and 6, paired with sources 1, 2 and 3.
    EXPECT_EQ(added_loads.nodal, (Pairs{{2, 1}}));
    EXPECT_EQ(added_loads.member, (Pairs{{4, 1}, {5, 2}, {6, 3}}));
    EXPECT_EQ(*id, 3u);
    const core::LoadCase& c = b.model.load_cases.at(*id);
    EXPECT_EQ(c.name, "ULS 1 (combined)");
    EXPECT_EQ(c.description, "");
    EXPECT_EQ(c.category, std::nullopt);
    EXPECT_TRUE(c.active);
    EXPECT_TRUE(c.include_self_weight);
    // Gravity is the factored sum over the terms that include self-weight. The live case has a
    // default gravity of its own, which must not enter; with it gy would be more than 1.35 · 10 in
    // size.
    EXPECT_DOUBLE_EQ(c.gravity.gx, 1.35 * 0.5);
    EXPECT_DOUBLE_EQ(c.gravity.gy, 1.35 * -10.0);
    // Neither the 0.01 of the dead case nor the 1/200 of the combination is passed on to the
    // synthetic case. The sway is a separate step, and a value left here could be applied a second
    // time.
    EXPECT_EQ(c.sway_imperfection, 0.0);
    ASSERT_EQ(c.support_displacements.size(), 1u);
    const core::SupportDisplacement& d = c.support_displacements.at(1);
    EXPECT_DOUBLE_EQ(d.ux, 1.35 * 0.001);
    // Displacements of the same node add up with their factors: 1.35 · (−0.002) + 1.5 · 0.004 =
    // 0.0033 m. ux and rz each come from one term.
    EXPECT_DOUBLE_EQ(d.uy, 1.35 * -0.002 + 1.5 * 0.004);
    EXPECT_DOUBLE_EQ(d.rz, 1.5 * 0.001);

    const core::NodalLoad& n = b.model.nodal_loads.at(2);
    EXPECT_EQ(n, (core::NodalLoad{2, *id, 2, 1.35e3, -2.7e3, 1.35 * 300.0}));
    ASSERT_EQ(b.model.member_loads.size(), 6u);
    // Factors scale intensities, temperatures and moments but never positions: the varying load
    // still runs from 1.0 to 5.0 and the moment below still sits at 2.0. The coordinate system is
    // copied with the load, since the values are meaningful only in it.
    EXPECT_EQ(b.model.member_loads.at(4),
              (core::MemberLoad{4, *id, 2, core::CoordinateSystem::local,
                                core::LinearlyVaryingLoad{1.0, 5.0, 1.5, -3.0, 4.5, -6.0}}));
    EXPECT_EQ(b.model.member_loads.at(5),
              (core::MemberLoad{5, *id, 3, core::CoordinateSystem::local,
                                core::ThermalLoad{15.0, -6.0}}));
    EXPECT_EQ(b.model.member_loads.at(6),
              (core::MemberLoad{6, *id, 1, core::CoordinateSystem::local,
                                core::ConcentratedMomentLoad{2.0, 7.5e3}}));
    // The rise of five matches the records added: one load case, one nodal load and three member
    // loads.
    EXPECT_EQ(b.model.revision, revision + 5);

    // A case named by two terms contributes once per term.
    core::LoadCombination twice = k;
    twice.id = 5;
    // The factors of a repeated case add up, 1.0 + 0.5 = 1.5, so its displacement of 0.004 m
    // becomes 0.006 m. Without a self-weight term, self-weight is off and gravity is zero.
    twice.factors = {{live, 1.0}, {live, 0.5}};
    b.model.load_combinations[5] = twice;
    auto second = combined_load_case(b.model, 5);
    ASSERT_TRUE(second);
    EXPECT_DOUBLE_EQ(b.model.load_cases.at(*second).support_displacements.at(1).uy, 1.5 * 0.004);
    EXPECT_FALSE(b.model.load_cases.at(*second).include_self_weight);
    EXPECT_EQ(b.model.load_cases.at(*second).gravity, (core::Gravity{0.0, 0.0}));

    // The error names what is missing: the combination itself here, and the load case behind one
    // of its terms in the next check.
    EXPECT_EQ(combined_load_case(b.model, 9).error(),
              core::not_found(core::EntityKind::load_combination, 9));
    b.model.load_combinations[6] = core::LoadCombination{6, "bad", "", {{42, 1.0}}, 0.0};
    EXPECT_EQ(combined_load_case(b.model, 6).error(),
              core::not_found(core::EntityKind::load_case, 42));
}

// ---- Bow offsets ------------------------------------------------------------------------

TEST(BowOffsets, SineOverTheParts) {
    ModelBuilder b = fem::fixtures::single_beam(6.0);
    b.model.members.at(1).bow_imperfection = 0.010;
    const core::Id n3 = b.node(0.0, 3.0);
    b.truss(1, n3);
    b.model.members.at(2).bow_imperfection = 0.010;
    b.member(2, n3);  // member 3, no bow

    auto refined = refine_members(b.model, 4);
    ASSERT_TRUE(refined);
    auto offsets = bow_offsets(b.model, *refined);
    ASSERT_TRUE(offsets);
    const std::vector<core::Id>& parts = refined->member_parts.at(1);
    ASSERT_EQ(offsets->size(), 4u);  // the truss and the straight member get none
    // Offsets at x = 0, 1.5, 3, 4.5 and 6 m from e₀·sin(πx/L) with e₀ = 10 mm: at the quarter
    // points 10 · sin 45° = 7.0711 mm. Part k starts at entry k and ends at entry k + 1, so
    // neighbours share a value and the bowed line has no step.
    const double expected_v[] = {0.0, 7.0711e-3, 10e-3, 7.0711e-3, 0.0};
    const double slope = std::numbers::pi * 0.010 / 6.0;
    for (std::size_t k = 0; k < 4; ++k) {
        // The six values are axial offset, transverse offset and slope at the start of the part,
        // then the same three at its end. The bow is purely transverse, hence the zeros at 0 and
        // 3.
        const std::array<double, 6>& o = offsets->at(parts[k]);
        EXPECT_EQ(o[0], 0.0);
        EXPECT_EQ(o[3], 0.0);
        EXPECT_NEAR(o[1], expected_v[k], 1e-7) << k;
        EXPECT_NEAR(o[4], expected_v[k + 1], 1e-7) << k;
        EXPECT_NEAR(o[2], slope * std::cos(std::numbers::pi * k / 4.0), 1e-15) << k;
    }
    // sin π is not exactly zero in floating point; times 0.010 it leaves about 1e-18, so this end
    // is compared with a tolerance.
    EXPECT_NEAR(offsets->at(parts.back())[4], 0.0, 1e-17);

    // An undivided member keeps its own id and both its ends lie on the chord, so the bow lives in
    // the end slopes alone. A cubic with slopes ±0.005236 over 6 m has its middle at 6/8 · 2 ·
    // 0.005236 = 7.85 mm, less than the sine's 10 mm, which shows why subdivision matters.
    auto whole = refine_members(b.model, 1);
    ASSERT_TRUE(whole);
    auto single = bow_offsets(b.model, *whole);
    ASSERT_TRUE(single);
    ASSERT_EQ(single->size(), 1u);
    const std::array<double, 6>& o = single->at(1);
    EXPECT_EQ(o[1], 0.0);
    EXPECT_NEAR(o[4], 0.0, 1e-17);
    EXPECT_DOUBLE_EQ(o[2], slope);
    EXPECT_DOUBLE_EQ(o[5], -slope);
}

// ---- Rotation warning -------------------------------------------------------------------

TEST(RotationWarning, AboveTheLimitOnlyNamingTheUserMember) {
    // Built by hand, without refine_members: user member 7 consists of parts 7 and 8, each 2 m
    // long. The warning then depends on nothing but the end displacements given in the rows.
    RefinedModel refined;
    refined.member_parts = {{7, {7, 8}}};
    refined.part_member_owner = {{7, 7}, {8, 7}};
    const auto frame = [](core::Id member, double length) {
        fem::Frame f;
        f.member_id = member;
        f.element.length = length;
        return fem::Element{f};
    };
    const std::vector<fem::Element> elements{frame(7, 2.0), frame(8, 2.0)};
    const auto solution = [](fem::Vector6 first, fem::Vector6 second) {
        fem::CaseSolution s;
        s.element_forces = {fem::ElementEndForces{{}, {}, first, 7},
                            fem::ElementEndForces{{}, {}, second, 8}};
        return s;
    };
    struct Row {
        fem::Vector6 first;
        fem::Vector6 second;
        std::optional<std::string> message;
    };
    // Each part contributes its two end rotations, entries 2 and 5, and the turn of its chord,
    // (entry 4 − entry 1)/length. The largest size counts, whatever its sign, and has to be above
    // 0.1: a chord of 0.2/2 gives no warning, while (−0.15 − 0.1)/2 is told as 0.125.
    const std::vector<Row> rows{
        {{0, 0, 0.1, 0, 0, -0.1}, {0, 0, 0.05, 0, 0, 0}, std::nullopt},
        {{0, 0, 0.02, 0, 0, 0}, {0, 0, 0, 0, 0.2, 0}, std::nullopt},  // chord 0.1 exactly
        {{0, 0, 0.02, 0, 0, 0}, {0, 0, 0, 0, 0, -0.1234}, "0.123"},
        {{0, 0, 0.02, 0, 0, 0}, {0, 0.1, 0, 0, -0.15, 0}, "0.125"},   // chord (−0.25)/2
        {{0, 0, 0.5, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, "0.500"},
    };
    for (const Row& row : rows) {
        const auto w = rotation_warning(refined, elements, solution(row.first, row.second));
        ASSERT_EQ(w.has_value(), row.message.has_value());
        if (!w) continue;
        EXPECT_EQ(w->message, "A rotation of " + *row.message +
                                  " rad exceeds the 0.1 rad limit of second-order theory "
                                  "(moderate rotations); the results are outside its validity.");
        // In the third and fourth row the large rotation is in part 8, an id the user does not
        // know, so the owner map has to turn it into member 7.
        EXPECT_EQ(w->subject, (core::Entity{core::EntityKind::member, 7}));
        EXPECT_EQ(w->severity, core::Severity::Warning);
        EXPECT_EQ(w->code, core::DiagnosticCode::FEM105);
    }
}

// ---- Errors told in the user's ids ------------------------------------------------------

TEST(RemapElementError, PartsPiecesAndInnerNodesBecomeTheUserObjects) {
    // Trusses 1-6 stay whole; member 7 is cut into parts [7, 8, 9, 10] with inner nodes 11-13,
    // and its loads 1-3 into pieces 4-7, 8-11 and 12-15.
    ModelBuilder b;
    for (int i = 0; i < 10; ++i) b.node(i, 0.0);
    for (int i = 0; i < 6; ++i) b.truss(i + 1, i + 2);
    b.member(1, 10);
    const core::Id lc = b.load_case();
    for (int i = 0; i < 3; ++i) b.member_load(lc, 7, core::UniformLoad{0.0, -1.0});
    auto refined = refine_members(b.model, 4);
    ASSERT_TRUE(refined);
    // These two assertions pin the numbering that the rows below rely on. With four pieces per
    // load in order, piece 5 belongs to load 1 and piece 15 to load 3.
    ASSERT_EQ(refined->member_parts.at(7), (std::vector<core::Id>{7, 8, 9, 10}));
    ASSERT_EQ(refined->model.member_loads.rbegin()->first, 15u);

    namespace e = fem::fem_error;
    const CaseRef source = load_case_ref(lc);
    // The first value is the iteration and passes through; the second is part 9 and becomes member
    // 7.
    const AnalysisError buckling =
        remap_element_error(source, *refined, e::BucklingLoadReached{3, 9});
    EXPECT_EQ(analysis_error_display(buckling),
              "load case 1: FEM012: the tangent stiffness lost positive definiteness in "
              "second-order iteration 3 at member 7: the loads reach or exceed the elastic "
              "buckling load");
    const auto diagnostics = analysis_error_diagnostics(buckling);
    ASSERT_EQ(diagnostics.size(), 1u);
    EXPECT_EQ(diagnostics[0].subject, (core::Entity{core::EntityKind::member, 7}));
    EXPECT_EQ(diagnostics[0].code, core::DiagnosticCode::FEM012);

    struct Row {
        fem::FemError refined_error;
        fem::FemError user_error;
    };
    // Ids of parts and load pieces are translated, while quantities such as a length, a position
    // or a residual stay as they are. Inner node 12 has no counterpart among the user's nodes, so
    // the subject changes its kind and becomes the member around it. Truss 5 was not cut and maps
    // to itself; errors without an id come back unchanged.
    const std::vector<Row> rows{
        {e::ElementFailure{10, fem::element_error::TooShort{1e-10}},
         e::ElementFailure{7, fem::element_error::TooShort{1e-10}}},
        {e::BucklingLoadReached{2, std::nullopt}, e::BucklingLoadReached{2, std::nullopt}},
        {e::BucklingLoadReached{2, 5}, e::BucklingLoadReached{2, 5}},
        {e::NonFiniteMemberLoad{15}, e::NonFiniteMemberLoad{3}},
        {e::MemberLoadOutside{5, 4.25}, e::MemberLoadOutside{1, 4.25}},
        {e::DoesNotExist{core::Entity{core::EntityKind::node, 12}},
         e::DoesNotExist{core::Entity{core::EntityKind::member, 7}}},
        {e::NoConvergence{50, 1e-3, 2e-4}, e::NoConvergence{50, 1e-3, 2e-4}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(remap_element_error(source, *refined, row.refined_error),
                  AnalysisError(analysis_error::Fem{source, row.user_error}))
            << fem::fem_error_display(row.refined_error);
    }
}

// A strut of member 7 hinged at its top, refined into two parts [7, 8]: only part 8 carries
// the release, and under N·ℓ²/EI = 32.5 > 30 (where 4EI/ℓ − 2Nℓ/15 vanishes) its released
// rotation loses its stiffness in the first tangent pass, before the structure is assembled.
TEST(RunSecondOrder, Fem012InAPartNamesItsMember) {
    const double length = 4.0;
    const double ei = fem::fixtures::steel_e * fem::fixtures::rect_inertia;
    ModelBuilder b;
    const core::Id n1 = b.node(0.0, 0.0);
    const core::Id n2 = b.node(0.0, length);
    b.member(n1, n2, {false, false, false, false, false, true});
    // The member is moved from 1 to 7 so that the failing part gets id 8, which no user member
    // has. The map key and the id field must change together.
    core::Member strut = b.model.members.at(1);
    strut.id = 7;
    b.model.members.erase(1);
    b.model.members[7] = strut;
    b.pin(n1);
    b.support(n2, {true, false, false, {}, 0.0});
    const core::Id lc = b.load_case();
    // Each of the two parts has ℓ = L/2, so N·ℓ²/EI = 130/4 = 32.5, just above the limit of 30.
    // Changing the number of parts changes this ratio and with it the place of failure.
    b.nodal_load(lc, n2, 0.0, -130.0 * ei / (length * length));
    make_second_order(b.model, 2);
    const core::Id cases[] = {lc};
    const auto r = run_analysis(b.model, cases, {});
    ASSERT_FALSE(r);
    // The failure arises in part 8 in iteration 1, and the whole error must equal one that names
    // member 7.
    EXPECT_EQ(r.error(), AnalysisError(analysis_error::Fem{
                             load_case_ref(lc), fem::fem_error::BucklingLoadReached{1, 7}}))
        << error_text(r);
    EXPECT_NE(analysis_error_display(r.error()).find(" at member 7: "), std::string::npos);
    EXPECT_EQ(analysis_error_diagnostics(r.error()).at(0).subject,
              (core::Entity{core::EntityKind::member, 7}));
}

// Degrees of freedom of intermediate nodes are told as lying inside their member, and such a
// node as the subject becomes the member; a user node whose id begins with the same digits
// keeps its name.
TEST(RemapElementError, InnerNodesOfDegreesOfFreedom) {
    // Part ids and node ids are counted separately, so 6 is both a part and an inner node here.
    // Degrees of freedom have to be looked up among the inner nodes, not among the parts.
    RefinedModel refined;
    refined.member_parts = {{2, {2, 5, 6, 7}}};
    refined.inner_node_owner = {{5, 2}, {6, 2}, {7, 2}};
    namespace e = fem::fem_error;
    const fem::DofKey inner_uy{6, fem::DofKind::Uy};
    const fem::DofKey inner_rz{6, fem::DofKind::Rz};
    const fem::DofKey user{61, fem::DofKind::Ux};
    const AnalysisError singular = remap_element_error(
        load_case_ref(1), refined,
        e::SingularStiffness{"zero stiffness on a degree of freedom", {inner_uy, inner_rz, user},
                             true});
    EXPECT_EQ(analysis_error_display(singular),
              "load case 1: FEM002: the stiffness matrix is singular or nearly singular (zero "
              "stiffness on a degree of freedom). Likely an unrestrained or mechanism motion "
              "involving Uy inside member 2, Rz inside member 2, Ux of node 61.");
    const auto diagnostics = analysis_error_diagnostics(singular);
    // The first listed degree of freedom lies inside member 2, so the member is the subject. With
    // the user node alone, at the end of this test, the node is.
    EXPECT_EQ(diagnostics.at(0).subject, (core::Entity{core::EntityKind::member, 2}));
    EXPECT_EQ(diagnostics.at(0).code, core::DiagnosticCode::FEM002);
    // A diagnostic carries its code in a field, so its message goes without the "FEM002: " that
    // the displayed text has.
    EXPECT_TRUE(diagnostics.at(0).message.starts_with("load case 1: the stiffness matrix"));

    const AnalysisError located = remap_element_error(
        load_case_ref(1), refined,
        e::NumericalFailure{inner_uy, fem::solver_error::NonFiniteSolution{3}});
    EXPECT_TRUE(analysis_error_display(located).starts_with(
        "load case 1: numerical failure at Uy inside member 2: "))
        << analysis_error_display(located);
    // User nodes pass unchanged.
    const AnalysisError at_user = remap_element_error(
        load_case_ref(1), refined, e::SingularStiffness{"why", {user}, true});
    EXPECT_EQ(std::get<analysis_error::Fem>(at_user).inner_nodes.size(), 0u);
    EXPECT_EQ(analysis_error_diagnostics(at_user).at(0).subject,
              (core::Entity{core::EntityKind::node, 61}));
}

// A beam without bending stiffness is carried in first order by its end nodes alone; refined,
// its intermediate nodes have none, and the run says so in the user's ids.
TEST(RunSecondOrder, SingularInnerNodesAreToldAsTheirMember) {
    ModelBuilder b = fem::fixtures::portal_frame(6.0, 4.0);
    // The beam keeps its area but has next to no inertia. Cut into four parts, it has inner nodes
    // that nothing holds across the beam, while its end nodes are held by the columns.
    b.model.members.at(2).section_id = b.add_section(core::GenericShape{0.01, 1e-40});
    const core::Id lc = b.load_case();
    b.nodal_load(lc, 2, 1e3, -1e3);
    make_second_order(b.model);
    const core::Id cases[] = {lc};
    const auto r = run_analysis(b.model, cases, {});
    ASSERT_FALSE(r);
    const std::string text = analysis_error_display(r.error());
    EXPECT_TRUE(text.starts_with("load case 1: FEM002: ")) << text;
    EXPECT_NE(text.find("involving Uy inside member 2"), std::string::npos) << text;
    // All the motions listed must be inner ones; a " of node " in the text would mean that an id
    // of the refined model got out or that a user node was blamed.
    EXPECT_EQ(text.find(" of node "), std::string::npos) << text;
    const auto diagnostics = analysis_error_diagnostics(r.error());
    EXPECT_EQ(diagnostics.at(0).subject, (core::Entity{core::EntityKind::member, 2}));
    EXPECT_EQ(diagnostics.at(0).code, core::DiagnosticCode::FEM002);
}

// The loads a combination's case copies from its terms, and the notional loads of the sway,
// are told as the user's loads they were made from.
TEST(RunSecondOrder, CopiedLoadsAreToldAsTheUserLoads) {
    ModelBuilder b;
    const core::Id n1 = b.node(0.0, 0.0);
    const core::Id n2 = b.node(4.0, 0.0);
    const core::Id n3 = b.node(2.0, 2.0);
    b.truss(n1, n3);
    b.truss(n3, n2);
    b.truss(n1, n2);
    b.pin(n1);
    b.roller(n2);
    const core::Id lc = b.load_case();
    b.nodal_load(lc, n3, 0.0, -1e3);
    const core::Id moment = b.nodal_load(lc, n3, 0.0, 0.0, 500.0);  // a truss joint has no Rz
    // Solving the combination copies loads 1 and 2 under new ids and adds a notional load for the
    // sway. The copied moment, 1.5 · 500 = 750 N·m, is the one that no joint of this truss can
    // take.
    core::LoadCombination k;
    k.id = 1;
    k.name = "K";
    k.factors = {{lc, 1.5}};
    k.sway_imperfection = 0.01;
    b.model.load_combinations[1] = k;
    make_second_order(b.model);
    const core::Id combinations[] = {1};
    const auto r = run_analysis(b.model, {}, combinations);
    ASSERT_FALSE(r);
    const auto* failure = std::get_if<analysis_error::Fem>(&r.error());
    ASSERT_NE(failure, nullptr) << error_text(r);
    EXPECT_EQ(failure->source, load_combination_ref(1));
    const auto* not_carried = std::get_if<fem::fem_error::NodalLoadNotCarried>(&failure->error);
    ASSERT_NE(not_carried, nullptr) << error_text(r);
    // The error has to name load 2 as the user entered it, and the combination as its source,
    // although the solver met a copy in a synthetic case.
    EXPECT_EQ(not_carried->load, moment);
    EXPECT_EQ(analysis_error_diagnostics(r.error()).at(0).subject,
              (core::Entity{core::EntityKind::nodal_load, moment}));
}

// ---- The run ----------------------------------------------------------------------------

// Portal frame 6 m × 4 m, fixed bases: case 1 column-top loads with self-weight and φ₀ = 0.01,
// case 2 a beam load and wind; members 1 (left column), 2 (beam), 3 (right column) and a truss
// brace 4 from node 1 to node 3 in the user's model.
ModelBuilder braced_portal() {
    ModelBuilder b = fem::fixtures::portal_frame(6.0, 4.0);
    b.truss(1, 3);
    const core::Id dead = b.load_case(true);
    b.model.load_cases.at(dead).sway_imperfection = 0.01;
    b.nodal_load(dead, 2, 0.0, -300e3);
    b.nodal_load(dead, 3, 0.0, -300e3);
    const core::Id live = b.load_case();
    b.member_load(live, 2, core::UniformLoad{0.0, -20e3});
    b.nodal_load(live, 2, 15e3, 0.0);
    make_second_order(b.model);
    // An arbitrary revision, distinct from what the edits of the working model would produce, so
    // the tests can tell that results carry the user's revision.
    b.model.revision = 41;
    return b;
}

// The weight of every member of the portal (N, positive).
double portal_weight(const core::Model& model) {
    // Assumes the fixture's rectangular section for all members, brace included: 4 + 6 + 4 + √(6²
    // + 4²) = 21.21 m. A test that gives one member another section cannot use this sum.
    double length = 0.0;
    for (const auto& [id, m] : model.members) {
        const core::Node& a = model.nodes.at(m.start_node);
        const core::Node& z = model.nodes.at(m.end_node);
        length += std::hypot(z.x - a.x, z.y - a.y);
    }
    return 7850.0 * fem::fixtures::rect_area * 9.80665 * length;
}

TEST(RunSecondOrder, ResultsAreToldForTheUserModel) {
    const ModelBuilder b = braced_portal();
    const core::Id cases[] = {1, 2};
    const auto r = run_analysis(b.model, cases, {});
    ASSERT_TRUE(r) << error_text(r);
    ASSERT_EQ(r->cases.size(), 2u);
    EXPECT_TRUE(r->combinations.empty());
    for (const auto& [id, result] : r->cases) {
        EXPECT_EQ(result.source, load_case_ref(id));
        EXPECT_EQ(result.order, core::AnalysisOrder::second_order);
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.revision, 41u);
        ASSERT_TRUE(result.second_order);
        EXPECT_EQ(result.second_order->parts_per_member, 4u);
        EXPECT_GE(result.second_order->iterations, 2u);
        EXPECT_LE(result.second_order->displacement_change, 1e-8);
        EXPECT_LE(result.second_order->residual, 1e-8);
        EXPECT_TRUE(result.warnings.empty());
        EXPECT_TRUE(equilibrium_passed(result.equilibrium));
        EXPECT_NE(result.equilibrium.p_delta_moment, 0.0);
        // Only the user's nodes, members and supported nodes appear.
        EXPECT_EQ(result.displacements.size(), 4u);
        // The three frame members in four parts bring nine inner nodes with ids above 4. A last id
        // of 4 shows that they were dropped from the results.
        EXPECT_EQ(result.displacements.rbegin()->first, 4u);
        EXPECT_EQ(result.reactions.size(), 2u);
        EXPECT_TRUE(result.reactions.contains(1) && result.reactions.contains(4));
        EXPECT_EQ(result.end_forces.size(), 4u);
        EXPECT_EQ(result.diagrams.size(), 4u);
        EXPECT_EQ(result.deflections.size(), 4u);
        EXPECT_TRUE(result.deflections.at(4).no_bending);
        // The joined diagram runs over the whole column of 4 m, not over one part of 1 m.
        EXPECT_EQ(result.diagrams.at(1).m.segments.back().end, 4.0);
    }
    // The notional loads of case 1: Σ Rx balances −φ₀ times the whole vertical load.
    const double vertical = 600e3 + portal_weight(b.model);
    // The user's loads in case 1 are vertical, so this sum is purely the effect of the sway: 0.01
    // · 600e3 = 6 kN from the nodal loads plus 1 % of the self-weight through the tilted gravity.
    // Case 2 has no sway, and its reactions balance the 15 kN of wind alone.
    EXPECT_NEAR(sum_rx(r->cases.at(1)), -0.01 * vertical, 1e-6 * vertical);
    EXPECT_NEAR(sum_rx(r->cases.at(2)), -15e3, 1e-6);

    // Case 2 has neither sway nor bow: a plain P-Δ solve of the refined model.
    auto refined = refine_members(b.model, 4);
    ASSERT_TRUE(refined);
    const auto plain =
        fem::solve_case_second_order(refined->model, 2, second_order_settings(b.model.analysis));
    ASSERT_TRUE(plain);
    const NodalMap& d = r->cases.at(2).displacements;
    for (std::size_t i = 0; i < plain->solution.dof_map.keys.size(); ++i) {
        const fem::DofKey& key = plain->solution.dof_map.keys[i];
        // The refined solution also holds inner nodes, which the user's results leave out. For the
        // others the values must be identical, not just close, as both come from the same solve; a
        // missing value fails the comparison as well.
        if (!d.contains(key.node)) continue;
        const NodalValues& v = d.at(key.node);
        const std::optional<double>& slot =
            key.kind == fem::DofKind::Ux ? v.ux : key.kind == fem::DofKind::Uy ? v.uy : v.rz;
        EXPECT_EQ(slot, plain->solution.displacements(static_cast<Eigen::Index>(i)));
    }
}

TEST(RunSecondOrder, CombinationIsSolvedWithItsOwnSwayImperfection) {
    ModelBuilder b = braced_portal();
    core::LoadCombination k;
    k.id = 3;
    k.name = "ULS";
    k.factors = {{1, 1.35}, {2, 1.5}};
    k.sway_imperfection = 1.0 / 200.0;
    b.model.load_combinations[3] = k;
    const core::Id combinations[] = {3};
    const auto r = run_analysis(b.model, {}, combinations);
    ASSERT_TRUE(r) << error_text(r);
    EXPECT_TRUE(r->cases.empty());
    ASSERT_EQ(r->combinations.size(), 1u);
    const CaseResult& c = r->combinations.at(3);
    EXPECT_EQ(c.source, load_combination_ref(3));
    EXPECT_EQ(c.order, core::AnalysisOrder::second_order);
    EXPECT_TRUE(equilibrium_passed(c.equilibrium));
    // Self-weight by 1.35 × the gravity of case 1 and only φ₀ = 1/200 acting.
    const double vertical = 1.35 * (600e3 + portal_weight(b.model)) + 1.5 * 20e3 * 6.0;
    // Without self-weight the vertical load is 1.35 · 600 + 1.5 · 120 = 990 kN, and 1/200 of it is
    // 4.95 kN, next to 1.5 · 15 = 22.5 kN of wind. If the 0.01 of case 1 acted too, the sum would
    // be off by far more than the tolerance.
    EXPECT_NEAR(sum_rx(c), -vertical / 200.0 - 1.5 * 15e3, 1e-6 * vertical);
    double sum_ry = 0.0;
    for (const auto& [node, v] : c.reactions) sum_ry += v.uy.value_or(0.0);
    // Notional loads are horizontal, so the vertical reactions still balance exactly the factored
    // loads.
    EXPECT_NEAR(sum_ry, vertical, 1e-6 * vertical);
}

// A source requested twice is solved once: its notional loads act once.
TEST(RunSecondOrder, RepeatedIdsApplyTheSwayOnce) {
    ModelBuilder b = braced_portal();
    core::LoadCombination k;
    k.id = 3;
    k.name = "ULS";
    k.factors = {{1, 1.0}};
    k.sway_imperfection = 0.02;
    b.model.load_combinations[3] = k;
    const core::Id once[] = {1};
    // Case 1 is repeated with another case in between, so skipping equal neighbours would not be
    // enough. Applied twice, its sway would give −0.02 times the vertical load instead of −0.01.
    const core::Id twice[] = {1, 2, 1};
    const core::Id combination_once[] = {3};
    const core::Id combination_twice[] = {3, 3};
    const auto single = run_analysis(b.model, once, combination_once);
    const auto repeated = run_analysis(b.model, twice, combination_twice);
    ASSERT_TRUE(single) << error_text(single);
    ASSERT_TRUE(repeated) << error_text(repeated);
    const double vertical = 600e3 + portal_weight(b.model);
    EXPECT_NEAR(sum_rx(repeated->cases.at(1)), -0.01 * vertical, 1e-6 * vertical);
    EXPECT_NEAR(sum_rx(repeated->combinations.at(3)), -0.02 * vertical, 1e-6 * vertical);
    // The complete results must be equal, which also shows that solving case 2 in the same run
    // leaves no trace in case 1.
    EXPECT_EQ(repeated->cases.at(1), single->cases.at(1));
    EXPECT_EQ(repeated->combinations.at(3), single->combinations.at(3));
}

TEST(RunSecondOrder, EmptyRequestsStillRefine) {
    ModelBuilder b = braced_portal();
    const auto r = run_analysis(b.model, {}, {});
    ASSERT_TRUE(r) << error_text(r);
    EXPECT_TRUE(r->cases.empty());
    EXPECT_TRUE(r->combinations.empty());
    // A missing combination met by the run itself (validation stops it before the driver).
    const core::Id missing[] = {9};
    // Called directly, past run_analysis, so that the run itself meets the unknown id. The error
    // of the model layer is kept word for word behind the prefix of the preparation step.
    const auto s = run_second_order(b.model, {}, missing, {});
    ASSERT_FALSE(s);
    EXPECT_EQ(analysis_error_display(s.error()),
              "the model could not be subdivided for analysis: " +
                  core::model_error_text(core::not_found(core::EntityKind::load_combination, 9)));
}

TEST(RunSecondOrder, WarningsAreCopiedAndTheRotationWarningAppended) {
    // A slender cantilever bent far beyond moderate rotations.
    ModelBuilder b = fem::fixtures::cantilever(10.0);
    // The builder's current section applies to members added later. The cantilever already has its
    // member, so that member's section id is set as well.
    b.section = b.add_section(core::RectangularShape{0.05, 0.05});
    b.model.members.at(1).section_id = b.section;
    const core::Id lc = b.load_case();
    b.nodal_load(lc, 2, 0.0, -2e3);
    make_second_order(b.model);
    const std::vector<core::Diagnostic> warnings{
        core::Diagnostic{std::nullopt, "first", core::Severity::Warning,
                         core::DiagnosticCode::FEM101}};
    const core::Id cases[] = {lc};
    // The driver is called directly because it takes the warnings gathered before the solve. They
    // must come first in each result, unchanged, with the rotation warning after them.
    const auto r = run_second_order(b.model, cases, {}, warnings);
    ASSERT_TRUE(r) << error_text(r);
    const CaseResult& c = r->cases.at(lc);
    ASSERT_EQ(c.warnings.size(), 2u);
    EXPECT_EQ(c.warnings[0], warnings[0]);
    EXPECT_EQ(c.warnings[1].code, core::DiagnosticCode::FEM105);
    EXPECT_EQ(c.warnings[1].subject, (core::Entity{core::EntityKind::member, 1}));
    EXPECT_TRUE(c.warnings[1].message.starts_with("A rotation of "));
}

TEST(RunSecondOrder, BeyondTheBucklingLoadIsFem012OfTheSource) {
    const double length = 4.0;
    const double ei = fem::fixtures::steel_e * fem::fixtures::rect_inertia;
    // Euler load of a column fixed at its base and free at its tip, whose buckling length is 2L.
    // At 1.2 times this load no stable equilibrium near the straight shape exists, and the run has
    // to fail rather than return displacements.
    const double p_cr = std::numbers::pi * std::numbers::pi * ei / (4.0 * length * length);
    const ModelBuilder b = testing::vertical_cantilever(length, 1e3, 1.2 * p_cr);
    const core::Id lc = 1;
    const core::Id cases[] = {lc};
    const auto r = run_analysis(b.model, cases, {});
    ASSERT_FALSE(r);
    const auto* fem_error = std::get_if<analysis_error::Fem>(&r.error());
    ASSERT_NE(fem_error, nullptr) << error_text(r);
    EXPECT_EQ(fem_error->source, load_case_ref(lc));
    EXPECT_TRUE(std::holds_alternative<fem::fem_error::BucklingLoadReached>(fem_error->error));
    const auto diagnostics = analysis_error_diagnostics(r.error());
    EXPECT_EQ(diagnostics.at(0).code, core::DiagnosticCode::FEM012);
    // No single member is blamed here, so the diagnostic points to the load case. Where the error
    // does name a member, as for the hinged strut above, the member is the subject.
    EXPECT_EQ(diagnostics.at(0).subject, (core::Entity{core::EntityKind::load_case, lc}));
}

}  // namespace
}  // namespace quillbeam::analysis
