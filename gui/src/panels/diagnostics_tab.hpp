#pragma once
// The Diagnostics tab of the bottom panel: the findings of a failed analysis of the present
// model and those of model validation, each a table of code, object and message, filtered by
// severity; the counts of errors and warnings for the tab's title; and where the object of a
// finding is, so that a click on it can select it and bring it into view.
//
// Validation runs at most once per model of a document: its findings are cached under the
// document generation and the model revision.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "core/src/model/entity.hpp"
#include "core/src/model/queries.hpp"
#include "core/src/model/records.hpp"
#include "gui/src/state/analysis.hpp"
#include "gui/src/state/diagnostics_view.hpp"
#include "gui/src/state/editing.hpp"

namespace quillbeam::gui {

struct DiagnosticCounts {
    std::uint32_t errors = 0;
    std::uint32_t warnings = 0;
    friend bool operator==(const DiagnosticCounts&, const DiagnosticCounts&) = default;
};

struct FocusPoint {
    SelectionKind kind = SelectionKind::node;  // what to select
    core::Id id = 0;
    core::Vec2 point;  // where to centre the view, m
};

// Runs validation when the cache does not describe this model of this document.
const ValidationCache& refresh_validation_cache(DiagnosticsView& view, const core::Model& model,
                                                std::uint64_t generation);

// Lays out the tab; the subject of the finding whose object was clicked in this frame.
std::optional<core::Entity> diagnostics_tab(const AnalysisOutcome& outcome, const core::Model& model,
                                            DiagnosticsView& view, std::uint64_t generation);

// The errors and warnings of a failed analysis of the present model (alone when it failed in
// validation, whose findings they already are), plus those of validation otherwise.
DiagnosticCounts diagnostic_counts(const AnalysisOutcome& outcome, const core::Model& model, DiagnosticsView& view,
                                   std::uint64_t generation);

// The node of a node, support or nodal load, the member of a member or member load (at its
// midpoint); none for other kinds and for objects that do not exist.
std::optional<FocusPoint> diagnostic_focus_point(const core::Model& model, core::EntityKind kind, core::Id id);

// `entity_label`, with a node's or member's own label in parentheses: "node 4 (A)".
std::string diagnostic_object_text(const core::Model& model, core::EntityKind kind, core::Id id);

}  // namespace quillbeam::gui
