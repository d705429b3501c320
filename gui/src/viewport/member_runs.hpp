#pragma once
// Members that continue one another in a straight line through their shared nodes, found once
// per model revision, so that the canvas strokes a row of plain members of one look as one
// line. A straight line stroked in one piece covers the same pixels as the members' lines
// meeting end to end along it (the toolkit cuts a line's ends square, without a fringe), but
// hands over 4 vertices instead of 4 per member: a fitted grid of 20,000 members becomes a
// few hundred lines.

#include <cstdint>
#include <vector>

#include "core/src/model/records.hpp"

namespace quillbeam::gui {

struct MemberRuns {
    // One member of a run, walked from its start node to its end node, or the other way when
    // `reversed`.
    struct Step {
        const core::Member* member = nullptr;  // into the model the runs were found for
        core::Id id = 0;
        bool reversed = false;
    };

    const core::Model* model = nullptr;
    std::uint64_t revision = 0;
    std::size_t member_count = 0, node_count = 0;
    std::vector<Step> steps;            // the runs one after another
    std::vector<std::uint32_t> starts;  // where each run starts in `steps`, then steps.size()

    // Finds the runs again unless they are those of this model object at this revision.
    void update(const core::Model& model);

    std::size_t run_count() const { return starts.empty() ? 0 : starts.size() - 1; }
};

// The runs of `model`: every member appears in exactly one run, runs ordered by their
// smallest member id. Two members continue each other at a node when they lie on one straight
// line through it on opposite sides (directions opposite within 1e-9 rad) and neither has
// another such partner there; a member whose nodes are missing, not finite or coincide is a
// run of its own.
void find_member_runs(const core::Model& model, MemberRuns& runs);

}  // namespace quillbeam::gui
