// The 3D view's geometry on a 100-bay, 50-storey grid frame (10,050 members, 6 m bays, 3 m
// storeys): building the scene with 0.2 × 0.3 m rectangles and with filleted IPE 300
// outlines, walking every face and edge line of it as the painter does, the hover pick over
// the whole scene, and the joint trimming at growing sizes.
//
// The pick's counter shows whether it allocates. Peak memory is the process's resident high-water mark:
// run one benchmark alone (--benchmark_filter) to read it for that benchmark.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <fmt/format.h>

#include <cmath>
#include <map>
#include <vector>

#include "fem/tests/fixtures.hpp"
#include "gui/bench/allocations.hpp"
#include "gui/bench/headless_toolkit.hpp"
#include "gui/src/viewport3d/camera.hpp"
#include "gui/src/viewport3d/panel.hpp"
#include "gui/src/viewport3d/hover_pick.hpp"
#include "gui/src/viewport3d/joints.hpp"
#include "gui/src/viewport3d/scene.hpp"
#include "gui/src/viewport3d/scene_bounds.hpp"

namespace quillbeam::gui {
namespace {

const std::map<core::Id, core::Id> no_through;

core::Model grid(core::SectionShape shape) {
    fem::fixtures::GridFrame g = fem::fixtures::grid_frame(100, 50, 6.0, 3.0);
    g.builder.model.sections[g.builder.section].shape = std::move(shape);
    return std::move(g.builder.model);
}

const core::SectionShape rectangle = core::RectangularShape{0.2, 0.3};
const core::SectionShape ipe300 = core::IProfileShape{0.3, 0.15, 0.0071, 0.0107, 0.015};

double peak_resident_mib() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

void count_geometry(benchmark::State& state, const Scene3d& scene) {
    std::size_t faces = 0, edges = 0;
    for (const SceneMember& m : scene.members) {
        if (const auto* solid = std::get_if<member_body::Solid>(&m.body)) {
            faces += face_count(solid->mesh);
            edges += edge_count(solid->mesh);
        }
    }
    state.counters["members"] = static_cast<double>(scene.members.size());
    state.counters["faces"] = static_cast<double>(faces);
    state.counters["edges"] = static_cast<double>(edges);
    state.counters["peak_MiB"] = peak_resident_mib();
}

void BM_BuildScene(benchmark::State& state, const core::SectionShape& shape) {
    const core::Model model = grid(shape);
    for (auto _ : state) {
        Scene3d scene = build_scene(model, 1.0, no_through, JointStyle::automatic);
        benchmark::DoNotOptimize(scene.members.data());
        state.PauseTiming();
        count_geometry(state, scene);
        scene = {};
        state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(BM_BuildScene, rectangles, rectangle)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BuildScene, ipe300, ipe300)->Unit(benchmark::kMillisecond);

// Every face and edge line made from the stored rings once, as a painter pass makes them.
void BM_WalkSceneGeometry(benchmark::State& state, const core::SectionShape& shape) {
    const core::Model model = grid(shape);
    const Scene3d scene = build_scene(model, 1.0, no_through, JointStyle::automatic);
    for (auto _ : state) {
        double sum = 0.0;
        for (const SceneMember& m : scene.members) {
            const auto* solid = std::get_if<member_body::Solid>(&m.body);
            if (!solid) continue;
            for_each_face(solid->mesh, [&](const MeshFace& f) { sum += f.reference.x; });
            for_each_edge(solid->mesh, [&](const Vec3& a, const Vec3&) { sum += a.y; });
        }
        benchmark::DoNotOptimize(sum);
    }
    count_geometry(state, scene);
}
BENCHMARK_CAPTURE(BM_WalkSceneGeometry, rectangles, rectangle)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WalkSceneGeometry, ipe300, ipe300)->Unit(benchmark::kMillisecond);

// The pointer at mid-span of a beam in the middle of the frame, far from every node, so the
// pick goes through every member of the scene.
void BM_Pick3dObject(benchmark::State& state) {
    const core::Model model = grid(rectangle);
    const Scene3d scene = build_scene(model, 1.0, no_through, JointStyle::automatic);
    std::map<core::Id, Vec3> nodes;
    for (const auto& [id, n] : model.nodes) nodes[id] = {n.x, n.y, 0.0};
    std::vector<MemberPickRecord> records;
    for (const SceneMember& m : scene.members) records.push_back({m.centre_line, m.member_id, m.drawn_radius});

    const ViewRect view{0.0f, 0.0f, 1600.0f, 900.0f};
    Camera3d camera;
    camera.target = {50 * 6.0 + 3.0, 25 * 3.0, 0.0};
    const ScreenPoint pointer{800.0f, 450.0f};
    HoverPick hover;
    const std::size_t before = bench::allocation_count();
    for (auto _ : state) {
        hover = pick_3d_object(camera, view, pointer, nodes, records);
        benchmark::DoNotOptimize(hover);
    }
    if (hover.kind != HoverKind::member) state.SkipWithError("no member under the pointer");
    state.counters["allocations_per_pick"] =
        static_cast<double>(bench::allocation_count() - before) / static_cast<double>(state.iterations());
    state.counters["records"] = static_cast<double>(records.size());
}
BENCHMARK(BM_Pick3dObject)->Unit(benchmark::kMillisecond);

// Ends of an n × n grid frame: time per end should stay flat as n grows.
void BM_TrimJoints(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    const core::Model model = fem::fixtures::grid_frame(n, n, 6.0, 3.0).builder.model;
    std::vector<JointEnd> ends;
    for (const auto& [id, m] : model.members) {
        const core::Node& a = model.nodes.at(m.start_node);
        const core::Node& b = model.nodes.at(m.end_node);
        const double len = std::hypot(b.x - a.x, b.y - a.y);
        const core::Vec2 d{(b.x - a.x) / len, (b.y - a.y) / len};
        ends.push_back({id, m.start_node, d, -0.15, 0.15, len, true});
        ends.push_back({id, m.end_node, d, -0.15, 0.15, len, false});
    }
    for (auto _ : state) {
        std::vector<JointTrim> trims = trim_joints(ends, JointStyle::automatic, no_through);
        benchmark::DoNotOptimize(trims.data());
    }
    state.SetComplexityN(static_cast<std::int64_t>(ends.size()));
}
BENCHMARK(BM_TrimJoints)->RangeMultiplier(2)->Range(8, 256)->Complexity(benchmark::oN);

// Whole frames of the 3D view panel in a headless 1280 × 800 window, the pointer over the view,
// on the 100 × 50 grid (rectangles and IPE 300) and on a 30 × 30 grid of rectangles (1,830
// members), shaded with edges, from the iso view. The scene is kept between frames; the
// allocations per frame are counted after the first frames. Still: the view stays as it is, so
// a frame copies the last one's drawing; orbiting: the camera turns by 0.1° before every frame,
// so every frame projects, sorts and draws the whole scene.
void BM_View3dFrame(benchmark::State& state, std::size_t bays, std::size_t storeys,
                    const core::SectionShape& shape, bool orbit) {
    bench::HeadlessToolkit toolkit;
    ImGui::GetIO().BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    ImGui::GetIO().MousePos = ImVec2(655.0f, 405.0f);
    fem::fixtures::GridFrame g = fem::fixtures::grid_frame(bays, storeys, 6.0, 3.0);
    g.builder.model.sections[g.builder.section].shape = shape;
    const core::Model model = std::move(g.builder.model);
    const ResultOverlay overlay = result_overlay_kind::Nothing{};
    const Selection selection;
    const std::map<core::Id, core::Rgb> colours;
    View3dState view;
    View3dInput in;
    in.overlay = &overlay;
    in.model = &model;
    in.selection = &selection;
    in.section_colors = &colours;
    in.joint_through = &no_through;
    std::size_t vertices = 0, commands = 0;
    auto frame = [&] {
        ImGui::NewFrame();
        ImGui::SetNextWindowPos(ImVec2(0.0f, 0.0f));
        ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
        ImGui::Begin("view", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoSavedSettings);
        benchmark::DoNotOptimize(view3d_panel(view, in));
        ImGui::End();
        ImGui::Render();
        const ImDrawData* data = ImGui::GetDrawData();
        vertices = static_cast<std::size_t>(data->TotalVtxCount);
        commands = 0;
        for (int i = 0; i < data->CmdListsCount; ++i) commands += static_cast<std::size_t>(data->CmdLists[i]->CmdBuffer.Size);
    };
    auto turn = [&] {
        if (orbit) view.camera.yaw = std::fmod(view.camera.yaw + 0.00174533, 6.283185307179586);
    };
    for (int i = 0; i < 3; ++i) {
        turn();
        frame();
    }
    const std::size_t before = bench::allocation_count();
    for (auto _ : state) {
        turn();
        frame();
    }
    state.counters["allocations_per_frame"] = bench::allocations_per_iteration(state, before);
    // A fingerprint of one frame at a fixed yaw, to compare the picture across changes of the
    // painter: the same number is the same vertices and indices.
    view.camera.yaw = 0.7;
    frame();
    state.SetLabel(fmt::format("picture {:016x}", bench::draw_data_fingerprint(*ImGui::GetDrawData())));
    state.counters["vertices"] = static_cast<double>(vertices);
    state.counters["draw_commands"] = static_cast<double>(commands);
    state.counters["members"] = static_cast<double>(model.members.size());
}
BENCHMARK_CAPTURE(BM_View3dFrame, grid_100x50_rectangles, 100, 50, rectangle, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_View3dFrame, grid_100x50_ipe300, 100, 50, ipe300, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_View3dFrame, grid_30x30_rectangles, 30, 30, rectangle, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_View3dFrame, orbiting_grid_100x50_rectangles, 100, 50, rectangle, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_View3dFrame, orbiting_grid_100x50_ipe300, 100, 50, ipe300, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_View3dFrame, orbiting_grid_30x30_rectangles, 30, 30, rectangle, true)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quillbeam::gui
