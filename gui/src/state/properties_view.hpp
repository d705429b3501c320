#pragma once
// The properties panel's view choices, held by the application object for the whole run and
// never saved. (Which member load's editor is open is the toolkit's per-widget memory.)

#include "gui/src/state/analysis.hpp"
#include "gui/src/state/highlights_deck.hpp"
#include "gui/src/state/inspector_notice.hpp"

namespace quillbeam::gui {

struct InspectorState {
    HighlightsDeck highlights;  // the Highlights card; kept when another project opens
    InspectorNotice notice;     // the refused edit's line under a selection summary
    KeptAutoScale auto_scale;   // of the result the Results view card shows
};

}  // namespace quillbeam::gui
