#pragma once
// A small model builder for the merge, split and reverse tests. Records go straight into the
// maps, so a fixture model starts at revision 0 and every revision counted afterwards is the
// operation's own.

#include <utility>

#include "core/src/model/records.hpp"

namespace quillbeam::core::testing {

struct ModelBuilder {
    Model model;

    ModelBuilder& node(Id id, double x, double y) {
        model.nodes[id] = Node{id, x, y, std::nullopt, {}};
        return *this;
    }
    // A frame member of material 1 and section 1.
    ModelBuilder& member(Id id, Id start, Id end) {
        Member m;
        m.id = id;
        m.start_node = start;
        m.end_node = end;
        m.material_id = 1;
        m.section_id = 1;
        model.members[id] = m;
        return *this;
    }
    Member& member_record(Id id) { return model.members.at(id); }
    ModelBuilder& load(Id id, Id member_id, MemberLoadKind kind,
                       CoordinateSystem system = CoordinateSystem::local, Id load_case = 1) {
        model.member_loads[id] = MemberLoad{id, load_case, member_id, system, std::move(kind)};
        return *this;
    }
    ModelBuilder& load_case(Id id) {
        LoadCase c;
        c.id = id;
        c.name = "case";
        model.load_cases[id] = c;
        return *this;
    }
};

}  // namespace quillbeam::core::testing
