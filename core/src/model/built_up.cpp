#include "core/src/model/built_up.hpp"

#include <cmath>
#include <limits>

#include "core/src/model/entity.hpp"

namespace quillbeam::core {

namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// Bounding box of several boxes; a NaN corner is ignored (fmin/fmax), and a coordinate stays
// NaN only when every box has NaN there.
PartBox enclose(PartBox box, const PartBox& other) {
    box.min_x = std::fmin(box.min_x, other.min_x);
    box.min_y = std::fmin(box.min_y, other.min_y);
    box.max_x = std::fmax(box.max_x, other.max_x);
    box.max_y = std::fmax(box.max_y, other.max_y);
    return box;
}

constexpr PartBox nan_box{nan, nan, nan, nan};

// Placed (width, height) from a part's part_properties, or (NaN, NaN) without extents.
std::pair<double, double> size_of(const SectionProperties& p) {
    if (!p.extents) return {nan, nan};
    return {p.extents->width, p.extents->height};
}

// A part with its part_properties computed once, and what follows from them.
struct PlacedPart {
    SectionProperties properties;
    SectionPoint centroid;  // part_reference_point
    PartBox box;            // part_extent
};

PlacedPart place(const SectionPart& part) {
    PlacedPart placed{part_properties(part), {nan, nan}, {}};
    if (const std::optional<SectionExtents>& e = placed.properties.extents) {
        placed.centroid = {part.offset_x - e->width / 2 + e->centroid_x,
                           part.offset_y - e->height / 2 + e->centroid_y};
    }
    const auto [w, h] = size_of(placed.properties);
    placed.box = PartBox{part.offset_x - w / 2, part.offset_y - h / 2, part.offset_x + w / 2,
                         part.offset_y + h / 2};
    return placed;
}

std::vector<PlacedPart> place_all(std::span<const SectionPart> parts) {
    std::vector<PlacedPart> placed;
    placed.reserve(parts.size());
    for (const SectionPart& part : parts) placed.push_back(place(part));
    return placed;
}

// parts_bounds of the placed parts.
std::optional<PartBox> bounds_of(const std::vector<PlacedPart>& placed) {
    if (placed.empty()) return std::nullopt;
    PartBox box = nan_box;
    for (const PlacedPart& p : placed) box = enclose(box, p.box);
    return box;
}

void append_and_arrange(std::vector<SectionPart>& parts, SectionPart part,
                        PartPlacement placement) {
    parts.push_back(std::move(part));
    arrange_section_parts(parts, parts.size() - 1, placement);
}

}  // namespace

SectionProperties part_properties(const SectionPart& part) {
    SectionProperties p = section_properties(part.shape);
    if (part.rotated_90) {
        std::swap(p.inertia[0], p.inertia[1]);
        std::swap(p.shear_area[0], p.shear_area[1]);
        if (p.extents) {
            const SectionExtents e = *p.extents;
            p.extents = SectionExtents{e.height, e.width, e.height - e.centroid_y, e.centroid_x};
        }
    }
    if (p.extents) {
        if (part.flipped_y) p.extents->centroid_y = p.extents->height - p.extents->centroid_y;
        if (part.flipped_x) p.extents->centroid_x = p.extents->width - p.extents->centroid_x;
    }
    return p;
}

std::pair<double, double> part_size(const SectionPart& part) {
    return size_of(part_properties(part));
}

PartBox part_extent(const SectionPart& part) { return place(part).box; }

SectionPoint part_reference_point(const SectionPart& part) { return place(part).centroid; }

std::optional<PartBox> parts_bounds(std::span<const SectionPart> parts) {
    return bounds_of(place_all(parts));
}

SectionProperties built_up_properties(std::span<const SectionPart> parts) {
    SectionProperties result;
    result.shear_area = {0.0, 0.0};
    if (parts.empty()) {
        result.area = nan;
        return result;
    }

    const std::vector<PlacedPart> placed = place_all(parts);
    double area = 0.0, moment_x = 0.0, moment_y = 0.0, shear_y = 0.0, shear_x = 0.0;
    for (const PlacedPart& p : placed) {
        area += p.properties.area;
        moment_x += p.properties.area * p.centroid.x;
        moment_y += p.properties.area * p.centroid.y;
        shear_y += p.properties.shear_area[0].value_or(nan);
        shear_x += p.properties.shear_area[1].value_or(nan);
    }
    const double centroid_x = moment_x / area;
    const double centroid_y = moment_y / area;
    for (const PlacedPart& p : placed) {
        const double dy = p.centroid.y - centroid_y;
        const double dx = p.centroid.x - centroid_x;
        result.inertia[0] += p.properties.inertia[0] + p.properties.area * dy * dy;
        result.inertia[1] += p.properties.inertia[1] + p.properties.area * dx * dx;
    }
    result.area = area;
    result.shear_area = {shear_y, shear_x};
    const PartBox box = *bounds_of(placed);
    result.extents = SectionExtents{box.max_x - box.min_x, box.max_y - box.min_y,
                                    centroid_x - box.min_x, centroid_y - box.min_y};
    return result;
}

SectionStiffness combine_part_properties(std::span<const PartContribution> contributions,
                                         double base, double depth) {
    double ea = 0.0, ea_p = 0.0, shear = 0.0, mass = 0.0, e_alpha_a = 0.0;
    bool missing_expansion = false;
    for (const PartContribution& c : contributions) {
        const Material& m = c.material;
        ea += m.young_modulus * c.area;
        ea_p += m.young_modulus * c.area * c.position;
        shear += m.young_modulus / ((m.poisson_ratio + 1.0) * 2.0) * c.shear_area;
        mass += m.density * c.area;
        e_alpha_a += m.young_modulus * m.thermal_expansion * c.area;
        if (m.thermal_expansion == 0.0) missing_expansion = true;
    }
    const double centroid = contributions.empty() ? nan : ea_p / ea;

    double ei = 0.0, s1 = 0.0, s2 = 0.0;
    for (const PartContribution& c : contributions) {
        const Material& m = c.material;
        const double d = c.position - centroid;
        const double own_and_shift = c.inertia + c.area * d * d;
        ei += m.young_modulus * own_and_shift;
        s1 += m.young_modulus * m.thermal_expansion * c.area * d;
        s2 += m.young_modulus * m.thermal_expansion * own_and_shift;
    }

    SectionStiffness st;
    st.axial_rigidity = ea;
    st.bending_rigidity = ei;
    st.shear_rigidity = shear;
    st.mass_per_length = mass;
    st.centroid_height = centroid - base;
    st.thermal = CompositeThermal{
        .missing_expansion = missing_expansion,
        .mean_expansion = e_alpha_a / ea,
        .strain_per_gradient = (s1 / depth) / ea,
        .curvature_per_uniform = -s1 / ei,
        .curvature_per_gradient = -(s2 / depth) / ei,
    };
    return st;
}

std::expected<SectionStiffness, Id> built_up_stiffness_in_model(const BuiltUpShape& shape,
                                                                bool rotated,
                                                                const Material& member_material,
                                                                const Model& model) {
    const std::size_t k = rotated ? 1 : 0;
    const std::vector<PlacedPart> placed = place_all(shape.parts);
    std::vector<PartContribution> contributions;
    contributions.reserve(shape.parts.size());
    for (std::size_t i = 0; i < shape.parts.size(); ++i) {
        const SectionPart& part = shape.parts[i];
        PartContribution c;
        if (part.material_id) {
            const auto found = material_by_id(model, *part.material_id);
            if (!found) return std::unexpected(*part.material_id);
            c.material = found->get();
        } else {
            c.material = member_material;
        }
        const SectionProperties& p = placed[i].properties;
        const SectionPoint& centroid = placed[i].centroid;
        c.area = p.area;
        c.position = rotated ? centroid.x : centroid.y;
        c.inertia = p.inertia[k];
        c.shear_area = p.shear_area[k].value_or(nan);
        contributions.push_back(std::move(c));
    }

    // The lowest coordinate and the depth of the whole section along the member plane's
    // vertical: the bounding box of the parts, as built_up_properties gives its extents.
    const std::optional<PartBox> bounds = bounds_of(placed);
    const double base = !bounds ? nan : rotated ? bounds->min_x : bounds->min_y;
    const double depth = !bounds ? nan
                         : rotated ? bounds->max_x - bounds->min_x
                                   : bounds->max_y - bounds->min_y;
    return combine_part_properties(contributions, base, depth);
}

void arrange_section_parts(std::vector<SectionPart>& parts, std::size_t index,
                           PartPlacement placement) {
    if (index >= parts.size()) return;
    SectionPart& part = parts[index];
    if (parts.size() == 1) {
        part.offset_x = 0.0;
        part.offset_y = 0.0;
        return;
    }
    PartBox others = nan_box;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i != index) others = enclose(others, part_extent(parts[i]));
    }
    const double cx = (others.min_x + others.max_x) / 2;
    const double cy = (others.min_y + others.max_y) / 2;
    const auto [w, h] = part_size(part);
    switch (placement) {
        case PartPlacement::stack_top:
            part.offset_x = cx;
            part.offset_y = others.max_y + h / 2;
            break;
        case PartPlacement::stack_bottom:
            part.offset_x = cx;
            part.offset_y = others.min_y - h / 2;
            break;
        case PartPlacement::place_left:
            part.offset_x = others.min_x - w / 2;
            part.offset_y = cy;
            break;
        case PartPlacement::place_right:
            part.offset_x = others.max_x + w / 2;
            part.offset_y = cy;
            break;
        case PartPlacement::center_x:
            part.offset_x = cx;
            break;
    }
}

void add_section_part(std::vector<SectionPart>& parts, SectionPart part) {
    append_and_arrange(parts, std::move(part), PartPlacement::stack_top);
}

void add_section_part_below(std::vector<SectionPart>& parts, SectionPart part) {
    append_and_arrange(parts, std::move(part), PartPlacement::stack_bottom);
}

void add_section_part_right(std::vector<SectionPart>& parts, SectionPart part) {
    append_and_arrange(parts, std::move(part), PartPlacement::place_right);
}

void center_parts_on_centroid(std::vector<SectionPart>& parts) {
    if (parts.empty()) return;
    double area = 0.0, moment_x = 0.0, moment_y = 0.0;
    for (const SectionPart& part : parts) {
        const PlacedPart placed = place(part);
        const double a = placed.properties.area;
        const SectionPoint r = placed.centroid;
        area += a;
        moment_x += a * r.x;
        moment_y += a * r.y;
    }
    const double cx = moment_x / area, cy = moment_y / area;
    if (!std::isfinite(cx) || !std::isfinite(cy)) return;
    for (SectionPart& part : parts) {
        part.offset_x -= cx;
        part.offset_y -= cy;
    }
}

std::optional<SectionShape> part_shape(const SectionShape& shape) {
    if (std::holds_alternative<GenericShape>(shape) || std::holds_alternative<BuiltUpShape>(shape)) {
        return std::nullopt;
    }
    return shape;
}

}  // namespace quillbeam::core
