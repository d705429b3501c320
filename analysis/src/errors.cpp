/*
 * Turns an analysis error into one line of text and into diagnostics that carry a code and, where
 * one is known, the entity at fault. The diagnostics path takes its message from the display path,
 * then picks subject and code separately from the typed error, so neither is parsed out of the
 * text. The map of inner nodes is applied on both paths: to the wording in the text, and to the
 * subject when that is a node. The functions keep no state between calls.
 */
#include "analysis/src/errors.hpp"

#include <algorithm>
#include <string_view>

#include <fmt/format.h>

#include "core/src/overloaded.hpp"
#include "core/src/units/number_text.hpp"

namespace quillbeam::analysis {
namespace {

// Digits after the point of the relative values in the equilibrium text.
constexpr unsigned relative_decimals = 3;

// The measured values get three decimals so a near miss can be told from a gross failure; the
// tolerance gets none, since its default of 1e-8 has no further digits to show.
std::string equilibrium_text(const analysis_error::Equilibrium& e) {
    return fmt::format(
        "{}: equilibrium check failed (relative force {}, moment {}, algebraic {}; tolerance {})",
        case_ref_text(e.source), core::exponent_text(e.check.relative_force, relative_decimals),
        core::exponent_text(e.check.relative_moment, relative_decimals),
        core::exponent_text(e.check.algebraic_residual, relative_decimals),
        core::exponent_text(e.check.tolerance, 0));
}

// "{kind} of node {id}" of an inner node becomes "{kind} inside member {member}"; a longer
// id that starts with the same digits is left alone.
void tell_inner_nodes(std::string& text, const std::map<core::Id, core::Id>& inner_nodes) {
    // The order of the entries does not matter: the inserted text holds no " of node ", so a later
    // entry cannot rewrite what an earlier one put in.
    for (const auto& [node, member] : inner_nodes) {
        const std::string from = fmt::format(" of node {}", node);
        const std::string to = fmt::format(" inside member {}", member);
        for (std::size_t at = text.find(from); at != std::string::npos;
             at = text.find(from, at)) {
            const std::size_t end = at + from.size();
            // With node 1 inside member 5, the text " of node 12" matches up to the "1" and the
            // next character is "2". Replacing there would give " inside member 52", a member the
            // error never named, so the search moves on past the match.
            if (end < text.size() && text[end] >= '0' && text[end] <= '9') {
                at = end;
                continue;
            }
            text.replace(at, from.size(), to);
            at += to.size();
        }
    }
}

std::string fem_text(const analysis_error::Fem& e) {
    std::string text = fem::fem_error_display(e.error);
    // Runs before the case text is put in front, so the replacement touches the engine's words and
    // not the name of the case.
    tell_inner_nodes(text, e.inner_nodes);
    if (!e.source) return text;
    return fmt::format("{}: {}", case_ref_text(*e.source), text);
}

// Removes each occurrence of part in place. The search resumes at the same index because the tail
// has moved down to it, which also catches two occurrences in a row. The part must not be empty:
// it would match at the same index forever.
void erase_all(std::string& text, std::string_view part) {
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) {
        text.erase(at, part.size());
    }
}

// An empty subject means that the error can be pinned to no entity. FEM009 is the general code,
// used where no more specific one fits.
struct SubjectAndCode {
    std::optional<core::Entity> subject;
    core::DiagnosticCode code = core::DiagnosticCode::FEM009;
};

core::Entity entity(core::EntityKind kind, core::Id id) { return {kind, id}; }

SubjectAndCode fem_subject_and_code(const analysis_error::Fem& e) {
    using core::DiagnosticCode;
    using core::EntityKind;
    namespace fe = fem::fem_error;
    // The fallback subject for errors that name no entity of their own; it stays empty when the
    // error belongs to no case.
    const std::optional<core::Entity> source =
        e.source ? std::optional<core::Entity>(case_entity(*e.source)) : std::nullopt;
    // There is no catch-all handler, so a new kind of engine error does not compile until it is
    // given a subject and a code here.
    return std::visit(
        core::Overloaded{
            [](const fe::MissingReference& x) -> SubjectAndCode {
                return {entity(EntityKind::member, x.member), DiagnosticCode::FEM009};
            },
            [](const fe::ElementFailure& x) -> SubjectAndCode {
                // A mechanism within one member shares FEM002 with a singular stiffness of the
                // whole system, and stiffness lost under axial force shares FEM012 with a reached
                // buckling load. Other element failures keep the general code.
                DiagnosticCode code = DiagnosticCode::FEM009;
                if (std::holds_alternative<fem::element_error::Mechanism>(x.error)) {
                    code = DiagnosticCode::FEM002;
                } else if (std::holds_alternative<fem::element_error::StiffnessLostUnderAxialForce>(
                               x.error)) {
                    code = DiagnosticCode::FEM012;
                }
                return {entity(EntityKind::member, x.member), code};
            },
            [&](const fe::DoesNotExist&) -> SubjectAndCode {
                return {source, DiagnosticCode::FEM009};
            },
            [](const fe::NodalLoadNotCarried& x) -> SubjectAndCode {
                return {entity(EntityKind::nodal_load, x.load), DiagnosticCode::FEM009};
            },
            [&](const fe::MissingDof&) -> SubjectAndCode {
                return {source, DiagnosticCode::FEM009};
            },
            [&](const fe::DimensionMismatch&) -> SubjectAndCode {
                return {source, DiagnosticCode::FEM009};
            },
            [](const fe::NonFiniteNodalLoad& x) -> SubjectAndCode {
                return {entity(EntityKind::nodal_load, x.load), DiagnosticCode::FEM009};
            },
            [](const fe::NonFiniteMemberLoad& x) -> SubjectAndCode {
                return {entity(EntityKind::member_load, x.load), DiagnosticCode::FEM009};
            },
            [](const fe::MemberLoadOutside& x) -> SubjectAndCode {
                return {entity(EntityKind::member_load, x.load), DiagnosticCode::FEM010};
            },
            [](const fe::ThermalLoadRejected& x) -> SubjectAndCode {
                return {entity(EntityKind::member_load, x.load), DiagnosticCode::FEM010};
            },
            [](const fe::PrescribedDisplacementNotRestrained& x) -> SubjectAndCode {
                return {entity(EntityKind::node, x.dof.node), DiagnosticCode::FEM010};
            },
            [](const fe::MemberLoadOnMissingMember& x) -> SubjectAndCode {
                return {entity(EntityKind::member_load, x.load), DiagnosticCode::FEM009};
            },
            [](const fe::NonFiniteSelfWeight& x) -> SubjectAndCode {
                return {entity(EntityKind::member, x.member), DiagnosticCode::FEM009};
            },
            [&](const fe::ModelChanged&) -> SubjectAndCode {
                return {source, DiagnosticCode::FEM009};
            },
            [&](const fe::AssemblyFailed&) -> SubjectAndCode {
                return {source, DiagnosticCode::FEM009};
            },
            [](const fe::SingularStiffness& x) -> SubjectAndCode {
                // The first degree of freedom stands for the whole list. An empty list has no
                // front to read, and the result then has no subject, even if the case is known.
                if (x.dofs.empty()) return {std::nullopt, DiagnosticCode::FEM002};
                return {entity(EntityKind::node, x.dofs.front().node), DiagnosticCode::FEM002};
            },
            [&](const fe::NoConvergence&) -> SubjectAndCode {
                return {source, DiagnosticCode::FEM011};
            },
            [&](const fe::BucklingLoadReached& x) -> SubjectAndCode {
                // The member is the more precise subject, so the case is used only when no member
                // was identified.
                if (x.member) return {entity(EntityKind::member, *x.member), DiagnosticCode::FEM012};
                return {source, DiagnosticCode::FEM012};
            },
            [&](const fe::NumericalFailure&) -> SubjectAndCode {
                return {source, DiagnosticCode::FEM009};
            },
        },
        e.error);
}

core::Diagnostic error_diagnostic(std::optional<core::Entity> subject, std::string message,
                                  core::DiagnosticCode code) {
    return core::Diagnostic{subject, std::move(message), core::Severity::Error, code};
}

}  // namespace

std::string analysis_error_display(const AnalysisError& error) {
    return std::visit(
        core::Overloaded{
            [](const analysis_error::Equilibrium& e) { return equilibrium_text(e); },
            [](const analysis_error::Validation& e) {
                // Warnings are in the list too but are left out of the count: two errors and three
                // warnings give "2 error(s)".
                const auto errors = std::count_if(
                    e.diagnostics.begin(), e.diagnostics.end(),
                    [](const core::Diagnostic& d) { return d.severity == core::Severity::Error; });
                return fmt::format("model validation failed with {} error(s)", errors);
            },
            [](const analysis_error::Fem& e) { return fem_text(e); },
            [](const analysis_error::Subdivision& e) {
                return fmt::format("the model could not be subdivided for analysis: {}",
                                   core::model_error_text(e.error));
            },
        },
        error);
}

std::vector<core::Diagnostic> analysis_error_diagnostics(const AnalysisError& error) {
    return std::visit(
        core::Overloaded{
            [&](const analysis_error::Equilibrium& e) {
                return std::vector{error_diagnostic(case_entity(e.source),
                                                    analysis_error_display(error),
                                                    core::DiagnosticCode::FEM008)};
            },
            [](const analysis_error::Validation& e) { return e.diagnostics; },
            [&](const analysis_error::Fem& e) {
                std::string message = analysis_error_display(error);
                // The engine's text may follow the case text and a colon, so a code prefix can
                // stand in mid-message; hence the search through the whole string and not just its
                // start.
                erase_all(message, "FEM002: ");
                erase_all(message, "FEM011: ");
                erase_all(message, "FEM012: ");
                SubjectAndCode sc = fem_subject_and_code(e);
                // If the subject is node 57 and the map holds 57 with member 2, the diagnostic
                // points at member 2, because node 57 exists only in the refined copy. The kind is
                // tested first, since a load or member may have the same number as an inner node.
                if (sc.subject && sc.subject->kind == core::EntityKind::node) {
                    if (const auto inner = e.inner_nodes.find(sc.subject->id);
                        inner != e.inner_nodes.end()) {
                        sc.subject = core::Entity{core::EntityKind::member, inner->second};
                    }
                }
                return std::vector{error_diagnostic(sc.subject, std::move(message), sc.code)};
            },
            [&](const analysis_error::Subdivision&) {
                // This error carries no case reference, so the diagnostic has no subject and the
                // message alone tells what went wrong.
                return std::vector{error_diagnostic(std::nullopt, analysis_error_display(error),
                                                    core::DiagnosticCode::FEM009)};
            },
        },
        error);
}

}  // namespace quillbeam::analysis
