#pragma once
// The captions of the stage strip's buttons that apply a tool to the selected nodes or members
// ("✓  Apply to selected nodes (3)"), made again only when the count or the language changes,
// so that a frame that shows one builds no text.

#include <cstddef>
#include <cstdint>
#include <string>

namespace quillbeam::gui {

enum class ApplyTargets : std::uint8_t { nodes, members };

// The caption naming `count` targets; the reference lasts until the next call for the same
// targets.
const std::string& apply_to_selected_caption(ApplyTargets targets, std::size_t count);

}  // namespace quillbeam::gui
