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

// The springs and the symbol of the support at screen point `at`, appended to `out`; without
// `ground`, the symbol's ground line and hatches are left out.
void add_support_shapes(std::vector<Shape>& out, const core::Support& support, ImVec2 at, Color color,
                        bool ground = true);

// The shapes of the supports drawn in the last frames, kept at the origin and moved into place
// when painted, so that an unchanged support costs no allocation. Entries follow the order in
// which the frame draws the supports and are rebuilt where the support or its colour changed.
class SupportShapeCache {
public:
    void begin_frame() { next_ = 0; }
    // Paints the support at `at` in `color`: springs, symbol, then the label at (10, 7) px
    // below-right of the node, 10 px text without a chip.
    void draw(const Painter& painter, core::Id node_id, const core::Support& support, ImVec2 at,
              Color color, bool ground = true);

private:
    struct Entry {
        bool built = false;
        core::Id node_id = 0;
        core::Support support;
        Color color;
        bool ground = true;
        std::vector<Shape> shapes;  // at the origin
        std::optional<std::string> label;
    };
    std::vector<Entry> entries_;
    std::size_t next_ = 0;
};

// A support where the frame paints it: at screen point `at`, in `color`.
struct PlacedSupport {
    core::Id node_id = 0;
    const core::Support* support = nullptr;
    ImVec2 at;
    Color color;
};

// The supports of a frame, painted in the order placed. A row of supports of one glyph (not
// Custom), angle and colour, without springs, one after another on one ground line (their
// nodes within 0.25 px of it) and closer than 32/7 px (one symbol's hatch pitch, so that the
// row's hatches are denser than one symbol's), costs geometry by its length, not its count:
// its ground lines are painted as one, and the strip that lies 16 px within both its ends,
// where hatches of 7 supports a pitch or more overlap, is filled in the colour moved towards
// `background` by the share of it no hatch reaches, when that share is below 15 %; the
// supports whose hatches reach beyond the strip are painted whole, the others without
// their ground. `placed` is filled by the caller; the storage is kept.
class SupportRows {
public:
    std::vector<PlacedSupport> placed;
    // Without `packed`, every support is painted whole on its own.
    void paint(const Painter& painter, Color background, SupportShapeCache& cache, bool packed = true);

private:
    bool paint_row(const Painter& painter, std::size_t first, std::size_t end, const SymbolGround& ground,
                   ImVec2 along, Color background, SupportShapeCache& cache);
    std::vector<std::uint8_t> covered;  // per quarter pixel of the strip, whether a hatch reaches it
};

}  // namespace quillbeam::gui
