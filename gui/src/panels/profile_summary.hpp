#pragma once
// The one-line description of a member profile by what it assigns.

#include <string>

#include "core/src/model/records.hpp"

namespace quillbeam::gui {

// "section · material" of a member profile, "missing" for either when the model lacks it.
std::string profile_summary(const core::Model& model, const core::MemberProfile& profile);

}  // namespace quillbeam::gui
