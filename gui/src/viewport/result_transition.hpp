#pragma once
// Keeping the canvas's copies of the shown result and the one shown before, so that a new
// result of the same load case or combination slides in from the old one; sampling what each
// copy is drawn from, once.

#include "analysis/src/diagrams.hpp"
#include "analysis/src/results.hpp"
#include "fem/src/polynomial/mod.hpp"
#include "gui/src/state/result_copy.hpp"
#include "gui/src/state/result_view.hpp"

namespace quillbeam::gui {

// Every line sampled at its 25 stations, in ascending member id.
SampledDeflections sample_deflection_lines(const analysis::MemberTable<analysis::MemberDeflection>& lines);

ResultCopy copy_result(const analysis::CaseResult& result);
const SampledDiagram& sampled_diagram(ResultCopy& copy, DiagramKind kind);
const SampledDeflections& sampled_deflections(ResultCopy& copy);

// The diagram of one kind of a member's diagrams.
const fem::Diagram& diagram_of_kind(const analysis::MemberForceDiagrams& diagrams, DiagramKind kind);

// The result the shown one is blended from and the blend factor t (1: the shown result alone).
struct TransitionStep {
    ResultCopy* previous = nullptr;
    double t = 1.0;
};

// Keeps `current` a copy of `result`. A result of the same source and another revision starts
// a transition from the copy shown so far; another source (or none before) starts none. While
// 0 ≤ d = (now − start) / 0.12 s < 1 the step gives the previous copy and t = 1 − (1 − d)³;
// afterwards the previous copy is dropped.
TransitionStep advance_result_transition(ResultTransition& transition, const analysis::CaseResult& result,
                                         double now);

void clear_result_transition(ResultTransition& transition);

}  // namespace quillbeam::gui
