/*
 * Turns drawing options into usable values: a letter for the diagram kind and page sides forced
 * into a finite range.
 */
#include "report/src/svg/options.hpp"

#include <algorithm>
#include <cmath>

namespace quillbeam::report {

std::string_view diagram_letter(DiagramKind kind) {
    switch (kind) {
        case DiagramKind::axial: return "N";
        case DiagramKind::shear: return "V";
        case DiagramKind::moment: return "M";
        case DiagramKind::none: break;
    }
    return {};
}

double page_dimension(double value, double fallback, double minimum) {
    // Tested before the clamp, which would let NaN through and turn infinity into a limit; a width
    // of -5 becomes 240.
    if (!std::isfinite(value)) return fallback;
    return std::clamp(value, minimum, max_page_dimension);
}

double page_width(const SvgOptions& options) { return page_dimension(options.width, 1200.0, 240.0); }

double page_height(const SvgOptions& options) {
    return page_dimension(options.height, 850.0, 200.0);
}

}  // namespace quillbeam::report
