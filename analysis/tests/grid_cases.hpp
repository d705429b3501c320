#pragma once
// The grid frame of the engine's fixtures (bays × storeys, fixed bases, rigid joints) with
// five load cases and five combinations, for the analysis tests and the benchmark.
//
// Case 1: the fixture's beam loads and floor forces. Case 2: self-weight. Case 3: wind, a
// horizontal force at every node of the left column line. Case 4: a point load at mid-span of
// every beam (global axes). Case 5: a partial load on the left half of every beam.
// Combinations 1 to 5 mix them with the usual factors.

#include <cstddef>

#include "fem/tests/fixtures.hpp"

namespace quillbeam::analysis::testing {

struct GridCases {
    fem::fixtures::ModelBuilder builder;
    std::vector<core::Id> load_cases;
    std::vector<core::Id> combinations;
};

inline GridCases grid_with_cases(std::size_t bays, std::size_t storeys, double bay = 6.0,
                                 double storey = 3.5) {
    fem::fixtures::GridFrame g = fem::fixtures::grid_frame(bays, storeys, bay, storey);
    GridCases out{std::move(g.builder), {g.load_case}, {}};
    fem::fixtures::ModelBuilder& b = out.builder;
    const core::Id self_weight = b.load_case(true);
    const core::Id wind = b.load_case();
    const core::Id points = b.load_case();
    const core::Id partial = b.load_case();
    out.load_cases.insert(out.load_cases.end(), {self_weight, wind, points, partial});
    for (const auto& [id, node] : b.model.nodes) {
        if (node.x == 0.0 && node.y > 0.0) b.nodal_load(wind, id, 5e3, 0.0);
    }
    for (const auto& [id, member] : b.model.members) {
        const core::Node& start = b.model.nodes.at(member.start_node);
        const core::Node& end = b.model.nodes.at(member.end_node);
        if (start.y != end.y) continue;  // columns
        b.member_load(points, id, core::ConcentratedForceLoad{bay / 2.0, 0.0, -15e3},
                      core::CoordinateSystem::global);
        b.member_load(partial, id, core::PartialUniformLoad{0.0, bay / 2.0, 0.0, -4e3});
    }
    const std::vector<std::vector<core::CombinationFactor>> factors = {
        {{1, 1.35}, {2, 1.35}, {4, 1.5}},
        {{1, 1.0}, {2, 1.0}, {3, 1.5}},
        {{1, 1.35}, {2, 1.35}, {5, 1.5}, {3, 0.9}},
        {{2, 1.0}, {3, -1.5}},
        {{1, 1.0}, {2, 1.0}, {3, 0.6}, {4, 0.7}, {5, 0.7}},
    };
    for (std::size_t i = 0; i < factors.size(); ++i) {
        const core::Id id = i + 1;
        core::LoadCombination c;
        c.id = id;
        c.name = "Combination";
        c.factors = factors[i];
        b.model.load_combinations[id] = c;
        out.combinations.push_back(id);
    }
    return out;
}

}  // namespace quillbeam::analysis::testing
