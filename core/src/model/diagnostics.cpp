/*
 * Gives each diagnostic code its text, meaning and severity, and builds, prints, sorts and
 * searches findings. The texts come from one constant table indexed by the value of the code; the
 * severity comes from the position of the code in the enumeration. Both therefore depend on the
 * declaration order of DiagnosticCode.
 */
#include "core/src/model/diagnostics.hpp"

#include <algorithm>
#include <array>

namespace quillbeam::core {

namespace {

struct CodeRow {
    std::string_view text;
    std::string_view meaning;
};

// Row order must equal the declaration order of DiagnosticCode: FEM101 is the thirteenth code, has
// the value 12 and reads row 12. A missing row would still compile and leave an empty last row.
constexpr std::array<CodeRow, diagnostic_code_count> code_rows{{
    {"FEM001", "Zero-length member"},
    {"FEM002", "Singular stiffness (mechanism or unrestrained motion)"},
    {"FEM003", "Reference to a missing object"},
    {"FEM004", "Invalid material or section property"},
    {"FEM005", "Non-finite coordinate, load or factor"},
    {"FEM006", "Invalid reference (same start and end node, repeated or missing case or combination)"},
    {"FEM007", "Insufficient supports"},
    {"FEM008", "Equilibrium check failed"},
    {"FEM009", "Analysis failed"},
    {"FEM010", "Invalid load"},
    {"FEM011", "Second-order analysis did not converge"},
    {"FEM012", "Elastic buckling load reached (tangent stiffness not positive definite)"},
    {"FEM101", "Orphan node"},
    {"FEM102", "High slenderness"},
    {"FEM103", "Inactive or empty load case or combination"},
    {"FEM104", "Duplicate member"},
    {"FEM105", "Rotation beyond the moderate-rotation limit of second-order theory"},
    {"FEM106", "Imperfection without effect or unusually large"},
    {"FEM107", "Member option that is ignored"},
}};

// The index is not checked, so the code must be one of the declared values.
const CodeRow& row_of(DiagnosticCode code) { return code_rows[static_cast<std::size_t>(code)]; }

}  // namespace

std::string_view severity_text(Severity severity) {
    return severity == Severity::Error ? "ERROR" : "WARNING";
}

// The view refers to a string literal and stays valid for the whole run of the program.
std::string_view diagnostic_code_text(DiagnosticCode code) { return row_of(code).text; }

std::string_view diagnostic_code_meaning(DiagnosticCode code) { return row_of(code).meaning; }

std::string diagnostic_text(const Diagnostic& diagnostic) {
    std::string text{severity_text(diagnostic.severity)};
    text += ' ';
    text += diagnostic_code_text(diagnostic.code);
    text += ": ";
    text += diagnostic.message;
    return text;
}

Severity code_severity(DiagnosticCode code) {
    // A comparison by declaration order: a new error code has to stand before FEM012 or move this
    // limit.
    return code <= DiagnosticCode::FEM012 ? Severity::Error : Severity::Warning;
}

Diagnostic make_finding(DiagnosticCode code, std::optional<Entity> subject, std::string message) {
    // The values follow the field order of Diagnostic.
    return Diagnostic{subject, std::move(message), code_severity(code), code};
}

void sort_diagnostics(std::vector<Diagnostic>& diagnostics) {
    // std::optional orders an empty subject before every entity.
    std::ranges::stable_sort(diagnostics, [](const Diagnostic& a, const Diagnostic& b) {
        // Compares positions in the enumeration, not texts. Errors come first because their codes
        // are declared first.
        if (a.code != b.code) return a.code < b.code;
        return a.subject < b.subject;
    });
}

bool has_errors(std::span<const Diagnostic> diagnostics) {
    // False for an empty list.
    return std::ranges::any_of(diagnostics,
                               [](const Diagnostic& d) { return d.severity == Severity::Error; });
}

}  // namespace quillbeam::core
