/*
 * Both commands run the same loop: fetch a member from the live model, build a changed copy, and
 * let replace_if_changed write it and report whether the count goes up. What a change depends on
 * besides the member itself is read from `before`, so replacements made earlier in the loop cannot
 * influence later members. `before` therefore has to be a separate snapshot, not the model being
 * edited.
 */
#include "gui/src/tools/bulk_member_edits.hpp"

#include "core/src/model/edit.hpp"
#include "core/src/model/entity.hpp"
#include "core/src/model/member_section.hpp"

namespace quillbeam::gui {
namespace {

constexpr core::EndReleases pinned_pinned{.start_moment = true, .end_moment = true};

// Replaces the stored member with `changed` when they differ; true when it was replaced.
bool replace_if_changed(core::Model& model, const core::Member& stored, const core::Member& changed) {
    // A refused replacement gives false just like an equal record, so the counts hold real changes
    // alone.
    if (changed == stored) return false;
    return core::replace_member(model, changed).has_value();
}

}  // namespace

std::size_t apply_connection_preset(core::Model& model, std::span<const core::Id> member_ids,
                                    const core::Model& before, const core::EndReleases& preset) {
    std::size_t replaced = 0;
    for (const core::Id id : member_ids) {
        const auto found = core::member_by_id(model, id);
        if (!found) continue;
        // Taken as a copy, so the old record is still there to compare with once `changed` has
        // been built.
        const core::Member stored = found->get();
        // The releases stored on a truss member are not looked at. A pinned preset therefore
        // equals what a truss already has and leaves it a truss, while any other preset turns it
        // into a frame member.
        const core::EndReleases present = stored.kind == core::MemberKind::truss ? pinned_pinned : stored.releases;
        core::Member changed = stored;
        if (present != preset) {
            changed.kind = core::MemberKind::frame;
            changed.releases = preset;
            // A bar with only axial stiffness has no bending to refine: the model keeps no
            // unset theory, so it gets the default one, and no bow.
            if (core::member_is_truss_bar(before, changed)) {
                changed.theory = core::BeamTheory::euler_bernoulli;
                changed.bow_imperfection = 0.0;
            }
        }
        if (replace_if_changed(model, stored, changed)) ++replaced;
    }
    return replaced;
}

std::size_t assign_member_profile(core::Model& model, std::span<const core::Id> member_ids,
                                  const core::Model& before, core::Id profile_id) {
    // Looked up once, before the loop, so all listed members get the same section, material and
    // theory.
    const auto profile = core::member_profile_by_id(before, profile_id);
    std::size_t replaced = 0;
    for (const core::Id id : member_ids) {
        const auto found = core::member_by_id(model, id);
        if (!found) continue;
        const core::Member stored = found->get();
        core::Member changed = stored;
        if (profile) {
            const core::MemberProfile& chosen = profile->get();
            changed.profile_id = chosen.id;
            changed.section_id = chosen.section_id;
            changed.material_id = chosen.material_id;
            changed.theory = stored.kind == core::MemberKind::truss ? core::BeamTheory::euler_bernoulli
                                                                    : chosen.default_theory;
        } else {
            // Section, material and theory stay as they were, so the member keeps its stiffness
            // and loses just the link to the profile.
            changed.profile_id.reset();
        }
        if (replace_if_changed(model, stored, changed)) ++replaced;
    }
    return replaced;
}

}  // namespace quillbeam::gui
