#pragma once
// The screen point of every node for one frame, computed once and shared by the painters,
// the pickers and the snap so that what is drawn and what is hit never disagree. The buffers
// are kept between frames and refilled, so a frame of an unchanged model allocates nothing.

#include <imgui.h>

#include <optional>
#include <vector>

#include "core/src/model/records.hpp"
#include "gui/src/state/views.hpp"

namespace quillbeam::gui {

struct CanvasRect;

class PickIndex;

struct NodeScreenPoints {
    CanvasView view;
    ImVec2 rect_min, rect_max;    // the canvas rectangle the points were worked out for
    std::vector<core::Id> ids;    // the model's node ids, ascending
    std::vector<ImVec2> points;   // per id; not usable (NaN) when the node is not drawable
    // Where the model's objects lie, for the pickers; none unless the canvas frame that built
    // the points set it for the same model (the pickers then walk the whole model).
    const PickIndex* index = nullptr;

    // Refills the lists from the model's nodes for this view and rectangle (without an index).
    void build(const core::Model& model, const CanvasView& view, const CanvasRect& rect);

    // The usable screen point of the node; null when the node is missing, not finite or not
    // usable on screen.
    const ImVec2* find(core::Id node_id) const;
    // The node's place in `ids` (and in a list built in the same walk over the model's nodes);
    // none when the model has no such node.
    std::optional<std::size_t> index_of(core::Id node_id) const;

    std::size_t size() const { return ids.size(); }
};

// The screen points of both ends of a member; false when either is not usable.
bool member_screen_ends(const NodeScreenPoints& points, const core::Member& member, ImVec2& a,
                        ImVec2& b);

}  // namespace quillbeam::gui
