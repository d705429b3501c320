/*
 * Copies the part of a model that a selection spans, and inserts such a copy at an offset. Copying
 * first reduces the selection to a set of node ids and then picks members, supports and loads by
 * whether they belong to it. Inserting runs in the order nodes, members, supports, settlements,
 * loads, because each stage translates fragment ids through node_map or member_map, which the
 * earlier stages fill. NodeGrid and MemberPairs spare a search through the whole model for each
 * pasted object, and they are told of every node and member added, so that pasted objects can also
 * join one another.
 */
#include "gui/src/tools/clipboard_fragment.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <unordered_map>
#include <unordered_set>

#include "core/src/model/edit.hpp"

namespace quillbeam::gui {
namespace {

// Nodes by grid cell of twice the join tolerance, so that every node within the tolerance of
// a point lies in the 3 × 3 cells around the point's cell despite rounding. Points too far out
// for a cell index are kept apart and compared one by one.
class NodeGrid {
public:
    explicit NodeGrid(const core::Model& model) {
        cells_.reserve(model.nodes.size());
        for (const auto& [id, node] : model.nodes) add(id, node.x, node.y);
    }

    void add(core::Id id, double x, double y) {
        if (!std::isfinite(x) || !std::isfinite(y)) return;  // never within reach of a point
        if (const auto cell = cell_of(x, y))
            cells_[*cell].push_back({id, x, y});
        else
            far_.push_back({id, x, y});
    }

    // The lowest id within the join tolerance of (x, y), or none.
    std::optional<core::Id> find(double x, double y) const {
        std::optional<core::Id> best;
        const auto consider = [&](const Entry& e) {
            // The id decides, not the distance: with nodes 3 and 7 both in reach the result is 3
            // even when 7 is nearer. This also makes the result independent of the order in which
            // cells and entries are visited.
            if (core::distance(e.x, e.y, x, y) <= paste_join_tolerance && (!best || e.id < *best)) best = e.id;
        };
        if (const auto cell = cell_of(x, y)) {
            // Neighbouring cells matter because two close points can lie on either side of a
            // border: x = 1.9999e-6 falls in cell 0 and x = 2.0001e-6 in cell 1.
            for (std::int64_t i = -1; i <= 1; ++i)
                for (std::int64_t j = -1; j <= 1; ++j) {
                    const auto it = cells_.find(Cell{cell->i + i, cell->j + j});
                    if (it != cells_.end()) std::ranges::for_each(it->second, consider);
                }
        }
        // A point with a cell and one without cannot be within the tolerance of each other. The
        // limit lies near 8e12 m, where neighbouring doubles are about 0.001 m apart, so points
        // there join only when that coordinate is identical, and then both are in far_.
        std::ranges::for_each(far_, consider);
        return best;
    }

private:
    struct Entry {
        core::Id id;
        double x, y;
    };
    struct Cell {
        std::int64_t i, j;
        friend bool operator==(Cell, Cell) = default;
    };
    struct CellHash {
        std::size_t operator()(Cell c) const {
            // The hexadecimal literal does not fit a signed 64-bit integer, so it is unsigned and
            // the product wraps instead of overflowing. Multiplying one index first keeps cells
            // such as (1, 1) and (2, 2) from all hashing to the same value, as a bare XOR would
            // make them do.
            return std::hash<std::int64_t>{}(c.i * 0x9E3779B97F4A7C15LL ^ c.j);
        }
    };
    static constexpr double cell_size = 2.0 * paste_join_tolerance;
    static constexpr double max_index = 4.0e18;  // well inside the 64-bit range

    static std::optional<Cell> cell_of(double x, double y) {
        // Rounding down, not towards zero, keeps all cells equally wide: x = -1e-6 gives -0.5 and
        // so cell -1, where truncation would put it in cell 0 and make that cell twice as wide.
        const double i = std::floor(x / cell_size);
        const double j = std::floor(y / cell_size);
        // Written as a negated "less than" so that NaN is refused too, as is the infinity that
        // dividing a huge coordinate by the cell size can give. Converting such a value to a
        // 64-bit integer would be undefined.
        if (!(std::abs(i) < max_index && std::abs(j) < max_index)) return std::nullopt;
        return Cell{static_cast<std::int64_t>(i), static_cast<std::int64_t>(j)};
    }

    std::unordered_map<Cell, std::vector<Entry>, CellHash> cells_;
    std::vector<Entry> far_;
};

// The first member in ascending id joining two nodes, either way round.
class MemberPairs {
public:
    explicit MemberPairs(const core::Model& model) {
        pairs_.reserve(model.members.size());
        for (const auto& [id, member] : model.members) add(id, member.start_node, member.end_node);
    }
    // Members come in ascending id, so the first one stored for a pair stays.
    void add(core::Id id, core::Id a, core::Id b) { pairs_.try_emplace(key(a, b), id); }
    std::optional<core::Id> find(core::Id a, core::Id b) const {
        const auto it = pairs_.find(key(a, b));
        if (it == pairs_.end()) return std::nullopt;
        return it->second;
    }

private:
    using Key = std::pair<core::Id, core::Id>;
    struct KeyHash {
        std::size_t operator()(const Key& k) const {
            return std::hash<core::Id>{}(k.first * 0x9E3779B97F4A7C15ULL ^ k.second);
        }
    };
    // The smaller id comes first, so a member from 9 to 5 and one from 5 to 9 share the key {5,
    // 9}.
    static Key key(core::Id a, core::Id b) { return a < b ? Key{a, b} : Key{b, a}; }
    std::unordered_map<Key, core::Id, KeyHash> pairs_;
};

// The settlement with only the directions the support holds.
core::SupportDisplacement masked(core::SupportDisplacement d, const core::Support& support) {
    return {support.ux ? d.ux : 0.0, support.uy ? d.uy : 0.0, support.rz ? d.rz : 0.0};
}

}  // namespace

std::optional<ClipboardFragment> fragment_from_selection(const core::Model& model, const Selection& selection) {
    // An ordered set, because fragment.nodes takes its order from it: default_base_point relies on
    // the lowest id being first, and pasted nodes are numbered in this order.
    std::set<core::Id> node_set;
    for (const SelectionItem& item : selection.items) {
        if (item.kind == SelectionKind::node) {
            // The id is not checked here; an id without a node drops out when the nodes are copied
            // below.
            node_set.insert(item.id);
        } else if (const auto member = model.members.find(item.id); member != model.members.end()) {
            // A selected member adds just its end nodes. It enters the fragment in the member loop
            // below, which takes it because both its ends are now in the set.
            node_set.insert(member->second.start_node);
            node_set.insert(member->second.end_node);
        }
    }
    ClipboardFragment fragment;
    for (const core::Id id : node_set)
        if (const auto node = model.nodes.find(id); node != model.nodes.end()) fragment.nodes.push_back(node->second);
    if (fragment.nodes.empty()) return std::nullopt;

    std::unordered_set<core::Id> member_set;
    for (const auto& [id, member] : model.members) {
        if (node_set.contains(member.start_node) && node_set.contains(member.end_node)) {
            fragment.members.push_back(member);
            member_set.insert(id);
        }
    }
    for (const auto& [node_id, support] : model.supports)
        if (node_set.contains(node_id)) fragment.supports.emplace_back(node_id, support);
    // Settlements live inside the load cases, so they are flattened to case, node and
    // displacement. The load case itself is not copied; the paste looks it up again by its id.
    for (const auto& [case_id, load_case] : model.load_cases)
        for (const auto& [node_id, displacement] : load_case.support_displacements)
            if (node_set.contains(node_id)) fragment.settlements.push_back({case_id, node_id, displacement});
    for (const auto& [id, load] : model.nodal_loads)
        if (node_set.contains(load.node_id)) fragment.nodal_loads.push_back(load);
    for (const auto& [id, load] : model.member_loads)
        if (member_set.contains(load.member_id)) fragment.member_loads.push_back(load);
    return fragment;
}

core::Vec2 default_base_point(const ClipboardFragment& fragment) {
    if (fragment.nodes.empty()) return {};
    return {fragment.nodes.front().x, fragment.nodes.front().y};
}

std::expected<PasteOutcome, PasteError> insert_fragment(const ClipboardFragment& fragment, core::Model& model,
                                                        double dx, double dy) {
    if (!std::isfinite(dx) || !std::isfinite(dy)) return std::unexpected(paste_error::NonFinite{});
    // Two finite numbers can still add up to infinity, for example 1e308 + 1e308. A separate pass
    // before the first insertion means such a point is found while the model is still untouched.
    for (const core::Node& node : fragment.nodes)
        if (!std::isfinite(node.x + dx) || !std::isfinite(node.y + dy))
            return std::unexpected(paste_error::NonFinite{});

    const auto refused = [](const core::ModelError& error) { return std::unexpected(paste_error::Model{error}); };
    PasteOutcome outcome;

    NodeGrid grid(model);
    std::unordered_map<core::Id, core::Id> node_map;
    std::unordered_set<core::Id> reused_nodes;
    node_map.reserve(fragment.nodes.size());
    for (const core::Node& node : fragment.nodes) {
        const double x = node.x + dx;
        const double y = node.y + dy;
        // The grid also holds nodes added earlier in this paste, so two fragment nodes within the
        // tolerance of each other become one. That node then counts as reused as well, which
        // decides whose support it keeps below.
        if (const auto existing = grid.find(x, y)) {
            node_map[node.id] = *existing;
            reused_nodes.insert(*existing);
            continue;
        }
        // Asked anew each time round, since the node added before has taken the previous number.
        const core::Id id = core::next_node_id(model);
        if (auto added = core::add_node(model, {.id = id, .x = x, .y = y, .label = node.label, .metadata = node.metadata});
            !added)
            return refused(added.error());
        grid.add(id, x, y);
        node_map[node.id] = id;
        outcome.created_nodes.push_back(id);
    }

    MemberPairs pairs(model);
    std::unordered_map<core::Id, core::Id> member_map;
    for (const core::Member& member : fragment.members) {
        const auto start = node_map.find(member.start_node);
        const auto end = node_map.find(member.end_node);
        // Checked against the receiving model, which may have lost the material or section since
        // the copy was made.
        if (!model.materials.contains(member.material_id) || !model.sections.contains(member.section_id) ||
            start == node_map.end() || end == node_map.end()) {
            ++outcome.skipped_members;
            continue;
        }
        // The existing member keeps its own section, material and releases; the copied one
        // contributes nothing but its loads, which reach it through member_map.
        if (const auto existing = pairs.find(start->second, end->second)) {
            member_map[member.id] = *existing;
            continue;
        }
        core::Member copy = member;
        copy.id = core::next_member_id(model);
        copy.start_node = start->second;
        copy.end_node = end->second;
        if (copy.profile_id) {
            const auto profile = model.member_profiles.find(*copy.profile_id);
            // A profile is kept while it still stands for the section and material the member was
            // copied with. If it has since been changed, the member keeps its own section and
            // material and drops the reference.
            if (profile == model.member_profiles.end() || profile->second.section_id != copy.section_id ||
                profile->second.material_id != copy.material_id)
                copy.profile_id.reset();
        }
        // Saved before the move below, after which `copy` may no longer be read.
        const core::Id id = copy.id;
        if (auto added = core::add_member(model, std::move(copy)); !added) return refused(added.error());
        pairs.add(id, start->second, end->second);
        member_map[member.id] = id;
        outcome.created_members.push_back(id);
    }

    for (const auto& [node_id, support] : fragment.supports) {
        const auto mapped = node_map.find(node_id);
        if (mapped == node_map.end()) continue;
        // An existing support wins over the copied one. A reused node without a support does
        // receive the copied support.
        if (reused_nodes.contains(mapped->second) && model.supports.contains(mapped->second)) continue;
        core::set_support(model, mapped->second, support);
    }

    // Settlements by load case, each case written once.
    std::map<core::Id, std::vector<const FragmentSettlement*>> by_case;
    // The pointers lead into the caller's fragment, which stays unchanged during the whole insert.
    // The map's order makes the cases come in ascending id.
    for (const FragmentSettlement& settlement : fragment.settlements) by_case[settlement.load_case_id].push_back(&settlement);
    for (const auto& [case_id, settlements] : by_case) {
        const auto found = model.load_cases.find(case_id);
        if (found == model.load_cases.end()) {
            outcome.skipped_loads += settlements.size();
            continue;
        }
        // All settlements of a case are gathered in one copy, so the case is replaced once however
        // many nodes it has.
        core::LoadCase copy = found->second;
        bool changed = false;
        for (const FragmentSettlement* settlement : settlements) {
            const auto mapped = node_map.find(settlement->node_id);
            if (mapped == node_map.end()) continue;
            // A node the paste landed on keeps the settlements of its own support.
            if (copy.support_displacements.contains(mapped->second)) continue;
            // Read from the model after the support stage, so it sees copied supports as well as
            // existing ones; settlements written before the supports would find none. A settlement
            // at a node that holds no direction is dropped and not counted as skipped.
            const core::Support* support = core::support_at_node(model, mapped->second);
            if (!support || !(support->ux || support->uy || support->rz)) continue;
            // With a support that holds uy alone, a settlement of (0.01, -0.02, 0) is stored as
            // (0, -0.02, 0).
            copy.support_displacements[mapped->second] = masked(settlement->displacement, *support);
            changed = true;
            ++outcome.added_loads;
        }
        if (changed)
            if (auto replaced = core::replace_load_case(model, std::move(copy)); !replaced)
                return refused(replaced.error());
    }

    // Loads are added without looking for equal ones. A paste at offset (0, 0) into the same model
    // creates no nodes but gives them a second set of loads, so their nodal loads double.
    for (const core::NodalLoad& load : fragment.nodal_loads) {
        const auto mapped = node_map.find(load.node_id);
        if (!model.load_cases.contains(load.load_case_id) || mapped == node_map.end()) {
            ++outcome.skipped_loads;
            continue;
        }
        core::NodalLoad copy = load;
        copy.id = core::next_nodal_load_id(model);
        copy.node_id = mapped->second;
        if (auto added = core::add_nodal_load(model, copy); !added) return refused(added.error());
        ++outcome.added_loads;
    }

    for (const core::MemberLoad& load : fragment.member_loads) {
        // Members skipped above have no entry here, so their loads are counted as skipped too.
        const auto mapped = member_map.find(load.member_id);
        if (mapped == member_map.end() || !model.load_cases.contains(load.load_case_id)) {
            ++outcome.skipped_loads;
            continue;
        }
        core::MemberLoad copy = load;
        copy.id = core::next_member_load_id(model);
        copy.member_id = mapped->second;
        if (auto added = core::add_member_load(model, copy); !added) return refused(added.error());
        ++outcome.added_loads;
    }
    return outcome;
}

}  // namespace quillbeam::gui
