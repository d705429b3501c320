#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <vector>

#include "core/src/model/section.hpp"
#include "gui/src/viewport3d/scene.hpp"
#include "gui/src/viewport3d/stations.hpp"
#include "view3d_fixtures.hpp"

using namespace quillbeam;
using namespace quillbeam::gui;
using namespace quillbeam::gui::testing_helpers;

namespace {

const std::map<core::Id, core::Id> no_through;

const SceneMember& scene_member(const Scene3d& scene, core::Id id) {
    for (const SceneMember& m : scene.members) {
        if (m.member_id == id) return m;
    }
    throw std::runtime_error("member not drawn");
}

const MemberMesh& mesh_of(const SceneMember& m) { return std::get<member_body::Solid>(m.body).mesh; }

// A deflection line along +x of length L with u(x) = a·x and v(x) = b·x².
analysis::MemberDeflection bent(double length, double a, double b) {
    analysis::MemberDeflection d;
    d.u = fem::single_segment_diagram(length, {0.0, a});
    d.v = fem::single_segment_diagram(length, {0.0, 0.0, b});
    d.length = length;
    return d;
}

}  // namespace

TEST(Scene3d, EveryMemberIsDrawnAsSolidOrCentreLineOrSkipped) {
    ModelBuilder b;
    b.node(1, 0, 0).node(2, 3, 0).node(3, 3, 0).node(4, NAN, 1);
    b.section(1, core::RectangularShape{0.2, 0.3}).section(2, core::GenericShape{0.01, 1e-5});
    b.member(1, 1, 2, 1)     // solid
        .member(2, 1, 9, 1)  // missing node
        .member(3, 2, 3, 1)  // coincident nodes
        .member(4, 1, 4, 1)  // a node with a NaN coordinate
        .member(5, 1, 2, 2)  // generic section
        .member(6, 1, 2, 7); // missing section
    const Scene3d scene = build_scene(b.model, 1.0, no_through, JointStyle::automatic);
    EXPECT_EQ(scene.skipped, (std::vector<core::Id>{2, 3, 4}));
    ASSERT_EQ(scene.members.size(), 3u);
    EXPECT_TRUE(std::holds_alternative<member_body::Solid>(scene_member(scene, 1).body));
    EXPECT_NEAR(scene_member(scene, 1).drawn_radius, std::hypot(0.1, 0.15), 1e-15);
    for (const auto& [id, invalid] : {std::pair{5u, false}, std::pair{6u, true}}) {
        const SceneMember& m = scene_member(scene, id);
        ASSERT_TRUE(std::holds_alternative<member_body::Centreline>(m.body));
        EXPECT_EQ(std::get<member_body::Centreline>(m.body).invalid, invalid);
        EXPECT_EQ(std::vector<Vec3>(m.centre_line.begin(), m.centre_line.end()), (std::vector<Vec3>{{0, 0, 0}, {3, 0, 0}}));
        EXPECT_EQ(m.drawn_radius, 0.0);
    }
    // Without an outline a member takes part in no joint: member 1 meets only 5 and 6 at
    // node 1, so its ends stay square.
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(ring_point(mesh_of(scene_member(scene, 1)), 0, 0, i).x, 0.0);

    const Scene3d empty = build_scene(core::Model{}, 1.0, no_through, JointStyle::automatic);
    EXPECT_TRUE(empty.members.empty());
    EXPECT_TRUE(empty.skipped.empty());
}

TEST(Scene3d, MembersArePiecedAboutOnePiecePerSectionDiameter) {
    struct Case {
        double length, profile_scale;
        std::size_t stations;
    };
    // Radius 0.1 m: pieces = ceil(L / (0.2 · scale)), 1 to 24.
    const Case cases[] = {{1.0, 1.0, 6}, {100.0, 1.0, 25}, {0.01, 1.0, 2}, {1.0, 10.0, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.length << " m at scale " << c.profile_scale);
        ModelBuilder b;
        b.node(1, 0, 0).node(2, 0, c.length).section(1, core::CircularShape{0.2}).member(1, 1, 2, 1);
        const Scene3d scene = build_scene(b.model, c.profile_scale, no_through, JointStyle::automatic);
        const SceneMember& m = scene_member(scene, 1);
        EXPECT_EQ(m.centre_line.size(), c.stations);
        EXPECT_EQ(mesh_of(m).station_count(), c.stations);
        EXPECT_NEAR(m.drawn_radius, 0.1 * c.profile_scale, 1e-12);
        EXPECT_NEAR(m.centre_line[1].y, c.length / static_cast<double>(c.stations - 1), 1e-12);
    }
}

TEST(Scene3d, OnlyTheEndStationsOfAKneeCarryTheMiterCuts) {
    ModelBuilder b;
    b.node(1, 0, 0).node(2, 2, 0).node(3, 2, 2).section(1, core::RectangularShape{0.2, 0.3});
    b.member(1, 1, 2, 1).member(2, 2, 3, 1);
    const Scene3d scene = build_scene(b.model, 1.0, no_through, JointStyle::miter);
    const MemberMesh& beam = mesh_of(scene_member(scene, 1));
    const std::size_t last = beam.station_count() - 1;
    for (std::size_t i = 0; i < 4; ++i) {
        const Vec3 end = ring_point(beam, last, 0, i);
        EXPECT_NEAR(end.x, 2.0 - end.y, 1e-12);          // on the bisector x + y = 2
        EXPECT_EQ(ring_point(beam, 0, 0, i).x, 0.0);     // the lone start end is square
        EXPECT_NEAR(ring_point(beam, last - 1, 0, i).x, 2.0 * (last - 1) / last, 1e-12);
    }
    // The post's start ring lies on the same bisector.
    const MemberMesh& post = mesh_of(scene_member(scene, 2));
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(ring_point(post, 0, 0, i).x + ring_point(post, 0, 0, i).y, 2.0, 1e-12);
    }
}

TEST(Scene3d, ANamedThroughMemberRunsPastTheJointInTheScene) {
    ModelBuilder b;
    b.node(1, 0, -2).node(2, 0, 0).node(3, 3, 0).section(1, core::RectangularShape{0.2, 0.3});
    b.member(1, 1, 2, 1).member(2, 2, 3, 1);  // column up into the knee, beam out along +x
    const Scene3d scene =
        build_scene(b.model, 1.0, std::map<core::Id, core::Id>{{2, 2}}, JointStyle::automatic);
    const MemberMesh& column = mesh_of(scene_member(scene, 1));
    const MemberMesh& beam = mesh_of(scene_member(scene, 2));
    const std::size_t last = column.station_count() - 1;
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(ring_point(column, last, 0, i).y, -0.15, 1e-12);  // the beam's face
        EXPECT_NEAR(ring_point(beam, 0, 0, i).x, -0.15, 1e-12);  // past the column's outer face
    }
}

TEST(DeformedStations, TwentyFiveStationsFollowTheDeflectionLine) {
    const analysis::MemberDeflection line = bent(4.0, 0.001, 0.002);
    const std::vector<MemberFrame> s = *deformed_member_samples(line, 10.0);
    ASSERT_EQ(s.size(), 25u);
    const double x = 4.0 * 12 / 24;
    EXPECT_NEAR(s[12].position.x, x + 10.0 * 0.001 * x, 1e-12);
    EXPECT_NEAR(s[12].position.y, 10.0 * 0.002 * x * x, 1e-12);
    // Tangent (1 + k·u′, k·v′) normalised.
    const double c = 1.0 + 10.0 * 0.001, t = 10.0 * 0.004 * x;
    EXPECT_NEAR(s[12].direction.x, c / std::hypot(c, t), 1e-12);
    EXPECT_NEAR(s[12].direction.y, t / std::hypot(c, t), 1e-12);
    for (const MemberFrame& f : s) {
        EXPECT_EQ(f.end_sign, 0.0);
        EXPECT_EQ(f.trim, JointTrim{});
    }
    // An axial strain of −1/k or less keeps a forward tangent.
    const std::vector<MemberFrame> crushed = *deformed_member_samples(bent(4.0, -0.2, 0.0), 10.0);
    EXPECT_NEAR(crushed[5].direction.x, 1.0, 1e-15);
    EXPECT_NEAR(crushed[5].direction.y, 0.0, 1e-15);
    // A value that is not finite anywhere gives no stations.
    EXPECT_FALSE(deformed_member_samples(bent(4.0, 0.0, NAN), 10.0).has_value());
    EXPECT_FALSE(deformed_member_samples(analysis::MemberDeflection{}, 1.0).has_value());
}

TEST(Scene3d, TheDeformedSceneSkipsMembersWithoutADeflectionLine) {
    ModelBuilder b;
    b.node(1, 0, 0).node(2, 4, 0).node(3, 4, 3).section(1, core::RectangularShape{0.2, 0.3});
    b.member(1, 1, 2, 1).member(2, 2, 3, 1).member(3, 1, 3, 1);
    analysis::MemberTable<analysis::MemberDeflection> lines;
    lines[1] = bent(4.0, 0.0, 0.001);
    analysis::MemberDeflection up = bent(3.0, 0.0, 0.0);
    up.x0 = 4.0;
    up.c = 0.0;
    up.s = 1.0;
    lines[2] = up;
    lines[3] = bent(5.0, 0.0, NAN);
    const Scene3d scene =
        build_deformed_scene(b.model, lines, 5.0, 1.0, no_through, JointStyle::miter);
    EXPECT_EQ(scene.skipped, (std::vector<core::Id>{3}));
    ASSERT_EQ(scene.members.size(), 2u);
    const SceneMember& beam = scene_member(scene, 1);
    ASSERT_EQ(beam.centre_line.size(), 25u);  // never subdivided
    EXPECT_NEAR(beam.centre_line[24].y, 5.0 * 0.001 * 16.0, 1e-12);
    // The beam's deformed end meets the post's start at the node and is mitered there: its
    // ring points at the lateral edges ±0.15 lie about 0.3 apart along the axis.
    const MemberMesh& mesh = mesh_of(beam);
    EXPECT_GT(std::abs(ring_point(mesh, 24, 0, 0).x - ring_point(mesh, 24, 0, 2).x), 0.25);
}

// The stations of a scene lie in one store: each member's centre line is its stretch of the
// positions, one after the other, a solid's tangents and ends are its own stretch of theirs, and
// a copy of the scene keeps the store when the scene it was copied from is gone.
TEST(Scene3d, MembersAreStretchesOfOneStoreThatCopiesShare) {
    ModelBuilder b;
    portal_of_solids(b);
    b.node(5, 9, 0).section(2, core::GenericShape{1e-3, 1e-5}).member(4, 4, 5, 2);
    std::optional<Scene3d> built = build_scene(b.model, 1.0, no_through, JointStyle::automatic);
    ASSERT_TRUE(built->stations);
    std::size_t next = 0, tangents = 0, solids = 0;
    for (const SceneMember& m : built->members) {
        EXPECT_EQ(m.centre_line.data(), built->stations->positions.data() + next);
        if (const auto* solid = std::get_if<member_body::Solid>(&m.body)) {
            EXPECT_EQ(solid->mesh.store, built->stations);
            EXPECT_EQ(solid->mesh.first, next);
            EXPECT_EQ(solid->mesh.first_direction, tangents);
            EXPECT_EQ(solid->mesh.end, solids++);
            EXPECT_EQ(solid->mesh.positions().data(), m.centre_line.data());
            tangents += m.centre_line.size();
        }
        next += m.centre_line.size();
    }
    EXPECT_EQ(solids, 3u);  // the generic post keeps no tangents
    EXPECT_EQ(next, built->stations->positions.size());
    EXPECT_EQ(tangents, built->stations->directions.size());
    EXPECT_EQ(solids, built->stations->ends.size());

    const Scene3d copy = *built;
    const std::vector<Vec3> line(copy.members[0].centre_line.begin(), copy.members[0].centre_line.end());
    built.reset();
    EXPECT_EQ(std::vector<Vec3>(copy.members[0].centre_line.begin(), copy.members[0].centre_line.end()), line);
    EXPECT_EQ(mesh_of(copy.members[0]).station(0).position, line.front());
}
