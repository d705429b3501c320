#pragma once
// The editable form behind the member profile editor, as the editor windows' slot holds it,
// with what the editor asks the other editor windows to open.

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/src/model/records.hpp"

namespace quillbeam::gui {

// What the profile editor asks the editor windows to open, taken in the frame it is raised.
namespace profile_request {
struct NewMaterial {
    friend bool operator==(const NewMaterial&, const NewMaterial&) = default;
};
struct NewSection {
    friend bool operator==(const NewSection&, const NewSection&) = default;
};
struct EditSection {
    core::Id section_id = 0;
    friend bool operator==(const EditSection&, const EditSection&) = default;
};
}  // namespace profile_request
using ProfileRequest =
    std::variant<profile_request::NewMaterial, profile_request::NewSection, profile_request::EditSection>;

struct ProfileDraft {
    std::optional<core::Id> id;  // absent for a new profile
    std::string name;            // as typed; trimmed when applied
    bool name_edited = false;    // false: the name follows the section and the material
    std::optional<core::Id> section_id;
    std::optional<core::Id> material_id;
    core::BeamTheory default_theory = core::BeamTheory::euler_bernoulli;
    std::optional<core::Rgb> colour;  // of the chosen section, written to the colour map at Apply
    std::optional<ProfileRequest> request;
    std::optional<core::MemberProfile> baseline;  // the stored profile; absent for a new one
};

}  // namespace quillbeam::gui
