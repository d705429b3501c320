/*
 * Turns the parsed version 1 records into a core::Project, or gives the first error met.
 * project_from_v1 owns the records and passes them to build_model, which moves the texts out and
 * adds the records to the model in an order where each comes after those whose ids it names.
 * Analysis settings, descriptive texts and display units follow. The project stays a local until
 * the end, so a failure halfway discards what was built.
 */
#include "io/src/schema_v1/from_file.hpp"

#include <algorithm>
#include <string_view>
#include <utility>

#include "core/src/model/edit.hpp"
#include "core/src/model/entity.hpp"
#include "core/src/model/validate.hpp"
#include "core/src/overloaded.hpp"
#include "io/src/schema_v1/presentation.hpp"
#include "io/src/schema_v1/shape_conversion.hpp"

namespace quillbeam::io {

namespace {

using Status = std::expected<void, ProjectError>;

// Wraps a model error as a ProjectError, so that the add calls can be tested and returned like the
// other steps here.
Status added(core::ModelResult<void> result) {
    if (!result) return std::unexpected(project_error::Model{std::move(result.error())});
    return {};
}

// An empty optional compares unequal to timoshenko, so a record that names no theory becomes
// Euler-Bernoulli.
core::BeamTheory theory_from_v1(const std::optional<BeamTheoryV1>& theory) {
    return theory == BeamTheoryV1::timoshenko ? core::BeamTheory::timoshenko
                                              : core::BeamTheory::euler_bernoulli;
}

core::LoadCategory category_from_v1(LoadCategoryV1 category) {
    switch (category) {
        case LoadCategoryV1::dead: return core::LoadCategory::dead;
        case LoadCategoryV1::live: return core::LoadCategory::live;
        case LoadCategoryV1::snow: return core::LoadCategory::snow;
        case LoadCategoryV1::wind: return core::LoadCategory::wind;
        case LoadCategoryV1::custom: return core::LoadCategory::custom;
    }
    // Reached only by a number that is none of the enumerators above; the function still has to
    // return a category.
    return core::LoadCategory::dead;
}

core::CoordinateSystem axes_from_v1(LoadCoordSystemV1 axes) {
    switch (axes) {
        case LoadCoordSystemV1::local: return core::CoordinateSystem::local;
        case LoadCoordSystemV1::global: return core::CoordinateSystem::global;
        case LoadCoordSystemV1::global_projected: return core::CoordinateSystem::global_projected;
    }
    return core::CoordinateSystem::local;
}

// The load structs are filled by position, so the arguments must follow the order of the core
// fields. A swap of two numbers would still compile and would silently change the load. The
// linearly varying load takes both components at the start before both at the end.
core::MemberLoadKind kind_from_v1(const MemberLoadKindV1& kind) {
    return std::visit(
        core::Overloaded{
            [](const UniformV1& k) -> core::MemberLoadKind { return core::UniformLoad{k.qx, k.qy}; },
            [](const PartialUniformV1& k) -> core::MemberLoadKind {
                return core::PartialUniformLoad{k.start, k.end, k.qx, k.qy};
            },
            [](const LinearlyVaryingV1& k) -> core::MemberLoadKind {
                return core::LinearlyVaryingLoad{k.start,    k.end,    k.qx_start,
                                                 k.qy_start, k.qx_end, k.qy_end};
            },
            [](const ConcentratedForceV1& k) -> core::MemberLoadKind {
                return core::ConcentratedForceLoad{k.position, k.fx, k.fy};
            },
            [](const ConcentratedMomentV1& k) -> core::MemberLoadKind {
                return core::ConcentratedMomentLoad{k.position, k.mz};
            },
            [](const ThermalV1& k) -> core::MemberLoadKind {
                return core::ThermalLoad{k.delta_t_uniform, k.delta_t_gradient};
            },
        },
        kind);
}

// The match function passed in decides which unit type is meant. An unknown symbol leaves `out` as
// it was and reports the file key together with the symbol, since one symbol can be wrong under
// several keys.
template <typename Unit>
Status unit_from(std::optional<Unit> (*match)(std::string_view), const std::string& symbol,
                 std::string_view key, Unit& out) {
    auto unit = match(symbol);
    if (!unit) return std::unexpected(project_error::UnknownUnit{std::string(key), symbol});
    out = *unit;
    return {};
}

// Membership is all that counts, so the order of the list and repeated entries make no difference.
bool has(const std::vector<ReleaseV1>& list, ReleaseV1 component) {
    return std::find(list.begin(), list.end(), component) != list.end();
}

// Colour and shape are converted before the section is added, so their errors come ahead of any
// error the model would give for the same section.
Status add_sections(core::Project& project, std::vector<SectionV1>& sections) {
    for (auto& s : sections) {
        if (s.display_color) {
            auto color = parse_display_color(*s.display_color, s.id);
            if (!color) return std::unexpected(std::move(color.error()));
            // Colours are kept beside the model, under the section id. This entry is made before
            // add_section has accepted the section, which relies on the caller dropping the whole
            // project on failure.
            project.section_colors[s.id] = *color;
        }
        auto shape = shape_from_v1(s.shape, s.id);
        if (!shape) return std::unexpected(std::move(shape.error()));
        if (auto r = added(core::add_section(
                project.model, core::Section{s.id, std::move(s.name), std::move(*shape), s.rotated_90}));
            !r) {
            return r;
        }
    }
    return {};
}

// set_support hands back no result that is used here, so the id and duplicate tests are made first
// and build the model errors themselves. A support has no id of its own: errors name it by its
// node.
Status add_supports(core::Model& model, const std::vector<SupportV1>& supports) {
    for (const auto& s : supports) {
        const core::Entity self{core::EntityKind::support, s.node_id};
        if (s.node_id == 0) {
            return std::unexpected(project_error::Model{core::model_error::InvalidId{self}});
        }
        // With two supports listed for node 7, the second finds the first and stops the load with
        // Duplicate naming 7, instead of going on to set_support.
        if (core::support_at_node(model, s.node_id) != nullptr) {
            return std::unexpected(project_error::Model{core::model_error::Duplicate{self}});
        }
        // A support without springs gets zero stiffness in all three directions.
        const std::array<double, 3> k = s.springs.value_or(std::array<double, 3>{0.0, 0.0, 0.0});
        core::set_support(model, s.node_id,
                          core::Support{s.ux, s.uy, s.rz, core::Springs{k[0], k[1], k[2]}, s.angle});
    }
    return {};
}

Status add_load_cases(core::Model& model, std::vector<LoadCaseV1>& cases) {
    for (auto& c : cases) {
        core::LoadCase load_case;
        for (const auto& d : c.support_displacements) {
            // try_emplace leaves an existing entry alone and reports it through `inserted`. A
            // second displacement for one node is thus an error of the load case, and neither of
            // the two silently wins.
            auto [it, inserted] = load_case.support_displacements.try_emplace(
                d.node_id, core::SupportDisplacement{d.ux, d.uy, d.rz});
            if (!inserted) {
                return std::unexpected(project_error::DuplicateSupportDisplacement{c.id, d.node_id});
            }
        }
        // Without gravity in the file the load case keeps whatever core::LoadCase starts with.
        if (c.gravity) load_case.gravity = core::Gravity{(*c.gravity)[0], (*c.gravity)[1]};
        load_case.id = c.id;
        load_case.name = std::move(c.name);
        load_case.description = std::move(c.description);
        // transform maps a category that is present and keeps an absent one absent, so "not given"
        // stays distinct from dead.
        load_case.category = c.category.transform(category_from_v1);
        load_case.active = c.active;
        load_case.include_self_weight = c.include_self_weight;
        load_case.sway_imperfection = c.sway_imperfection;
        if (auto r = added(core::add_load_case(model, std::move(load_case))); !r) return r;
    }
    return {};
}

// The order of the blocks matters: profiles name sections and materials, members name nodes and
// profiles, loads name load cases, and combinations come last because their factors name load
// cases. A new kind of record belongs after everything it refers to. Names and other texts are
// moved out, so `file` must not be read for them afterwards.
Status build_model(core::Project& project, ProjectFileV1& file) {
    core::Model& model = project.model;
    for (auto& m : file.materials) {
        if (auto r = added(core::add_material(
                model, core::Material{m.id, std::move(m.name), m.young_modulus, m.poisson_ratio,
                                      m.density, m.thermal_expansion, std::move(m.description)}));
            !r) {
            return r;
        }
    }
    if (auto r = add_sections(project, file.sections); !r) return r;
    for (auto& p : file.member_profiles) {
        if (auto r = added(core::add_member_profile(
                model, core::MemberProfile{p.id, std::move(p.name), p.section_id, p.material_id,
                                           theory_from_v1(p.default_theory)}));
            !r) {
            return r;
        }
    }
    for (auto& n : file.nodes) {
        const core::Id id = n.id;
        if (auto r = added(core::add_node(
                model, core::Node{id, n.x, n.y, std::move(n.label), std::move(n.metadata)}));
            !r) {
            return r;
        }
        // An entry is made only when the file states the flag, so an explicit false remains
        // distinguishable from no statement.
        if (n.joint_through) project.joint_through[id] = *n.joint_through;
    }
    for (auto& m : file.members) {
        // Any type other than truss2d becomes a frame member. The fields are named here, which
        // guards the neighbouring ids against being swapped unnoticed.
        if (auto r = added(core::add_member(
                model, core::Member{
                           .id = m.id,
                           .kind = m.type == ElementKindV1::truss2d ? core::MemberKind::truss
                                                                    : core::MemberKind::frame,
                           .start_node = m.start_node,
                           .end_node = m.end_node,
                           .material_id = m.material_id,
                           .section_id = m.section_id,
                           .theory = theory_from_v1(m.theory),
                           .releases = end_releases_from_v1(m.releases),
                           .bow_imperfection = m.bow_imperfection,
                           .profile_id = m.profile_id,
                           .label = std::move(m.label),
                       }));
            !r) {
            return r;
        }
    }
    if (auto r = add_supports(model, file.supports); !r) return r;
    if (auto r = add_load_cases(model, file.load_cases); !r) return r;
    for (const auto& l : file.nodal_loads) {
        if (auto r = added(core::add_nodal_load(
                model, core::NodalLoad{l.id, l.load_case_id, l.node_id, l.fx, l.fy, l.mz}));
            !r) {
            return r;
        }
    }
    for (const auto& l : file.member_loads) {
        if (auto r = added(core::add_member_load(
                model, core::MemberLoad{l.id, l.load_case_id, l.member_id,
                                        axes_from_v1(l.coordinate_system), kind_from_v1(l.load)}));
            !r) {
            return r;
        }
    }
    for (auto& c : file.load_combinations) {
        std::vector<core::CombinationFactor> factors;
        factors.reserve(c.factors.size());
        for (const auto& f : c.factors) factors.push_back(core::CombinationFactor{f.load_case_id, f.factor});
        if (auto r = added(core::add_combination(
                model, core::LoadCombination{c.id, std::move(c.name), std::move(c.description),
                                             std::move(factors), c.sway_imperfection}));
            !r) {
            return r;
        }
    }
    return {};
}

}  // namespace

// Turns two lists into six flags, the start's axial, shear and moment first, then the same for the
// end. A start list of only moment with an empty end list sets the third flag alone. An absent
// record gives the default EndReleases.
core::EndReleases end_releases_from_v1(const std::optional<EndReleasesV1>& releases) {
    if (!releases) return {};
    const auto& start = releases->start;
    const auto& end = releases->end;
    return core::EndReleases{has(start, ReleaseV1::axial), has(start, ReleaseV1::shear),
                             has(start, ReleaseV1::moment), has(end, ReleaseV1::axial),
                             has(end, ReleaseV1::shear), has(end, ReleaseV1::moment)};
}

// `s` carries the outcome along the chain: after one failure the remaining conversions are
// skipped, so the first bad key in this order is reported. If both force and stress are unknown,
// the error names force.
std::expected<core::DisplayUnits, ProjectError> units_from_v1(const UnitsV1& u) {
    core::DisplayUnits out;
    Status s = unit_from(&length_unit_from_symbol, u.length, "length", out.length);
    if (s) s = unit_from(&length_unit_from_symbol, u.section_dimension, "section_dimension", out.section_dimension);
    if (s) s = unit_from(&force_unit_from_symbol, u.force, "force", out.force);
    if (s) s = unit_from(&moment_unit_from_symbol, u.moment, "moment", out.moment);
    if (s) s = unit_from(&distributed_load_unit_from_symbol, u.distributed_load, "distributed_load", out.distributed_load);
    if (s) s = unit_from(&stress_unit_from_symbol, u.stress, "stress", out.stress);
    if (s) s = unit_from(&length_unit_from_symbol, u.displacement, "displacement", out.displacement);
    if (s) s = unit_from(&rotation_unit_from_symbol, u.rotation, "rotation", out.rotation);
    // The file may omit these two, so their defaults are set first and replaced only when a symbol
    // is given.
    out.area = core::AreaUnit::cm2;
    out.inertia = core::InertiaUnit::cm4;
    if (s && u.area) s = unit_from(&area_unit_from_symbol, *u.area, "area", out.area);
    if (s && u.inertia) s = unit_from(&inertia_unit_from_symbol, *u.inertia, "inertia", out.inertia);
    if (!s) return std::unexpected(std::move(s.error()));
    return out;
}

// Takes the records by value because it empties them; a caller that is done with them passes them
// with std::move. The model is built before the units are looked at, so a file with faults in both
// reports the model's.
std::expected<core::Project, ProjectError> project_from_v1(ProjectFileV1 file) {
    core::Project project;
    if (auto s = build_model(project, file); !s) return std::unexpected(std::move(s.error()));

    if (file.analysis) {
        const SecondOrderV1& so = file.analysis->second_order;
        const core::AnalysisSettings settings{
            .order = file.analysis->order == AnalysisOrderV1::second_order
                         ? core::AnalysisOrder::second_order
                         : core::AnalysisOrder::first_order,
            .max_iterations = so.max_iterations,
            .displacement_tolerance = so.displacement_tolerance,
            .residual_tolerance = so.residual_tolerance,
            .member_subdivisions = so.member_subdivisions,
        };
        // Settings that differ from the defaults count as one more edit of the model.
        if (!core::is_default_analysis_settings(settings)) {
            project.model.analysis = settings;
            ++project.model.revision;
        }
    }

    project.name = std::move(file.project.name);
    project.description = std::move(file.project.description);
    project.author = std::move(file.project.author);
    // Handed over as read, with no conversion or check at this point.
    project.pinned_results = std::move(file.pinned_results);

    auto units = units_from_v1(file.units);
    if (!units) return std::unexpected(std::move(units.error()));
    project.units = *units;
    return project;
}

}  // namespace quillbeam::io
