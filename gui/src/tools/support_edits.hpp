#pragma once
// Supports as the Support tool assigns them, with the prescribed displacements of every load
// case brought in line with the new restraints.

#include <cstddef>
#include <optional>
#include <span>

#include "core/src/model/records.hpp"
#include "gui/src/foundation/messages.hpp"
#include "gui/src/state/editing.hpp"

namespace quillbeam::gui {

// Gives each existing node of `nodes`, in order, the support (none: removes it), skipping
// nodes whose support is already exactly that. At each changed node every load case's
// prescribed displacement keeps only the directions the new support holds rigidly (none when
// removed); an entry left all zero is removed. Returns the number of changed nodes.
std::size_t set_node_support(core::Model& model, std::span<const core::Id> nodes,
                             const std::optional<core::Support>& support);

// The Support tool on the nodes: the preset's support at the tool's angle, then the info
// `tool-support-updated` with the number of changed nodes (also when it is 0).
void apply_support_tool(const ToolState& tools, std::span<const core::Id> nodes, core::Model& model,
                        MessagesLog& messages);

}  // namespace quillbeam::gui
