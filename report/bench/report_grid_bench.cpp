// A whole report of a large model: the grid frame of 100 bays and 50 storeys (10,050
// members) with 5 load cases and 5 combinations, and the same frame at a quarter and half of
// its size to show how the report grows.
//
// Without figures the report is tables: it is compared with the bare DEFLATE of the same
// document bytes at the package writer's default level (libzip deflates at zlib's level 9),
// which it cannot beat. With figures (47 drawings: the title page, the geometry, 5 load drawings and 4 per
// result) the figure step (the report with figures less the report without) is compared with
// rendering the same drawings alone, on as many threads. The package stores each drawing's SVG
// source next to its picture, deflated at the writer's level: that part of the step is
// measured on its own too.

#include <benchmark/benchmark.h>
#include <time.h>
#include <zlib.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "report/bench/analysed_grid.hpp"
#include "report/src/docx/figures.hpp"
#include "report/src/docx/rasterize.hpp"
#include "report/src/docx/report.hpp"
#include "report/tests/zip_entries.hpp"

namespace quillbeam::report {
namespace {

constexpr std::size_t case_count = bench::grid_case_count;
using bench::AnalysedModel;

const AnalysedModel& grid(std::size_t bays) {
    static std::map<std::size_t, std::unique_ptr<AnalysedModel>> cache;
    auto& entry = cache[bays];
    if (!entry) entry = bench::analysed_grid(bays, bays / 2);
    return *entry;
}

std::vector<std::uint8_t> report_of(const AnalysedModel& grid, bool figures) {
    const core::DisplayUnits units;
    const ReportOptions options{"Grid frame", "", "", figures, false};
    // The report as the program writes it (the call is spelled out so that a profiler can
    // select it by name).
    auto bytes =
        write_report({grid.model, units, grid.results, {}}, options, default_render_threads());
    return bytes ? std::move(*bytes) : std::vector<std::uint8_t>{};
}

void set_model_counters(benchmark::State& state, const AnalysedModel& grid,
                        std::size_t document_bytes) {
    state.counters["members"] = static_cast<double>(grid.model.members.size());
    state.counters["results"] =
        static_cast<double>(grid.results.cases.size() + grid.results.combinations.size());
    state.counters["docx_MB"] = static_cast<double>(document_bytes) / 1e6;
}

// The report without figures, by model size (bays; storeys are half as many).
void BM_ReportTables(benchmark::State& state) {
    const AnalysedModel& model = grid(static_cast<std::size_t>(state.range(0)));
    if (model.results.cases.size() != case_count) state.SkipWithError("the analysis failed");
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::vector<std::uint8_t> docx = report_of(model, false);
        if (docx.empty()) state.SkipWithError("the report failed");
        bytes = docx.size();
        benchmark::DoNotOptimize(docx.data());
    }
    set_model_counters(state, model, bytes);
    state.SetComplexityN(static_cast<benchmark::IterationCount>(model.model.members.size()));
}
BENCHMARK(BM_ReportTables)->Arg(25)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// Each text deflated by zlib alone, as one run of raw DEFLATE at the package writer's level
// (zlib's level 9), into `out`; the bytes read.
std::size_t deflate_each(const std::vector<std::string>& texts, std::vector<std::uint8_t>& out) {
    std::size_t raw = 0;
    for (const std::string& text : texts) {
        const uLong bound = compressBound(static_cast<uLong>(text.size())) + 1024;
        if (out.size() < bound) out.resize(bound);
        z_stream z{};
        deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
        z.avail_in = static_cast<uInt>(text.size());
        z.next_out = out.data();
        z.avail_out = static_cast<uInt>(out.size());
        deflate(&z, Z_FINISH);
        deflateEnd(&z);
        benchmark::DoNotOptimize(out.data());
        raw += text.size();
    }
    return raw;
}

// Every entry of that report's package deflated by zlib alone: the least any writer of these
// bytes spends.
void BM_DeflateReportEntries(benchmark::State& state) {
    const AnalysedModel& model = grid(static_cast<std::size_t>(state.range(0)));
    std::vector<std::string> entries;
    for (auto& entry : testing::zip_entries(report_of(model, false)))
        entries.push_back(std::move(entry.data));
    std::vector<std::uint8_t> out;
    std::size_t raw = 0;
    for (auto _ : state) raw = deflate_each(entries, out);
    state.counters["document_MB"] = static_cast<double>(raw) / 1e6;
    state.SetComplexityN(static_cast<benchmark::IterationCount>(model.model.members.size()));
}
BENCHMARK(BM_DeflateReportEntries)->Arg(25)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// The full grid (100 bays) with the drawings rendered on the calling thread (0) and on 4
// worker threads, one run each; the wall time and the CPU time of every thread of the
// process. The grid of 25 bays is there for instruction counts under callgrind, where the
// full grid takes hours.
void serial_and_four_threads(benchmark::internal::Benchmark* b) {
    b->Args({100, 0})->Args({100, 4})->Args({25, 0})->Iterations(1)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
}

// The whole report with its 47 drawings of the grid, by bays and render threads (0: the drawings
// are rendered one by one on the report's thread; else on that many workers while the report
// goes on). One run each, they take minutes. With workers the wall time is the figure that
// counts, and the CPU time is the whole process's: all threads' work.
void BM_ReportWithFigures(benchmark::State& state) {
    const AnalysedModel& model = grid(static_cast<std::size_t>(state.range(0)));
    const core::DisplayUnits units;
    const ReportOptions options{"Grid frame", "", "", true, false};
    const auto threads = static_cast<std::size_t>(state.range(1));
    std::size_t bytes = 0;
    double report_thread_seconds = 0.0;
    for (auto _ : state) {
        const double start = bench::thread_cpu_seconds();
        auto docx = write_report({model.model, units, model.results, {}}, options, threads);
        report_thread_seconds = bench::thread_cpu_seconds() - start;
        if (!docx) state.SkipWithError("the report failed");
        bytes = docx ? docx->size() : 0;
    }
    set_model_counters(state, model, bytes);
    // What the report's own thread spent: the tables, the SVG texts and the package, without
    // the workers' rendering.
    state.counters["report_thread_s"] = report_thread_seconds;
}
BENCHMARK(BM_ReportWithFigures)->Apply(serial_and_four_threads);

// The SVG sources of the grid's report with figures, in figure order; made once per size.
const std::vector<std::string>& report_drawings(std::size_t bays) {
    static std::map<std::size_t, std::vector<std::string>> cache;
    std::vector<std::string>& drawings = cache[bays];
    if (drawings.empty())
        for (auto& entry : testing::zip_entries(report_of(grid(bays), true)))
            if (entry.name.ends_with(".svg")) drawings.push_back(std::move(entry.data));
    return drawings;
}

// Rendering alone: the same report's SVG drawings rasterised at the report's scale with one
// font set, as the report's figure step renders them: one by one on this thread (0), or
// taken in turn by that many threads, each with its own font map on the one font set.
void BM_RenderReportDrawings(benchmark::State& state) {
    const std::vector<std::string>& drawings =
        report_drawings(static_cast<std::size_t>(state.range(0)));
    const auto threads = static_cast<std::size_t>(state.range(1));
    for (auto _ : state) {
        const RenderSettings settings = figure_render_options();
        std::atomic<std::size_t> next{0};
        std::atomic<bool> failed{false};
        const auto render_in_turn = [&](const RenderSettings& own) {
            for (std::size_t k = next++; k < drawings.size(); k = next++) {
                auto picture = rasterize_svg(own, drawings[k], figure_scale);
                if (!picture) failed = true;
                else benchmark::DoNotOptimize(picture->png.data());
            }
        };
        if (threads == 0) {
            render_in_turn(settings);
        } else {
            std::vector<RenderSettings> own;
            for (std::size_t t = 0; t < threads; ++t) own.push_back(settings.for_another_thread());
            std::vector<std::jthread> workers;
            for (const RenderSettings& copy : own) workers.emplace_back(render_in_turn, std::cref(copy));
        }
        if (failed) state.SkipWithError("rasterising failed");
    }
    state.counters["drawings"] = static_cast<double>(drawings.size());
}
BENCHMARK(BM_RenderReportDrawings)->Apply(serial_and_four_threads);

// The drawings' SVG sources deflated as the package writer deflates them: the share of the
// figure step that is compression, not rendering.
void BM_DeflateReportDrawings(benchmark::State& state) {
    const std::vector<std::string>& drawings =
        report_drawings(static_cast<std::size_t>(state.range(0)));
    std::vector<std::uint8_t> out;
    std::size_t raw = 0;
    for (auto _ : state) raw = deflate_each(drawings, out);
    state.counters["svg_MB"] = static_cast<double>(raw) / 1e6;
}
BENCHMARK(BM_DeflateReportDrawings)->Arg(100)->Arg(25)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quillbeam::report
