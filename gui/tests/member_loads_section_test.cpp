// The member loads of one member in headless frames: Add load places the tool's load at
// mid-span and expands it; Clear all appears from two loads and logs the count; a focused
// load is expanded and a click on a title focuses it; a kind chosen in the form converts the
// load and reaches the model in the same frame; loads that do not fit show the error line.

#include <string>

#include "core/src/model/edit.hpp"
#include "fem/tests/fixtures.hpp"
#include "gui/src/panels/member_load_form.hpp"
#include "gui/src/panels/member_loads_section.hpp"
#include "gui/tests/drawn_text.hpp"
#include "gui/tests/found_widgets.hpp"
#include "gui/tests/headless_fixture.hpp"

using namespace quillbeam;
using namespace quillbeam::gui;
using quillbeam::gui::testing::drawn_text;
using quillbeam::gui::testing::find;

namespace {

// Runs the loads section on a model with one 6 m member and two load cases, and checks what
// drawing and clicking do to the model, the focus, the expansion and the log. The section works
// directly on the fixture's own state, so a test reads the result of a click from the same fields
// it set up. Tests add loads, settle the layout, look widgets up in the last frame and click them.
// The label test alone needs no frame.
TEST(MemberLoadForm, KindLabelsInTheInterfaceOrder) {
    // This test does not use the fixture, so it chooses the language itself; the expected labels
    // are the English ones.
    set_language(UiLanguage::english);
    const char* labels[] = {"Uniform, whole member", "Uniform, part of member", "Linearly varying",
                            "Concentrated force",    "Concentrated moment",     "Temperature change"};
    for (int choice = 0; choice < 6; ++choice) EXPECT_EQ(member_load_kind_label(choice), labels[choice]);
}

class MemberLoads : public quillbeam::gui::testing::HeadlessUi {
protected:
    void SetUp() override {
        HeadlessUi::SetUp();
        fem::fixtures::ModelBuilder b;
        b.node(0.0, 0.0);
        b.node(6.0, 0.0);
        member = b.member(1, 2);
        first_case = b.load_case();
        second_case = b.load_case();
        // Copies the builder's model, which is gone after SetUp. The node numbers 1 and 2 above
        // follow the order in which the nodes were added.
        model = b.model;
    }
    auto body() {
        // The focus flag is read in each frame, so a test can switch to a null pointer between
        // frames and get the section without a focused load.
        return [this] { member_loads_section(model, units, tools, member, focus ? &focused : nullptr, messages); };
    }
    void section_frame() { frame(body()); }
    // Runs two frames, because tables size their columns in the first and clicks need the final
    // positions.
    void settle() {
        section_frame();
        section_frame();
    }
    core::Id add(core::Id load_case, core::MemberLoadKind kind) {
        // The map is ordered by id, so the last key plus one is free: three calls on an empty
        // model give 1, 2 and 3. The empty case is split off because rbegin() has no element to
        // read there.
        const core::Id id = model.member_loads.empty() ? 1 : model.member_loads.rbegin()->first + 1;
        // An ASSERT cannot be used in a function that returns a value, so a failed add is reported
        // and the id is still returned. A load lying off the member is accepted here too, which
        // the last test relies on.
        EXPECT_TRUE(core::add_member_load(model, {.id = id, .load_case_id = load_case, .member_id = member,
                                                  .coordinate_system = core::CoordinateSystem::global,
                                                  .kind = kind}));
        return id;
    }
    static bool drawn(std::string_view part) {
        return drawn_text(*ImGui::GetDrawData(), *ImGui::GetIO().Fonts).find(part) != std::string::npos;
    }
    core::Model model;
    core::DisplayUnits units;
    ToolState tools;
    MessagesLog messages;
    std::optional<core::Id> focused;
    bool focus = true;
    core::Id member = 0, first_case = 0, second_case = 0;
};

TEST_F(MemberLoads, AddLoadPlacesAtMidSpanAndExpandsIt) {
    tools.load_case = first_case;
    tools.member_load = core::ConcentratedForceLoad{.position = 0.0, .fx = 0.0, .fy = -1000.0};
    settle();
    EXPECT_TRUE(drawn("No loads on this member."));
    EXPECT_FALSE(has_widget("Clear all"));
    // The tooltip describes the tool's load as it is, at 0.000 m. Only the placed copy moves to
    // mid-span, half of 6 m, which gives the 3.0 checked below.
    EXPECT_EQ(widget("Add load").tooltip, "force at 0.000 m: 0.00 kN, -1.00 kN");
    click("Add load", body());
    ASSERT_EQ(model.member_loads.size(), 1u);
    const core::MemberLoad& placed = model.member_loads.begin()->second;
    EXPECT_EQ(std::get<core::ConcentratedForceLoad>(placed.kind).position, 3.0);
    EXPECT_EQ(expanded_member_load(member), placed.id);
    // One more frame draws the section with the new load already expanded, so that its form is
    // among the recorded widgets.
    section_frame();
    EXPECT_NE(find(WidgetKind::combo, "Concentrated force"), nullptr);  // the form of the expanded load
    EXPECT_FALSE(has_widget("Clear all"));  // one load
}

TEST_F(MemberLoads, ClearAllFromTwoLoadsOfTheCurrentCase) {
    const core::Id a = add(first_case, core::UniformLoad{0.0, -2000.0});
    const core::Id b = add(first_case, core::UniformLoad{0.0, -3000.0});
    const core::Id other = add(second_case, core::UniformLoad{0.0, -4000.0});
    settle();  // no tool case: the first case is current
    EXPECT_TRUE(drawn("LC1 \u00b7 uniform 0.00 kN/m, -2.00 kN/m"));
    EXPECT_FALSE(drawn("-4.00 kN/m"));
    // Taken just before the click, so the later comparison counts only what Clear all logs.
    const std::size_t logged = messages.size();
    click("Clear all", body());
    EXPECT_FALSE(model.member_loads.contains(a));
    EXPECT_FALSE(model.member_loads.contains(b));
    EXPECT_TRUE(model.member_loads.contains(other));
    ASSERT_EQ(messages.size(), logged + 1);
    // The count is 2 and not 3, because the load of the second case is neither listed nor deleted.
    EXPECT_EQ(messages.back().text, "Deleted 2 load(s).");
}

TEST_F(MemberLoads, FocusedLoadExpandsAndATitleClickFocuses) {
    const core::Id a = add(first_case, core::UniformLoad{0.0, -2000.0});
    const core::Id b = add(first_case, core::ThermalLoad{20.0, -5.0});
    focused = b;
    settle();
    EXPECT_NE(find(WidgetKind::combo, "Temperature change"), nullptr);
    EXPECT_EQ(find(WidgetKind::radio, "Global"), nullptr);  // no axes for a thermal load
    const RecordedWidget* title = find(WidgetKind::selectable, "LC1 \u00b7 uniform 0.00 kN/m, -2.00 kN/m");
    ASSERT_NE(title, nullptr);
    click_with(title->centre(), [&] { section_frame(); });
    // The section writes the clicked load back through the focus pointer, replacing b.
    EXPECT_EQ(focused, a);
    EXPECT_EQ(expanded_member_load(member), a);
    section_frame();
    EXPECT_NE(find(WidgetKind::radio, "Projected"), nullptr);  // offered for a uniform load
    // The Member window passes no focused load and keeps its own expansion.
    focus = false;
    // Would expand b if the pointer were still passed; load a staying expanded shows that the
    // section no longer sees this value.
    focused = b;
    section_frame();
    EXPECT_EQ(expanded_member_load(member), a);
}

TEST_F(MemberLoads, AKindChosenConvertsTheLoadInTheSameFrame) {
    const core::Id id = add(first_case, core::PartialUniformLoad{1.0, 3.0, 0.0, -2000.0});
    focused = id;
    settle();
    // The conversion must be a single edit, so the revision is expected to rise by exactly one.
    const std::uint64_t revision = model.revision;
    const RecordedWidget* combo = find(WidgetKind::combo, "Uniform, part of member");
    ASSERT_NE(combo, nullptr);
    click_with(combo->centre(), [&] { section_frame(); });
    // The first click opens the list; its entries are looked up after a further frame has drawn
    // them.
    section_frame();
    const RecordedWidget* entry = find(WidgetKind::selectable, "Linearly varying");
    ASSERT_NE(entry, nullptr);
    click_with(entry->centre(), [&] { section_frame(); });
    // No frame runs between the click and this check, so the model must have been changed within
    // the click's own frames. The part load from 1.0 to 3.0 becomes a load over the full 0.0 to
    // 6.0, rising from zero to the old -2000.0 at the end.
    EXPECT_EQ(model.revision, revision + 1);
    EXPECT_EQ(model.member_loads.at(id).kind,
              (core::MemberLoadKind{core::LinearlyVaryingLoad{0.0, 6.0, 0.0, 0.0, 0.0, -2000.0}}));
}

TEST_F(MemberLoads, ALoadOffTheMemberShowsTheErrorLine) {
    // Position 7.5 is past the end of the 6 m member. The section reports the load but leaves it
    // in the model.
    focused = add(first_case, core::ConcentratedForceLoad{7.5, 0.0, -1000.0});
    settle();
    EXPECT_TRUE(drawn("a position lies outside the member, or the loaded length is empty"));
    EXPECT_TRUE(model.member_loads.contains(*focused));
}

}  // namespace
