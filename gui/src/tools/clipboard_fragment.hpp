#pragma once
// The copied part of a model and its insertion into a model: pasted nodes join existing
// nodes they land on (within 1e-6 m), members between the same two nodes are reused, and
// everything else gets fresh ids numbered after the largest existing ones, in fragment order.

#include <cstddef>
#include <expected>
#include <optional>
#include <variant>
#include <vector>

#include "core/src/model/entity.hpp"
#include "core/src/model/queries.hpp"
#include "core/src/model/records.hpp"
#include "gui/src/state/clipboard_fragment.hpp"
#include "gui/src/state/editing.hpp"

namespace quillbeam::gui {

// A pasted node joins an existing node this near, m.
inline constexpr double paste_join_tolerance = 1e-6;

// The selected nodes and the end nodes of the selected members, with every member between two
// of them (selected or not), their supports, settlements and nodal loads, and the loads of
// those members. None when no such node exists.
std::optional<ClipboardFragment> fragment_from_selection(const core::Model& model, const Selection& selection);

// The position of the fragment's first node (the copied node of lowest id), m.
core::Vec2 default_base_point(const ClipboardFragment& fragment);

struct PasteOutcome {
    std::vector<core::Id> created_nodes;    // in creation order; reused nodes are not listed
    std::vector<core::Id> created_members;  // likewise
    std::size_t skipped_members = 0;        // material or section no longer in the model
    std::size_t skipped_loads = 0;          // load case gone, or member skipped
    // Nodal and member loads added and settlements written, the loads that skipped_loads
    // counts; loads are added also to the nodes and members that the paste reused.
    std::size_t added_loads = 0;
    friend bool operator==(const PasteOutcome&, const PasteOutcome&) = default;
};

namespace paste_error {
struct NonFinite {  // the offset or a moved coordinate
    friend bool operator==(NonFinite, NonFinite) = default;
};
struct Model {
    core::ModelError error;
    friend bool operator==(const Model&, const Model&) = default;
};
}  // namespace paste_error
using PasteError = std::variant<paste_error::NonFinite, paste_error::Model>;

// Inserts the fragment moved by (dx, dy) m. A node that lands on an existing node keeps that
// node's support and its prescribed displacements; a copied settlement is written only where
// the load case has none for the node, and only in the directions the node's support holds.
// The model changes only once the offset and every moved point are finite; a refused model
// operation ends the insert with what was inserted before it kept. Linear in the size of the
// model and the fragment.
std::expected<PasteOutcome, PasteError> insert_fragment(const ClipboardFragment& fragment, core::Model& model,
                                                        double dx, double dy);

}  // namespace quillbeam::gui
