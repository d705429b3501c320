#pragma once
// A support as the canvas draws it at its node: the springs underneath, then the symbol of
// its rigid restraints, then the names of the restrained directions of a custom set.

#include <imgui.h>

#include <optional>
#include <string>
#include <vector>

#include "core/src/model/records.hpp"
#include "gui/src/foundation/theme/color.hpp"
#include "gui/src/viewport/pen.hpp"
#include "gui/src/viewport/support_symbol.hpp"

namespace quillbeam::gui {

// None for the four named glyphs; for Custom the restrained directions "ux", "uy", "rz" in
// this order joined by single blanks, or `canvas-support-free` when none is restrained.
std::optional<std::string> support_dof_label(const SupportGlyph& glyph);

// The springs and the symbol of the support at screen point `at`, appended to `out`.
void add_support_shapes(std::vector<Shape>& out, const core::Support& support, ImVec2 at, Color color);

// The shapes of the supports drawn in the last frames, kept at the origin and moved into place
// when painted, so that an unchanged support costs no allocation. Entries follow the order in
// which the frame draws the supports and are rebuilt where the support or its colour changed.
class SupportShapeCache {
public:
    void begin_frame() { next_ = 0; }
    // Paints the support at `at` in `color`: springs, symbol, then the label at (10, 7) px
    // below-right of the node, 10 px text without a chip.
    void draw(const Painter& painter, core::Id node_id, const core::Support& support, ImVec2 at,
              Color color);

private:
    struct Entry {
        bool built = false;
        core::Id node_id = 0;
        core::Support support;
        Color color;
        std::vector<Shape> shapes;  // at the origin
        std::optional<std::string> label;
    };
    std::vector<Entry> entries_;
    std::size_t next_ = 0;
};

}  // namespace quillbeam::gui
