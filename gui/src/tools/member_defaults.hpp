#pragma once
// What a member drawn with the Member tool is made of: the chosen profile when it is whole,
// else the chosen (or first) material and section, created as defaults when the model has
// none yet.

#include <optional>

#include "core/src/model/records.hpp"
#include "gui/src/foundation/messages.hpp"
#include "gui/src/state/editing.hpp"

namespace quillbeam::gui {

struct NewMemberDefaults {
    std::optional<core::Id> profile;
    core::Id material = 0;
    core::Id section = 0;
    core::BeamTheory theory = core::BeamTheory::euler_bernoulli;  // the profile's, else the default
    core::EndReleases releases;
};

// The section made for a model without any: "Rectangular 200×300", 0.2 m wide, 0.3 m high.
core::Section default_member_section(core::Id id);

// 1. A chosen profile that exists with its material and section: those, its default theory.
// 2. Else the chosen material and section when they exist, else the ones with the lowest id,
//    after creating "Structural steel" and the default section in a model that has none
//    (reported as info: `tool-defaults-created`, `tool-default-material-created` or
//    `tool-default-section-created`). No profile, the default theory.
// The releases are always the tool's `new_member_releases`. Never fails.
NewMemberDefaults new_member_defaults(const ToolState& tools, core::Model& model, MessagesLog& messages);

}  // namespace quillbeam::gui
