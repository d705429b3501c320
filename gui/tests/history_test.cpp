// The edit history: recording, merging, the save point, the entry limit, undo and redo.

#include <gtest/gtest.h>

#include "core/src/model/edit.hpp"
#include "gui/src/state/history.hpp"
#include "gui/tests/fixture_models.hpp"

using namespace quillbeam;
using namespace quillbeam::gui;
namespace fixtures = quillbeam::gui::testing;

namespace {

void shift_node(core::Model& model, core::Id id, double x) {
    core::Node node = model.nodes.at(id);
    node.x = x;
    ASSERT_TRUE(core::replace_node(model, node));
}

void set_fx(core::Model& model, double fx) {
    core::NodalLoad load = model.nodal_loads.at(1);
    load.fx = fx;
    ASSERT_TRUE(core::replace_nodal_load(model, load));
}

struct History : ::testing::Test {
    core::Model model = fixtures::cantilever_model();
    EditHistory history = new_history(model);

    // One frame's edit followed by the frame's record.
    void move_at(core::Id id, double x, double now) {
        shift_node(model, id, x);
        record_edit(history, model, now);
    }
    bool at_save_point() const { return history_at_save_point(history, model); }
};

}  // namespace

TEST_F(History, AnEditThatChangesNothingRecordsNothing) {
    ASSERT_TRUE(core::replace_node(model, model.nodes.at(1)));
    record_edit(history, model, 1.0);
    EXPECT_TRUE(history.undo.empty());
    EXPECT_EQ(history.snapshot.revision, model.revision);
    EXPECT_TRUE(at_save_point());
}

TEST_F(History, EditsWithinOneSecondOfTheNewestMerge) {
    move_at(1, 0.1, 10.0);
    move_at(1, 0.2, 10.5);  // 0.5 s later: the same entry
    ASSERT_EQ(history.undo.size(), 1u);
    EXPECT_EQ(std::get<core::Node>(*history.undo[0].entry.changes[0].before).x, 0.0);
    EXPECT_EQ(history.undo[0].time, 10.5);
    move_at(1, 0.3, 12.0);  // 1.5 s later: a new one
    EXPECT_EQ(history.undo.size(), 2u);
    move_at(2, 3.3, 12.2);  // another node: a new one
    EXPECT_EQ(history.undo.size(), 3u);

    // Moving node 2 back within the window removes its entry altogether.
    move_at(2, 3.0, 12.4);
    EXPECT_EQ(history.undo.size(), 2u);
}

TEST_F(History, ALoadDragOfSeveralSecondsIsOneEntry) {
    history.merge_next = true;
    for (int i = 1; i <= 50; ++i) {
        set_fx(model, 10.0 * i);
        record_edit(history, model, 0.1 * i);
    }
    EXPECT_EQ(history.undo.size(), 1u);
}

TEST_F(History, ADragStartingLaterDoesNotMergeIntoAnOlderEntryOfTheSameLoad) {
    // Values typed into the load, then a drag of the same load 2 s later: the drag's first
    // step runs in the frame in which the drag starts, with the merge flag already set.
    set_fx(model, 100.0);
    record_edit(history, model, 1.0);
    history.merge_next = true;
    for (int i = 0; i < 30; ++i) {
        set_fx(model, 200.0 + i);
        record_edit(history, model, 3.0 + 0.1 * i);
    }
    history.merge_next = false;
    record_edit(history, model, 7.0);
    ASSERT_EQ(history.undo.size(), 2u);
    EXPECT_EQ(std::get<core::NodalLoad>(*history.undo[1].entry.changes[0].before).fx, 100.0);

    ASSERT_TRUE(std::holds_alternative<EntryApplied>(undo_edit(history, model, 8.0)));
    EXPECT_EQ(model.nodal_loads.at(1).fx, 100.0);  // one Undo reverts the drag only
}

TEST_F(History, ADragPutBackAfterAPauseLeavesNoEntry) {
    history.merge_next = true;
    set_fx(model, 50.0);
    record_edit(history, model, 1.0);
    record_edit(history, model, 2.0);
    // Escape in the frame the drag ends writes the load back, 3 s after its last step.
    history.merge_next = false;
    set_fx(model, 0.0);
    record_edit(history, model, 4.0);
    EXPECT_TRUE(history.undo.empty());
    EXPECT_FALSE(history.merge_floor.has_value());
}

TEST_F(History, NoMergeAcrossTheSavePoint) {
    move_at(1, 0.1, 1.0);
    mark_saved(history, model, 1.1);
    move_at(1, 0.2, 1.2);
    ASSERT_EQ(history.undo.size(), 2u);
    EXPECT_FALSE(at_save_point());
    ASSERT_TRUE(std::holds_alternative<EntryApplied>(undo_edit(history, model, 1.3)));
    EXPECT_TRUE(at_save_point());

    // Save, move and move back within the window: the entry cancels out, saved again.
    move_at(1, 0.4, 5.0);
    move_at(1, 0.1, 5.2);
    EXPECT_EQ(history.undo.size(), 1u);
    EXPECT_TRUE(at_save_point());
}

TEST_F(History, ANewEditAfterUndoingBelowTheSavePointRemovesIt) {
    move_at(1, 0.1, 1.0);
    mark_saved(history, model, 2.0);
    undo_edit(history, model, 3.0);
    move_at(2, 4.0, 4.0);
    EXPECT_FALSE(history.save_point.has_value());
    EXPECT_TRUE(history.redo.empty());
    EXPECT_EQ(redo_edit(history, model, 5.0), UndoResult{NothingToDo{}});
    undo_edit(history, model, 6.0);
    EXPECT_FALSE(at_save_point());
}

TEST_F(History, The201stEntryDropsTheOldest) {
    for (const auto& [saved_after, expected] :
         {std::pair<std::size_t, std::optional<std::size_t>>{5, 4}, {0, std::nullopt}}) {
        model = fixtures::cantilever_model();
        history = new_history(model);
        for (std::size_t i = 1; i <= 200; ++i) {
            move_at(1, static_cast<double>(i), 2.0 * static_cast<double>(i));
            if (i == saved_after) mark_saved(history, model, 2.0 * static_cast<double>(i));
        }
        if (saved_after == 0) history.save_point = 0;  // saved before the first entry
        ASSERT_EQ(history.undo.size(), 200u);
        move_at(1, 0.5, 1000.0);
        EXPECT_EQ(history.undo.size(), 200u);
        EXPECT_EQ(history.save_point, expected) << saved_after;
        EXPECT_EQ(std::get<core::Node>(*history.undo.front().entry.changes[0].before).x, 1.0);
    }
}

TEST_F(History, ARedoneEntryNeverAbsorbsTheNextEdit) {
    move_at(1, 0.1, 1.0);
    undo_edit(history, model, 1.1);
    ASSERT_TRUE(std::holds_alternative<EntryApplied>(redo_edit(history, model, 1.2)));
    EXPECT_EQ(history.snapshot, model);
    move_at(1, 0.2, 1.2);
    EXPECT_EQ(history.undo.size(), 2u);
}

TEST_F(History, UndoRecordsThePendingEditFirstAndRedoBringsItBack) {
    const core::Model before = model;
    shift_node(model, 1, 0.7);  // not yet recorded by a frame
    const UndoResult undone = undo_edit(history, model, 1.0);
    EXPECT_EQ(undone, UndoResult{EntryApplied{"edit node 1"}});
    EXPECT_EQ(model.nodes, before.nodes);
    EXPECT_GT(model.revision, before.revision);  // the revision never goes back
    EXPECT_EQ(history.redo.size(), 1u);
    EXPECT_EQ(newest_redo_label(history), std::optional<std::string>("edit node 1"));
    EXPECT_FALSE(newest_undo_label(history).has_value());
    EXPECT_TRUE(at_save_point());

    EXPECT_EQ(redo_edit(history, model, 2.0), UndoResult{EntryApplied{"edit node 1"}});
    EXPECT_EQ(model.nodes.at(1).x, 0.7);
    EXPECT_EQ(undo_edit(history, model, 3.0), UndoResult{EntryApplied{"edit node 1"}});
    EXPECT_EQ(undo_edit(history, model, 3.0), UndoResult{NothingToDo{}});
}

// An undo whose removal is refused by an object the entry does not hold. The model keeps its
// state, both lists are emptied, and the save point survives only where the model is the
// saved state.
TEST_F(History, ARefusedUndoLeavesTheModelWholeAndClaimsNoSavedState) {
    for (const bool saved_before : {false, true}) {
        model = fixtures::cantilever_model();
        history = new_history(model);
        move_at(1, 0.1, 1.0);
        ASSERT_TRUE(core::add_member(model, {.id = 2, .start_node = 2, .end_node = 1, .material_id = 1,
                                             .section_id = 1}));
        record_edit(history, model, 5.0);
        // A member load the history never saw (as if the snapshot had taken it in already).
        ASSERT_TRUE(core::add_member_load(model, {.id = 9, .load_case_id = 1, .member_id = 2}));
        history.snapshot = model;
        if (saved_before) mark_saved(history, model, 6.0);
        const core::Model before = model;

        const UndoResult result = undo_edit(history, model, 7.0);
        ASSERT_TRUE(std::holds_alternative<core::ModelError>(result));
        EXPECT_EQ(model, before);  // revision included: nothing was applied
        EXPECT_TRUE(history.undo.empty());
        EXPECT_TRUE(history.redo.empty());
        EXPECT_EQ(history.snapshot, model);
        EXPECT_EQ(at_save_point(), saved_before);
    }
}
