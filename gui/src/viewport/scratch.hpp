#pragma once
// The buffers one canvas frame fills and the next one refills, kept so that a frame of an
// unchanged model allocates nothing.

#include <cstdint>
#include <string>
#include <vector>

#include "gui/src/foundation/i18n/mod.hpp"
#include "gui/src/viewport/canvas_picture.hpp"
#include "gui/src/viewport/case_loads.hpp"
#include "gui/src/viewport/dimensions.hpp"
#include "gui/src/viewport/disc_union.hpp"
#include "gui/src/viewport/labels.hpp"
#include "gui/src/viewport/member_runs.hpp"
#include "gui/src/viewport/pick_index.hpp"
#include "gui/src/viewport/pixel_marks.hpp"
#include "gui/src/viewport/picture_store.hpp"
#include "gui/src/viewport/result_overlay.hpp"
#include "gui/src/viewport/screen_points.hpp"
#include "gui/src/viewport/supports.hpp"

namespace quillbeam::gui {

// The model summary of the caption, made again only when a count or the language changed.
struct SummaryText {
    UiLanguage language = UiLanguage::none;
    std::size_t nodes = 0, members = 0, undrawn_nodes = 0, undrawn_members = 0;
    std::string text;
};

// The inputs of the frame's screen points and load layout: while they stay, a frame that
// reuses the canvas's picture keeps both.
struct CanvasLayoutKey {
    std::uint64_t document = 0;
    const core::Model* model = nullptr;
    std::uint64_t revision = 0;
    std::size_t nodes = 0, members = 0, nodal_loads = 0, member_loads = 0;
    CanvasView view;
    float rect[4] = {};  // min x, min y, max x, max y, px
    const core::LoadCase* load_case = nullptr;
    NodalLoadDisplay display = NodalLoadDisplay::resultant;
    friend bool operator==(const CanvasLayoutKey&, const CanvasLayoutKey&) = default;
};

// The picture the store holds for the canvas, what it shows, and the list it is painted in.
struct KeptCanvasPicture {
    std::optional<CanvasPictureKey> key;  // none: the store holds nothing this canvas can reuse
    std::uint64_t serial = 0;
    bool failed = false;  // the store could make no image: paint straight into the window
    PictureList list;
};

struct CanvasScratch {
    NodeScreenPoints points;
    MemberRuns runs;
    PickIndex picks;
    LabelBuffers labels;
    TextPlacement texts;  // every text of the picture, placed
    SupportShapeCache supports;
    SupportRows support_rows;
    PixelMarks node_marks;  // the pixels that hold a plain node's disc
    DiscUnion node_discs;
    DimensionBuffers dimensions;
    CaseLoadLayout loads;
    CoverMask cover;  // what the bands of the loads cover
    LoadCaptionCache load_caption;
    ResultOverlayBuffers results;
    SummaryText summary;
    std::string caption;       // the caption's lines before they are joined
    std::string caption_line;  // … and after
    std::optional<CanvasLayoutKey> layout;
    KeptCanvasPicture picture;
    SupportShapeCache hover_support;  // the hovered node's support, over the picture
};

}  // namespace quillbeam::gui
