/*
 * Tests materials and cross-sections and words what is wrong with them, as plain text for a caller
 * to embed or as FEM004 diagnostics. Shapes go through shape_problem, which visits them with
 * ShapeProblem; the parts of a built-up shape come back to it by way of built_up_problem.
 * section_problems computes area and inertia only after the dimensions have passed. Zero inertia
 * is no problem of a section by itself, so check_sections judges it afterwards from the members
 * that use the section.
 */
#include "core/src/model/validate_sections.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "core/src/model/queries.hpp"
#include "core/src/model/section.hpp"
#include "core/src/model/validate_conventions.hpp"

namespace quillbeam::core {

using namespace validation;

namespace {

bool all_positive_finite(std::initializer_list<double> values) {
    return std::ranges::all_of(values, is_positive_finite);
}

// Rolled I profiles and channels differ only in how much flange the fillets take.
std::optional<std::string> rolled_problem(double h, double b, double tw, double tf, double r,
                                          double fillets_in_flange) {
    const std::string prefix =
        fmt::format("profile h = {} m, b = {} m, t_w = {} m, t_f = {} m, r = {} m", plain(h),
                    plain(b), plain(tw), plain(tf), plain(r));
    // r is tested apart from the other dimensions because it may be zero, which means sharp inner
    // corners.
    if (!all_positive_finite({h, b, tw, tf}) || !is_finite_not_negative(r)) {
        return prefix + "; dimensions must be finite and positive, r finite and not negative";
    }
    // The strict comparison keeps some straight web between the fillets. With h = 0.2, t_f = 0.01
    // and r = 0.015, flanges and fillets take 0.05 of the height; t_w = 0.006 and two fillets take
    // 0.036 of the flange width. A sum that overflows to infinity fails too.
    if (!(2.0 * (tf + r) < h && tw + fillets_in_flange * r <= b)) {
        return prefix + "; the flanges, web and fillets do not fit in the outline";
    }
    return std::nullopt;
}

// The outline is symmetric about both axes, so one quarter is tested: x runs from the web centre
// to the flange tip, y from mid-height to the outer flange face.
std::optional<std::string> tapered_problem(const TaperedIShape& s) {
    const double h = s.height, b = s.flange_width, tw = s.web_thickness, tf = s.flange_thickness;
    const double r1 = s.root_radius, r2 = s.toe_radius, slope = s.flange_slope;
    const std::string prefix = fmt::format(
        "tapered I h = {} m, b = {} m, t_w = {} m, t_f = {} m, r1 = {} m, r2 = {} m, slope = {}",
        plain(h), plain(b), plain(tw), plain(tf), plain(r1), plain(r2), plain(slope));
    if (!all_positive_finite({h, b, tw, tf}) || !is_finite_not_negative(r1) ||
        !is_finite_not_negative(r2) || !is_finite_not_negative(slope)) {
        return prefix +
               "; dimensions must be finite and positive, radii and slope finite and not negative";
    }
    // The inner flange face is y = o + slope·x about the section centre; g = √(1 + slope²)
    // turns a radius measured normal to that face into its vertical offset.
    const double g = std::sqrt(1.0 + slope * slope);
    // This puts the face at h/2 − t_f where x = b/4, so t_f is the thickness halfway between web
    // centre and tip. With h = 0.2, b = 0.1, t_f = 0.011 and slope = 0.14, o is 0.0855 and the
    // face rises to 0.0925 at the tip, where the flange is thinner.
    const double o = h / 2.0 - tf - slope * b / 4.0;
    // The second line keeps the centre of the toe rounding at or below the outer flange face. The
    // third keeps the centre of the root fillet at or above mid-height, so that the fillets of the
    // two flanges do not meet. The last compares the points where both arcs touch the sloping
    // face: the toe's must not lie nearer the web than the root's, or the arcs would overlap along
    // the face.
    const bool fits = tw < b && slope < 1.0 &&
                      r2 * g + slope * (b / 2.0 - r2) + o <= h / 2.0 &&
                      slope * (tw / 2.0 + r1) + o - r1 * g >= 0.0 &&
                      b / 2.0 - r2 + r2 * slope / g >= tw / 2.0 + r1 - r1 * slope / g;
    if (!fits) {
        return prefix +
               "; the flanges, web and fillets do not fit in the outline (the slope must stay "
               "below 1)";
    }
    return std::nullopt;
}

// Visitor with one overload per kind of shape, each giving nothing or a text that shows the
// dimensions. There is no catch-all, so a kind added to the variant without an overload here does
// not compile.
struct ShapeProblem {
    std::optional<std::string> operator()(const RectangularShape& s) const {
        if (all_positive_finite({s.width, s.height})) return std::nullopt;
        return fmt::format("width {} m and height {} m; both must be finite and positive",
                           plain(s.width), plain(s.height));
    }
    std::optional<std::string> operator()(const CircularShape& s) const {
        if (is_positive_finite(s.diameter)) return std::nullopt;
        return fmt::format("diameter {} m; it must be finite and positive", plain(s.diameter));
    }
    std::optional<std::string> operator()(const GenericShape&) const { return std::nullopt; }
    std::optional<std::string> operator()(const IProfileShape& s) const {
        return rolled_problem(s.height, s.flange_width, s.web_thickness, s.flange_thickness,
                              s.root_radius, 2.0);
    }
    std::optional<std::string> operator()(const TaperedIShape& s) const {
        return tapered_problem(s);
    }
    std::optional<std::string> operator()(const ChannelShape& s) const {
        return rolled_problem(s.height, s.flange_width, s.web_thickness, s.flange_thickness,
                              s.root_radius, 1.0);
    }
    std::optional<std::string> operator()(const AsymmetricIShape& s) const {
        // Some web must remain between the flanges, hence the strict comparison with h. With
        // flanges 0.2 and 0.15 wide, the web may be up to 0.15 thick.
        const bool ok = all_positive_finite({s.height, s.top_flange_width,
                                             s.top_flange_thickness, s.bottom_flange_width,
                                             s.bottom_flange_thickness, s.web_thickness}) &&
                        s.top_flange_thickness + s.bottom_flange_thickness < s.height &&
                        s.web_thickness <= std::min(s.top_flange_width, s.bottom_flange_width);
        if (ok) return std::nullopt;
        return fmt::format(
            "plate girder h = {} m, top flange {} × {} m, bottom flange {} × {} m, t_w = {} m; "
            "dimensions must be positive, the flanges thinner than h together and the web no "
            "wider than either flange",
            plain(s.height), plain(s.top_flange_width), plain(s.top_flange_thickness),
            plain(s.bottom_flange_width), plain(s.bottom_flange_thickness),
            plain(s.web_thickness));
    }
    std::optional<std::string> operator()(const TSectionShape& s) const {
        const bool ok = all_positive_finite({s.height, s.flange_width, s.web_thickness,
                                             s.flange_thickness}) &&
                        s.web_thickness <= s.flange_width && s.flange_thickness < s.height;
        if (ok) return std::nullopt;
        return fmt::format(
            "T section h = {} m, b = {} m, t_w = {} m, t_f = {} m; dimensions must be positive "
            "with t_f < h and t_w ≤ b",
            plain(s.height), plain(s.flange_width), plain(s.web_thickness),
            plain(s.flange_thickness));
    }
    std::optional<std::string> operator()(const AngleShape& s) const {
        // Each leg must run on past the fillet: an angle of 0.1 × 0.075 with t = 0.008 and r =
        // 0.01 compares 0.018 with 0.075.
        const bool ok = all_positive_finite({s.height, s.width, s.thickness}) &&
                        is_finite_not_negative(s.root_radius) &&
                        s.thickness + s.root_radius < std::min(s.height, s.width);
        if (ok) return std::nullopt;
        return fmt::format(
            "angle h = {} m, b = {} m, t = {} m, r = {} m; dimensions must be positive (r not "
            "negative) with t + r below both legs",
            plain(s.height), plain(s.width), plain(s.thickness), plain(s.root_radius));
    }
    std::optional<std::string> operator()(const HollowRectangularShape& s) const {
        // Two walls must leave a cavity. With b = 0.1, h = 0.05 and t = 0.025 the walls add up to
        // 0.05, equal to the smaller side, and the section is refused.
        const bool ok = all_positive_finite({s.width, s.height, s.thickness}) &&
                        2.0 * s.thickness < std::min(s.width, s.height);
        if (ok) return std::nullopt;
        return fmt::format(
            "hollow section b = {} m, h = {} m, t = {} m; dimensions must be positive with 2t "
            "below both sides",
            plain(s.width), plain(s.height), plain(s.thickness));
    }
    std::optional<std::string> operator()(const HollowCircularShape& s) const {
        const bool ok = all_positive_finite({s.diameter, s.thickness}) &&
                        2.0 * s.thickness < s.diameter;
        if (ok) return std::nullopt;
        return fmt::format("tube D = {} m, t = {} m; dimensions must be positive with 2t < D",
                           plain(s.diameter), plain(s.thickness));
    }
    std::optional<std::string> operator()(const BuiltUpShape& s) const {
        return built_up_problem(s.parts);
    }
};

// The second moment of area that governs bending in the member plane. A generic shape has
// only the horizontal-axis value.
double in_plane_inertia(const Section& section, const SectionProperties& properties) {
    // inertia[0] belongs to the horizontal axis and inertia[1] to the vertical one, which lies
    // horizontal once the section is turned. A generic section reads inertia[0] whatever its flag
    // says.
    const bool turned = section.rotated_90 && !std::holds_alternative<GenericShape>(section.shape);
    return properties.inertia[turned ? 1 : 0];
}

}  // namespace

std::optional<std::string> shape_problem(const SectionShape& shape) {
    return std::visit(ShapeProblem{}, shape);
}

// Stops at the first part with a problem and tests its offsets before its shape. Messages count
// from 1: the second part, labelled web, is "part 2 (web)".
std::optional<std::string> built_up_problem(std::span<const SectionPart> parts) {
    if (parts.empty()) return "a built-up section with no parts";
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const SectionPart& part = parts[i];
        const std::string name = part.label ? fmt::format("part {} ({})", i + 1, *part.label)
                                            : fmt::format("part {}", i + 1);
        if (!is_finite(part.offset_x) || !is_finite(part.offset_y)) {
            return fmt::format("{} with offset ({}, {}) m; offsets must be finite", name,
                               plain(part.offset_x), plain(part.offset_y));
        }
        if (auto problem = shape_problem(part.shape)) return name + ": " + *problem;
    }
    return std::nullopt;
}

// The order matters, since each stage relies on the one before: generic values, dimensions,
// computed properties. When nothing is returned, the area is positive and the in-plane inertia is
// finite and at least zero, possibly exactly zero.
std::optional<std::string> section_problems(const Section& section) {
    if (const auto* generic = std::get_if<GenericShape>(&section.shape)) {
        if (!is_positive_finite(generic->area)) {
            return fmt::format("area A = {} m²; it must be finite and positive",
                               plain(generic->area));
        }
        // A positive value below the smallest normal double, about 2.2e-308, passes the test above
        // and so needs one of its own.
        if (is_subnormal_positive(generic->area)) {
            return fmt::format("area A = {} m²; it {}", plain(generic->area),
                               below_normal_reason());
        }
        if (!is_finite_not_negative(generic->inertia)) {
            return fmt::format("inertia I = {} m⁴; it must be finite and not negative",
                               plain(generic->inertia));
        }
        if (is_subnormal_positive(generic->inertia)) {
            return fmt::format("inertia I = {} m⁴; it {}", plain(generic->inertia),
                               below_normal_reason());
        }
        if (section.rotated_90) return "a generic section has no geometry to rotate";
    }
    if (auto problem = shape_problem(section.shape)) return problem;
    // A rectangle of 1e-200 by 1e-200 m has valid sides, but its area of 1e-400 m² underflows to
    // zero, which the area test below reports.
    const SectionProperties properties = section_properties(section.shape);
    // Finite dimensions can still give an area or inertia past the largest double.
    if (!is_positive_finite(properties.area)) {
        return fmt::format("computed area A = {} m²; it must be finite and positive",
                           computed(properties.area));
    }
    if (is_subnormal_positive(properties.area)) {
        return fmt::format("computed area A = {} m²; it {}", plain(properties.area),
                           below_normal_reason());
    }
    const double inertia = in_plane_inertia(section, properties);
    if (!is_finite_not_negative(inertia)) {
        return fmt::format("computed inertia I = {} m⁴; it must be finite and not negative",
                           computed(inertia));
    }
    if (is_subnormal_positive(inertia)) {
        return fmt::format("computed inertia I = {} m⁴; it {}", plain(inertia),
                           below_normal_reason());
    }
    return std::nullopt;
}

// Narrower than section_problems: the area and inertia of a generic section are not looked at, nor
// is anything computed from dimensions.
std::optional<std::string> validate_section(const Section& section) {
    if (section.rotated_90 && std::holds_alternative<GenericShape>(section.shape)) {
        return "a generic section has no geometry to rotate";
    }
    return shape_problem(section.shape);
}

// The properties are tested independently, so a negative E together with a negative density gives
// two texts, but one property gives at most one.
std::vector<std::string> material_problems(const Material& material) {
    std::vector<std::string> problems;
    if (!is_positive_finite(material.young_modulus)) {
        problems.push_back(fmt::format("Young's modulus E = {} Pa; it must be finite and positive",
                                       plain(material.young_modulus)));
    } else if (is_subnormal_positive(material.young_modulus)) {
        problems.push_back(fmt::format("Young's modulus E = {} Pa; it {}",
                                       plain(material.young_modulus), below_normal_reason()));
    }
    const double nu = material.poisson_ratio;
    // The negated range also reports NaN, for which both comparisons are false. The ends are
    // excluded because the shear modulus E / (2(1 + ν)) divides by zero at −1 and the bulk modulus
    // E / (3(1 − 2ν)) at 0.5.
    if (!(nu > -1.0 && nu < 0.5)) {
        problems.push_back(
            fmt::format("Poisson's ratio ν = {}; it must lie in (-1, 0.5)", plain(nu)));
    }
    if (!is_finite_not_negative(material.density)) {
        problems.push_back(
            fmt::format("density ρ = {} kg/m³; it must be finite and not negative",
                        plain(material.density)));
    }
    if (!is_finite_not_negative(material.thermal_expansion)) {
        problems.push_back(
            fmt::format("thermal expansion α = {} 1/K; it must be finite and not negative",
                        plain(material.thermal_expansion)));
    }
    return problems;
}

void check_materials(const Model& model, std::vector<Diagnostic>& out) {
    for (const auto& [id, material] : model.materials) {
        for (const std::string& text : material_problems(material)) {
            add(out, DiagnosticCode::FEM004, subject(EntityKind::material, id),
                "Material {} has {}.", id, text);
        }
    }
}

void check_sections(const Model& model, std::vector<Diagnostic>& out) {
    // For each section, the first frame member (ascending id) that uses it and is not pinned
    // at both ends: such a member needs bending stiffness.
    std::unordered_map<Id, Id> first_bending_user;
    for (const auto& [id, member] : model.members) {
        if (member.kind == MemberKind::frame && !only_moments_released(member.releases)) {
            // try_emplace keeps an entry that is already there, so when members 7 and 9 share a
            // section the message names 7.
            first_bending_user.try_emplace(member.section_id, id);
        }
    }
    for (const auto& [id, section] : model.sections) {
        if (auto problem = section_problems(section)) {
            add(out, DiagnosticCode::FEM004, subject(EntityKind::section, id),
                "Section {} has {}.", id, *problem);
            // A section already reported gets no second message about its inertia.
            continue;
        }
        const double inertia = in_plane_inertia(section, section_properties(section.shape));
        // section_problems has ruled out negative and non-finite values, so only zero gets past
        // this line.
        if (is_positive_finite(inertia)) continue;
        if (const auto user = first_bending_user.find(id); user != first_bending_user.end()) {
            add(out, DiagnosticCode::FEM004, subject(EntityKind::section, id),
                "Section {} has zero inertia but frame member {} needs bending stiffness (only a "
                "member pinned at both ends can do without).",
                id, user->second);
        }
    }
}

}  // namespace quillbeam::core
