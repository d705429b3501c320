/*
 * Integrates the loads of an element in closed form and turns the integrals into end forces. The
 * load positions cut the length into intervals; over each one the axial, transverse and moment
 * functions are polynomials, and running values carry them from one interval to the next. The
 * fixed-end forces then need only integrals and end totals of these diagrams. For a frame,
 * released components are condensed out before the forces are negated and rotated into global
 * nodal loads. Once the nodal displacements are known, the same loads serve again to recover the
 * displacements at released ends.
 */
#include "fem/src/member_loads/mod.hpp"

#include <algorithm>
#include <cmath>

#include "fem/src/elements/releases.hpp"

namespace quillbeam::fem {
namespace {

// Breakpoints closer than this share of L count as one.
constexpr double breakpoint_share = 1e-12;

// The point loads gathered at one breakpoint. m is the step in R, so it holds the applied moments
// with their sign reversed.
struct Jump {
    double fx = 0.0, fy = 0.0, m = 0.0;
};

// The breakpoint nearest to x; the lower one on a tie.
std::size_t nearest_breakpoint(std::span<const double> breaks, double x) {
    // The first breakpoint not below x; this needs breaks to be sorted and not empty.
    const auto upper = std::lower_bound(breaks.begin(), breaks.end(), x);
    if (upper == breaks.begin()) return 0;
    // A position beyond the last breakpoint goes to the end node, as one before the first goes to
    // the start.
    if (upper == breaks.end()) return breaks.size() - 1;
    const auto i = static_cast<std::size_t>(upper - breaks.begin());
    // With breaks 0, 2, 5 and x = 3, upper is the 5 and i is 2; 3 - 2 = 1 is not more than 5 - 3 =
    // 2, so the result is 1.
    return (x - breaks[i - 1]) <= (breaks[i] - x) ? i - 1 : i;
}

using Local6 = Eigen::Matrix<double, 6, 1>;

// Copies the six values into an Eigen vector for matrix products.
Local6 as_local(const Vector6& v) { return Local6(v.data()); }

// The transverse part is a simple span. For L = 4 and fy = -8 at x = 1, total_moment is -8 · 3 =
// -24, so the start carries 6 and the end -6 + 8 = 2. Thermal curvature is not used, since a bar
// with free end rotations bends without end forces.
Vector6 truss_fixed_end_forces(const Truss& truss, const ElementLoads& loads) {
    const double l = truss.length;
    const double g = loads.total_moment;  // moment of the transverse loads about the end node
    // Follows from zero elongation: thermal strain and the axial force, integrated over the
    // length, must cancel. Heating alone gives +EA·ε at the start and -EA·ε at the end, which is
    // compression.
    const double f1x = truss.ea * loads.thermal_strain - diagram_definite_integral(loads.axial) / l;
    const double f1y = -g / l;
    return {f1x, f1y, 0.0, -f1x - loads.total_axial, g / l - loads.total_transverse, 0.0};
}

// Most members carry no load or one that spans them, so the lists stay inline.
using Breakpoints = InlineVector<double, 8>;

// The breakpoints of load_breakpoints into `breaks`.
void collect_breakpoints(double length, const std::vector<LoadPiece>& pieces, Breakpoints& breaks) {
    Breakpoints positions;
    const auto add = [&](double p) {
        // Keeps only positions strictly inside, so 0 and L never appear twice. A position dropped
        // here loses no load, because nearest_breakpoint later assigns it to an end.
        if (p > length * breakpoint_share && p < length * (1.0 - breakpoint_share)) {
            positions.push_back(p);
        }
    };
    for (const LoadPiece& piece : pieces) {
        if (const auto* d = std::get_if<load_piece::Distributed>(&piece)) {
            add(d->start);
            add(d->end);
        } else if (const auto* f = std::get_if<load_piece::PointForce>(&piece)) {
            add(f->position);
        } else if (const auto* m = std::get_if<load_piece::PointMoment>(&piece)) {
            add(m->position);
        }
    }
    // The merge below compares each position only with the last one kept, so they must ascend.
    std::sort(positions.begin(), positions.end());
    breaks = {0.0};
    for (const double p : positions) {
        if (p - breaks.back() > length * breakpoint_share) breaks.push_back(p);
    }
    // Needs no distance check, as add already refused positions near L. There are thus at least
    // two breakpoints and at least one interval.
    breaks.push_back(length);
}

}  // namespace

std::vector<double> load_breakpoints(double length, const std::vector<LoadPiece>& pieces) {
    Breakpoints breaks;
    collect_breakpoints(length, pieces, breaks);
    // The braces pick the iterator-range constructor, since a pointer does not convert to double.
    return {breaks.begin(), breaks.end()};
}

DistributedLoadAt distributed_load_at(const std::vector<LoadPiece>& pieces, double x0, double x) {
    DistributedLoadAt q;
    for (const LoadPiece& piece : pieces) {
        const auto* d = std::get_if<load_piece::Distributed>(&piece);
        // Strict coverage also means end > start, so the divisions by span below are never by
        // zero.
        if (d == nullptr || !(d->start < x && x < d->end)) continue;
        const double span = d->end - d->start;
        const double gx = (d->qx_end - d->qx_start) / span;
        const double gy = (d->qy_end - d->qy_start) / span;
        // The value is taken at x0, not at x. A load from 0 at 2 m to 12 at 6 m has slope 3; for
        // an interval starting at 4 m it gives value 6 and slope 3. Overlapping pieces add up.
        q.qx.value += d->qx_start + (x0 - d->start) * gx;
        q.qx.slope += gx;
        q.qy.value += d->qy_start + (x0 - d->start) * gy;
        q.qy.slope += gy;
    }
    return q;
}

ElementLoads load_diagrams(double length, const std::vector<LoadPiece>& pieces) {
    ElementLoads loads;
    load_diagrams_into(length, pieces, loads);
    return loads;
}

void load_diagrams_into(double length, const std::vector<LoadPiece>& pieces, ElementLoads& loads) {
    Breakpoints breaks;
    collect_breakpoints(length, pieces, breaks);
    // One entry per breakpoint, with the same index as breaks.
    InlineVector<Jump, 8> jumps(breaks.size(), Jump{});
    // Every other field is assigned below.
    loads.axial.segments.clear();
    loads.transverse.segments.clear();
    loads.moment.segments.clear();
    // Thermal pieces are summed into these two, so values from an earlier use must go first.
    loads.thermal_strain = 0.0;
    loads.thermal_curvature = 0.0;
    loads.length = length;
    for (const LoadPiece& piece : pieces) {
        if (const auto* f = std::get_if<load_piece::PointForce>(&piece)) {
            // Searches for the nearest breakpoint because merging may have removed the exact
            // position.
            Jump& j = jumps[nearest_breakpoint(breaks, f->position)];
            j.fx += f->fx;
            j.fy += f->fy;
        } else if (const auto* m = std::get_if<load_piece::PointMoment>(&piece)) {
            // Subtracted because R falls by mz where a counterclockwise moment acts.
            jumps[nearest_breakpoint(breaks, m->position)].m -= m->mz;
        } else if (const auto* t = std::get_if<load_piece::Thermal>(&piece)) {
            loads.thermal_strain += t->strain;
            loads.thermal_curvature += t->curvature;
        }
    }

    const std::size_t intervals = breaks.size() - 1;
    loads.axial.segments.reserve(intervals);
    loads.transverse.segments.reserve(intervals);
    loads.moment.segments.reserve(intervals);
    double a = 0.0, s = 0.0, r = 0.0;  // running A, S, R at the interval start
    for (std::size_t k = 0; k < intervals; ++k) {
        const double b0 = breaks[k];
        const double b1 = breaks[k + 1];
        const double span = b1 - b0;
        const DistributedLoadAt q = distributed_load_at(pieces, b0, 0.5 * (b0 + b1));
        // Jumps enter at the start of their interval, so a segment includes the point loads at its
        // own left end.
        const double a0 = a + jumps[k].fx;
        const double s0 = s + jumps[k].fy;
        Coefficients ca{a0, q.qx.value, q.qx.slope / 2.0};
        Coefficients cs{s0, q.qy.value, q.qy.slope / 2.0};
        // The integral of S over t = x - b0, hence the divisors 2 and 6. A uniform qy of -3 over 4
        // m gives S = -3t and R = -1.5t², ending at -12 and -24.
        Coefficients cr{r + jumps[k].m, s0, q.qy.value / 2.0, q.qy.slope / 6.0};
        // The end values start the next interval. They must be read before the coefficients are
        // moved into the segments.
        a = poly_eval(ca, span);
        s = poly_eval(cs, span);
        r = poly_eval(cr, span);
        loads.axial.segments.push_back({std::move(ca), b0, b1});
        loads.transverse.segments.push_back({std::move(cs), b0, b1});
        loads.moment.segments.push_back({std::move(cr), b0, b1});
    }
    // Loads at x = L belong to no interval, so they appear in the totals but not in the last
    // segment.
    loads.total_axial = a + jumps.back().fx;
    loads.total_transverse = s + jumps.back().fy;
    loads.total_moment = r + jumps.back().m;
}

Vector6 frame_fixed_end_forces(const FrameElement& e, const ElementLoads& loads) {
    const double l = e.length;
    const double s = e.shear_flexibility;
    const double ia = diagram_definite_integral(loads.axial);
    const double is = diagram_definite_integral(loads.transverse);
    const double ir = diagram_definite_integral(loads.moment);
    const double iir = diagram_second_integral(loads.moment);

    const double n1 = e.ea * loads.thermal_strain - ia / l;
    // v1 and m1 together make the end deflection and end rotation zero. For qy = -12, L = 2 and s
    // = 0, the integrals ir = -16 and iir = -8 give v1 = 8 / (8/12) = 12 and m1 = -8 + 12 = 4.
    const double v1 = -(s * is + (l / 2.0) * ir - iir) / (l * s + l * l * l / 12.0);
    const double m1 = e.ei * loads.thermal_curvature + ir / l + (l / 2.0) * v1;
    // The end-node entries follow from equilibrium with the load totals; in the example above they
    // are 12 and 2 · 12 - 4 - 24 = -4.
    Vector6 f{n1, v1, m1, -n1 - loads.total_axial, -v1 - loads.total_transverse,
              l * v1 - m1 + loads.total_moment};

    if (has_imperfection_effect(e)) {
        // The initial displacements act through the geometric stiffness at the element's current
        // axial force, so this part changes whenever that force does.
        const Local6 g = geometric_stiffness(e, e.axial_force) * as_local(e.initial_displacements);
        for (std::size_t i = 0; i < 6; ++i) f[i] += g(static_cast<Eigen::Index>(i));
    }
    return f;
}

Vector6 element_fixed_end_forces(const Element& element, const ElementLoads& loads) {
    if (const auto* truss = std::get_if<Truss>(&element)) {
        return truss_fixed_end_forces(*truss, loads);
    }
    return frame_fixed_end_forces(std::get<Frame>(element).element, loads);
}

Vector6 condensed_fixed_end_forces(const FrameElement& element, const ElementLoads& loads) {
    const Vector6 f = frame_fixed_end_forces(element, loads);
    auto condensation = condense_releases(element);
    // Two layers are tested: whether condensation gave a result, and whether that result holds
    // any. Without either, the fully fixed forces are returned.
    if (!condensation || !*condensation) return f;
    const Condensation& c = **condensation;

    const SmallVector x = solve_released(c, small_gather(f, c.released));
    // Subtracts what the released ends pass on as they move. With EI = 1 and the end moment
    // released in the example above, x = -4 / 2 = -2 and the start force becomes 12 - 1.5 · (-2) =
    // 15.
    const SmallVector reduced = small_gather(f, c.kept) - small_block(c.stiffness, c.kept, c.released) * x;
    Vector6 result{};
    for (std::size_t i = 0; i < c.kept.size(); ++i) {
        result[c.kept[i]] = reduced(static_cast<Eigen::Index>(i));
    }
    return result;
}

Vector6 released_end_displacements(const FrameElement& element, const ElementLoads& loads,
                                   const Vector6& local_displacements) {
    auto condensation = condense_releases(element);
    if (!condensation || !*condensation) return local_displacements;
    const Condensation& c = **condensation;

    // Takes the uncondensed forces: the condensed ones are already zero in the released entries,
    // which are the ones needed here.
    const Vector6 f = frame_fixed_end_forces(element, loads);
    const SmallVector rhs = small_block(c.stiffness, c.released, c.kept) *
                                small_gather(local_displacements, c.kept) +
                            small_gather(f, c.released);
    // Solves for the released displacements at which their end forces, from stiffness and loads
    // together, are zero. The kept entries pass through unchanged.
    const SmallVector x = -solve_released(c, rhs);
    Vector6 result = local_displacements;
    for (std::size_t i = 0; i < c.released.size(); ++i) {
        result[c.released[i]] = x(static_cast<Eigen::Index>(i));
    }
    return result;
}

std::vector<double> element_equivalent_loads(const Element& element, const ElementLoads& loads) {
    std::array<double, 6> values{};
    const std::size_t count = element_equivalent_loads_into(element, loads, values);
    // Cuts the array to the entries in use, so a truss does not return its two padding zeros.
    return {values.begin(), values.begin() + static_cast<std::ptrdiff_t>(count)};
}

std::size_t element_equivalent_loads_into(const Element& element, const ElementLoads& loads,
                                          std::array<double, 6>& values) {
    // Rotates local components by the element's direction: for a vertical element, c = 0 and s =
    // 1, a local (0, 5) becomes (-5, 0).
    const auto to_global = [](double c, double s, double fx, double fy) {
        return std::pair{c * fx - s * fy, s * fx + c * fy};
    };
    if (const auto* truss = std::get_if<Truss>(&element)) {
        const Vector6 f = truss_fixed_end_forces(*truss, loads);
        // Negated because fixed-end forces act on the element, while the nodes receive the
        // opposite.
        const auto [x1, y1] = to_global(truss->cos, truss->sin, -f[0], -f[1]);
        const auto [x2, y2] = to_global(truss->cos, truss->sin, -f[3], -f[4]);
        values = {x1, y1, x2, y2, 0.0, 0.0};
        return 4;
    }
    const FrameElement& e = std::get<Frame>(element).element;
    const Vector6 f = condensed_fixed_end_forces(e, loads);
    const auto [x1, y1] = to_global(e.cos, e.sin, -f[0], -f[1]);
    const auto [x2, y2] = to_global(e.cos, e.sin, -f[3], -f[4]);
    // Moments are only negated, since a rotation within the plane leaves Mz as it is. Released
    // entries are zero and put no load on their node.
    values = {x1, y1, -f[2], x2, y2, -f[5]};
    return 6;
}

}  // namespace quillbeam::fem
