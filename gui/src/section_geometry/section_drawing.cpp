/*
 * Builds the finished drawing of a section, or none. section_drawing validates first, takes either
 * a simple shape's outline or the parts merged by built_up_drawing, turns the result if asked, and
 * only then sets the centroid supplied by core. The turn needs a drawing centred on x = 0 with its
 * bottom on y = 0, which built_up_drawing restores after the parts were placed at their offsets. A
 * last check rejects results that are not finite.
 */
#include "gui/src/section_geometry/section_drawing.hpp"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "core/src/model/section.hpp"
#include "core/src/model/validate_sections.hpp"
#include "gui/src/section_geometry/placement.hpp"

namespace quillbeam::gui {

namespace {

std::optional<SectionDrawing> built_up_drawing(const core::BuiltUpShape& shape) {
    // front() below needs at least one part.
    if (shape.parts.empty()) return std::nullopt;
    std::vector<SectionDrawing> placed;
    placed.reserve(shape.parts.size());
    for (const core::SectionPart& part : shape.parts) {
        std::optional<SectionDrawing> d = placed_part_outline(part);
        if (!d) return std::nullopt;
        placed.push_back(std::move(*d));
    }

    // Union box; std::fmin and std::fmax ignore a NaN operand.
    SectionPoint lo = placed.front().bounds_min, hi = placed.front().bounds_max;
    for (const SectionDrawing& d : placed) {
        lo = {std::fmin(lo.x, d.bounds_min.x), std::fmin(lo.y, d.bounds_min.y)};
        hi = {std::fmax(hi.x, d.bounds_max.x), std::fmax(hi.y, d.bounds_max.y)};
    }
    const double width = hi.x - lo.x, height = hi.y - lo.y;

    SectionDrawing whole;
    std::vector<core::Id> materials;  // distinct part materials in order of appearance
    for (std::size_t i = 0; i < placed.size(); ++i) {
        std::uint64_t slot = 0;
        // Parts with no material, A, B and A get the slots 0, 1, 2 and 1. `placed` and
        // `shape.parts` share indices because a part without outline has already ended the
        // function.
        if (const auto& m = shape.parts[i].material_id) {
            auto it = std::find(materials.begin(), materials.end(), *m);
            if (it == materials.end()) it = materials.insert(materials.end(), *m);
            slot = 1 + static_cast<std::uint64_t>(it - materials.begin());
        }
        // Re-based so that the whole is centred on x = 0 with its bottom on y = 0.
        SectionDrawing d = translate_drawing(std::move(placed[i]), -lo.x - width / 2, -lo.y);
        whole.rings.insert(whole.rings.end(), d.rings.begin(), d.rings.end());
        whole.fill_slots.insert(whole.fill_slots.end(), d.fills.size(), slot);
        whole.fills.insert(whole.fills.end(), d.fills.begin(), d.fills.end());
    }
    whole.dimensions = {
        DimensionMark{"b", {-width / 2, 0.0}, {width / 2, 0.0}, width, DimensionSide::below, 0},
        DimensionMark{"h", {width / 2, 0.0}, {width / 2, height}, height, DimensionSide::right, 0}};
    whole.bounds_min = {-width / 2, 0.0};
    whole.bounds_max = {width / 2, height};
    // Only the box centre; section_drawing overwrites it with core's centroid.
    whole.centroid = {0.0, height / 2};
    return whole;
}

}  // namespace

bool any_non_finite_point(std::span<const SectionPoint> points) {
    return std::any_of(points.begin(), points.end(), [](const SectionPoint& p) {
        return !std::isfinite(p.x) || !std::isfinite(p.y);
    });
}

std::optional<SectionDrawing> section_drawing(const core::Section& section) {
    if (core::validate_section(section)) return std::nullopt;
    std::optional<SectionDrawing> drawing =
        std::holds_alternative<core::BuiltUpShape>(section.shape)
            ? built_up_drawing(std::get<core::BuiltUpShape>(section.shape))
            : shape_outline(section.shape);
    if (!drawing) return std::nullopt;
    if (section.rotated_90) drawing = rotate_drawing_quarter(std::move(*drawing));

    const std::optional<double> height = core::section_centroid_height(section);
    const std::optional<double> offset = core::section_centroid_offset(section);
    if (!height || !offset) return std::nullopt;
    // The offset is added to the left edge of the box, so the box must already be the turned one.
    // A 0.2 by 0.4 section, turned, has its left edge at −0.2, and an offset of 0.2 gives x = 0.
    drawing->centroid = {drawing->bounds_min.x + *offset, *height};

    const SectionPoint corners[] = {drawing->bounds_min, drawing->bounds_max};
    if (any_non_finite_point(corners)) return std::nullopt;
    // The box alone is not enough: a built-up section's union skips NaN operands and can be finite
    // although one part has NaN points.
    for (const PointList& ring : drawing->rings) {
        if (any_non_finite_point(ring)) return std::nullopt;
    }
    return drawing;
}

}  // namespace quillbeam::gui
