/*
 * Pins down the questions asked of a model and its records: member geometry, node bounds,
 * supports, load values and ranges, and display names. Small helpers build the records, and
 * model_of passes them through add_node and add_member before a test queries the result. Many
 * tables mix in NaN, infinity, blank text or absent objects, because the queries answer these with
 * an error, an empty result, false or a fallback name. Expected numbers are mostly compared
 * exactly, so the inputs are chosen to give results without rounding.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/src/model/edit.hpp"
#include "core/src/model/queries.hpp"

namespace quillbeam::core {
namespace {

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// A label of nullopt and a label of "" are different inputs here; the display name tests use both
// and expect the same fallback.
Node node(Id id, double x, double y, std::optional<std::string> label = std::nullopt) {
    Node n;
    n.id = id;
    n.x = x;
    n.y = y;
    n.label = std::move(label);
    return n;
}

// Only the ends and the label are set. The end nodes need not exist: add_member accepts a member
// whose nodes are absent, which the tests for missing objects rely on.
Member member(Id id, Id start, Id end, std::optional<std::string> label = std::nullopt) {
    Member m;
    m.id = id;
    m.start_node = start;
    m.end_node = end;
    m.label = std::move(label);
    return m;
}

// Records are added in the order given. EXPECT is used because the ASSERT macros return without a
// value and so cannot stand in a function that returns a model; a refused record fails the test,
// but building goes on.
Model model_of(std::initializer_list<Node> nodes, std::initializer_list<Member> members) {
    Model model;
    for (const Node& n : nodes) EXPECT_TRUE(add_node(model, n));
    for (const Member& m : members) EXPECT_TRUE(add_member(model, m));
    return model;
}

TEST(MemberGeometry, LengthDirectionAndEnds) {
    // The ends differ by 3 and 4, so the length is 5 and the direction is (3/5, 4/5).
    const Model model = model_of({node(1, 1.0, 2.0), node(2, 4.0, 6.0)}, {member(1, 1, 2)});
    EXPECT_EQ(*member_length(model, 1), 5.0);
    const Vec2 direction = *member_direction(model, 1);
    EXPECT_DOUBLE_EQ(direction.x, 0.6);
    EXPECT_DOUBLE_EQ(direction.y, 0.8);
    EXPECT_EQ(*member_end_points(model, 1), (MemberEndPoints{{1.0, 2.0}, {4.0, 6.0}}));
}

// The ends are 2e200 apart. Squaring that gives 4e400, far above the largest double of about
// 1.8e308, so a plain square root of summed squares would return infinity.
TEST(MemberGeometry, LargeCoordinatesDoNotOverflow) {
    const Model model = model_of({node(1, -1e200, 0.0), node(2, 1e200, 0.0)}, {member(1, 1, 2)});
    EXPECT_EQ(*member_length(model, 1), 2e200);
    EXPECT_EQ(member_direction(model, 1)->x, 1.0);
}

// Zero is a valid length, but there is no direction to derive from it, so only member_direction
// fails. The error carries the member's ID 7, not a node's.
TEST(MemberGeometry, CoincidentNodes) {
    const Model model = model_of({node(1, 3.0, 3.0), node(2, 3.0, 3.0)}, {member(7, 1, 2)});
    EXPECT_EQ(*member_length(model, 7), 0.0);
    EXPECT_EQ(member_direction(model, 7).error(), ModelError(model_error::Degenerate{7}));
    EXPECT_EQ(*member_end_points(model, 7), (MemberEndPoints{{3.0, 3.0}, {3.0, 3.0}}));
}

// Unlike coincident nodes, a non-finite coordinate makes the length an error too. The end points
// are still handed out as stored.
TEST(MemberGeometry, NonFiniteCoordinates) {
    for (const double bad : {inf, -inf, nan}) {
        const Model model = model_of({node(1, 0.0, 0.0), node(2, bad, 1.0)}, {member(7, 1, 2)});
        const ModelError degenerate = model_error::Degenerate{7};
        EXPECT_EQ(member_length(model, 7).error(), degenerate) << bad;
        EXPECT_EQ(member_direction(model, 7).error(), degenerate) << bad;
        const auto ends = member_end_points(model, 7);
        ASSERT_TRUE(ends);
        // Only y is compared, since x may be NaN and NaN is unequal even to itself.
        EXPECT_EQ(ends->end.y, 1.0);
    }
}

// The lookup order is member, start node, end node. With nodes 5 and 6 both absent the error names
// 5, and 6 is named only once 5 exists. All three queries share this order.
TEST(MemberGeometry, FirstMissingObjectIsReported) {
    struct Row { Model model; ModelError error; };
    const Row rows[] = {
        {model_of({}, {}), not_found(EntityKind::member, 1)},
        {model_of({}, {member(1, 5, 6)}), not_found(EntityKind::node, 5)},
        {model_of({node(5, 0, 0)}, {member(1, 5, 6)}), not_found(EntityKind::node, 6)},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(member_end_points(row.model, 1).error(), row.error);
        EXPECT_EQ(member_length(row.model, 1).error(), row.error);
        EXPECT_EQ(member_direction(row.model, 1).error(), row.error);
    }
}

// The result is sorted by member ID, whatever the order of adding (9, 4, 5, 6). Member 6 starts
// and ends at node 1 and is still listed once. A node that does not exist gives an empty list, not
// an error.
TEST(MembersAtNode, AscendingAndOnce) {
    const Model model = model_of({node(1, 0, 0), node(2, 1, 0), node(3, 2, 0)},
                                 {member(9, 2, 1), member(4, 1, 3), member(5, 2, 3),
                                  member(6, 1, 1)});
    EXPECT_EQ(members_at_node(model, 1), (std::vector<Id>{4, 6, 9}));
    EXPECT_EQ(members_at_node(model, 3), (std::vector<Id>{4, 5}));
    EXPECT_TRUE(members_at_node(model, 8).empty());
}

// Bounds lists the smallest x and y, then the largest. A single node gives a box of zero size,
// which is different from no box at all.
TEST(NodeBounds, BoxOrNothing) {
    EXPECT_FALSE(node_bounds(Model{}).has_value());
    EXPECT_EQ(node_bounds(model_of({node(1, 2.0, -3.0)}, {})), (Bounds{2.0, -3.0, 2.0, -3.0}));
    // The extremes come from different nodes: x from -1 (node 2) to 2 (node 1), y from -3 (node 1)
    // to 4 (node 2).
    EXPECT_EQ(node_bounds(model_of({node(1, 2.0, -3.0), node(2, -1.0, 4.0), node(3, 0.5, 0.5)}, {})),
              (Bounds{-1.0, -3.0, 2.0, 4.0}));
    // One non-finite coordinate voids the whole box.
    EXPECT_FALSE(node_bounds(model_of({node(1, 0, 0), node(2, 1, nan), node(3, 5, 5)}, {})));
    EXPECT_FALSE(node_bounds(model_of({node(1, -inf, 0)}, {})));
}

// In contrast to node_bounds, bad nodes are left out and the rest still form a box. Nothing is
// returned when no finite node remains.
TEST(FiniteNodeBounds, PassesOverNodesThatAreNotFinite) {
    EXPECT_FALSE(finite_node_bounds(Model{}).has_value());
    EXPECT_FALSE(finite_node_bounds(model_of({node(1, -inf, 0), node(2, 1, nan)}, {})));
    EXPECT_EQ(finite_node_bounds(model_of({node(1, 0, 0), node(2, 1, nan), node(3, 5, 5)}, {})),
              (Bounds{0.0, 0.0, 5.0, 5.0}));
    // A node is dropped as a whole: node 1 has a finite y of 2, yet the box starts at y = 3.
    EXPECT_EQ(finite_node_bounds(model_of({node(1, inf, 2), node(2, -1, 3)}, {})),
              (Bounds{-1.0, 3.0, -1.0, 3.0}));
}

// only_moments_released asks for both end moments and no other release. One moment alone is not
// enough, and an added axial release turns the answer to false.
TEST(Releases, AnyAndOnlyMoments) {
    EndReleases none;
    EXPECT_FALSE(has_any_release(none));
    EXPECT_FALSE(only_moments_released(none));
    EndReleases pinned;
    pinned.start_moment = pinned.end_moment = true;
    EXPECT_TRUE(has_any_release(pinned));
    EXPECT_TRUE(only_moments_released(pinned));
    EndReleases extra = pinned;
    extra.start_axial = true;
    EXPECT_FALSE(only_moments_released(extra));
    EndReleases one;
    one.end_shear = true;
    EXPECT_TRUE(has_any_release(one));
    EndReleases half;
    half.start_moment = true;
    EXPECT_FALSE(only_moments_released(half));
}

Support support(bool ux, bool uy, bool rz, Springs springs = {}) {
    Support s;
    s.ux = ux;
    s.uy = uy;
    s.rz = rz;
    s.springs = springs;
    return s;
}

// A spring counts only if it is positive and finite: 1e-300 does, while -5, NaN and infinity do
// not. Springs never add to the restraint count. A support holds if it has a restraint or a
// counting spring, so the last row holds through uy despite its negative spring.
TEST(SupportQueries, RestraintsAndSprings) {
    struct Row { Support support; unsigned restraints; bool springs; bool holds; };
    const Row rows[] = {
        {support(false, false, false), 0, false, false},
        {support(true, false, true), 2, false, true},
        {support(true, true, true), 3, false, true},
        {support(false, false, false, {0.0, -5.0, nan}), 0, false, false},
        {support(false, false, false, {0.0, 0.0, 1e-300}), 0, true, true},
        {support(false, false, false, {inf, 0.0, 0.0}), 0, false, false},
        {support(false, true, false, {-1.0, 0.0, 0.0}), 1, false, true},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(support_restraint_count(row.support), row.restraints);
        EXPECT_EQ(has_springs(row.support), row.springs);
        EXPECT_EQ(support_holds(row.support), row.holds);
    }
}

MemberLoad load_of(MemberLoadKind kind) {
    MemberLoad load;
    load.kind = kind;
    return load;
}

// Each field gets its own number, so two swapped fields or names show up. The vectors are compared
// in order, which makes the order of the names part of the contract.
TEST(MemberLoadValues, NamesInOrderWithSiValues) {
    using Values = std::vector<NamedValue>;
    EXPECT_EQ(member_load_values(load_of(UniformLoad{1, 2})), (Values{{"qx", 1}, {"qy", 2}}));
    EXPECT_EQ(member_load_values(load_of(PartialUniformLoad{1, 2, 3, 4})),
              (Values{{"start", 1}, {"end", 2}, {"qx", 3}, {"qy", 4}}));
    EXPECT_EQ(member_load_values(load_of(LinearlyVaryingLoad{1, 2, 3, 4, 5, 6})),
              (Values{{"start", 1}, {"end", 2}, {"qx_start", 3}, {"qy_start", 4},
                      {"qx_end", 5}, {"qy_end", 6}}));
    EXPECT_EQ(member_load_values(load_of(ConcentratedForceLoad{1, 2, 3})),
              (Values{{"position", 1}, {"fx", 2}, {"fy", 3}}));
    EXPECT_EQ(member_load_values(load_of(ConcentratedMomentLoad{1, 2})),
              (Values{{"position", 1}, {"mz", 2}}));
    EXPECT_EQ(member_load_values(load_of(ThermalLoad{1, 2})),
              (Values{{"delta_t_uniform", 1}, {"delta_t_gradient", 2}}));
}

// Positions may miss the member by up to 1e-9 at either end: -1e-9 passes and -2e-9 does not.
// Loads without a position pass whatever their values or the member's length. A point load may sit
// on a member of length 0, but a distributed one needs a loaded length that stays above the
// tolerance after clamping, so 5e-10 fails and 2e-9 passes.
TEST(ClampLoadRange, OnTheMemberWithinTolerance) {
    struct Row { MemberLoadKind kind; double length; bool on; };
    const Row rows[] = {
        {UniformLoad{nan, nan}, 0.0, true},
        {ThermalLoad{nan, 1}, 5.0, true},
        {ConcentratedForceLoad{0.0, 1, 1}, 5.0, true},
        {ConcentratedForceLoad{-1e-9, 1, 1}, 5.0, true},
        {ConcentratedForceLoad{-2e-9, 1, 1}, 5.0, false},
        {ConcentratedForceLoad{5.0 + 1e-9, 1, 1}, 5.0, true},
        {ConcentratedForceLoad{5.00001, 1, 1}, 5.0, false},
        {ConcentratedForceLoad{nan, 1, 1}, 5.0, false},
        {ConcentratedMomentLoad{2.5, 1}, 5.0, true},
        {ConcentratedMomentLoad{6.0, 1}, 5.0, false},
        {ConcentratedMomentLoad{0.0, 1}, 0.0, true},
        {PartialUniformLoad{1.0, 2.0, 1, 1}, 5.0, true},
        {PartialUniformLoad{-1e-9, 5.0 + 1e-9, 1, 1}, 5.0, true},
        {PartialUniformLoad{2.0, 1.0, 1, 1}, 5.0, false},   // reversed: no loaded length
        {PartialUniformLoad{2.0, 2.0, 1, 1}, 5.0, false},   // zero length
        {PartialUniformLoad{2.0, 2.0 + 5e-10, 1, 1}, 5.0, false},
        {PartialUniformLoad{2.0, 2.0 + 2e-9, 1, 1}, 5.0, true},
        {PartialUniformLoad{5.0, 5.0 + 1e-9, 1, 1}, 5.0, false},  // clamped to nothing
        {PartialUniformLoad{-1.0, 2.0, 1, 1}, 5.0, false},
        {PartialUniformLoad{1.0, nan, 1, 1}, 5.0, false},
        {LinearlyVaryingLoad{0.0, 5.0, 1, 1, 2, 2}, 5.0, true},
        {LinearlyVaryingLoad{0.0, 6.0, 1, 1, 2, 2}, 5.0, false},
        {LinearlyVaryingLoad{nan, 5.0, 1, 1, 2, 2}, 5.0, false},
        {LinearlyVaryingLoad{0.0, 0.0, 1, 1, 2, 2}, 0.0, false},
    };
    for (const Row& row : rows) {
        const MemberLoad load = load_of(row.kind);
        // The kind is printed as its index in the variant, which with the length identifies the
        // failing row.
        EXPECT_EQ(clamp_load_range(load, row.length), row.on)
            << "kind " << row.kind.index() << " on L = " << row.length;
    }
}

// What counts is that the case is listed, not how much it contributes.
TEST(CombinationHasCase, AnyFactor) {
    LoadCombination combination;
    combination.factors = {{3, 1.35}, {5, 0.0}};
    EXPECT_TRUE(combination_has_case(combination, 5));  // even with factor 0
    EXPECT_FALSE(combination_has_case(combination, 4));
    EXPECT_FALSE(combination_has_case(LoadCombination{}, 3));
}

// White space is cut from the ends only, so the double space inside "Left  wall" stays. A label
// with nothing left counts as absent, and the name falls back to a letter and the ID.
TEST(DisplayNames, TrimmedLabelOrIdName) {
    struct Row { std::optional<std::string> label; const char* name; };
    const Row rows[] = {
        {std::nullopt, "N12"},
        {"", "N12"},
        {"   ", "N12"},
        {" \t\n\u00a0\u3000", "N12"},  // every one Unicode white space
        {"  A1 ", "A1"},
        {"\u2003Ridge\u00a0", "Ridge"},
        {"Left  wall", "Left  wall"},
        {"\u200bX", "\u200bX"},  // a zero-width space is not white space
    };
    for (const Row& row : rows) {
        const Node n = node(12, 0, 0, row.label);
        EXPECT_EQ(node_name(n), row.name);
        // The expected presence of a label is read off the expected name. This works only as long
        // as no row uses "N12" as a real label.
        EXPECT_EQ(node_label(n).has_value(), std::string(row.name) != "N12");
        const Member m = member(12, 1, 2, row.label);
        std::string member_expected = row.name;
        if (member_expected == "N12") member_expected = "M12";
        EXPECT_EQ(member_name(m), member_expected);
        EXPECT_EQ(member_label(m).has_value(), member_expected != "M12");
    }
}

// An unknown ID gives the fallback name, not an error. ID 3 belongs to a node, so asking for
// member 3 yields "M3" and not "Top".
TEST(DisplayNames, ById) {
    const Model model = model_of({node(3, 0, 0, " Top "), node(4, 0, 0)}, {member(7, 3, 4, "Beam")});
    EXPECT_EQ(node_name_by_id(model, 3), "Top");
    EXPECT_EQ(node_name_by_id(model, 4), "N4");
    EXPECT_EQ(node_name_by_id(model, 99), "N99");
    EXPECT_EQ(member_name_by_id(model, 7), "Beam");
    EXPECT_EQ(member_name_by_id(model, 3), "M3");
}

// Both parts are trimmed before the choice is made, so a blank part drops out together with the
// separator. With neither part left the text is "Profile".
TEST(JoinLabel, SectionAndMaterial) {
    struct Row { const char* first; const char* second; const char* joined; };
    const Row rows[] = {
        {"IPE 200", "S355", "IPE 200 \u00b7 S355"},
        {" IPE 200 ", "\tS355\n", "IPE 200 \u00b7 S355"},
        {"IPE 200", "", "IPE 200"},
        {"  ", "S355", "S355"},
        {" ", "\u00a0", "Profile"},
        {"", "", "Profile"},
    };
    for (const Row& row : rows) EXPECT_EQ(join_label(row.first, row.second), row.joined);
}

// The squares of 1e300 would overflow, while hypot stays finite. hypot also returns infinity when
// one argument is infinite and the other NaN, and distance keeps that.
TEST(Distance, Hypot) {
    EXPECT_EQ(distance(1, 1, 4, 5), 5.0);
    EXPECT_EQ(distance(0, 0, 1e300, 1e300), std::hypot(1e300, 1e300));
    EXPECT_TRUE(std::isinf(distance(0, 0, inf, nan)));
}

}  // namespace
}  // namespace quillbeam::core
