// The report's own costs: building a body of large tables, packing it, setting up the
// pictures' font set, rasterising one figure, and a whole report with its title drawing.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "analysis/src/run.hpp"
#include "fem/tests/fixtures.hpp"
#include "report/src/docx/body.hpp"
#include "report/src/docx/figures.hpp"
#include "report/src/docx/package.hpp"
#include "report/src/docx/rasterize.hpp"
#include "report/src/docx/report.hpp"
#include "report/src/svg/structure_svg.hpp"

namespace quillbeam::report {
namespace {

DocxTable table_of(std::size_t rows) {
    DocxTable table;
    table.headers = {"Member", "N [kN]", "V [kN]", "M [kN\u00b7m]", "x [m]", "Note"};
    table.right_aligned = {false, true, true, true, true, false};
    for (std::size_t i = 0; i < rows; ++i)
        table.rows.push_back({"M" + std::to_string(i + 1), "-123.45", "67.89", "-1234.56", "3.250",
                              "at <start> & end"});
    return table;
}

// Rows of a result table: the body text grows linearly with them.
void BM_PushTable(benchmark::State& state) {
    const DocxTable table = table_of(static_cast<std::size_t>(state.range(0)));
    std::size_t bytes = 0;
    for (auto _ : state) {
        DocxBody body;
        push_table(body, table);
        bytes = body.body.size();
        benchmark::DoNotOptimize(body.body.data());
    }
    state.SetComplexityN(state.range(0));
    state.counters["MB"] = static_cast<double>(bytes) / 1e6;
}
BENCHMARK(BM_PushTable)->RangeMultiplier(10)->Range(100, 10000)->Unit(benchmark::kMillisecond)->Complexity();

// The package of a body with 10,000 table rows (about 10 MB of XML) and 20 figures.
void BM_WriteDocxPackage(benchmark::State& state) {
    DocxBody body;
    push_table(body, table_of(10000));
    const std::string finished = finish_body(std::move(body));
    std::vector<MediaFile> media;
    for (int n = 1; n <= 20; ++n) {
        media.push_back({"figure" + std::to_string(n) + ".png", "rIdPng" + std::to_string(n),
                         std::vector<std::uint8_t>(60000, static_cast<std::uint8_t>(n))});
        media.push_back({"figure" + std::to_string(n) + ".svg", "rIdSvg" + std::to_string(n),
                         std::vector<std::uint8_t>(40000, 'x')});
    }
    const DocProperties properties{"Bench", "Structural analysis report", "", ""};
    for (auto _ : state) {
        auto bytes = write_docx_package(finished, media, properties);
        if (!bytes) state.SkipWithError("package failed");
        benchmark::DoNotOptimize(bytes->data());
    }
    state.counters["body_MB"] = static_cast<double>(finished.size()) / 1e6;
}
BENCHMARK(BM_WriteDocxPackage)->Unit(benchmark::kMillisecond);

void BM_FigureRenderOptions(benchmark::State& state) {
    for (auto _ : state) {
        RenderSettings settings = figure_render_options();
        benchmark::DoNotOptimize(&settings);
    }
}
BENCHMARK(BM_FigureRenderOptions)->Unit(benchmark::kMillisecond);

struct AnalysedGrid {
    core::Model model;
    analysis::CaseResult result;
};

AnalysedGrid analysed_grid(std::size_t bays) {
    fem::fixtures::GridFrame g = fem::fixtures::grid_frame(bays, bays / 2);
    auto result = analysis::run_load_case(g.builder.model, g.load_case);
    return {std::move(g.builder.model), result ? std::move(*result) : analysis::CaseResult{}};
}

// One report figure of a grid frame with its M diagram, labels and title block: the page of
// 900 × 640 px rendered to 1800 × 1280 and encoded.
void BM_RasterizeFigure(benchmark::State& state) {
    const AnalysedGrid grid = analysed_grid(static_cast<std::size_t>(state.range(0)));
    const core::DisplayUnits units;
    const ReportContext context{"Bench", grid.model, units, false, true};
    SvgOptions base;
    base.diagram = DiagramKind::moment;
    const std::string svg =
        write_structure_svg(grid.model, &grid.result, units, figure_svg_options(context, base));
    const RenderSettings settings = figure_render_options();
    for (auto _ : state) {
        auto picture = rasterize_svg(settings, svg, figure_scale);
        if (!picture) state.SkipWithError("rasterising failed");
        benchmark::DoNotOptimize(picture->png.data());
    }
    state.counters["members"] = static_cast<double>(grid.model.members.size());
}
BENCHMARK(BM_RasterizeFigure)->Arg(2)->Arg(10)->Arg(40)->Unit(benchmark::kMillisecond);

// A whole report of the grid frame with its current result: title page with its drawing,
// contents and package.
void BM_WriteReport(benchmark::State& state) {
    const AnalysedGrid grid = analysed_grid(10);
    analysis::AnalysisResults results;
    results.cases[grid.result.source.id] = grid.result;
    const core::DisplayUnits units;
    const ReportOptions options{"Bench", "", "", state.range(0) != 0, false};
    for (auto _ : state) {
        auto bytes = write_report({grid.model, units, results, {}}, options);
        if (!bytes) state.SkipWithError("report failed");
        benchmark::DoNotOptimize(bytes->data());
    }
}
BENCHMARK(BM_WriteReport)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quillbeam::report
