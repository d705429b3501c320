#pragma once
// The grid frame the export benchmarks write: `bays` × `storeys` with load case 1 of the
// fixture and 4 more cases (its loads scaled by 0.5, 0.75, 1.25 and 1.5), and 5 combinations
// 1.35 × case k + 1.5 × case k + 1 (case 5 with case 1), analysed by `run_analysis`.

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

#include <time.h>

#include "analysis/src/run.hpp"
#include "fem/tests/fixtures.hpp"
#include "report/src/svg/options.hpp"

namespace quillbeam::report::bench {

inline constexpr std::size_t grid_case_count = 5;

struct AnalysedModel {
    core::Model model;
    std::vector<core::Id> cases, combinations;
    analysis::AnalysisResults results;
    double analysis_seconds = 0.0;      // the shortest of three runs of `run_analysis`, wall time
    double analysis_cpu_seconds = 0.0;  // the same run's processor time
};

// The processor time of the calling thread, s.
inline double thread_cpu_seconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

// A drawing with everything it can show: labels, the M diagram, the deformed shape, the
// reactions and the loads of load case 1.
inline SvgOptions full_drawing_options() {
    SvgOptions options;
    options.labels = true;
    options.diagram = DiagramKind::moment;
    options.deformed = true;
    options.reactions = true;
    options.loads = 1;
    return options;
}

inline std::unique_ptr<AnalysedModel> analysed_grid(std::size_t bays, std::size_t storeys) {
    fem::fixtures::GridFrame g = fem::fixtures::grid_frame(bays, storeys);
    fem::fixtures::ModelBuilder& b = g.builder;
    const std::map<core::Id, core::NodalLoad> nodal = b.model.nodal_loads;
    const std::map<core::Id, core::MemberLoad> member = b.model.member_loads;
    for (const double scale : {0.5, 0.75, 1.25, 1.5}) {
        const core::Id lc = b.load_case();
        for (const auto& [id, load] : nodal) b.nodal_load(lc, load.node_id, scale * load.fx, 0.0);
        for (const auto& [id, load] : member) {
            const auto& uniform = std::get<core::UniformLoad>(load.kind);
            b.member_load(lc, load.member_id, core::UniformLoad{0.0, scale * uniform.qy});
        }
    }
    auto out = std::make_unique<AnalysedModel>();
    for (core::Id k = 1; k <= grid_case_count; ++k) {
        out->cases.push_back(k);
        b.model.load_combinations[k] = {
            k, "Combination", "", {{k, 1.35}, {k % grid_case_count + 1, 1.5}}, 0.0};
        out->combinations.push_back(k);
    }
    out->model = b.model;
    for (int run = 0; run < 3; ++run) {
        const auto start = std::chrono::steady_clock::now();
        const double cpu_start = thread_cpu_seconds();
        auto results = analysis::run_analysis(out->model, out->cases, out->combinations);
        const double cpu_seconds = thread_cpu_seconds() - cpu_start;
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!results) {
            std::fprintf(stderr, "%s\n", analysis::analysis_error_display(results.error()).c_str());
            return out;
        }
        if (run == 0 || seconds < out->analysis_seconds) {
            out->analysis_seconds = seconds;
            out->analysis_cpu_seconds = cpu_seconds;
        }
        out->results = std::move(*results);
    }
    return out;
}

}  // namespace quillbeam::report::bench
