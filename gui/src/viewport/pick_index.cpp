/*
 * Sorts the finite nodes and the members into one row-major grid by counting: entries are tallied
 * per cell one slot ahead, a running sum turns the tallies into ranges, and a second walk puts
 * each entry into its range. A stamp of model address, revision and counts tells whether the grid
 * still holds, so update has to run after a model change and before the lookups. The member lists
 * point into the model, so they last only as long as its members stay in place.
 */
#include "gui/src/viewport/pick_index.hpp"

#include <algorithm>
#include <cmath>

namespace quillbeam::gui {
namespace {

// A member over more cells than this is tried at every pick instead.
constexpr std::size_t most_cells_per_member = 64;
constexpr std::size_t most_cells_per_side = 2048;

bool finite(const core::Node& n) { return std::isfinite(n.x) && std::isfinite(n.y); }

}  // namespace

bool PickIndex::serves(const core::Model& model) const {
    return built_ && model_ == &model && revision_ == model.revision && node_count_ == model.nodes.size() &&
           member_count_ == model.members.size();
}

void PickIndex::update(const core::Model& model) {
    if (serves(model)) return;
    model_ = &model;
    revision_ = model.revision;
    node_count_ = model.nodes.size();
    member_count_ = model.members.size();
    built_ = true;
    // The empty grid set here is what remains when no node is finite: with no columns the cell
    // walk ends at once.
    columns_ = rows_ = 0;
    nodes_.clear();
    members_.clear();
    long_members_.clear();
    node_starts_.assign(1, 0);
    member_starts_.assign(1, 0);

    double lo_x = INFINITY, lo_y = INFINITY, hi_x = -INFINITY, hi_y = -INFINITY;
    for (const auto& [id, node] : model.nodes) {
        if (!finite(node)) continue;
        lo_x = std::min(lo_x, node.x), hi_x = std::max(hi_x, node.x);
        lo_y = std::min(lo_y, node.y), hi_y = std::max(hi_y, node.y);
    }
    // With no finite node the bounds are still +infinity and -infinity, so this fails.
    if (!(lo_x <= hi_x)) return;
    // About one object a cell.
    const double w = hi_x - lo_x, h = hi_y - lo_y;
    const double objects = static_cast<double>(std::max<std::size_t>(1, std::max(node_count_, member_count_)));
    // 100 objects over 30 m × 12 m give sqrt(360 / 100) ≈ 1.9 m, hence 16 columns and 7 rows.
    double cell = std::sqrt(std::max(w * h, 0.0) / objects);
    // Nodes on one line span no area, so the longer side over 2048 sets the cell instead.
    cell = std::max({cell, std::max(w, h) / static_cast<double>(most_cells_per_side), 1e-9 * std::max(w, h)});
    // A single node leaves 0 here; one cell of 1 m then holds it.
    if (!(cell > 0.0) || !std::isfinite(cell)) cell = 1.0;
    cell_ = cell;
    min_x_ = lo_x;
    min_y_ = lo_y;
    columns_ = std::clamp<std::size_t>(static_cast<std::size_t>(w / cell) + 1, 1, most_cells_per_side);
    rows_ = std::clamp<std::size_t>(static_cast<std::size_t>(h / cell) + 1, 1, most_cells_per_side);
    const std::size_t cells = columns_ * rows_;
    const auto cell_of = [&](double x, double y) {
        return clamp_to((y - min_y_) / cell_, rows_) * columns_ + clamp_to((x - min_x_) / cell_, columns_);
    };

    // Nodes: counted per cell, then placed (in ascending id within a cell).
    node_starts_.assign(cells + 1, 0);
    std::uint32_t place = 0;
    for (const auto& [id, node] : model.nodes) {
        if (finite(node)) ++node_starts_[cell_of(node.x, node.y) + 1];
        // Counted for skipped nodes too, or the later places would no longer match the model's
        // order.
        ++place;
    }
    // Tallies of 2, 0 and 3 stand as 0, 2, 0, 3 and become 0, 2, 2, 5: the third cell owns entries
    // 2 to 4.
    for (std::size_t c = 0; c < cells; ++c) node_starts_[c + 1] += node_starts_[c];
    nodes_.resize(node_starts_[cells]);
    {
        // Write positions, advanced in a copy so that the starts stay intact.
        std::vector<std::uint32_t> fill(node_starts_.begin(), node_starts_.end() - 1);
        place = 0;
        for (const auto& [id, node] : model.nodes) {
            if (finite(node)) nodes_[fill[cell_of(node.x, node.y)]++] = place;
            ++place;
        }
    }

    // Members: every cell their box touches, or the long list.
    struct Span {
        const core::Member* member;
        std::size_t c0, c1, r0, r1;
    };
    std::vector<Span> spans;
    spans.reserve(member_count_);
    member_starts_.assign(cells + 1, 0);
    for (const auto& [id, member] : model.members) {
        const auto a = model.nodes.find(member.start_node), b = model.nodes.find(member.end_node);
        if (a == model.nodes.end() || b == model.nodes.end() || !finite(a->second) || !finite(b->second)) continue;
        const auto column = [&](double x) { return clamp_to((x - min_x_) / cell_, columns_); };
        const auto row = [&](double y) { return clamp_to((y - min_y_) / cell_, rows_); };
        const Span s{&member, column(std::min(a->second.x, b->second.x)), column(std::max(a->second.x, b->second.x)),
                     row(std::min(a->second.y, b->second.y)), row(std::max(a->second.y, b->second.y))};
        // The box counts, not the cells really crossed: a diagonal over 9 × 9 cells makes 81 and
        // goes to the long list.
        if ((s.c1 - s.c0 + 1) * (s.r1 - s.r0 + 1) > most_cells_per_member) {
            long_members_.push_back(&member);
            continue;
        }
        spans.push_back(s);
        for (std::size_t r = s.r0; r <= s.r1; ++r)
            for (std::size_t c = s.c0; c <= s.c1; ++c) ++member_starts_[r * columns_ + c + 1];
    }
    for (std::size_t c = 0; c < cells; ++c) member_starts_[c + 1] += member_starts_[c];
    members_.resize(member_starts_[cells]);
    std::vector<std::uint32_t> fill(member_starts_.begin(), member_starts_.end() - 1);
    for (const Span& s : spans)
        for (std::size_t r = s.r0; r <= s.r1; ++r)
            for (std::size_t c = s.c0; c <= s.c1; ++c) members_[fill[r * columns_ + c]++] = s.member;
}

}  // namespace quillbeam::gui
