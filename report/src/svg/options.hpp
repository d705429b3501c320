#pragma once
// What one SVG drawing shows, and the page size it is drawn on.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/src/model/records.hpp"

namespace quillbeam::report {

// The internal-force diagram of a drawing.
enum class DiagramKind : std::uint8_t {
    axial = 0,   // N
    shear = 1,   // V
    moment = 2,  // M
    none = 255,
};

// "N", "V" or "M"; empty for none.
std::string_view diagram_letter(DiagramKind kind);

struct SvgOptions {
    std::optional<core::Id> loads;  // load case whose loads are drawn
    // Factor on displacements in the deformed shape; used when finite and > 0, else the
    // automatic scale.
    std::optional<double> deformation_scale;
    std::string title;
    std::string subtitle;
    double width = 1200.0;  // px; 1200 when not finite, else 240 … 100000
    double height = 850.0;  // px; 850 when not finite, else 200 … 100000
    // Drawn height of the largest diagram ordinate as a fraction of the model extent; 0.1
    // when not finite or not greater than 0.
    double diagram_scale = 0.1;
    bool print_theme = false;
    bool labels = true;  // node and member names
    bool deformed = false;
    bool reactions = false;
    bool title_block = true;  // also reserves its height in the fit
    DiagramKind diagram = DiagramKind::none;
};

inline constexpr double max_page_dimension = 100000.0;  // px

// `fallback` when `value` is not finite, else `value` within minimum … 100000.
double page_dimension(double value, double fallback, double minimum);
double page_width(const SvgOptions& options);   // page_dimension(width, 1200, 240)
double page_height(const SvgOptions& options);  // page_dimension(height, 850, 200)

}  // namespace quillbeam::report
