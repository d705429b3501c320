/*
 * Keeps copies of the shown result and its predecessor, and samples force diagrams and deflection
 * lines from a copy when they are first asked for. advance_result_transition compares the incoming
 * result with the current copy by source and revision, moves that copy to `previous` on a new
 * revision, and returns an easing blend factor. The samples are cached inside the copy, so they
 * move along with it and need not be made again for the blend. The members of a copy share one
 * flat sample array, and each member entry records where its run begins.
 */
#include "gui/src/viewport/result_transition.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "gui/src/viewport/result_measures.hpp"

namespace quillbeam::gui {
namespace {

// The moment case leaves the switch and shares the last return with any value outside the
// enumerators, so each path returns a kind.
report::DiagramKind report_kind(DiagramKind kind) {
    switch (kind) {
        case DiagramKind::n: return report::DiagramKind::axial;
        case DiagramKind::v: return report::DiagramKind::shear;
        case DiagramKind::m: break;
    }
    return report::DiagramKind::moment;
}

// Counts NaN and infinity as 0, so that one bad ordinate cannot take over a running maximum.
double finite_magnitude(double v) { return std::isfinite(v) ? std::abs(v) : 0.0; }

MemberAxis axis_of(const analysis::MemberDeflection& line) {
    return {line.x0, line.y0, line.c, line.s, line.length};
}

SampledDiagram sample_diagram(const analysis::CaseResult& result, DiagramKind kind) {
    SampledDiagram sampled;
    sampled.members.reserve(result.diagrams.size());
    for (const auto& [id, diagrams] : result.diagrams) {
        const auto line = result.deflections.find(id);
        // The axis comes from the deflection line, so a member without one is left out, and the
        // list can be shorter than `result.diagrams`.
        if (line == result.deflections.end()) continue;
        const fem::Diagram& diagram = diagram_of_kind(diagrams, kind);
        MemberDiagramSamples member;
        member.member = id;
        member.axis = axis_of(line->second);
        // Must be read before the member's samples are pushed: if earlier members left 50 samples
        // and this one adds 27, `first` is 50 and `count` becomes 77 − 50 = 27.
        member.first = static_cast<std::uint32_t>(sampled.samples.size());
        for (const fem::DiagramPoint& p : fem::diagram_samples(diagram, diagram_sample_intervals)) {
            sampled.samples.push_back(p);
            member.largest = std::max(member.largest, finite_magnitude(p.second));
        }
        member.count = static_cast<std::uint32_t>(sampled.samples.size() - member.first);
        member.start = {0.0, fem::diagram_start_value(diagram)};
        member.end = {line->second.length, fem::diagram_end_value(diagram)};
        // The extremes can lie between two sample stations, so they also enter `largest`; the
        // samples alone could understate it.
        member.low = fem::diagram_min(diagram);
        member.high = fem::diagram_max(diagram);
        member.largest = std::max({member.largest, finite_magnitude(member.low.second),
                                   finite_magnitude(member.high.second)});
        sampled.members.push_back(member);
    }
    return sampled;
}

// Compares the source only; the caller tells revisions of one source apart by itself.
bool same_source(const ResultCopy& copy, const analysis::CaseResult& result) {
    return copy.result.source == result.source;
}

}  // namespace

const fem::Diagram& diagram_of_kind(const analysis::MemberForceDiagrams& diagrams, DiagramKind kind) {
    return report::diagram_of(diagrams, report_kind(kind));
}

SampledDeflections sample_deflection_lines(const analysis::MemberTable<analysis::MemberDeflection>& lines) {
    SampledDeflections sampled;
    sampled.members.reserve(lines.size());
    sampled.samples.reserve(lines.size() * deflection_stations);
    for (const auto& [id, line] : lines) {
        MemberDeflectionSamples member{id, static_cast<std::uint32_t>(sampled.samples.size()), line.length, 0.0};
        // The call takes intervals, not stations: 25 stations, both ends included, are 24
        // intervals.
        for (const analysis::DeflectionSample& s :
             analysis::member_deflection_samples(line, deflection_stations - 1)) {
            sampled.samples.push_back(s);
            member.largest = std::max(member.largest, finite_magnitude(std::hypot(s.dx, s.dy)));
        }
        sampled.members.push_back(member);
    }
    return sampled;
}

ResultCopy copy_result(const analysis::CaseResult& result) {
    static std::atomic<std::uint64_t> copies{0};
    ResultCopy copy;
    // Counts up from 1 for the whole process; the atomic keeps two calls from getting the same
    // serial, even on different threads.
    copy.serial = ++copies;
    copy.result = result;
    copy.refs = report::result_reference_magnitudes(result);
    for (const DiagramKind kind : {DiagramKind::n, DiagramKind::v, DiagramKind::m})
        copy.peaks[static_cast<std::size_t>(kind)] = report::largest_diagram_ordinate(result, report_kind(kind));
    copy.auto_scale = auto_deformation_scale(result);
    return copy;
}

const SampledDiagram& sampled_diagram(ResultCopy& copy, DiagramKind kind) {
    std::optional<SampledDiagram>& slot = copy.diagrams[static_cast<std::size_t>(kind)];
    // Fills the slot on first use, hence the non-const copy. The returned reference points into
    // that copy and must not be kept once the copy is moved or reset.
    if (!slot) slot = sample_diagram(copy.result, kind);
    return *slot;
}

const SampledDeflections& sampled_deflections(ResultCopy& copy) {
    if (!copy.deflections) copy.deflections = sample_deflection_lines(copy.result.deflections);
    return *copy.deflections;
}

TransitionStep advance_result_transition(ResultTransition& transition, const analysis::CaseResult& result,
                                         double now) {
    if (transition.current && same_source(*transition.current, result)) {
        if (transition.current->result.revision != result.revision) {
            // The current copy has to move out before it is overwritten. A further revision during
            // a transition replaces `previous` too, so the blend restarts from the latest full
            // result, not from the half-blended picture.
            transition.previous = std::move(transition.current);
            transition.current = copy_result(result);
            transition.start = now;
        }
    } else {
        // Without a previous copy the test below fails, so another source appears at once and
        // `start` can keep its old value.
        transition.previous.reset();
        transition.current = copy_result(result);
    }
    const double d = (now - transition.start) / result_transition_seconds;
    // A clock that jumped back gives d < 0 and ends the transition, as does a NaN time.
    if (std::isfinite(d) && d >= 0.0 && d < 1.0 && transition.previous) {
        const double rest = 1.0 - d;
        // Fast at first, then slowing: halfway, d = 0.5 gives t = 1 − 0.125 = 0.875. The pointer
        // refers into `transition` and holds until the next advance or clear.
        return {&*transition.previous, 1.0 - rest * rest * rest};
    }
    transition.previous.reset();
    return {};
}

void clear_result_transition(ResultTransition& transition) {
    transition.current.reset();
    transition.previous.reset();
}

}  // namespace quillbeam::gui
