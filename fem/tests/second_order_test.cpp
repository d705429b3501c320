#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "fem/src/second_order.hpp"
#include "fem/tests/fixtures.hpp"

namespace quillbeam::fem {
namespace {

using fixtures::ModelBuilder;

const double nan = std::numeric_limits<double>::quiet_NaN();

Element element_of(const ModelBuilder& b, core::Id member) {
    auto e = element_from_member(b.model, b.model.members.at(member));
    EXPECT_TRUE(e);
    return *e;
}

ElementError element_error_of(const FemResult<Element>& r, core::Id member) {
    EXPECT_FALSE(r);
    const auto* failure = std::get_if<fem_error::ElementFailure>(&r.error());
    EXPECT_NE(failure, nullptr);
    EXPECT_EQ(failure->member, member);
    return failure->error;
}

TEST(ElementTangentStiffness, TrussCarriesTheForceAndSoftensUnderCompression) {
    ModelBuilder b;
    const core::Id n1 = b.node(0.0, 0.0);
    b.truss(n1, b.node(4.0, 0.0));
    const Element truss = element_of(b, 1);
    auto tangent = element_tangent_stiffness(truss, -5e3);
    ASSERT_TRUE(tangent);
    const Truss& t = std::get<Truss>(*tangent);
    EXPECT_EQ(t.axial_force, -5e3);
    // Transverse stiffness N/L, negative under compression.
    EXPECT_DOUBLE_EQ(truss_global_stiffness(t)(1, 1), -5e3 / 4.0);

    for (const double bad : {nan, std::numeric_limits<double>::infinity()}) {
        // Compared by text: NaN is not equal to itself.
        EXPECT_EQ(element_error_text(element_error_of(element_tangent_stiffness(truss, bad), 1)),
                  element_error_text(element_error::NonFiniteAxialForce{bad}));
    }
}

TEST(ElementTangentStiffness, FrameStiffnessFollowsTheAxialForce) {
    ModelBuilder b = fixtures::cantilever(5.0);
    const Element frame = element_of(b, 1);
    const double n = -2e5;
    auto tangent = element_tangent_stiffness(frame, n);
    ASSERT_TRUE(tangent);
    const FrameElement& e = std::get<Frame>(*tangent).element;
    EXPECT_EQ(e.axial_force, n);
    // The consistent geometric term of the transverse stiffness: 6N/(5L).
    const Matrix6 k = frame_global_stiffness(e);
    const Matrix6 k0 = frame_global_stiffness(std::get<Frame>(frame).element);
    EXPECT_NEAR(k(1, 1) - k0(1, 1), 6.0 * n / (5.0 * 5.0), 1e-6);
    EXPECT_EQ(element_error_of(element_tangent_stiffness(frame, nan), 1).index(),
              ElementError(element_error::NonFiniteAxialForce{}).index());
}

TEST(ElementTangentStiffness, ReleasedEndsThatLoseTheirStiffness) {
    // Pinned at both ends: the released rotations keep stiffness while N > −12EI/L² roughly.
    ModelBuilder b;
    const core::Id n1 = b.node(0.0, 0.0);
    b.member(n1, b.node(4.0, 0.0), {false, false, true, false, false, true});
    const Element hinged = element_of(b, 1);
    const double ei = std::get<Frame>(hinged).element.ei;
    EXPECT_TRUE(element_tangent_stiffness(hinged, -5.0 * ei / 16.0));
    EXPECT_EQ(element_error_of(element_tangent_stiffness(hinged, -20.0 * ei / 16.0), 1),
              ElementError(element_error::StiffnessLostUnderAxialForce{-20.0 * ei / 16.0}));

    // Releases that are a mechanism without any force: the condensation's own error at N = 0,
    // the loss of stiffness under any other force.
    Frame loose = std::get<Frame>(hinged);
    loose.element.releases = {true, false, false, true, false, false};
    EXPECT_EQ(element_error_of(element_tangent_stiffness(loose, 0.0), 1),
              ElementError(element_error::Mechanism{}));
    EXPECT_EQ(element_error_of(element_tangent_stiffness(loose, 10.0), 1),
              ElementError(element_error::StiffnessLostUnderAxialForce{10.0}));
}

TEST(ElementsWithAxialForces, OneForcePerElement) {
    ModelBuilder b = fixtures::portal_frame(6.0, 4.0);
    std::vector<Element> elements{element_of(b, 1), element_of(b, 2), element_of(b, 3)};
    auto wrong = elements_with_axial_forces(elements, {1.0, 2.0});
    ASSERT_FALSE(wrong);
    EXPECT_EQ(wrong.error(), FemError(fem_error::DimensionMismatch{"axial force count", 2, 3}));
    auto tangent = elements_with_axial_forces(elements, {-1.0, 0.0, -3.0});
    ASSERT_TRUE(tangent);
    EXPECT_EQ(std::get<Frame>((*tangent)[2]).element.axial_force, -3.0);
    EXPECT_EQ((*tangent)[1], elements[1]);
}

}  // namespace
}  // namespace quillbeam::fem
