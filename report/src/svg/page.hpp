#pragma once
// The page of a drawing: page points, the mapping of model coordinates (m, y up) onto the
// page (px, y down) and the fit of the model into the usable area.
//
// The page keeps a margin of 40 px on every side; a title block takes a further 94 px at
// the bottom of the usable area when it is reserved.

#include <cstdint>
#include <optional>

#include "core/src/model/queries.hpp"

namespace quillbeam::report {

// A point or direction on the page, px, x to the right and y downwards.
struct PagePoint {
    double x = 0.0;
    double y = 0.0;
    friend bool operator==(const PagePoint&, const PagePoint&) = default;
};

constexpr PagePoint operator+(PagePoint a, PagePoint b) { return {a.x + b.x, a.y + b.y}; }
constexpr PagePoint operator-(PagePoint a, PagePoint b) { return {a.x - b.x, a.y - b.y}; }
constexpr PagePoint operator*(double k, PagePoint a) { return {k * a.x, k * a.y}; }

inline constexpr double page_margin = 40.0;        // px on every side
inline constexpr double title_block_height = 94.0;  // px reserved below the drawing

// A model point (X, Y) is drawn at (page_centre_x + scale·(X − centre_x),
// page_centre_y − scale·(Y − centre_y)).
struct PageTransform {
    double centre_x = 0.0;  // model point drawn at the page centre, m
    double centre_y = 0.0;
    double page_centre_x = 0.0;  // px
    double page_centre_y = 0.0;
    double width = 0.0;  // page size, px
    double height = 0.0;
    double scale = 1.0;  // px per m

    friend bool operator==(const PageTransform&, const PageTransform&) = default;
};

PagePoint to_page(const PageTransform& transform, double x, double y);
PagePoint to_page(const PageTransform& transform, core::Vec2 point);

// The page transform with the two extents of the model: the fit extent F (the larger side
// of the node box, at least 1e-6 m; 10 without a finite node) and the model extent E, the
// length that diagram heights and the automatic deformation scale refer to (F, or 1 without
// a finite node).
struct PageFit {
    PageTransform transform;
    double fit_extent = 10.0;   // m
    double model_extent = 1.0;  // m
};

// The fit of `bounds` (the box of the finite nodes) onto a page of `width` × `height` px,
// `reserved` px being kept below the usable area for the title block (0 or 94). Without a
// box the model is drawn around (5, 5) as if it were 10 m square.
PageFit fit_page(const std::optional<core::Bounds>& bounds, double width, double height,
                 double reserved);

// fit_page with the title block reserved.
PageTransform page_transform(const std::optional<core::Bounds>& bounds, double width,
                             double height);

// The page height at which the fitted model fills a page of `width` px as wide as it is
// high in scale: max(width − 80, 1)·(max(dy, 0.05F) + 0.3F) / (max(dx, 0.05F) + 0.3F) + 80,
// plus 94 with the title block, within minimum … maximum; the maximum without a box or for
// a height that is not finite. Limits given the wrong way round are taken in order.
double fitted_page_height(const std::optional<core::Bounds>& bounds, double width,
                          bool title_block, double minimum, double maximum);

// The model direction (dx, dy) as a unit page direction (dx, −dy)/length; (0, 0) when a
// component is not finite or the length is 0 or not finite.
PagePoint page_direction(double dx, double dy);

}  // namespace quillbeam::report
