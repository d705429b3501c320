#pragma once
// A first guess of the length of a drawing's text, so that its string grows rarely.

#include <cstddef>
#include <map>

#include "analysis/src/diagrams.hpp"
#include "analysis/src/results.hpp"
#include "core/src/model/records.hpp"

namespace quillbeam::report {

// About the length of a drawing of the model with labels and loads and, with `results`, one
// diagram, the deformed shape and the reactions.
std::size_t expected_document_size(const core::Model& model, const analysis::CaseResult* results);

// About the length of a drawing of the model with one mode shape.
std::size_t expected_document_size(const core::Model& model,
                                   const analysis::MemberTable<analysis::MemberDeflection>* shape);

}  // namespace quillbeam::report
