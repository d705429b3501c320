#pragma once
// Small models the interface tests share.

#include <gtest/gtest.h>

#include "core/src/model/edit.hpp"

namespace quillbeam::gui::testing {

// A cantilever of 3 m along x, a 0.2 × 0.3 m rectangle of steel, with a tip load of 1 kN down
// in load case 1. Fixed at node 1 it is clean for validation; `fixed` false leaves it free,
// a mechanism the solver refuses.
inline core::Model cantilever_model(bool fixed = true) {
    core::Model model;
    EXPECT_TRUE(core::add_node(model, {.id = 1, .x = 0.0, .y = 0.0}));
    EXPECT_TRUE(core::add_node(model, {.id = 2, .x = 3.0, .y = 0.0}));
    EXPECT_TRUE(core::add_material(model, {.id = 1, .name = "S235", .young_modulus = 210e9,
                                           .poisson_ratio = 0.3, .density = 7850.0}));
    core::Section section;
    section.id = 1;
    section.name = "R";
    section.shape = core::RectangularShape{.width = 0.2, .height = 0.3};
    EXPECT_TRUE(core::add_section(model, section));
    EXPECT_TRUE(core::add_member(model, {.id = 1, .start_node = 1, .end_node = 2, .material_id = 1,
                                         .section_id = 1}));
    if (fixed) core::set_support(model, 1, {.ux = true, .uy = true, .rz = true});
    EXPECT_TRUE(core::add_load_case(model, {.id = 1, .name = "G"}));
    EXPECT_TRUE(core::add_nodal_load(model, {.id = 1, .load_case_id = 1, .node_id = 2, .fy = -1000.0}));
    return model;
}

}  // namespace quillbeam::gui::testing
