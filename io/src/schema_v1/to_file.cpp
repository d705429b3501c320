#include "io/src/schema_v1/to_file.hpp"

#include <string>
#include <utility>

#include "core/src/units/mod.hpp"
#include "io/src/schema_v1/record_to_v1.hpp"

namespace quillbeam::io {

namespace {

// Converts every element of `map` in key order with `convert`, into `out`.
template <typename Map, typename Out, typename Convert>
std::expected<void, ProjectError> convert_all(const Map& map, std::vector<Out>& out,
                                              Convert convert) {
    out.reserve(map.size());
    for (const auto& [key, record] : map) {
        auto converted = convert(key, record);
        if (!converted) return std::unexpected(std::move(converted.error()));
        out.push_back(std::move(*converted));
    }
    return {};
}

}  // namespace

UnitsV1 units_to_v1(const core::DisplayUnits& u) {
    UnitsV1 out{
        .length = std::string(core::unit_symbol(u.length)),
        .section_dimension = std::string(core::unit_symbol(u.section_dimension)),
        .force = std::string(core::unit_symbol(u.force)),
        .moment = std::string(core::unit_symbol(u.moment)),
        .distributed_load = std::string(core::unit_symbol(u.distributed_load)),
        .stress = std::string(core::unit_symbol(u.stress)),
        .displacement = std::string(core::unit_symbol(u.displacement)),
        .rotation = std::string(core::unit_symbol(u.rotation)),
    };
    if (u.area != core::AreaUnit::cm2) out.area = std::string(core::unit_symbol(u.area));
    if (u.inertia != core::InertiaUnit::cm4) out.inertia = std::string(core::unit_symbol(u.inertia));
    return out;
}

std::expected<ProjectFileV1, ProjectError> project_to_v1(const core::Project& project) {
    const core::Model& model = project.model;
    ProjectFileV1 file;
    file.format_version = 1;
    file.project = ProjectV1{project.name, project.description, project.author};
    file.units = units_to_v1(project.units);

    auto s = convert_all(model.materials, file.materials,
                         [](core::Id, const core::Material& m) { return material_to_v1(m); });
    if (s) {
        s = convert_all(model.sections, file.sections, [&](core::Id, const core::Section& x) {
            return section_to_v1(x, project.section_colors);
        });
    }
    if (s) {
        s = convert_all(model.member_profiles, file.member_profiles,
                        [](core::Id, const core::MemberProfile& p) {
                            return SaveResult<MemberProfileV1>(member_profile_to_v1(p));
                        });
    }
    if (s) {
        s = convert_all(model.nodes, file.nodes, [&](core::Id, const core::Node& n) {
            return node_to_v1(n, project.joint_through, model);
        });
    }
    if (s) {
        s = convert_all(model.members, file.members,
                        [](core::Id, const core::Member& m) { return member_to_v1(m); });
    }
    if (s) {
        s = convert_all(model.supports, file.supports, [](core::Id node, const core::Support& x) {
            return support_to_v1(node, x);
        });
    }
    if (s) {
        s = convert_all(model.load_cases, file.load_cases,
                        [](core::Id, const core::LoadCase& c) { return load_case_to_v1(c); });
    }
    if (s) {
        s = convert_all(model.nodal_loads, file.nodal_loads,
                        [](core::Id, const core::NodalLoad& l) { return nodal_load_to_v1(l); });
    }
    if (s) {
        s = convert_all(model.member_loads, file.member_loads, [](core::Id, const core::MemberLoad& l) {
            return member_load_kind_to_v1(l);
        });
    }
    if (s) {
        s = convert_all(model.load_combinations, file.load_combinations,
                        [](core::Id, const core::LoadCombination& c) {
                            return load_combination_to_v1(c);
                        });
    }
    if (!s) return std::unexpected(std::move(s.error()));
    auto analysis = analysis_to_v1(model.analysis);
    if (!analysis) return std::unexpected(std::move(analysis.error()));
    file.analysis = std::move(*analysis);
    file.pinned_results = project.pinned_results;
    return file;
}

}  // namespace quillbeam::io
