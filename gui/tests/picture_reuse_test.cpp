// The canvas's and the 3D view's pictures kept in a picture store: a frame that changes only
// what follows the pointer shows the kept picture and paints the hover over it; every input
// of the picture, changed alone, makes a new one; the picture holds what a frame painted
// straight into the window holds; and a store that can make no image leaves the frame as it
// is without one.

#include <gtest/gtest.h>
#include <imgui_internal.h>

#include <functional>
#include <string>
#include <vector>

#include "core/src/model/edit.hpp"
#include "gui/src/foundation/theme/color.hpp"
#include "gui/src/viewport/picture_store.hpp"
#include "gui/src/viewport3d/painter.hpp"
#include "gui/src/viewport3d/panel.hpp"
#include "gui/tests/drawn_corners.hpp"
#include "gui/tests/result_fixtures.hpp"
#include "gui/tests/result_overlay_fixture.hpp"
#include "gui/tests/view3d_fixtures.hpp"

using namespace quillbeam;
using namespace quillbeam::gui;

namespace {

using PictureCorner = gui::testing::DrawnCorner;
using gui::testing::drawn_corners;

// The commands of the frame that draw the texture.
int picture_commands_with_texture(ImTextureID texture) {
    int n = 0;
    const ImDrawData& data = *ImGui::GetDrawData();
    for (int i = 0; i < data.CmdListsCount; ++i)
        for (const ImDrawCmd& cmd : data.CmdLists[i]->CmdBuffer)
            if (cmd.TextureId == texture && cmd.ElemCount > 0) ++n;
    return n;
}

// The corners drawn in the colour after the first command of the texture.
std::size_t picture_corners_after_texture(ImTextureID texture, ImU32 colour) {
    std::size_t n = 0;
    bool after = false;
    const ImDrawData& data = *ImGui::GetDrawData();
    for (int l = 0; l < data.CmdListsCount; ++l) {
        const ImDrawList& list = *data.CmdLists[l];
        for (const ImDrawCmd& cmd : list.CmdBuffer) {
            if (cmd.TextureId == texture) after = true;
            if (!after) continue;
            for (unsigned i = 0; i < cmd.ElemCount; ++i) {
                const ImDrawVert& v = list.VtxBuffer[static_cast<int>(
                    list.IdxBuffer[static_cast<int>(cmd.IdxOffset + i)] + cmd.VtxOffset)];
                if (v.col == colour) ++n;
            }
        }
    }
    return n;
}

TEST(PictureRect, CoversThePixelsWhoseCentresLieInTheView) {
    struct Case {
        ImVec2 min, max, want_min, want_max;
    };
    const Case cases[] = {
        {{240.0f, 100.0f}, {900.0f, 560.0f}, {240.0f, 100.0f}, {900.0f, 560.0f}},  // whole pixels
        {{240.5f, 100.5f}, {900.5f, 560.5f}, {240.0f, 100.0f}, {900.0f, 560.0f}},  // on the centres
        {{240.2f, 100.7f}, {900.7f, 560.2f}, {240.0f, 101.0f}, {901.0f, 560.0f}},
    };
    for (const Case& c : cases) {
        ImVec2 min, max;
        picture_rect(c.min, c.max, min, max);
        EXPECT_EQ(min.x, c.want_min.x);
        EXPECT_EQ(min.y, c.want_min.y);
        EXPECT_EQ(max.x, c.want_max.x);
        EXPECT_EQ(max.y, c.want_max.y);
    }
}

// A store that keeps the rendered list's corners instead of an image, and shows a quad of a
// texture of its own.
class RecordingStore final : public PictureStore {
public:
    std::uint64_t held(PictureSlot slot, ImVec2 min, ImVec2 max) const override {
        const Slot& s = slots[static_cast<int>(slot)];
        return s.min.x == min.x && s.min.y == min.y && s.max.x == max.x && s.max.y == max.y ? s.serial : 0;
    }
    std::uint64_t render(PictureSlot slot, const ImDrawList& list, ImVec2 min, ImVec2 max) override {
        Slot& s = slots[static_cast<int>(slot)];
        ++s.renders;
        s.corners = gui::testing::corners(list);
        s.min = min;
        s.max = max;
        s.serial = can_render ? ++serials : 0;
        return s.serial;
    }
    void show(PictureSlot slot, ImDrawList& list) override {
        const Slot& s = slots[static_cast<int>(slot)];
        list.AddImage(texture, s.min, s.max, ImVec2(0.0f, 1.0f), ImVec2(1.0f, 0.0f));
    }
    int renders(PictureSlot slot) const { return slots[static_cast<int>(slot)].renders; }
    const std::vector<PictureCorner>& corners(PictureSlot slot) const { return slots[static_cast<int>(slot)].corners; }

    ImTextureID texture = reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(0x5eed));
    bool can_render = true;

private:
    struct Slot {
        int renders = 0;
        std::uint64_t serial = 0;
        ImVec2 min, max;
        std::vector<PictureCorner> corners;
    };
    Slot slots[picture_slot_count];
    std::uint64_t serials = 0;
};

// The solved portal frame of the result overlay tests, with a beam load of its case shown.
class CanvasPictures : public gui::testing::ResultCanvas {
protected:
    void SetUp() override {
        ResultCanvas::SetUp();
        solve(gui::testing::portal_under_beam_load());
        state.view = {3.0, 2.0, 60.0};
        state.show_grid = state.show_node_labels = state.show_member_labels = state.show_dimensions = true;
        state.result_view.diagram = DiagramKind::m;
        state.result_view.show_deformed = true;
        state.result_view.show_reactions = true;
        context.load_case = &project.model.load_cases.begin()->second;
        context.record = nullptr;
        ImGui::GetIO().MousePos = ImVec2(-FLT_MAX, -FLT_MAX);
        set_picture_store(&store);
    }
    void TearDown() override {
        set_picture_store(nullptr);
        ResultCanvas::TearDown();
    }
    int renders() const { return store.renders(PictureSlot::canvas); }
    // The screen point of the beam's midspan (members 1 and 3 are the columns).
    ImVec2 beam_midspan() const { return model_to_screen(state.view, screen(), 3.0, 4.0); }
    static CanvasRect screen() { return {ImVec2(0.0f, 0.0f), ImVec2(1280.0f, 800.0f)}; }

    RecordingStore store;
};

TEST_F(CanvasPictures, FramesThatChangeOnlyWhatFollowsThePointerShowTheKeptPicture) {
    draw();
    draw();
    EXPECT_EQ(renders(), 1);
    EXPECT_EQ(picture_commands_with_texture(store.texture), 1);
    const ImU32 hover = to_imgui(palette().hover);
    EXPECT_EQ(picture_corners_after_texture(store.texture, hover), 0u);

    // Over empty canvas, over the beam (painted again in the hover colour over the picture),
    // away again: the picture stays.
    ImGui::GetIO().MousePos = ImVec2(40.0f, 40.0f);
    draw();
    ImGui::GetIO().MousePos = beam_midspan();
    const CanvasInteraction over = draw();
    ASSERT_TRUE(over.hover.has_value());
    EXPECT_EQ(over.hover->kind, HoverTarget::Kind::member);
    EXPECT_GT(picture_corners_after_texture(store.texture, hover), 0u);
    ImGui::GetIO().MousePos = ImVec2(41.0f, 40.0f);
    draw();
    EXPECT_EQ(picture_corners_after_texture(store.texture, hover), 0u);
    EXPECT_EQ(renders(), 1);

    // A selected member under the pointer keeps its selection look, which the picture shows.
    selection.items.insert({SelectionKind::member, over.hover->id});
    ImGui::GetIO().MousePos = beam_midspan();
    draw();
    EXPECT_EQ(renders(), 2);
    EXPECT_EQ(picture_corners_after_texture(store.texture, hover), 0u);
}

TEST_F(CanvasPictures, TheListOfARenderedPictureIsFreedAndFramesThatShowItFreeNothing) {
    const std::size_t before = released_memory();
    draw();
    const std::size_t rendered = released_memory();
    EXPECT_GT(rendered, before);
    draw();
    ImGui::GetIO().MousePos = beam_midspan();
    draw();
    draw();
    EXPECT_EQ(released_memory(), rendered);
    EXPECT_EQ(renders(), 1);
    state.view.scale *= 1.1;
    draw();
    EXPECT_GT(released_memory(), rendered);
    EXPECT_EQ(renders(), 2);
}

TEST_F(CanvasPictures, EachInputOfThePictureChangedAloneMakesANewOne) {
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    // The result's own choices first: an edit of the model makes its results stale.
    const Change changes[] = {
        {"another diagram", [&] { state.result_view.diagram = DiagramKind::v; }},
        {"no deformed shape", [&] { state.result_view.show_deformed = false; }},
        {"the diagram size", [&] { state.result_view.diagram_scale = 1.5f; }},
        {"another document", [&] { ++context.document; }},
        {"a pan", [&] { state.view.centre_x += 0.25; }},
        {"a zoom", [&] { state.view.scale *= 1.1; }},
        {"a selected node", [&] { selection.items.insert({SelectionKind::node, 1}); }},
        {"the focused load", [&] { selection.focused_load = project.model.member_loads.begin()->first; }},
        {"the grid off", [&] { state.show_grid = false; }},
        {"the grid on", [&] { state.show_grid = true; }},
        {"the grid spacing", [&] { state.grid_spacing = 0.25; }},
        {"the grid origin", [&] { state.grid_origin = {0.5, 0.0}; }},
        {"node labels", [&] { state.show_node_labels = false; }},
        {"member labels", [&] { state.show_member_labels = false; }},
        {"dimension lines", [&] { state.show_dimensions = false; }},
        {"the empty-model card", [&] { context.hide_empty_card = !context.hide_empty_card; }},
        {"a section colour", [&] { project.section_colors[1] = core::Rgb{200, 10, 10}; }},
        {"the user's colours", [&] { state.appearance.light.frames = Rgb8{10, 120, 10}; }},
        {"the units", [&] { context.units.force = core::ForceUnit::n; }},
        {"the nodal load display", [&] { context.nodal_load_display = NodalLoadDisplay::components; }},
        {"no load case", [&] { context.load_case = nullptr; }},
        {"the language", [&] { set_language(UiLanguage::german); }},
        {"the font", [&] { ImGui::GetIO().FontGlobalScale = 1.25f; }},
        {"a model edit", [&] { ASSERT_TRUE(core::add_node(project.model, {99, 1.0, 1.0}).has_value()); }},
    };
    context.section_colors = &project.section_colors;
    draw();
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        const int before = renders();
        change.apply();
        draw();
        EXPECT_EQ(renders(), before + 1);
        draw();
        EXPECT_EQ(renders(), before + 1) << "kept once made";
    }
    // A result of another revision of the same case is a new result.
    solve([] {
        fem::fixtures::ModelBuilder b = fem::fixtures::portal_frame(6.0, 4.0);
        b.member_load(b.load_case(), 2, core::UniformLoad{0.0, -30e3});
        return b;
    }());
    context.load_case = nullptr;
    const int before = renders();
    draw();
    EXPECT_EQ(renders(), before + 1);
}

TEST_F(CanvasPictures, ThePictureHoldsWhatAFramePaintedIntoTheWindowHolds) {
    for (const bool zoomed : {false, true}) {
        SCOPED_TRACE(zoomed ? "zoomed" : "fitted");
        if (zoomed) state.view.scale *= 3.0;
        draw();
        const std::vector<PictureCorner> pictured = store.corners(PictureSlot::canvas);
        set_picture_store(nullptr);
        draw();
        const std::vector<PictureCorner> direct = drawn_corners();
        set_picture_store(&store);
        ASSERT_GE(direct.size(), pictured.size());
        ASSERT_GT(pictured.size(), 1000u);
        // The window's own background comes first, then the canvas.
        EXPECT_TRUE(std::equal(pictured.begin(), pictured.end(), direct.end() - static_cast<long>(pictured.size())));
    }
}

TEST_F(CanvasPictures, ARunningTransitionIsNotKeptAndAStoreWithoutImagesPaintsStraight) {
    draw();
    // The same case solved again from another revision blends from the last result for 0.12 s.
    const ResultCopy shown = *state.result_transition.current;
    solve([] {
        fem::fixtures::ModelBuilder b = fem::fixtures::portal_frame(6.0, 4.0);
        b.member_load(b.load_case(), 2, core::UniformLoad{0.0, -30e3});
        return b;
    }());
    state.result_transition.current = shown;
    context.load_case = nullptr;
    int frames = 0;
    while (draw().animating && frames < 100) ++frames;
    ASSERT_GT(frames, 2);
    const int after = renders();
    EXPECT_GE(after, frames);
    draw();
    EXPECT_EQ(renders(), after);

    // Without images, every frame is painted into the window as it would be without a store.
    store.can_render = false;
    state.view.centre_x += 0.5;
    draw();
    const int failed = renders();
    const std::vector<PictureCorner> painted = drawn_corners();
    EXPECT_EQ(picture_commands_with_texture(store.texture), 0);
    draw();
    EXPECT_EQ(renders(), failed) << "a store that failed is not asked again";
    set_picture_store(nullptr);
    draw();
    EXPECT_EQ(drawn_corners(), painted);
}

// The portal frame of the 3D view tests with a section, so that its members are solids.
class View3dPictures : public gui::testing::HeadlessUi {
protected:
    void SetUp() override {
        HeadlessUi::SetUp();
        ImGui::GetIO().BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
        gui::testing_helpers::portal_of_solids(b);
        ImGui::GetIO().MousePos = ImVec2(-FLT_MAX, -FLT_MAX);
        set_picture_store(&store);
        run();
    }
    void TearDown() override {
        set_picture_store(nullptr);
        HeadlessUi::TearDown();
    }
    View3dResponse run() {
        View3dInput in = gui::testing_helpers::panel_input(b.model, overlay, selection, colours, through);
        in.document = document;
        in.show_member_labels = labels;
        frame([&] { last = view3d_panel(state, in); });
        return last;
    }
    int renders() const { return store.renders(PictureSlot::view3d); }

    gui::testing_helpers::ModelBuilder b;
    ResultOverlay overlay = result_overlay_kind::Nothing{};
    Selection selection;
    std::map<core::Id, core::Rgb> colours;
    std::map<core::Id, core::Id> through;
    std::uint64_t document = 1;
    bool labels = true;
    View3dState state;
    View3dResponse last;
    RecordingStore store;
};

TEST_F(View3dPictures, TheHoverIsPaintedOverTheKeptPictureAndEveryInputMakesANewOne) {
    run();
    EXPECT_EQ(renders(), 1);
    // Sweep the pointer across the view until it is over a member.
    HoverPick found;
    for (float x = 100.0f; x < 1200.0f && found.kind != HoverKind::member; x += 4.0f) {
        ImGui::GetIO().MousePos = ImVec2(x, 420.0f);
        found = run().hover;
    }
    ASSERT_EQ(found.kind, HoverKind::member);
    EXPECT_EQ(renders(), 1);
    EXPECT_GT(picture_corners_after_texture(store.texture, to_imgui(built_in_canvas_palette(false).hover)), 0u);

    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    const Change changes[] = {
        {"a model edit", [&] { b.node(9, 3, 8).model.revision++; }},
        {"another document", [&] { ++document; }},
        {"the camera", [&] { state.camera.yaw += 0.1; }},
        {"a selected member", [&] { selection.items.insert({SelectionKind::member, 2}); }},
        {"a section colour", [&] { colours[1] = core::Rgb{20, 200, 20}; }},
        {"the render style", [&] { state.render_style = RenderStyle::wireframe; }},
        {"member labels", [&] { labels = false; }},
        {"the profile scale", [&] { state.profile_scale = 2.0; }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        const int before = renders();
        change.apply();
        run();
        EXPECT_EQ(renders(), before + 1);
        run();
        EXPECT_EQ(renders(), before + 1) << "kept once made";
    }
}

TEST_F(View3dPictures, TheListAndTheSortBuffersOfARenderedPictureAreFreedAndFramesThatShowItFreeNothing) {
    const std::size_t kept = released_memory();  // SetUp rendered the picture
    run();
    // The hovered member painted over the picture keeps the small buffers it grows.
    ImGui::GetIO().MousePos = ImVec2(640.0f, 400.0f);
    run();
    run();
    EXPECT_EQ(released_memory(), kept);
    EXPECT_EQ(renders(), 1);
    state.camera.yaw += 0.1;
    ImGui::GetIO().MousePos = ImVec2(-FLT_MAX, -FLT_MAX);
    const std::size_t before = released_memory();
    run();
    EXPECT_EQ(renders(), 2);
    // The picture's list and the primitives of every solid.
    EXPECT_GT(released_memory(), before + sizeof(DrawPrimitive) * 100);
}

TEST_F(View3dPictures, ThePictureHoldsWhatAFramePaintedIntoTheWindowHolds) {
    run();
    const std::vector<PictureCorner> pictured = store.corners(PictureSlot::view3d);
    set_picture_store(nullptr);
    run();
    run();  // a still view hands its drawing over from the second frame on: the same corners
    const std::vector<PictureCorner> direct = drawn_corners();
    ASSERT_GT(pictured.size(), 100u);
    const auto at = std::search(direct.begin(), direct.end(), pictured.begin(), pictured.end());
    EXPECT_NE(at, direct.end()) << "the direct frame holds the picture's corners in order";
}

}  // namespace
