#pragma once
// The reactions of one node as the result overlay paints them, and rows of such nodes that
// cannot be told apart on screen (the fixed supports along the ground of a large frame seen
// whole) painted as the marks they make, at a cost by their length rather than their count.

#include <imgui.h>
#include <imgui_internal.h>

#include <array>
#include <cfloat>
#include <cstdint>
#include <string>

#include "core/src/units/mod.hpp"
#include "gui/src/viewport/load_arrows.hpp"
#include "gui/src/viewport/pen.hpp"

namespace quillbeam::gui {

// One force component: its arrow (painted tail → tip), its label's spot and its magnitude, N.
struct ReactionArrow {
    LoadArrow arrow;
    LabelSpot spot;
    double force = 0.0;
};

struct ReactionFigure {
    ImVec2 node;
    std::uint8_t arrow_count = 0;
    std::array<ReactionArrow, 2> arrows{};
    bool moment = false;  // the moment symbol about the node, its label 22 px left of and 18 px below it
    double mz = 0.0;      // N·m, counter-clockwise positive
};

// Figures painted one after another, where each is the one before (the same arrows, the same
// senses) moved along a screen axis by no more than half a pixel over the arrows' shaft width, always the same
// way: the arrows of each component painted as their union (draw_arrow_stack), the moment
// symbols as their sweep, each component's labels as the union of their chips, under the
// marks or over them as the labels painted one by one lie, with the last two labels on top
// (which the marks after them reach by under a pixel). Anything else is painted
// figure by figure, arrows and their labels first, then the moment, as one figure on its own.
// With a painter that places its texts, every figure's labels are offered as they come (in
// runs of reactions along a row) and the rows are their marks alone.
class ReactionRow {
public:
    ReactionRow(const CanvasPen& pen, const core::DisplayUnits& units, std::string& text)
        : pen_(pen), units_(units), text_(text) {}
    ReactionRow(const ReactionRow&) = delete;
    ReactionRow& operator=(const ReactionRow&) = delete;
    ~ReactionRow() { flush(); }

    // Paints what is held first unless the figure continues it.
    void add(const ReactionFigure& figure);
    void flush();

private:
    static constexpr std::size_t parts = 3;  // the two arrows' labels, the moment's

    // A figure with the chips of its labels (empty where it has no such part) and the box of
    // each part's marks, px.
    struct Held {
        ReactionFigure figure;
        std::array<ImRect, parts> chips{}, marks{};
    };

    Held held(const ReactionFigure& figure);
    bool continues(const Held& next) const;
    // Narrows which way each part's chips may lie to the marks; false where neither is left,
    // or where the figure's labels lie under its own later marks.
    bool orders(const Held& next, std::array<bool, parts>& under, std::array<bool, parts>& over, bool in_row) const;
    std::string_view label(const ReactionFigure& figure, std::size_t part);
    void paint_alone(const ReactionFigure& figure);
    // The figure's labels, to the painter's placement.
    void offer_labels(const ReactionFigure& figure);

    CanvasPen pen_;
    const core::DisplayUnits& units_;
    std::string& text_;
    Held first_, before_last_, last_;
    static inline const ImRect nothing{ImVec2(FLT_MAX, FLT_MAX), ImVec2(-FLT_MAX, -FLT_MAX)};
    std::array<ImRect, parts> layer_chips_{nothing, nothing, nothing};  // the chips in layers_
    ImRect row_marks_ = nothing;                                          // the marks of the row
    std::array<ChipLayers, parts> layers_{};  // each part's chips under the last two labels
    // Whether each part's chips under the last two may be painted under all the row's marks
    // (none lies over an earlier mark), or over them (none lies under a later mark).
    std::array<bool, parts> under_{}, over_{};
    bool alone_ = false;  // the first figure's labels lie under its own later marks
    std::size_t count_ = 0;
};

}  // namespace quillbeam::gui
