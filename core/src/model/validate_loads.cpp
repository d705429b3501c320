/*
 * Appends findings about nodal and member loads, load cases, combinations, second-order settings
 * and imperfections to a list that the caller owns. The public functions at the end share nothing
 * but that list, so they need no order among them. A member load goes through a chain: references,
 * finite values, position on the member, then for a thermal load the expansion coefficients, the
 * section depth and overflow. A missing member, a non-finite value or a bad position ends the
 * chain for that load, because the later stages compute with what the earlier ones have checked.
 */
#include "core/src/model/validate_loads.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_set>

#include "core/src/model/member_section.hpp"
#include "core/src/model/queries.hpp"
#include "core/src/model/section.hpp"
#include "core/src/model/validate_conventions.hpp"

namespace quillbeam::core {

using namespace validation;

namespace {

// Largest sway imperfection magnitude a case or combination may have, rad.
constexpr double sway_limit = 0.5;
// Largest bow imperfection before it is called unusually large: L/50.
constexpr double bow_ratio_limit = 0.02;
// Most parts a member may be cut into for second-order and buckling runs.
constexpr std::uint32_t max_subdivisions = 100;

// The three tests are independent, so one load can give up to three findings.
void check_nodal_loads(const Model& model, Findings& out) {
    for (const auto& [id, load] : model.nodal_loads) {
        const Entity about = subject(EntityKind::nodal_load, id);
        if (!model.nodes.contains(load.node_id)) {
            add(out, DiagnosticCode::FEM003, about,
                "Nodal load {} acts on node {}, which does not exist.", id, load.node_id);
        }
        if (!model.load_cases.contains(load.load_case_id)) {
            add(out, DiagnosticCode::FEM003, about,
                "Nodal load {} belongs to load case {}, which does not exist.", id,
                load.load_case_id);
        }
        // One finding covers the three components and prints them all, so Fx = NaN together with
        // Mz = inf is reported once.
        if (!is_finite(load.fx) || !is_finite(load.fy) || !is_finite(load.mz)) {
            add(out, DiagnosticCode::FEM005, about,
                "Nodal load {} has a non-finite value (Fx = {} N, Fy = {} N, Mz = {} N·m).", id,
                plain(load.fx), plain(load.fy), plain(load.mz));
        }
    }
}

// Row 4: the message for a load that does not lie on its member of length `length`.
void report_position(const MemberLoad& load, double length, Findings& out) {
    // Precondition: clamp_load_range has already refused this load. The code here does not decide
    // whether the position is wrong, it only picks the message that explains why.
    const Entity about = subject(EntityKind::member_load, load.id);
    // The last branch takes whatever the first two leave, so it is right only for a range already
    // refused. On a 6 m member, 2 m to 7 m is outside, 4 m to 3 m ends before it starts, and a
    // correctly ordered range inside the member can only have been too short.
    const auto ranged = [&](double s, double e) {
        const double tol = load_position_tolerance;
        // Both ends are compared with both limits because they may be in the wrong order: 7 m to 3
        // m on a 6 m member is caught through its start. This test comes first, so a reversed
        // range that also leaves the member is reported as outside.
        if (s < -tol || e > length + tol || e < -tol || s > length + tol) {
            add(out, DiagnosticCode::FEM010, about,
                "Member load {} covers {} m to {} m, outside member {} (length {} m).", load.id,
                plain(s), plain(e), load.member_id, plain(length));
        } else if (s >= e) {
            add(out, DiagnosticCode::FEM010, about,
                "Member load {} covers {} m to {} m: the end must lie beyond the start.", load.id,
                plain(s), plain(e));
        } else {
            add(out, DiagnosticCode::FEM010, about,
                "Member load {} covers {} m to {} m: the loaded length on member {} is too short "
                "(must exceed {} m).",
                load.id, plain(s), plain(e), load.member_id, plain(tol));
        }
    };
    const auto at = [&](double position) {
        add(out, DiagnosticCode::FEM010, about,
            "Member load {} acts at {} m, outside member {} (length {} m).", load.id,
            plain(position), load.member_id, plain(length));
    };
    // A load kind not named here adds no finding, yet the caller still skips its remaining checks.
    // A new kind with a position therefore needs a branch here, or its refusal would go
    // unreported.
    if (const auto* p = std::get_if<PartialUniformLoad>(&load.kind)) {
        ranged(p->start, p->end);
    } else if (const auto* l = std::get_if<LinearlyVaryingLoad>(&load.kind)) {
        ranged(l->start, l->end);
    } else if (const auto* f = std::get_if<ConcentratedForceLoad>(&load.kind)) {
        at(f->position);
    } else if (const auto* m = std::get_if<ConcentratedMomentLoad>(&load.kind)) {
        at(m->position);
    }
}

// Rows 9 and 10: the imposed strain and curvature of a thermal load must be representable.
void check_thermal_overflow(const Model& model, const MemberLoad& load, const ThermalLoad& t,
                            const Member& member, Findings& out) {
    // A missing record ends the check quietly; check_members reports the dangling material or
    // section reference.
    const Material* material = find_record(model.materials, member.material_id);
    const Section* section = find_record(model.sections, member.section_id);
    if (material == nullptr || section == nullptr) return;
    const auto stiffness = stiffness_properties_in_model(*section, *material, model);
    // Without a usable axial rigidity no imposed strain is judged. The empty optional has to be
    // tested first, since the second operand dereferences it.
    if (!stiffness || !is_positive_finite(stiffness->axial_rigidity)) return;
    double strain = 0.0;     // imposed axial strain
    double curvature = 0.0;  // imposed curvature, 1/m
    if (const auto* h = std::get_if<HomogeneousThermal>(&stiffness->thermal)) {
        if (h->expansion == 0.0) return;
        strain = h->expansion * t.delta_t_uniform;
        // The depth is needed only for a gradient. Skipping the division at zero gradient lets a
        // section without depth still have its uniform strain tested, and avoids 0/0 = NaN, which
        // would read as an overflow, should the depth be zero.
        if (t.delta_t_gradient != 0.0) {
            if (!h->depth) return;
            // With an expansion of 1.2e-5, a gradient of 20 and a depth of 0.3 m this gives
            // -(1.2e-5 · 20) / 0.3 = -8e-4 1/m.
            curvature = -h->expansion * t.delta_t_gradient / *h->depth;
        }
    } else {
        const auto& c = std::get<CompositeThermal>(stiffness->thermal);
        if (c.missing_expansion) return;
        // In a composite section the uniform change can also bend and the gradient can also
        // stretch, so both results take two terms. If the terms overflow with opposite signs the
        // sum is NaN, which is_finite rejects as well.
        strain = c.mean_expansion * t.delta_t_uniform + c.strain_per_gradient * t.delta_t_gradient;
        curvature = c.curvature_per_uniform * t.delta_t_uniform +
                    c.curvature_per_gradient * t.delta_t_gradient;
    }
    const Entity about = subject(EntityKind::member_load, load.id);
    // Strain is tested first and at most one finding is added. An overflowing curvature counts
    // only where the member has a usable bending rigidity for it to act on.
    if (!is_finite(strain)) {
        add(out, DiagnosticCode::FEM010, about,
            "Thermal load {}: imposed axial strain α·ΔT on member {} overflows.", load.id,
            member.id);
    } else if (!is_finite(curvature) && is_positive_finite(stiffness->bending_rigidity)) {
        add(out, DiagnosticCode::FEM010, about,
            "Thermal load {}: imposed thermal curvature α·ΔT_g/h on member {} overflows.", load.id,
            member.id);
    }
}

// Rows 5 to 10, for a thermal load whose member exists; the first finding ends the checks.
void check_thermal(const Model& model, const MemberLoad& load, const ThermalLoad& t,
                   const Member& member, Findings& out) {
    const Entity about = subject(EntityKind::member_load, load.id);
    const Material* material = find_record(model.materials, member.material_id);
    const Section* section = find_record(model.sections, member.section_id);
    // Null both for a missing section and for a section of another shape; either way the member's
    // own material is the one examined below.
    const BuiltUpShape* built_up =
        section != nullptr ? std::get_if<BuiltUpShape>(&section->shape) : nullptr;

    // The member's material matters unless every part of a built-up section has its own.
    const bool member_material_used =
        built_up == nullptr || built_up->parts.empty() ||
        std::ranges::any_of(built_up->parts,
                            [](const SectionPart& part) { return !part.material_id; });
    // The comparison is with exactly zero, which stands for a coefficient not given; a negative or
    // very small coefficient passes. A missing material is passed over here because check_members
    // reports it.
    if (member_material_used && material != nullptr && material->thermal_expansion == 0.0) {
        add(out, DiagnosticCode::FEM010, about,
            "Thermal load {}: material {} of member {} has no thermal expansion coefficient α.",
            load.id, material->id, member.id);
        return;
    }
    // Looks at the materials that parts name for themselves. The first one without a coefficient
    // ends the checks, and the message counts parts from 1, so index 0 reads "part 1". A part
    // naming a material that does not exist is left to check_profile_references.
    if (built_up != nullptr) {
        for (std::size_t i = 0; i < built_up->parts.size(); ++i) {
            const std::optional<Id>& part_material = built_up->parts[i].material_id;
            if (!part_material) continue;
            const Material* own = find_record(model.materials, *part_material);
            if (own != nullptr && own->thermal_expansion == 0.0) {
                add(out, DiagnosticCode::FEM010, about,
                    "Thermal load {}: material {} of part {} of section {} (member {}) has no "
                    "thermal expansion coefficient α.",
                    load.id, own->id, i + 1, section->id, member.id);
                return;
            }
        }
    }
    // A purely uniform temperature change needs neither bending stiffness nor depth, so axial bars
    // and generic sections are accepted for it.
    if (t.delta_t_gradient != 0.0) {
        // Tested before the depth, so an axial bar with a generic section gets the message about
        // the bar, which giving the section a depth would not cure.
        if (member_is_truss_bar(model, member)) {
            add(out, DiagnosticCode::FEM010, about,
                "Thermal load {}: a temperature gradient cannot act on axial bar {}, which has no "
                "bending stiffness.",
                load.id, member.id);
            return;
        }
        if (section != nullptr && !section_properties(section->shape).extents) {
            add(out, DiagnosticCode::FEM010, about,
                "Thermal load {}: a temperature gradient needs the depth of section {}, which a "
                "generic section does not have.",
                load.id, section->id);
            return;
        }
    }
    // Comes last because its arithmetic needs the coefficients and the depth that the steps above
    // have established.
    check_thermal_overflow(model, load, t, member, out);
}

void check_member_loads(const Model& model, Findings& out) {
    for (const auto& [id, load] : model.member_loads) {
        const Entity about = subject(EntityKind::member_load, id);
        // A null member does not end the pass at once: the load case reference and the values can
        // be checked without it.
        const Member* member = find_record(model.members, load.member_id);
        if (member == nullptr) {
            add(out, DiagnosticCode::FEM003, about,
                "Member load {} acts on member {}, which does not exist.", id, load.member_id);
        }
        if (!model.load_cases.contains(load.load_case_id)) {
            add(out, DiagnosticCode::FEM003, about,
                "Member load {} belongs to load case {}, which does not exist.", id,
                load.load_case_id);
        }
        // Collects the bad values as "name = value" joined by commas, so a load with several of
        // them still gives one finding.
        std::string non_finite;
        for (const auto& [name, value] : member_load_values(load)) {
            if (is_finite(value)) continue;
            if (!non_finite.empty()) non_finite += ", ";
            non_finite += fmt::format("{} = {}", name, plain(value));
        }
        if (!non_finite.empty()) {
            add(out, DiagnosticCode::FEM005, about, "Member load {} has a non-finite value ({}).",
                id, non_finite);
            // Later stages compare and multiply these values. A NaN start, for example, makes each
            // comparison in report_position false and would be described as a range that is too
            // short.
            continue;
        }
        if (member == nullptr) continue;
        // The result of clamp_load_range serves only as a yes or no; the clamped range is
        // discarded and the load stays as entered. When the member has no length to offer, the
        // position test is skipped but a thermal load is still examined below.
        if (const auto length = member_length(model, member->id);
            length && !clamp_load_range(load, *length)) {
            report_position(load, *length, out);
            continue;
        }
        if (const auto* thermal = std::get_if<ThermalLoad>(&load.kind)) {
            check_thermal(model, load, *thermal, *member, out);
        }
    }
}

void check_load_cases(const Model& model, Findings& out) {
    // Ids of the cases that at least one load names, gathered once so that the loop below need not
    // scan the loads again for each case. Loads with faults of their own count too, so their case
    // is not called empty.
    std::unordered_set<Id> loaded_cases;
    for (const auto& entry : model.nodal_loads) loaded_cases.insert(entry.second.load_case_id);
    for (const auto& entry : model.member_loads) loaded_cases.insert(entry.second.load_case_id);
    for (const auto& [id, load_case] : model.load_cases) {
        const Entity about = subject(EntityKind::load_case, id);
        const Gravity& g = load_case.gravity;
        // Gravity matters only when self-weight is included, so a non-finite value in a case
        // without it is not reported.
        if (load_case.include_self_weight && (!is_finite(g.gx) || !is_finite(g.gy))) {
            add(out, DiagnosticCode::FEM005, about,
                "Load case {} ({}) includes self-weight with a non-finite gravity (gx = {} m/s², "
                "gy = {} m/s²).",
                id, load_case.name, plain(g.gx), plain(g.gy));
        }
        // Inactivity is tested first, so an inactive case without loads gets one FEM103, not two.
        // An active case counts as empty only when self-weight, loads and support displacements
        // are all absent.
        if (!load_case.active) {
            add(out, DiagnosticCode::FEM103, about, "Load case {} ({}) {}.", id, load_case.name,
                "is inactive");
        } else if (!load_case.include_self_weight && !loaded_cases.contains(id) &&
                   load_case.support_displacements.empty()) {
            add(out, DiagnosticCode::FEM103, about, "Load case {} ({}) {}.", id, load_case.name,
                "has no loads");
        }
    }
}

void check_bow_imperfections(const Model& model, Findings& out) {
    for (const auto& [id, member] : model.members) {
        const Entity about = subject(EntityKind::member, id);
        const double e0 = member.bow_imperfection;
        if (!is_finite(e0)) {
            add(out, DiagnosticCode::FEM005, about,
                "Member {} has a non-finite bow imperfection ({}).", id, plain(e0));
        } else if (e0 == 0.0) {
            // This must stay ahead of the axial bar test; otherwise each perfectly straight bar
            // would be reported for an imperfection it does not have.
            continue;
        } else if (member_is_truss_bar(model, member)) {
            add(out, DiagnosticCode::FEM106, about,
                "Member {} is an axial bar; its bow imperfection of {} m is ignored.", id,
                plain(e0));
        } else if (const auto length = member_length(model, id);
                   length && *length > 0.0 && std::abs(e0) / *length > bow_ratio_limit) {
            // Reached only with a known length above zero, which keeps the division defined. The
            // sign of the bow is ignored: -0.15 m on a 6 m member gives 0.025 and is reported,
            // while 0.10 m gives about 0.017 and passes.
            add(out, DiagnosticCode::FEM106, about,
                "Member {} has a bow imperfection of {} m, more than L/50 of its {} m.", id,
                plain(e0), plain(*length));
        }
    }
}

// Serves load cases and combinations alike; entity_text turns the subject into the start of the
// message. The limit itself is refused, so 0.5 and -0.5 are reported and 0.49 passes.
void check_sway(const Entity& about, double phi, Findings& out) {
    if (!is_finite(phi)) {
        add(out, DiagnosticCode::FEM005, about, "{} has a non-finite sway imperfection ({}).",
            entity_text(about), plain(phi));
    } else if (std::abs(phi) >= sway_limit) {
        add(out, DiagnosticCode::FEM004, about,
            "{} has a sway imperfection of {} rad; it must be smaller than {} rad in magnitude.",
            entity_text(about), plain(phi), plain(sway_limit));
    }
}

}  // namespace

// The order of these calls affects only the order in which findings are appended.
void check_loads(const Model& model, std::vector<Diagnostic>& out) {
    check_nodal_loads(model, out);
    check_member_loads(model, out);
    check_load_cases(model, out);
}

void check_combinations(const Model& model, std::vector<Diagnostic>& out) {
    // Declared outside the loop and cleared for each combination, so that its storage is reused
    // and a case shared by two combinations is not taken for a repeat.
    std::unordered_set<Id> listed_cases;
    for (const auto& [id, combination] : model.load_combinations) {
        const Entity about = subject(EntityKind::load_combination, id);
        const std::string label = fmt::format("Load combination {} ({})", id, combination.name);
        if (combination.factors.empty()) {
            add(out, DiagnosticCode::FEM103, about, "{} has no load cases.", label);
        }
        listed_cases.clear();
        for (const CombinationFactor& f : combination.factors) {
            // The three tests do not exclude each other: a missing case listed twice gives two
            // FEM003 and one FEM006.
            if (!model.load_cases.contains(f.load_case_id)) {
                add(out, DiagnosticCode::FEM003, about, "{} uses load case {}, which does not exist.",
                    label, f.load_case_id);
            }
            if (!is_finite(f.factor)) {
                add(out, DiagnosticCode::FEM005, about,
                    "{} has a non-finite factor {} for load case {}.", label, plain(f.factor),
                    f.load_case_id);
            }
            // The insertion fails from the second listing on, so a case listed three times gives
            // two findings.
            if (!listed_cases.insert(f.load_case_id).second) {
                add(out, DiagnosticCode::FEM006, about, "{} lists load case {} more than once.",
                    label, f.load_case_id);
            }
        }
    }
}

void check_analysis_settings(const AnalysisSettings& settings, std::vector<Diagnostic>& out) {
    // The settings belong to no single record, so the findings of this function carry no subject.
    const std::pair<const char*, double> tolerances[] = {
        {"displacement tolerance", settings.displacement_tolerance},
        {"residual tolerance", settings.residual_tolerance},
    };
    for (const auto& [name, value] : tolerances) {
        // Kept apart from the range test so that NaN and infinities get FEM005 rather than FEM004.
        // Both ends of the range are refused: 0 and 1 are reported, 1e-6 passes.
        if (!is_finite(value)) {
            add(out, DiagnosticCode::FEM005, std::nullopt,
                "The second-order {} is {}; it must be a finite number.", name, plain(value));
        } else if (!(value > 0.0 && value < 1.0)) {
            add(out, DiagnosticCode::FEM004, std::nullopt,
                "The second-order {} is {}; it must lie between 0 and 1 (exclusive).", name,
                plain(value));
        }
    }
    if (settings.max_iterations == 0) {
        add(out, DiagnosticCode::FEM004, std::nullopt,
            "The second-order iteration limit is 0; at least 1 iteration is needed.");
    }
    // Zero parts would leave nothing to analyse, so it is refused like a count above the limit: 1
    // and 100 pass, 0 and 101 do not.
    if (settings.member_subdivisions == 0 || settings.member_subdivisions > max_subdivisions) {
        add(out, DiagnosticCode::FEM004, std::nullopt,
            "Second-order analysis is set to divide every member into {} parts; use 1 to {}.",
            settings.member_subdivisions, max_subdivisions);
    }
}

// Inactive load cases are checked too, so a bad sway value shows before the case is switched on.
void check_imperfections(const Model& model, std::vector<Diagnostic>& out) {
    check_bow_imperfections(model, out);
    for (const auto& [id, load_case] : model.load_cases) {
        check_sway(subject(EntityKind::load_case, id), load_case.sway_imperfection, out);
    }
    for (const auto& [id, combination] : model.load_combinations) {
        check_sway(subject(EntityKind::load_combination, id), combination.sway_imperfection, out);
    }
}

}  // namespace quillbeam::core
