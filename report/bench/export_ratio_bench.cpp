// The exports against the analysis of the same model: square grid frames of 20 × 20 and
// 100 × 100 bays with 5 load cases and 5 combinations. Each export reports `vs_analysis`, its
// wall time over the shortest of three runs of `run_analysis` of that grid in the same
// process, so that the ratio holds from machine to machine where the times do not; and
// `cpu_vs_analysis`, the processor time of the calling thread over that of the analysis,
// which a loaded machine disturbs less (for a report with workers it leaves their work out).
//
// The report with figures runs once on the report's own thread alone (render threads 0) and
// once with the figure workers (1: as many as the program starts); `peak_rss_MB` is the
// process's peak resident size after it, so run that benchmark alone to read it for one
// report. `BM_ReportDrawing` paints a result's drawings one at a time. With QUILLBEAM_BENCH_OUT
// set to a folder, each report is also written there (grid<bays>[-figures].docx), for a word
// processor to open.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "report/bench/analysed_grid.hpp"
#include "report/src/docx/figure_pool.hpp"
#include "report/src/docx/figures.hpp"
#include "report/src/docx/painter.hpp"
#include "report/src/docx/render_settings.hpp"
#include "report/src/docx/report.hpp"
#include "report/src/svg/structure_svg.hpp"

namespace quillbeam::report {
namespace {

const bench::AnalysedModel& square_grid(std::size_t bays) {
    static std::map<std::size_t, std::unique_ptr<bench::AnalysedModel>> cache;
    auto& entry = cache[bays];
    if (!entry) entry = bench::analysed_grid(bays, bays);
    return *entry;
}

double peak_rss_megabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kB on Linux
}

void write_out(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    const char* folder = std::getenv("QUILLBEAM_BENCH_OUT");
    if (folder == nullptr || *folder == '\0') return;
    std::ofstream(std::string(folder) + "/" + name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Times the body of the loop by the wall clock and reports it against the analysis.
class Ratio {
public:
    explicit Ratio(const bench::AnalysedModel& grid) : grid_(grid) {}
    template <typename Body>
    void run(benchmark::State& state, Body body) {
        double total = 0.0, cpu = 0.0;
        std::size_t runs = 0;
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            const double cpu_start = bench::thread_cpu_seconds();
            body();
            cpu += bench::thread_cpu_seconds() - cpu_start;
            total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            ++runs;
        }
        state.counters["vs_analysis"] = total / static_cast<double>(runs) / grid_.analysis_seconds;
        state.counters["cpu_vs_analysis"] = cpu / static_cast<double>(runs) / grid_.analysis_cpu_seconds;
        state.counters["analysis_ms"] = 1e3 * grid_.analysis_seconds;
        state.counters["members"] = static_cast<double>(grid_.model.members.size());
    }

private:
    const bench::AnalysedModel& grid_;
};

bool analysed(benchmark::State& state, const bench::AnalysedModel& grid) {
    if (grid.results.cases.size() == bench::grid_case_count) return true;
    state.SkipWithError("the analysis failed");
    return false;
}

void BM_GridAnalysis(benchmark::State& state) {
    const bench::AnalysedModel& grid = square_grid(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        auto results = analysis::run_analysis(grid.model, grid.cases, grid.combinations);
        benchmark::DoNotOptimize(results);
    }
}
BENCHMARK(BM_GridAnalysis)->Arg(20)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();

std::vector<std::uint8_t> report_bytes(const bench::AnalysedModel& grid, bool figures,
                                       std::size_t threads) {
    const core::DisplayUnits units;
    const ReportOptions options{"Grid frame", "", "", figures, false};
    auto bytes = write_report({grid.model, units, grid.results, {}}, options, threads);
    return bytes ? std::move(*bytes) : std::vector<std::uint8_t>{};
}

// Arguments: bays, and 0 for the report's thread alone or 1 for the threads the program gives
// a report (its per-result work shared with the idle figure workers).
void BM_DocxTables(benchmark::State& state) {
    const auto bays = static_cast<std::size_t>(state.range(0));
    const bench::AnalysedModel& grid = square_grid(bays);
    if (!analysed(state, grid)) return;
    const std::size_t threads = state.range(1) == 0 ? 0 : default_render_threads();
    std::vector<std::uint8_t> docx;
    Ratio(grid).run(state, [&] { docx = report_bytes(grid, false, threads); });
    if (docx.empty()) state.SkipWithError("the report failed");
    state.counters["docx_MB"] = static_cast<double>(docx.size()) / 1e6;
    state.counters["threads"] = static_cast<double>(threads);
    write_out("grid" + std::to_string(bays) + ".docx", docx);
}
BENCHMARK(BM_DocxTables)
    ->Args({20, 0})->Args({100, 0})->Args({100, 1})
    ->Unit(benchmark::kMillisecond)->UseRealTime();

// The report with figures of a grid of `bays` made with `threads` figure workers (0: on the
// report's own thread).
void docx_figures(benchmark::State& state, std::size_t bays, std::size_t threads) {
    const bench::AnalysedModel& grid = square_grid(bays);
    if (!analysed(state, grid)) return;
    std::vector<std::uint8_t> docx;
    const double rss_before = peak_rss_megabytes();
    Ratio(grid).run(state, [&] { docx = report_bytes(grid, true, threads); });
    if (docx.empty()) state.SkipWithError("the report failed");
    state.counters["docx_MB"] = static_cast<double>(docx.size()) / 1e6;
    state.counters["threads"] = static_cast<double>(threads);
    state.counters["rss_before_MB"] = rss_before;
    state.counters["peak_rss_MB"] = peak_rss_megabytes();
    write_out("grid" + std::to_string(bays) + "-figures.docx", docx);
}

// Arguments: bays, and 0 for the drawings rendered on the report's thread or 1 for the
// figure workers the program starts.
void BM_DocxFigures(benchmark::State& state) {
    docx_figures(state, static_cast<std::size_t>(state.range(0)),
                 state.range(1) == 0 ? 0 : default_render_threads());
}
BENCHMARK(BM_DocxFigures)
    ->Args({20, 0})->Args({20, 1})->Args({100, 0})->Args({100, 1})
    ->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// Arguments: bays and the number of figure workers, to see how the report scales with them.
void BM_DocxFigureWorkers(benchmark::State& state) {
    docx_figures(state, static_cast<std::size_t>(state.range(0)), static_cast<std::size_t>(state.range(1)));
}
BENCHMARK(BM_DocxFigureWorkers)
    ->Args({20, 1})->Args({20, 2})->Args({20, 4})
    ->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// One report drawing of a grid's first load case, painted as the report paints it, its
// structure layer kept from the first run: 0 the structure alone, 1 the deformed shape with
// its reactions and labels, 2 … 4 the N, V and M diagrams. A report draws each of 1 … 4 once
// for every result, so these tell where a report with figures spends its time.
void BM_ReportDrawing(benchmark::State& state) {
    const bench::AnalysedModel& grid = square_grid(static_cast<std::size_t>(state.range(0)));
    if (!analysed(state, grid)) return;
    const core::DisplayUnits units;
    const ReportContext context{"Grid frame", grid.model, units, false, true};
    SvgOptions base = figure_base_options("Load case 1");
    const analysis::CaseResult* result = &grid.results.cases.at(1);
    constexpr DiagramKind diagrams[] = {DiagramKind::axial, DiagramKind::shear, DiagramKind::moment};
    if (state.range(1) == 0) result = nullptr;
    if (state.range(1) == 1) base.labels = base.deformed = base.reactions = true;
    if (state.range(1) >= 2) base.diagram = diagrams[state.range(1) - 2];
    const SvgOptions options = figure_svg_options(context, base);
    const RenderSettings settings = figure_render_options();
    SharedLayers layers;
    std::size_t png_bytes = 0;
    Ratio(grid).run(state, [&] {
        auto painted = paint_drawing(
            settings, options.width, options.height, figure_scale,
            [&](ElementSink& sink) { return write_structure_svg(grid.model, result, units, options, &sink); },
            painted_text_bytes, &layers);
        if (!painted) return state.SkipWithError("the drawing failed");
        png_bytes = painted->picture.png.size();
    });
    state.counters["png_MB"] = static_cast<double>(png_bytes) / 1e6;
}
BENCHMARK(BM_ReportDrawing)
    ->ArgsProduct({{20}, {0, 1, 2, 3, 4}})
    ->Unit(benchmark::kMillisecond)->UseRealTime();

// The drawing with everything it can show.
void BM_SvgDrawing(benchmark::State& state) {
    const bench::AnalysedModel& grid = square_grid(static_cast<std::size_t>(state.range(0)));
    if (!analysed(state, grid)) return;
    const SvgOptions options = bench::full_drawing_options();
    const analysis::CaseResult& result = grid.results.cases.at(1);
    std::size_t bytes = 0;
    Ratio(grid).run(state, [&] {
        const std::string svg = write_structure_svg(grid.model, &result, core::DisplayUnits{}, options);
        bytes = svg.size();
        benchmark::DoNotOptimize(svg.data());
    });
    state.counters["svg_MB"] = static_cast<double>(bytes) / 1e6;
}
BENCHMARK(BM_SvgDrawing)->Arg(20)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace quillbeam::report
