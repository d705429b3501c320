/*
 * Checks polynomials stored as coefficients in ascending powers, and diagrams built from them as
 * lists of segments. Each segment's polynomial is written in t, the distance from that segment's
 * own start, so work that crosses segments has to re-express coefficients about another origin.
 * The diagram functions take a diagram and return a new one, a value or a list of points, and
 * their results feed one another, as when an integral is integrated again. Much of the checking
 * concerns the edges: empty diagrams, jumps, gaps and roots at interval ends.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "fem/src/polynomial/mod.hpp"

namespace quillbeam::fem {
namespace {

const double nan = std::numeric_limits<double>::quiet_NaN();

TEST(Polynomial, CoefficientOperations) {
    const std::vector<double> c{1.0, 2.0, 3.0};  // 1 + 2t + 3t²
    // 1 + 2·2 + 3·4 = 17. An empty coefficient list counts as the zero polynomial.
    EXPECT_DOUBLE_EQ(poly_eval(c, 2.0), 17.0);
    EXPECT_EQ(poly_eval({}, 5.0), 0.0);
    // The second argument becomes the constant term; each other coefficient is divided by its new
    // power, so 2t gives t² and 3t² gives t³.
    EXPECT_EQ(poly_integral(c, 4.0), (std::vector<double>{4.0, 1.0, 1.0, 1.0}));
    EXPECT_EQ(poly_derivative(c), (std::vector<double>{2.0, 6.0}));
    EXPECT_TRUE(poly_derivative(std::vector<double>{7.0}).empty());
}

TEST(Polynomial, EmptyDiagramAnswersNothing) {
    const Diagram d;
    // A lookup can return no value, while the functions that return plain numbers signal an empty
    // diagram with NaN.
    EXPECT_FALSE(diagram_value_at(d, 0.0));
    EXPECT_TRUE(std::isnan(diagram_start_value(d)));
    EXPECT_TRUE(std::isnan(diagram_end_value(d)));
    EXPECT_TRUE(std::isnan(diagram_definite_integral(d)));
    EXPECT_TRUE(std::isnan(diagram_max(d).first) && std::isnan(diagram_max(d).second));
    EXPECT_TRUE(std::isnan(diagram_min(d).first) && std::isnan(diagram_min(d).second));
    EXPECT_TRUE(diagram_samples(d, 4).empty());
}

TEST(Polynomial, SegmentWithoutCoefficientsIsZero) {
    const Diagram d{{PolySegment{{}, 0.0, 2.0}}};
    EXPECT_EQ(diagram_value_at(d, 1.0), 0.0);
    // The derivative of a segment keeps one explicit zero, unlike poly_derivative, which returns
    // an empty list for a constant.
    EXPECT_EQ(diagram_derivative(d).segments[0].coeffs, std::vector<double>{0.0});
    const Diagram i = diagram_integral(d, 3.0);
    EXPECT_EQ(i.segments[0].coeffs, std::vector<double>{3.0});
    EXPECT_EQ(diagram_end_value(i), 3.0);
}

TEST(Polynomial, ValueLookupIsHalfOpenButClosedAtTheLastEnd) {
    // [0, 2): 1 + x; [2, 5]: 10 + t.
    const Diagram d{{PolySegment{{1.0, 1.0}, 0.0, 2.0}, PolySegment{{10.0, 1.0}, 2.0, 5.0}}};
    // At x = 2 the first segment would give 3 and the second gives 10; the later segment owns the
    // boundary. The last end has no later segment, so x = 5 is still inside and gives 10 + 3.
    EXPECT_EQ(diagram_value_at(d, 2.0), 10.0);
    EXPECT_EQ(diagram_value_at(d, 5.0), 13.0);
    EXPECT_FALSE(diagram_value_at(d, 5.000001));
    EXPECT_FALSE(diagram_value_at(d, -0.1));
    EXPECT_FALSE(diagram_value_at(d, nan));
    EXPECT_EQ(diagram_start_value(d), 1.0);
    EXPECT_EQ(diagram_end_value(d), 13.0);
}

TEST(Polynomial, SamplesListBoundariesTwice) {
    const Diagram d{{PolySegment{{1.0}, 0.0, 2.0}, PolySegment{{5.0}, 2.0, 4.0}}};
    // Here n counts intervals per segment, so each segment yields n + 1 points: 2 · 2 = 4 now and
    // 2 · 5 = 10 for n = 4. Both sides of the jump at x = 2 are thus kept.
    const auto one = diagram_samples(d, 0);  // behaves like n = 1
    ASSERT_EQ(one.size(), 4u);
    EXPECT_EQ(one[1], (DiagramPoint{2.0, 1.0}));
    EXPECT_EQ(one[2], (DiagramPoint{2.0, 5.0}));
    const auto four = diagram_samples(d, 4);
    ASSERT_EQ(four.size(), 10u);
    EXPECT_DOUBLE_EQ(four[1].first, 0.5);
    // The last sample of a segment must hit its end exactly, hence no tolerance.
    EXPECT_EQ(four[4].first, 2.0);
}

TEST(Polynomial, LinearOperations) {
    const Diagram d{{PolySegment{{1.0}, 0.0, 2.0}, PolySegment{{1.0, 1.0, 1.0}, 2.0, 3.0}}};
    // The line is given in x and must be rewritten for each start. In the second segment x = 2 +
    // t, so 2 + 3x = 8 + 3t, and adding 1 + t + t² gives 9 + 4t + t².
    const Diagram shifted = diagram_add_linear(d, 2.0, 3.0);  // + 2 + 3x
    EXPECT_EQ(shifted.segments[0].coeffs, (std::vector<double>{3.0, 3.0}));
    EXPECT_EQ(shifted.segments[1].coeffs, (std::vector<double>{9.0, 4.0, 1.0}));
    EXPECT_EQ(diagram_scaled(d, -1.0).segments[1].coeffs, (std::vector<double>{-1.0, -1.0, -1.0}));
    // ∫ over [0,2] of 1 = 2, over [2,3] of 1 + t + t² = 1 + 1/2 + 1/3.
    EXPECT_DOUBLE_EQ(diagram_definite_integral(d), 2.0 + 1.0 + 0.5 + 1.0 / 3.0);
    const Diagram i = diagram_integral(d, 1.0);
    // The starting value 1 plus the first segment's area 2 is carried into the next segment as its
    // constant.
    EXPECT_EQ(i.segments[1].coeffs[0], 3.0);  // continuous at the boundary
}

TEST(Polynomial, AddScaledUsesTheUnionOfBreakpoints) {
    const Diagram a = single_segment_diagram(4.0, {1.0, 1.0});  // 1 + x on [0, 4]
    const Diagram b = single_segment_diagram(2.0, {2.0});       // 2 on [0, 2]
    // On [0, 2] the sum is 1 + x + 0.5 · 2 = 2 + x. Beyond x = 2 only a contributes, and 1 + x
    // becomes 3 + t there.
    const Diagram sum = diagram_add_scaled(a, b, 0.5);
    ASSERT_EQ(sum.segments.size(), 2u);
    EXPECT_EQ(sum.segments[0].coeffs, (std::vector<double>{2.0, 1.0}));
    EXPECT_EQ(sum.segments[1].start, 2.0);
    EXPECT_EQ(sum.segments[1].coeffs, (std::vector<double>{3.0, 1.0}));  // re-expressed about 2
    // A gap of both diagrams gives an empty segment.
    const Diagram gap = diagram_add_scaled(single_segment_diagram(1.0, {1.0}),
                                           Diagram{{PolySegment{{1.0}, 2.0, 3.0}}}, 1.0);
    // The pieces are [0, 1], [1, 2] and [2, 3]; the middle one is kept so that the segments still
    // join up.
    ASSERT_EQ(gap.segments.size(), 3u);
    EXPECT_TRUE(gap.segments[1].coeffs.empty());
}

TEST(Polynomial, SegmentPolyAboutShiftsTheOrigin) {
    const Diagram d{{PolySegment{{1.0, 2.0, 3.0}, 1.0, 4.0}}};
    // The first number picks the segment that contains x = 2, the second is the new origin. With t
    // = s + 2 the polynomial becomes 17 + 14s + 3s². A position outside the diagram gives an empty
    // list.
    const std::vector<double> p = segment_poly_about(d, 2.0, 3.0);
    for (const double x : {1.0, 2.5, 4.0}) {
        EXPECT_NEAR(poly_eval(p, x - 3.0), poly_eval(d.segments[0].coeffs, x - 1.0), 1e-12);
    }
    EXPECT_TRUE(segment_poly_about(d, 5.0, 3.0).empty());
}

TEST(Polynomial, ExtremesTakeTheEarliestCandidateAndSeeJumps) {
    // On a constant every point ties, so the earliest one, x = 0, is reported.
    EXPECT_EQ(diagram_max(single_segment_diagram(3.0, {2.0})), (DiagramPoint{0.0, 2.0}));
    // Parabola x(4 − x) on [0, 4]: maximum 4 at x = 2 (a critical point).
    const DiagramPoint top = diagram_max(single_segment_diagram(4.0, {0.0, 4.0, -1.0}));
    EXPECT_NEAR(top.first, 2.0, 1e-9);
    EXPECT_NEAR(top.second, 4.0, 1e-12);
    // A jump: the end of the first segment and the start of the second are both candidates.
    const Diagram step{{PolySegment{{0.0, 1.0}, 0.0, 1.0}, PolySegment{{-5.0}, 1.0, 2.0}}};
    EXPECT_EQ(diagram_max(step), (DiagramPoint{1.0, 1.0}));
    EXPECT_EQ(diagram_min(step), (DiagramPoint{1.0, -5.0}));
    // A double root gives no root but its minimum is still found.
    const Diagram touch = single_segment_diagram(2.0, {1.0, -2.0, 1.0});  // (t − 1)²
    EXPECT_TRUE(diagram_roots(touch).empty());
    // The minimum comes from the zero of the derivative, −2 + 2t = 0, and not from a root of the
    // polynomial itself.
    EXPECT_NEAR(diagram_min(touch).first, 1.0, 1e-9);
}

// Roots are sought strictly between 0 and length, and found by a change of sign. Input that has no
// usable sign, such as NaN or a zero polynomial, gives an empty list.
TEST(Polynomial, RealRoots) {
    struct Case {
        std::vector<double> coeffs;
        double length;
        std::vector<double> roots;
    };
    const std::vector<Case> cases{
        {{-1.0, 2.0}, 2.0, {0.5}},                  // linear, by bisection
        {{2.0, -3.0, 1.0}, 3.0, {1.0, 2.0}},        // (t − 1)(t − 2)
        {{-6.0, 11.0, -6.0, 1.0}, 4.0, {1.0, 2.0, 3.0}},
        {{1.0, -2.0, 1.0}, 2.0, {}},                // double root: no sign change
        {{0.0, 1.0}, 1.0, {}},                      // root at the start is dropped
        {{-1.0, 1.0}, 1.0, {}},                     // root at the end is dropped
        {{5.0}, 1.0, {}},                           // constant
        {{}, 1.0, {}},
        {{0.0, 0.0}, 1.0, {}},
        {{nan, 1.0}, 1.0, {}},
        {{-1.0, 2.0}, 0.0, {}},                     // empty interval
        {{-1.0, 2.0, 1e-20}, 2.0, {0.5}},           // negligible leading term
    };
    for (const Case& c : cases) {
        const std::vector<double> roots = poly_real_roots(c.coeffs, c.length);
        // The sizes must agree before the loop below indexes c.roots. The message shows the
        // coefficient count to help find the failing row.
        ASSERT_EQ(roots.size(), c.roots.size()) << c.coeffs.size();
        for (std::size_t i = 0; i < roots.size(); ++i) EXPECT_NEAR(roots[i], c.roots[i], 1e-12);
    }
}

TEST(Polynomial, DiagramRootsMergeASharedBoundary) {
    // Both segments equal 1 at x = 2, so the boundary adds no root. The second segment's root at t
    // = 1 is reported at x = 2 + 1 = 3.
    const Diagram d{{PolySegment{{-1.0, 1.0}, 0.0, 2.0}, PolySegment{{1.0, -1.0}, 2.0, 4.0}}};
    const std::vector<double> roots = diagram_roots(d);
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_NEAR(roots[0], 1.0, 1e-12);
    EXPECT_NEAR(roots[1], 3.0, 1e-12);
}

// The second integral is the definite integral of the built integral to the last bit: over
// no segment (NaN), an empty segment, −0 coefficients, several segments and one whose
// integral holds more coefficients than a segment keeps inline.
TEST(Polynomial, SecondIntegralEqualsTheIntegralOfTheIntegral) {
    const std::vector<Diagram> diagrams{
        Diagram{},
        Diagram{{PolySegment{{}, 0.0, 2.0}}},
        Diagram{{PolySegment{{-0.0, -0.0}, 0.0, 3.0}}},
        Diagram{{PolySegment{{0.1, -3.7, 2.2, 1.0 / 3.0}, 0.0, 6.0}}},
        Diagram{{PolySegment{{1.5, 0.3}, 0.0, 0.7}, PolySegment{{-2.0, 1e-3, 4.4}, 0.7, 2.9},
                 PolySegment{{}, 2.9, 3.0}, PolySegment{{7.0, -1.1, 0.0, 0.25}, 3.0, 5.3}}},
        Diagram{{PolySegment{{1.0, 2.0, 3.0, 4.0, 5.0, 6.0}, 1.0, 2.5}}},
    };
    for (std::size_t i = 0; i < diagrams.size(); ++i) {
        const double built = diagram_definite_integral(diagram_integral(diagrams[i], 0.0));
        // Comparing bits lets equal NaN results match and tells −0 from +0, neither of which ==
        // does. It also means the direct route has to round as the two-step route does.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(diagram_second_integral(diagrams[i])),
                  std::bit_cast<std::uint64_t>(built))
            << i;
    }
}

}  // namespace
}  // namespace quillbeam::fem
