/*
 * Carries cross-section shapes from the model to the file form and back, with one std::visit
 * lambda per kind in each direction. On the way out each dimension and offset goes through
 * `checked`, so a conversion gives either a whole record or the first error. On the way in no
 * number is tested; only the parts of a built-up shape can be refused. A built-up shape loops back
 * in both directions: the visitor hands its parts to the part function, which calls the visitor
 * again for a part's own shape. Nothing is shared between calls, and errors come back as values.
 */
#include "io/src/schema_v1/shape_conversion.hpp"

#include <cmath>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "core/src/model/built_up.hpp"
#include "core/src/overloaded.hpp"
#include "io/src/schema_v1/convert_all.hpp"
#include "io/src/schema_v1/finite_check.hpp"

namespace quillbeam::io {

namespace {

using ShapeResult = std::expected<ShapeV1, ProjectError>;

// I profiles and channels: the same five dimensions.
template <typename V>
ShapeResult checked_parallel_flanges(V value, const core::Entity& owner) {
    // V needs only these five field names and a place in ShapeV1, so IProfileV1 and ChannelV1
    // share the list. Its order decides which key is reported: with height 0.3, flange_width NaN
    // and web_thickness infinite, the error names flange_width.
    return checked<ShapeV1>(value, owner,
                            {{"height", value.height},
                             {"flange_width", value.flange_width},
                             {"web_thickness", value.web_thickness},
                             {"flange_thickness", value.flange_thickness},
                             {"root_radius", value.root_radius}});
}

}  // namespace

std::expected<ShapeV1, ProjectError> shape_to_v1(const core::SectionShape& shape,
                                                 const core::Entity& owner) {
    // There is no catch-all lambda, so a kind added to the model variant does not compile until it
    // has a lambda here. shape_from_v1 visits the other variant and needs its own counterpart.
    return std::visit(
        core::Overloaded{
            [&](const core::RectangularShape& s) {
                // These records are filled by position, so a swapped pair would still compile:
                // here width comes before height, while AngleV1 below takes height first. The key
                // list names the values separately and has to be kept in step.
                return checked<ShapeV1>(RectangularV1{s.width, s.height}, owner,
                                        {{"width", s.width}, {"height", s.height}});
            },
            [&](const core::CircularShape& s) {
                return checked<ShapeV1>(CircularV1{s.diameter}, owner, {{"diameter", s.diameter}});
            },
            [&](const core::GenericShape& s) {
                return checked<ShapeV1>(GenericV1{s.area, s.inertia}, owner,
                                        {{"area", s.area}, {"inertia", s.inertia}});
            },
            [&](const core::IProfileShape& s) {
                return checked_parallel_flanges(
                    IProfileV1{s.height, s.flange_width, s.web_thickness, s.flange_thickness,
                               s.root_radius},
                    owner);
            },
            [&](const core::TaperedIShape& s) {
                // Two numbers more than the parallel-flange kinds: toe_radius and flange_slope.
                // checked_parallel_flanges would accept this record as well, but would leave those
                // two unchecked, so the full list stands here.
                return checked<ShapeV1>(
                    TaperedIV1{s.height, s.flange_width, s.web_thickness, s.flange_thickness,
                               s.root_radius, s.toe_radius, s.flange_slope},
                    owner,
                    {{"height", s.height},
                     {"flange_width", s.flange_width},
                     {"web_thickness", s.web_thickness},
                     {"flange_thickness", s.flange_thickness},
                     {"root_radius", s.root_radius},
                     {"toe_radius", s.toe_radius},
                     {"flange_slope", s.flange_slope}});
            },
            [&](const core::ChannelShape& s) {
                return checked_parallel_flanges(
                    ChannelV1{s.height, s.flange_width, s.web_thickness, s.flange_thickness,
                              s.root_radius},
                    owner);
            },
            [&](const core::AsymmetricIShape& s) {
                return checked<ShapeV1>(
                    AsymmetricIV1{s.height, s.top_flange_width, s.top_flange_thickness,
                                  s.bottom_flange_width, s.bottom_flange_thickness,
                                  s.web_thickness},
                    owner,
                    {{"height", s.height},
                     {"top_flange_width", s.top_flange_width},
                     {"top_flange_thickness", s.top_flange_thickness},
                     {"bottom_flange_width", s.bottom_flange_width},
                     {"bottom_flange_thickness", s.bottom_flange_thickness},
                     {"web_thickness", s.web_thickness}});
            },
            [&](const core::TSectionShape& s) {
                return checked<ShapeV1>(
                    TSectionV1{s.height, s.flange_width, s.web_thickness, s.flange_thickness},
                    owner,
                    {{"height", s.height},
                     {"flange_width", s.flange_width},
                     {"web_thickness", s.web_thickness},
                     {"flange_thickness", s.flange_thickness}});
            },
            [&](const core::AngleShape& s) {
                return checked<ShapeV1>(AngleV1{s.height, s.width, s.thickness, s.root_radius},
                                        owner,
                                        {{"height", s.height},
                                         {"width", s.width},
                                         {"thickness", s.thickness},
                                         {"root_radius", s.root_radius}});
            },
            [&](const core::HollowRectangularShape& s) {
                return checked<ShapeV1>(
                    HollowRectangularV1{s.width, s.height, s.thickness}, owner,
                    {{"width", s.width}, {"height", s.height}, {"thickness", s.thickness}});
            },
            [&](const core::HollowCircularShape& s) {
                return checked<ShapeV1>(HollowCircularV1{s.diameter, s.thickness}, owner,
                                        {{"diameter", s.diameter}, {"thickness", s.thickness}});
            },
            [&](const core::BuiltUpShape& s) -> ShapeResult {
                BuiltUpV1 built_up;
                if (auto converted = convert_all(s.parts, built_up.parts,
                                                 [&](const core::SectionPart& part) {
                                                     return section_part_to_v1(part, owner);
                                                 });
                    !converted) {
                    return std::unexpected(std::move(converted.error()));
                }
                // This lambda returns either an error or a ShapeV1, two different types, so its
                // return type has to be stated as ShapeResult. After an error the half-filled
                // local record is simply dropped.
                return ShapeV1{std::move(built_up)};
            },
        },
        shape);
}

std::expected<SectionPartV1, ProjectError> section_part_to_v1(const core::SectionPart& part,
                                                              const core::Entity& owner) {
    auto shape = shape_to_v1(part.shape, owner);
    // Has to come before the dereference below, and makes the shape's error win: a part with a NaN
    // width and a NaN offset_x is reported for width.
    if (!shape) return std::unexpected(std::move(shape.error()));
    // Only the offsets are listed, because shape_to_v1 has already checked the dimensions. The
    // label, the flags and material_id are carried over as they are.
    return checked<SectionPartV1>(
        SectionPartV1{
            .label = part.label,
            .shape = std::move(*shape),
            .offset_x = part.offset_x,
            .offset_y = part.offset_y,
            .rotated_90 = part.rotated_90,
            .flipped_y = part.flipped_y,
            .flipped_x = part.flipped_x,
            .material_id = part.material_id,
        },
        owner, {{"offset_x", part.offset_x}, {"offset_y", part.offset_y}});
}

std::expected<core::SectionShape, ProjectError> shape_from_v1(const ShapeV1& shape,
                                                              core::Id section) {
    using Result = std::expected<core::SectionShape, ProjectError>;
    // The lambdas state Result because std::visit needs one return type, and the bare shapes would
    // each give their own. All but the built-up one just copy values and cannot fail.
    return std::visit(
        core::Overloaded{
            [](const RectangularV1& s) -> Result { return core::RectangularShape{s.width, s.height}; },
            [](const CircularV1& s) -> Result { return core::CircularShape{s.diameter}; },
            [](const GenericV1& s) -> Result { return core::GenericShape{s.area, s.inertia}; },
            [](const IProfileV1& s) -> Result {
                return core::IProfileShape{s.height, s.flange_width, s.web_thickness,
                                           s.flange_thickness, s.root_radius};
            },
            [](const TaperedIV1& s) -> Result {
                return core::TaperedIShape{s.height,           s.flange_width, s.web_thickness,
                                           s.flange_thickness, s.root_radius,  s.toe_radius,
                                           s.flange_slope};
            },
            [](const ChannelV1& s) -> Result {
                return core::ChannelShape{s.height, s.flange_width, s.web_thickness,
                                          s.flange_thickness, s.root_radius};
            },
            [](const TSectionV1& s) -> Result {
                return core::TSectionShape{s.height, s.flange_width, s.web_thickness,
                                           s.flange_thickness};
            },
            [](const AngleV1& s) -> Result {
                return core::AngleShape{s.height, s.width, s.thickness, s.root_radius};
            },
            [](const AsymmetricIV1& s) -> Result {
                return core::AsymmetricIShape{s.height,
                                              s.top_flange_width,
                                              s.top_flange_thickness,
                                              s.bottom_flange_width,
                                              s.bottom_flange_thickness,
                                              s.web_thickness};
            },
            [](const HollowRectangularV1& s) -> Result {
                return core::HollowRectangularShape{s.width, s.height, s.thickness};
            },
            [](const HollowCircularV1& s) -> Result {
                return core::HollowCircularShape{s.diameter, s.thickness};
            },
            [section](const BuiltUpV1& s) -> Result {
                // The section id is captured only to name the section in a part's error. The call
                // comes back to shape_from_v1 for parts that are not themselves built-up.
                auto parts = section_parts_from_v1(section, s.parts);
                if (!parts) return std::unexpected(std::move(parts.error()));
                return core::BuiltUpShape{std::move(*parts)};
            },
        },
        shape);
}

std::expected<std::vector<core::SectionPart>, ProjectError> section_parts_from_v1(
    core::Id section, const std::vector<SectionPartV1>& parts) {
    std::vector<core::SectionPart> out;
    out.reserve(parts.size());
    // Counted by index because an error needs the part's place. An empty list runs no round and
    // gives an empty vector, not an error.
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const SectionPartV1& part = parts[i];
        const std::size_t number = i + 1;
        // Tested before the conversion, so the call below never meets a built-up shape and the
        // recursion ends after one level, however deeply the file nests. With the third part
        // nested, i is 2 and the error carries number 3.
        if (std::holds_alternative<BuiltUpV1>(part.shape)) {
            return std::unexpected(
                project_error::SectionPart{section, number, project_error::part_cannot_nest});
        }
        auto shape = shape_from_v1(part.shape, section);
        if (!shape) return std::unexpected(std::move(shape.error()));
        // part_shape decides whether the shape may be a part. An empty result is reported as a
        // part without geometry, the answer for a generic shape, which holds only area and
        // inertia.
        auto offered = core::part_shape(*shape);
        if (!offered) {
            return std::unexpected(project_error::SectionPart{
                section, number, project_error::generic_part_has_no_geometry});
        }
        // `parts` is only read, so the label and the other fields are copied, while the converted
        // shape is moved. Appending in loop order keeps the file's order of parts.
        out.push_back(core::SectionPart{
            .label = part.label,
            .shape = std::move(*offered),
            .offset_x = part.offset_x,
            .offset_y = part.offset_y,
            .rotated_90 = part.rotated_90,
            .flipped_y = part.flipped_y,
            .flipped_x = part.flipped_x,
            .material_id = part.material_id,
        });
    }
    return out;
}

}  // namespace quillbeam::io
