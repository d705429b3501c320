#pragma once
// Nodal loads on the canvas: a force as one resultant arrow or as its x and y component
// arrows, each 42 px long and ending 4 px short of the node, and a moment as the moment
// symbol around the node; every part labelled with its magnitude (the arrow shows the sense).

#include <imgui.h>

#include <array>
#include <cstdint>
#include <string>

#include "core/src/model/records.hpp"
#include "core/src/units/mod.hpp"
#include "gui/src/foundation/settings.hpp"
#include "gui/src/viewport/load_arrows.hpp"
#include "gui/src/viewport/pen.hpp"

namespace quillbeam::gui {

// What is drawn of one nodal load at a node's screen point; the picker reads the same.
struct NodalLoadFigure {
    core::Id load_id = 0;
    ImVec2 node;
    std::uint8_t arrow_count = 0;
    std::array<LoadArrow, 2> arrows{};
    std::array<double, 2> forces{};  // N, the magnitude each arrow stands for
    bool moment = false;             // mz finite and not zero
    double mz = 0.0;                 // N·m, counter-clockwise positive
};

// Resultant: one arrow when |(fx, fy)| is positive and finite. Components: an arrow for fx,
// then one for fy, each when positive and finite in magnitude.
NodalLoadFigure nodal_load_figure(ImVec2 node, const core::NodalLoad& load, NodalLoadDisplay display);

// The figure, then (when `labels`) its labels: each force beyond its arrow's tail in the force
// unit, the moment at 22 px right and 18 px above the node in the moment unit, both with 2
// decimals; `first` offers them ahead of the rest (a hovered load). `text` is working room
// kept by the caller.
void paint_nodal_load(const CanvasPen& pen, const NodalLoadFigure& figure, const core::DisplayUnits& units,
                      std::string& text, bool labels = true, bool first = false);
// The labels alone, as paint_nodal_load paints or offers them (the forces' in runs of nodal
// loads along their row or column).
void offer_nodal_load_labels(const CanvasPen& pen, const NodalLoadFigure& figure, const core::DisplayUnits& units,
                             std::string& text, bool first = false);

// Nodal loads painted one after another, where those of one force arrow each (no moment) of
// one text follow one another moved across their arrow, along a screen axis, by no more than
// the shaft's width (the wind loads of a column of storeys seen whole, which cannot be told
// apart): such a row costs geometry by its length, not its count. Its arrows are painted as
// their union, its labels as the union of their chips with the last two labels over it.
class NodalLoadRow {
public:
    NodalLoadRow(const core::DisplayUnits& units, std::string& text) : units_(units), text_(text) {}
    NodalLoadRow(const NodalLoadRow&) = delete;
    NodalLoadRow& operator=(const NodalLoadRow&) = delete;
    ~NodalLoadRow() { flush(); }

    // Paints what is held first unless the figure continues it in the same pen.
    // With a painter that places texts the figure's labels are offered at once, and a row is
    // its arrows alone.
    void add(const CanvasPen& pen, const NodalLoadFigure& figure, bool first = false);
    void flush();

private:
    bool continues(const CanvasPen& pen, const NodalLoadFigure& figure) const;

    const core::DisplayUnits& units_;
    std::string& text_;
    CanvasPen pen_;
    NodalLoadFigure first_, last_;
    std::size_t count_ = 0;
};

// One nodal load at the node's screen point (also the tool preview's ghost).
void draw_nodal_load(const CanvasPen& pen, ImVec2 node, const core::NodalLoad& load,
                     const core::DisplayUnits& units, NodalLoadDisplay display);

}  // namespace quillbeam::gui
