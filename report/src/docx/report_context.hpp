#pragma once
// What a report is written from: the caller's input and options, and the context every
// chapter reads.

#include <span>
#include <string>

#include "analysis/src/buckling.hpp"
#include "analysis/src/run.hpp"
#include "core/src/model/records.hpp"
#include "core/src/units/mod.hpp"

namespace quillbeam::report {

// Borrowed for the call; never changed.
struct ReportInput {
    const core::Model& model;
    const core::DisplayUnits& units;
    const analysis::AnalysisResults& results;
    std::span<const analysis::BucklingResult> buckling;  // empty: no buckling to report
};

struct ReportOptions {
    std::string title;        // the project name
    std::string description;  // empty when the project has none
    std::string author;       // empty when the project has none
    bool include_figures = true;  // false: no drawing at all
    bool print_theme = false;     // every drawing in the print palette (dark on white)
};

// Built once per report; the model and units are borrowed from the input.
struct ReportContext {
    std::string title;  // trimmed, never empty
    const core::Model& model;
    const core::DisplayUnits& units;
    bool print_theme = false;
    bool include_figures = true;
};

// The results a report is written from, borrowed from the input.
using ReportedResults = std::span<const analysis::CaseResult* const>;
using ReportedBuckling = std::span<const analysis::BucklingResult* const>;

}  // namespace quillbeam::report
