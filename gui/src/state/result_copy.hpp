#pragma once
// The canvas's copies of the static result it shows and of the one it showed before, so that
// a new result of the same load case or combination slides in from the old one, and what is
// computed from each copy only once: the yardsticks of zero, the diagram peaks, the automatic
// deformation scale, and the sampled diagrams and deflection lines (built when first drawn).
// A copy is made once per load case or combination and model revision; the frames that draw
// it afterwards allocate nothing.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "analysis/src/diagrams.hpp"
#include "analysis/src/results.hpp"
#include "fem/src/polynomial/mod.hpp"
#include "report/src/svg/reference_magnitudes.hpp"

namespace quillbeam::gui {

inline constexpr double result_transition_seconds = 0.12;

// A member's axis as its deflection line gives it: start point (m) and direction (cos, sin).
struct MemberAxis {
    double x0 = 0.0, y0 = 0.0;
    double c = 1.0, s = 0.0;
    double length = 0.0;  // m
};

// One member's diagram of one kind, sampled with 32 intervals per polynomial segment.
struct MemberDiagramSamples {
    core::Id member = 0;
    MemberAxis axis;
    std::uint32_t first = 0, count = 0;  // the member's stretch of SampledDiagram::samples
    // Label candidates, (x m, value): the end values and the extremes.
    fem::DiagramPoint start, end, low, high;
    double largest = 0.0;  // the largest finite |value| of the samples; bounds the drawing
};

struct SampledDiagram {
    std::vector<MemberDiagramSamples> members;  // ascending id; members with a deflection line
    std::vector<fem::DiagramPoint> samples;     // (x m, value)
};

// One member's deflection line sampled at 25 stations, x = L·j/24.
struct MemberDeflectionSamples {
    core::Id member = 0;
    std::uint32_t first = 0;  // the member's 25 entries of SampledDeflections::samples
    double length = 0.0;      // m
    double largest = 0.0;     // the largest finite displacement of the samples, m
};

struct SampledDeflections {
    std::vector<MemberDeflectionSamples> members;  // ascending id
    std::vector<analysis::DeflectionSample> samples;
};

inline constexpr std::size_t diagram_sample_intervals = 32;  // per polynomial segment
inline constexpr std::size_t deflection_stations = 25;

struct ResultCopy {
    analysis::CaseResult result;
    report::ReferenceMagnitudes refs;
    std::array<double, 3> peaks{};  // largest |N|, |V| (N) and |M| (N·m) of the diagrams; 0 when none
    std::optional<double> auto_scale;  // auto_deformation_scale of the result
    std::array<std::optional<SampledDiagram>, 3> diagrams;  // by DiagramKind, built on first use
    std::optional<SampledDeflections> deflections;            // built on first use
    std::uint64_t serial = 0;  // unique to this copy among the copies made: drawings kept of it name it
};

struct ResultTransition {
    std::optional<ResultCopy> current;   // the copy of the result shown last
    std::optional<ResultCopy> previous;  // the copy the running transition starts from
    double start = 0.0;                  // s of the interface clock
};

}  // namespace quillbeam::gui
