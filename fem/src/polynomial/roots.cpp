/*
 * Finds roots by splitting the interval at the polynomial's own critical points and bisecting
 * where the sign differs between neighbours. The critical points are the roots of the derivative,
 * so poly_real_roots and poly_critical_points call each other, one degree lower each time, until a
 * constant or an empty list ends the recursion.
 */
#include "fem/src/polynomial/roots.hpp"

#include <cmath>
#include <limits>

#include "fem/src/polynomial/mod.hpp"

namespace quillbeam::fem {
namespace {

constexpr int max_halvings = 200;

// Bisection between a and b, where p(a) and p(b) have opposite signs.
double bisect(std::span<const double> p, double a, double b) {
    const bool fa_positive = poly_eval(p, a) > 0.0;
    double u = a;
    for (int i = 0; i < max_halvings; ++i) {
        u = 0.5 * (a + b);
        // The midpoint has rounded onto an end: no double is left between a and b, so further
        // halving would change nothing.
        if (u <= a || u >= b) break;
        const double pu = poly_eval(p, u);
        if (pu == 0.0) break;
        if ((pu > 0.0) != fa_positive) {
            b = u;
        } else {
            a = u;
        }
    }
    return u;
}

}  // namespace

std::vector<double> poly_real_roots(std::span<const double> coeffs, double length) {
    if (!(length > 0.0)) return {};
    // Scale of the polynomial on the interval; each term at its largest, |cₖ|·Lᵏ.
    std::vector<double> term(coeffs.size());
    double scale = 0.0;
    double power = 1.0;
    for (std::size_t k = 0; k < coeffs.size(); ++k) {
        term[k] = std::abs(coeffs[k]) * power;
        scale += term[k];
        power *= length;
    }
    if (!(scale > 0.0 && scale <= std::numeric_limits<double>::max())) return {};
    const double tolerance = 1e-12 * scale;

    // Dropping negligible top terms lowers the degree and so the depth of the recursion. {1, −1,
    // 1e-15} on length 2 has terms 1, 2 and 4e-15 against a tolerance of about 3e-12, and is
    // solved as 1 − t.
    std::size_t n = coeffs.size();
    while (n > 1 && term[n - 1] <= tolerance) --n;
    if (n <= 1) return {};
    const std::span<const double> p = coeffs.first(n);

    // Between consecutive points the polynomial is monotone.
    std::vector<double> points{0.0};
    const std::vector<double> critical = poly_critical_points(p, length);
    points.insert(points.end(), critical.begin(), critical.end());
    points.push_back(length);

    std::vector<double> found;
    bool have_earlier = false;  // a point with |p| > tolerance was seen
    double earlier = 0.0;
    bool earlier_positive = false;
    bool in_zero_run = false;  // the points since `earlier` are near zero
    double zero_run = 0.0;     // the first of them
    for (const double x : points) {
        const double value = poly_eval(p, x);
        if (std::abs(value) <= tolerance) {
            if (!in_zero_run) zero_run = x;
            in_zero_run = true;
            continue;
        }
        const bool positive = value > 0.0;
        if (have_earlier && positive != earlier_positive) {
            // A run of near-zero points counts as one root, at its first point, and only if the
            // signs on its two sides differ. (t − 1)² on length 3 has the values 1, 0 and 4 at 0,
            // 1 and 3, so it touches zero and yields none.
            found.push_back(in_zero_run ? zero_run : bisect(p, earlier, x));
        }
        in_zero_run = false;
        have_earlier = true;
        earlier = x;
        earlier_positive = positive;
    }

    std::vector<double> roots;
    const double margin = 1e-9 * length;
    for (const double r : found) {
        if (r > margin && r < length - margin) roots.push_back(r);
    }
    return roots;
}

std::vector<double> poly_critical_points(std::span<const double> coeffs, double length) {
    const std::vector<double> derivative = poly_derivative(coeffs);
    return poly_real_roots(derivative, length);
}

}  // namespace quillbeam::fem
