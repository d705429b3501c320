// Split, merge and reverse of listed members, on a copy that replaces the model only on success.

#include <gtest/gtest.h>

#include "core/src/model/edit.hpp"
#include "gui/src/foundation/icons/lucide.hpp"
#include "gui/src/tools/reshape.hpp"
#include "gui/src/widgets/ui_memory.hpp"
#include "gui/tests/fixture_models.hpp"
#include "gui/tests/headless_fixture.hpp"

#include <imgui_internal.h>

using namespace quillbeam;
using namespace quillbeam::gui;
namespace fixtures = quillbeam::gui::testing;

namespace {

// Members 1 (1→2), 2 (2→3), 3 (3→4) in a row along x, 2 m each; member 4 (5→6) apart.
core::Model row_of_members() {
    core::Model model = fixtures::cantilever_model(false);
    // The cantilever's nodal load 1 is dropped, so the reshape tests start without it.
    EXPECT_TRUE(core::remove_nodal_load(model, 1));
    core::Node end = model.nodes.at(2);
    end.x = 2.0;
    EXPECT_TRUE(core::replace_node(model, end));
    // The x coordinate follows from the id: node 3 lands at 2.0 × (3 − 1) = 4 m and node 4 at 6 m,
    // which continues the 2 m spacing from node 2.
    for (core::Id id = 3; id <= 4; ++id)
        EXPECT_TRUE(core::add_node(model, {.id = id, .x = 2.0 * static_cast<double>(id - 1)}));
    EXPECT_TRUE(core::add_node(model, {.id = 5, .y = 5.0}));
    // Node 6 lies 1e-10 m from node 5, so member 4 has a length above zero but far too small to
    // divide. The split test relies on this for its "too short" refusal.
    EXPECT_TRUE(core::add_node(model, {.id = 6, .x = 1e-10, .y = 5.0}));
    for (core::Id id = 2; id <= 3; ++id)
        EXPECT_TRUE(core::add_member(model, {.id = id, .start_node = id, .end_node = id + 1, .material_id = 1,
                                             .section_id = 1}));
    EXPECT_TRUE(core::add_member(model, {.id = 4, .start_node = 5, .end_node = 6, .material_id = 1, .section_id = 1}));
    return model;
}

// Builds the expected selection as a set, so comparisons do not depend on the order in which the
// ids are given.
std::set<SelectionItem> members(std::initializer_list<core::Id> ids) {
    std::set<SelectionItem> items;
    for (const core::Id id : ids) items.insert({SelectionKind::member, id});
    return items;
}

// GoogleTest constructs the fixture anew for each test, so a test starts from the four-member row
// and an empty log. Within one test the model, selection and log carry over from call to call.
struct Reshape : ::testing::Test {
    core::Model model = row_of_members();
    Selection selection;
    MessagesLog log;
    const MessageEntry& last() const { return log.back(); }
};

}  // namespace

TEST_F(Reshape, MergeScansPairsAndRestartsAfterEachMerge) {
    const std::vector<core::Id> ids{1, 2, 3};
    merge_selected_members(model, selection, ids, log);
    // Four members less the two absorbed leaves member 1, now spanning nodes 1 to 4, and the
    // separate member 4.
    EXPECT_EQ(model.members.size(), 2u);  // 1 absorbed 2, then 3
    EXPECT_EQ(model.members.at(1).end_node, 4u);
    EXPECT_EQ(selection.items, members({1}));
    // The message counts the members absorbed, 2, and not the 3 that were listed.
    EXPECT_EQ(last(), (MessageEntry{"Merged 2 members into their neighbours.", MessageSeverity::info}));

    // The first merge removed members 2 and 3, so the row is rebuilt before the singular wording
    // is tried.
    model = row_of_members();
    merge_selected_members(model, selection, std::vector<core::Id>{1, 2}, log);
    EXPECT_EQ(last().text, "Merged 1 member into its neighbour.");
}

TEST_F(Reshape, MergeRefusalsChangeNothing) {
    struct Row {
        std::vector<core::Id> ids;
        const char* text;
    };
    // With fewer than two distinct ids there is no pair to name, so the text repeats the single id
    // or shows 0 for an empty list. A missing id is reported as such and not as a pair that does
    // not meet.
    const Row rows[] = {
        {{1, 3}, "Members 1 and 3 do not meet at a node; nothing was merged."},  // (1, 3) before (3, 1)
        {{2}, "Members 2 and 2 do not meet at a node; nothing was merged."},
        {{}, "Members 0 and 0 do not meet at a node; nothing was merged."},
        {{1, 99}, "member 99 does not exist."},
    };
    for (const Row& row : rows) {
        const core::Model before = model;
        // Member 7 is not in the model. A refused merge must leave even this selection alone, so a
        // reset or a clean-up of the selection would show here.
        selection.items = members({7});
        merge_selected_members(model, selection, row.ids, log);
        EXPECT_EQ(model, before);
        EXPECT_EQ(selection.items, members({7}));
        EXPECT_EQ(last(), (MessageEntry{row.text, MessageSeverity::warning})) << last().text;
    }
}

TEST_F(Reshape, SplitIsAllOrNothing) {
    split_selected_members(model, selection, std::vector<core::Id>{1, 2}, 4, log);
    // Splitting a member into 4 replaces one by four, a gain of 3, so two members add 6 to the
    // original 4. The selection then holds the 2 × 4 = 8 parts.
    EXPECT_EQ(model.members.size(), 4u + 6u);
    EXPECT_EQ(selection.items.size(), 8u);
    EXPECT_EQ(last(), (MessageEntry{"Split 2 members into 4 parts each.", MessageSeverity::info}));

    struct Row {
        std::vector<core::Id> ids;
        std::uint64_t parts;
        const char* text;
    };
    // The rows use members 3 and 4, which the split above left whole. The valid member 3 comes
    // first in the mixed lists, so splitting it before the failure was found would change the
    // model. The count 5000000000 does not fit in 32 bits; cut down to them it would be reported
    // as 705032704.
    const Row rows[] = {
        {{3, 4}, 3, "Member 4 is too short to split into that many parts."},  // 3 stays whole too
        {{3}, 1, "A member can be split into 2 to 100 parts, not 1."},
        {{3}, 5000000000ull, "A member can be split into 2 to 100 parts, not 5000000000."},
        {{3, 99}, 2, "member 99 does not exist."},
    };
    for (const Row& row : rows) {
        const core::Model before = model;
        const Selection kept = selection;
        split_selected_members(model, selection, row.ids, row.parts, log);
        EXPECT_EQ(model, before);
        EXPECT_EQ(selection, kept);
        EXPECT_EQ(last(), (MessageEntry{row.text, MessageSeverity::warning})) << last().text;
    }
}

TEST_F(Reshape, ReverseEveryMemberOrNone) {
    reverse_selected_members(model, std::vector<core::Id>{1, 2}, log);
    EXPECT_EQ(model.members.at(1).start_node, 2u);
    EXPECT_EQ(model.members.at(2).start_node, 3u);
    EXPECT_EQ(last(), (MessageEntry{"Reversed 2 members.", MessageSeverity::info}));

    // The copy already holds the reversed members 1 and 2. Member 3 is valid and listed before the
    // missing 120, so it would differ from the copy if reversal were applied as the list is read.
    const core::Model before = model;
    reverse_selected_members(model, std::vector<core::Id>{3, 120}, log);
    EXPECT_EQ(model, before);
    EXPECT_EQ(last(), (MessageEntry{"member 120 does not exist.", MessageSeverity::warning})) << last().text;
}

namespace {
// A separate fixture is needed because split_count_field draws widgets and has to run inside a
// headless frame, which Reshape does not provide.
class SplitRow : public quillbeam::gui::testing::HeadlessUi {};
}  // namespace

TEST_F(SplitRow, ShowsThePartLengthAndRemembersTheCount) {
    const core::Model model = row_of_members();
    const std::string split = lucide_caption("scissors", "Split");
    std::pair<bool, std::uint64_t> answer;
    std::vector<core::Id> none;
    frame([&] { answer = split_count_field(model, none, core::LengthUnit::m); });
    // With no members listed the field reports no press and the default count of 2, and its button
    // is disabled.
    EXPECT_EQ(answer, (std::pair<bool, std::uint64_t>{false, 2}));
    EXPECT_FALSE(widget(split).state.enabled);
    EXPECT_EQ(widget(split).tooltip, "Split into equal parts: new nodes between them, end releases kept on the "
                                     "outer ends, every load moved onto the parts.");

    // The count is stored under the hash of the field's own key before the next frame, so the
    // field must pick up 4 in place of its default.
    remember<std::uint64_t>(ImHashStr(split_count_key), 4);
    const std::vector<core::Id> first{1};
    // Member 1 is 2 m long, so 4 parts give the length 2 / 4 = 0.500 m shown beside the count.
    frame([&] { answer = split_count_field(model, first, core::LengthUnit::m); });
    EXPECT_EQ(answer.second, 4u);
    EXPECT_TRUE(has_widget("4 \u00d7 0.500 m"));
    EXPECT_TRUE(widget(split).state.enabled);
    // The click needs the field drawn again to register, so the lambda repeats the call and answer
    // keeps the result of the latest one.
    click(split, [&] { answer = split_count_field(model, first, core::LengthUnit::m); });
    EXPECT_TRUE(answer.first);
}
