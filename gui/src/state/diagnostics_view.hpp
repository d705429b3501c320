#pragma once
// What the Diagnostics tab keeps between frames: its two filter flags and the findings of
// model validation for one model of one document. Revisions restart with every document, so
// the cache names the document generation as well as the revision it describes; installing a
// document drops it.

#include <cstdint>
#include <optional>
#include <vector>

#include "core/src/model/diagnostics.hpp"

namespace quillbeam::gui {

struct ValidationCache {
    std::uint64_t generation = 0;  // of the document
    std::uint64_t revision = 0;    // of its model
    std::vector<core::Diagnostic> diagnostics;
    std::uint32_t errors = 0;  // counts of `diagnostics` by severity
    std::uint32_t warnings = 0;
};

struct DiagnosticsView {
    bool show_errors = true;
    bool show_warnings = true;
    std::optional<ValidationCache> validation_cache;
};

}  // namespace quillbeam::gui
