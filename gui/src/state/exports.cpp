/*
 * Starts the export settings from what the canvas shows, leaving page size, labels and theme at
 * their defaults.
 */
#include "gui/src/state/exports.hpp"

namespace quillbeam::gui {

ExportSvgState default_svg_export(const CanvasState& canvas) {
    const ResultView& view = canvas.result_view;
    ExportSvgState state;
    // An absent diagram becomes 255, outside the codes 0 to 2.
    state.diagram = view.diagram ? static_cast<std::uint8_t>(*view.diagram) : export_no_diagram;
    state.loads = canvas.show_loads;
    state.deformed = view.show_deformed;
    state.reactions = view.show_reactions;
    return state;
}

}  // namespace quillbeam::gui
