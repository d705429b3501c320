/*
 * Resolves a member's material and section ids to obtain its stiffness, naming the entity that
 * stopped it on failure, and decides whether a member counts as a truss bar.
 */
#include "core/src/model/member_section.hpp"

#include "core/src/model/queries.hpp"

namespace quillbeam::core {

std::expected<SectionStiffness, Entity> member_stiffness(const Model& model,
                                                         const Member& member) {
    const auto material = material_by_id(model, member.material_id);
    if (!material) return std::unexpected(Entity{EntityKind::material, member.material_id});
    const auto section = section_by_id(model, member.section_id);
    if (!section) return std::unexpected(Entity{EntityKind::section, member.section_id});
    auto stiffness = stiffness_properties_in_model(section->get(), material->get(), model);
    // The id comes from the failed calculation and need not be the member's own material, since
    // parts of a built-up section refer to materials too.
    if (!stiffness) return std::unexpected(Entity{EntityKind::material, stiffness.error()});
    return *stiffness;
}

bool member_is_truss_bar(const Model& model, const Member& member) {
    const auto section = section_by_id(model, member.section_id);
    // A missing section is passed on as null, not reported.
    return member_is_truss_bar(member, section ? &section->get() : nullptr);
}

bool member_is_truss_bar(const Member& member, const Section* section) {
    if (member.kind == MemberKind::truss) return true;
    if (!only_moments_released(member.releases)) return false;
    // The comparison is exact: a tiny non-zero inertia does not count.
    return section != nullptr && section_inertia(*section) == 0.0;
}

}  // namespace quillbeam::core
