#pragma once
// The buffers one canvas frame fills and the next one refills, kept so that a frame of an
// unchanged model allocates nothing.

#include <cstdint>
#include <string>
#include <vector>

#include "gui/src/foundation/i18n/mod.hpp"
#include "gui/src/viewport/case_loads.hpp"
#include "gui/src/viewport/dimensions.hpp"
#include "gui/src/viewport/labels.hpp"
#include "gui/src/viewport/member_runs.hpp"
#include "gui/src/viewport/pick_index.hpp"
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

struct CanvasScratch {
    NodeScreenPoints points;
    MemberRuns runs;
    PickIndex picks;
    LabelBuffers labels;
    SupportShapeCache supports;
    DimensionBuffers dimensions;
    CaseLoadLayout loads;
    LoadCaptionCache load_caption;
    ResultOverlayBuffers results;
    SummaryText summary;
    std::string caption;       // the caption's lines before they are joined
    std::string caption_line;  // … and after
};

}  // namespace quillbeam::gui
