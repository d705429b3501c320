#pragma once
// Findings of validation and of the analysis: what they concern, what is wrong, how grave it
// is and which of the nineteen fixed codes they belong to.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/src/model/entity.hpp"

namespace quillbeam::core {

enum class Severity : std::uint8_t {
    Error,    // the model cannot be analysed until it is corrected
    Warning,  // suspicious but analysable
};

// The declaration order is the sort order of diagnostic lists.
enum class DiagnosticCode : std::uint8_t {
    FEM001,
    FEM002,
    FEM003,
    FEM004,
    FEM005,
    FEM006,
    FEM007,
    FEM008,
    FEM009,
    FEM010,
    FEM011,
    FEM012,
    FEM101,
    FEM102,
    FEM103,
    FEM104,
    FEM105,
    FEM106,
    FEM107,
};

inline constexpr std::size_t diagnostic_code_count = 19;

struct Diagnostic {
    std::optional<Entity> subject;  // absent for the model as a whole or the analysis settings
    std::string message;            // English, complete in itself
    Severity severity = Severity::Error;
    DiagnosticCode code = DiagnosticCode::FEM001;

    friend bool operator==(const Diagnostic&, const Diagnostic&) = default;
};

// "ERROR" or "WARNING".
std::string_view severity_text(Severity severity);

// The six characters of the code, never translated: "FEM001".
std::string_view diagnostic_code_text(DiagnosticCode code);

// The one-line English description shown beside the code.
std::string_view diagnostic_code_meaning(DiagnosticCode code);

// "{severity} {code}: {message}"; the subject is not part of it (the message names it).
std::string diagnostic_text(const Diagnostic& diagnostic);

// FEM001 to FEM012 are errors, FEM101 to FEM107 warnings.
Severity code_severity(DiagnosticCode code);

// A finding of validation: its severity follows from its code.
Diagnostic make_finding(DiagnosticCode code, std::optional<Entity> subject, std::string message);

// Sorts stably by code, then by subject (a finding without subject first, then entities in
// their kind order and by id); equal keys keep their order.
void sort_diagnostics(std::vector<Diagnostic>& diagnostics);

// True when at least one finding is an error.
bool has_errors(std::span<const Diagnostic> diagnostics);

}  // namespace quillbeam::core
