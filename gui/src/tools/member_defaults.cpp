/*
 * Settles the profile, material, section, theory and releases for a new member. A usable profile
 * ends the search at once; otherwise empty material and section maps are filled first, the outcome
 * is reported in one message, and the ids are then picked from the maps. The model can therefore
 * change during what looks like a lookup, but just when it has no material or no section.
 */
#include "gui/src/tools/member_defaults.hpp"

#include <string>

#include "core/src/model/edit.hpp"
#include "core/src/model/entity.hpp"
#include "core/src/model/material_presets.hpp"
#include "gui/src/foundation/i18n/mod.hpp"

namespace quillbeam::gui {
namespace {

// The chosen id when that object exists, else the lowest id of the map, else none.
template <typename Map>
std::optional<core::Id> chosen_or_first(std::optional<core::Id> chosen, const Map& map) {
    if (chosen && map.contains(*chosen)) return chosen;
    // This gives the lowest id because the map iterates in ascending key order.
    if (!map.empty()) return map.begin()->first;
    return std::nullopt;
}

}  // namespace

core::Section default_member_section(core::Id id) {
    return core::Section{id, "Rectangular 200\u00d7300", core::RectangularShape{0.2, 0.3}, false};
}

NewMemberDefaults new_member_defaults(const ToolState& tools, core::Model& model, MessagesLog& messages) {
    // A profile whose material or section is gone is passed over as a whole, and the code below
    // picks both afresh.
    if (tools.profile) {
        const auto profile = model.member_profiles.find(*tools.profile);
        if (profile != model.member_profiles.end() && model.materials.contains(profile->second.material_id) &&
            model.sections.contains(profile->second.section_id))
            return {profile->first, profile->second.material_id, profile->second.section_id,
                    profile->second.default_theory, tools.new_member_releases};
    }

    // These names double as flags: one that is set means the object was really added, and the pair
    // selects the message.
    std::optional<std::string> created_material, created_section;
    if (model.materials.empty()) {
        core::Material material = core::default_material(core::next_material_id(model));
        std::string name = material.name;
        // A refusal cannot happen with a free id; the member then simply names a missing one.
        if (core::add_material(model, std::move(material))) created_material = std::move(name);
    }
    if (model.sections.empty()) {
        core::Section section = default_member_section(core::next_section_id(model));
        // Copied before the section is moved into the model, as the message still needs it.
        std::string name = section.name;
        if (core::add_section(model, std::move(section))) created_section = std::move(name);
    }
    if (created_material && created_section) {
        push_info(messages, translate_args("tool-defaults-created",
                                           {{"material", *created_material}, {"section", *created_section}}));
    } else if (created_material) {
        push_info(messages, translate_args("tool-default-material-created", {{"material", *created_material}}));
    } else if (created_section) {
        push_info(messages, translate_args("tool-default-section-created", {{"section", *created_section}}));
    }

    NewMemberDefaults defaults;
    // Read after the creation step so that a new default is found; 0 remains if the map is still
    // empty.
    defaults.material = chosen_or_first(tools.material, model.materials).value_or(0);
    defaults.section = chosen_or_first(tools.section, model.sections).value_or(0);
    defaults.releases = tools.new_member_releases;
    return defaults;
}

}  // namespace quillbeam::gui
