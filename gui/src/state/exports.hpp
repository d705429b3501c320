#pragma once
// What the Export SVG and Export report windows hold while they are open, and what the shell
// works out for them each frame. A closed window keeps nothing; opening one starts from the
// defaults.

#include <cstddef>
#include <cstdint>
#include <optional>

#include "gui/src/state/views.hpp"

namespace quillbeam::gui {

inline constexpr std::uint8_t export_no_diagram = 255;  // `diagram` of a drawing without one
inline constexpr std::uint8_t export_theme_color = 0;
inline constexpr std::uint8_t export_theme_print = 1;

inline constexpr double export_min_width = 240.0;  // px
inline constexpr double export_min_height = 200.0;  // px
inline constexpr double export_max_page = 10000.0;  // px, either side

struct ExportSvgState {
    double width = 1200.0;  // px
    double height = 850.0;  // px
    std::uint8_t diagram = export_no_diagram;  // 0 N, 1 V, 2 M, 255 none
    bool labels = true;
    bool loads = true;
    bool deformed = false;
    bool reactions = false;
    std::uint8_t theme = export_theme_color;  // 0 colour, 1 print

    friend bool operator==(const ExportSvgState&, const ExportSvgState&) = default;
};

struct ExportReportState {
    bool include_figures = true;
    std::uint8_t theme = export_theme_color;  // of the drawings: 0 colour, 1 print
    bool include_buckling = true;

    friend bool operator==(const ExportReportState&, const ExportReportState&) = default;
};

// The Export SVG window's state when it opens: page 1200 × 850 px, labels on, and the
// diagram, loads, deformed shape and reactions as the canvas shows them.
ExportSvgState default_svg_export(const CanvasState& canvas);

// The buckling mode the Results tab shows of a buckling result of the present revision.
struct ShownBucklingMode {
    std::size_t index = 0;  // counts from 0
    double alpha_cr = 0.0;
};

// Read-only facts of the Export SVG window, worked out by the shell each frame.
struct SvgExportFacts {
    std::optional<ShownBucklingMode> buckling_mode;
    bool combination_source = false;  // the shown result stands for a load combination
    bool current_result = false;      // a result of the present revision is shown
};

// Read-only facts of the Export report window.
struct ReportExportFacts {
    bool results_current = false;   // the stored outcome is a success of the present revision
    bool buckling_current = false;  // a buckling result of the present revision exists
};

// What an export window answers in one frame.
struct ExportWindowAnswer {
    bool confirmed = false;  // Confirm was pressed
    bool open = true;        // false once Cancel (or the title bar's close) was pressed
};

}  // namespace quillbeam::gui
