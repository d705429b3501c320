// Straight runs of members and the canvas strokes that follow them: which members continue
// one another through a node, in which direction each is walked, and that a frame hands over
// one line for a run of plain members of one look, broken where the look changes.

#include <gtest/gtest.h>
#include <imgui.h>

#include <string>
#include <utility>
#include <vector>

#include "core/src/model/edit.hpp"
#include "gui/src/viewport/frame.hpp"
#include "gui/src/viewport/member_runs.hpp"
#include "gui/tests/canvas_models.hpp"
#include "gui/tests/headless_fixture.hpp"

using namespace quillbeam;
using namespace quillbeam::gui;

namespace {

struct Node {
    core::Id id;
    double x, y;
};
struct Bar {
    core::Id id, a, b;
};

// The runs as text: members in walking order, a trailing ' after a member walked backwards,
// runs separated by " | ".
std::string runs_text(const MemberRuns& runs) {
    std::string text;
    for (std::size_t r = 0; r < runs.run_count(); ++r) {
        if (r > 0) text += " | ";
        for (std::size_t s = runs.starts[r]; s < runs.starts[r + 1]; ++s) {
            if (s > runs.starts[r]) text += ' ';
            text += std::to_string(runs.steps[s].id);
            if (runs.steps[s].reversed) text += '\'';
        }
    }
    return text;
}

TEST(MemberRuns, MembersContinueEachOtherOnlyOnOneStraightLineThroughANode) {
    struct Case {
        const char* what;
        std::vector<Node> nodes;
        std::vector<Bar> bars;
        const char* runs;
    };
    const std::vector<Case> cases = {
        {"a row", {{1, 0, 0}, {2, 1, 0}, {3, 2, 0}, {4, 3, 0}}, {{1, 1, 2}, {2, 2, 3}, {3, 3, 4}}, "1 2 3"},
        {"a member the other way round", {{1, 0, 0}, {2, 1, 0}, {3, 2, 0}, {4, 3, 0}},
         {{1, 1, 2}, {2, 3, 2}, {3, 3, 4}}, "1 2' 3"},
        {"the head found from a later id", {{1, 0, 0}, {2, 1, 0}, {3, 2, 0}}, {{1, 2, 3}, {5, 1, 2}}, "5 1"},
        {"walked from its end", {{1, 0, 0}, {2, 1, 0}, {3, 2, 0}}, {{1, 2, 1}, {2, 3, 2}}, "2 1"},
        {"a corner", {{1, 0, 0}, {2, 1, 0}, {3, 1, 1}}, {{1, 1, 2}, {2, 2, 3}}, "1 | 2"},
        {"a slight kink", {{1, 0, 0}, {2, 1, 0}, {3, 2, 1e-6}}, {{1, 1, 2}, {2, 2, 3}}, "1 | 2"},
        {"a tee", {{1, 0, 0}, {2, 1, 0}, {3, 2, 0}, {4, 1, 1}}, {{1, 1, 2}, {2, 2, 3}, {3, 2, 4}}, "1 2 | 3"},
        {"a cross", {{1, 0, 0}, {2, 1, 0}, {3, 2, 0}, {4, 1, 1}, {5, 1, -1}},
         {{1, 1, 2}, {2, 2, 3}, {3, 2, 4}, {4, 5, 2}}, "1 2 | 4 3"},
        {"two members on one side", {{1, 0, 0}, {2, 1, 0}, {3, 2, 0}, {4, 3, 0}},
         {{1, 1, 2}, {2, 2, 3}, {3, 2, 4}}, "1 | 2 | 3"},
        {"a missing node", {{1, 0, 0}, {2, 1, 0}, {3, 2, 0}}, {{1, 1, 2}, {2, 2, 9}, {3, 2, 3}}, "1 3 | 2"},
        {"a member of no length", {{1, 0, 0}, {2, 1, 0}, {3, 1, 0}}, {{1, 1, 2}, {2, 2, 3}}, "1 | 2"},
        {"a closed square", {{1, 0, 0}, {2, 1, 0}, {3, 1, 1}, {4, 0, 1}},
         {{1, 1, 2}, {2, 2, 3}, {3, 3, 4}, {4, 4, 1}}, "1 | 2 | 3 | 4"},
    };
    for (const Case& c : cases) {
        core::Model model;
        for (const Node& n : c.nodes) gui::testing::add_node(model, n.id, n.x, n.y);
        for (const Bar& b : c.bars) gui::testing::add_member(model, b.id, b.a, b.b);
        MemberRuns runs;
        runs.update(model);
        EXPECT_EQ(runs_text(runs), c.runs) << c.what;
        EXPECT_EQ(runs.steps.size(), c.bars.size()) << c.what;
    }
}

TEST(MemberRuns, AreFoundAgainWhenTheModelChanges) {
    core::Model model;
    gui::testing::add_node(model, 1, 0, 0);
    gui::testing::add_node(model, 2, 1, 0);
    gui::testing::add_node(model, 3, 2, 0);
    gui::testing::add_member(model, 1, 1, 2);
    gui::testing::add_member(model, 2, 2, 3);
    MemberRuns runs;
    runs.update(model);
    EXPECT_EQ(runs_text(runs), "1 2");
    ASSERT_TRUE(core::replace_node(model, {3, 2, 1}).has_value());
    runs.update(model);
    EXPECT_EQ(runs_text(runs), "1 | 2");
}

class MemberStrokes : public gui::testing::HeadlessUi {
protected:
    // The vertices the canvas frame of `model` hands over, unrecorded, the view fixed.
    int frame_vertices(const core::Model& model, const Selection& selection = {}) {
        CanvasState state;
        gui::testing::show_model_only(state, {5.0, 0.0, 60.0});
        CanvasContext context;
        int vertices = 0;
        frame([&] { (void)draw_canvas(state, model, selection, PickMode::select, context); });
        frame([&] { (void)draw_canvas(state, model, selection, PickMode::select, context); });
        const ImDrawData& data = *ImGui::GetDrawData();
        for (int i = 0; i < data.CmdListsCount; ++i) vertices += data.CmdLists[i]->VtxBuffer.Size;
        return vertices;
    }
    // Ten members of 1 m from node i to node i + 1, straight, or each second node raised by
    // `kink` m.
    static core::Model row(double kink = 0.0) {
        core::Model model;
        for (core::Id i = 1; i <= 11; ++i)
            gui::testing::add_node(model, i, static_cast<double>(i - 1), i % 2 == 0 ? kink : 0.0);
        for (core::Id i = 1; i <= 10; ++i) gui::testing::add_member(model, i, i, i + 1);
        return model;
    }
};

TEST_F(MemberStrokes, ARowOfPlainMembersIsOneLineAndAChangedLookBreaksIt) {
    // A line of the frame members' 2.5 px hands over 4 vertices (from the baked profile).
    constexpr int line = 4;
    const int straight = frame_vertices(row());
    EXPECT_EQ(frame_vertices(row(0.5)) - straight, 9 * line) << "ten lines where the row kinks at every node";
    Selection selection;
    selection.items.insert({SelectionKind::member, 5});
    EXPECT_EQ(frame_vertices(row(), selection) - straight, 2 * line) << "before, the selected member, after";
}

}  // namespace
