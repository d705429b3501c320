#pragma once
// The scene's members ordered into chains that run on through their nodes: at a node with two
// member ends those two continue each other, at a node with more the ends that leave it in
// opposite directions do (a beam through a column line, a column through a floor). Walking a
// chain, each member's centre line starts where the last one's ended, so members of a few
// pixels drawn alike can be handed over as one line (`push_frame_solids`).

#include <cstdint>
#include <vector>

#include "core/src/model/records.hpp"
#include "gui/src/viewport3d/scene.hpp"

namespace quillbeam::gui {

struct ChainLink {
    std::uint32_t member = 0;  // index into the scene's members
    bool reversed = false;     // walked from its last station to its first
    bool starts = false;       // the first member of its chain
    friend bool operator==(const ChainLink&, const ChainLink&) = default;
};

// Every scene member once, chain after chain; a chain starts at a member that nothing continues
// backwards (its lowest scene index when the chain closes on itself), and chains come in the
// scene order of the members they were found from. Which ends continue each other is decided
// from the model's nodes, the same for the undeformed and the deformed scene; a member whose
// model member or nodes are missing stands alone. `out` is reused.
void member_chains(const core::Model& model, const Scene3d& scene, std::vector<ChainLink>& out);

}  // namespace quillbeam::gui
