// The project tree of a large model in a left panel of 300 × 800 px, headless: 10,000 nodes
// on a 100 × 100 grid (every tenth one supported), 10,000 members, 20 sections with their
// thumbnails, 5 profiles, 3 load cases, 4 combinations, 1,000 nodal loads and 10,000 member
// loads. Every section and both load lists are open; the long lists are clipped to the rows in
// view. Whole frames of the tree at the top and scrolled to the middle, and the load lists
// alone. Each reports its allocations per frame in the steady state, after the first frames.

#include <fmt/format.h>
#include <benchmark/benchmark.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <array>
#include <string>

#include "core/src/model/edit.hpp"
#include "gui/bench/allocations.hpp"
#include "gui/bench/headless_toolkit.hpp"
#include "gui/src/tree/load_lists.hpp"
#include "gui/src/tree/project_tree.hpp"

namespace quillbeam::gui {
namespace {

constexpr std::size_t grid_side = 100;  // nodes per row and per column
constexpr const char* panel_name = "project_tree_bench";

core::Model large_model() {
    core::Model model;
    for (std::size_t row = 0; row < grid_side; ++row)
        for (std::size_t column = 0; column < grid_side; ++column) {
            const core::Id id = row * grid_side + column + 1;
            (void)core::add_node(model, {.id = id, .x = 6.0 * static_cast<double>(column),
                                         .y = 3.5 * static_cast<double>(row)});
            if (id % 10 == 1) core::set_support(model, id, {.ux = true, .uy = true});
        }
    (void)core::add_material(model, {.id = 1, .name = "S235", .young_modulus = 210e9, .poisson_ratio = 0.3,
                                     .density = 7850.0});
    for (core::Id id = 1; id <= 20; ++id) {
        core::Section section;
        section.id = id;
        section.name = fmt::format("R{}", id);
        section.shape = core::RectangularShape{.width = 0.1 + 0.01 * static_cast<double>(id), .height = 0.3};
        (void)core::add_section(model, section);
    }
    for (core::Id id = 1; id <= 5; ++id)
        (void)core::add_member_profile(model, {.id = id, .name = fmt::format("P{}", id), .section_id = id,
                                               .material_id = 1});
    // Beams along each row, then columns up the first grid column until there are 10,000.
    core::Id member = 1;
    for (std::size_t row = 0; row < grid_side; ++row)
        for (std::size_t column = 0; column + 1 < grid_side; ++column, ++member) {
            const core::Id start = row * grid_side + column + 1;
            (void)core::add_member(model, {.id = member, .start_node = start, .end_node = start + 1,
                                           .material_id = 1, .section_id = member % 20 + 1});
        }
    for (std::size_t row = 0; member <= 10000; ++row, ++member) {
        const core::Id start = row * grid_side + 1;
        core::Member column{.id = member, .start_node = start, .end_node = start + grid_side, .material_id = 1,
                            .section_id = 1};
        column.releases = {.start_moment = true, .end_moment = true};
        (void)core::add_member(model, column);
    }
    for (core::Id id = 1; id <= 3; ++id)
        (void)core::add_load_case(model, {.id = id, .name = fmt::format("Case {}", id)});
    for (core::Id id = 1; id <= 4; ++id)
        (void)core::add_combination(model, {.id = id, .name = fmt::format("ULS {}", id),
                                            .factors = {{1, 1.35}, {2, 1.5}, {3, -0.5}}});
    for (core::Id id = 1; id <= 1000; ++id)
        (void)core::add_nodal_load(model, {.id = id, .load_case_id = 2, .node_id = id * 10, .fy = -1000.0});
    for (core::Id id = 1; id <= 10000; ++id)
        (void)core::add_member_load(model, {id, 1, id, core::CoordinateSystem::global, core::UniformLoad{0.0, -5000.0}});
    return model;
}

class HeadlessTree {
public:
    HeadlessTree() : model(large_model()) {}

    template <typename Body>
    void frame(Body&& body) {
        ImGui::NewFrame();
        ImGui::SetNextWindowPos(ImVec2(0.0f, 0.0f));
        ImGui::SetNextWindowSize(ImVec2(300.0f, 800.0f));
        ImGui::Begin(panel_name, nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoSavedSettings);
        body();
        ImGui::End();
        ImGui::Render();
    }

    void tree_frame() {
        frame([&] {
            TreeContext context{"Large model", model,     units,       selection,         editors,
                                messages,     load_case, section_colors, pending_centre};
            project_tree_panel(context);
        });
    }

    // Every section open, as if the user had opened each: the toolkit keeps a toggled state in
    // the storage of the window that holds the header.
    static void open_sections(ImGuiWindow* window) {
        constexpr std::array<const char*, 9> keys{"Nodes",      "Members",           "Materials",
                                                  "Sections",   "MemberProfiles",    "Load cases",
                                                  "Load combinations", "Nodal loads", "Member loads"};
        for (const char* key : keys) window->DC.StateStorage->SetInt(window->GetID(key), 1);
    }

    // The scrolling area of the tree inside the panel.
    static ImGuiWindow* tree_scroll() {
        ImGuiWindow* panel = ImGui::FindWindowByName(panel_name);
        char name[128];
        ImFormatString(name, sizeof(name), "%s/%s_%08X", panel_name, "tree_scroll", panel->GetID("tree_scroll"));
        return ImGui::FindWindowByName(name);
    }

    bench::HeadlessToolkit toolkit;
    core::Model model;
    core::DisplayUnits units;
    Selection selection;
    EditorWindows editors;
    MessagesLog messages;
    std::optional<core::Id> load_case;
    std::map<core::Id, core::Rgb> section_colors{{1, core::Rgb{200, 80, 40}}};
    std::optional<core::Vec2> pending_centre;
};

void tree_frames(benchmark::State& state, float scroll_fraction) {
    HeadlessTree tree;
    tree.tree_frame();
    ImGuiWindow* scroll = HeadlessTree::tree_scroll();
    HeadlessTree::open_sections(scroll);
    for (int i = 0; i < 3; ++i) tree.tree_frame();
    ImGui::SetScrollY(scroll, scroll->ScrollMax.y * scroll_fraction);
    for (int i = 0; i < 3; ++i) tree.tree_frame();
    const std::size_t before = bench::allocation_count();
    for (auto _ : state) tree.tree_frame();
    state.counters["allocations"] = bench::allocations_per_iteration(state, before);
    state.counters["scroll_px"] = scroll->Scroll.y;
}

void BM_ProjectTreeAtTop(benchmark::State& state) { tree_frames(state, 0.0f); }
BENCHMARK(BM_ProjectTreeAtTop)->Unit(benchmark::kMicrosecond);

void BM_ProjectTreeScrolledToMiddle(benchmark::State& state) { tree_frames(state, 0.5f); }
BENCHMARK(BM_ProjectTreeScrolledToMiddle)->Unit(benchmark::kMicrosecond);

// The two load lists open: 1,000 nodal and 10,000 member loads.
void BM_LoadLists(benchmark::State& state) {
    HeadlessTree tree;
    const auto body = [&] { load_lists(tree.model, tree.units, tree.messages, 0); };
    tree.frame(body);
    HeadlessTree::open_sections(ImGui::FindWindowByName(panel_name));
    for (int i = 0; i < 3; ++i) tree.frame(body);
    const std::size_t before = bench::allocation_count();
    for (auto _ : state) tree.frame(body);
    state.counters["allocations"] = bench::allocations_per_iteration(state, before);
}
BENCHMARK(BM_LoadLists)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quillbeam::gui
