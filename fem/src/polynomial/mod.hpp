#pragma once
// Piecewise polynomials along a member: internal-force diagrams, deflection lines and the
// running sums of member loads. x is the distance from the member's start node (m); each
// segment holds its polynomial in powers of t = x − start.
//
// No operation fails: an empty diagram answers NaN or nothing where a value is asked for.

#include <cstddef>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "fem/src/inline_vector.hpp"
#include "fem/src/polynomial/roots.hpp"

namespace quillbeam::fem {

// c₀ + c₁t + c₂t² + …; member diagrams and deflection lines reach degree 5 at most and keep
// their coefficients inline.
using Coefficients = InlineVector<double, 6>;

struct PolySegment {
    Coefficients coeffs;  // c₀ + c₁t + c₂t² + …; empty means the value 0
    double start = 0.0;          // m from the member's start node
    double end = 0.0;

    friend bool operator==(const PolySegment&, const PolySegment&) = default;
};

// Segments in ascending x. A lookup treats a segment as [start, end), the last one as
// [start, end]. A member diagram has one segment per stretch between load breakpoints; most
// members carry no load inside their length or one load over all of it, so one segment stays
// inside the diagram and more go to the heap. A result holds five diagrams per member, and
// their size is most of its memory.
using Segments = InlineVector<PolySegment, 1>;

struct Diagram {
    Segments segments;

    friend bool operator==(const Diagram&, const Diagram&) = default;
};

// (x, value) of an extreme or of a sample.
using DiagramPoint = std::pair<double, double>;

// Σ cₖ tᵏ by Horner's rule; 0 for an empty list.
double poly_eval(std::span<const double> coeffs, double t);
// [constant, c₀/1, c₁/2, …].
std::vector<double> poly_integral(std::span<const double> coeffs, double constant);
// [1·c₁, 2·c₂, …]; empty for fewer than two coefficients.
std::vector<double> poly_derivative(std::span<const double> coeffs);

Diagram single_segment_diagram(double length, Coefficients coeffs);

std::optional<double> diagram_value_at(const Diagram& diagram, double x);
double diagram_start_value(const Diagram& diagram);  // NaN when empty
double diagram_end_value(const Diagram& diagram);    // NaN when empty
// For every segment max(n, 1) + 1 evenly spaced points from its start to its end, so a
// boundary between segments appears twice, once with each segment's value.
std::vector<DiagramPoint> diagram_samples(const Diagram& diagram, std::size_t n);

// The operations that keep the segment bounds also take a diagram to reuse for the result.
Diagram diagram_derivative(const Diagram& diagram);
Diagram diagram_scaled(const Diagram& diagram, double factor);
Diagram diagram_scaled(Diagram&& diagram, double factor);
// D(x) + a + b·x, with x the distance along the member.
Diagram diagram_add_linear(const Diagram& diagram, double a, double b);
Diagram diagram_add_linear(Diagram&& diagram, double a, double b);
// a + factor·b over the union of both breakpoint sets.
Diagram diagram_add_scaled(const Diagram& a, const Diagram& b, double factor);
// Continuous antiderivative starting at start_value.
Diagram diagram_integral(const Diagram& diagram, double start_value);
Diagram diagram_integral(Diagram&& diagram, double start_value);
double diagram_definite_integral(const Diagram& diagram);  // NaN when empty
// diagram_definite_integral(diagram_integral(diagram, 0.0)), to the last bit, without building
// the integral's diagram.
double diagram_second_integral(const Diagram& diagram);

// Largest and smallest value with its x; the earliest candidate wins a tie; (NaN, NaN) when
// empty.
DiagramPoint diagram_max(const Diagram& diagram);
DiagramPoint diagram_min(const Diagram& diagram);
// Ascending zeros where the diagram changes sign inside a segment.
std::vector<double> diagram_roots(const Diagram& diagram);

// The coefficients of the first segment with start ≤ x ≤ end, re-expressed in powers of
// (x′ − x0); empty when no segment covers x.
std::vector<double> segment_poly_about(const Diagram& diagram, double x, double x0);
void shift_roots_into(std::span<const double> roots, double shift, std::vector<double>& list);

}  // namespace quillbeam::fem
