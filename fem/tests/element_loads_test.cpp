/*
 * Checks how the loads of a load case turn into load pieces on members and then into a global load
 * vector. Most tests start from a one-member model, edit its records, add a load and read back the
 * resulting piece or the error, with pieces() building the elements only once the edits are done.
 * Later tests pass elements or hand-made pieces straight to the search, scaling, grouping and
 * index helpers. Expected values are written in the member's local axes, so each one also fixes a
 * sign convention.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

#include "fem/src/assembly/element_loads.hpp"
#include "fem/src/assembly/global.hpp"
#include "fem/src/problem.hpp"
#include "fem/tests/fixtures.hpp"

namespace quillbeam::fem {
namespace {

using fixtures::ModelBuilder;
using load_piece::Distributed;

// Keeps the model and the elements built from it together for one test. Ids from ModelBuilder
// start at 1, so the member, material, section and load case are all number 1, and the tests below
// use that literal directly.
struct Loaded {
    ModelBuilder builder;
    std::vector<Element> elements;
    core::Id load_case = 0;
};

// One member of length 5 m from (0, 0) at the given angle, with one load case.
Loaded member_at(double angle = 0.0) {
    // The default angle of 0 puts the member along global X, where local and global axes coincide
    // and a test can ignore rotation.
    Loaded l;
    const core::Id a = l.builder.node(0.0, 0.0);
    l.builder.member(a, l.builder.node(5.0 * std::cos(angle), 5.0 * std::sin(angle)));
    l.load_case = l.builder.load_case();
    return l;
}

// Rebuilds the elements on each call, so changes made to materials, sections or members after
// member_at() take effect. The result of build_elements is dereferenced unchecked: the model
// itself must be buildable, and only the load may be at fault.
FemResult<std::vector<MemberLoadPiece>> pieces(Loaded& l) {
    l.elements = *build_elements(l.builder.model);
    return case_load_pieces(l.builder.model, l.load_case, l.elements);
}

// Adds the load to member 1 and returns the first piece, or passes the error on. A second call on
// the same Loaded would add another load and still read index 0, so every call here gets a fresh
// Loaded.
FemResult<LoadPiece> only_piece(Loaded& l, core::MemberLoadKind kind,
                                core::CoordinateSystem system = core::CoordinateSystem::local) {
    l.builder.member_load(l.load_case, 1, std::move(kind), system);
    auto p = pieces(l);
    if (!p) return std::unexpected(p.error());
    return p->at(0).piece;
}

TEST(ElementLoads, PositionsAreClampedWithinTheTolerance) {
    struct Case {
        core::MemberLoadKind kind;
        bool accepted;
    };
    const std::vector<Case> cases{
        {core::PartialUniformLoad{0.0, 5.0 + 0.5e-9, 0, 1}, true},
        {core::PartialUniformLoad{0.0, 5.0 + 2e-9, 0, 1}, false},
        {core::PartialUniformLoad{-2e-9, 1.0, 0, 1}, false},
        {core::PartialUniformLoad{2.0, 2.0, 0, 1}, false},
        {core::PartialUniformLoad{3.0, 2.0, 0, 1}, false},
        {core::PartialUniformLoad{2.0, 2.0 + 2e-9, 0, 1}, true},
        {core::LinearlyVaryingLoad{1.0, 0.5, 0, 1, 0, 1}, false},
        {core::ConcentratedForceLoad{5.0 + 2e-9, 0, 1}, false},
        {core::ConcentratedMomentLoad{-0.5e-9, 1}, true},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        Loaded l = member_at();
        auto p = only_piece(l, cases[i].kind);
        EXPECT_EQ(p.has_value(), cases[i].accepted) << i;
        // A row accepted by mistake has already failed above; the test on `p` keeps error() from
        // being called on a result that holds a value. The error names load 1 and the member
        // length, 5 m, not the offending position.
        if (!cases[i].accepted && !p) {
            EXPECT_EQ(p.error(), FemError{(fem_error::MemberLoadOutside{1, 5.0})}) << i;
        }
    }
    Loaded l = member_at();
    // Acceptance alone would not show clamping. The end given as 5.0 + 0.5e-9 must come back as
    // exactly 5.0, so that later steps never see a position beyond the member.
    const auto clamped = std::get<Distributed>(
        *only_piece(l, core::PartialUniformLoad{0.0, 5.0 + 0.5e-9, 0, 1}));
    EXPECT_EQ(clamped.end, 5.0);
}

TEST(ElementLoads, CoordinateSystems) {
    const double angle = std::numbers::pi / 6;  // 30°
    const double c = std::cos(angle), s = std::sin(angle);
    {
        Loaded l = member_at(angle);
        const auto d = std::get<Distributed>(*only_piece(
            l, core::UniformLoad{0.0, -1000.0}, core::CoordinateSystem::global_projected));
        // −1000·cos 30° per metre of member length, vertical, in local axes.
        EXPECT_NEAR(d.qx_start, -1000.0 * c * s, 1e-9);
        // One metre of member at 30° covers 0.866 m of ground, so it carries −866 N/m. Across the
        // member that leaves −866·0.866 = −750 N/m, and along it −866·0.5 = −433 N/m.
        EXPECT_NEAR(d.qy_start, -1000.0 * c * c, 1e-9);
    }
    {
        Loaded l = member_at(angle);
        const auto d = std::get<Distributed>(
            *only_piece(l, core::UniformLoad{0.0, -1000.0}, core::CoordinateSystem::global));
        // Here the load counts per metre of member without projection, so the transverse part is
        // −1000·0.866 = −866 N/m, against −750 in the projected case.
        EXPECT_NEAR(d.qy_start, -1000.0 * c, 1e-9);
    }
    // A concentrated load has no length to project, so both global systems must agree. The force
    // (10, 0) turns into (8.66, −5) in local axes; a moment about the plane's normal is the same
    // in any of them.
    for (const auto system : {core::CoordinateSystem::global, core::CoordinateSystem::global_projected}) {
        Loaded l = member_at(angle);
        const auto f = std::get<load_piece::PointForce>(
            *only_piece(l, core::ConcentratedForceLoad{1.0, 10.0, 0.0}, system));
        EXPECT_NEAR(f.fx, 10.0 * c, 1e-12);
        EXPECT_NEAR(f.fy, -10.0 * s, 1e-12);
        Loaded m = member_at(angle);
        EXPECT_EQ(*only_piece(m, core::ConcentratedMomentLoad{1.0, 7.0}, system),
                  LoadPiece{(load_piece::PointMoment{1.0, 7.0})});
    }
}

TEST(ElementLoads, ThermalRules) {
    const double alpha = 1.2e-5, depth = fixtures::rect_depth;
    {
        Loaded l = member_at();
        // With α = 1.2e-5 and a depth of 0.4 m, the uniform part is 1.2e-5·10 = 1.2e-4 and the
        // gradient part −1.2e-5·20/0.4 = −6e-4 per metre. A positive temperature difference gives
        // a negative second value.
        EXPECT_EQ(*only_piece(l, core::ThermalLoad{10.0, 20.0}),
                  LoadPiece{(load_piece::Thermal{alpha * 10.0, -alpha * 20.0 / depth})});
    }
    const auto rejected = [](const char* reason) {
        return FemError{fem_error::ThermalLoadRejected{1, reason}};
    };
    {
        Loaded l = member_at();
        // The load itself is zero here and would have no effect, yet it is still refused: the rule
        // looks at the material, not at the size of the resulting strain.
        l.builder.model.materials[1].thermal_expansion = 0.0;
        EXPECT_EQ(only_piece(l, core::ThermalLoad{0.0, 0.0}).error(),
                  rejected("the material has no thermal expansion coefficient"));
    }
    {
        Loaded l = member_at();
        // A generic shape gives only area and inertia, so there is no depth to divide a gradient
        // by. A uniform temperature change does not need the depth and must stay possible.
        l.builder.model.sections[1].shape = core::GenericShape{0.01, 1e-5};
        EXPECT_TRUE(only_piece(l, core::ThermalLoad{10.0, 0.0}));
        Loaded g = member_at();
        g.builder.model.sections[1].shape = core::GenericShape{0.01, 1e-5};
        EXPECT_EQ(only_piece(g, core::ThermalLoad{10.0, 5.0}).error(),
                  rejected("the section has no depth for a temperature gradient"));
    }
    {
        Loaded l = member_at();
        // The kind is changed on the record before pieces() builds the elements, so the element
        // really is a truss. It can lengthen but not bend, hence only the gradient is refused.
        l.builder.model.members[1].kind = core::MemberKind::truss;
        EXPECT_TRUE(only_piece(l, core::ThermalLoad{10.0, 0.0}));
        Loaded g = member_at();
        g.builder.model.members[1].kind = core::MemberKind::truss;
        EXPECT_EQ(only_piece(g, core::ThermalLoad{10.0, 5.0}).error(),
                  rejected("a truss member cannot carry a temperature gradient"));
        // Breaks two rules at once to fix their order: the missing expansion coefficient is
        // reported before the gradient on a truss.
        Loaded n = member_at();
        n.builder.model.members[1].kind = core::MemberKind::truss;
        n.builder.model.materials[1].thermal_expansion = 0.0;
        EXPECT_EQ(only_piece(n, core::ThermalLoad{0.0, 5.0}).error(),
                  rejected("the material has no thermal expansion coefficient"));
    }
}

TEST(ElementLoads, ErrorsInOrder) {
    Loaded l = member_at();
    l.builder.member_load(l.load_case, 1, core::UniformLoad{std::nan(""), 0.0});
    EXPECT_EQ(pieces(l).error(), FemError{fem_error::NonFiniteMemberLoad{1}});
    // A member that exists but has no element in the list.
    Loaded m = member_at();
    m.builder.member_load(m.load_case, 1, core::UniformLoad{0.0, 1.0});
    EXPECT_EQ(case_load_pieces(m.builder.model, m.load_case, {}).error(),
              FemError{(fem_error::MemberLoadOnMissingMember{1, 1})});
    // An unknown load case is an error in its own right and does not yield an empty list of
    // pieces.
    EXPECT_EQ(case_load_pieces(m.builder.model, 9, {}).error(),
              FemError{(fem_error::DoesNotExist{core::Entity{core::EntityKind::load_case, 9}})});
    Loaded w = member_at();
    w.builder.model.load_cases[1].include_self_weight = true;
    // The record's load values are irrelevant here: an infinite gravity component makes the weight
    // of member 1 infinite, and the error carries that member's id, since self-weight has no load
    // id to name.
    w.builder.model.load_cases[1].gravity.gy = std::numeric_limits<double>::infinity();
    EXPECT_EQ(pieces(w).error(), FemError{fem_error::NonFiniteSelfWeight{1}});
}

TEST(ElementLoads, OrderGroupingAndScaling) {
    Loaded l = member_at(std::numbers::pi / 2);  // vertical, start below end
    l.builder.model.load_cases[1].include_self_weight = true;
    l.builder.member_load(l.load_case, 1, core::ConcentratedMomentLoad{1.0, 3.0});
    l.builder.member_load(l.load_case, 1, core::UniformLoad{0.0, 2.0});
    // Load 3 names load case 2, for which no record exists. It must be filtered out by its case
    // id, leaving two loads and the self-weight as the three pieces.
    l.builder.member_load(2, 1, core::UniformLoad{0.0, 5.0});  // another case
    auto p = pieces(l);
    ASSERT_TRUE(p);
    ASSERT_EQ(p->size(), 3u);
    EXPECT_EQ((*p)[0].source, PieceSource{piece_source::Load{1}});
    EXPECT_EQ((*p)[1].source, PieceSource{piece_source::Load{2}});
    const auto weight = std::get<Distributed>((*p)[2].piece);
    // Local x points up on this member, so gravity acts along −x: 9.80665·7850·0.08 ≈ 6158.6 N/m.
    // Self-weight comes after the case's own loads.
    EXPECT_NEAR(weight.qx_start, -9.80665 * 7850.0 * fixtures::rect_area, 1e-9);  // towards the start
    // A tolerance is needed because the cosine of the double nearest π/2 is tiny but not zero.
    EXPECT_NEAR(weight.qy_start, 0.0, 1e-9);
    EXPECT_EQ(group_loads_by_member(*p).at(1).size(), 3u);

    // Scaling by −2 turns the moment 3 into −6 and the load 2 into −4. Positions and sources must
    // stay as they are, or the piece would move or lose its origin.
    const auto scaled = scale_load_pieces(*p, -2.0);
    EXPECT_EQ(std::get<load_piece::PointMoment>(scaled[0].piece).mz, -6.0);
    EXPECT_EQ(std::get<load_piece::PointMoment>(scaled[0].piece).position, 1.0);
    EXPECT_EQ(std::get<Distributed>(scaled[1].piece).qy_end, -4.0);
    EXPECT_EQ(scaled[2].source, (*p)[2].source);
}

TEST(ElementLoads, FindElementOfMember) {
    ModelBuilder b = fixtures::portal_frame(4.0, 3.0);
    const std::vector<Element> elements = *build_elements(b.model);
    EXPECT_EQ(element_member_id(*find_element_of_member(elements, 2)), 2u);
    EXPECT_EQ(find_element_of_member(elements, 7), nullptr);
    // Holds members 3 and 1 in that order, so a search that relied on ascending ids would go
    // wrong.
    const std::vector<Element> unordered{elements[2], elements[0]};
    EXPECT_EQ(element_member_id(*find_element_of_member(unordered, 3)), 3u);

    // With the element found last as a hint, the same element as the search (or none): the
    // hint itself, the one after it, one before it, the last of the list, a missing member.
    const struct {
        core::Id member;
        std::optional<std::size_t> last;
    } asks[] = {{1, std::nullopt}, {1, 0}, {2, 0}, {3, 1}, {1, 2}, {3, 2}, {7, 2}, {7, std::nullopt}};
    for (const auto& ask : asks) {
        const Element* last = ask.last ? &elements[*ask.last] : nullptr;
        // Compares addresses, not contents: the hint may only shorten the search and must lead to
        // the very same entry of the list.
        EXPECT_EQ(find_element_of_member_after(elements, ask.member, last),
                  find_element_of_member(elements, ask.member))
            << ask.member;
    }
    // The hint is member 3 and the wanted member 1 comes after it, although its id is smaller.
    EXPECT_EQ(find_element_of_member_after(unordered, 1, &unordered[0]), &unordered[1]);
}

TEST(LoadVector, NodalLoads) {
    ModelBuilder b;
    const core::Id a = b.node(0, 0);
    const core::Id c = b.node(3, 0);
    b.truss(a, c);
    const core::Id lc = b.load_case();
    b.nodal_load(lc, c, 1000.0, 0.0);
    b.nodal_load(lc, c, 500.0, -20.0);
    b.nodal_load(b.load_case(), c, 7.0, 7.0);  // other case
    const std::vector<Element> elements = *build_elements(b.model);
    const DofMap map = build_dof_map({element_dof_keys(elements[0])});
    auto loads = assemble_load_vector(b.model, lc, elements, map);
    ASSERT_TRUE(loads);
    // The map has four DOFs, two for each node, so entries 2 and 3 are Ux and Uy of the second
    // node. Loads on one node add up: 1000 + 500 = 1500 and 0 − 20 = −20.
    EXPECT_EQ(loads->f[2], 1500.0);
    EXPECT_EQ(loads->f[3], -20.0);
    EXPECT_TRUE(loads->member_loads.empty());

    b.nodal_load(lc, c, 0.0, 0.0, 5.0);  // no rotation at a truss-only node
    EXPECT_EQ(assemble_load_vector(b.model, lc, elements, map).error(),
              FemError{(fem_error::NodalLoadNotCarried{4, {c, DofKind::Rz}})});
    // Load 4 still has its moment on the missing rotation, so it now breaks two rules; the
    // non-finite value is reported first.
    b.model.nodal_loads[4].fx = std::nan("");
    EXPECT_EQ(assemble_load_vector(b.model, lc, elements, map).error(),
              FemError{fem_error::NonFiniteNodalLoad{4}});
}

TEST(LoadVector, ImperfectFrameUnderAxialForceContributesWithoutLoads) {
    ModelBuilder b = fixtures::cantilever(4.0);
    const core::Id lc = b.load_case();
    std::vector<Element> elements = *build_elements(b.model);
    const DofMap map = build_dof_map({element_dof_keys(elements[0])});
    Frame& frame = std::get<Frame>(elements[0]);
    // `frame` refers into `elements`, so the changes reach the assembly. A straight member under
    // axial force must give exactly zero; only together with the initial displacements below does
    // a load arise, with no load in the case.
    frame.element.axial_force = -1e5;
    EXPECT_EQ(assemble_load_vector(b.model, lc, elements, map)->f, Vector::Zero(6));
    frame.element.initial_displacements = {0, 0, 0.01, 0, 0, -0.01};  // a bow
    EXPECT_NE(assemble_load_vector(b.model, lc, elements, map)->f, Vector::Zero(6));
}

// Each member's pieces come back in list order, whether the list is in member order or not.
TEST(MemberLoadIndex, PiecesOfEachMemberInListOrder) {
    // Position and source are the same in every piece, so `mz` alone serves as the tag that shows
    // which pieces came back and in what order.
    const auto moment = [](double mz, core::Id member) {
        return MemberLoadPiece{piece_source::Load{1}, load_piece::PointMoment{1.0, mz}, member};
    };
    const std::vector<std::vector<MemberLoadPiece>> lists{
        {moment(1.0, 2), moment(2.0, 2), moment(3.0, 5)},
        {moment(1.0, 5), moment(2.0, 2), moment(3.0, 5), moment(4.0, 2)},
    };
    const auto moments = [](const std::vector<LoadPiece>& pieces) {
        std::vector<double> mz;
        for (const LoadPiece& p : pieces) mz.push_back(std::get<load_piece::PointMoment>(p).mz);
        return mz;
    };
    // Row i belongs to lists[i]. In the second list the members alternate, so member 2 gets the
    // moments 2 and 4 and member 5 gets 1 and 3.
    const std::vector<std::vector<double>> on_2{{1.0, 2.0}, {2.0, 4.0}};
    const std::vector<std::vector<double>> on_5{{3.0}, {1.0, 3.0}};
    for (std::size_t i = 0; i < lists.size(); ++i) {
        MemberLoadIndex index(lists[i]);
        // Ids come out ascending and once each, even for the second list, which starts with member
        // 5 and names it twice.
        EXPECT_EQ(index.members(), (std::vector<core::Id>{2, 5})) << i;
        EXPECT_EQ(moments(index.pieces_of(2)), on_2[i]) << i;
        EXPECT_EQ(moments(index.pieces_of(5)), on_5[i]) << i;
        EXPECT_TRUE(index.pieces_of(3).empty()) << i;
        EXPECT_FALSE(index.has_pieces(3)) << i;
    }

    // Members asked in ascending order, again, backwards, between and beyond the loaded ones
    // get what a grouping of the list gives.
    const std::vector<MemberLoadPiece> list{moment(1.0, 2), moment(2.0, 4), moment(3.0, 4),
                                            moment(4.0, 6), moment(5.0, 9)};
    const auto groups = group_loads_by_member(list);
    MemberLoadIndex index(list);
    // One index answers the whole sequence, so an answer must not depend on which member was asked
    // before, even after a step backwards or a miss.
    for (const core::Id member : {1, 2, 2, 3, 4, 6, 9, 10, 4, 2, 1, 6, 7, 9}) {
        const auto it = groups.find(member);
        const std::vector<LoadPiece> expected =
            it == groups.end() ? std::vector<LoadPiece>{} : it->second;
        EXPECT_EQ(index.has_pieces(member), it != groups.end()) << member;
        EXPECT_EQ(moments(index.pieces_of(member)), moments(expected)) << member;
    }
}

}  // namespace
}  // namespace quillbeam::fem
