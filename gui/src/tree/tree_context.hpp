#pragma once
// What the project tree reads and changes of the application object, for one frame.

#include <cstdint>
#include <map>
#include <optional>
#include <string_view>

#include "core/src/model/queries.hpp"
#include "core/src/model/records.hpp"
#include "core/src/units/mod.hpp"
#include "gui/src/foundation/messages.hpp"
#include "gui/src/state/editing.hpp"

namespace quillbeam::gui {

struct TreeContext {
    std::string_view project_name;
    core::Model& model;  // changed only through the checked operations
    const core::DisplayUnits& units;
    Selection& selection;
    EditorWindows& editors;
    MessagesLog& messages;
    std::optional<core::Id>& load_case;  // the tool state's current load case
    const std::map<core::Id, core::Rgb>& section_colors;
    std::optional<core::Vec2>& pending_centre;  // the canvas centres on it next frame, m
    // Of the open document: the rows' texts are kept per document and model revision.
    std::uint64_t generation = 0;
};

}  // namespace quillbeam::gui
