#pragma once
// Everything that keeps a section draft from being applied, as translated sentences in the
// order the editor lists them; Apply is enabled only while the list is empty.

#include <string>
#include <vector>

#include "gui/src/dialogs/section_builder/section_draft.hpp"

namespace quillbeam::gui {

// The name check, then at most one problem of the shape (two for a generic section, two per
// part of a built-up one). The model's own shape check decides for the profiles; its English
// text is not shown.
std::vector<std::string> section_draft_problems(const SectionDraft& draft);

}  // namespace quillbeam::gui
