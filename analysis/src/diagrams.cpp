/*
 * Turns a solved case into diagrams and deflection lines per member, and samples or joins such
 * lines. member_results walks the elements in order and brings together each one's end-force
 * record, load functions and start point; it adds the start forces to the load functions to get N,
 * V and M, then integrates these into the deflection. The diagrams must therefore be finished
 * before the deflection is built. Polynomial coefficients run from the constant upwards, in the
 * distance from the segment's own start. The sampling functions need only the finished deflection
 * record.
 */
#include "analysis/src/diagrams.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "core/src/model/entity.hpp"
#include "core/src/model/member_section.hpp"
#include "core/src/model/node_lookup.hpp"
#include "core/src/model/queries.hpp"
#include "fem/src/assembly/element_loads.hpp"
#include "fem/src/member_loads/mod.hpp"

namespace quillbeam::analysis {
namespace {

// Stands for a displacement that a diagram cannot give. It survives the rotation to global axes,
// where a NaN in u or v makes both components NaN.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// a is the value at the start and b the slope: a = 2, b = 0.5 and length = 4 give a line from 2 to
// 4.
fem::Diagram linear_diagram(double a, double b, double length) {
    return fem::single_segment_diagram(length, {a, b});
}

// The member diagrams and deflection lines of a result are built in place, segment by segment,
// with the very operations of diagram_scaled, diagram_add_linear and diagram_integral in their
// order (so to the last bit the same), without the copies those make of whole diagrams.

// D ← factor·D.
void scale_in_place(fem::Diagram& d, double factor) {
    for (fem::PolySegment& segment : d.segments) {
        for (double& c : segment.coeffs) c *= factor;
    }
}

// D ← D + a + b·x.
void add_linear_in_place(fem::Diagram& d, double a, double b) {
    for (fem::PolySegment& segment : d.segments) {
        // A constant or empty polynomial has no linear coefficient to add to, so it is padded
        // first; longer ones keep their higher terms.
        if (segment.coeffs.size() < 2) segment.coeffs.resize(2, 0.0);
        // The line is given in member x but the coefficients count from the segment start, so the
        // constant takes the line's value there. With a = -3, b = 2 and a segment starting at 4,
        // it grows by 5 and the slope by 2; one metre further in, the addition is 7, which is -3 +
        // 2·5.
        segment.coeffs[0] += a + b * segment.start;
        segment.coeffs[1] += b;
    }
}

// c = ∫ (factor·from + a) dt with the value `constant` at t = 0 (from padded with zeros to a
// linear polynomial first, as diagram_add_linear pads it); returns its value at t = span.
double integrate_scaled_segment(const fem::Coefficients& from, double factor, double a,
                                double start, double constant, double span,
                                fem::Coefficients& c) {
    const std::size_t n = from.size();
    const std::size_t padded = std::max<std::size_t>(n, 2);
    // c may still hold the previous segment's coefficients, as it does when the double integral
    // reuses its buffer. Every entry is overwritten below, so nothing needs clearing, but c must
    // not be the same object as from.
    c.resize(padded + 1);
    // c[k + 1] holds the term of degree k of the integrand until the division below.
    for (std::size_t k = 0; k < padded; ++k) c[k + 1] = k < n ? from[k] * factor : 0.0;
    // The very terms diagram_add_linear adds (a + 0·start and 0): they turn a −0 coefficient
    // into +0, which the stored bits keep.
    c[1] += a + 0.0 * start;
    c[2] += 0.0;
    // Dividing by the new power completes the integral. For from = {6, 4}, factor = 0.5 and a = 1
    // the integrand is {4, 2} and c becomes {constant, 4, 1}; with constant = 10 and span = 2 the
    // returned end value is 10 + 8 + 4 = 22.
    for (std::size_t k = padded; k > 0; --k) c[k] = c[k] / static_cast<double>(k);
    c[0] = constant;
    return fem::poly_eval(c, span);
}

// out = ∫ (factor·D + a) dx with the value `start_value` at x = 0.
void integral_of_scaled(const fem::Diagram& d, double factor, double a, double start_value,
                        fem::Diagram& out) {
    // out is emptied before d is read, so the two must be different diagrams.
    out.segments.clear();
    out.segments.reserve(d.segments.size());
    double running = start_value;
    for (const fem::PolySegment& segment : d.segments) {
        fem::PolySegment& r = out.segments.emplace_back();
        r.start = segment.start;
        r.end = segment.end;
        // The end value of one segment is the constant of the next, which keeps the integral
        // continuous across segment borders even where the integrand jumps.
        running = integrate_scaled_segment(segment.coeffs, factor, a, segment.start, running,
                                           segment.end - segment.start, r.coeffs);
    }
}

// out = ∫∫ (factor·D + a) dx dx with the inner integral `slope_value` and the outer one
// `start_value` at x = 0.
void double_integral_of_scaled(const fem::Diagram& d, double factor, double a,
                               double slope_value, double start_value, fem::Diagram& out) {
    out.segments.clear();
    out.segments.reserve(d.segments.size());
    // Two values are carried from segment to segment: the inner integral and the outer one. Both
    // lines stay continuous because each segment starts from the values the last one ended with.
    double slope = slope_value;
    double running = start_value;
    fem::Coefficients inner;
    for (const fem::PolySegment& segment : d.segments) {
        const double span = segment.end - segment.start;
        // inner receives the slope polynomial of this segment, with the slope at its start as the
        // constant, while slope moves on to the value at its end.
        slope = integrate_scaled_segment(segment.coeffs, factor, a, segment.start, slope, span,
                                         inner);
        fem::PolySegment& r = out.segments.emplace_back();
        r.start = segment.start;
        r.end = segment.end;
        fem::Coefficients& c = r.coeffs;
        c.resize(inner.size() + 1);
        // Second integration, term by term. A single coefficient 0.5 with factor 1, a = 0,
        // starting slope 1 and starting value 0 gives inner = {1, 0.5, 0} and c = {0, 1, 0.25, 0};
        // over a span of 2 the slope ends at 2 and the line at 3.
        for (std::size_t k = inner.size(); k-- > 0;) c[k + 1] = inner[k] / static_cast<double>(k + 1);
        c[0] = running;
        running = fem::poly_eval(c, span);
    }
}

// The deflection line of member_deflection_line into u and v.
void deflection_line_into(const fem::Diagram& n, const fem::Diagram& v, const fem::Diagram& m,
                          double ea, double ei, double thermal_strain, double thermal_curvature,
                          double shear_flexibility, bool no_bending,
                          const std::array<double, 6>& end_displacements, double length,
                          fem::Diagram& u_line, fem::Diagram& v_line) {
    // The integrated lines are fixed by the start values alone. The end values u₂ and θ₂ are not
    // imposed on them, and v₂ serves only the straight line of a member without bending.
    const auto& [u1, v1, theta1, u2, v2, theta2] = end_displacements;
    (void)u2;
    (void)theta2;
    integral_of_scaled(n, 1.0 / ea, thermal_strain, u1, u_line);
    // This case must come before any use of 1/ei, because element_constants gives a truss an ei of
    // 0.
    if (no_bending) {
        v_line = linear_diagram(v1, (v2 - v1) / length, length);
        return;
    }
    // Exact comparison is intended: element_constants passes on a plain 0 when there is no shear
    // deformation. The line then needs no separate slope diagram.
    if (shear_flexibility == 0.0) {
        double_integral_of_scaled(m, 1.0 / ei, thermal_curvature, theta1, v1, v_line);
        return;
    }
    fem::Diagram slope;
    integral_of_scaled(m, 1.0 / ei, thermal_curvature, theta1, slope);
    // The shear part changes the slope of the deflection line, not the rotation θ, so it is added
    // after the curvature has been integrated and before the second integration.
    slope = fem::diagram_add_scaled(slope, v, -shear_flexibility);
    v_line = fem::diagram_integral(std::move(slope), v1);
}

}  // namespace

fem::FemError member_missing(core::Id member_id) {
    return fem::fem_error::DoesNotExist{core::Entity{core::EntityKind::member, member_id}};
}

fem::FemResult<MemberDeflection> joined_member_deflection(
    const core::Model& model, core::Id member_id, const std::vector<fem::Diagram>& u_parts,
    const std::vector<fem::Diagram>& v_parts, const fem::Vector6& first_part_ends,
    const fem::Vector6& last_part_ends) {
    const auto member = core::member_by_id(model, member_id);
    const auto points = core::member_end_points(model, member_id);
    // Both lookups are tested before either is dereferenced; a member whose end points cannot be
    // found is reported in the same way as a missing member.
    if (!member || !points) return std::unexpected(member_missing(member_id));
    const core::Vec2 p0 = points->start;
    const core::Vec2 p1 = points->end;
    const double length = core::distance(p0.x, p0.y, p1.x, p1.y);
    // The values follow the field order of MemberDeflection, and a swap between neighbouring
    // doubles would still compile. The direction comes from the chord: a difference of (3, 4)
    // gives length 5, c = 0.6 and s = 0.8. The length must not be zero, since it divides here.
    return MemberDeflection{join_part_diagrams(u_parts, length),
                            join_part_diagrams(v_parts, length),
                            p0.x,
                            p0.y,
                            length,
                            (p1.x - p0.x) / length,
                            (p1.y - p0.y) / length,
                            {first_part_ends[0], first_part_ends[1], first_part_ends[2],
                             last_part_ends[3], last_part_ends[4], last_part_ends[5]},
                            core::member_is_truss_bar(model, member->get())};
}

ElementConstants element_constants(const fem::Element& element) {
    if (const auto* truss = std::get_if<fem::Truss>(&element)) {
        return {truss->length, truss->cos, truss->sin, truss->ea, 0.0, 0.0, true};
    }
    // An element that is not a Truss is taken to be a Frame; std::get throws for any other
    // alternative.
    const fem::FrameElement& e = std::get<fem::Frame>(element).element;
    // The element keeps EI/(G·A_s) in m²; divided by EI it is the flexibility per unit shear.
    const double phi = e.shear_flexibility == 0.0 ? 0.0 : e.shear_flexibility / e.ei;
    // phi is in 1/N: a stored value of 0.02 m² with ei = 4·10⁶ N·m² gives 5·10⁻⁹. The stored 0 is
    // passed on without dividing, as deflection_line_into tests for exactly that.
    return {e.length, e.cos, e.sin, e.ea, e.ei, phi, false};
}

std::map<core::Id, const fem::ElementEndForces*> end_forces_by_member(
    const fem::CaseSolution& solution) {
    // The pointers lead into solution.element_forces, so the map is valid only while the solution
    // lives and that vector is not changed.
    std::map<core::Id, const fem::ElementEndForces*> records;
    for (const fem::ElementEndForces& record : solution.element_forces) {
        // try_emplace leaves an existing entry alone, which is what makes the first record of an
        // id win.
        records.try_emplace(record.member_id, &record);
    }
    return records;
}

namespace {

// The end-force record of a member: the first one of its id in the solution. Elements come in
// ascending member id with one record each, so the records are searched in place when their
// ids ascend strictly; otherwise they are indexed once.
class EndForceLookup {
public:
    explicit EndForceLookup(const fem::CaseSolution& solution) : records_(solution.element_forces) {
        // Looks for a neighbouring pair that is equal or falling. Ids 1, 2, 5 have none and need
        // no index; 1, 2, 2 do, since a repeated id breaks the strict order. An empty list counts
        // as ascending.
        const bool ascending = std::ranges::adjacent_find(records_, [](const auto& a, const auto& b) {
                                   return a.member_id >= b.member_id;
                               }) == records_.end();
        if (!ascending) index_ = end_forces_by_member(solution);
    }

    // `position` is the element's place in element order: with one record per element, its
    // record stands there.
    const fem::ElementEndForces* find(core::Id id, std::size_t position) const {
        // Constant-time path for the usual case of records lined up with elements. The id is still
        // compared, so a shifted or missing record falls through to the search instead of
        // returning another member's forces.
        if (!index_ && position < records_.size() && records_[position].member_id == id) {
            return &records_[position];
        }
        if (index_) {
            const auto it = index_->find(id);
            return it == index_->end() ? nullptr : it->second;
        }
        // The binary search relies on the order checked in the constructor. It stops at the first
        // id not below the wanted one, hence the comparison before the record is returned.
        const auto it = std::ranges::lower_bound(records_, id, {}, &fem::ElementEndForces::member_id);
        return it == records_.end() || it->member_id != id ? nullptr : &*it;
    }

private:
    // A reference, not a copy: the solution must outlive this lookup, and the pointers handed out
    // by find depend on it too.
    const std::vector<fem::ElementEndForces>& records_;
    std::optional<std::map<core::Id, const fem::ElementEndForces*>> index_;
};

}  // namespace

MemberStartPoints::MemberStartPoints(const core::Model& model,
                                     const std::vector<fem::Element>& elements) {
    const core::NodeLookup nodes(model);
    // Elements and model members both ascend by id, so the members are walked alongside.
    auto member_it = model.members.begin();
    entries_.reserve(elements.size());
    for (const fem::Element& element : elements) {
        // The entry is added before anything is looked up, so entry i belongs to element i even
        // when its member or nodes are missing; such an entry keeps found = false.
        Entry& entry = entries_.emplace_back();
        entry.member = fem::element_member_id(element);
        // Restarts the walk when it has already passed the wanted id or run off the end. With
        // members 1, 2, 3 and elements 1, 3, 2, the walk stands at 3 when 2 is asked for, so it
        // goes back to the front. Order thus affects only the cost, not the outcome.
        if (member_it == model.members.end() || member_it->first > entry.member) {
            member_it = model.members.begin();
        }
        while (member_it != model.members.end() && member_it->first < entry.member) ++member_it;
        if (member_it == model.members.end() || member_it->first != entry.member) continue;
        const core::Node* start = nodes.find(member_it->second.start_node);
        const core::Node* end = nodes.find(member_it->second.end_node);
        // The end node is required although only the start is stored; member_results relies on
        // this to reject a member that lacks either node.
        if (start == nullptr || end == nullptr) continue;
        entry.start = {start->x, start->y};
        entry.found = true;
    }
}

// Compares member ids and their order, not coordinates. Points passed on for reuse must therefore
// come from a model whose nodes have not moved since.
bool MemberStartPoints::covers(const std::vector<fem::Element>& elements) const {
    if (elements.size() != entries_.size()) return false;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        if (fem::element_member_id(elements[i]) != entries_[i].member) return false;
    }
    return true;
}

fem::FemResult<MemberResults> member_results(const core::Model& model,
                                             const std::vector<fem::Element>& elements,
                                             const fem::CaseSolution& solution,
                                             std::vector<fem::ElementLoads>* load_functions,
                                             const MemberStartPoints* starts) {
    // A list of any other length is ignored and the load functions are derived here. Only the
    // count is compared, so the caller must make sure the entries belong to this solution.
    const bool kept = load_functions != nullptr && load_functions->size() == elements.size();
    std::optional<fem::MemberLoadIndex> loads;
    if (!kept) loads.emplace(solution.member_loads);
    const EndForceLookup records(solution);
    std::optional<MemberStartPoints> own;
    // Both branches yield an existing object, so nothing is copied. own is declared outside the
    // expression because points may refer to it throughout the loop.
    const MemberStartPoints& points =
        starts != nullptr && starts->covers(elements) ? *starts : own.emplace(model, elements);

    MemberResults out;
    out.end_forces.reserve(elements.size());
    out.diagrams.reserve(elements.size());
    out.deflections.reserve(elements.size());
    fem::ElementLoads derived;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const fem::Element& element = elements[i];
        const core::Id id = fem::element_member_id(element);
        const ElementConstants k = element_constants(element);
        const fem::ElementEndForces* found = records.find(id, i);
        if (found == nullptr) return std::unexpected(member_missing(id));
        const fem::ElementEndForces& record = *found;

        // derived is one buffer for all elements. Its diagrams are moved out further down, so it
        // has to be filled again on every pass before load is read.
        if (!kept) fem::load_diagrams_into(k.length, loads->pieces_of(id), derived);
        fem::ElementLoads& load = kept ? (*load_functions)[i] : derived;

        const core::Vec2* start = points.at(i);
        if (start == nullptr) return std::unexpected(member_missing(id));

        const double fx1 = record.end_forces[0];
        const double fy1 = record.end_forces[1];
        const double m1 = record.end_forces[2];

        MemberEndForces forces{};
        std::copy(record.end_forces.begin(), record.end_forces.end(), forces.begin());
        // The first six places hold the end forces and the section forces follow from index 6, as
        // laid out for MemberEndForces.
        std::copy(record.section_forces.begin(), record.section_forces.end(), forces.begin() + 6);
        std::array<double, 6> ends{};
        std::copy(record.end_displacements.begin(), record.end_displacements.end(), ends.begin());

        // Elements come in ascending member id, so every entry goes at the end of its table;
        // the records are filled where they stay, not moved there.
        out.end_forces.emplace_hint(out.end_forces.end(), id, forces);
        MemberForceDiagrams& d = out.diagrams.emplace_hint(out.diagrams.end(), id)->second;
        // N = −Fx₁ − A(x), V = Fy₁ + S(x), M = −M₁ + Fy₁·x + R(x).
        d.n = std::move(load.axial);
        // Negate first, then add the start force; the other order would flip the sign of Fx₁ as
        // well. With A = 2x and Fx₁ = 3 this gives -3 - 2x, not 3 - 2x.
        scale_in_place(d.n, -1.0);
        add_linear_in_place(d.n, -fx1, 0.0);
        d.v = std::move(load.transverse);
        add_linear_in_place(d.v, fy1, 0.0);
        d.m = std::move(load.moment);
        // Example on 4 m with M₁ = 0, Fy₁ = 10, S = -5x and R = -2.5x²: V becomes 10 - 5x, zero at
        // x = 2, and M becomes 10x - 2.5x², which reaches 10 there.
        add_linear_in_place(d.m, -m1, fy1);
        d.length = k.length;

        MemberDeflection& deflection =
            out.deflections.emplace_hint(out.deflections.end(), id)->second;
        // Reads the finished N, V and M, not the load functions, whose diagrams have been moved
        // away by now. The thermal strain and curvature are separate fields of load that those
        // moves leave untouched.
        deflection_line_into(d.n, d.v, d.m, k.ea, k.ei, load.thermal_strain,
                             load.thermal_curvature, k.shear_flexibility, k.no_bending, ends,
                             k.length, deflection.u, deflection.v);
        deflection.x0 = start->x;
        deflection.y0 = start->y;
        deflection.length = k.length;
        deflection.c = k.c;
        deflection.s = k.s;
        deflection.end_displacements = ends;
        deflection.no_bending = k.no_bending;
    }
    // Once emptied, the list no longer matches a non-empty set of elements, so passing it again
    // unfilled makes the next call derive its own load functions.
    if (kept) load_functions->clear();  // taken over: nothing in it is whole any more
    return out;
}

DeflectionLine member_deflection_line(const fem::Diagram& n, const fem::Diagram& v,
                                      const fem::Diagram& m, double ea, double ei,
                                      double thermal_strain, double thermal_curvature,
                                      double shear_flexibility, bool no_bending,
                                      const std::array<double, 6>& end_displacements,
                                      double length) {
    DeflectionLine line;
    deflection_line_into(n, v, m, ea, ei, thermal_strain, thermal_curvature, shear_flexibility,
                         no_bending, end_displacements, length, line.u, line.v);
    return line;
}

DeflectionLine hermite_deflection(const std::array<double, 6>& end_displacements, double length,
                                  bool no_bending) {
    const auto& [u1, v1, theta1, u2, v2, theta2] = end_displacements;
    const double l = length;
    DeflectionLine line;
    // Unlike the integrated line, this shape uses the displacements of both ends and knows nothing
    // of loads or temperature between them.
    line.u = linear_diagram(u1, (u2 - u1) / l, l);
    if (no_bending) {
        line.v = linear_diagram(v1, (v2 - v1) / l, l);
        return line;
    }
    // a2 and a3 are chosen so that the cubic meets v₂ and θ₂ at the far end. For v₁ = θ₁ = θ₂ = 0,
    // v₂ = 1 and l = 2 they are 0.75 and -0.25: at x = 2 the value is 3 - 2 = 1 and the slope 3 -
    // 3 = 0.
    const double a2 = (-3.0 * v1 - 2.0 * theta1 * l + 3.0 * v2 - theta2 * l) / (l * l);
    const double a3 = (2.0 * v1 + theta1 * l - 2.0 * v2 + theta2 * l) / (l * l * l);
    line.v = fem::single_segment_diagram(l, {v1, theta1, a2, a3});
    return line;
}

fem::Diagram join_part_diagrams(const std::vector<fem::Diagram>& parts, double length) {
    // A lone part is returned as it is, without fitting its end to length. No parts at all give a
    // diagram without segments.
    if (parts.size() == 1) return parts.front();
    fem::Diagram joined;
    const double n = static_cast<double>(parts.size());
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // Borders are computed from the index rather than summed up, and the upper border of one
        // part uses the same expression as the lower border of the next, so no gap or overlap
        // arises from rounding.
        const double lower = length * static_cast<double>(i) / n;
        const double upper =
            i + 1 == parts.size() ? length : length * static_cast<double>(i + 1) / n;
        const fem::Segments& segments = parts[i].segments;
        for (std::size_t j = 0; j < segments.size(); ++j) {
            fem::PolySegment segment = segments[j];
            // Only the borders move; the coefficients count from the segment start and stay valid.
            // For length 6 and three parts, the segments [0, 1] and [1, 2] of the middle part
            // become [2, 3] and [3, 4]. The outer borders are set to those of the part exactly.
            segment.start = j == 0 ? lower : segment.start + lower;
            segment.end =
                j + 1 == segments.size() ? upper : std::min(segment.end + lower, upper);
            joined.segments.push_back(std::move(segment));
        }
    }
    return joined;
}

std::pair<double, double> member_local_displacement_at(const MemberDeflection& deflection,
                                                       double x) {
    // A position before the start or past the end takes the displacement of that end. The length
    // must not be negative, as std::clamp needs ordered bounds.
    const double at = std::clamp(x, 0.0, deflection.length);
    const std::optional<double> u = fem::diagram_value_at(deflection.u, at);
    const std::optional<double> v = fem::diagram_value_at(deflection.v, at);
    return {u.value_or(nan), v.value_or(nan)};
}

std::pair<double, double> member_global_displacement_at(const MemberDeflection& deflection,
                                                        double x) {
    const auto [u, v] = member_local_displacement_at(deflection, x);
    // Rotates from member axes to global axes. For a vertical member with c = 0 and s = 1, local
    // (1, 2) becomes global (-2, 1).
    return {u * deflection.c - v * deflection.s, u * deflection.s + v * deflection.c};
}

std::vector<DeflectionSample> member_deflection_samples(const MemberDeflection& deflection,
                                                        std::size_t n) {
    // At least one interval is kept, so n = 0 still samples both ends and the division by count is
    // defined. For n = 4 and a length of 6 the positions are 0, 1.5, 3, 4.5 and 6.
    const std::size_t count = std::max<std::size_t>(n, 1);
    std::vector<DeflectionSample> samples;
    samples.reserve(count + 1);
    for (std::size_t j = 0; j <= count; ++j) {
        // The last position is taken from the length itself, since the quotient could miss it by a
        // rounding error.
        const double x = j == count ? deflection.length
                                    : deflection.length * static_cast<double>(j) /
                                          static_cast<double>(count);
        const auto [dx, dy] = member_global_displacement_at(deflection, x);
        samples.push_back({deflection.x0 + deflection.c * x, deflection.y0 + deflection.s * x,
                           dx, dy, x});
    }
    return samples;
}

}  // namespace quillbeam::analysis
