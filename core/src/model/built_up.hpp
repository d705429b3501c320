#pragma once
// Built-up sections: placing the parts in section coordinates, the geometric properties of
// the whole, the constants with each part weighted by its own material, and the arranging of
// parts relative to each other (the stacking commands of the section editor).
//
// Section coordinates: x to the right, y up, m; the origin is wherever the parts put it. A
// part's offset is the centre of its bounding box after it has been turned and mirrored.
// Placing a part applies, in this order: rotated_90 (a quarter turn counter-clockwise),
// flipped_y (mirror top to bottom), flipped_x (mirror left to right). Mirroring changes
// neither area nor second moments (products of inertia are not kept).

#include <cstddef>
#include <expected>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "core/src/model/records.hpp"
#include "core/src/model/section.hpp"

namespace quillbeam::core {

struct PartBox {
    double min_x = 0.0;
    double min_y = 0.0;
    double max_x = 0.0;
    double max_y = 0.0;
    friend bool operator==(const PartBox&, const PartBox&) = default;
};

// One part's share in the material-weighted constants, for bending in the member plane.
struct PartContribution {
    Material material;
    double area = 0.0;        // A, m²
    double position = 0.0;    // p: centroid coordinate along the member plane's vertical, m
    double inertia = 0.0;     // own I for in-plane bending, m⁴
    double shear_area = 0.0;  // As for in-plane bending, m²; NaN when the part has none
};

enum class PartPlacement : std::uint8_t {
    stack_top = 0,
    stack_bottom = 1,
    place_left = 2,
    place_right = 3,
    center_x = 4,
};

// The part's shape properties after turning and mirroring; the extents describe the part's
// own bounding box.
SectionProperties part_properties(const SectionPart& part);
// Placed (width, height), or (NaN, NaN) when the shape has no extents.
std::pair<double, double> part_size(const SectionPart& part);
// The placed bounding box in section coordinates; NaN where the size is.
PartBox part_extent(const SectionPart& part);
// The placed centroid in section coordinates; NaN without extents.
SectionPoint part_reference_point(const SectionPart& part);
// Bounding box of every part_extent (NaN corners ignored); absent for an empty list.
std::optional<PartBox> parts_bounds(std::span<const SectionPart> parts);

SectionProperties built_up_properties(std::span<const SectionPart> parts);

// The material-weighted constants. `base` is the lowest coordinate of the section along the
// member plane's vertical, `depth` the section depth in the member plane (m). Each part is
// weighted by its own Young's modulus in absolute terms, so the results are rigidities.
SectionStiffness combine_part_properties(std::span<const PartContribution> contributions,
                                         double base, double depth);

// The constants of a built-up shape in a model: each part takes the model's material with
// its material_id, or `member_material` when it names none; `rotated` is the section's
// rotated_90. Error: the first part material id the model does not hold.
std::expected<SectionStiffness, Id> built_up_stiffness_in_model(const BuiltUpShape& shape,
                                                                bool rotated,
                                                                const Material& member_material,
                                                                const Model& model);

// Moves the part at `index` relative to all the others; the list is not reordered. An index
// past the end changes nothing; the only part of a list goes to (0, 0).
void arrange_section_parts(std::vector<SectionPart>& parts, std::size_t index,
                           PartPlacement placement);
// Append the part and arrange it with stack_top, stack_bottom or place_right.
void add_section_part(std::vector<SectionPart>& parts, SectionPart part);
void add_section_part_below(std::vector<SectionPart>& parts, SectionPart part);
void add_section_part_right(std::vector<SectionPart>& parts, SectionPart part);
// Shifts every part so that the area centroid lies at the origin; nothing changes for an
// empty list or a centroid that is not finite.
void center_parts_on_centroid(std::vector<SectionPart>& parts);

// A shape offered as a part: generic and built-up shapes give none.
std::optional<SectionShape> part_shape(const SectionShape& shape);

}  // namespace quillbeam::core
