/*
 * Appends findings about members: the records they refer to, length and slenderness, repeated
 * connections, shear area, end releases and agreement with their profiles. Each public function
 * makes its own pass over the model and keeps nothing between calls, so they need no order among
 * them. Where a record is missing, the checks that need it are skipped quietly; check_members and
 * check_profile_references are the places that turn missing references into findings.
 */
#include "core/src/model/validate_members.hpp"

#include <cmath>
#include <unordered_map>
#include <utility>

#include "core/src/model/member_section.hpp"
#include "core/src/model/queries.hpp"
#include "core/src/model/section.hpp"
#include "core/src/model/validate_conventions.hpp"

namespace quillbeam::core {

using namespace validation;

namespace {

// A member this short or shorter has zero length, m.
constexpr double zero_length_tolerance = 1e-9;
// Slenderness L/r above which a member is reported.
constexpr double slenderness_limit = 300.0;

// Lets a pair of node ids be the key of an unordered map, as the standard library has no hash for
// std::pair. Multiplying the first id before the xor keeps pairs such as (2, 3) and (4, 5), whose
// plain xor is 1 in both cases, from sharing one value. The result depends on the order of the
// ids, so keys must be sorted first.
struct NodePairHash {
    std::size_t operator()(const std::pair<Id, Id>& p) const noexcept {
        return std::hash<Id>{}(p.first * 0x9E3779B97F4A7C15ULL ^ p.second);
    }
};

// Rows 6 to 8: exclusive, for a member whose two nodes exist with finite coordinates.
void check_length(const Model& model, const Member& member, const Node& start, const Node& end,
                  Findings& out) {
    const Entity about = subject(EntityKind::member, member.id);
    const double length = distance(start.x, start.y, end.x, end.y);
    // Finite coordinates can still lie so far apart that their distance overflows, for example
    // -1.7e308 and 1.7e308. This has to come first, or the infinite length would go on to be
    // reported as slenderness.
    if (!is_finite(length)) {
        add(out, DiagnosticCode::FEM005, about,
            "Member {} has non-finite length (end-node coordinates are too far apart).",
            member.id);
        return;
    }
    // A length exactly at the tolerance counts as zero. Returning here keeps such a member from
    // also getting a slenderness finding.
    if (length <= zero_length_tolerance) {
        add(out, DiagnosticCode::FEM001, about,
            "Member {} has length {} m, at or below the zero-length tolerance of {} m.",
            member.id, plain(length), exponent(zero_length_tolerance));
        return;
    }
    const Section* section = find_record(model.sections, member.section_id);
    if (section == nullptr) return;
    const double area = section_area(*section);
    const double inertia = section_inertia(*section);
    // Slenderness has no meaning without a usable area and inertia, and a zero inertia would
    // divide by zero, so the check ends without a finding.
    if (!is_positive_finite(area) || !is_positive_finite(inertia)) return;
    // L·√A/√I rather than L/√(I/A): the quotient I/A of two finite values can underflow to
    // zero; the square roots keep the slenderness finite unless it truly passes the largest
    // double, when it reads "∞".
    const double slenderness = length * (std::sqrt(area) / std::sqrt(inertia));
    // For L = 6 m, A = 0.01 m² and I = 1e-6 m⁴ the value is 6 · (0.1 / 0.001) = 600 and is
    // reported. Exactly 300 is not.
    if (slenderness > slenderness_limit) {
        add(out, DiagnosticCode::FEM102, about, "Member {} has slenderness L/r = {}, above {}.",
            member.id, computed(slenderness, whole), plain(slenderness_limit));
    }
}

}  // namespace

void check_members(const Model& model, std::vector<Diagnostic>& out) {
    // The first member (ascending id) that joined each unordered pair of node ids.
    std::unordered_map<std::pair<Id, Id>, Id, NodePairHash> first_joining;
    // Each member adds at most one entry, so this size spares the map from rehashing during the
    // loop.
    first_joining.reserve(model.members.size());
    for (const auto& [id, member] : model.members) {
        const Entity about = subject(EntityKind::member, id);
        const Node* start = find_record(model.nodes, member.start_node);
        const Node* end = find_record(model.nodes, member.end_node);
        if (start == nullptr) {
            add(out, DiagnosticCode::FEM003, about, "Member {} references node {}, which does not exist.",
                id, member.start_node);
        }
        // When both ends name the same missing node, the test on the start has already reported
        // it; comparing the ids first avoids saying it twice.
        if (member.end_node != member.start_node && end == nullptr) {
            add(out, DiagnosticCode::FEM003, about, "Member {} references node {}, which does not exist.",
                id, member.end_node);
        }
        if (!model.materials.contains(member.material_id)) {
            add(out, DiagnosticCode::FEM003, about,
                "Member {} references material {}, which does not exist.", id, member.material_id);
        }
        if (!model.sections.contains(member.section_id)) {
            add(out, DiagnosticCode::FEM003, about,
                "Member {} references section {}, which does not exist.", id, member.section_id);
        }
        if (member.start_node == member.end_node) {
            add(out, DiagnosticCode::FEM006, about, "Member {} starts and ends at the same node {}.",
                id, member.start_node);
            // Skips the length check, which would report the same mistake again as zero length,
            // and keeps the member out of the pair map, so two such members at one node are not
            // called duplicates.
            continue;
        }
        if (start != nullptr && end != nullptr && is_finite(start->x) && is_finite(start->y) &&
            is_finite(end->x) && is_finite(end->y)) {
            check_length(model, member, *start, *end, out);
        }
        // Sorting makes the direction irrelevant: a member from 2 to 7 and one from 7 to 2 both
        // give (2, 7). std::minmax returns references to the member's two fields, which stay valid
        // because the model is not changed here.
        const auto pair = std::minmax(member.start_node, member.end_node);
        // try_emplace leaves an existing entry as it is, so the lowest member id stays recorded.
        // If members 3, 5 and 9 join the same nodes, 5 and 9 are each reported against 3. Ids
        // alone are compared, so the nodes need not exist.
        const auto [first, inserted] = first_joining.try_emplace({pair.first, pair.second}, id);
        if (!inserted) {
            add(out, DiagnosticCode::FEM104, about,
                "Member {} connects the same nodes ({}, {}) as member {}.", id, pair.first,
                pair.second, first->second);
        }
    }
}

void check_timoshenko_members(const Model& model, std::vector<Diagnostic>& out) {
    for (const auto& [id, member] : model.members) {
        if (member.kind != MemberKind::frame || member.theory != BeamTheory::timoshenko) continue;
        const Section* section = find_record(model.sections, member.section_id);
        // Axial bars are left out because their Timoshenko setting has no effect;
        // check_axial_bars_and_mechanisms reports that as FEM107.
        if (section == nullptr || member_is_truss_bar(model, member)) continue;
        const std::optional<double> shear_area = section_shear_area(*section);
        // An absent, zero, negative or non-finite shear area is treated alike, as none.
        if (!shear_area || !is_positive_finite(*shear_area)) {
            add(out, DiagnosticCode::FEM004, subject(EntityKind::member, id),
                "Member {} uses Timoshenko beam theory, but section {} has no shear area; use a "
                "section with geometry or Euler–Bernoulli.",
                id, member.section_id);
        } else if (is_subnormal_positive(*shear_area)) {
            // A subnormal area is positive and finite, so it passes the test above and needs this
            // branch of its own.
            add(out, DiagnosticCode::FEM004, subject(EntityKind::member, id),
                "Member {} uses Timoshenko beam theory, but the shear area {} m² of section {} {}.",
                id, plain(*shear_area), member.section_id, below_normal_reason());
        }
    }
}

void check_axial_bars_and_mechanisms(const Model& model, std::vector<Diagnostic>& out) {
    for (const auto& [id, member] : model.members) {
        const Entity about = subject(EntityKind::member, id);
        // Asks member_is_truss_bar rather than the kind, since a frame member can count as an
        // axial bar too. The releases test below goes by kind, because in a frame member the
        // releases do take effect.
        if (member.theory == BeamTheory::timoshenko && member_is_truss_bar(model, member)) {
            add(out, DiagnosticCode::FEM107, about,
                "Member {} is a pinned–pinned axial bar; its {} is ignored.", id,
                "Timoshenko beam theory");
        }
        if (member.kind == MemberKind::truss && has_any_release(member.releases)) {
            add(out, DiagnosticCode::FEM107, about,
                "Member {} is a pinned–pinned axial bar; its {} is ignored.", id,
                "end releases setting (a truss member is always pinned at both ends)");
        }
        if (member.kind != MemberKind::frame) continue;
        const EndReleases& r = member.releases;
        // Stays null when the releases leave the member stable. The first match wins, so a member
        // released axially and in shear at both ends gives one finding, naming the axial force.
        const char* mechanism = nullptr;
        if (r.start_axial && r.end_axial) {
            mechanism = "the axial force is released at both ends";
        } else if (r.start_shear && r.end_shear) {
            mechanism = "the shear force is released at both ends";
        } else if (r.start_moment && r.end_moment && (r.start_shear || r.end_shear)) {
            // Two released moments alone leave a pinned bar that still carries axial force. With a
            // shear force released as well, nothing stops the bar from turning about its other
            // end.
            mechanism = "both moments and one shear force are released";
        }
        if (mechanism != nullptr) {
            add(out, DiagnosticCode::FEM004, about, "Member {} is a mechanism by itself: {}.", id,
                mechanism);
        }
    }
}

void check_profile_references(const Model& model, std::vector<Diagnostic>& out) {
    // Profiles are checked whether or not a member uses them.
    for (const auto& [id, profile] : model.member_profiles) {
        const Entity about = subject(EntityKind::member_profile, id);
        if (!model.sections.contains(profile.section_id)) {
            add(out, DiagnosticCode::FEM003, about,
                "Member profile {} refers to section {}, which does not exist.", id,
                profile.section_id);
        }
        if (!model.materials.contains(profile.material_id)) {
            add(out, DiagnosticCode::FEM003, about,
                "Member profile {} refers to material {}, which does not exist.", id,
                profile.material_id);
        }
    }
    for (const auto& [id, member] : model.members) {
        // The profile is optional; a member without one relies on its own section and material
        // ids.
        if (!member.profile_id) continue;
        const Entity about = subject(EntityKind::member, id);
        const MemberProfile* profile = find_record(model.member_profiles, *member.profile_id);
        if (profile == nullptr) {
            add(out, DiagnosticCode::FEM003, about,
                "Member {} refers to member profile {}, which does not exist.", id,
                *member.profile_id);
        } else if (member.section_id != profile->section_id ||
                   member.material_id != profile->material_id) {
            // The member holds its own section and material ids beside the profile's, and the two
            // must agree. A difference in either one or in both gives a single finding that shows
            // all four ids.
            add(out, DiagnosticCode::FEM006, about,
                "Member {} uses section {} and material {}, but its member profile {} gives "
                "section {} and material {}.",
                id, member.section_id, member.material_id, profile->id, profile->section_id,
                profile->material_id);
        }
    }
    for (const auto& [id, section] : model.sections) {
        const auto* built_up = std::get_if<BuiltUpShape>(&section.shape);
        if (built_up == nullptr) continue;
        for (std::size_t i = 0; i < built_up->parts.size(); ++i) {
            const std::optional<Id>& material = built_up->parts[i].material_id;
            // A part without a material of its own is valid and passes.
            if (material && !model.materials.contains(*material)) {
                add(out, DiagnosticCode::FEM003, subject(EntityKind::section, id),
                    "Part {} of section {} refers to material {}, which does not exist.", i + 1,
                    id, *material);
            }
        }
    }
}

}  // namespace quillbeam::core
