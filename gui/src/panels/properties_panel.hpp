#pragma once
// The inspector, the content of the window's right-hand panel: a scrolling stack of cards by
// stage (Results: Highlights, Results view, Properties; the other stages: Properties and Load
// case), the Properties card holding the summary of the selection. Edits reach the model in
// the frame they are made; the panel answers whether the user asked to run the analysis.

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>

#include "analysis/src/run.hpp"
#include "core/src/model/queries.hpp"
#include "core/src/model/records.hpp"
#include "core/src/units/mod.hpp"
#include "gui/src/foundation/messages.hpp"
#include "gui/src/state/analysis.hpp"
#include "gui/src/state/editing.hpp"
#include "gui/src/state/highlights_deck.hpp"
#include "gui/src/state/inspector_notice.hpp"
#include "gui/src/state/result_view.hpp"
#include "gui/src/state/views.hpp"

namespace quillbeam::gui {

// The inspector's view of the application object, built by the shell for one frame; every
// reference points into the application object, which owns the data.
struct InspectorContext {
    std::optional<double> auto_scale;  // of the shown result; for the Results view card
    core::Model& model;
    const core::DisplayUnits& units;
    Selection& selection;  // split parts are selected; a clicked member load is focused
    ToolState& tools;  // its current load case
    MessagesLog& messages;
    InspectorNotice& notice;
    ResultView& result_view;
    core::Vec2& grid_origin;  // m, of the 2D view's snapping grid
    HighlightsDeck& deck;
    std::map<core::Id, core::Id>& joint_through;  // the project's: node id → member id
    std::set<core::ResultPin>& pinned;             // the project's pinned results
    const analysis::CaseResult* shown = nullptr;   // shown_result
    // Present only when the stored outcome holds results of the current model revision.
    const analysis::AnalysisResults* current = nullptr;
    Stage stage = Stage::geometry;
    AnalysisStatus status = AnalysisStatus::not_run;
    bool keep_stale_while_solving = false;
    std::uint64_t generation = 0;  // of the document, for the cached highlights
};

// The panel's scroll area with the cards; true when the user asked to run the analysis.
bool inspector_panel(InspectorContext& context);
// The cards by stage; the run request of the Results view card or of the Properties card.
bool inspector_tabs(InspectorContext& context);
// The body of the Properties card for the selection's items (nodes first, ascending ids).
bool selection_summary(InspectorContext& context, std::span<const SelectionItem> items);

// "section · material" of a member profile, "missing" for either when the model lacks it.
std::string profile_summary(const core::Model& model, const core::MemberProfile& profile);

}  // namespace quillbeam::gui
