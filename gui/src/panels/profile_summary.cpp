/*
 * Looks up a profile's section and material by id and joins their names with a middle dot; each
 * failed lookup is replaced on its own, so the other name still shows.
 */
#include "gui/src/panels/profile_summary.hpp"

#include "core/src/model/entity.hpp"
#include "gui/src/i18n/mod.hpp"

namespace quillbeam::gui {

std::string profile_summary(const core::Model& model, const core::MemberProfile& profile) {
    const auto section = core::section_by_id(model, profile.section_id);
    const auto material = core::material_by_id(model, profile.material_id);
    return (section ? section->get().name : translate("inspector-missing")) + " \u00b7 " +
           (material ? material->get().name : translate("inspector-missing"));
}

}  // namespace quillbeam::gui
