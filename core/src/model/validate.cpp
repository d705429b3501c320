/*
 * Runs a fixed sequence of model checks and returns their findings sorted. validate_model reports
 * on the model alone, while validate_for_analysis also reports requested load cases and
 * combinations that the model lacks; the two load-case variants forward to it with no
 * combinations. Each run collects into its own local list, and no check is skipped because an
 * earlier one found something.
 */
#include "core/src/model/validate.hpp"

#include "core/src/model/validate_conventions.hpp"
#include "core/src/model/validate_loads.hpp"
#include "core/src/model/validate_members.hpp"
#include "core/src/model/validate_sections.hpp"
#include "core/src/model/validate_structure.hpp"

namespace quillbeam::core {

using namespace validation;

namespace {

// The checks in the order of the validation run, each appending in the order it finds. The
// stable sort afterwards keeps this order among findings of one code and one subject.
void run_checks(const Model& model, Findings& out) {
    check_members(model, out);
    check_materials(model, out);
    check_sections(model, out);
    check_timoshenko_members(model, out);
    check_axial_bars_and_mechanisms(model, out);
    check_structure(model, out);
    check_loads(model, out);
    check_support_displacements(model, out);
    check_combinations(model, out);
    check_analysis_settings(model.analysis, out);
    check_imperfections(model, out);
    check_profile_references(model, out);
}

}  // namespace

std::vector<Diagnostic> validate_model(const Model& model) {
    Findings out;
    run_checks(model, out);
    sort_diagnostics(out);
    return out;
}

std::vector<Diagnostic> validate_for_analysis(const Model& model, std::span<const Id> load_cases,
                                              std::span<const Id> combinations) {
    Findings out;
    run_checks(model, out);
    // Only ids absent from the model add a finding here; an id listed twice is looked up and added
    // twice.
    for (const Id id : load_cases) {
        if (!model.load_cases.contains(id)) {
            add(out, DiagnosticCode::FEM006, subject(EntityKind::load_case, id),
                "Load case {} was requested for analysis but does not exist.", id);
        }
    }
    for (const Id id : combinations) {
        if (!model.load_combinations.contains(id)) {
            add(out, DiagnosticCode::FEM006, subject(EntityKind::load_combination, id),
                "Load combination {} was requested for analysis but does not exist.", id);
        }
    }
    // Sorting comes after both request loops so that their findings are ordered together with
    // those of the model checks.
    sort_diagnostics(out);
    return out;
}

std::vector<Diagnostic> validate_for_load_cases(const Model& model,
                                                std::span<const Id> load_cases) {
    return validate_for_analysis(model, load_cases, {});
}

std::vector<Diagnostic> validate_for_load_case(const Model& model, Id load_case) {
    // The one-element span points at the by-value parameter, which lives until the call has
    // returned its own vector.
    return validate_for_analysis(model, std::span<const Id>(&load_case, 1), {});
}

bool is_default_analysis_settings(const AnalysisSettings& settings) {
    // Compares with a freshly default-constructed object, so no default value has to be repeated
    // here.
    return settings == AnalysisSettings{};
}

}  // namespace quillbeam::core
