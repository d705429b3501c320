/*
 * Evaluates, combines, integrates and searches piecewise polynomials one segment at a time. An x
 * along the member has the segment's start subtracted before poly_eval, and the root finder's
 * local results get it added back. Integration carries a running value from one segment into the
 * next, so the segments must be in order. The overloads that take a const diagram and share a name
 * with an in-place one copy it and pass the copy on. No state outlives a call.
 */
#include "fem/src/polynomial/mod.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "fem/src/total_order.hpp"

namespace quillbeam::fem {
namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// [constant, c₀/1, c₁/2, …] in place.
void integrate_in_place(Coefficients& c, double constant) {
    const std::size_t n = c.size();
    c.resize(n + 1);
    // Runs from the highest power down, because c[k + 1] is written from c[k]; upwards, a quotient
    // would overwrite the next coefficient before it was read. {2, 6} with constant 1 becomes {1,
    // 2, 3}.
    for (std::size_t k = n; k-- > 0;) c[k + 1] = c[k] / static_cast<double>(k + 1);
    c[0] = constant;
}

// The coefficients of the first segment with start ≤ x ≤ end, re-expressed in powers of
// (x′ − x0) by repeated synthetic division; empty when no segment covers x.
Coefficients poly_about(const Diagram& diagram, double x, double x0) {
    for (const PolySegment& segment : diagram.segments) {
        // The negated test also skips the segment when x is NaN. Both ends count here, so on a
        // shared boundary the earlier segment wins, whereas diagram_value_at takes the later one.
        if (!(segment.start <= x && x <= segment.end)) continue;
        Coefficients c = segment.coeffs;
        const double h = x0 - segment.start;
        if (h != 0.0 || std::isnan(h)) {
            const std::size_t n = c.size();
            for (std::size_t j = 0; j < n; ++j) {
                // Pass j makes c[j] final. With h = 1, {1, 2, 3} turns into {6, 5, 3} and then {6,
                // 8, 3}, which is 6 + 8s + 3s² for s = t − 1.
                for (std::size_t k = n - 1; k > j; --k) c[k - 1] = c[k] * h + c[k - 1];
            }
        }
        return c;
    }
    return {};
}

double segment_value(const PolySegment& segment, double x) {
    return poly_eval(segment.coeffs, x - segment.start);
}

// Compares the ends of each segment and the points where its slope changes sign. `better` must be
// strict, so that an equal value leaves the earlier candidate in place. A NaN best gives way to
// the next candidate, while a NaN value cannot displace a number.
template <typename Better>
DiagramPoint diagram_extreme(const Diagram& diagram, Better better) {
    DiagramPoint best{nan, nan};
    std::vector<double> candidates;
    for (const PolySegment& segment : diagram.segments) {
        candidates.assign({segment.start, segment.end});
        shift_roots_into(poly_critical_points(segment.coeffs, segment.end - segment.start),
                         segment.start, candidates);
        for (const double x : candidates) {
            const double value = segment_value(segment, x);
            if (std::isnan(best.second) || better(value, best.second)) best = {x, value};
        }
    }
    return best;
}

}  // namespace

double poly_eval(std::span<const double> coeffs, double t) {
    double value = 0.0;
    for (std::size_t k = coeffs.size(); k-- > 0;) value = value * t + coeffs[k];
    return value;
}

std::vector<double> poly_integral(std::span<const double> coeffs, double constant) {
    Coefficients c(coeffs);
    integrate_in_place(c, constant);
    return {c.begin(), c.end()};
}

std::vector<double> poly_derivative(std::span<const double> coeffs) {
    std::vector<double> result;
    if (coeffs.size() < 2) return result;
    result.reserve(coeffs.size() - 1);
    for (std::size_t k = 1; k < coeffs.size(); ++k) {
        result.push_back(static_cast<double>(k) * coeffs[k]);
    }
    return result;
}

Diagram single_segment_diagram(double length, Coefficients coeffs) {
    return Diagram{{PolySegment{std::move(coeffs), 0.0, length}}};
}

std::optional<double> diagram_value_at(const Diagram& diagram, double x) {
    if (diagram.segments.empty() || std::isnan(x)) return std::nullopt;
    const PolySegment& last = diagram.segments.back();
    // The search below leaves out a segment's end, so the diagram's last x is answered first. With
    // segments 0 to 2 and 2 to 5, x = 2 and x = 5 both read the second, and x = 6 gives nothing.
    if (x == last.end) return segment_value(last, x);
    for (const PolySegment& segment : diagram.segments) {
        if (segment.start <= x && x < segment.end) return segment_value(segment, x);
    }
    return std::nullopt;
}

double diagram_start_value(const Diagram& diagram) {
    if (diagram.segments.empty()) return nan;
    return poly_eval(diagram.segments.front().coeffs, 0.0);
}

double diagram_end_value(const Diagram& diagram) {
    if (diagram.segments.empty()) return nan;
    const PolySegment& last = diagram.segments.back();
    return poly_eval(last.coeffs, last.end - last.start);
}

std::vector<DiagramPoint> diagram_samples(const Diagram& diagram, std::size_t n) {
    const std::size_t m = std::max<std::size_t>(n, 1);
    std::vector<DiagramPoint> samples;
    samples.reserve(diagram.segments.size() * (m + 1));
    for (const PolySegment& segment : diagram.segments) {
        const double span = segment.end - segment.start;
        for (std::size_t j = 0; j <= m; ++j) {
            // The last point takes segment.end itself, since start plus span can miss it by
            // rounding. With n = 2, a segment from 1 to 3 gives x = 1, 2 and 3.
            const double x = j < m ? segment.start + span * (static_cast<double>(j) /
                                                             static_cast<double>(m))
                                   : segment.end;
            samples.emplace_back(x, segment_value(segment, x));
        }
    }
    return samples;
}

Diagram diagram_derivative(const Diagram& diagram) {
    Diagram result = diagram;
    for (PolySegment& segment : result.segments) {
        Coefficients& c = segment.coeffs;
        if (c.size() < 2) {
            c = {0.0};
            continue;
        }
        // Upwards is the right order here: c[k] is read before the next step overwrites it. {1, 2,
        // 3} becomes {2, 6}, and the resize drops the leftover top entry.
        for (std::size_t k = 1; k < c.size(); ++k) c[k - 1] = static_cast<double>(k) * c[k];
        c.resize(c.size() - 1);
    }
    return result;
}

Diagram diagram_scaled(const Diagram& diagram, double factor) {
    return diagram_scaled(Diagram(diagram), factor);
}

Diagram diagram_scaled(Diagram&& diagram, double factor) {
    for (PolySegment& segment : diagram.segments) {
        for (double& c : segment.coeffs) c *= factor;
    }
    return std::move(diagram);
}

Diagram diagram_add_linear(const Diagram& diagram, double a, double b) {
    return diagram_add_linear(Diagram(diagram), a, b);
}

Diagram diagram_add_linear(Diagram&& diagram, double a, double b) {
    for (PolySegment& segment : diagram.segments) {
        if (segment.coeffs.size() < 2) segment.coeffs.resize(2, 0.0);
        // In local terms a + b·x is (a + b·start) + b·t. For a = 1, b = 2 and start = 3, the
        // constant grows by 7 and the slope by 2.
        segment.coeffs[0] += a + b * segment.start;
        segment.coeffs[1] += b;
    }
    return std::move(diagram);
}

Diagram diagram_add_scaled(const Diagram& a, const Diagram& b, double factor) {
    std::vector<double> breaks;
    breaks.reserve(2 * (a.segments.size() + b.segments.size()));
    for (const Diagram* d : {&a, &b}) {
        for (const PolySegment& segment : d->segments) {
            breaks.push_back(segment.start);
            breaks.push_back(segment.end);
        }
    }
    std::sort(breaks.begin(), breaks.end(), [](double x, double y) {
        return total_order_key(x) < total_order_key(y);
    });
    breaks.erase(std::unique(breaks.begin(), breaks.end(),
                             [](double x, double y) { return x == y; }),
                 breaks.end());

    Diagram result;
    for (std::size_t i = 0; i + 1 < breaks.size(); ++i) {
        const double x0 = breaks[i];
        const double x1 = breaks[i + 1];
        if (!(x1 > x0)) continue;
        // Looking up the midpoint makes poly_about pick the segment that spans this stretch, not a
        // neighbour that merely touches x0.
        const double mid = 0.5 * (x0 + x1);
        Coefficients ca = poly_about(a, mid, x0);
        const Coefficients cb = poly_about(b, mid, x0);
        // A diagram without a segment here gives an empty list, which counts as zero. With a from
        // 0 to 4 and b from 1 to 3, b adds nothing to the stretches 0 to 1 and 3 to 4.
        if (ca.size() < cb.size()) ca.resize(cb.size(), 0.0);
        for (std::size_t j = 0; j < cb.size(); ++j) ca[j] += factor * cb[j];
        result.segments.push_back(PolySegment{std::move(ca), x0, x1});
    }
    return result;
}

Diagram diagram_integral(const Diagram& diagram, double start_value) {
    return diagram_integral(Diagram(diagram), start_value);
}

Diagram diagram_integral(Diagram&& diagram, double start_value) {
    double running = start_value;
    for (PolySegment& segment : diagram.segments) {
        integrate_in_place(segment.coeffs, running);
        // The coefficients are the antiderivative by now, so this is its value at the segment's
        // end and the next segment's constant. From 1, a value of 2 over length 3 leads to 7.
        running = poly_eval(segment.coeffs, segment.end - segment.start);
    }
    return std::move(diagram);
}

namespace {

// `running` plus the integral of c over [0, t]: the end value of the antiderivative, without
// building it.
double add_segment_integral(const Coefficients& c, double t, double running) {
    double value = 0.0;
    // The same divisions and Horner steps as integrate_in_place followed by poly_eval, with
    // `running` in place of the constant; change one without the other and the last bits may
    // differ. {2, 6} with t = 2 and running = 1 gives 3, 8 and then 17.
    for (std::size_t k = c.size(); k-- > 0;) value = value * t + c[k] / static_cast<double>(k + 1);
    return value * t + running;
}

}  // namespace

double diagram_definite_integral(const Diagram& diagram) {
    if (diagram.segments.empty()) return nan;
    double running = 0.0;
    for (const PolySegment& segment : diagram.segments) {
        running = add_segment_integral(segment.coeffs, segment.end - segment.start, running);
    }
    return running;
}

double diagram_second_integral(const Diagram& diagram) {
    if (diagram.segments.empty()) return nan;
    double start_value = 0.0;  // the first integral at the segment's start
    double running = 0.0;
    Coefficients c;
    for (const PolySegment& segment : diagram.segments) {
        // The segment as diagram_integral turns it.
        c = segment.coeffs;
        // From here c is the first integral, built on the old start_value before that is renewed
        // below. A constant 2 over length 3 leaves 6 in start_value and 9 in running.
        integrate_in_place(c, start_value);
        const double t = segment.end - segment.start;
        start_value = poly_eval(c, t);
        running = add_segment_integral(c, t, running);
    }
    return running;
}

DiagramPoint diagram_max(const Diagram& diagram) {
    return diagram_extreme(diagram, [](double v, double best) { return v > best; });
}

DiagramPoint diagram_min(const Diagram& diagram) {
    return diagram_extreme(diagram, [](double v, double best) { return v < best; });
}

std::vector<double> diagram_roots(const Diagram& diagram) {
    std::vector<double> roots;
    for (const PolySegment& segment : diagram.segments) {
        for (const double r : poly_real_roots(segment.coeffs, segment.end - segment.start)) {
            const double x = r + segment.start;
            // Keeps the list strictly ascending. A change of sign by a jump between two segments
            // is not listed, as the root finder sees one polynomial at a time.
            if (roots.empty() || x > roots.back()) roots.push_back(x);
        }
    }
    return roots;
}

std::vector<double> segment_poly_about(const Diagram& diagram, double x, double x0) {
    const Coefficients c = poly_about(diagram, x, x0);
    return {c.begin(), c.end()};
}

void shift_roots_into(std::span<const double> roots, double shift, std::vector<double>& list) {
    for (const double r : roots) list.push_back(r + shift);
}

}  // namespace quillbeam::fem
