/*
 * Checks how a model member is turned into a Frame or Truss element, or into a typed error. Each
 * test builds a small model with ModelBuilder, converts its first member through first_element,
 * and compares the element's fields or the error. Several tests then edit the same model in place
 * and convert again, so the statements of a test depend on the edits above them. The checks pin
 * which error wins when several apply, as well as the degrees of freedom that releases leave
 * active.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "fem/src/elements/frame.hpp"
#include "fem/tests/fixtures.hpp"

namespace quillbeam::fem {
namespace {

using fixtures::ModelBuilder;

const double nan = std::numeric_limits<double>::quiet_NaN();

// Converts afresh on every call, so an edit to b.model shows in the next result. The model must
// hold at least one member, since begin() is dereferenced unchecked.
FemResult<Element> first_element(const ModelBuilder& b) {
    return element_from_member(b.model, b.model.members.begin()->second);
}

// Success becomes nullopt, which lets one comparison cover both outcomes without comparing
// elements.
std::optional<FemError> error_of(const FemResult<Element>& r) {
    if (r) return std::nullopt;
    return r.error();
}

// The id is fixed at 1, so an expected error matches only where the failing member has id 1; the
// same holds for missing().
FemError failure(const ElementError& e) {
    return FemError(std::in_place_type<fem_error::ElementFailure>, 1, e);
}

FemError missing(core::EntityKind kind, core::Id id) {
    return fem_error::MissingReference{1, core::Entity{kind, id}};
}

// Flags run axial, transverse, moment for the start and then the end, so the third and sixth free
// both end rotations.
core::EndReleases pinned_pinned() { return {false, false, true, false, false, true}; }

TEST(ElementFromMember, FrameWithItsConstants) {
    ModelBuilder b = fixtures::cantilever(4.0);
    auto e = first_element(b);
    ASSERT_TRUE(e);
    const auto& frame = std::get<Frame>(*e);
    EXPECT_EQ(frame.member_id, 1u);
    EXPECT_EQ(frame.element.length, 4.0);
    EXPECT_DOUBLE_EQ(frame.element.ea, fixtures::steel_e * fixtures::rect_area);
    EXPECT_NEAR(frame.element.ei, fixtures::steel_e * fixtures::rect_inertia, 1e-3);
    EXPECT_EQ(frame.element.shear_flexibility, 0.0);
    EXPECT_EQ(element_dof_keys(*e).size(), 6u);
    EXPECT_EQ(element_length(*e), 4.0);
    EXPECT_EQ(element_member_id(*e), 1u);

    b.model.members[1].theory = core::BeamTheory::timoshenko;
    auto t = first_element(b);
    ASSERT_TRUE(t);
    EXPECT_GT(std::get<Frame>(*t).element.shear_flexibility, 0.0);
}

TEST(ElementFromMember, VerticalMemberDirection) {
    ModelBuilder b;
    b.member(b.node(1.0, 0.0), b.node(1.0, 3.0));
    auto e = first_element(b);
    ASSERT_TRUE(e);
    // Exact comparison holds here: dx is 0 and dy equals the length 3, so the ratios are 0/3 and
    // 3/3.
    EXPECT_EQ(std::get<Frame>(*e).element.cos, 0.0);
    EXPECT_EQ(std::get<Frame>(*e).element.sin, 1.0);
}

TEST(ElementFromMember, MissingReferencesInLookupOrder) {
    ModelBuilder b = fixtures::cantilever(4.0);
    b.model.members[1].material_id = 9;
    b.model.members[1].section_id = 8;
    // Material and section are both absent, and the material is reported because it is looked up
    // first.
    EXPECT_EQ(error_of(first_element(b)), missing(core::EntityKind::material, 9));
    b.model.members[1].end_node = 7;
    b.model.members[1].start_node = 6;
    // Four references are now broken. Nodes come before the material, and the start node 6 before
    // the end node 7.
    EXPECT_EQ(error_of(first_element(b)), missing(core::EntityKind::node, 6));
}

TEST(ElementFromMember, LengthLimits) {
    ModelBuilder b;
    const core::Id start = b.node(0.0, 0.0);
    b.member(start, b.node(1e-9, 0.0));
    // The limit is inclusive: a length of exactly 1e-9 is rejected, while the slightly longer one
    // below passes.
    EXPECT_EQ(error_of(first_element(b)), failure(element_error::TooShort{1e-9}));
    b.model.nodes[2].x = 1.0000001e-9;
    EXPECT_EQ(error_of(first_element(b)), std::nullopt);
    b.model.nodes[2].x = nan;
    EXPECT_EQ(error_of(first_element(b)), failure(element_error::NonFiniteCoordinate{}));
    // Both coordinates are finite, but their difference of 2e308 overflows to infinity and must
    // give the same error as NaN.
    b.model.nodes[1].x = -1e308;
    b.model.nodes[2].x = 1e308;
    EXPECT_EQ(error_of(first_element(b)), failure(element_error::NonFiniteCoordinate{}));
}

TEST(ElementFromMember, ZeroInertiaPinnedFrameBecomesATruss) {
    ModelBuilder b;
    b.section = b.add_section(core::GenericShape{0.01, 0.0});
    b.member(b.node(0.0, 0.0), b.node(3.0, 4.0), pinned_pinned());
    auto e = first_element(b);
    ASSERT_TRUE(e);
    // With no bending stiffness and both ends hinged, the member can carry axial force alone, so
    // it becomes a truss instead of failing on EI. Its length is that of a 3-4-5 triangle.
    ASSERT_TRUE(std::holds_alternative<Truss>(*e));
    EXPECT_EQ(std::get<Truss>(*e).length, 5.0);
    EXPECT_EQ(element_dof_keys(*e).size(), 4u);

    // One more release takes the member out of the truss case, so it stays a frame and its zero EI
    // is an error.
    b.model.members[1].releases.start_axial = true;
    EXPECT_EQ(error_of(first_element(b)), failure(element_error::InvalidProperty{"EI", 0.0}));
    b.model.members[1].kind = core::MemberKind::truss;  // a truss ignores releases and EI
    EXPECT_TRUE(std::holds_alternative<Truss>(first_element(b).value()));
}

TEST(ElementFromMember, PropertyChecksInOrder) {
    struct Case {
        double e;
        core::SectionShape shape;
        core::BeamTheory theory;
        std::optional<FemError> error;
    };
    const auto invalid = [](const char* name, double value) {
        return failure(element_error::InvalidProperty{name, value});
    };
    const core::BeamTheory timoshenko = core::BeamTheory::timoshenko;
    const core::BeamTheory euler_bernoulli = core::BeamTheory::euler_bernoulli;
    // The first row fails on EA and EI alike and must report EA; the second gives -1 × 0.5 × 0.2 =
    // -0.1. The third has a valid EA, so EI is reported ahead of the shear stiffness. The last
    // shows that Euler-Bernoulli theory accepts a section without a shear area.
    const std::vector<Case> cases{
        {0.0, core::GenericShape{0.01, 0.0}, timoshenko, invalid("EA", 0.0)},
        {-1.0, core::RectangularShape{0.5, 0.2}, euler_bernoulli, invalid("EA", -0.1)},
        {1e9, core::GenericShape{0.01, 0.0}, timoshenko, invalid("EI", 0.0)},
        {1e9, core::GenericShape{0.01, 1e-4}, euler_bernoulli, std::nullopt},
    };
    for (const Case& c : cases) {
        ModelBuilder b;
        b.material = b.add_material(c.e, 0.3, 0.0, 0.0);
        b.section = b.add_section(c.shape);
        b.member(b.node(0.0, 0.0), b.node(2.0, 0.0));
        b.model.members[1].theory = c.theory;
        EXPECT_EQ(error_of(first_element(b)), c.error);
    }
    // NaN never compares equal, so these two are checked by their names.
    const auto property_name = [](double e, core::BeamTheory theory) {
        ModelBuilder b;
        b.material = b.add_material(e, 0.3, 0.0, 0.0);
        b.section = b.add_section(core::GenericShape{0.01, 1e-4});
        b.member(b.node(0.0, 0.0), b.node(2.0, 0.0));
        b.model.members[1].theory = theory;
        const FemError error = first_element(b).error();
        const auto& property = std::get<element_error::InvalidProperty>(
            std::get<fem_error::ElementFailure>(error).error);
        EXPECT_TRUE(std::isnan(property.value));
        return property.name;
    };
    EXPECT_EQ(property_name(nan, euler_bernoulli), "EA");
    EXPECT_EQ(property_name(1e9, timoshenko), "GA_s");  // a generic section has no shear area
}

TEST(ElementFromMember, ReleasesAndActiveKeys) {
    ModelBuilder b = fixtures::cantilever(4.0);
    b.model.members[1].releases = {true, false, false, true, false, false};
    // Axial releases at both ends leave nothing to hold the element along its axis.
    EXPECT_EQ(error_of(first_element(b)), failure(element_error::Mechanism{}));

    b.model.members[1].releases = {false, false, true, false, false, false};
    auto start_hinge = first_element(b);
    ASSERT_TRUE(start_hinge);
    const std::vector<DofKey> keys = element_dof_keys(*start_hinge);
    EXPECT_EQ(keys, (std::vector<DofKey>{{1, DofKind::Ux}, {1, DofKind::Uy}, {2, DofKind::Ux},
                                         {2, DofKind::Uy}, {2, DofKind::Rz}}));

    b.model.members[1].releases = {true, true, false, false, false, false};
    // Freeing the start's axial and transverse connection keeps all six keys, unlike the moment
    // release above, which dropped the rotation of node 1.
    EXPECT_EQ(element_dof_keys(first_element(b).value()).size(), 6u);
}

}  // namespace
}  // namespace quillbeam::fem
