/*
 * Checks how findings are built, worded, sorted and searched for errors, without a structural
 * model. Codes are walked by their numeric value, so the order of the enumeration is itself under
 * test. Sorting is read off one-letter messages joined into a single string.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/src/model/diagnostics.hpp"

namespace quillbeam::core {
namespace {

using C = DiagnosticCode;

Entity node(Id id) { return {EntityKind::node, id}; }
Entity member(Id id) { return {EntityKind::member, id}; }
Entity section(Id id) { return {EntityKind::section, id}; }

TEST(Diagnostic, TextForms) {
    const Diagnostic warning = make_finding(C::FEM101, node(3), "M");
    EXPECT_EQ(warning.severity, Severity::Warning);
    EXPECT_EQ(diagnostic_text(warning), "WARNING FEM101: M");
    const Diagnostic error = make_finding(C::FEM001, std::nullopt, "Member 2 is short.");
    EXPECT_EQ(error.severity, Severity::Error);
    EXPECT_EQ(diagnostic_text(error), "ERROR FEM001: Member 2 is short.");
    EXPECT_EQ(severity_text(Severity::Error), "ERROR");
    EXPECT_EQ(severity_text(Severity::Warning), "WARNING");
}

TEST(Diagnostic, CodesInOrderWithTheirSeverity) {
    const char* texts[] = {"FEM001", "FEM002", "FEM003", "FEM004", "FEM005", "FEM006", "FEM007",
                           "FEM008", "FEM009", "FEM010", "FEM011", "FEM012", "FEM101", "FEM102",
                           "FEM103", "FEM104", "FEM105", "FEM106", "FEM107"};
    // The cast relies on the enumerators counting up from 0 in the order of texts. Indices 0 to 11
    // are FEM001 to FEM012, the errors, and index 12 is FEM101, the first warning. A new code
    // needs its entry in texts as well.
    for (std::size_t i = 0; i < diagnostic_code_count; ++i) {
        const auto code = static_cast<DiagnosticCode>(i);
        EXPECT_EQ(diagnostic_code_text(code), texts[i]);
        EXPECT_FALSE(diagnostic_code_meaning(code).empty());
        EXPECT_EQ(code_severity(code), i < 12 ? Severity::Error : Severity::Warning);
    }
    EXPECT_EQ(diagnostic_code_meaning(C::FEM006),
              "Invalid reference (same start and end node, repeated or missing case or "
              "combination)");
    EXPECT_EQ(diagnostic_code_meaning(C::FEM107), "Member option that is ignored");
}

TEST(Diagnostic, SortByCodeThenSubjectKeepsRunOrder) {
    std::vector<Diagnostic> list{
        make_finding(C::FEM101, node(1), "a"),
        make_finding(C::FEM005, member(1), "b"),
        make_finding(C::FEM005, node(2), "c"),
        make_finding(C::FEM004, section(1), "d"),
        make_finding(C::FEM004, std::nullopt, "e"),
        make_finding(C::FEM005, node(2), "f"),
        make_finding(C::FEM004, std::nullopt, "g"),
        make_finding(C::FEM005, node(10), "h"),
    };
    sort_diagnostics(list);
    std::string order;
    for (const Diagnostic& d : list) order += d.message;
    // FEM004 leads: e and g have no subject and keep their run order, then comes d. Within FEM005
    // nodes precede members and ids compare as numbers, so node 2 (c, f) comes before node 10 (h),
    // then member 1 (b). FEM101 (a) is last.
    EXPECT_EQ(order, "egdcfhba");
    EXPECT_TRUE(has_errors(list));
    EXPECT_FALSE(has_errors({}));
    const std::vector<Diagnostic> warnings{make_finding(C::FEM104, member(2), "w")};
    EXPECT_FALSE(has_errors(warnings));
}

}  // namespace
}  // namespace quillbeam::core
