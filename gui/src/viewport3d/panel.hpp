#pragma once
// The read-only 3D view of the central panel: the members extruded with their sections,
// undeformed or deformed by the shown static result, under the orbit camera, with the ground
// grid, the layers, the axis triad, the control strip, the caption block and the badges. It
// returns what the pointer did; the shell changes the selection from that. The model is never
// changed here; the view's settings live in `View3dState`.
//
// The scenes, the node positions and the caption depend only on the model, the shown result
// and the view's section settings: they are kept from frame to frame and rebuilt when one of
// those changes, so a steady frame builds nothing and allocates nothing. The drawing of the
// background, the grid, the solids and the layers depends besides only on the camera, the view
// rectangle, the hover, the selection, the style, the colours and the fonts: while none of them
// changes the view copies its last drawing into the frame instead of projecting and sorting
// again, and the hover pick is kept while the pointer and the camera stay.

#include <cstdint>
#include <map>
#include <optional>

#include "core/src/model/records.hpp"
#include "gui/src/foundation/settings.hpp"
#include "gui/src/state/editing.hpp"
#include "gui/src/state/result_selection.hpp"
#include "gui/src/state/view3d.hpp"
#include "gui/src/viewport3d/hover_pick.hpp"

namespace quillbeam::gui {

struct View3dInput {
    std::uint64_t document = 0;  // the open document's generation: revisions restart with each
    const ResultOverlay* overlay = nullptr;
    const core::Model* model = nullptr;
    const Selection* selection = nullptr;
    const std::map<core::Id, core::Rgb>* section_colors = nullptr;
    const std::map<core::Id, core::Id>* joint_through = nullptr;
    const Appearance* appearance = nullptr;  // the user's colours of both appearances
    bool show_member_labels = true;
    bool show_grid = true;
};

struct View3dResponse {
    HoverPick hover;  // nothing while dragging and over the control strip
    bool clicked = false;
    bool double_clicked = false;
    bool shift = false;
};

// Fills the space left in the current window.
View3dResponse view3d_panel(View3dState& state, const View3dInput& input);

// The automatic deformation scale of the last result asked for, measured once per result.
struct KeptDeformationScale {
    std::uint64_t document = 0;
    const analysis::CaseResult* result = nullptr;
    analysis::CaseRef source;
    std::uint64_t revision = 0;
    std::optional<double> scale;
};

// The deformation scale of the overlay: the manual factor or the automatic one of the shown
// result (kept in `kept` while the result of the document stays); none unless the overlay is a static result
// asking for the deformed shape and the scale is a finite number above 0.
std::optional<double> shown_deformation_scale(const ResultOverlay& overlay, std::uint64_t document,
                                              KeptDeformationScale& kept);

}  // namespace quillbeam::gui
