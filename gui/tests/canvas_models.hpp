#pragma once
// Small models for the canvas tests: nodes at given points and members between them, added
// through the checked operations.

#include <gtest/gtest.h>

#include "core/src/model/edit.hpp"
#include "gui/src/state/views.hpp"

namespace quillbeam::gui::testing {

inline void add_node(core::Model& model, core::Id id, double x, double y) {
    ASSERT_TRUE(core::add_node(model, {id, x, y}).has_value());
}

// A frame member from node a to node b, with no material or section.
inline void add_member(core::Model& model, core::Id id, core::Id a, core::Id b) {
    core::Member member;
    member.id = id;
    member.start_node = a;
    member.end_node = b;
    ASSERT_TRUE(core::add_member(model, member).has_value());
}

// The canvas fixed at `view` with nothing drawn but the model: no fit on the first frame, no
// grid, no node or member labels and no dimension lines.
inline void show_model_only(CanvasState& state, CanvasView view) {
    state.fit_pending = false;
    state.view = view;
    state.show_grid = false;
    state.show_node_labels = state.show_member_labels = state.show_dimensions = false;
}

}  // namespace quillbeam::gui::testing
