/*
 * Supplies the validation tests with builders for model records, short names for finding subjects,
 * and the comparison of actual with expected findings. The put_ functions store a record under its
 * id and return a reference to the stored copy, so a test can go on to change fields the
 * parameters do not cover. cantilever() combines them into a model without findings.
 * run_findings_table gives every row a fresh cantilever, applies the row's change and passes the
 * result of validate_model to expect_findings.
 */
#pragma once
// Small models for the validation tests and the table runner that compares findings.

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/src/model/diagnostics.hpp"
#include "core/src/model/records.hpp"
#include "core/src/model/validate.hpp"

namespace quillbeam::core::testing {

// NaN compares unequal to itself, so tests recognise it by the text of a message, not by comparing
// the value.
inline constexpr double nan = std::numeric_limits<double>::quiet_NaN();
inline constexpr double inf = std::numeric_limits<double>::infinity();
// Why a positive value below the smallest normal double is refused, as findings word it.
inline const std::string below_normal =
    "is positive but below the smallest normal number 2.2250738585072014e-308, too small to "
    "compute with";

inline Node& put_node(Model& model, Id id, double x, double y) {
    Node node;
    node.id = id;
    node.x = x;
    node.y = y;
    // The id is kept twice, as key and in the record, and both must agree. An id already in use
    // has its record replaced. The assignment yields the stored element, not the local copy.
    return model.nodes[id] = node;
}

inline Member& put_member(Model& model, Id id, Id start, Id end,
                          MemberKind kind = MemberKind::frame, Id material = 1, Id section = 1) {
    // Fields without a parameter, such as releases, theory, bow and profile, keep their defaults
    // until a test sets them through the returned reference.
    Member member;
    member.id = id;
    member.kind = kind;
    member.start_node = start;
    member.end_node = end;
    member.material_id = material;
    member.section_id = section;
    return model.members[id] = member;
}

// Steel: E 210 GPa, ν 0.3, ρ 7850 kg/m³, α 1.2e-5 1/K.
inline Material& put_material(Model& model, Id id) {
    Material material;
    material.id = id;
    material.name = "S235";
    material.young_modulus = 210e9;
    material.poisson_ratio = 0.3;
    material.density = 7850.0;
    material.thermal_expansion = 1.2e-5;
    return model.materials[id] = material;
}

inline Section& put_section(Model& model, Id id, SectionShape shape) {
    Section section;
    section.id = id;
    section.name = "S";
    section.shape = std::move(shape);
    return model.sections[id] = section;
}

inline Support fixed_support() {
    Support support;
    // With both displacements and the rotation held, one such support is enough to keep a
    // connected structure from moving freely.
    support.ux = support.uy = support.rz = true;
    return support;
}

inline LoadCase& put_load_case(Model& model, Id id, std::string name = "Dead") {
    // The case starts without loads of its own. A test that wants no further finding must give it
    // a load, or validation reports that it has none.
    LoadCase load_case;
    load_case.id = id;
    load_case.name = std::move(name);
    return model.load_cases[id] = load_case;
}

inline NodalLoad& put_nodal_load(Model& model, Id id, Id load_case, Id node, double fy) {
    NodalLoad load;
    load.id = id;
    load.load_case_id = load_case;
    load.node_id = node;
    load.fy = fy;
    return model.nodal_loads[id] = load;
}

inline MemberLoad& put_member_load(Model& model, Id id, Id load_case, Id member,
                                   MemberLoadKind kind) {
    MemberLoad load;
    load.id = id;
    load.load_case_id = load_case;
    load.member_id = member;
    // The kind holds one of the load types, and the checks that apply depend on it: positions for
    // partial and concentrated loads, strains for thermal ones.
    load.kind = kind;
    return model.member_loads[id] = load;
}

inline CombinationFactor factor(Id load_case, double value) {
    CombinationFactor f;
    f.load_case_id = load_case;
    f.factor = value;
    return f;
}

inline LoadCombination& put_combination(Model& model, Id id, std::vector<CombinationFactor> factors,
                                        std::string name = "ULS") {
    LoadCombination combination;
    combination.id = id;
    combination.name = std::move(name);
    // The factors keep the given order, repeats included, because the findings of a combination
    // follow that order within one code.
    combination.factors = std::move(factors);
    return model.load_combinations[id] = combination;
}

inline EndReleases pinned_both_ends() {
    EndReleases r;
    // On a frame member these two releases leave an axial bar, which validation treats like a
    // truss member when it reports ignored options.
    r.start_moment = r.end_moment = true;
    return r;
}

inline RectangularShape rectangle(double width, double height) {
    RectangularShape r;
    r.width = width;
    r.height = height;
    return r;
}

inline GenericShape generic(double area, double inertia) {
    // Area and inertia are given directly, so there is no depth for a temperature gradient and no
    // shear area for Timoshenko theory.
    GenericShape g;
    g.area = area;
    g.inertia = inertia;
    return g;
}

// A cantilever that validates without findings: node 1 (0, 0) fixed, node 2 (4, 0); frame
// member 1 of steel (material 1) with a 0.2 m × 0.3 m rectangle (section 1); load case 1
// "Dead" with nodal load 1 of −10 kN at node 2.
inline Model cantilever() {
    Model model;
    put_node(model, 1, 0.0, 0.0);
    put_node(model, 2, 4.0, 0.0);
    put_material(model, 1);
    put_section(model, 1, rectangle(0.2, 0.3));
    put_member(model, 1, 1, 2);
    // Supports are keyed by the node they hold, so this fixes node 1. Without it the structure
    // would be free to move and every table row would gain a finding.
    model.supports[1] = fixed_support();
    put_load_case(model, 1);
    put_nodal_load(model, 1, 1, 2, -10e3);
    return model;
}

// One expected finding; its severity follows from the code.
struct Expected {
    DiagnosticCode code;
    // Empty for findings about the model as a whole, such as those on the analysis settings.
    std::optional<Entity> subject;
    // The bare message; severity and code are put in front when the finding is turned into text.
    std::string message;
};

inline Entity node(Id id) { return {EntityKind::node, id}; }
inline Entity member(Id id) { return {EntityKind::member, id}; }
inline Entity material(Id id) { return {EntityKind::material, id}; }
inline Entity section(Id id) { return {EntityKind::section, id}; }
inline Entity member_profile(Id id) { return {EntityKind::member_profile, id}; }
// A support has no id of its own and is identified by its node.
inline Entity support(Id node_id) { return {EntityKind::support, node_id}; }
inline Entity load_case(Id id) { return {EntityKind::load_case, id}; }
inline Entity nodal_load(Id id) { return {EntityKind::nodal_load, id}; }
inline Entity member_load(Id id) { return {EntityKind::member_load, id}; }
inline Entity combination(Id id) { return {EntityKind::load_combination, id}; }

// One row of a findings table: a change to the cantilever and the complete sorted findings.
struct FindingsCase {
    std::string name;
    std::function<void(Model&)> change;
    // An empty list states that the change must be accepted without any finding.
    std::vector<Expected> expected;
};

inline std::string describe(const Diagnostic& d) {
    std::string text = diagnostic_text(d);
    // The subject is added because diagnostic_text leaves it out; otherwise a finding attached to
    // the wrong entity but worded correctly would pass.
    if (d.subject) text += " [" + entity_text(*d.subject) + "]";
    return text;
}

inline void expect_findings(const std::vector<Diagnostic>& actual,
                            const std::vector<Expected>& expected) {
    std::vector<std::string> want;
    for (const Expected& e : expected) {
        want.push_back(describe(make_finding(e.code, e.subject, e.message)));
    }
    std::vector<std::string> got;
    for (const Diagnostic& d : actual) {
        EXPECT_EQ(d.severity, code_severity(d.code)) << describe(d);
        got.push_back(describe(d));
    }
    // Comparing whole lists of text checks order, count and repeats together, and a failure prints
    // readable findings.
    EXPECT_EQ(got, want);
}

inline void run_findings_table(const std::vector<FindingsCase>& cases) {
    for (const FindingsCase& c : cases) {
        // Names the row in failure messages, since all rows fail at the same source lines.
        SCOPED_TRACE(c.name);
        Model model = cantilever();
        c.change(model);
        expect_findings(validate_model(model), c.expected);
    }
}

}  // namespace quillbeam::core::testing
