// The 3D view's member labels: the label grid's boxes, where a chip goes beside its member,
// which labels a frame draws (the selected and hovered first, none that overlaps one drawn
// before, none on a member too short to carry it), the hovered label over a kept picture, and,
// judged from pixels, how much of the structure the labels leave in sight. For that each model
// is drawn with the labels off, with them on, and with the model out of sight (all else as it
// was), the three frames painted on the processor: the structure is what the first frame shows
// that the third does not, and the share of it that the second still shows is in sight.

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "fem/tests/fixtures.hpp"
#include "gui/src/tools/truss_gen.hpp"
#include "gui/src/viewport/label_grid.hpp"
#include "gui/src/viewport/picture_store.hpp"
#include "gui/src/viewport3d/controls.hpp"
#include "gui/src/viewport3d/layers.hpp"
#include "gui/src/viewport3d/panel.hpp"
#include "gui/tests/draw_raster.hpp"
#include "gui/tests/drawn_text.hpp"
#include "gui/tests/headless_fixture.hpp"
#include "gui/tests/view3d_layers_fixture.hpp"

namespace quillbeam::gui {
namespace {

constexpr float inf = std::numeric_limits<float>::infinity();
constexpr float nan_value = std::numeric_limits<float>::quiet_NaN();

bool overlap(ImVec2 a_min, ImVec2 a_max, ImVec2 b_min, ImVec2 b_max) {
    return a_min.x < b_max.x && b_min.x < a_max.x && a_min.y < b_max.y && b_min.y < a_max.y;
}

TEST(LabelGridBoxes, ABoxIsAcceptedUnlessItOverlapsOneAcceptedBefore) {
    for (const bool dense : {false, true}) {
        SCOPED_TRACE(dense ? "dense over the view" : "hashed");
        LabelGrid grid;
        const auto clear = [&] {
            if (dense) grid.clear(80.0f, 20.0f, ImVec2(0.0f, 0.0f), ImVec2(1280.0f, 800.0f));
            else grid.clear(80.0f, 20.0f);
        };
        clear();
        ASSERT_TRUE(grid.declutter_box(ImVec2(100.0f, 100.0f), ImVec2(260.0f, 117.0f)));  // a chip two cells wide
        struct Row {
            const char* what;
            ImVec2 min, max;
            bool accepted;
        };
        const Row rows[] = {
            {"over its right end by a pixel", {259.0f, 100.0f}, {300.0f, 117.0f}, false},
            {"touching its right end", {260.0f, 100.0f}, {300.0f, 117.0f}, true},
            {"over its lower left corner", {60.0f, 116.0f}, {101.0f, 130.0f}, false},
            {"touching its bottom", {60.0f, 117.0f}, {101.0f, 130.0f}, true},
            {"inside it", {150.0f, 105.0f}, {160.0f, 110.0f}, false},
            {"around both", {0.0f, 0.0f}, {400.0f, 400.0f}, false},
            {"an empty box on its edge", {180.0f, 100.0f}, {180.0f, 100.0f}, true},
            {"no corner finite", {nan_value, 0.0f}, {10.0f, 10.0f}, false},
            {"an infinite box", {-inf, -inf}, {inf, inf}, false},
            {"a box turned inside out", {600.0f, 600.0f}, {500.0f, 610.0f}, false},
            // Far larger than a cell: every later query reaches it.
            {"a wide box far away", {1.0e6f, 1.0e6f}, {1.2e6f, 1.0e6f + 17.0f}, true},
            {"over the wide box's far end", {1.2e6f - 1.0f, 1.0e6f}, {1.2e6f + 50.0f, 1.0e6f + 5.0f}, false},
            {"beside the first again", {260.0f, 117.0f}, {420.0f, 134.0f}, true},
            {"near the largest floats", {3.0e38f, 3.0e38f}, {3.3e38f, 3.3e38f}, true},
        };
        for (const Row& row : rows) EXPECT_EQ(grid.declutter_box(row.min, row.max), row.accepted) << row.what;

        // Anchored labels of one cell and boxes keep apart from each other.
        clear();
        EXPECT_TRUE(grid.declutter_label(500.0f, 500.0f));  // the box from (460, 490) to (540, 510)
        EXPECT_FALSE(grid.declutter_box(ImVec2(539.0f, 509.0f), ImVec2(600.0f, 520.0f)));
        EXPECT_TRUE(grid.declutter_box(ImVec2(540.0f, 490.0f), ImVec2(700.0f, 507.0f)));
        EXPECT_FALSE(grid.declutter_label(700.0f, 490.0f));  // its box reaches back over the one before
        EXPECT_TRUE(grid.declutter_label(500.0f, 520.0f));

        // Many chips half their size apart: every other one in each direction.
        clear();
        int accepted = 0;
        for (int i = 0; i < 100; ++i)
            for (int j = 0; j < 100; ++j) {
                const ImVec2 min(20.0f * i, 5.0f * j);
                accepted += grid.declutter_box(min, min + ImVec2(40.0f, 10.0f)) ? 1 : 0;
            }
        EXPECT_EQ(accepted, 50 * 50);
        EXPECT_EQ(grid.size(), 2500u);
    }
}

TEST(MemberLabelChip, TheChipLiesBesideTheMemberClearOfItByTheClearance) {
    const ImVec2 text(100.0f, 13.0f);  // a chip 108 × 17 points
    struct Row {
        const char* what;
        ImVec2 a, b;
        std::optional<ImVec2> centre;
    };
    const Row rows[] = {
        {"horizontal: above", {100, 300}, {300, 300}, ImVec2(200.0f, 300.0f - 8.5f - 5.0f)},
        {"horizontal, drawn the other way", {300, 300}, {100, 300}, ImVec2(200.0f, 300.0f - 8.5f - 5.0f)},
        {"vertical: to the left", {200, 400}, {200, 200}, ImVec2(200.0f - 54.0f - 5.0f, 300.0f)},
        {"vertical, downwards", {200, 200}, {200, 400}, ImVec2(200.0f - 54.0f - 5.0f, 300.0f)},
        {"as long as half the chip", {173, 300}, {227, 300}, ImVec2(200.0f, 286.5f)},
        {"shorter than half the chip", {173.5f, 300}, {226.5f, 300}, std::nullopt},
        {"no length", {200, 300}, {200, 300}, std::nullopt},
        {"an end not a number", {nan_value, 300}, {300, 300}, std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const auto chip = member_label_chip(row.a, row.b, ImVec2(200.0f, 300.0f), text, 5.0f);
        ASSERT_EQ(chip.has_value(), row.centre.has_value());
        if (!chip) continue;
        EXPECT_NEAR((chip->min.x + chip->max.x) / 2.0f, row.centre->x, 1e-4);
        EXPECT_NEAR((chip->min.y + chip->max.y) / 2.0f, row.centre->y, 1e-4);
        EXPECT_NEAR(chip->max.x - chip->min.x, 108.0f, 1e-4);
        EXPECT_NEAR(chip->max.y - chip->min.y, 17.0f, 1e-4);
        EXPECT_NEAR(chip->text.x, chip->min.x + 4.0f, 1e-4);  // the text inside its padding
        EXPECT_NEAR(chip->text.y, chip->min.y + 2.0f, 1e-4);
    }
    // A diagonal: up and to the right of a member falling to the right, its nearest corner (the
    // lower left) at the clearance from the member's line.
    const auto chip = member_label_chip(ImVec2(100, 200), ImVec2(300, 400), ImVec2(200, 300), text, 5.0f);
    ASSERT_TRUE(chip);
    const ImVec2 n(std::sqrt(0.5f), -std::sqrt(0.5f));
    const ImVec2 corner(chip->min.x, chip->max.y);
    EXPECT_NEAR((corner.x - 200.0f) * n.x + (corner.y - 300.0f) * n.y, 5.0f, 1e-3);
    EXPECT_GT(chip->min.x, 200.0f - 54.0f);
}

// Members seen from the front at one point a metre in an 800 × 600 view, from build_scene.
class View3dMemberLabels : public testing_helpers::View3dPaint, protected testing_helpers::LayersScene {
protected:
    void SetUp() override {
        View3dPaint::SetUp();
        b.section(1, core::RectangularShape{2.0, 4.0});
        b.model.sections[1].name = "R200";
    }
    void build() {
        build_layers(palette, 400.0);
        in.label_grid = &grid;
    }
    void paint() {
        View3dPaint::paint([&](const Painter& p) { draw_member_labels(p, in); });
    }
    std::vector<TextShape> texts() const { return all<TextShape>(); }
    std::vector<RectShape> chips() const { return all<RectShape>(); }
    std::vector<std::string> drawn() const {
        std::vector<std::string> names;
        for (const TextShape& t : texts()) names.push_back(t.text.substr(0, t.text.find(' ')));
        return names;
    }

    LabelGrid grid;
};

TEST_F(View3dMemberLabels, TheSelectedAndHoveredClaimTheirRoomFirstAndNoChipOverlapsAnother) {
    // Two beams 200 m long, 10 m apart: their chips would overlap.
    b.node(1, -100, 0).node(2, 100, 0).node(3, -100, 10).node(4, 100, 10);
    b.member(1, 1, 2, 1).member(2, 3, 4, 1);
    build();
    paint();
    EXPECT_EQ(drawn(), (std::vector<std::string>{"M1"}));
    ASSERT_EQ(chips().size(), 1u);
    const RectShape chip = chips()[0];
    EXPECT_EQ(chip.fill, palette.label_background);
    EXPECT_EQ(chip.rounding, 3.0f);
    // Above the beam, clear of its section's outline (a radius of √5 m for 2 × 4 m) by 2 points.
    EXPECT_NEAR(chip.max.y, 300.0f - std::sqrt(5.0f) - 2.0f, 1e-3);
    EXPECT_EQ(texts()[0].color, palette.labels);

    in.hover = {HoverKind::member, 2};
    paint();
    EXPECT_EQ(drawn(), (std::vector<std::string>{"M2"}));
    EXPECT_EQ(texts()[0].color, palette.hover);
    selection.items.insert({SelectionKind::member, 1});
    paint();
    EXPECT_EQ(drawn(), (std::vector<std::string>{"M1"})) << "both come first, in scene order";
    EXPECT_EQ(texts()[0].color, palette.selection);

    // A fan of thirty members through one point: no two chips drawn overlap.
    b = {};
    b.section(1, core::RectangularShape{2.0, 4.0});
    b.node(100, 0, 0);
    for (int i = 0; i < 30; ++i) {
        const double angle = 2.0 * 3.141592653589793 * i / 30.0;
        b.node(i + 1, 250.0 * std::cos(angle), 250.0 * std::sin(angle)).member(i + 1, 100, i + 1, 1);
    }
    selection = {};
    in.hover = {};
    build();
    paint();
    const std::vector<RectShape> fan = chips();
    EXPECT_GT(fan.size(), 4u);
    for (std::size_t i = 0; i < fan.size(); ++i)
        for (std::size_t j = i + 1; j < fan.size(); ++j)
            EXPECT_FALSE(overlap(fan[i].min, fan[i].max, fan[j].min, fan[j].max)) << i << " and " << j;
}

TEST_F(View3dMemberLabels, OnlyMembersLongEnoughToCarryTheirChipWhollyInTheViewAreLabelled) {
    // Beams of growing length 40 m apart; the chip of "M1 · R200" is about 60 points wide.
    const float chip = text_extent("M1 \u00b7 R200", 11.0f).x + 8.0f;
    struct Row {
        double length;  // m, one point each
        bool labelled;
    };
    const Row rows[] = {{0.45 * chip, false}, {0.55 * chip, true}, {4.0, false}, {300.0, true}};
    for (const Row& row : rows) {
        b = {};
        b.section(1, core::RectangularShape{2.0, 4.0});
        b.model.sections[1].name = "R200";
        b.node(1, 0, 0).node(2, row.length, 0).member(1, 1, 2, 1);
        build();
        paint();
        EXPECT_EQ(texts().size(), row.labelled ? 1u : 0u) << row.length;
    }
    // Near the top edge the chip above the member would be cut: no label; a vertical member
    // there puts its chip to the left, inside the view.
    b = {};
    b.section(1, core::RectangularShape{2.0, 4.0});
    b.node(1, -150, 295).node(2, 150, 295).node(3, 300, 150).node(4, 300, 290);
    b.member(1, 1, 2, 1).member(2, 3, 4, 1);
    build();
    paint();
    EXPECT_EQ(drawn(), (std::vector<std::string>{"M2"}));
    EXPECT_LT(chips()[0].max.x, 700.0f);
}

TEST_F(View3dMemberLabels, TheSelectedAndHoveredAreLabelledWheneverTheirChipFitsWhollyInTheView) {
    // A beam 4 m long, 4 points on the screen: far too short to carry its chip.
    struct Row {
        const char* what;
        double y;  // m, the beam's height; 300 m is the view's top edge
        bool hovered, selected;
        bool room_taken;  // what the view draws over its layers lies where the chip goes
        bool labelled;
    };
    const Row rows[] = {
        {"neither", 0.0, false, false, false, false},
        {"hovered", 0.0, true, false, false, true},
        {"selected", 0.0, false, true, false, true},
        {"selected and hovered", 0.0, true, true, false, true},
        {"selected, its chip cut by the top edge", 290.0, false, true, false, false},
        {"selected, its chip under the caption", 0.0, false, true, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        b = {};
        b.section(1, core::RectangularShape{2.0, 4.0});
        b.model.sections[1].name = "R200";
        b.node(1, -2, row.y).node(2, 2, row.y).member(1, 1, 2, 1);
        selection = {};
        if (row.selected) selection.items.insert({SelectionKind::member, 1});
        in.hover = row.hovered ? HoverPick{HoverKind::member, 1} : HoverPick{};
        build();
        const ViewRect caption{350.0f, 250.0f, 450.0f, 296.0f};
        if (row.room_taken) in.taken = {&caption, 1};
        paint();
        EXPECT_EQ(texts().size(), row.labelled ? 1u : 0u);
        if (!row.labelled) continue;
        const RectShape chip = chips()[0];
        EXPECT_NEAR((chip.min.x + chip.max.x) / 2.0f, 400.0f, 1e-3) << "above the beam's middle";
        EXPECT_LT(chip.max.y, 300.0f);
    }
    // Seen end on, a selected member's label stands above its anchor.
    const auto chip =
        member_label_chip(ImVec2(200, 300), ImVec2(200, 300), ImVec2(200, 300), ImVec2(40, 13), 5.0f, false);
    ASSERT_TRUE(chip);
    EXPECT_NEAR(chip->max.y, 295.0f, 1e-4);
    EXPECT_NEAR(chip->min.x + chip->max.x, 400.0f, 1e-4);
}

TEST_F(View3dMemberLabels, ChipsKeepAGapFromEachOtherAndFromWhatTheViewDrawsOver) {
    const float height = text_extent("M1 \u00b7 R200", 11.0f).y + 4.0f;  // a chip's
    // Two long beams, the upper one's chip `gap` points above the lower one's.
    for (const auto& [gap, both] : {std::pair{2.5f, false}, {3.5f, true}}) {
        b = {};
        b.section(1, core::RectangularShape{2.0, 4.0});
        b.model.sections[1].name = "R200";
        const double dy = height + gap;
        b.node(1, -150, 0).node(2, 150, 0).node(3, -150, dy).node(4, 150, dy);
        b.member(1, 1, 2, 1).member(2, 3, 4, 1);
        build();
        paint();
        EXPECT_EQ(drawn(), both ? (std::vector<std::string>{"M1", "M2"}) : (std::vector<std::string>{"M1"})) << gap;
    }
    // One beam under a rectangle the view draws over it, `gap` points above its chip.
    b = {};
    b.section(1, core::RectangularShape{2.0, 4.0});
    b.model.sections[1].name = "R200";
    b.node(1, -150, 0).node(2, 150, 0).member(1, 1, 2, 1);
    const float top = 300.0f - std::sqrt(5.0f) - 2.0f - height;  // of the chip
    for (const auto& [gap, drawn_too] : {std::pair{2.5f, false}, {3.5f, true}}) {
        build();
        const ViewRect strip{0.0f, 0.0f, 800.0f, top - gap};
        in.taken = {&strip, 1};
        paint();
        EXPECT_EQ(texts().size(), drawn_too ? 1u : 0u) << gap;
    }
}

// A store that keeps the texts of the picture it is given and shows a quad of its own texture.
class TextStore final : public PictureStore {
public:
    std::uint64_t held(PictureSlot, ImVec2 min, ImVec2 max) const override {
        return min.x == min_.x && min.y == min_.y && max.x == max_.x && max.y == max_.y ? serial_ : 0;
    }
    std::uint64_t render(PictureSlot, const ImDrawList& list, ImVec2 min, ImVec2 max) override {
        ImDrawData data;
        ImDrawList* lists[] = {const_cast<ImDrawList*>(&list)};
        data.CmdLists = lists;
        data.CmdListsCount = 1;
        text = testing::drawn_text(data, *ImGui::GetIO().Fonts);
        min_ = min;
        max_ = max;
        return ++serial_;
    }
    void show(PictureSlot, ImDrawList& list) override { list.AddImage(texture, min_, max_); }

    std::string text;  // of the picture last rendered
    ImTextureID texture = reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(0x1abe1));

private:
    ImVec2 min_, max_;
    std::uint64_t serial_ = 0;
};

// Two long beams close above each other, whose labels cannot both be drawn.
class View3dHoveredLabel : public testing::HeadlessUi {
protected:
    void SetUp() override {
        HeadlessUi::SetUp();
        ImGui::GetIO().BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
        ImGui::GetIO().MousePos = ImVec2(-FLT_MAX, -FLT_MAX);
        b.node(1, 0, 0).node(2, 10, 0).node(3, 0, 0.1).node(4, 10, 0.1);
        b.section(1, core::RectangularShape{0.05, 0.05});
        b.model.sections[1].name = "R50";
        b.member(1, 1, 2, 1).member(2, 3, 4, 1);
    }
    void TearDown() override {
        set_picture_store(nullptr);
        HeadlessUi::TearDown();
    }
    View3dResponse run() {
        const View3dInput in = testing_helpers::panel_input(b.model, overlay, selection, colours, through);
        View3dResponse out;
        frame([&] { out = view3d_panel(state, in); });
        return out;
    }
    std::string frame_text() const { return testing::drawn_text(*ImGui::GetDrawData(), *ImGui::GetIO().Fonts); }
    // The pointer on the upper beam's middle.
    void hover_upper() {
        const ViewRect whole{0.0f, 0.0f, 1280.0f, 800.0f};
        const auto p = project_point(state.camera, Vec3{5.0, 0.1, 0.0}, whole);
        ASSERT_TRUE(p);
        ImGui::GetIO().MousePos = ImVec2(p->x, p->y);
        ASSERT_EQ(run().hover.id, 2u);
    }

    testing_helpers::ModelBuilder b;
    ResultOverlay overlay = result_overlay_kind::Nothing{};
    Selection selection;
    std::map<core::Id, core::Rgb> colours;
    std::map<core::Id, core::Id> through;
    View3dState state;
};

TEST_F(View3dHoveredLabel, TheHoveredMembersLabelShowsInsteadOfTheOneItsChipWouldOverlap) {
    run();
    EXPECT_NE(frame_text().find("M1 \u00b7 R50"), std::string::npos);
    EXPECT_EQ(frame_text().find("M2 \u00b7"), std::string::npos);
    hover_upper();
    EXPECT_NE(frame_text().find("M2 \u00b7 R50"), std::string::npos);
    EXPECT_EQ(frame_text().find("M1 \u00b7"), std::string::npos);

    // Over a kept picture, which shows the first beam's label, the hovered one is painted.
    TextStore store;
    set_picture_store(&store);
    ImGui::GetIO().MousePos = ImVec2(-FLT_MAX, -FLT_MAX);
    run();
    EXPECT_NE(store.text.find("M1 \u00b7 R50"), std::string::npos);
    EXPECT_EQ(store.text.find("M2 \u00b7"), std::string::npos);
    EXPECT_EQ(frame_text().find("M1 \u00b7"), std::string::npos) << "in the picture, not the frame";
    hover_upper();
    EXPECT_NE(frame_text().find("M2 \u00b7 R50"), std::string::npos);
    // The picture is made again with the hovered label's room first: no chip under it.
    EXPECT_NE(store.text.find("M2 \u00b7 R50"), std::string::npos);
    EXPECT_EQ(store.text.find("M1 \u00b7"), std::string::npos);
    EXPECT_EQ(frame_text().find("M1 \u00b7"), std::string::npos);
    // A selected member's label is in the picture, which is made again.
    selection.items.insert({SelectionKind::member, 2});
    ImGui::GetIO().MousePos = ImVec2(-FLT_MAX, -FLT_MAX);
    run();
    EXPECT_NE(store.text.find("M2 \u00b7 R50"), std::string::npos);
    EXPECT_EQ(store.text.find("M1 \u00b7"), std::string::npos);
}

// The 3D view of the program's window at 1280 × 800 with its side panels shown.
constexpr float view_width = 672.0f, view_height = 454.0f;

// A bays × bays grid frame of 100 × 200 mm rectangles (6 m bays, 3.5 m storeys).
core::Model grid_of_rectangles(std::size_t bays) {
    core::Model model = std::move(fem::fixtures::grid_frame(bays, bays).builder.model);
    for (auto& [id, section] : model.sections) {
        section.shape = core::RectangularShape{0.1, 0.2};
        section.name = "Rectangular 100\u00d7200";
    }
    return model;
}

// The truss of Geometry > Generate truss… with its defaults, selected as it is after that.
core::Model generated_truss(Selection& selection) {
    core::Model model;
    MessagesLog log;
    const ToolState tools;
    EXPECT_TRUE(generate_truss(TrussParams{}, model, log, tools, selection).has_value());
    return model;
}

struct Figures {
    double share = 0.0;         // of the structure's pixels, still in sight with the labels on
    std::size_t structure = 0;  // pixels
    std::size_t labels = 0;     // label texts drawn
    bool whole_texts = true;    // every label text drawn is read back whole
};

class View3dLabelPixels : public testing::HeadlessUi {
protected:
    void SetUp() override {
        HeadlessUi::SetUp();
        ImGui::GetIO().BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
        ImGui::GetIO().DisplaySize = ImVec2(view_width, view_height);
        ImGui::GetIO().MousePos = ImVec2(-FLT_MAX, -FLT_MAX);
    }

    void run(bool labels) {
        View3dInput in = testing_helpers::panel_input(model, overlay, selection, colours, through);
        in.show_member_labels = labels;
        in.show_grid = false;  // the structure alone differs from the background
        frame([&] { (void)view3d_panel(state, in); });
    }
    testing::Raster draw(bool labels) {
        run(labels);
        return testing::rasterize(*ImGui::GetDrawData(), *ImGui::GetIO().Fonts);
    }

    // The model fitted, then zoomed about the view's centre.
    Figures figures(double zoom) {
        state = View3dState{};
        (void)draw(false);
        if (zoom != 1.0) state.zoom_request = zoom;
        const testing::Raster off = draw(false);
        const testing::Raster on = draw(true);
        Figures f;
        count_labels(f);
        const Camera3d camera = state.camera;
        state.camera.target = state.camera.target + Vec3{1e6, 1e6, 0.0};
        const testing::Raster away = draw(false);
        state.camera = camera;
        std::size_t seen = 0;
        for (int y = 0; y < off.height; ++y)
            for (int x = 0; x < off.width; ++x) {
                if (off.same_pixel(away, x, y)) continue;
                ++f.structure;
                seen += on.same_pixel(off, x, y);
            }
        f.share = f.structure ? static_cast<double>(seen) / static_cast<double>(f.structure) : 1.0;
        return f;
    }

    // The label texts of the last frame, "M<id> · <section>" each.
    void count_labels(Figures& f) const {
        const std::string text = testing::drawn_text(*ImGui::GetDrawData(), *ImGui::GetIO().Fonts);
        const std::string dot = " \u00b7 ";
        std::size_t start = 0;
        while (start < text.size()) {
            std::size_t end = text.find('\n', start);
            if (end == std::string::npos) end = text.size();
            const std::string line = text.substr(start, end - start);
            if (const std::size_t at = line.find(dot); at != std::string::npos) {
                ++f.labels;
                const bool named = line.size() > 1 && line[0] == 'M' && line.find_first_not_of("0123456789", 1) == at;
                bool sectioned = false;
                for (const auto& [id, section] : model.sections) sectioned |= line.substr(at + dot.size()) == section.name;
                f.whole_texts = f.whole_texts && named && sectioned;
            }
            start = end + 1;
        }
    }

    core::Model model;
    Selection selection;
    ResultOverlay overlay = result_overlay_kind::Nothing{};
    std::map<core::Id, core::Rgb> colours;
    std::map<core::Id, core::Id> through;
    View3dState state;
};

TEST_F(View3dLabelPixels, TheLabelsLeaveMostOfTheStructureInSightAndLongMembersLabelled) {
    struct Row {
        const char* name;
        std::size_t bays;  // 0: the generated truss
        double zoom;       // after the fit
        bool labelled;     // members long enough for labels
        bool plain = false;      // the truss with nothing selected
        double least_share = 0.7;  // of the structure in sight
    };
    // The truss is selected as generating it leaves it: every member's label shows wherever it
    // fits, however short the member, and zoomed out they hide more of the structure than the
    // labels of long members do.
    // The fit fills the free part of the view: a frame of one bay zoomed in four times has its
    // members' middles out of the view, and one of two bays zoomed out is still large enough
    // for labels.
    const double wheel4 = std::exp(0.0015 * 50.0 * 4.0);  // four notches of the wheel
    const Row rows[] = {
        {"truss", 0, 1.0, true},      {"truss", 0, 0.5, true, false, 0.6},  {"truss", 0, 4.0, true},
        {"truss", 0, wheel4, true},   {"1 bay", 1, 1.0, true},      {"1 bay", 1, 0.5, true},
        {"1 bay", 1, 4.0, false},     {"2 bays", 2, 1.0, true},     {"2 bays", 2, 0.5, true},
        {"2 bays", 2, 4.0, true},     {"3 bays", 3, 1.0, true},     {"3 bays", 3, 0.5, false},
        {"3 bays", 3, 4.0, true},     {"3 bays", 3, wheel4, true},  {"10 bays", 10, 1.0, false},
        {"10 bays", 10, 0.5, false},  {"10 bays", 10, 4.0, true},   {"50 bays", 50, 1.0, false},
        {"50 bays", 50, 0.5, false},  {"50 bays", 50, 4.0, false},
        {"plain truss", 0, 0.5, false, true}, {"plain truss", 0, wheel4, true, true},
        {"plain truss", 0, 4.0, true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.name) + " at zoom " + std::to_string(row.zoom));
        selection = {};
        model = row.bays == 0 ? generated_truss(selection) : grid_of_rectangles(row.bays);
        if (row.plain) selection = {};
        const Figures f = figures(row.zoom);
        std::printf("%-8s zoom %.2f: %5.1f %% of %zu px in sight, %zu labels\n", row.name, row.zoom, 100.0 * f.share,
                    f.structure, f.labels);
        EXPECT_GT(f.structure, 1000u);
        EXPECT_GE(f.share, row.least_share);
        EXPECT_EQ(f.labels > 0, row.labelled) << f.labels;
        EXPECT_TRUE(f.whole_texts);
    }
}

struct Box {
    ImVec2 min{INFINITY, INFINITY}, max{-INFINITY, -INFINITY};
    void take(ImVec2 p) { min = ImMin(min, p), max = ImMax(max, p); }
    bool empty() const { return !(min.x <= max.x); }
};

// The draw list of the last frame's view: the largest; the control strip has one of its own.
const ImDrawList& view_list() {
    const ImDrawData& data = *ImGui::GetDrawData();
    const ImDrawList* most = data.CmdLists[0];
    for (int l = 1; l < data.CmdListsCount; ++l)
        if (data.CmdLists[l]->VtxBuffer.Size > most->VtxBuffer.Size) most = data.CmdLists[l];
    return *most;
}

// The bounds of the glyphs the last frame's view drew in `colour`.
Box glyphs_in(Color colour) {
    const ImVec2 white = ImGui::GetFontTexUvWhitePixel();
    const ImU32 col = to_imgui(colour);
    Box box;
    for (const ImDrawVert& v : view_list().VtxBuffer)
        if (v.col == col && (v.uv.x != white.x || v.uv.y != white.y)) box.take(v.pos);
    return box;
}

// The bounds of each run of filled vertices in `fill` (its fringe, fully transparent, included)
// that the last frame's view drew: one box per chip, the anti-aliased fringe half a point
// outside it.
std::vector<Box> fills_in(Color fill) {
    const ImVec2 white = ImGui::GetFontTexUvWhitePixel();
    const ImU32 rgb_mask = 0x00ffffffu;
    const ImU32 col = to_imgui(fill);
    std::vector<Box> boxes;
    bool open = false, exact = false;  // a run holds a vertex in the fill's own alpha
    for (const ImDrawVert& v : view_list().VtxBuffer) {
        const bool in_fill = (v.col & rgb_mask) == (col & rgb_mask) && v.uv.x == white.x && v.uv.y == white.y;
        if (open && !in_fill && !exact) boxes.pop_back();
        if (in_fill && !open) boxes.emplace_back(), exact = false;
        if (in_fill) boxes.back().take(v.pos), exact = exact || v.col == col;
        open = in_fill;
    }
    if (open && !exact) boxes.pop_back();
    return boxes;
}

bool boxes_overlap(const Box& a, const Box& b, float gap) {
    return a.min.x < b.max.x + gap && b.min.x < a.max.x + gap && a.min.y < b.max.y + gap && b.min.y < a.max.y + gap;
}

TEST_F(View3dLabelPixels, TheSelectedTrussChordCarriesItsLabel) {
    model = generated_truss(selection);
    selection = {};
    selection.items.insert({SelectionKind::member, 9});
    run(true);
    run(true);
    const std::string text = testing::drawn_text(*ImGui::GetDrawData(), *ImGui::GetIO().Fonts);
    EXPECT_NE(text.find("M9 \u00b7 "), std::string::npos) << text;
}

// Zoomed in on a grid of generic members, the labels' chips keep off the control strip and
// the caption and 3 points apart from one another.
TEST_F(View3dLabelPixels, NoChipLiesOverTheCaptionOrTheStripOrNextToAnotherWithoutAGap) {
    model = fem::fixtures::grid_frame(10, 10).builder.model;
    const CanvasPalette& palette = built_in_canvas_palette(false);
    for (const double zoom : {1.0, 3.0, 8.0}) {
        SCOPED_TRACE(zoom);
        state = View3dState{};
        run(false);
        state.zoom_request = zoom;
        run(false);
        const Box caption = glyphs_in(palette.muted_text);
        ASSERT_FALSE(caption.empty());
        run(true);
        const ViewRect view{0.0f, 0.0f, view_width, view_height};
        const ViewRect s = control_strip_layout(state, view, false).rect;
        Box strip;
        strip.take(ImVec2(s.min_x, s.min_y));
        strip.take(ImVec2(s.max_x, s.max_y));
        const std::vector<Box> chips = fills_in(palette.label_background);
        if (zoom > 1.0) {
            EXPECT_GT(chips.size(), 3u);
        }
        // The fringe reaches half a point past each chip.
        for (std::size_t i = 0; i < chips.size(); ++i) {
            SCOPED_TRACE(::testing::Message() << "chip " << i << " from (" << chips[i].min.x << ", " << chips[i].min.y
                                            << ") to (" << chips[i].max.x << ", " << chips[i].max.y << ")");
            EXPECT_FALSE(boxes_overlap(chips[i], caption, 0.0f)) << i;
            EXPECT_FALSE(boxes_overlap(chips[i], strip, 0.0f)) << i;
            for (std::size_t j = i + 1; j < chips.size(); ++j)
                EXPECT_FALSE(boxes_overlap(chips[i], chips[j], 3.0f - 1.0f - 1e-3f)) << i << " and " << j;
        }
    }
}

// After Fit the whole structure, supports included, is drawn below the caption and above the
// badges, and fills the part of the view between them across or down.
TEST_F(View3dLabelPixels, FitFramesTheWholeModelInTheFreePartOfTheView) {
    struct Row {
        const char* name;
        std::size_t bays;  // 0: the generated truss
        ImVec2 view;
        bool perspective;
        double yaw, pitch;  // after an orbit
        double profile;     // 2 shows a badge
    };
    const Row rows[] = {
        {"50 bays, iso", 50, {672.0f, 454.0f}, false, 0.7853981633974483, 0.6154797086703875, 2.0},
        {"50 bays, small view", 50, {500.0f, 360.0f}, false, 0.7853981633974483, 0.6154797086703875, 1.0},
        {"3 bays, perspective, orbited low", 3, {672.0f, 454.0f}, true, 0.35, 0.12, 2.0},
        {"3 bays, perspective, from below", 3, {672.0f, 454.0f}, true, 5.9, -0.4, 2.0},
        {"truss, perspective", 0, {672.0f, 454.0f}, true, 0.7853981633974483, 0.6154797086703875, 2.0},
        {"truss, front", 0, {672.0f, 454.0f}, false, 0.0, 0.0, 1.0},
    };
    const CanvasPalette& palette = built_in_canvas_palette(false);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ImGui::GetIO().DisplaySize = row.view;
        model = row.bays == 0 ? generated_truss(selection) : grid_of_rectangles(row.bays);
        selection = {};
        state = View3dState{};
        state.profile_scale = row.profile;
        state.camera.perspective = row.perspective;
        state.camera.yaw = row.yaw;
        state.camera.pitch = row.pitch;
        run(false);
        const testing::Raster on = draw(false);
        const Box caption = glyphs_in(palette.muted_text);
        const std::vector<Box> badges = fills_in(rgb(180, 83, 9));
        const float top = caption.max.y, bottom = badges.empty() ? row.view.y : badges[0].min.y;
        ASSERT_EQ(badges.empty(), row.profile == 1.0);
        const Camera3d camera = state.camera;
        state.camera.target = state.camera.target + Vec3{1e6, 1e6, 0.0};
        const testing::Raster away = draw(false);
        state.camera = camera;
        Box structure;
        for (int y = 0; y < on.height; ++y)
            for (int x = 0; x < on.width; ++x)
                if (!on.same_pixel(away, x, y)) structure.take(ImVec2(static_cast<float>(x), static_cast<float>(y)));
        ASSERT_FALSE(structure.empty());
        std::printf("%-34s structure %4.0f × %4.0f px from y %3.0f to %3.0f; free from %3.0f to %3.0f\n", row.name,
                    structure.max.x - structure.min.x + 1, structure.max.y - structure.min.y + 1, structure.min.y,
                    structure.max.y, top, bottom);
        EXPECT_GT(structure.min.y, top);
        EXPECT_LT(structure.max.y + 1.0f, bottom);
        EXPECT_GE(structure.min.x, 0.0f);
        EXPECT_LE(structure.max.x + 1.0f, row.view.x);
        EXPECT_TRUE(structure.max.x - structure.min.x >= 0.8f * row.view.x ||
                    structure.max.y - structure.min.y >= 0.8f * (bottom - top));
    }
}

}  // namespace
}  // namespace quillbeam::gui
