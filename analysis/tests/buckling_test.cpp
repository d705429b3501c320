#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include "analysis/src/buckling.hpp"
#include "analysis/tests/run_helpers.hpp"
#include "core/src/model/validate.hpp"
#include "fem/tests/fixtures.hpp"

namespace quillbeam::analysis {
namespace {

using fem::fixtures::ModelBuilder;

constexpr double pi = std::numbers::pi;
constexpr double column_ei = fem::fixtures::steel_e * fem::fixtures::rect_inertia;  // N·m²

using testing::add_combination;
using testing::error_text;

const core::Support pinned{true, true, false, {}, 0.0};
const core::Support fixed{true, true, true, {}, 0.0};
const core::Support sway_held{true, false, false, {}, 0.0};       // Ux only
const core::Support sway_held_fixed{true, false, true, {}, 0.0};  // Ux and Rz
const core::Support free_end{};

// A vertical column, member 1 from node 1 (0, 0) to node 2 (0, height), compressed by `load`
// (N) at its top in load case 1.
ModelBuilder column(double height, double load, core::Support base, core::Support top) {
    ModelBuilder b;
    const core::Id n1 = b.node(0.0, 0.0);
    const core::Id n2 = b.node(0.0, height);
    b.member(n1, n2);
    b.support(n1, base);
    b.support(n2, top);
    const core::Id lc = b.load_case();
    b.nodal_load(lc, n2, 0.0, -load);
    return b;
}

struct EulerCase {
    const char* name;
    core::Support base;
    core::Support top;
    double coefficient;  // P_cr = coefficient · EI / L²
};

// The coefficient of the fixed–pinned column is the square of the first root of tan u = u.
const EulerCase euler_cases[] = {
    {"pinned-pinned", pinned, sway_held, pi * pi},
    {"fixed-free", fixed, free_end, pi * pi / 4.0},
    {"fixed-pinned", fixed, sway_held, 4.493409457909064 * 4.493409457909064},
    {"fixed-fixed", fixed, sway_held_fixed, 4.0 * pi * pi},
};

constexpr double column_height = 5.0;
constexpr double column_load = 1e6;

double euler_alpha(const EulerCase& c) {
    return c.coefficient * column_ei / (column_height * column_height) / column_load;
}

// The cubic elements with their consistent geometric stiffness overestimate α_cr, the less
// the more elements a half-wave gets: with 4 parts per member the fixed–fixed column (two
// parts per half-wave between its inflection points) is 0.75 % high and the fixed–pinned one
// 0.2 %; with 8 parts every column is within 0.1 %.
TEST(BucklingRun, EulerColumns) {
    struct Case {
        const EulerCase& column;
        std::uint32_t parts;
        double tolerance;  // of α_cr / α_Euler − 1, which is never negative
    };
    const Case cases[] = {
        {euler_cases[0], 4, 1e-3}, {euler_cases[1], 4, 1e-3}, {euler_cases[2], 4, 3e-3},
        {euler_cases[3], 4, 8e-3}, {euler_cases[0], 8, 1e-3}, {euler_cases[1], 8, 1e-3},
        {euler_cases[2], 8, 1e-3}, {euler_cases[3], 8, 1e-3},
    };
    for (const Case& c : cases) {
        const EulerCase& e = c.column;
        ModelBuilder b = column(column_height, column_load, e.base, e.top);
        b.model.analysis.member_subdivisions = c.parts;
        auto r = buckling_analysis(b.model, CaseKind::load_case, 1, 4);
        ASSERT_TRUE(r) << e.name << ": " << error_text(r);
        ASSERT_FALSE(r->modes.empty()) << e.name;
        const double over = r->modes[0].alpha_cr / euler_alpha(e) - 1.0;
        EXPECT_GE(over, -1e-9) << e.name << ", " << c.parts << " parts";
        EXPECT_LE(over, c.tolerance) << e.name << ", " << c.parts << " parts";
        EXPECT_EQ(r->parts_per_member, c.parts);
        EXPECT_EQ(r->status, 2);
        EXPECT_NEAR(r->member_axial_forces.at(1), -column_load, 1e-6 * column_load);
        for (std::size_t i = 1; i < r->modes.size(); ++i) {
            EXPECT_LE(r->modes[i - 1].alpha_cr, r->modes[i].alpha_cr) << e.name;
        }
        for (const BucklingMode& mode : r->modes) {
            EXPECT_LT(mode.relative_residual, 1e-8) << e.name;
            EXPECT_GT(mode.alpha_cr, 0.0) << e.name;
        }
    }
}

// One cubic element per member overestimates the pinned–pinned load by 12/π² − 1 ≈ 21.6 % and
// the fixed–pinned one by 30/20.19 − 1 ≈ 48.6 %.
TEST(BucklingRun, SingleElementColumnsOverestimateTheEulerLoad) {
    struct Case {
        const EulerCase& column;
        double low, high;  // bounds of α_cr / α_Euler − 1
    };
    const Case cases[] = {{euler_cases[0], 0.21, 0.22}, {euler_cases[2], 0.48, 0.49}};
    for (const Case& c : cases) {
        ModelBuilder b = column(column_height, column_load, c.column.base, c.column.top);
        b.model.analysis.member_subdivisions = 1;
        auto r = buckling_analysis(b.model, CaseKind::load_case, 1, 1);
        ASSERT_TRUE(r) << c.column.name << ": " << error_text(r);
        ASSERT_EQ(r->modes.size(), 1u) << c.column.name;
        const double over = r->modes[0].alpha_cr / euler_alpha(c.column) - 1.0;
        EXPECT_GE(over, c.low) << c.column.name;
        EXPECT_LE(over, c.high) << c.column.name;
        // Nothing was refined: the shape has both nodes, the member one straight element.
        EXPECT_EQ(r->modes[0].shape.size(), 2u);
        EXPECT_EQ(r->modes[0].member_shapes.at(1).v.segments.size(), 1u);
        EXPECT_EQ(r->parts_per_member, 1u);
    }
}

// The root of f on (low, high), where f changes sign once.
double bisect(const std::function<double(double)>& f, double low, double high) {
    for (int i = 0; i < 200; ++i) {
        const double mid = 0.5 * (low + high);
        if ((f(mid) < 0.0) == (f(low) < 0.0)) {
            low = mid;
        } else {
            high = mid;
        }
    }
    return 0.5 * (low + high);
}

// Portal frame (fixture: columns 1 and 3 of height h, beam 2 of span L, nodes 2 and 3 at the
// column tops) with equal loads P on the column tops. Sway buckling: P_cr = u²·EI_c/h² with
// u·tan u = 6·(I_b/L)/(I_c/h) for pinned bases and tan u = −u·G/6, G = (I_c/h)/(I_b/L), for
// fixed bases. The formulas take the members as inextensible; the elements' axial
// flexibility lets the sway mode couple with the column shortening, so α_cr ends up to 0.3 %
// below them.
TEST(BucklingRun, PortalFramesBuckleInSway) {
    struct Case {
        const char* name;
        bool fixed_bases;
        double beam_depth;  // m, of a beam 0.2 m wide; the columns are the default section
    };
    const Case cases[] = {
        {"pinned, stiff beam", false, 0.6},
        {"pinned, flexible beam", false, 0.25},
        {"fixed, stiff beam", true, 0.6},
        {"fixed, flexible beam", true, 0.25},
    };
    const double span = 6.0;
    const double height = 4.0;
    const double load = 1e6;
    for (const Case& c : cases) {
        ModelBuilder b = fem::fixtures::portal_frame(span, height);
        if (!c.fixed_bases) {
            b.pin(1);
            b.pin(4);
        }
        const core::Id beam_section = b.add_section(core::RectangularShape{0.2, c.beam_depth});
        b.model.members.at(2).section_id = beam_section;
        const core::Id lc = b.load_case();
        b.nodal_load(lc, 2, 0.0, -load);
        b.nodal_load(lc, 3, 0.0, -load);

        const double i_c = fem::fixtures::rect_inertia;
        const double i_b = 0.2 * c.beam_depth * c.beam_depth * c.beam_depth / 12.0;
        const double g = (i_c / height) / (i_b / span);
        const double u =
            c.fixed_bases
                ? bisect([&](double x) { return std::tan(x) + x * g / 6.0; }, pi / 2 + 1e-9, pi)
                : bisect([&](double x) { return x * std::tan(x) - 6.0 / g; }, 0.0, pi / 2 - 1e-9);
        const double expected = u * u * column_ei / (height * height) / load;

        auto r = buckling_analysis(b.model, CaseKind::load_case, lc, 4);
        ASSERT_TRUE(r) << c.name << ": " << error_text(r);
        ASSERT_FALSE(r->modes.empty()) << c.name;
        const BucklingMode& mode = r->modes[0];
        EXPECT_NEAR(mode.alpha_cr / expected, 1.0, 4e-3) << c.name;

        // Sway: both column tops move sideways together, in the positive sense.
        const double ux2 = *mode.shape.at(2).ux;
        const double ux3 = *mode.shape.at(3).ux;
        EXPECT_GT(ux2, 0.0) << c.name;
        EXPECT_NEAR(ux3 / ux2, 1.0, 1e-3) << c.name;
        EXPECT_EQ(*mode.shape.at(1).ux, 0.0);

        // The largest translation over all nodes of the refined copy, inner ones included, is
        // 1 with a positive dominant component; the samples at the part ends are those nodes.
        double largest = 0.0;
        double dominant = 0.0;
        for (const auto& [id, deflection] : mode.member_shapes) {
            for (const DeflectionSample& s : member_deflection_samples(deflection, 4)) {
                if (std::hypot(s.dx, s.dy) > largest) {
                    largest = std::hypot(s.dx, s.dy);
                    dominant = std::abs(s.dy) <= std::abs(s.dx) ? s.dx : s.dy;
                }
            }
        }
        EXPECT_NEAR(largest, 1.0, 1e-9) << c.name;
        EXPECT_GT(dominant, 0.0) << c.name;
        for (const auto& [id, values] : mode.shape) {
            EXPECT_LE(std::hypot(values.ux.value_or(0.0), values.uy.value_or(0.0)), 1.0 + 1e-12);
        }
    }
}

// The largest translation (1) of a pinned column's first mode is at its middle inner node,
// which is not in the shape: the end nodes show translations below 1 (0 at the supports).
TEST(BucklingRun, InnerNodesAreLeftOutOfTheShape) {
    const ModelBuilder b = column(column_height, column_load, pinned, sway_held);
    auto r = buckling_analysis(b.model, CaseKind::load_case, 1, 2);
    ASSERT_TRUE(r) << error_text(r);
    ASSERT_EQ(r->modes.size(), 2u);
    const BucklingMode& mode = r->modes[0];
    ASSERT_EQ(mode.shape.size(), 2u);
    EXPECT_TRUE(mode.shape.contains(1));
    EXPECT_TRUE(mode.shape.contains(2));
    EXPECT_EQ(*mode.shape.at(1).ux, 0.0);
    EXPECT_EQ(*mode.shape.at(2).ux, 0.0);
    EXPECT_LT(std::abs(*mode.shape.at(2).uy), 1e-3);
    ASSERT_EQ(mode.member_shapes.size(), 1u);
    const MemberDeflection& d = mode.member_shapes.at(1);
    EXPECT_DOUBLE_EQ(d.length, column_height);
    EXPECT_EQ(d.v.segments.size(), 4u);
    EXPECT_DOUBLE_EQ(d.v.segments.back().end, column_height);
    const auto [u_mid, v_mid] = member_local_displacement_at(d, column_height / 2.0);
    EXPECT_NEAR(std::abs(v_mid), 1.0, 1e-12);
    (void)u_mid;
    EXPECT_FALSE(d.no_bending);
}

// Member 2 of a fixed–pinned column is hinged at its start (node 2, mid-height): its start
// rotation in the mode is the hinge rotation, not node 2's rotation (member 1's end).
TEST(BucklingRun, HingeEndRotationDiffersFromTheNodeRotation) {
    const ModelBuilder b = fem::fixtures::hinged_column(column_height, column_load);
    const core::Id n2 = 2;
    auto r = buckling_analysis(b.model, CaseKind::load_case, 1, 1);
    ASSERT_TRUE(r) << error_text(r);
    ASSERT_EQ(r->modes.size(), 1u);
    const BucklingMode& mode = r->modes[0];
    const double node_rotation = *mode.shape.at(n2).rz;
    EXPECT_NEAR(mode.member_shapes.at(1).end_displacements[5], node_rotation, 1e-12);
    EXPECT_GT(std::abs(mode.member_shapes.at(2).end_displacements[2] - node_rotation), 1e-3);
}

// A truss brace stays whole; its mode shape is straight and flagged as not bending.
TEST(BucklingRun, TrussMemberHasNoBendingShape) {
    ModelBuilder b = fem::fixtures::portal_frame(6.0, 4.0);
    const core::Id brace = b.truss(1, 3);
    const core::Id lc = b.load_case();
    b.nodal_load(lc, 2, 0.0, -1e6);
    b.nodal_load(lc, 3, 0.0, -1e6);
    b.nodal_load(lc, 3, -2e5, 0.0);  // compresses the brace
    auto r = buckling_analysis(b.model, CaseKind::load_case, lc, 2);
    ASSERT_TRUE(r) << error_text(r);
    ASSERT_FALSE(r->modes.empty());
    EXPECT_LT(r->member_axial_forces.at(brace), 0.0);
    for (const BucklingMode& mode : r->modes) {
        const MemberDeflection& d = mode.member_shapes.at(brace);
        EXPECT_TRUE(d.no_bending);
        ASSERT_EQ(d.v.segments.size(), 1u);
        const auto [u, v] = member_local_displacement_at(d, d.length / 2.0);
        (void)u;
        EXPECT_NEAR(v, 0.5 * (d.end_displacements[1] + d.end_displacements[4]), 1e-12);
        EXPECT_EQ(d.end_displacements[2], 0.0);
        EXPECT_EQ(d.end_displacements[5], 0.0);
        EXPECT_FALSE(mode.member_shapes.at(1).no_bending);
    }
}

TEST(BucklingRun, NothingInCompressionOrNoModesWanted) {
    struct Case {
        const char* name;
        double load;  // N, downwards at the top
        std::size_t modes;
    };
    const Case cases[] = {{"tension", -1e6, 4}, {"unloaded", 0.0, 4}, {"no modes", 1e6, 0}};
    for (const Case& c : cases) {
        const ModelBuilder b = column(column_height, c.load, pinned, sway_held);
        auto r = buckling_analysis(b.model, CaseKind::load_case, 1, c.modes);
        ASSERT_TRUE(r) << c.name << ": " << error_text(r);
        EXPECT_TRUE(r->modes.empty()) << c.name;
        ASSERT_EQ(r->member_axial_forces.size(), 1u);
        EXPECT_NEAR(r->member_axial_forces.at(1), -c.load, 1e-6) << c.name;
    }
}

TEST(BucklingRun, WarningsAndTheRevisionOfTheGivenModel) {
    ModelBuilder b = column(column_height, column_load, pinned, sway_held);
    b.node(10.0, 10.0);  // not connected: a warning
    b.load_case();       // no loads: a warning
    b.model.revision = 17;
    const std::vector<core::Id> source = {1};
    const std::vector<core::Diagnostic> all = core::validate_for_analysis(b.model, source, {});
    ASSERT_EQ(all.size(), 2u);
    auto r = buckling_analysis(b.model, CaseKind::load_case, 1, 1);
    ASSERT_TRUE(r) << error_text(r);
    EXPECT_EQ(r->warnings, all);
    EXPECT_EQ(r->revision, 17u);
    EXPECT_EQ(r->source, load_case_ref(1));
}

TEST(BucklingRun, CombinationsOfOneFactor) {
    ModelBuilder b = fem::fixtures::portal_frame(6.0, 4.0);
    b.load_case();
    b.load_case();
    const core::Id lc = b.load_case();  // case 3
    b.nodal_load(lc, 2, 0.0, -1e6);
    b.nodal_load(lc, 3, 0.0, -1e6);
    b.nodal_load(lc, 2, 5e4, 0.0);
    b.nodal_load(1, 2, 0.0, -1.0);  // cases 1 and 2 need loads of their own
    b.nodal_load(2, 2, 0.0, -1.0);
    const core::Id direct = add_combination(b, {{3, 1.0}});
    const core::Id scaled = add_combination(b, {{3, 1.5}});
    auto from_case = buckling_analysis(b.model, CaseKind::load_case, 3, 3);
    auto from_direct = buckling_analysis(b.model, CaseKind::load_combination, direct, 3);
    auto from_scaled = buckling_analysis(b.model, CaseKind::load_combination, scaled, 3);
    ASSERT_TRUE(from_case) << error_text(from_case);
    ASSERT_TRUE(from_direct) << error_text(from_direct);
    ASSERT_TRUE(from_scaled) << error_text(from_scaled);
    EXPECT_EQ(from_direct->source, load_combination_ref(direct));
    // Solved directly: the very numbers of the load case.
    EXPECT_EQ(from_direct->modes, from_case->modes);
    EXPECT_EQ(from_direct->member_axial_forces, from_case->member_axial_forces);
    // Superposed with 1.5: α falls by that factor, the forces rise by it.
    ASSERT_EQ(from_scaled->modes.size(), from_case->modes.size());
    for (std::size_t i = 0; i < from_case->modes.size(); ++i) {
        EXPECT_NEAR(from_scaled->modes[i].alpha_cr * 1.5, from_case->modes[i].alpha_cr,
                    1e-8 * from_case->modes[i].alpha_cr);
    }
    for (const auto& [id, force] : from_case->member_axial_forces) {
        EXPECT_NEAR(from_scaled->member_axial_forces.at(id), 1.5 * force, 1e-6 * std::abs(force));
    }
}

TEST(BucklingRun, CombinationOfSeveralCasesIsTheirSuperposition) {
    ModelBuilder b = column(column_height, column_load, pinned, sway_held);
    const core::Id second = b.load_case();
    b.nodal_load(second, 2, 0.0, -column_load);
    const core::Id third = b.load_case();
    b.nodal_load(third, 2, 0.0, column_load);  // lifts
    // 1.5·P + 1.0·P − 0.5·P = 2 P.
    const core::Id combo = add_combination(b, {{1, 1.5}, {second, 1.0}, {third, 0.5}});
    auto r = buckling_analysis(b.model, CaseKind::load_combination, combo, 1);
    ASSERT_TRUE(r) << error_text(r);
    ASSERT_EQ(r->modes.size(), 1u);
    EXPECT_NEAR(r->modes[0].alpha_cr * 2.0 / euler_alpha(euler_cases[0]), 1.0, 1e-3);
    EXPECT_NEAR(r->member_axial_forces.at(1), -2.0 * column_load, 1e-6 * column_load);
}

TEST(BucklingRun, MissingSourceStopsAtValidation) {
    const ModelBuilder b = column(column_height, column_load, pinned, sway_held);
    struct Case {
        CaseKind kind;
        core::EntityKind entity;
    };
    for (const Case c : {Case{CaseKind::load_combination, core::EntityKind::load_combination},
                         Case{CaseKind::load_case, core::EntityKind::load_case}}) {
        auto r = buckling_analysis(b.model, c.kind, 9, 4);
        ASSERT_FALSE(r);
        const auto* validation = std::get_if<analysis_error::Validation>(&r.error());
        ASSERT_NE(validation, nullptr) << error_text(r);
        ASSERT_EQ(validation->diagnostics.size(), 1u);
        EXPECT_EQ(validation->diagnostics[0].code, core::DiagnosticCode::FEM006);
        EXPECT_EQ(validation->diagnostics[0].subject, (core::Entity{c.entity, 9}));
    }
}

// A beam on two rollers slides sideways: the singular stiffness of the refined copy names the
// three inner nodes too, which the user is told as lying inside member 1; the error names the
// source, and its subject is a node of the user's model.
TEST(BucklingRun, EngineErrorsAreToldInTheUserIds) {
    ModelBuilder b = fem::fixtures::single_beam(6.0);
    b.roller(1);
    b.roller(2);
    const core::Id lc = b.load_case();
    b.member_load(lc, 1, core::UniformLoad{0.0, -1e4});
    auto r = buckling_analysis(b.model, CaseKind::load_case, lc, 4);
    ASSERT_FALSE(r);
    const auto* fem_failure = std::get_if<analysis_error::Fem>(&r.error());
    ASSERT_NE(fem_failure, nullptr) << error_text(r);
    EXPECT_EQ(fem_failure->source, load_case_ref(lc));
    ASSERT_TRUE(std::holds_alternative<fem::fem_error::SingularStiffness>(fem_failure->error));
    EXPECT_EQ(fem_failure->inner_nodes, (std::map<core::Id, core::Id>{{3, 1}, {4, 1}, {5, 1}}));
    const std::string text = analysis_error_display(r.error());
    EXPECT_EQ(text.rfind("load case 1: FEM002: ", 0), 0u) << text;
    EXPECT_NE(text.find("Ux of node 1, Ux of node 2, Ux inside member 1"), std::string::npos)
        << text;
    EXPECT_EQ(text.find("of node 3"), std::string::npos) << text;
    const std::vector<core::Diagnostic> diagnostics = analysis_error_diagnostics(r.error());
    ASSERT_EQ(diagnostics.size(), 1u);
    EXPECT_EQ(diagnostics[0].code, core::DiagnosticCode::FEM002);
    EXPECT_EQ(diagnostics[0].subject, (core::Entity{core::EntityKind::node, 1}));
}

}  // namespace
}  // namespace quillbeam::analysis
