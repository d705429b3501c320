// Member end connections: the kind and badge of an end, the summary of both, the mechanism
// check in its order, presets and Swap ends, and the editor in headless frames (kind combo,
// check boxes of a custom end, presets shown selected, the warning, the change flag).

#include <string>

#include "gui/src/panels/connection_summary.hpp"
#include "gui/src/panels/end_connections.hpp"
#include "gui/src/widgets/form_grid.hpp"
#include "gui/tests/drawn_text.hpp"
#include "gui/tests/found_widgets.hpp"
#include "gui/tests/headless_fixture.hpp"

using namespace quillbeam;
using namespace quillbeam::gui;
using quillbeam::gui::testing::drawn_text;
using quillbeam::gui::testing::find;

namespace {

using Kind = EndConnectionKind;

// Releases from two (N, V, M) triples.
core::EndReleases releases(EndFlags start, EndFlags end) {
    // The values go in by position, the start end's three before those of the end, so this order
    // must match the declaration of core::EndReleases.
    return {start.axial, start.shear, start.moment, end.axial, end.shear, end.moment};
}
// Each name spells the forces that are released at one end; a flag left out of the initializer
// stays false, so this one is the rigid end.
constexpr EndFlags none{};
constexpr EndFlags m{.moment = true};
constexpr EndFlags n{.axial = true};
constexpr EndFlags v{.shear = true};
constexpr EndFlags nm{.axial = true, .moment = true};
constexpr EndFlags vm{.shear = true, .moment = true};
constexpr EndFlags nvm{.axial = true, .shear = true, .moment = true};

// The language is set first because the labels are compared with their English text.
TEST(EndConnections, KindLabelAndBadgeOfOneEnd) {
    set_language(UiLanguage::english);
    struct Case {
        EndFlags flags;
        Kind kind;
        const char* label;
        const char* badge;
    };
    // These are all eight combinations of the three flags. With one force released the end has a
    // kind of its own; with two or three it is custom. The custom label is the same for each of
    // them, so the badge alone tells which forces are released.
    const Case cases[] = {
        {none, Kind::rigid, "Rigid", "rigid"},
        {m, Kind::pinned, "Pinned (M released)", "pin"},
        {n, Kind::axial_slider, "Axial slider (N released)", "N slider"},
        {v, Kind::shear_slider, "Shear slider (V released)", "V slider"},
        {nm, Kind::custom, "Custom (N / V / M)", "N+M"},
        {vm, Kind::custom, "Custom (N / V / M)", "V+M"},
        {{.axial = true, .shear = true}, Kind::custom, "Custom (N / V / M)", "N+V"},
        {nvm, Kind::custom, "Custom (N / V / M)", "N+V+M"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.badge);
        EXPECT_EQ(end_connection_kind(c.flags.axial, c.flags.shear, c.flags.moment), c.kind);
        EXPECT_EQ(connection_kind_label(c.kind), c.label);
        EXPECT_EQ(connection_badge(c.flags.axial, c.flags.shear, c.flags.moment), c.badge);
    }
    // The summary is the badge of the start, an en dash, then the badge of the end, so exchanging
    // the ends changes the text.
    EXPECT_EQ(connection_summary(releases(none, m)), "rigid\u2013pin");
    EXPECT_EQ(connection_summary(releases(nvm, nvm)), "N+V+M\u2013N+V+M");
    EXPECT_EQ(connection_summary(releases(nm, none)), "N+M\u2013rigid");
}

// The reasons are tried as axial, shear, moments. The order matters where several fit: with V and
// M released at both ends the shear and the moment rule both hold, and the shear reason is given.
// With V+M at the start and M at the end the shear is released at one end alone, so the check
// falls through to the moment rule.
TEST(EndConnections, MechanismReasonFirstMatchWins) {
    const char* axial = "the axial force is released at both ends";
    const char* shear = "the shear force is released at both ends";
    const char* moments = "both moments and one shear force are released";
    struct Case {
        core::EndReleases releases;
        const char* reason;  // null: no mechanism
    };
    const Case cases[] = {
        {releases(n, n), axial},
        {releases(nvm, nvm), axial},  // the axial reason comes first
        {releases(v, v), shear},
        {releases(vm, vm), shear},    // both moments and both shears: the shear reason
        {releases(vm, m), moments},   // both moments and the start shear
        {releases(m, vm), moments},
        {releases(m, m), nullptr},    // Pinned–Pinned is a truss bar, not a mechanism
        {releases(n, none), nullptr},
        {releases(none, none), nullptr},
    };
    for (const Case& c : cases) {
        const auto reason = mechanism_reason(c.releases);
        SCOPED_TRACE(connection_summary(c.releases));
        // A row with a null reason expects an empty result, which tests as false; the other rows
        // compare the text itself.
        if (c.reason)
            EXPECT_EQ(reason, c.reason);
        else
            EXPECT_FALSE(reason);
    }
}

TEST(EndConnections, PresetsSwapAndChosenKinds) {
    set_language(UiLanguage::english);
    // The presets are checked by index, so their order is part of what is fixed here, along with
    // the pairing of name and releases.
    const auto presets = connection_preset_labels();
    EXPECT_EQ(presets[0].name, "Rigid\u2013Rigid");
    EXPECT_EQ(presets[0].releases, releases(none, none));
    EXPECT_EQ(presets[1].name, "Rigid\u2013Pinned");
    EXPECT_EQ(presets[1].releases, releases(none, m));
    EXPECT_EQ(presets[2].name, "Pinned\u2013Rigid");
    EXPECT_EQ(presets[2].releases, releases(m, none));
    EXPECT_EQ(presets[3].name, "Pinned\u2013Pinned");
    EXPECT_EQ(presets[3].releases, releases(m, m));

    // The swap exchanges the two triples as wholes: N+M at the start and a rigid end become a
    // rigid start and N+M at the end.
    EXPECT_EQ(swap_ends(releases(none, m)), releases(m, none));
    EXPECT_EQ(swap_ends(releases(nm, none)), releases(none, nm));
    EXPECT_EQ(swap_ends(releases(v, nvm)), releases(nvm, v));

    // Choosing a single kind drops the old flags and sets its own, so M becomes N for the axial
    // slider. Custom is the exception: it keeps the flags as they are.
    EXPECT_EQ(flags_for_kind(nm, Kind::pinned), m);  // N cleared, M kept
    EXPECT_EQ(flags_for_kind(none, Kind::custom), none);  // nothing to keep: stays rigid
    EXPECT_EQ(flags_for_kind(m, Kind::custom), m);
    EXPECT_EQ(flags_for_kind(nvm, Kind::rigid), none);
    EXPECT_EQ(flags_for_kind(m, Kind::axial_slider), n);
    EXPECT_EQ(flags_for_kind(m, Kind::shear_slider), v);
    EXPECT_EQ(flags_for_kind(nm, Kind::custom), nm);
}

// Draws the editor in a form grid against the releases held here. A test sets them, runs frames,
// clicks by caption and then reads back both the releases and the change flag.
class EndConnectionsEditor : public quillbeam::gui::testing::HeadlessUi {
protected:
    auto body() {
        return [this] {
            FormGrid grid("conn_grid", ImVec2(8.0f, 5.0f), end_connections_label_width());
            // The editor call stands left of the || so that it runs in each frame. With the
            // operands exchanged, a flag that is already true would skip the call and the editor
            // would no longer be drawn.
            if (grid) changed = end_connections_editor("test", edited, "start", "end") || changed;
        };
    }
    void panel_frame() { frame(body()); }
    // Tables size their columns in their first frame: two frames before reading positions.
    void settle() {
        panel_frame();
        panel_frame();
    }
    static std::string text() { return drawn_text(*ImGui::GetDrawData(), *ImGui::GetIO().Fonts); }
    // Picks a kind as a user does, with one click to open the list and one on the entry. A failing
    // ASSERT leaves this helper but not the test that called it.
    void choose_kind(int end_index, std::string_view shown, std::string_view entry) {
        // The index counts the combos that show the same text, not the ends. With a custom start
        // and a rigid end, both combos have index 0 under their own text.
        const RecordedWidget* combo = find(WidgetKind::combo, shown, end_index);
        ASSERT_NE(combo, nullptr) << shown;
        click_with(combo->centre(), [&] { panel_frame(); });
        // Another frame draws the opened list, so that its entries are recorded before one is
        // looked up.
        panel_frame();
        const RecordedWidget* option = find(WidgetKind::selectable, entry);
        ASSERT_NE(option, nullptr) << entry;
        click_with(option->centre(), [&] { panel_frame(); });
    }
    core::EndReleases edited{};
    // The flag stays set once a frame has reported a change. A check for false therefore covers
    // all frames up to that point.
    bool changed = false;
};

TEST_F(EndConnectionsEditor, CustomEndShowsItsCheckBoxesAndBadge) {
    edited = releases(nm, none);
    settle();
    EXPECT_NE(find(WidgetKind::combo, "Custom (N / V / M)"), nullptr);
    ASSERT_NE(find(WidgetKind::checkbox, "N"), nullptr);
    EXPECT_TRUE(find(WidgetKind::checkbox, "N")->state.selected);
    EXPECT_FALSE(find(WidgetKind::checkbox, "V")->state.selected);
    EXPECT_TRUE(find(WidgetKind::checkbox, "M")->state.selected);
    EXPECT_EQ(find(WidgetKind::checkbox, "N", 1), nullptr);  // the rigid end has none
    EXPECT_EQ(find(WidgetKind::checkbox, "M")->tooltip, "Release the bending moment M at this end (a hinge).");
    // Ticking V releases the start shear at once.
    click("V", body());
    // The tick adds to what was released before: N+M becomes N+V+M at the start, and the end stays
    // rigid.
    EXPECT_EQ(edited, releases(nvm, none));
    EXPECT_TRUE(changed);
    // Pinned on the custom end keeps only M.
    choose_kind(0, "Custom (N / V / M)", "Pinned (M released)");
    EXPECT_EQ(edited, releases(m, none));
    // The check boxes follow the kind, so a new frame is drawn before looking for them: a pinned
    // end shows none.
    panel_frame();
    EXPECT_EQ(find(WidgetKind::checkbox, "N"), nullptr);
}

TEST_F(EndConnectionsEditor, CustomOnASingleKindChangesNothing) {
    settle();
    // Both combos read "Rigid" here, so index 1 is the one of the end.
    choose_kind(1, "Rigid", "Custom (N / V / M)");
    // Custom keeps the flags of the end, and a rigid end has none. The releases stay equal, no
    // change is reported, and the combo reads "Rigid" again in the next frame.
    EXPECT_EQ(edited, releases(none, none));
    EXPECT_FALSE(changed);
    panel_frame();
    EXPECT_NE(find(WidgetKind::combo, "Rigid", 1), nullptr);
    EXPECT_EQ(find(WidgetKind::checkbox, "N"), nullptr);
}

TEST_F(EndConnectionsEditor, PresetsSwapAndWarning) {
    edited = releases(m, m);
    settle();
    // The selected preset is found by comparing releases, as nothing was clicked yet: the test
    // only assigned them.
    EXPECT_TRUE(find(WidgetKind::toggle, "Pinned\u2013Pinned")->state.selected);
    EXPECT_FALSE(find(WidgetKind::toggle, "Rigid\u2013Rigid")->state.selected);
    // M released at both ends is a truss bar, so no warning may appear.
    EXPECT_EQ(text().find("Mechanism"), std::string::npos);
    // A preset equal to the releases changes nothing.
    click("Pinned\u2013Pinned", body());
    EXPECT_FALSE(changed);
    click("Rigid\u2013Pinned", body());
    EXPECT_TRUE(changed);
    EXPECT_EQ(edited, releases(none, m));
    click("Swap ends", body());
    EXPECT_EQ(edited, releases(m, none));

    // The releases are assigned from outside the editor, which has to show them in the next frame.
    // V+M with M is a mechanism and equals none of the four presets, so the warning appears and no
    // toggle is selected.
    edited = releases(vm, m);
    panel_frame();
    EXPECT_NE(text().find("Mechanism: both moments and one shear force are released."), std::string::npos);
    for (const char* preset : {"Rigid\u2013Rigid", "Rigid\u2013Pinned", "Pinned\u2013Rigid", "Pinned\u2013Pinned"})
        EXPECT_FALSE(find(WidgetKind::toggle, preset)->state.selected) << preset;
}

// Two editors in one grid show the same captions, so the first argument has to keep their widget
// ids apart.
TEST_F(EndConnectionsEditor, TwoSaltsKeepTheirCombosApart) {
    core::EndReleases other{};
    const auto two = [&] {
        FormGrid grid("conn_grid", ImVec2(8.0f, 5.0f), end_connections_label_width());
        if (!grid) return;
        (void)end_connections_editor("tool", edited, "start", "end");
        (void)end_connections_editor("member7", other, "N1", "N2");
    };
    frame(two);
    // The combos are recorded in drawing order: 0 and 1 are the start and end of the first editor,
    // 2 and 3 those of the second. Comparing 0 with 2 and 1 with 3 therefore sets the same field
    // of both editors side by side.
    const RecordedWidget* first = find(WidgetKind::combo, "Rigid", 0);
    const RecordedWidget* third = find(WidgetKind::combo, "Rigid", 2);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(third, nullptr);
    EXPECT_NE(first->id, third->id);
    EXPECT_NE(find(WidgetKind::combo, "Rigid", 1)->id, find(WidgetKind::combo, "Rigid", 3)->id);
}

}  // namespace
