#pragma once
// Models, hand-made results and text helpers of the drawing tests.
//
// The results are built from closed polynomials rather than by the solver, so the golden
// drawings do not move with the last bits of a solution.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/src/buckling.hpp"
#include "analysis/src/results.hpp"
#include "fem/tests/fixtures.hpp"

namespace quillbeam::report::testing {

using fem::fixtures::ModelBuilder;

inline fem::Diagram segment(double start, double end, std::vector<double> coeffs) {
    return fem::Diagram{{fem::PolySegment{std::move(coeffs), start, end}}};
}

inline fem::Diagram two_segments(double length, std::vector<double> first,
                                 std::vector<double> second) {
    return fem::Diagram{{fem::PolySegment{std::move(first), 0.0, length / 2.0},
                         fem::PolySegment{std::move(second), length / 2.0, length}}};
}

// The deflection record of member `id` of `model`, its lines u and v given in local axes.
inline analysis::MemberDeflection deflection_of(const core::Model& model, core::Id id,
                                                fem::Diagram u, fem::Diagram v) {
    const core::Member& m = model.members.at(id);
    const core::Node& a = model.nodes.at(m.start_node);
    const core::Node& b = model.nodes.at(m.end_node);
    analysis::MemberDeflection d;
    d.length = std::hypot(b.x - a.x, b.y - a.y);
    d.c = (b.x - a.x) / d.length;
    d.s = (b.y - a.y) / d.length;
    d.x0 = a.x;
    d.y0 = a.y;
    d.u = std::move(u);
    d.v = std::move(v);
    return d;
}

// The portal of 8 m × 4 m: fixed bases at nodes 1 (0, 0) and 4 (8, 0), members 1 (left
// column, upwards), 2 (beam) and 3 (right column, downwards); load case 1 is empty.
inline ModelBuilder portal() {
    ModelBuilder b = fem::fixtures::portal_frame(8.0, 4.0);
    b.load_case();
    return b;
}

// The portal with something of every kind to draw: a hinge at the start of the beam, named
// objects, a spring and an inclined roller at node 4, and in load case 1 a nodal force and
// moment, a support settlement, a local uniform load and a point load on the beam and a
// thermal load on the left column.
inline ModelBuilder portal_with_loads() {
    ModelBuilder b = portal();
    core::Model& m = b.model;
    m.members.at(2).releases.start_moment = true;
    m.members.at(2).label = "Beam";
    m.nodes.at(2).label = "Eave <left> & \"A\"";
    core::Support roller;
    roller.uy = true;
    roller.angle = std::numbers::pi / 6.0;
    roller.springs.kx = 2e6;
    m.supports[4] = roller;
    m.load_cases.at(1).support_displacements[1] = {0.0, -0.012, 0.0};
    b.nodal_load(1, 2, 10e3, 0.0);
    b.nodal_load(1, 3, 0.0, 0.0, -6e3);
    b.member_load(1, 2, core::UniformLoad{0.0, -5e3});
    b.member_load(1, 2, core::ConcentratedForceLoad{3.0, 0.0, -20e3}, core::CoordinateSystem::global);
    b.member_load(1, 1, core::ThermalLoad{30.0, 12.5});
    return b;
}

// A first-order result for the portal under a point load of 40 kN at mid-span and a side
// load: constant N, V with a step at mid-span, M changing sign on every member, a sway of
// 8 mm with fixed column bases, reactions at both bases.
inline analysis::CaseResult portal_result(const core::Model& model) {
    analysis::CaseResult r;
    r.source = analysis::load_case_ref(1);
    r.revision = model.revision;
    analysis::MemberForceDiagrams left{segment(0, 4, {-30e3}), segment(0, 4, {5e3}),
                                       segment(0, 4, {-12e3, 5e3}), 4.0};
    analysis::MemberForceDiagrams beam{segment(0, 8, {-5e3}),
                                       two_segments(8.0, {20e3}, {-20e3}),
                                       two_segments(8.0, {-16e3, 20e3}, {64e3, -20e3}), 8.0};
    analysis::MemberForceDiagrams right{segment(0, 4, {-50e3}), segment(0, 4, {-5e3}),
                                        segment(0, 4, {-16e3, 5e3}), 4.0};
    r.diagrams = {{1, left}, {2, beam}, {3, right}};
    r.deflections[1] = deflection_of(model, 1, segment(0, 4, {0.0, -2e-5}),
                                     segment(0, 4, {0.0, 0.0, -0.0015, 0.00025}));
    r.deflections[2] = deflection_of(model, 2, segment(0, 8, {0.008}),
                                     segment(0, 8, {-8e-5, -0.004, 0.0005}));
    r.deflections[3] = deflection_of(model, 3, segment(0, 4, {0.0, 2e-5}),
                                     segment(0, 4, {0.008, 0.0, -0.0015, 0.00025}));
    r.reactions[1] = {-5e3, 30e3, 12e3};
    r.reactions[4] = {-5e3, 50e3, -4e3};
    return r;
}

// A sway mode of the portal with α_cr = 12.3456, normalised to a largest translation of 1,
// and a second mode.
inline analysis::BucklingResult portal_buckling(const core::Model& model) {
    analysis::BucklingResult r;
    r.source = analysis::load_case_ref(1);
    r.revision = model.revision;
    r.parts_per_member = 4;
    analysis::BucklingMode sway;
    sway.alpha_cr = 12.3456;
    sway.member_shapes[1] = deflection_of(model, 1, segment(0, 4, {0.0}),
                                          segment(0, 4, {0.0, 0.0, -0.1875, 0.03125}));
    sway.member_shapes[2] =
        deflection_of(model, 2, segment(0, 8, {1.0}), segment(0, 8, {0.0, -0.05, 0.00625}));
    sway.member_shapes[3] = deflection_of(model, 3, segment(0, 4, {0.0}),
                                          segment(0, 4, {1.0, 0.0, -0.1875, 0.03125}));
    analysis::BucklingMode second = sway;
    second.alpha_cr = 31.5;
    r.modes = {sway, second};
    return r;
}

// The text between `<g id="{id}">` and the next `</g>`; empty when there is no such group.
inline std::string group(const std::string& svg, std::string_view id) {
    const std::string open = "<g id=\"" + std::string(id) + "\">\n";
    const std::size_t at = svg.find(open);
    if (at == std::string::npos) return {};
    const std::size_t begin = at + open.size();
    return svg.substr(begin, svg.find("</g>\n", begin) - begin);
}

inline bool has_group(const std::string& svg, std::string_view id) {
    return svg.find("<g id=\"" + std::string(id) + "\">") != std::string::npos;
}

inline std::size_t count_of(std::string_view text, std::string_view needle) {
    std::size_t n = 0;
    for (std::size_t at = text.find(needle); at != std::string_view::npos;
         at = text.find(needle, at + needle.size()))
        ++n;
    return n;
}

// The lines of `text` that start with `<{tag}` (one element per line).
inline std::vector<std::string> elements(const std::string& text, std::string_view tag) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    const std::string prefix = "<" + std::string(tag) + " ";
    for (std::string line; std::getline(in, line);)
        if (line.starts_with(prefix)) lines.push_back(line);
    return lines;
}

// The content of every text element, in order.
inline std::vector<std::string> texts(const std::string& svg) {
    std::vector<std::string> out;
    for (const std::string& line : elements(svg, "text")) {
        const std::size_t begin = line.find('>') + 1;
        out.push_back(line.substr(begin, line.rfind("</text>") - begin));
    }
    return out;
}

// The four lines on the left of the title block and the two on its right, in order.
inline std::vector<std::string> title_lines(const std::string& svg) {
    return texts(group(svg, "title-block"));
}

// The committed drawing report/tests/golden/{name}.svg must equal `svg` byte for byte. With
// QUILLBEAM_UPDATE_GOLDEN set in the environment the file is written instead.
inline void expect_golden(const std::string& name, const std::string& svg) {
    const std::string path = std::string(QUILLBEAM_SOURCE_DIR) + "/report/tests/golden/" + name + ".svg";
    if (std::getenv("QUILLBEAM_UPDATE_GOLDEN")) {
        std::ofstream(path, std::ios::binary) << svg;
        return;
    }
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << "missing golden drawing " << path;
    const std::string golden{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (golden == svg) return;
    std::istringstream a(golden), b(svg);
    std::string la, lb;
    for (int line = 1;; ++line) {
        const bool more_a = static_cast<bool>(std::getline(a, la));
        const bool more_b = static_cast<bool>(std::getline(b, lb));
        if (!more_a && !more_b) break;
        if (la != lb || more_a != more_b) {
            ADD_FAILURE() << name << ".svg differs at line " << line << "\n golden: " << la
                          << "\n drawn:  " << lb;
            return;
        }
    }
}

}  // namespace quillbeam::report::testing
