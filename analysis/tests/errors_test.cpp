/*
 * Pins how an analysis error is turned into one line of text and into a list of diagnostics. Both
 * forms start from the same error value: the text keeps an engine code such as "FEM002: ", while a
 * diagnostic moves it to its code field and drops it from the message. An error may carry a
 * source, a load case or combination, which is put in front of the text and serves as the subject
 * when the error names nothing more precise. The expected strings are compared literally, so a
 * change of wording in the fem engine can break these tests as well.
 */
#include "analysis/src/errors.hpp"

#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace quillbeam::analysis {
namespace {

using core::DiagnosticCode;
using core::Entity;
using core::EntityKind;
namespace fe = fem::fem_error;

// Subject and message are the same for every finding, so the validation test depends only on
// severity, code and order.
core::Diagnostic finding(core::Severity severity, DiagnosticCode code) {
    return {Entity{EntityKind::node, 1}, "finding", severity, code};
}

TEST(AnalysisErrorDisplay, Validation) {
    // Two of the five findings are errors, and only those are counted in the text. The diagnostics
    // must still return all five, warnings included, in their original order.
    const std::vector<core::Diagnostic> findings = {
        finding(core::Severity::Error, DiagnosticCode::FEM001),
        finding(core::Severity::Warning, DiagnosticCode::FEM101),
        finding(core::Severity::Error, DiagnosticCode::FEM006),
        finding(core::Severity::Warning, DiagnosticCode::FEM102),
        finding(core::Severity::Warning, DiagnosticCode::FEM103),
    };
    const AnalysisError error = analysis_error::Validation{findings};
    EXPECT_EQ(analysis_error_display(error), "model validation failed with 2 error(s)");
    EXPECT_EQ(analysis_error_diagnostics(error), findings);
}

TEST(AnalysisErrorDisplay, EquilibriumInExponentForm) {
    EquilibriumCheck check;
    check.relative_force = 1.25e-5;
    check.relative_moment = 0.0;
    check.algebraic_residual = 3e-16;
    const AnalysisError error = analysis_error::Equilibrium{load_combination_ref(7), check};
    // Numbers have three decimals and a bare exponent: 1.25e-5 becomes 1.250e-5 and zero 0.000e0.
    // The printf format %.3e would pad these to 1.250e-05 and 0.000e+00, so it cannot be used
    // unchanged. The same text serves as the message of the single diagnostic, with the
    // combination as its subject.
    const std::string text =
        "load combination 7: equilibrium check failed (relative force 1.250e-5, moment 0.000e0, "
        "algebraic 3.000e-16; tolerance 1e-8)";
    EXPECT_EQ(analysis_error_display(error), text);
    const std::vector<core::Diagnostic> expected = {
        {Entity{EntityKind::load_combination, 7}, text, core::Severity::Error,
         DiagnosticCode::FEM008}};
    EXPECT_EQ(analysis_error_diagnostics(error), expected);

    // Non-finite values are spelled NaN and inf, without an exponent. 123.456 is 1.23456e2, which
    // rounds to 1.235e2.
    check.relative_force = std::numeric_limits<double>::quiet_NaN();
    check.relative_moment = std::numeric_limits<double>::infinity();
    check.algebraic_residual = 123.456;
    EXPECT_EQ(analysis_error_display(analysis_error::Equilibrium{load_case_ref(3), check}),
              "load case 3: equilibrium check failed (relative force NaN, moment inf, algebraic "
              "1.235e2; tolerance 1e-8)");
}

// Node 4 appears in the text but must not become the subject, as it does not exist in the model
// and a reader could not be led to it.
TEST(AnalysisErrorDisplay, SubdivisionIsOneDiagnosticWithoutSubject) {
    const AnalysisError error =
        analysis_error::Subdivision{core::model_error::NotFound{Entity{EntityKind::node, 4}}};
    const std::string text = "the model could not be subdivided for analysis: node 4 does not exist";
    EXPECT_EQ(analysis_error_display(error), text);
    const std::vector<core::Diagnostic> expected = {
        {std::nullopt, text, core::Severity::Error, DiagnosticCode::FEM009}};
    EXPECT_EQ(analysis_error_diagnostics(error), expected);
}

// The order of the two entries matters: the tests expect node 3, from the first one, as the
// subject.
fe::SingularStiffness singular() {
    return fe::SingularStiffness{std::string(fem::singular_reason_zero_stiffness),
                                 {{3, fem::DofKind::Uy}, {5, fem::DofKind::Rz}},
                                 true};
}

TEST(AnalysisErrorDisplay, SingularStiffnessWithAndWithoutSource) {
    const AnalysisError unsourced = analysis_error::Fem{std::nullopt, singular()};
    const std::string text = analysis_error_display(unsourced);
    EXPECT_EQ(text, fem::fem_error_display(singular()));
    EXPECT_TRUE(text.starts_with("FEM002: the stiffness matrix is singular")) << text;
    const std::vector<core::Diagnostic> d = analysis_error_diagnostics(unsourced);
    ASSERT_EQ(d.size(), 1u);
    // "FEM002: " is 8 characters long, so substr(8) is the engine text without its code.
    EXPECT_EQ(d[0].message, text.substr(8));
    EXPECT_EQ(d[0].code, DiagnosticCode::FEM002);
    EXPECT_EQ(d[0].severity, core::Severity::Error);
    EXPECT_EQ(d[0].subject, (Entity{EntityKind::node, 3}));

    // With a source the code stands in the middle of the text, after "load case 2: ". The
    // diagnostic has to lose it there too and keep the prefix.
    const AnalysisError sourced = analysis_error::Fem{load_case_ref(2), singular()};
    EXPECT_TRUE(analysis_error_display(sourced).starts_with("load case 2: FEM002: the stiffness"));
    const std::vector<core::Diagnostic> ds = analysis_error_diagnostics(sourced);
    EXPECT_TRUE(ds[0].message.starts_with("load case 2: the stiffness")) << ds[0].message;
    EXPECT_EQ(ds[0].subject, (Entity{EntityKind::node, 3}));

    // When the engine cannot tell where the singularity lies, the subject stays empty. It does not
    // fall back to load case 2, unlike the errors in the table below that take the source as their
    // subject.
    fe::SingularStiffness unlocalised = singular();
    unlocalised.dofs.clear();
    unlocalised.localized = false;
    EXPECT_EQ(analysis_error_diagnostics(analysis_error::Fem{load_case_ref(2), unlocalised})[0]
                  .subject,
              std::nullopt);
}

// Subject and code of every kind of engine error, with load case 4 as the source.
TEST(AnalysisErrorDiagnostics, SubjectAndCodeOfEveryEngineError) {
    const Entity source{EntityKind::load_case, 4};
    const Entity member{EntityKind::member, 6};
    struct Row {
        fem::FemError error;
        std::optional<Entity> subject;
        DiagnosticCode code;
    };
    const fem::DofKey dof{8, fem::DofKind::Ux};
    // The ids differ by kind, so picking the wrong one shows: source 4, nodal load 5, member 6,
    // member load 7, node 8. A reference to something missing is reported on its holder, as with
    // member 6 for the absent node 9, or load 7 for its absent member. ElementFailure takes its
    // code from the inner error, and BucklingLoadReached names the source only when no member is
    // given.
    const std::vector<Row> rows = {
        {fe::MissingReference{6, Entity{EntityKind::node, 9}}, member, DiagnosticCode::FEM009},
        {fe::ElementFailure{6, fem::element_error::Mechanism{}}, member, DiagnosticCode::FEM002},
        {fe::ElementFailure{6, fem::element_error::StiffnessLostUnderAxialForce{-3e5}}, member,
         DiagnosticCode::FEM012},
        {fe::ElementFailure{6, fem::element_error::TooShort{0.0}}, member,
         DiagnosticCode::FEM009},
        {fe::DoesNotExist{Entity{EntityKind::member, 12}}, source, DiagnosticCode::FEM009},
        {fe::NodalLoadNotCarried{5, dof}, Entity{EntityKind::nodal_load, 5},
         DiagnosticCode::FEM009},
        {fe::MissingDof{dof}, source, DiagnosticCode::FEM009},
        {fe::DimensionMismatch{"partition size", 3, 4}, source, DiagnosticCode::FEM009},
        {fe::NonFiniteNodalLoad{5}, Entity{EntityKind::nodal_load, 5}, DiagnosticCode::FEM009},
        {fe::NonFiniteMemberLoad{7}, Entity{EntityKind::member_load, 7}, DiagnosticCode::FEM009},
        {fe::MemberLoadOutside{7, 2.5}, Entity{EntityKind::member_load, 7},
         DiagnosticCode::FEM010},
        {fe::ThermalLoadRejected{7, "why"}, Entity{EntityKind::member_load, 7},
         DiagnosticCode::FEM010},
        {fe::PrescribedDisplacementNotRestrained{4, dof}, Entity{EntityKind::node, 8},
         DiagnosticCode::FEM010},
        {fe::MemberLoadOnMissingMember{7, 6}, Entity{EntityKind::member_load, 7},
         DiagnosticCode::FEM009},
        {fe::NonFiniteSelfWeight{6}, member, DiagnosticCode::FEM009},
        {fe::ModelChanged{3, 4}, source, DiagnosticCode::FEM009},
        {fe::AssemblyFailed{"no memory"}, source, DiagnosticCode::FEM009},
        {singular(), Entity{EntityKind::node, 3}, DiagnosticCode::FEM002},
        {fe::NoConvergence{50, 1e-3, 2e-4}, source, DiagnosticCode::FEM011},
        {fe::BucklingLoadReached{3, std::nullopt}, source, DiagnosticCode::FEM012},
        {fe::BucklingLoadReached{3, 6}, member, DiagnosticCode::FEM012},
        {fe::NumericalFailure{dof, fem::solver_error::NonFiniteSolution{2}}, source,
         DiagnosticCode::FEM009},
    };
    for (const Row& row : rows) {
        const AnalysisError error = analysis_error::Fem{load_case_ref(4), row.error};
        const std::vector<core::Diagnostic> d = analysis_error_diagnostics(error);
        const std::string text = fem::fem_error_display(row.error);
        // A fatal assertion, because d[0] is read right after it. It ends the whole test, so later
        // rows are not run.
        ASSERT_EQ(d.size(), 1u) << text;
        EXPECT_EQ(d[0].subject, row.subject) << text;
        EXPECT_EQ(d[0].code, row.code) << text;
        EXPECT_EQ(d[0].severity, core::Severity::Error) << text;
        EXPECT_EQ(analysis_error_display(error), "load case 4: " + text);
        // The search covers the whole message, since the code would follow the "load case 4: "
        // prefix and not open the string.
        EXPECT_EQ(d[0].message.find("FEM011: "), std::string::npos);
        EXPECT_EQ(d[0].message.find("FEM012: "), std::string::npos);
        EXPECT_EQ(d[0].message.find("FEM002: "), std::string::npos);
    }
    // Without a source the subject of a source-kind error is absent.
    const AnalysisError unsourced = analysis_error::Fem{std::nullopt, fe::ModelChanged{3, 4}};
    EXPECT_EQ(analysis_error_diagnostics(unsourced)[0].subject, std::nullopt);
    EXPECT_EQ(analysis_error_display(unsourced),
              "the model changed (revision 3 -> 4) since the problem was built");
}

// Compares the full message, where the table above only looks for leftover codes. This also fixes
// the number format of the engine text, with 1.5e-3 written as 1.500e-3.
TEST(AnalysisErrorDiagnostics, NoConvergenceMessageDropsItsCode) {
    const AnalysisError error =
        analysis_error::Fem{load_case_ref(4), fe::NoConvergence{50, 1.5e-3, 2e-4}};
    const std::string message = analysis_error_diagnostics(error)[0].message;
    EXPECT_EQ(message,
              "load case 4: second-order analysis did not converge in 50 iterations (relative "
              "displacement change 1.500e-3, out-of-balance 2.000e-4)");
    // The mechanism text of an element keeps its trailing "(FEM002)": only "FEM002: " goes.
    const AnalysisError mechanism =
        analysis_error::Fem{std::nullopt, fe::ElementFailure{6, fem::element_error::Mechanism{}}};
    EXPECT_EQ(analysis_error_diagnostics(mechanism)[0].message,
              "member 6: the end releases make the member a mechanism by itself (FEM002)");
}

}  // namespace
}  // namespace quillbeam::analysis
