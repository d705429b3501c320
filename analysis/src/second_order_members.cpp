/*
 * Works in two passes: the first turns every element of the refined model into a part result, the
 * second strings those results together into the members they came from. A part result starts from
 * the recovered end forces and the loads on the part, adds the moment of the axial force about the
 * deflected and bowed axis, and integrates the corrected moment into a deflection line. The parts
 * are keyed by part id, so the element order does not matter, but the part ids of a member must
 * run from its start node because the first and last entries supply its end values.
 */
#include "analysis/src/second_order_members.hpp"

#include <algorithm>
#include <variant>

#include "core/src/model/entity.hpp"
#include "core/src/model/member_section.hpp"
#include "core/src/model/queries.hpp"
#include "fem/src/assembly/element_loads.hpp"
#include "fem/src/member_loads/mod.hpp"

namespace quillbeam::analysis {
namespace {

struct PartResult {
    fem::Diagram n;
    fem::Diagram v;
    fem::Diagram m;
    fem::Diagram u_line;
    fem::Diagram v_line;
    fem::Vector6 end_forces{};
    fem::Vector6 end_displacements{};
};

std::array<double, 6> initial_displacements(const fem::Element& element) {
    if (const auto* frame = std::get_if<fem::Frame>(&element)) {
        const fem::Vector6& d = frame->element.initial_displacements;
        return {d[0], d[1], d[2], d[3], d[4], d[5]};
    }
    return {};
}

// By statics from the start of the part, M(x) = M_load(x) − m1 + fy1·x + N·(w(x) − w(0)), where w
// is the displacement plus the initial bow. The code splits w into a straight chord and the
// deflection off it, and adds the two shares of the N term one after the other.
PartResult part_result(const fem::Element& element, const fem::ElementEndForces& record,
                       const std::vector<fem::LoadPiece>& pieces) {
    const ElementConstants k = element_constants(element);
    const double l = k.length;
    // One constant value serves the whole part in the second-order terms, even where out.n varies
    // along it under axial load.
    const double n_e = element_tangent_axial_force(element);
    const auto [v0_s, v0_e] = element_initial_offsets(element);
    const fem::Vector6& d = record.end_displacements;
    const double v_s = d[1];
    const double v_e = d[4];
    const double fx1 = record.end_forces[0];
    const double fy1 = record.end_forces[1];
    const double m1 = record.end_forces[2];
    std::array<double, 6> ends{};
    std::copy(d.begin(), d.end(), ends.begin());

    const fem::ElementLoads loads = fem::load_diagrams(l, pieces);
    PartResult out;
    // The end force acts on the part, so its sign flips to give the internal force: fx1 = 1e5 N at
    // the start means N = −1e5 N, compression.
    out.n = fem::diagram_add_linear(fem::diagram_scaled(loads.axial, -1.0), -fx1, 0.0);
    // The chord of the part turns by Δ/ℓ, bow included; N·Δ/ℓ is the shear of that rotation.
    const double chord = (v_e - v_s) + (v0_e - v0_s);
    // The chord term is linear in x. With n_e = −1e5 N, chord = 0.02 m and l = 4 m the slope
    // changes by −500 N, which adds −2000 N·m at the far end, the same as n_e · chord.
    const fem::Diagram m_chord = fem::diagram_add_linear(loads.moment, -m1, fy1 + n_e * chord / l);
    const fem::Diagram v_chord = fem::diagram_derivative(m_chord);
    // This first line comes from the moment without the off-chord share. It is needed because that
    // share depends on the deflection itself.
    const DeflectionLine first = member_deflection_line(
        out.n, v_chord, m_chord, k.ea, k.ei, loads.thermal_strain, loads.thermal_curvature,
        k.shear_flexibility, k.no_bending, ends, l);
    // The total deflection off the deflected chord, the initial bow included.
    const fem::Diagram bow =
        hermite_deflection(initial_displacements(element), l, k.no_bending).v;
    // Subtracting the start offset and the chord slope leaves only the curved share. Without this
    // the chord rotation, already in m_chord, would be counted twice.
    const fem::Diagram off_chord = fem::diagram_add_linear(
        fem::diagram_add_scaled(first.v, bow, 1.0), -(v_s + v0_s), -chord / l);
    // The shear has to be derived after this addition, or it would lack the slope of the off-chord
    // moment.
    out.m = fem::diagram_add_scaled(m_chord, off_chord, n_e);
    out.v = fem::diagram_derivative(out.m);
    // Integrated again so that the returned line belongs to the corrected moment. The moment is
    // not updated from this second line, so the correction is a single step.
    DeflectionLine line =
        member_deflection_line(out.n, out.v, out.m, k.ea, k.ei, loads.thermal_strain,
                               loads.thermal_curvature, k.shear_flexibility, k.no_bending, ends, l);
    out.u_line = std::move(line.u);
    out.v_line = std::move(line.v);
    out.end_forces = record.end_forces;
    out.end_displacements = record.end_displacements;
    return out;
}

}  // namespace

double element_tangent_axial_force(const fem::Element& element) {
    if (const auto* truss = std::get_if<fem::Truss>(&element)) return truss->axial_force;
    // An element that is neither a truss nor a frame makes std::get throw.
    return std::get<fem::Frame>(element).element.axial_force;
}

std::pair<double, double> element_initial_offsets(const fem::Element& element) {
    const std::array<double, 6> d = initial_displacements(element);
    return {d[1], d[4]};
}

fem::FemResult<MemberResults> second_order_member_results(
    const core::Model& model, const std::map<core::Id, std::vector<core::Id>>& member_parts,
    const std::vector<fem::Element>& elements, const fem::CaseSolution& solution) {
    const std::map<core::Id, std::vector<fem::LoadPiece>> loads =
        fem::group_loads_by_member(solution.member_loads);
    const std::map<core::Id, const fem::ElementEndForces*> records =
        end_forces_by_member(solution);
    // Having a named vector for unloaded parts lets the conditional below yield a reference in
    // both cases, without copying the load pieces.
    static const std::vector<fem::LoadPiece> no_pieces;

    std::map<core::Id, PartResult> parts;
    for (const fem::Element& element : elements) {
        const core::Id id = fem::element_member_id(element);
        const auto record = records.find(id);
        if (record == records.end()) return std::unexpected(member_missing(id));
        const auto pieces = loads.find(id);
        parts.insert_or_assign(
            id, part_result(element, *record->second,
                            pieces == loads.end() ? no_pieces : pieces->second));
    }

    MemberResults out;
    for (const auto& [member_id, part_ids] : member_parts) {
        // The pointers stay valid because the parts map is complete before this loop and is not
        // changed in it.
        std::vector<const PartResult*> chain;
        chain.reserve(part_ids.size());
        for (const core::Id part : part_ids) {
            const auto found = parts.find(part);
            if (found == parts.end()) return std::unexpected(member_missing(member_id));
            chain.push_back(&found->second);
        }
        // front() and back() below need at least one part.
        if (chain.empty()) return std::unexpected(member_missing(member_id));
        const auto pieces = [&](fem::Diagram PartResult::*diagram) {
            std::vector<fem::Diagram> out;
            out.reserve(chain.size());
            for (const PartResult* p : chain) out.push_back(p->*diagram);
            return out;
        };
        const PartResult& first = *chain.front();
        const PartResult& last = *chain.back();
        auto deflection =
            joined_member_deflection(model, member_id, pieces(&PartResult::u_line),
                                     pieces(&PartResult::v_line), first.end_displacements,
                                     last.end_displacements);
        if (!deflection) return std::unexpected(std::move(deflection.error()));
        const double length = deflection->length;
        // All three diagrams take the length found with the deflection, so they end at the same
        // coordinate as the deflection line.
        MemberForceDiagrams diagrams{join_part_diagrams(pieces(&PartResult::n), length),
                                     join_part_diagrams(pieces(&PartResult::v), length),
                                     join_part_diagrams(pieces(&PartResult::m), length), length};

        // Entries 0–2 are the end forces at the member start and 3–5 those at its end. Entries 6–8
        // are N, V and M at the start and 9–11 the same at the end, read from the diagrams before
        // these are moved away below.
        MemberEndForces forces{};
        std::copy_n(first.end_forces.begin(), 3, forces.begin());
        std::copy_n(last.end_forces.begin() + 3, 3, forces.begin() + 3);
        forces[6] = fem::diagram_start_value(diagrams.n);
        forces[7] = fem::diagram_start_value(diagrams.v);
        forces[8] = fem::diagram_start_value(diagrams.m);
        forces[9] = fem::diagram_end_value(diagrams.n);
        forces[10] = fem::diagram_end_value(diagrams.v);
        forces[11] = fem::diagram_end_value(diagrams.m);

        out.end_forces.insert_or_assign(member_id, forces);
        out.diagrams.insert_or_assign(member_id, std::move(diagrams));
        out.deflections.insert_or_assign(member_id, std::move(*deflection));
    }
    return out;
}

}  // namespace quillbeam::analysis
