#pragma once
// Painting the 3D view's layers in a headless frame and reading back the recorded shapes, and
// the layers' input for a small scene seen by the front camera; kept apart from
// view3d_fixtures.hpp (which tests in every batch include) so that the layers' names meet only
// the tests that use them.

#include <map>
#include <vector>

#include "gui/src/viewport3d/layers.hpp"
#include "gui/tests/headless_fixture.hpp"
#include "gui/tests/recorded_shapes.hpp"
#include "gui/tests/view3d_fixtures.hpp"

namespace quillbeam::gui::testing_helpers {

// The model's nodes where the undeformed view draws them.
inline std::map<core::Id, Vec3> node_points(const core::Model& model) {
    std::map<core::Id, Vec3> points;
    for (const auto& [id, n] : model.nodes) points[id] = {n.x, n.y, 0.0};
    return points;
}

// The layers' input for the scene of the model seen by the front camera in an 800 × 600 view.
inline LayersInput front_layers(const Scene3d& scene, const std::map<core::Id, Vec3>& nodes, const core::Model& model,
                                const std::map<core::Id, core::Rgb>& colours, const Selection& selection,
                                const CanvasPalette& palette, double diagonal) {
    LayersInput in;
    in.scene = &scene;
    in.node_positions = &nodes;
    in.model = &model;
    in.section_colors = &colours;
    in.selection = &selection;
    in.camera = front_camera();
    in.rect = view_800x600;
    in.diagonal = diagonal;
    in.palette = &palette;
    return in;
}

// A headless frame whose painter records its shapes.
class View3dPaint : public testing::HeadlessUi {
protected:
    template <typename Body>
    void paint(Body&& body) {
        record.clear();
        frame([&] { body(Painter{ImGui::GetWindowDrawList(), &record}); });
    }
    template <typename S>
    std::vector<S> all() const {
        return testing::all_of_kind<S>(record);
    }
    std::vector<Shape> record;
    const CanvasPalette& palette = built_in_canvas_palette(false);
};

// A model, its scene as build_scene makes it, and the layers' input over them.
struct LayersScene {
    ModelBuilder b;
    Scene3d scene;
    std::map<core::Id, Vec3> nodes;
    std::map<core::Id, core::Rgb> colours;
    Selection selection;
    LayersInput in;

    // The scene and the input of the front view made afresh from the model, the hover kept.
    void build_layers(const CanvasPalette& palette, double diagonal) {
        scene = build_scene(b.model, 1.0, {}, JointStyle::automatic);
        nodes = node_points(b.model);
        const HoverPick hover = in.hover;
        in = front_layers(scene, nodes, b.model, colours, selection, palette, diagonal);
        in.hover = hover;
    }
};

}  // namespace quillbeam::gui::testing_helpers
