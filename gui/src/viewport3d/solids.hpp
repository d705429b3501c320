#pragma once
// What the 3D view puts into its depth-sorted list each frame: the undeformed ghost as faint
// edge lines, the member solids in the chosen render style with their highlight, and the
// support symbols at their nodes.

#include <map>
#include <span>
#include <vector>

#include "core/src/model/records.hpp"
#include "gui/src/foundation/theme/canvas_palette.hpp"
#include "gui/src/state/editing.hpp"
#include "gui/src/state/view3d.hpp"
#include "gui/src/viewport3d/hover_pick.hpp"
#include "gui/src/viewport3d/member_chains.hpp"
#include "gui/src/viewport3d/painter.hpp"
#include "gui/src/viewport3d/scene.hpp"

namespace quillbeam::gui {

struct SolidsInput {
    const Scene3d* ghost = nullptr;  // the undeformed scene behind a deformed shape, or none
    const Scene3d* scene = nullptr;
    // Balls about the solids (`mesh_bounds`), one per member of the ghost and of the scene, kept
    // with the scenes; none where they are not given.
    std::span<const Sphere3> ghost_bounds;
    std::span<const Sphere3> scene_bounds;
    // The members of the ghost and of the scene in chain order (`member_chains`), so that thin
    // solids that follow each other make one line; scene order where they are not given.
    std::span<const ChainLink> ghost_chains;
    std::span<const ChainLink> scene_chains;
    const core::Model* model = nullptr;
    std::span<const SupportMesh> supports;  // support_symbols of the frame
    const std::map<core::Id, core::Rgb>* section_colors = nullptr;
    const Selection* selection = nullptr;
    HoverPick hover;
    double diagonal = 0.0;  // D, m: the frame box's diagonal
    RenderStyle style = RenderStyle::shaded_with_edges;
    const CanvasPalette* palette = nullptr;
    bool dark = false;
};

// The frames colour at 28 % (every channel, alpha included).
Color ghost_color(const CanvasPalette& palette);
// The grey of members whose section has no display colour.
Color neutral_member_color(bool dark);

// The symbol of every support whose node has a drawn position, in ascending node id, sized
// max(0.03 · D, 1.5 × the largest drawn radius of the scene's members). Block supports alike
// (`block_symbol`) in a straight row along their U axis whose blocks overlap are drawn as one
// symbol stretched over the row (`support_mesh` with a stretch), in the place of the row's
// lowest node id, in rows of at most D / 40.
std::vector<SupportMesh> support_symbols(const core::Model& model, const std::map<core::Id, Vec3>& node_positions,
                                         const Scene3d& scene, double diagonal);

// `mesh_bounds` of every solid member of the scene, by scene member (radius −1 for the others).
void solid_bounds(const Scene3d& scene, std::vector<Sphere3>& out);

// The solid of the scene's member at index i with its highlight, as push_frame_solids pushes
// it, walked from its last station when `reversed`; nothing for a member drawn as a centre line.
void push_member_solid(DrawList3d& list, const SolidsInput& in, std::size_t i, bool reversed = false);

// Ghost, members in chain order (else scene order), then the supports.
void push_frame_solids(DrawList3d& list, const SolidsInput& in);

}  // namespace quillbeam::gui
