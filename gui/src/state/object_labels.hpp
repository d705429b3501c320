#pragma once
// The words for model objects, model errors and node supports in the interface language.
// Every text that names a model object or a model error goes through these, so an object is
// named the same way in every panel, caption and log line. Ids are inserted as their decimal
// digits (never digit-grouped).
//
// Note: `model_error_text` shares its name with the English text of the model core, which
// argument-dependent lookup also finds; call it as `gui::model_error_text`.

#include <optional>
#include <string>

#include "core/src/model/entity.hpp"
#include "core/src/model/queries.hpp"
#include "core/src/model/records.hpp"
#include "gui/src/state/editing.hpp"

namespace quillbeam::gui {

// "node 3", "support at node 3", "load combination 2", … in the current language.
std::string entity_label(core::EntityKind kind, core::Id id);
inline std::string entity_label(const core::Entity& entity) { return entity_label(entity.kind, entity.id); }

// The sentence of a model error, objects named by `entity_label`.
std::string model_error_text(const core::ModelError& error);

// The restrained directions "ux", "uy", "rz" in this order joined by single blanks, or
// `canvas-support-free` when none is restrained.
std::string restrained_directions_text(bool ux, bool uy, bool rz);

// "fixed", "pinned", "roller X", "roller Y", "elastic", "support ux rz", with " + springs"
// when a rigid support also has springs, and " (30°)" for a support turned by a finite
// non-zero angle (whole degrees).
std::string support_kind_label(const core::Support& support);

// Where a selected object is in the model, m: the midpoint of a member's end points, the
// position of a node; none for objects that do not exist.
std::optional<core::Vec2> selection_item_point(const core::Model& model, SelectionKind kind, core::Id id);

}  // namespace quillbeam::gui
