#pragma once
// Small models for engine and analysis tests: a builder that writes the records directly
// (every id is fresh, so no checked edit is needed) and a few classic structures.
//
// Defaults: steel (E = 210 GPa, ν = 0.3, ρ = 7850 kg/m³, α = 1.2e-5 1/K) and a solid
// rectangle 0.2 m wide and 0.4 m deep (A = 0.08 m², I = 1.0667e-3 m⁴). Units SI.

#include <cstdint>
#include <utility>

#include "core/src/model/records.hpp"

namespace quillbeam::fem::fixtures {

inline constexpr double steel_e = 210e9;
inline constexpr double rect_width = 0.2;
inline constexpr double rect_depth = 0.4;
inline constexpr double rect_area = rect_width * rect_depth;
inline constexpr double rect_inertia = rect_width * rect_depth * rect_depth * rect_depth / 12.0;

struct ModelBuilder {
    core::Model model;
    core::Id material = 0;  // the default material and section of new members
    core::Id section = 0;

    ModelBuilder() {
        material = add_material(steel_e, 0.3, 7850.0, 1.2e-5);
        section = add_section(core::RectangularShape{rect_width, rect_depth});
    }

    core::Id add_material(double e, double nu, double density, double expansion) {
        const core::Id id = next(model.materials);
        model.materials[id] = core::Material{id, "Material", e, nu, density, expansion, {}};
        return id;
    }

    core::Id add_section(core::SectionShape shape, bool rotated_90 = false) {
        const core::Id id = next(model.sections);
        model.sections[id] = core::Section{id, "Section", std::move(shape), rotated_90};
        return id;
    }

    core::Id node(double x, double y) {
        const core::Id id = next(model.nodes);
        core::Node n;
        n.id = id;
        n.x = x;
        n.y = y;
        model.nodes[id] = n;
        return id;
    }

    core::Id member(core::Id start, core::Id end, core::EndReleases releases = {},
                    core::MemberKind kind = core::MemberKind::frame) {
        const core::Id id = next(model.members);
        core::Member m;
        m.id = id;
        m.kind = kind;
        m.start_node = start;
        m.end_node = end;
        m.material_id = material;
        m.section_id = section;
        m.releases = releases;
        model.members[id] = m;
        return id;
    }

    core::Id truss(core::Id start, core::Id end) {
        return member(start, end, {}, core::MemberKind::truss);
    }

    void support(core::Id node, core::Support s) { model.supports[node] = s; }
    void fix(core::Id node) { support(node, {true, true, true, {}, 0.0}); }
    void pin(core::Id node) { support(node, {true, true, false, {}, 0.0}); }
    // Holds the global Y translation only.
    void roller(core::Id node) { support(node, {false, true, false, {}, 0.0}); }

    core::Id load_case(bool self_weight = false) {
        const core::Id id = next(model.load_cases);
        core::LoadCase c;
        c.id = id;
        c.name = "Case";
        c.include_self_weight = self_weight;
        model.load_cases[id] = c;
        return id;
    }

    core::Id nodal_load(core::Id load_case, core::Id node, double fx, double fy, double mz = 0.0) {
        const core::Id id = next(model.nodal_loads);
        model.nodal_loads[id] = core::NodalLoad{id, load_case, node, fx, fy, mz};
        return id;
    }

    core::Id member_load(core::Id load_case, core::Id member, core::MemberLoadKind kind,
                         core::CoordinateSystem system = core::CoordinateSystem::local) {
        const core::Id id = next(model.member_loads);
        model.member_loads[id] = core::MemberLoad{id, load_case, member, system, std::move(kind)};
        return id;
    }

    template <typename Map>
    static core::Id next(const Map& map) {
        return map.empty() ? 1 : map.rbegin()->first + 1;
    }
};

// Member 1 from node 1 (0, 0) to node 2 (length, 0), without supports.
inline ModelBuilder single_beam(double length) {
    ModelBuilder b;
    const core::Id start = b.node(0.0, 0.0);
    b.member(start, b.node(length, 0.0));
    return b;
}

// Fixed at node 1 (0, 0), free at node 2 (length, 0); member 1.
inline ModelBuilder cantilever(double length) {
    ModelBuilder b = single_beam(length);
    b.fix(1);
    return b;
}

// Pinned at node 1 (0, 0), roller at node 2 (length, 0); member 1.
inline ModelBuilder simply_supported(double length) {
    ModelBuilder b = single_beam(length);
    b.pin(1);
    b.roller(2);
    return b;
}

// Fixed at nodes 1 (0, 0) and 3 (length, 0), in two members (1 and 2) meeting at the free
// node 2 at mid-span.
inline ModelBuilder fixed_fixed_beam(double length) {
    ModelBuilder b;
    const core::Id n1 = b.node(0.0, 0.0);
    const core::Id n2 = b.node(length / 2.0, 0.0);
    const core::Id n3 = b.node(length, 0.0);
    b.member(n1, n2);
    b.member(n2, n3);
    b.fix(n1);
    b.fix(n3);
    return b;
}

// Fixed bases at nodes 1 (0, 0) and 4 (width, 0); nodes 2 (0, height) and 3 (width, height);
// members 1 (left column, upwards), 2 (beam, left to right), 3 (right column, downwards).
inline ModelBuilder portal_frame(double width, double height) {
    ModelBuilder b;
    const core::Id n1 = b.node(0.0, 0.0);
    const core::Id n2 = b.node(0.0, height);
    const core::Id n3 = b.node(width, height);
    const core::Id n4 = b.node(width, 0.0);
    b.member(n1, n2);
    b.member(n2, n3);
    b.member(n3, n4);
    b.fix(n1);
    b.fix(n4);
    return b;
}

// A column from node 1 (0, 0), fixed, through node 2 (0, height/2) to node 3 (0, height), held
// sideways (Ux only); member 2 (upper half) is hinged at its start, node 2. Load case 1 pushes
// node 3 down by `load` (N).
inline ModelBuilder hinged_column(double height, double load) {
    ModelBuilder b;
    const core::Id n1 = b.node(0.0, 0.0);
    const core::Id n2 = b.node(0.0, height / 2.0);
    const core::Id n3 = b.node(0.0, height);
    b.member(n1, n2);
    core::EndReleases hinge;
    hinge.start_moment = true;
    b.member(n2, n3, hinge);
    b.fix(n1);
    b.support(n3, {true, false, false, {}, 0.0});
    const core::Id lc = b.load_case();
    b.nodal_load(lc, n3, 0.0, -load);
    return b;
}

// A rectangular frame of bays × storeys with rigid joints and fixed bases. Node (i, j), column
// line i = 0 … bays and floor j = 0 … storeys, is at (i·bay, j·storey). Load case 1 puts
// `beam_load` (N/m, local y; negative is downwards on a beam drawn left to right) on every
// beam and `floor_force` (N, along +X) at the left node of every floor.
struct GridFrame {
    ModelBuilder builder;
    core::Id load_case = 0;
};

inline GridFrame grid_frame(std::size_t bays, std::size_t storeys, double bay = 6.0,
                            double storey = 3.5, double beam_load = -20e3,
                            double floor_force = 10e3) {
    GridFrame g;
    ModelBuilder& b = g.builder;
    g.load_case = b.load_case();
    const auto node_id = [&](std::size_t i, std::size_t j) {
        return static_cast<core::Id>(j * (bays + 1) + i + 1);
    };
    for (std::size_t j = 0; j <= storeys; ++j) {
        for (std::size_t i = 0; i <= bays; ++i) {
            b.node(static_cast<double>(i) * bay, static_cast<double>(j) * storey);
        }
    }
    for (std::size_t i = 0; i <= bays; ++i) b.fix(node_id(i, 0));
    for (std::size_t j = 1; j <= storeys; ++j) {
        for (std::size_t i = 0; i <= bays; ++i) b.member(node_id(i, j - 1), node_id(i, j));
        for (std::size_t i = 0; i < bays; ++i) {
            const core::Id beam = b.member(node_id(i, j), node_id(i + 1, j));
            b.member_load(g.load_case, beam, core::UniformLoad{0.0, beam_load});
        }
        b.nodal_load(g.load_case, node_id(0, j), floor_force, 0.0);
    }
    return g;
}

}  // namespace quillbeam::fem::fixtures
