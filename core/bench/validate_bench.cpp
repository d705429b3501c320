/*
 * Times validate_model on square frame models of growing size. Each run builds its model once,
 * before the timed loop, so only validation is measured. The builder gives every node, member and
 * load references to entries that it also adds to the model, so the lookups behind those ids can
 * succeed.
 */
#include <benchmark/benchmark.h>

#include "core/src/model/records.hpp"
#include "core/src/model/validate.hpp"

namespace quillbeam::core {
namespace {

// A grid of frame members, n × n nodes, held at the bottom row, with a nodal load per node.
Model grid(Id n) {
    Model model;
    Material steel;
    steel.id = 1;
    steel.young_modulus = 210e9;
    steel.poisson_ratio = 0.3;
    steel.density = 7850.0;
    model.materials[1] = steel;
    Section section;
    section.id = 1;
    section.shape = RectangularShape{0.2, 0.3};
    model.sections[1] = section;
    LoadCase load_case;
    load_case.id = 1;
    model.load_cases[1] = load_case;
    Id member_id = 1;
    // Numbers nodes row by row from 1, without gaps or repeats: with n = 64, row 1, column 0 gives
    // 65.
    const auto id_of = [n](Id row, Id col) { return row * n + col + 1; };
    for (Id row = 0; row < n; ++row) {
        for (Id col = 0; col < n; ++col) {
            Node node;
            node.id = id_of(row, col);
            node.x = static_cast<double>(col);
            node.y = static_cast<double>(row);
            model.nodes[node.id] = node;
            NodalLoad load;
            load.id = node.id;
            load.load_case_id = 1;
            load.node_id = node.id;
            load.fx = 1.0;
            model.nodal_loads[load.id] = load;
            const auto join = [&](Id other) {
                Member member;
                member.id = member_id++;
                member.start_node = other;
                member.end_node = node.id;
                member.material_id = 1;
                member.section_id = 1;
                model.members[member.id] = member;
            };
            // Joining only to the left and lower neighbours adds each edge once, 2n(n - 1) members
            // in total.
            if (col > 0) join(id_of(row, col - 1));
            if (row > 0) join(id_of(row - 1, col));
        }
        Support fixed;
        fixed.ux = fixed.uy = fixed.rz = true;
        // Here the outer index serves as a column, so the n passes hold nodes 1 to n.
        model.supports[id_of(0, row)] = fixed;
    }
    return model;
}

void BM_ValidateGrid(benchmark::State& state) {
    const Model model = grid(static_cast<Id>(state.range(0)));
    // Keeps the otherwise unused result from being optimised away.
    for (auto _ : state) benchmark::DoNotOptimize(validate_model(model));
    state.SetComplexityN(static_cast<benchmark::IterationCount>(model.members.size()));
}
// Runs n = 64, 128, 256 and 512; the largest has 262144 nodes and 523264 members.
BENCHMARK(BM_ValidateGrid)->RangeMultiplier(2)->Range(64, 512);

}  // namespace
}  // namespace quillbeam::core

BENCHMARK_MAIN();
