// Writing a project file against reading the same file: the grid frame of the engine fixtures
// (N × N bays, a load on every beam, a force at every floor) as a project, turned into its JSON
// text and parsed back. Both report bytes per second over the same text.

#include <benchmark/benchmark.h>

#include <string>

#include "fem/tests/fixtures.hpp"
#include "io/src/project_file.hpp"

namespace quillbeam::io {
namespace {

core::Project grid_project(const benchmark::State& state) {
    const auto bays = static_cast<std::size_t>(state.range(0));
    core::Project project = core::new_project("Grid");
    project.model = fem::fixtures::grid_frame(bays, bays).builder.model;
    return project;
}

void BM_ProjectWrite(benchmark::State& state) {
    const core::Project project = grid_project(state);
    std::size_t bytes = 0;
    for (auto _ : state) {
        auto text = project_to_json(project);
        if (!text) {
            state.SkipWithError("write failed");
            return;
        }
        bytes = text->size();
        benchmark::DoNotOptimize(text->data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes));
    state.counters["members"] = static_cast<double>(project.model.members.size());
}

void BM_ProjectRead(benchmark::State& state) {
    const auto text = project_to_json(grid_project(state));
    if (!text) {
        state.SkipWithError("write failed");
        return;
    }
    for (auto _ : state) {
        auto project = parse_project_json(*text);
        if (!project) {
            state.SkipWithError("read failed");
            return;
        }
        benchmark::DoNotOptimize(project->model.members.size());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text->size()));
}

BENCHMARK(BM_ProjectWrite)->Arg(20)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProjectRead)->Arg(20)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quillbeam::io
