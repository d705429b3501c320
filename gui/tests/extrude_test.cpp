/*
 * Checks the mesh made by sweeping a section outline along a chain of member stations: its faces,
 * edges, rings and end cuts. Most tests build a straight run of stations along +x, alter its end
 * trims or positions, extrude a shared outline along it and compare the mesh with values worked
 * out by hand. The last test checks the interpolation of the stations themselves, on which that
 * input rests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "core/src/model/section.hpp"
#include "gui/src/viewport3d/extrude.hpp"
#include "gui/src/viewport3d/stations.hpp"
#include "view3d_fixtures.hpp"

using namespace quillbeam;
using namespace quillbeam::gui;
using namespace quillbeam::gui::testing_helpers;

namespace {

std::shared_ptr<const ExtrusionOutline> outline_of(core::SectionShape shape) {
    // The outline is dereferenced unchecked, so this helper is only for shapes known to give one.
    return std::make_shared<const ExtrusionOutline>(
        *extrusion_outline(core::new_section(1, "S", std::move(shape))));
}

// Sides of 0.2 along section x and 0.3 along section y put the corners at ±0.1 and ±0.15, the
// numbers expected below.
const auto rectangle_extrusion = outline_of(core::RectangularShape{0.2, 0.3});

// A straight member along +x from the origin, cut into `pieces`, end signs set.
std::vector<MemberFrame> straight(double length, std::size_t pieces) {
    MemberFrame a, b;
    b.position = {length, 0.0, 0.0};
    // Gives pieces + 1 stations with both ends included: straight(2.0, 2) has them at x = 0, 1 and
    // 2.
    std::vector<MemberFrame> s = member_stations(a, b, pieces);
    // The sign turns a cut into a shift along the member, position + sign × cut. A cut of −0.25
    // thus moves the start to 0 − 0.25 = −0.25 and the end of a length of 2 to 2 + 0.25 = 2.25.
    s.front().end_sign = 1.0;
    s.back().end_sign = -1.0;
    return s;
}

void expect_point(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-12);
    EXPECT_NEAR(actual.y, expected.y, 1e-12);
    EXPECT_NEAR(actual.z, expected.z, 1e-12);
}

}  // namespace

TEST(MemberExtrusion, AStraightRectangularMemberGetsSidesCapsRingsAndLengthwiseLines) {
    const MemberMesh mesh = *extrude_member(rectangle_extrusion, straight(2.0, 1), 1.0);
    const std::vector<MeshFace> faces = faces_of(mesh);
    const std::vector<Segment3> edges = edges_of(mesh);
    ASSERT_EQ(faces.size(), 12u);  // 8 side triangles, 2 caps at each end
    EXPECT_EQ(edges.size(), 12u);  // 2 rings of 4, 4 lengthwise
    for (const MeshFace& f : faces) {
        EXPECT_GT(winding(f), 0.0);
        EXPECT_NEAR(length(f.normal), 1.0, 1e-12);
    }
    // The first side quad is the bottom face (section y = −0.15 lies along −n = −y).
    expect_point(faces[0].normal, {0, -1, 0});
    // The reference point is the middle of the quad: half of the length 2, and midway between z =
    // −0.1 and 0.1.
    expect_point(faces[0].reference, {1.0, -0.15, 0.0});
    // Faces 0 to 7 are the sides, 8 and 9 the first cap, 10 and 11 the last.
    expect_point(faces[8].normal, {-1, 0, 0});   // caps at the first station face −t
    expect_point(faces[8].reference, {0, 0, 0});
    expect_point(faces[11].normal, {1, 0, 0});   // and at the last station +t
    expect_point(faces[11].reference, {2, 0, 0});
    // Section x runs out of the model plane.
    expect_point(edges[0].a, {0.0, -0.15, -0.1});
    // Edges 0 to 7 are the two rings, so 8 is the first lengthwise line.
    expect_point(edges[8].a, {0.0, -0.15, -0.1});
    expect_point(edges[8].b, {2.0, -0.15, -0.1});
}

TEST(MemberExtrusion, OutputSizeFollowsFromTheOutlineAndThePieces) {
    const std::vector<std::shared_ptr<const ExtrusionOutline>> outlines = {
        rectangle_extrusion, outline_of(core::HollowCircularShape{0.3, 0.01}),
        outline_of(core::IProfileShape{0.3, 0.15, 0.0071, 0.0107, 0.015}),
        outline_of(touching_plates())};
    for (const auto& outline : outlines) {
        std::size_t boundary = 0, ring = 0, lines = 0;
        for (std::size_t j = 0; j < outline->loops.size(); ++j) {
            ring += outline->loops[j].size();
            lines += outline->edge_vertices[j].size();
            // An edge without the boundary flag still counts in its ring but gets no side faces.
            for (const EdgeNormal& n : outline->edge_normals[j]) boundary += n.boundary;
        }
        for (const std::size_t pieces : {1u, 3u, 24u}) {
            SCOPED_TRACE(::testing::Message() << ring << " ring points, " << pieces << " pieces");
            const MemberMesh mesh = *extrude_member(outline, straight(6.0, pieces), 1.0);
            // Each boundary edge gives two triangles per piece, and only the two ends have caps.
            // The rectangle in 3 pieces has 2·3·4 + 2·2 = 28 faces and 2·4 + 3·4 = 20 edges.
            const std::size_t faces = 2 * pieces * boundary + 2 * outline->cap_triangles.size();
            const std::size_t edges = 2 * ring + pieces * lines;
            EXPECT_EQ(face_count(mesh), faces);
            EXPECT_EQ(faces_of(mesh).size(), faces);
            EXPECT_EQ(edge_count(mesh), edges);
            EXPECT_EQ(edges_of(mesh).size(), edges);
            for (const MeshFace& f : faces_of(mesh)) EXPECT_GT(winding(f), 0.0);
        }
    }
}

TEST(MemberExtrusion, AMiterAtTheLastStationTiltsItsRingAndCapByFortyFiveDegrees) {
    std::vector<MemberFrame> stations = straight(2.0, 2);
    // The second number is a slope over the lateral coordinate: the corner at y = −0.15 moves to x
    // = 2.15, the one at 0.15 to 1.85.
    stations.back().trim.first = JointCut{0.0, 1.0};
    stations[1].trim.first = JointCut{0.5, 0.0};  // interior stations ignore any cut
    const MemberMesh mesh = *extrude_member(rectangle_extrusion, stations, 1.0);
    for (std::size_t i = 0; i < 4; ++i) {
        const Vec3 p = ring_point(mesh, 2, 0, i);
        EXPECT_NEAR(p.x, 2.0 - p.y, 1e-12);  // moved back by the lateral coordinate
        EXPECT_NEAR(ring_point(mesh, 1, 0, i).x, 1.0, 1e-12);
    }
    const std::vector<MeshFace> faces = faces_of(mesh);
    // The tilted ring lies in the plane x + y = 2, whose unit normal is (√0.5, √0.5, 0).
    const double h = std::sqrt(0.5);
    for (const MeshFace& cap : {faces[faces.size() - 2], faces.back()}) {
        expect_point(cap.normal, {h, h, 0.0});
        EXPECT_GT(winding(cap), 0.0);
    }
}

TEST(MemberExtrusion, ANegativeCutLengthensTheEnd) {
    std::vector<MemberFrame> stations = straight(2.0, 1);
    stations.back().trim.first = JointCut{-0.25, 0.0};
    stations.front().trim.first = JointCut{-0.25, 0.0};
    const MemberMesh mesh = *extrude_member(rectangle_extrusion, stations, 1.0);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(ring_point(mesh, 0, 0, i).x, -0.25);
        EXPECT_DOUBLE_EQ(ring_point(mesh, 1, 0, i).x, 2.25);
    }
}

TEST(MemberExtrusion, ProfileScaleWidensTheRingsOnly) {
    const MemberMesh mesh = *extrude_member(rectangle_extrusion, straight(2.0, 1), 2.0);
    expect_point(ring_point(mesh, 0, 0, 0), {0.0, -0.3, -0.2});
    expect_point(ring_point(mesh, 1, 0, 0), {2.0, -0.3, -0.2});
}

TEST(MemberExtrusion, BadScalesSingleStationsAndNonFiniteCornersGiveNoMesh) {
    // NaN fails every ordered comparison, so a test for scale <= 0 alone would let it through.
    for (const double scale : {0.0, -1.0, std::nan(""), HUGE_VAL}) {
        EXPECT_FALSE(extrude_member(rectangle_extrusion, straight(2.0, 1), scale).has_value());
    }
    EXPECT_FALSE(extrude_member(rectangle_extrusion, std::vector<MemberFrame>(1), 1.0).has_value());
    EXPECT_FALSE(extrude_member(nullptr, straight(2.0, 1), 1.0).has_value());
    std::vector<MemberFrame> far = straight(2.0, 1);
    far.back().position = {1e308, 0.0, 0.0};
    // Position and cut are finite, but 1e308 + 1e308 exceeds the largest double. Only a check of
    // the computed corners notices it.
    far.back().trim.first = JointCut{-1e308, 0.0};  // moves the end ring to infinity
    EXPECT_FALSE(extrude_member(rectangle_extrusion, far, 1.0).has_value());
}

TEST(MemberStations, InterpolatedStationsAreUnitAndPlain) {
    MemberFrame a, b;
    b.position = {4.0, 2.0, 0.0};
    a.direction = {1.0, 0.0};
    b.direction = {0.0, 1.0};
    a.end_sign = 1.0;
    const std::vector<MemberFrame> s = member_stations(a, b, 4);
    ASSERT_EQ(s.size(), 5u);
    EXPECT_EQ(s.front(), a);
    EXPECT_EQ(s.back(), b);
    expect_point(s[2].position, {2.0, 1.0, 0.0});
    // The mean direction (0.5, 0.5) is shorter than 1, and scaling it to unit length gives √0.5.
    EXPECT_NEAR(s[2].direction.x, std::sqrt(0.5), 1e-15);
    EXPECT_EQ(s[2].end_sign, 0.0);
    EXPECT_FALSE(s[2].trim.first.has_value());
    // Opposite directions interpolate through zero at the middle: the start direction stays.
    b.direction = {-1.0, 0.0};
    EXPECT_EQ(member_stations(a, b, 2)[1].direction, a.direction);
}
