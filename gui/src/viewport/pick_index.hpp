#pragma once
// Where the nodes and members of one model lie, in a uniform grid of cells in model space
// (metres), found once per model revision, so that the hover and click pickers look only at
// the few objects near the pointer instead of the whole model every frame. The pickers still
// measure every candidate on the frame's screen points, so they find what a walk over the
// whole model finds.

#include <cstdint>
#include <vector>

#include "core/src/model/records.hpp"

namespace quillbeam::gui {

class PickIndex {
public:
    // Finds the cells again unless they are those of this model object at this revision.
    void update(const core::Model& model);
    // Built for this model object at its present revision and size.
    bool serves(const core::Model& model) const;

    // Calls f(node place) for every node (its place among the model's nodes in ascending id)
    // with finite coordinates in a cell that the box [x0, x1] × [y0, y1] (m) touches, and
    // f(member) for every member whose cells it touches (a member may come more than once).
    template <typename F>
    void for_each_node_near(double x0, double y0, double x1, double y1, F&& f) const {
        for_each_cell(x0, y0, x1, y1, [&](std::size_t cell) {
            for (std::uint32_t k = node_starts_[cell]; k < node_starts_[cell + 1]; ++k) f(nodes_[k]);
        });
    }
    template <typename F>
    void for_each_member_near(double x0, double y0, double x1, double y1, F&& f) const {
        for (const core::Member* m : long_members_) f(*m);
        for_each_cell(x0, y0, x1, y1, [&](std::size_t cell) {
            for (std::uint32_t k = member_starts_[cell]; k < member_starts_[cell + 1]; ++k) f(*members_[k]);
        });
    }

private:
    template <typename F>
    void for_each_cell(double x0, double y0, double x1, double y1, F&& f) const {
        if (columns_ == 0 || !(x0 <= x1) || !(y0 <= y1)) return;
        const auto column = [&](double x) { return clamp_to((x - min_x_) / cell_, columns_); };
        const auto row = [&](double y) { return clamp_to((y - min_y_) / cell_, rows_); };
        if (x1 < min_x_ || y1 < min_y_ || x0 > min_x_ + cell_ * columns_ || y0 > min_y_ + cell_ * rows_) return;
        const std::size_t c0 = column(x0), c1 = column(x1), r0 = row(y0), r1 = row(y1);
        for (std::size_t r = r0; r <= r1; ++r)
            for (std::size_t c = c0; c <= c1; ++c) f(r * columns_ + c);
    }
    static std::size_t clamp_to(double v, std::size_t count) {
        if (!(v >= 0.0)) return 0;
        if (v >= static_cast<double>(count)) return count - 1;
        return static_cast<std::size_t>(v);
    }

    const core::Model* model_ = nullptr;
    std::uint64_t revision_ = 0;
    std::size_t node_count_ = 0, member_count_ = 0;
    bool built_ = false;
    double min_x_ = 0.0, min_y_ = 0.0, cell_ = 1.0;  // m
    std::size_t columns_ = 0, rows_ = 0;
    // Per cell (row by row) the range of its entries, then one past the last.
    std::vector<std::uint32_t> node_starts_, member_starts_;
    std::vector<std::uint32_t> nodes_;
    std::vector<const core::Member*> members_;
    std::vector<const core::Member*> long_members_;  // over too many cells to list in each
};

}  // namespace quillbeam::gui
