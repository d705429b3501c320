/*
 * Converts model records to file records one at a time and refuses non-finite numbers on the way.
 * Simple records are built whole and passed to checked() with a list of keys and values; records
 * with nested parts convert those parts, return the first error, and test their own numbers with
 * check_finite. Some default values become an empty optional here, while others are kept and left
 * out later by the omit rules of the JSON tables. The functions share no mutable state and return
 * errors as values.
 */
#include "io/src/schema_v1/record_to_v1.hpp"

#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>

#include "core/src/model/entity.hpp"
#include "core/src/model/queries.hpp"
#include "core/src/model/validate.hpp"
#include "core/src/overloaded.hpp"
#include "io/src/schema_v1/convert_all.hpp"
#include "io/src/schema_v1/finite_check.hpp"
#include "io/src/schema_v1/shape_conversion.hpp"

namespace quillbeam::io {

namespace {

// Compares bits because -0.0 == 0.0 is true: -0.0 has its sign bit set, so it counts as a value
// worth writing. NaN gives false as well.
bool is_positive_zero(double value) { return std::bit_cast<std::uint64_t>(value) == 0; }

// The default gravity of a load case, a constant of the file format (m/s²).
constexpr double default_gravity_y = -9.80665;

// Every theory other than timoshenko becomes an absent key. A further theory added to the model
// would be saved as absent too, without an error, unless it gets its own branch.
std::optional<BeamTheoryV1> theory_to_v1(core::BeamTheory theory) {
    if (theory == core::BeamTheory::timoshenko) return BeamTheoryV1::timoshenko;
    return std::nullopt;
}

// The order of the pushes fixes the order of the names in the file. An end with nothing released
// gives an empty list, which the omit rule of the EndReleasesV1 table leaves out.
std::vector<ReleaseV1> end_list(bool axial, bool shear, bool moment) {
    std::vector<ReleaseV1> list;
    if (axial) list.push_back(ReleaseV1::axial);
    if (shear) list.push_back(ReleaseV1::shear);
    if (moment) list.push_back(ReleaseV1::moment);
    return list;
}

// Maps enumerator by enumerator instead of casting, so the two enums need not share an order.
// There is no default label, which lets a compiler warn about a category without a case.
LoadCategoryV1 category_to_v1(core::LoadCategory category) {
    switch (category) {
        case core::LoadCategory::dead: return LoadCategoryV1::dead;
        case core::LoadCategory::live: return LoadCategoryV1::live;
        case core::LoadCategory::snow: return LoadCategoryV1::snow;
        case core::LoadCategory::wind: return LoadCategoryV1::wind;
        case core::LoadCategory::custom: return LoadCategoryV1::custom;
    }
    // Reached only by a value that no case names; it gives the function a result on that path too.
    return LoadCategoryV1::dead;
}

// Works like category_to_v1, with local as the result for a value that no case names.
LoadCoordSystemV1 axes_to_v1(core::CoordinateSystem axes) {
    switch (axes) {
        case core::CoordinateSystem::local: return LoadCoordSystemV1::local;
        case core::CoordinateSystem::global: return LoadCoordSystemV1::global;
        case core::CoordinateSystem::global_projected: return LoadCoordSystemV1::global_projected;
    }
    return LoadCoordSystemV1::local;
}

// The visitor picks a lambda by the type of the load, so the order of the alternatives in the two
// variants does not matter, and a model load kind without a lambda fails to compile. `owner` is
// the member load, so an error names that record.
SaveResult<MemberLoadKindV1> kind_to_v1(const core::MemberLoadKind& kind, const core::Entity& owner) {
    return std::visit(
        core::Overloaded{
            [&](const core::UniformLoad& k) {
                // The value list repeats the fields under their file keys: with qx = 2000 and qy =
                // NaN, qx passes and the error names "qy".
                return checked<MemberLoadKindV1>(UniformV1{k.qx, k.qy}, owner,
                                                 {{"qx", k.qx}, {"qy", k.qy}});
            },
            [&](const core::PartialUniformLoad& k) {
                return checked<MemberLoadKindV1>(
                    PartialUniformV1{k.start, k.end, k.qx, k.qy}, owner,
                    {{"start", k.start}, {"end", k.end}, {"qx", k.qx}, {"qy", k.qy}});
            },
            [&](const core::LinearlyVaryingLoad& k) {
                // The braces fill the record by position, so swapping qy_start and qx_end would
                // still compile. Both lists run the start values before the end values.
                return checked<MemberLoadKindV1>(
                    LinearlyVaryingV1{k.start, k.end, k.qx_start, k.qy_start, k.qx_end, k.qy_end},
                    owner,
                    {{"start", k.start},
                     {"end", k.end},
                     {"qx_start", k.qx_start},
                     {"qy_start", k.qy_start},
                     {"qx_end", k.qx_end},
                     {"qy_end", k.qy_end}});
            },
            [&](const core::ConcentratedForceLoad& k) {
                return checked<MemberLoadKindV1>(
                    ConcentratedForceV1{k.position, k.fx, k.fy}, owner,
                    {{"position", k.position}, {"fx", k.fx}, {"fy", k.fy}});
            },
            [&](const core::ThermalLoad& k) {
                return checked<MemberLoadKindV1>(ThermalV1{k.delta_t_uniform, k.delta_t_gradient},
                                                 owner,
                                                 {{"delta_t_uniform", k.delta_t_uniform},
                                                  {"delta_t_gradient", k.delta_t_gradient}});
            },
            [&](const core::ConcentratedMomentLoad& k) {
                return checked<MemberLoadKindV1>(ConcentratedMomentV1{k.position, k.mz}, owner,
                                                 {{"position", k.position}, {"mz", k.mz}});
            },
        },
        kind);
}

}  // namespace

// The record is filled by position, so this order has to follow the declaration of MaterialV1.
// Only the numbers are listed for the check; the id and the texts are not.
SaveResult<MaterialV1> material_to_v1(const core::Material& m) {
    return checked<MaterialV1>(MaterialV1{m.id, m.name, m.young_modulus, m.poisson_ratio,
                                          m.density, m.thermal_expansion, m.description},
                               core::Entity{core::EntityKind::material, m.id},
                               {{"young_modulus", m.young_modulus},
                                {"poisson_ratio", m.poisson_ratio},
                                {"density", m.density},
                                {"thermal_expansion", m.thermal_expansion}});
}

SaveResult<SectionV1> section_to_v1(const core::Section& section,
                                    const std::map<core::Id, core::Rgb>& section_colors) {
    // The section is passed down as the owner, so a bad number inside the shape is reported
    // against this section. A failure returns before the colour is looked up.
    auto shape = shape_to_v1(section.shape, core::Entity{core::EntityKind::section, section.id});
    if (!shape) return std::unexpected(std::move(shape.error()));
    std::optional<std::string> color;
    // A section without an entry gets no display_color. The text written for one with an entry is
    // in the form that parse_display_color reads back.
    if (auto it = section_colors.find(section.id); it != section_colors.end()) {
        color = format_display_color(it->second);
    }
    return SectionV1{section.id, section.name, std::move(*shape), section.rotated_90,
                     std::move(color)};
}

// Returns the record itself and not a SaveResult: a profile holds an id, a name, two references
// and a theory, so there is no floating-point number to refuse.
MemberProfileV1 member_profile_to_v1(const core::MemberProfile& p) {
    return MemberProfileV1{p.id, p.name, p.section_id, p.material_id,
                           theory_to_v1(p.default_theory)};
}

SaveResult<NodeV1> node_to_v1(const core::Node& node, const std::map<core::Id, core::Id>& joint_through,
                              const core::Model& model) {
    std::optional<core::Id> through;
    // The test against end() has to come first, since it->second may be read only for a found
    // entry. If the map ties the node to member 7 and that member is gone, the node is saved
    // without joint_through and no error is raised.
    if (auto it = joint_through.find(node.id);
        it != joint_through.end() && core::member_by_id(model, it->second)) {
        through = it->second;
    }
    return checked<NodeV1>(NodeV1{node.id, node.x, node.y, node.label, node.metadata, through},
                           core::Entity{core::EntityKind::node, node.id},
                           {{"x", node.x}, {"y", node.y}});
}

// A release of the start moment alone gives start = {moment} and an empty end list. The early
// return keeps a member without releases from carrying a record with two empty lists.
std::optional<EndReleasesV1> end_releases_to_v1(const core::EndReleases& r) {
    if (!core::has_any_release(r)) return std::nullopt;
    return EndReleasesV1{end_list(r.start_axial, r.start_shear, r.start_moment),
                         end_list(r.end_axial, r.end_shear, r.end_moment)};
}

// Named initialisers keep the several id fields from being swapped unnoticed. A kind other than
// truss is written as frame2d, so a new member kind would be saved as a frame unless it gets its
// own branch.
SaveResult<MemberV1> member_to_v1(const core::Member& m) {
    return checked<MemberV1>(
        MemberV1{
            .id = m.id,
            .type = m.kind == core::MemberKind::truss ? ElementKindV1::truss2d : ElementKindV1::frame2d,
            .start_node = m.start_node,
            .end_node = m.end_node,
            .material_id = m.material_id,
            .section_id = m.section_id,
            .theory = theory_to_v1(m.theory),
            .releases = end_releases_to_v1(m.releases),
            .bow_imperfection = m.bow_imperfection,
            .profile_id = m.profile_id,
            .label = m.label,
        },
        core::Entity{core::EntityKind::member, m.id}, {{"bow_imperfection", m.bow_imperfection}});
}

SaveResult<SupportV1> support_to_v1(core::Id node_id, const core::Support& support) {
    const core::Entity self{core::EntityKind::support, node_id};
    const core::Springs& k = support.springs;
    std::optional<std::array<double, 3>> springs;
    // The file holds the three stiffnesses as one array, so one that is set brings the others
    // along: (0, 0, 500) gives [0, 0, 500], while (0, 0, 0) gives no key.
    if (!is_positive_zero(k.kx) || !is_positive_zero(k.ky) || !is_positive_zero(k.krz)) {
        springs = std::array<double, 3>{k.kx, k.ky, k.krz};
    }
    // The stiffnesses are tested even when `springs` stays empty; they are all +0.0 then and pass.
    // They share one key, so an error shows the bad value but not which of the three it was.
    return checked<SupportV1>(
        SupportV1{node_id, support.ux, support.uy, support.rz, springs, support.angle}, self,
        {{"springs", k.kx}, {"springs", k.ky}, {"springs", k.krz}, {"angle", support.angle}});
}

// The three components share one key, and the error does not carry node_id, so the value is the
// only hint to the entry that failed.
SaveResult<SupportDisplacementV1> support_displacement_to_v1(
    core::Id node_id, const core::SupportDisplacement& d, const core::Entity& load_case) {
    return checked<SupportDisplacementV1>(SupportDisplacementV1{node_id, d.ux, d.uy, d.rz},
                                          load_case,
                                          {{"support_displacements", d.ux},
                                           {"support_displacements", d.uy},
                                           {"support_displacements", d.rz}});
}

// Tests run in the order gravity, support displacements, sway imperfection. With bad values in two
// of these the earlier one is reported, so merging the check_finite calls would change which error
// the user sees.
SaveResult<LoadCaseV1> load_case_to_v1(const core::LoadCase& c) {
    const core::Entity self{core::EntityKind::load_case, c.id};
    if (auto s = check_finite(self, {{"gravity", c.gravity.gx}, {"gravity", c.gravity.gy}}); !s) {
        return std::unexpected(s.error());
    }
    std::optional<std::array<double, 2>> gravity;
    // One differing component writes both. A gravity of (0, -9.81) is written as [0, -9.81], and a
    // gx of -0.0 is enough to write the pair.
    if (!is_positive_zero(c.gravity.gx) ||
        std::bit_cast<std::uint64_t>(c.gravity.gy) != std::bit_cast<std::uint64_t>(default_gravity_y)) {
        gravity = std::array<double, 2>{c.gravity.gx, c.gravity.gy};
    }
    std::vector<SupportDisplacementV1> displacements;
    // Each entry holds the node id first and its displacement second. On failure the function
    // returns at once, and whatever `displacements` has gathered is dropped with it.
    if (auto converted = convert_all(c.support_displacements, displacements,
                                     [&](const auto& entry) {
                                         return support_displacement_to_v1(entry.first,
                                                                           entry.second, self);
                                     });
        !converted) {
        return std::unexpected(std::move(converted.error()));
    }
    if (auto s = check_finite(self, {{"sway_imperfection", c.sway_imperfection}}); !s) {
        return std::unexpected(s.error());
    }
    // transform keeps an absent category absent, so a case without one does not turn into dead. An
    // empty description or displacement list is passed on as it is and left out by the omit rules
    // of the LoadCaseV1 table.
    return LoadCaseV1{
        .id = c.id,
        .name = c.name,
        .description = c.description,
        .category = c.category.transform(category_to_v1),
        .active = c.active,
        .include_self_weight = c.include_self_weight,
        .gravity = gravity,
        .support_displacements = std::move(displacements),
        .sway_imperfection = c.sway_imperfection,
    };
}

// The load case and node ids are copied without a lookup, so a load that refers to a missing node
// does not fail here.
SaveResult<NodalLoadV1> nodal_load_to_v1(const core::NodalLoad& l) {
    return checked<NodalLoadV1>(NodalLoadV1{l.id, l.load_case_id, l.node_id, l.fx, l.fy, l.mz},
                                core::Entity{core::EntityKind::nodal_load, l.id},
                                {{"fx", l.fx}, {"fy", l.fy}, {"mz", l.mz}});
}

// The kind is converted first because it is the only part that can fail. The error is moved out on
// failure, the kind itself on success.
SaveResult<MemberLoadV1> member_load_kind_to_v1(const core::MemberLoad& l) {
    auto kind = kind_to_v1(l.kind, core::Entity{core::EntityKind::member_load, l.id});
    if (!kind) return std::unexpected(std::move(kind.error()));
    return MemberLoadV1{l.id, l.load_case_id, l.member_id, axes_to_v1(l.coordinate_system),
                        std::move(*kind)};
}

// An error names the combination and the key "factor", but not the load case whose factor it was.
SaveResult<CombinationFactorV1> combination_factor_to_v1(const core::CombinationFactor& f,
                                                         const core::Entity& combination) {
    return checked<CombinationFactorV1>(CombinationFactorV1{f.load_case_id, f.factor}, combination,
                                        {{"factor", f.factor}});
}

// Factors come before the sway imperfection, as the keys do in the file, so a bad factor is
// reported ahead of a bad sway value.
SaveResult<LoadCombinationV1> load_combination_to_v1(const core::LoadCombination& c) {
    const core::Entity self{core::EntityKind::load_combination, c.id};
    std::vector<CombinationFactorV1> factors;
    if (auto converted = convert_all(c.factors, factors,
                                     [&](const core::CombinationFactor& f) {
                                         return combination_factor_to_v1(f, self);
                                     });
        !converted) {
        return std::unexpected(std::move(converted.error()));
    }
    if (auto s = check_finite(self, {{"sway_imperfection", c.sway_imperfection}}); !s) {
        return std::unexpected(s.error());
    }
    return LoadCombinationV1{c.id, c.name, c.description, std::move(factors), c.sway_imperfection};
}

// The result has two layers: a success holding an empty optional means that the block is left out,
// while an error means that the save stops.
SaveResult<std::optional<AnalysisV1>> analysis_to_v1(const core::AnalysisSettings& s) {
    if (core::is_default_analysis_settings(s)) return std::optional<AnalysisV1>{};
    // The key is a full path because these settings belong to no record with an id. !isfinite is
    // true for NaN and for both infinities.
    if (!std::isfinite(s.displacement_tolerance)) {
        return std::unexpected(project_error::NonFiniteAnalysisSetting{
            "analysis.second_order.displacement_tolerance", s.displacement_tolerance});
    }
    if (!std::isfinite(s.residual_tolerance)) {
        return std::unexpected(project_error::NonFiniteAnalysisSetting{
            "analysis.second_order.residual_tolerance", s.residual_tolerance});
    }
    // Once one setting differs from the defaults, all are written: changing only max_iterations
    // also puts the order, both tolerances and the subdivisions into the file. An order other than
    // second_order is written as first_order.
    return std::optional<AnalysisV1>{AnalysisV1{
        .order = s.order == core::AnalysisOrder::second_order ? AnalysisOrderV1::second_order
                                                               : AnalysisOrderV1::first_order,
        .second_order = SecondOrderV1{s.max_iterations, s.displacement_tolerance,
                                      s.residual_tolerance, s.member_subdivisions},
    }};
}

}  // namespace quillbeam::io
