/*
 * Checks frame and truss element stiffness against textbook values, then the removal of released
 * end degrees of freedom. Inputs are small round numbers, so the expected entries follow by hand
 * from EA/L and EI/L³. The stiffness tests come first because condensation starts from the same
 * local matrix, and the last test combines releases with an axial force. Frame vectors and
 * matrices are ordered axial, transverse, rotation at the start, then the same three at the end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "fem/src/elements/frame.hpp"
#include "fem/src/elements/releases.hpp"

namespace quillbeam::fem {
namespace {

// With the defaults EA/L is 1e8 and 12·EI/L³ is 375000.
FrameElement beam(double length = 4.0, double ei = 2e6, double ea = 4e8) {
    FrameElement e;
    e.length = length;
    e.ea = ea;
    e.ei = ei;
    return e;
}

// The flags follow the local order of the stiffness matrix, so flag i releases row and column i.
core::EndReleases releases(std::array<bool, 6> f) {
    return {f[0], f[1], f[2], f[3], f[4], f[5]};
}

TEST(FrameStiffness, EulerBernoulliIsTheClassicalMatrix) {
    const FrameElement e = beam(2.0, 8.0, 10.0);
    const Matrix6 k = frame_local_stiffness(e);
    // With L = 2, EI = 8 and EA = 10, EA/L = 5 and 12·8/2³ = 12.
    EXPECT_DOUBLE_EQ(k(0, 0), 5.0);
    EXPECT_DOUBLE_EQ(k(0, 3), -5.0);
    EXPECT_DOUBLE_EQ(k(1, 1), 12.0);  // 12·EI/L³
    EXPECT_DOUBLE_EQ(k(1, 2), 12.0);  // 6·EI/L²
    EXPECT_DOUBLE_EQ(k(2, 2), 16.0);  // 4·EI/L
    EXPECT_DOUBLE_EQ(k(2, 5), 8.0);   // 2·EI/L
    EXPECT_DOUBLE_EQ(k(4, 5), -12.0);
    EXPECT_EQ(k, k.transpose());
}

TEST(FrameStiffness, TimoshenkoShearParameter) {
    FrameElement e = beam(2.0, 8.0, 10.0);
    // φ = 12·(1/3)/2² = 1 halves the transverse term from 12 to 6. It cuts the far-end rotation
    // term harder, from 8 to 2, because of the factor 2 − φ.
    e.shear_flexibility = 1.0 / 3.0;  // φ = 12·s/L² = 1
    const Matrix6 k = frame_local_stiffness(e);
    EXPECT_DOUBLE_EQ(k(1, 1), 6.0);   // 12·EI/((1+φ)L³)
    EXPECT_DOUBLE_EQ(k(2, 2), 10.0);  // (4+φ)·EI/((1+φ)L)
    EXPECT_DOUBLE_EQ(k(2, 5), 2.0);   // (2−φ)·EI/((1+φ)L)
}

TEST(FrameStiffness, AxialForceChangesOnlyTheBendingTerms) {
    const FrameElement plain = beam();
    const Matrix6 k0 = frame_local_stiffness(plain);
    FrameElement tension = plain;
    tension.axial_force = 1e5;
    FrameElement compression = plain;
    compression.axial_force = -1e5;
    const Matrix6 kt = frame_local_stiffness(tension);
    const Matrix6 kc = frame_local_stiffness(compression);
    // These are the transverse and rotational rows. Tension is positive and stiffens them,
    // compression softens them.
    for (const int i : {1, 2, 4, 5}) {
        EXPECT_GT(kt(i, i), k0(i, i));
        EXPECT_LT(kc(i, i), k0(i, i));
    }
    // Exact comparison is meant: the force must leave the axial terms untouched.
    EXPECT_EQ(kt(0, 0), k0(0, 0));
    EXPECT_EQ(kt(0, 3), k0(0, 3));
    // Consistent geometric matrix N/(30L)·(36, 3L, 4L², −L²).
    const Matrix6 g = geometric_stiffness(plain, 30.0 * 4.0);
    // N = 120 and L = 4 make the factor N/(30L) equal to 1, so the entries are the bracket itself:
    // 36, 3·4, 4·16 and −16.
    EXPECT_DOUBLE_EQ(g(1, 1), 36.0);
    EXPECT_DOUBLE_EQ(g(1, 2), 12.0);
    EXPECT_DOUBLE_EQ(g(2, 2), 64.0);
    EXPECT_DOUBLE_EQ(g(2, 5), -16.0);
    EXPECT_EQ(g(0, 0), 0.0);
    // The force enters as a separate added matrix. The comparison is approximate because
    // subtracting two large matrices loses digits.
    EXPECT_TRUE((kt - k0).isApprox(geometric_stiffness(plain, 1e5)));
}

TEST(FrameStiffness, GlobalStiffnessOfAVerticalMember) {
    FrameElement e = beam(3.0, 6.0, 30.0);
    e.cos = 0.0;
    e.sin = 1.0;
    const Matrix6 k = frame_global_stiffness(e);
    // Local u is global Y, local v is global −X.
    EXPECT_NEAR(k(1, 1), 10.0, 1e-12);
    EXPECT_NEAR(k(0, 0), 12.0 * 6.0 / 27.0, 1e-12);
    // Local v points along −X, so the coupling 6·EI/L² = 4 between v and rotation changes sign in
    // global axes.
    EXPECT_NEAR(k(0, 2), -6.0 * 6.0 / 9.0, 1e-12);
    // A global displacement along −X is a local +v.
    const Vector6 f = frame_local_end_forces(e, {0, 0, 0, -1.0, 0, 0});
    // The end node moves by 1 in local +v, so its transverse force is 12·EI/L³ ≈ 2.667 with no
    // axial part.
    EXPECT_NEAR(f[4], 12.0 * 6.0 / 27.0, 1e-12);
    EXPECT_NEAR(f[0], 0.0, 1e-12);
}

TEST(TrussStiffness, LocalGlobalAndPoints) {
    // Length 2, EA = 10 and force 4 give EA/L = 5 along the bar and N/L = 2 across it.
    const Matrix4 k = truss_local_stiffness(2.0, 10.0, 4.0);
    EXPECT_EQ(k(0, 0), 5.0);
    EXPECT_EQ(k(1, 1), 2.0);
    EXPECT_EQ(k(1, 3), -2.0);
    // Without a force a truss has no transverse stiffness.
    EXPECT_EQ(truss_local_stiffness(2.0, 10.0, 0.0)(1, 1), 0.0);

    auto truss = truss_from_points({0.0, 0.0}, {3.0, 4.0}, 50.0);
    ASSERT_TRUE(truss);
    EXPECT_EQ(truss->length, 5.0);
    EXPECT_DOUBLE_EQ(truss->cos, 0.6);
    const Matrix4 kg = truss_global_stiffness(*truss);
    // The 3-4-5 triangle gives cos 0.6, sin 0.8 and EA/L = 50/5 = 10. The entries scale with cos²
    // = 0.36 and cos·sin = 0.48.
    EXPECT_NEAR(kg(0, 0), 10.0 * 0.36, 1e-12);
    EXPECT_NEAR(kg(0, 1), 10.0 * 0.48, 1e-12);
    const Vector4 f = truss_local_end_forces(*truss, {0, 0, 0.6, 0.8});  // stretched by 1
    // The force is positive at the end and negative at the start, which means tension.
    EXPECT_NEAR(f[2], 10.0, 1e-12);
    EXPECT_NEAR(f[0], -10.0, 1e-12);
}

TEST(TrussStiffness, PointChecks) {
    const double inf = std::numeric_limits<double>::infinity();
    // The limit itself is rejected; a length just above it passes on the next check.
    EXPECT_EQ(truss_from_points({0, 0}, {1e-9, 0}, 1.0).error(),
              ElementError{element_error::TooShort{1e-9}});
    EXPECT_TRUE(truss_from_points({0, 0}, {1.0000001e-9, 0}, 1.0));
    EXPECT_EQ(truss_from_points({0, 0}, {inf, 0}, 1.0).error(),
              ElementError{element_error::NonFiniteCoordinate{}});
    // Both coordinates are finite, but their difference 2e308 overflows to infinity, so it is
    // reported like an infinite coordinate.
    EXPECT_EQ(truss_from_points({-1e308, 0}, {1e308, 0}, 1.0).error(),
              ElementError{element_error::NonFiniteCoordinate{}});
    EXPECT_EQ(truss_from_points({0, 0}, {1, 0}, 0.0).error(),
              ElementError{(element_error::InvalidProperty{"EA", 0.0})});
}

TEST(Releases, MechanismPatterns) {
    struct Case {
        std::array<bool, 6> flags;
        bool mechanism;
    };
    // A pattern is a mechanism when the stiffness block of the released directions is singular.
    // Axial at both ends gives EA/L·(1, −1; −1, 1) with determinant 0, while two end moments give
    // EI/L·(4, 2; 2, 4) with determinant 12·(EI/L)².
    const std::vector<Case> cases{
        {{true, false, false, true, false, false}, true},   // axial at both ends
        {{false, true, false, false, true, false}, true},   // shear at both ends
        {{true, true, true, true, true, true}, true},
        {{false, false, true, false, false, true}, false},  // pinned–pinned
        {{false, false, false, false, true, true}, false},  // cantilever tip
        {{true, false, false, false, false, false}, false},
    };
    for (const Case& c : cases) {
        auto result = check_releases(beam(), releases(c.flags));
        EXPECT_EQ(!result, c.mechanism);
        if (!result) {
            EXPECT_EQ(result.error(), ElementError{element_error::Mechanism{}});
        }
    }
    // The call succeeds but holds an empty result, which is different from an error.
    EXPECT_FALSE(condense_releases(beam()).value());  // no flag: no condensation
}

TEST(Releases, PinnedPinnedKeepsOnlyTheAxialStiffness) {
    FrameElement e = beam(4.0, 2e6, 4e8);
    e.releases = releases({false, false, true, false, false, true});
    const Matrix6 kc = condensed_local_stiffness(e);
    EXPECT_DOUBLE_EQ(kc(0, 0), 1e8);
    EXPECT_DOUBLE_EQ(kc(0, 3), -1e8);
    // The uncondensed transverse stiffness, 375000, sets the scale for the rounding left after
    // elimination.
    const double bending = 12.0 * 2e6 / 64.0;
    for (const int i : {1, 2, 4, 5}) {
        for (int j = 0; j < 6; ++j) EXPECT_NEAR(kc(i, j), 0.0, 1e-9 * bending);
    }
    EXPECT_EQ(kc, kc.transpose());
}

TEST(Releases, EndMomentReleaseGivesThePropPinnedStiffness) {
    FrameElement e = beam(2.0, 8.0, 10.0);
    e.releases = releases({false, false, false, false, false, true});
    const Matrix6 kc = condensed_local_stiffness(e);
    // Eliminating the end rotation subtracts k(1,5)²/k(5,5): 12 − 12²/16 = 3. In the same way
    // k(2,2) becomes 16 − 8²/16 = 12.
    EXPECT_NEAR(kc(1, 1), 3.0 * 8.0 / 8.0, 1e-12);  // 3EI/L³
    EXPECT_NEAR(kc(2, 2), 3.0 * 8.0 / 2.0, 1e-12);  // 3EI/L
    // The released row and column must be exactly zero, not merely small.
    EXPECT_EQ(kc(5, 5), 0.0);
    EXPECT_EQ(kc(2, 5), 0.0);
    EXPECT_EQ(kc, kc.transpose());
    FrameElement fixed = beam(2.0, 8.0, 10.0);
    EXPECT_EQ(condensed_local_stiffness(fixed), frame_local_stiffness(fixed));
}

TEST(Releases, AxialForceOnAPinnedPinnedElement) {
    FrameElement e = beam(4.0, 2e6, 4e8);
    e.releases = releases({false, false, true, false, false, true});
    // Here −1.5e6. The diagonal term 4·EI/L + 2NL/15 and the coupling 2·EI/L − NL/30 both become
    // 2.4·EI/L, so the released 2 × 2 block is singular.
    const double critical = -12.0 * e.ei / (e.length * e.length);  // K3 = K4
    EXPECT_TRUE(with_axial_force(e, 0.9 * critical));
    // Reaching the critical force already counts as lost stiffness; 0.9 of it still passes.
    EXPECT_EQ(with_axial_force(e, critical).error(),
              ElementError{element_error::StiffnessLostUnderAxialForce{critical}});
    EXPECT_EQ(with_axial_force(e, 2.0 * critical).error(),
              ElementError{element_error::StiffnessLostUnderAxialForce{2.0 * critical}});
    EXPECT_EQ(with_axial_force(e, 5e5)->axial_force, 5e5);
    for (const double bad : {std::numeric_limits<double>::quiet_NaN(),
                             std::numeric_limits<double>::infinity()}) {
        auto r = with_axial_force(e, bad);
        ASSERT_FALSE(r);
        // The type alone is checked because a NaN stored in the error would not equal itself.
        EXPECT_TRUE(std::holds_alternative<element_error::NonFiniteAxialForce>(r.error()));
    }
    FrameElement axial = beam();
    axial.releases = releases({true, false, false, true, false, false});
    // With zero force the releases themselves are at fault, so the error is the mechanism and not
    // a loss of stiffness under load.
    EXPECT_EQ(with_axial_force(axial, 0.0).error(), ElementError{element_error::Mechanism{}});
}

}  // namespace
}  // namespace quillbeam::fem
