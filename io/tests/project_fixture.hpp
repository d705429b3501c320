/*
 * Builds one fixed Project in memory, with the same content on each call, and returns it by value.
 * Materials, sections and profiles go in first, then nodes, members and supports, then load cases
 * with the loads and combinations that use them, so a check on a referenced id finds its record.
 * The adds run through a helper that ends the process on a refused result, so a caller does not
 * receive a half-built project. Units, colours, analysis settings and pinned results are plain
 * assignments and skip that check. Ids are literals that refer to each other, so renumbering one
 * record means following its uses.
 */
#pragma once
// A project that uses every record kind, every section shape (a built-up one included),
// every member-load kind and every optional key of the file, built through the checked
// operations.

#include <cstdlib>

#include "core/src/model/edit.hpp"
#include "core/src/model/records.hpp"

namespace quillbeam::io::testing {

// Aborts instead of using assert, so a refused record stops the run in NDEBUG builds too.
inline void must(const core::ModelResult<void>& result) {
    if (!result) std::abort();
}

inline core::Project full_project() {
    using namespace core;
    // The name holds quotes, a newline and two non-ASCII characters in UTF-8 (a middle dot and an
    // arrow), so a text writer has to escape some bytes and keep others intact.
    Project p = new_project("Hall \"A\"\nwith annex \xc2\xb7 \xe2\x86\x92");
    p.description = "";
    p.author = "E. Engineer";
    // Setting units rescales nothing here: the adds below receive only the model, and their
    // numbers stay as written.
    p.units.length = LengthUnit::cm;
    p.units.force = ForceUnit::mn;
    p.units.area = AreaUnit::mm2;
    p.units.inertia = InertiaUnit::m4;
    // Must stay a reference; with a copy, the records would never reach the returned project.
    Model& m = p.model;
    must(add_material(m, Material{1, "S355", 210e9, 0.3, 7850.0, 0.000012, "steel"}));
    // Negative zeros recur in this data. Since -0.0 == 0.0 is true, a plain comparison cannot tell
    // whether the sign was kept.
    must(add_material(m, Material{2, "Timber", 11e9, -0.0, 450.0, 0.0, std::nullopt}));

    // Position sets the section id: the first shape becomes 1 and the eleventh 11. Inserting a
    // shape shifts the later ids and collides with the literal 12 below; reordering changes what
    // section 4 means to the members.
    const SectionShape shapes[] = {
        RectangularShape{0.2, 0.3},
        CircularShape{0.05},
        GenericShape{0.01, 2.5e-5},
        IProfileShape{0.3, 0.3, 0.011, 0.019, 0.027},
        TaperedIShape{0.2, 0.09, 0.0075, 0.0113, 0.0075, 0.0045, 0.14},
        ChannelShape{0.2, 0.075, 0.0085, 0.0115, 0.0115},
        AsymmetricIShape{1.2, 0.4, 0.03, 0.5, 0.04, 0.012},
        TSectionShape{0.1, 0.1, 0.011, 0.011},
        AngleShape{0.1, 0.08, 0.01, 0.012},
        HollowRectangularShape{0.2, 0.1, 0.008},
        HollowCircularShape{0.1683, 0.0071},
    };
    Id id = 1;
    for (const auto& shape : shapes) {
        must(add_section(m, Section{id, "S" + std::to_string(id), shape, id == 4}));
        ++id;
    }
    BuiltUpShape built_up;
    built_up.parts.push_back(SectionPart{"web", IProfileShape{0.3, 0.3, 0.011, 0.019, 0.027}, 0.0,
                                         -0.1, false, false, false, std::nullopt});
    built_up.parts.push_back(
        SectionPart{std::nullopt, AngleShape{0.1, 0.08, 0.01, 0.012}, -0.0, 0.2, true, true, true, 2});
    // Only the middle flag is set, so confusing it with either neighbour shows, which the
    // all-false and all-true parts cannot reveal.
    built_up.parts.push_back(SectionPart{std::nullopt, AsymmetricIShape{1.2, 0.4, 0.03, 0.5, 0.04, 0.012},
                                         1.5, 2.5, false, true, false, std::nullopt});
    must(add_section(m, Section{12, "Built", built_up, false}));
    // A built-up shape with no parts at all, a separate case from the three-part one.
    must(add_section(m, Section{13, "Empty built", BuiltUpShape{}, false}));
    p.section_colors[1] = Rgb{59, 130, 246};
    // In two-digit hex this is 00ff10, so a writer that drops leading zeros would give a different
    // string.
    p.section_colors[12] = Rgb{0, 255, 16};

    must(add_member_profile(m, MemberProfile{1, "Rafter", 4, 1, BeamTheory::timoshenko}));
    must(add_member_profile(m, MemberProfile{2, "Post", 1, 2, BeamTheory::euler_bernoulli}));

    must(add_node(m, Node{1, 0.0, 0.0, "A", {{"zone", "1"}, {"grid", "A/1"}}}));
    must(add_node(m, Node{2, 6.0, 0.0, std::nullopt, {}}));
    must(add_node(m, Node{3, 6.0, 4.5, "top", {}}));
    // 1e16 lies above 2^53, beyond the range where a double holds every whole number.
    must(add_node(m, Node{4, -0.0, 1e16, std::nullopt, {}}));
    p.joint_through[3] = 2;

    // Names only the ids it needs; kind, theory, releases, label and the rest keep their defaults,
    // in contrast to the next member.
    must(add_member(m, Member{.id = 1, .start_node = 1, .end_node = 2, .material_id = 1,
                              .section_id = 4}));
    must(add_member(m, Member{.id = 2,
                              .kind = MemberKind::frame,
                              .start_node = 2,
                              .end_node = 3,
                              .material_id = 1,
                              .section_id = 12,
                              .theory = BeamTheory::timoshenko,
                              .releases = EndReleases{false, false, true, true, false, true},
                              .bow_imperfection = 0.012,
                              .profile_id = 1,
                              .label = "column"}));
    must(add_member(m, Member{.id = 3,
                              .kind = MemberKind::truss,
                              .start_node = 1,
                              .end_node = 3,
                              .material_id = 2,
                              .section_id = 1,
                              .releases = EndReleases{false, false, false, false, false, true},
                              .bow_imperfection = -0.0}));

    set_support(m, 1, Support{true, true, true, Springs{}, 0.0});
    set_support(m, 2, Support{false, true, false, Springs{0.0, 0.0, 5000000.0}, 0.5235987755982988});
    // Fixes nothing and has zero springs, yet is still set explicitly, unlike node 3, which gets
    // no support call.
    set_support(m, 4, Support{false, false, false, Springs{-0.0, 0.0, 0.0}, -0.0});

    LoadCase dead{.id = 1, .name = "Dead", .category = LoadCategory::dead, .include_self_weight = true};
    must(add_load_case(m, dead));
    LoadCase wind{.id = 2,
                  .name = "Wind",
                  .description = "from the left",
                  .category = LoadCategory::wind,
                  .active = false,
                  .gravity = Gravity{-0.0, -9.80665},
                  .support_displacements = {{2, SupportDisplacement{0.001, -0.002, 0.0}},
                                            {1, SupportDisplacement{0.0, 0.0, 0.0005}}},
                  .sway_imperfection = 0.005};
    must(add_load_case(m, wind));
    must(add_load_case(m, LoadCase{.id = 3, .name = "Snow", .category = LoadCategory::snow,
                                   .gravity = Gravity{0.0, -9.81}, .sway_imperfection = -0.0}));
    must(add_load_case(m, LoadCase{.id = 4, .name = "Live", .category = LoadCategory::live}));
    must(add_load_case(m, LoadCase{.id = 5, .name = "Other", .category = LoadCategory::custom}));
    must(add_load_case(m, LoadCase{.id = 6, .name = "Unsorted"}));  // no category

    must(add_nodal_load(m, NodalLoad{1, 1, 3, 1000.0, -1500.0, 0.0}));
    // 2.5e20 does not fit a 64-bit integer, so it has to travel as floating point.
    must(add_nodal_load(m, NodalLoad{2, 2, 2, 2.5e20, -0.0, 12.5}));

    must(add_member_load(m, MemberLoad{1, 1, 1, CoordinateSystem::local, UniformLoad{0.0, -5000.0}}));
    must(add_member_load(m, MemberLoad{2, 1, 1, CoordinateSystem::global,
                                       PartialUniformLoad{1.0, 4.0, 10.0, -20.0}}));
    must(add_member_load(m, MemberLoad{3, 2, 2, CoordinateSystem::global_projected,
                                       LinearlyVaryingLoad{0.5, 4.0, 1.0, 2.0, 3.0, 4.0}}));
    must(add_member_load(m, MemberLoad{4, 2, 1, CoordinateSystem::local,
                                       ConcentratedForceLoad{3.0, 100.0, -200.0}}));
    must(add_member_load(m, MemberLoad{5, 1, 2, CoordinateSystem::global, ThermalLoad{30.0, -10.0}}));
    must(add_member_load(m, MemberLoad{6, 1, 1, CoordinateSystem::local,
                                       ConcentratedMomentLoad{2.0, 7500.0}}));

    // Case 1 appears twice, with 1.35 and 0.9; keeping one factor per case would lose an entry.
    must(add_combination(m, LoadCombination{1, "ULS", "", {{1, 1.35}, {2, 1.5}, {1, 0.9}}, 0.0}));
    must(add_combination(m, LoadCombination{2, "SLS", "characteristic", {}, -0.0}));
    must(add_combination(m, LoadCombination{3, "Sway", "", {{3, 1.0}}, 0.0025}));

    m.analysis = AnalysisSettings{AnalysisOrder::second_order, 80, 1e-6, 1e-8, 8};
    p.pinned_results = {ResultPin::reaction, ResultPin::moment, ResultPin::deflection};
    return p;
}

}  // namespace quillbeam::io::testing
