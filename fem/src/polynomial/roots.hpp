#pragma once
// Real roots of a polynomial on an interval, found numerically for every degree.

#include <span>
#include <vector>

namespace quillbeam::fem {

// Ascending real roots in (0, length) of c₀ + c₁t + …, where the polynomial changes sign.
// Terms that contribute at most 1e-12 of Σ|cₖ|·lengthᵏ are treated as absent and values
// within that tolerance as zero; roots within 1e-9·length of either end are dropped.
std::vector<double> poly_real_roots(std::span<const double> coeffs, double length);
// The roots of the derivative on the same interval.
std::vector<double> poly_critical_points(std::span<const double> coeffs, double length);

}  // namespace quillbeam::fem
