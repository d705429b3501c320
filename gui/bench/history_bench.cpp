// The edit history and paste on a 71-bay, 70-storey grid frame (5,112 nodes, 10,010 members,
// 72 fixed supports): one frame's record during a load drag (the diff of the whole model and
// the snapshot copy), the same with nothing edited, one undo, and a paste of 5,000 nodes and
// their members onto the frame.

#include <benchmark/benchmark.h>

#include "core/src/model/edit.hpp"
#include "fem/tests/fixtures.hpp"
#include "gui/src/state/history.hpp"
#include "gui/src/tools/clipboard_fragment.hpp"

namespace quillbeam::gui {
namespace {

core::Model grid_with_load() {
    core::Model model = std::move(fem::fixtures::grid_frame(71, 70).builder.model);
    if (model.load_cases.empty()) (void)core::add_load_case(model, {.id = 1, .name = "G"});
    const core::Id case_id = model.load_cases.begin()->first;
    (void)core::add_nodal_load(model, {.id = core::next_nodal_load_id(model), .load_case_id = case_id,
                                       .node_id = model.nodes.rbegin()->first, .fx = 1000.0});
    return model;
}

void drag_step(core::Model& model, core::Id load_id, double fx) {
    core::NodalLoad load = model.nodal_loads.at(load_id);
    load.fx = fx;
    (void)core::replace_nodal_load(model, load);
}

void BM_RecordEditDuringLoadDrag(benchmark::State& state) {
    core::Model model = grid_with_load();
    EditHistory history = new_history(model);
    history.merge_next = true;
    const core::Id load_id = model.nodal_loads.rbegin()->first;
    double now = 0.0;
    double fx = 0.0;
    for (auto _ : state) {
        drag_step(model, load_id, fx += 1.0);
        record_edit(history, model, now += 1.0 / 60.0);
    }
    state.counters["members"] = static_cast<double>(model.members.size());
    state.counters["entries"] = static_cast<double>(history.undo.size());
}
BENCHMARK(BM_RecordEditDuringLoadDrag)->Unit(benchmark::kMillisecond);

void BM_RecordEditNothingEdited(benchmark::State& state) {
    core::Model model = grid_with_load();
    EditHistory history = new_history(model);
    for (auto _ : state) {
        record_edit(history, model, 1.0);
        benchmark::DoNotOptimize(history);
    }
}
BENCHMARK(BM_RecordEditNothingEdited);

void BM_UndoRedoOfAMove(benchmark::State& state) {
    core::Model model = grid_with_load();
    EditHistory history = new_history(model);
    core::Node node = model.nodes.begin()->second;
    node.x += 0.5;
    (void)core::replace_node(model, node);
    record_edit(history, model, 0.0);
    bool undo = true;
    for (auto _ : state) {
        benchmark::DoNotOptimize(undo ? undo_edit(history, model, 10.0) : redo_edit(history, model, 10.0));
        undo = !undo;
    }
}
BENCHMARK(BM_UndoRedoOfAMove)->Unit(benchmark::kMillisecond);

// 5,000 nodes on a 100 × 50 grid of 0.5 m over the frame's lower left corner, with the members
// along both directions; where it crosses the frame's 6 m × 3.5 m grid a node lands on an
// existing one.
ClipboardFragment pasted_grid() {
    ClipboardFragment fragment;
    constexpr core::Id columns = 100, rows = 50;
    const auto id = [&](core::Id i, core::Id j) { return 1 + j * columns + i; };
    for (core::Id j = 0; j < rows; ++j)
        for (core::Id i = 0; i < columns; ++i)
            fragment.nodes.push_back({.id = id(i, j), .x = 0.5 * static_cast<double>(i), .y = 0.5 * static_cast<double>(j)});
    core::Id member = 1;
    for (core::Id j = 0; j < rows; ++j)
        for (core::Id i = 0; i < columns; ++i) {
            if (i + 1 < columns)
                fragment.members.push_back({.id = member++, .start_node = id(i, j), .end_node = id(i + 1, j),
                                            .material_id = 1, .section_id = 1});
            if (j + 1 < rows)
                fragment.members.push_back({.id = member++, .start_node = id(i, j), .end_node = id(i, j + 1),
                                            .material_id = 1, .section_id = 1});
        }
    return fragment;
}

void BM_PasteFiveThousandNodesOntoTenThousandMembers(benchmark::State& state) {
    const core::Model base = grid_with_load();
    const ClipboardFragment fragment = pasted_grid();
    std::size_t created = 0;
    for (auto _ : state) {
        state.PauseTiming();
        core::Model model = base;
        state.ResumeTiming();
        const auto outcome = insert_fragment(fragment, model, 0.0, 0.0);
        created = outcome ? outcome->created_nodes.size() : 0;
        benchmark::DoNotOptimize(model);
    }
    state.counters["fragment_nodes"] = static_cast<double>(fragment.nodes.size());
    state.counters["nodes_created"] = static_cast<double>(created);
}
BENCHMARK(BM_PasteFiveThousandNodesOntoTenThousandMembers)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quillbeam::gui
