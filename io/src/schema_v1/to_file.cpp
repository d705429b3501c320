/*
 * Builds the file record from a project in one pass. Each list runs through convert_all, which
 * applies a per-record converter to the entries of a map, and the outcome is kept in one variable
 * that the next list tests first. The first error thus skips the later lists and is returned in
 * place of the half-filled record. The analysis block follows the lists, with a test of its own.
 */
#include "io/src/schema_v1/to_file.hpp"

#include <string>
#include <utility>

#include "core/src/units/mod.hpp"
#include "io/src/schema_v1/convert_all.hpp"
#include "io/src/schema_v1/record_to_v1.hpp"

namespace quillbeam::io {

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
    // Left absent for cm², so a file without the key stands for that unit. Another area unit is
    // written as its symbol; the same holds for inertia and cm⁴.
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

    // Each list from its map, an entry being (id, record); supports are keyed by their node.
    auto s = convert_all(model.materials, file.materials,
                         [](const auto& entry) { return material_to_v1(entry.second); });
    // From here each list runs only if those before it succeeded. A NaN in a node leaves that
    // error in s, members to load_combinations are skipped, and s is tested once more after the
    // last list.
    if (s) {
        s = convert_all(model.sections, file.sections, [&](const auto& entry) {
            return section_to_v1(entry.second, project.section_colors);
        });
    }
    if (s) {
        // member_profile_to_v1 returns a bare record; SaveResult wraps it so that convert_all gets
        // a result, as from the other converters.
        s = convert_all(model.member_profiles, file.member_profiles, [](const auto& entry) {
            return SaveResult<MemberProfileV1>(member_profile_to_v1(entry.second));
        });
    }
    if (s) {
        s = convert_all(model.nodes, file.nodes, [&](const auto& entry) {
            return node_to_v1(entry.second, project.joint_through, model);
        });
    }
    if (s) {
        s = convert_all(model.members, file.members,
                        [](const auto& entry) { return member_to_v1(entry.second); });
    }
    if (s) {
        // The node id comes from the key, so the converter takes both halves of the entry.
        s = convert_all(model.supports, file.supports,
                        [](const auto& entry) { return support_to_v1(entry.first, entry.second); });
    }
    if (s) {
        s = convert_all(model.load_cases, file.load_cases,
                        [](const auto& entry) { return load_case_to_v1(entry.second); });
    }
    if (s) {
        s = convert_all(model.nodal_loads, file.nodal_loads,
                        [](const auto& entry) { return nodal_load_to_v1(entry.second); });
    }
    if (s) {
        s = convert_all(model.member_loads, file.member_loads,
                        [](const auto& entry) { return member_load_kind_to_v1(entry.second); });
    }
    if (s) {
        s = convert_all(model.load_combinations, file.load_combinations,
                        [](const auto& entry) { return load_combination_to_v1(entry.second); });
    }
    if (!s) return std::unexpected(std::move(s.error()));
    auto analysis = analysis_to_v1(model.analysis);
    if (!analysis) return std::unexpected(std::move(analysis.error()));
    file.analysis = std::move(*analysis);
    file.pinned_results = project.pinned_results;
    return file;
}

}  // namespace quillbeam::io
