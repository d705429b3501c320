// The 3D view panel and its control strip run headless over the whole screen: pointer input
// fed in, the frame called, the view settings, the response and the drawn text checked.

#include <cstring>
#include <numbers>
#include <vector>

#include "gui/tests/drawn_text.hpp"
#include "gui/tests/headless_fixture.hpp"
#include "gui/tests/result_fixtures.hpp"
#include "gui/src/viewport3d/controls.hpp"
#include "gui/src/viewport3d/panel.hpp"
#include "view3d_fixtures.hpp"

namespace quillbeam::gui {
namespace {

// Checks the row number each group of the strip gets, in group order, for a given available width.
// A last entry of -1 means that group gets no row at all, which is the case when the ghost flag is
// off.
TEST(ControlStrip, GroupsArePackedIntoRowsFromTheirWidths) {
    struct Row {
        float available;
        bool ghost;
        ControlRows rows;
    };
    constexpr ControlWidths widths{270.0f, 200.0f, 140.0f, 260.0f, 70.0f, 100.0f};
    // Neighbours on a row are 15 px apart. At 485 px the first two groups fill row 0 exactly, the
    // next two take 140 + 15 + 260 = 415 px on row 1, and the fifth would need 500 px, so it opens
    // row 2. At 484 px the second group moves down and the later breaks shift with it.
    const Row rows[] = {
        {2000.0f, true, {0, 0, 0, 0, 0, 0}},
        {2000.0f, false, {0, 0, 0, 0, 0, -1}},
        {270.0f + 15.0f + 200.0f, true, {0, 0, 1, 1, 2, 2}},
        {270.0f + 15.0f + 199.0f, true, {0, 1, 1, 2, 2, 2}},  // one pixel short: the profile group moves down
        {100.0f, true, {0, 1, 2, 3, 4, 5}},  // narrower than the first group: one row each
    };
    for (const Row& row : rows) EXPECT_EQ(pack_control_rows(widths, row.ghost, row.available), row.rows) << row.available;
}

TEST(ControlStrip, TheProfileScaleIsHeldBetweenHalfAndTen) {
    View3dState state;
    // The value inside the range comes last because the NaN check below expects 2.5 to be still
    // stored.
    for (const auto& [value, stored] : {std::pair{0.3, 0.5}, {12.0, 10.0}, {2.5, 2.5}}) {
        set_profile_scale(state, value);
        EXPECT_EQ(state.profile_scale, stored);
    }
    // NaN is neither stored nor pulled to a limit; the scale set before stays.
    set_profile_scale(state, std::nan(""));
    EXPECT_EQ(state.profile_scale, 2.5);
}

// A portal frame of two columns and a beam, solved by hand for a deformed shape.
class View3dPanelFrames : public testing::HeadlessUi {
protected:
    void SetUp() override {
        HeadlessUi::SetUp();
        // Lets ImGui draw lists hold more vertices than a 16-bit index can address.
        ImGui::GetIO().BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
        testing_helpers::portal_of_solids(b);
        // This frame carries out the initial fit, so each test starts from a settled camera and
        // has draw data to read.
        run();
    }
    // Builds the input afresh from the fixture's fields on every call, so a test changes a field
    // and then calls this to see the effect. The response is returned and also kept in last.
    View3dResponse run() {
        const View3dInput in = testing_helpers::panel_input(b.model, overlay, selection, colours, through);
        frame([&] { last = view3d_panel(state, in); });
        return last;
    }
    // Reads the draw data of the latest frame, so a changed field shows up here only after another
    // run().
    std::string text() const { return testing::drawn_text(*ImGui::GetDrawData(), *ImGui::GetIO().Fonts); }
    bool shows(std::string_view t) const { return text().find(t) != std::string::npos; }
    static ImGuiIO& io() { return ImGui::GetIO(); }
    // Hovers at the start point for one frame, presses, moves in equal steps and releases, each in
    // its own frame so that ImGui sees every button change. With 4 steps a move of 50 px advances
    // 12.5 px a frame.
    void drag(int button, ImVec2 from, ImVec2 by, int steps = 4) {
        io().MousePos = from;
        run();
        io().MouseDown[button] = true;
        run();
        for (int i = 1; i <= steps; ++i) {
            io().MousePos = from + by * (static_cast<float>(i) / steps);
            run();
            // While a button drags the view, nothing under the pointer is reported as hovered.
            EXPECT_EQ(last.hover.kind, HoverKind::nothing);
        }
        io().MouseDown[button] = false;
        run();
    }
    // A result with the beam moved 1 mm to the right and no deflection line for member 3.
    void deformed(DeformationScale scale) {
        result.displacements[2] = {0.001, 0.0, 0.0};
        result.displacements[3] = {0.001, 0.0, 0.0};
        // With c = 0 and s = 1 the column points upward, so its local transverse axis points left
        // and 1 mm to the right is -0.001 at its 4 m end.
        result.deflections[1] = testing::straight_deflection(0.0, 4.0, 0.0, -0.001);
        result.deflections[1].c = 0.0;
        result.deflections[1].s = 1.0;
        result.deflections[2] = testing::straight_deflection(0.0, 6.0, 0.0, 0.0);
        result.deflections[2].y0 = 4.0;
        ResultView view;
        view.deformation = scale;
        // The overlay keeps a pointer to the fixture's result, which must therefore outlive it.
        overlay = result_overlay_kind::Static{view, &result, nullptr};
    }

    testing_helpers::ModelBuilder b;
    ResultOverlay overlay = result_overlay_kind::Nothing{};
    analysis::CaseResult result;
    Selection selection;
    std::map<core::Id, core::Rgb> colours;
    std::map<core::Id, core::Id> through;
    // Carried from frame to frame: the panel writes camera, style and pending fit here, and tests
    // set them directly too.
    View3dState state;
    View3dResponse last;
};

TEST_F(View3dPanelFrames, TheFirstFrameFitsAndTheCaptionCountsTheModel) {
    EXPECT_FALSE(state.fit_pending);
    // The beam spans 6 m, so the fitted camera aims near its middle at x = 3.
    EXPECT_NEAR(state.camera.target.x, 3.0, 0.2);
    EXPECT_TRUE(shows("3D view, read-only")) << text();
    EXPECT_TRUE(shows("4 nodes")) << text();
    overlay = result_overlay_kind::Buckling{};
    run();
    EXPECT_TRUE(shows("buckling mode shapes are shown in the 2D view"));
}

TEST_F(View3dPanelFrames, DragsOrbitAndPanAndTheWheelZoomsWithoutClicking) {
    const Camera3d before = state.camera;
    drag(ImGuiMouseButton_Left, ImVec2(700, 500), ImVec2(50, 0));
    // Yaw falls by 0.008 rad per pixel moved right: 50 px turn the camera by 0.4 rad.
    EXPECT_NEAR(state.camera.yaw, before.yaw - 0.008 * 50, 1e-6);
    EXPECT_FALSE(last.clicked);  // the release of a drag is no click
    EXPECT_EQ(state.camera.target, before.target);

    io().KeyShift = true;
    drag(ImGuiMouseButton_Left, ImVec2(700, 500), ImVec2(40, 30));
    io().KeyShift = false;
    EXPECT_NE(state.camera.target, before.target);
    // Shift turns the left drag into a pan, so the yaw is still the one left by the first drag.
    EXPECT_NEAR(state.camera.yaw, before.yaw - 0.4, 1e-6);
    const Vec3 panned = state.camera.target;
    drag(ImGuiMouseButton_Right, ImVec2(700, 500), ImVec2(-40, 0));
    EXPECT_NE(state.camera.target, panned);

    const double distance = state.camera.distance;
    io().MouseWheel = 1.0f;
    run();
    io().MouseWheel = 0.0f;
    // One wheel step divides the distance by exp(0.075), bringing the camera about 7 % closer.
    EXPECT_NEAR(state.camera.distance, distance / std::exp(0.075), distance * 1e-6);
}

// Every vertex of the frame's draw data, in order.
std::vector<ImDrawVert> panel_vertices() {
    std::vector<ImDrawVert> out;
    const ImDrawData& data = *ImGui::GetDrawData();
    for (int i = 0; i < data.CmdListsCount; ++i)
        out.insert(out.end(), data.CmdLists[i]->VtxBuffer.begin(), data.CmdLists[i]->VtxBuffer.end());
    return out;
}

// Compares the vertices byte by byte, so position, texture coordinate and colour must match
// exactly. The size test comes first to keep memcmp within both buffers.
bool same_drawing(const std::vector<ImDrawVert>& a, const std::vector<ImDrawVert>& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(ImDrawVert)) == 0;
}

// A view that stays still draws the same frame after frame (from its kept drawing after the
// second); a selection, a turn of the camera or another style shows at once.
TEST_F(View3dPanelFrames, AStillViewDrawsTheSameAndEveryChangeShowsAtOnce) {
    // The pointer stays in one place so that hovering cannot alter the drawing between frames.
    io().MousePos = ImVec2(5.0f, 5.0f);
    std::vector<std::vector<ImDrawVert>> frames;
    for (int i = 0; i < 4; ++i) {
        run();
        frames.push_back(panel_vertices());
    }
    for (int i = 1; i < 4; ++i) EXPECT_TRUE(same_drawing(frames[0], frames[i])) << "frame " << i;
    // The first frame after a change must already differ from the baseline, and the next two must
    // repeat it.
    auto changes = [&](const char* what, auto change) {
        change();
        run();
        const std::vector<ImDrawVert> changed = panel_vertices();
        EXPECT_FALSE(same_drawing(frames[0], changed)) << what;
        run();
        EXPECT_TRUE(same_drawing(changed, panel_vertices())) << what << ", drawn again";
        run();
        EXPECT_TRUE(same_drawing(changed, panel_vertices())) << what << ", copied";
        // The changes add up, so each one is compared with the drawing left by the one before.
        frames[0] = changed;
    };
    changes("a member selected", [&] { selection.items.insert({SelectionKind::member, 2}); });
    changes("the camera turned", [&] { state.camera.yaw += 0.05; });
    changes("the wireframe style", [&] { state.render_style = RenderStyle::wireframe; });
    // The wireframe style is still on from the step before, so the colour has to show in that
    // style.
    changes("a section colour", [&] { colours[1] = core::Rgb{200, 30, 30}; });
}

TEST_F(View3dPanelFrames, ClicksOnTheViewCountButClicksOnTheStripDoNot) {
    io().MousePos = ImVec2(1200, 700);
    io().MouseDown[0] = true;
    run();
    io().MouseDown[0] = false;
    // The click is reported in the frame of the release, as the pointer has not moved since the
    // press.
    EXPECT_TRUE(run().clicked);
    EXPECT_EQ(last.hover.kind, HoverKind::nothing);

    const ImVec2 wire = widget("Wireframe").centre();
    io().MousePos = wire;
    run();
    io().MouseDown[0] = true;
    run();
    io().MouseDown[0] = false;
    EXPECT_FALSE(run().clicked);
    EXPECT_EQ(state.render_style, RenderStyle::wireframe);
}

TEST_F(View3dPanelFrames, PresetsSetTheAnglesAndAlwaysRequestAFit) {
    // Returns right after the release frame, before the panel has run again to carry out a
    // requested fit.
    auto press = [&](std::string_view caption) {
        io().MousePos = widget(caption).centre();
        run();
        io().MouseDown[0] = true;
        run();
        io().MouseDown[0] = false;
        run();
    };
    press("Top");
    EXPECT_TRUE(state.fit_pending);
    EXPECT_EQ(state.camera.yaw, 0.0);
    EXPECT_EQ(state.camera.pitch, std::numbers::pi / 2);
    run();
    EXPECT_FALSE(state.fit_pending);
    press("Top");  // already there: still a fit
    EXPECT_TRUE(state.fit_pending);
    // The caption names the projection in use, not the one a press switches to: pressing Ortho
    // turns perspective on.
    press("Ortho");
    EXPECT_TRUE(state.camera.perspective);
    run();  // the caption follows from the next frame
    EXPECT_TRUE(has_widget("Persp"));
    EXPECT_FALSE(has_widget("Undeformed"));  // no deformed shape
}

TEST_F(View3dPanelFrames, BadgesShowOnlyMagnifiedDrawings) {
    // A scale this close to 1 counts as unmagnified and gets no badge.
    state.profile_scale = 1.0000000005;
    run();
    EXPECT_FALSE(shows("Profile scale"));
    state.profile_scale = 0.5;
    run();
    EXPECT_TRUE(shows("Profile scale 0.50×")) << text();

    deformed(ManualDeformation{1.0});
    run();
    EXPECT_TRUE(shows("Deformed shape of the shown result"));
    // At factor 1 the shape is still announced as deformed, but no factor is printed.
    EXPECT_FALSE(shows("Deformation ×"));
    run();  // the strip grows to its new row from the next frame
    EXPECT_TRUE(has_widget("Undeformed"));
    deformed(ManualDeformation{200.0});
    run();
    EXPECT_TRUE(shows("Deformation × 200")) << text();
    // Zero, negative and NaN factors all fall back to the undeformed drawing with a note.
    for (const double bad : {0.0, -2.0, std::nan("")}) {
        deformed(ManualDeformation{bad});
        run();
        EXPECT_TRUE(shows("Undeformed: no displacement to show")) << bad;
    }
}

TEST_F(View3dPanelFrames, MembersWithoutADeformedShapeAreCountedApartFromBadGeometry) {
    // Node 5 lies on node 3, so member 4 has no length.
    b.node(5, 6, 4).member(4, 3, 5, 1);  // coincident nodes: never drawn
    deformed(ManualDeformation{10.0});
    run();
    // Members 3 and 4 both lack a deflection line, but member 4 is counted only under its bad
    // geometry, so each message says 1 rather than this one saying 2.
    EXPECT_TRUE(shows("1 member not drawn (no deformed shape in the shown result)")) << text();
    EXPECT_TRUE(shows("1 member not drawn (missing or coincident nodes)")) << text();
}

}  // namespace
}  // namespace quillbeam::gui
