/*
 * Checks node coordinates, supports, how the structure hangs together and prescribed support
 * displacements, and appends its findings to the caller's list without changing the model.
 * check_structure builds one NodeIndex, which turns node ids into consecutive positions, and hands
 * it to the orphan and free-part checks so that they can keep plain vectors per node.
 * check_support_displacements stands alone and works on sets of node ids instead. A finding stops
 * later tests only where these would have nothing useful to work on.
 */
#include "core/src/model/validate_structure.hpp"

#include <array>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "core/src/model/queries.hpp"
#include "core/src/model/validate_conventions.hpp"

namespace quillbeam::core {

using namespace validation;

namespace {

void check_node_coordinates(const Model& model, Findings& out) {
    for (const auto& [id, node] : model.nodes) {
        if (!is_finite(node.x) || !is_finite(node.y)) {
            add(out, DiagnosticCode::FEM005, subject(EntityKind::node, id),
                "Node {} has a non-finite coordinate (x = {}, y = {}).", id, plain(node.x),
                plain(node.y));
        }
    }
}

void check_supports(const Model& model, Findings& out) {
    for (const auto& [node_id, support] : model.supports) {
        const Entity about = subject(EntityKind::support, node_id);
        if (!model.nodes.contains(node_id)) {
            add(out, DiagnosticCode::FEM003, about,
                "A support is attached to node {}, which does not exist.", node_id);
        }
        // Angle and springs are tested even when the node is missing.
        if (!is_finite(support.angle)) {
            add(out, DiagnosticCode::FEM005, about,
                "The support at node {} has a non-finite rotation angle ({}).", node_id,
                plain(support.angle));
        }
        struct Spring {
            std::string_view name;
            double value;
            bool restrained;
        };
        const std::array<Spring, 3> springs{{{"kx", support.springs.kx, support.ux},
                                             {"ky", support.springs.ky, support.uy},
                                             {"krz", support.springs.krz, support.rz}}};
        for (const Spring& spring : springs) {
            // The chain gives at most one message per spring, with the first reason that applies:
            // minus infinity counts as non-finite, not as negative, and a subnormal spring on a
            // restrained DOF gets the subnormal reason.
            DiagnosticCode code = DiagnosticCode::FEM004;
            std::string reason;
            if (!is_finite(spring.value)) {
                code = DiagnosticCode::FEM005;
                reason = "is not finite";
            } else if (spring.value < 0.0) {
                reason = "is negative";
            } else if (is_subnormal_positive(spring.value)) {
                reason = below_normal_reason();
            } else if (spring.value > 0.0 && spring.restrained) {
                reason = "acts on a rigidly restrained DOF; use either the restraint or the spring";
            } else {
                // Also reached by an ordinary positive spring on a DOF that is not restrained.
                continue;  // a zero spring is no spring
            }
            add(out, code, about, "The spring {} = {} of the support at node {} {}.", spring.name,
                plain(spring.value), node_id, reason);
        }
    }
}

// Positions of the node ids in ascending order, for per-node arrays.
struct NodeIndex {
    // Both containers are filled in one pass, so ids[position[id]] is id again. Nodes 3, 7 and 12
    // get positions 0, 1 and 2; find(7) gives 1 and find(5) gives nothing.
    std::vector<Id> ids;
    std::unordered_map<Id, std::size_t> position;

    explicit NodeIndex(const Model& model) {
        ids.reserve(model.nodes.size());
        position.reserve(model.nodes.size());
        for (const auto& entry : model.nodes) {
            position.emplace(entry.first, ids.size());
            ids.push_back(entry.first);
        }
    }
    std::optional<std::size_t> find(Id id) const {
        const auto it = position.find(id);
        if (it == position.end()) return std::nullopt;
        return it->second;
    }
};

void check_orphan_nodes(const Model& model, const NodeIndex& index, Findings& out) {
    std::vector<bool> connected(index.ids.size(), false);
    for (const auto& entry : model.members) {
        for (const Id node : {entry.second.start_node, entry.second.end_node}) {
            // A member with one missing end still connects its other node here, whereas
            // check_free_parts drops that member altogether. A node with no other member therefore
            // gets neither FEM101 nor FEM007.
            if (const auto at = index.find(node)) connected[*at] = true;
        }
    }
    for (std::size_t i = 0; i < index.ids.size(); ++i) {
        if (!connected[i]) {
            add(out, DiagnosticCode::FEM101, subject(EntityKind::node, index.ids[i]),
                "Node {} is not connected to any member.", index.ids[i]);
        }
    }
}

// Connected parts of the structure, found by a depth-first search over the members whose two
// nodes exist; a part none of whose nodes has a holding support can move freely. Kind,
// releases, length and section of a member play no part.
void check_free_parts(const Model& model, const NodeIndex& index, Findings& out) {
    const std::size_t n = index.ids.size();
    // Adjacency in compressed rows, neighbours in member order, start→end before end→start.
    std::vector<std::size_t> first(n + 1, 0);
    std::vector<std::pair<std::size_t, std::size_t>> edges;
    edges.reserve(model.members.size());
    for (const auto& entry : model.members) {
        const auto start = index.find(entry.second.start_node);
        const auto end = index.find(entry.second.end_node);
        if (!start || !end) continue;
        edges.emplace_back(*start, *end);
        // Counts are stored one place to the right so that the running sum below turns them into
        // row starts. For members 0–1 and 1–2 on three nodes, first goes from 0, 1, 2, 1 to 0, 1,
        // 3, 4. Row k runs from first[k] up to, but not including, first[k + 1], so row 1 has two
        // entries: 0 and 2.
        ++first[*start + 1];
        ++first[*end + 1];
    }
    for (std::size_t i = 0; i < n; ++i) first[i + 1] += first[i];
    std::vector<std::size_t> neighbours(first[n]);
    // The next free slot of each row. It is a copy because the search still needs the row starts
    // in first.
    std::vector<std::size_t> fill(first.begin(), first.end() - 1);
    for (const auto& [start, end] : edges) {
        neighbours[fill[start]++] = end;
        neighbours[fill[end]++] = start;
    }

    std::vector<bool> held(n, false);
    for (const auto& [node_id, support] : model.supports) {
        if (const auto at = index.find(node_id)) held[*at] = support_holds(support);
    }

    std::vector<bool> visited(n, false);
    std::vector<std::size_t> stack;
    for (std::size_t root = 0; root < n; ++root) {
        // Nodes without neighbours are left to check_orphan_nodes. A member that starts and ends
        // at the same node does fill a row, so such a node can form a part of one.
        if (visited[root] || first[root] == first[root + 1]) continue;
        visited[root] = true;
        stack.push_back(root);
        std::size_t count = 0;
        bool part_held = false;
        while (!stack.empty()) {
            const std::size_t node = stack.back();
            stack.pop_back();
            ++count;
            // The search goes on after a held node is found: a node left unvisited would later
            // start a part of its own.
            part_held = part_held || held[node];
            for (std::size_t k = first[node]; k < first[node + 1]; ++k) {
                const std::size_t next = neighbours[k];
                if (!visited[next]) {
                    // Marked when pushed, not when popped, so that a node reached along two
                    // members is counted once.
                    visited[next] = true;
                    stack.push_back(next);
                }
            }
        }
        if (!part_held) {
            const Id id = index.ids[root];  // the smallest node id of the part
            add(out, DiagnosticCode::FEM007, subject(EntityKind::node, id),
                "The structure containing node {} ({} nodes) has no restrained degree of freedom "
                "and can move freely.",
                id, count);
        }
    }
}

}  // namespace

void check_structure(const Model& model, std::vector<Diagnostic>& out) {
    check_node_coordinates(model, out);
    check_supports(model, out);
    const NodeIndex index(model);
    check_orphan_nodes(model, index, out);
    // check_free_parts skips nodes without neighbours and would report nothing here, so a model
    // without members needs its own message. It concerns no single entity, hence std::nullopt.
    if (model.members.empty()) {
        add(out, DiagnosticCode::FEM007, std::nullopt,
            "The model has no members, so there is no structure to analyse.");
        return;
    }
    check_free_parts(model, index, out);
}

void check_support_displacements(const Model& model, std::vector<Diagnostic>& out) {
    bool any = false;
    for (const auto& entry : model.load_cases) any = any || !entry.second.support_displacements.empty();
    if (!any) return;

    // Nodes where some member provides the translations, and where a frame member whose
    // moment is not released at that end provides the rotation.
    std::unordered_set<Id> translation_nodes;
    std::unordered_set<Id> rotation_nodes;
    for (const auto& [id, member] : model.members) {
        translation_nodes.insert(member.start_node);
        translation_nodes.insert(member.end_node);
        // Other kinds of member provide translations only. A frame member with just its end moment
        // released puts its start node in both sets, but its end node in rotation_nodes only if
        // another member does so.
        if (member.kind != MemberKind::frame) continue;
        if (!member.releases.start_moment) rotation_nodes.insert(member.start_node);
        if (!member.releases.end_moment) rotation_nodes.insert(member.end_node);
    }

    for (const auto& [case_id, load_case] : model.load_cases) {
        const Entity about = subject(EntityKind::load_case, case_id);
        for (const auto& [node_id, shift] : load_case.support_displacements) {
            if (!model.nodes.contains(node_id)) {
                add(out, DiagnosticCode::FEM003, about,
                    "Load case {} prescribes a displacement of node {}, which does not exist.",
                    case_id, node_id);
                continue;
            }
            if (!is_finite(shift.ux) || !is_finite(shift.uy) || !is_finite(shift.rz)) {
                add(out, DiagnosticCode::FEM005, about,
                    "Load case {} prescribes a non-finite displacement of node {} ({}).", case_id,
                    node_id, listed(shift.ux, shift.uy, shift.rz));
                // One message covers all three components. NaN does not compare equal to zero, so
                // going on could add a FEM010 for the same value.
                continue;
            }
            // Without a support, each non-zero component is reported as not restrained. A spring
            // does not count as a restraint here.
            const Support* support = support_at_node(model, node_id);
            struct Dof {
                std::string_view name;
                double value;
                bool restrained;
                bool provided;
            };
            const std::array<Dof, 3> dofs{{
                {"Δx", shift.ux, support != nullptr && support->ux,
                 translation_nodes.contains(node_id)},
                {"Δy", shift.uy, support != nullptr && support->uy,
                 translation_nodes.contains(node_id)},
                {"Δθ", shift.rz, support != nullptr && support->rz,
                 rotation_nodes.contains(node_id)},
            }};
            for (const Dof& dof : dofs) {
                if (dof.value == 0.0) continue;
                // At most one message per component: whether a member provides it matters only
                // once the support restrains it. A rotation prescribed at a fixed support where
                // only axial bars end gets the second message.
                if (!dof.restrained) {
                    add(out, DiagnosticCode::FEM010, about,
                        "Load case {} prescribes {} = {} at node {}, but that degree of freedom is "
                        "not rigidly restrained there.",
                        case_id, dof.name, plain(dof.value), node_id);
                } else if (!dof.provided) {
                    add(out, DiagnosticCode::FEM010, about,
                        "Load case {} prescribes {} = {} at node {}, but no connected member "
                        "provides that degree of freedom there.",
                        case_id, dof.name, plain(dof.value), node_id);
                }
            }
        }
    }
}

}  // namespace quillbeam::core
