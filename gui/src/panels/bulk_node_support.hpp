#pragma once
// The last row of the inspector's bulk editor when several objects including nodes are
// selected: the support the selected nodes have in common, and one choice that gives all of
// them the same simple support (springs and angle dropped) or removes their supports.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/src/model/records.hpp"

namespace quillbeam::gui {

// The support shared by the listed nodes: all without a support (none), all with one support
// equal in every field, bit for bit (that support), or mixed.
struct CommonSupport {
    enum class Kind : std::uint8_t { mixed, none, shared };
    Kind kind = Kind::mixed;
    core::Support support;
};

// The ids of the listed nodes that the model has, in the given order.
std::vector<core::Id> existing_nodes(const core::Model& model, std::span<const core::Id> node_ids);
// Of nodes that exist; mixed for an empty list.
CommonSupport common_support(const core::Model& model, std::span<const core::Id> node_ids);
// Equal in all seven fields, floating-point values by their 64-bit patterns.
bool same_support_bits(const core::Support& a, const core::Support& b);

// The five choices of the list: no support, fixed, pinned, roller X, roller Y; no springs,
// angle 0.
const std::array<std::optional<core::Support>, 5>& bulk_support_options();
std::string bulk_support_option_label(const std::optional<core::Support>& option);
// The shown text of the combo: "<mixed>", "none" or the support's kind.
std::string common_support_text(const CommonSupport& common);
// The option is marked when the common support is not mixed and equals it exactly.
bool bulk_option_marked(const CommonSupport& common, const std::optional<core::Support>& option);

// Draws the row ("N nodes — support" and the combo) and applies a choice to every listed
// node that exists in the same frame; the number of nodes changed.
std::size_t bulk_node_support(core::Model& model, std::span<const core::Id> node_ids);

}  // namespace quillbeam::gui
