#pragma once
// Result highlights: where the largest deflection, bending moment, shear force, axial force
// or support reaction of one solved load case or combination occurs and how large it is, and
// which solved result governs for one kind. Pure functions of the result and the model;
// nothing is drawn and nothing is kept.
//
// Values are SI (m, N, N·m). A value not above 1e-9 times the result's characteristic force
// or moment (the reference magnitudes of the result) counts as nothing; deflections have no
// relative threshold.

#include <cstdint>
#include <optional>
#include <string>

#include "analysis/src/run.hpp"
#include "core/src/model/queries.hpp"
#include "core/src/model/records.hpp"
#include "core/src/units/mod.hpp"

namespace quillbeam::gui {

struct ResultHighlight {
    // Where the value occurs in the model, m: the node of a reaction, the point at x along a
    // member's straight axis. None for a negligible highlight and for a node or member the
    // model no longer has.
    std::optional<core::Vec2> point;
    std::string value_text;     // in the display units, with the unit symbol
    std::string location_text;  // one line, or the negligible sentence
    // Signed for moment, shear and axial force; a magnitude for deflection and reaction;
    // 0 when negligible.
    double value = 0.0;
};

struct GoverningHighlight {
    analysis::CaseRef source;
    ResultHighlight highlight;
};

// "≈ 0" and `highlights-negligible`, value 0, no point.
ResultHighlight negligible_highlight();

// `highlights-in-member` with the member's name and x in the length unit (3 decimals).
std::string member_location_text(const core::Model& model, core::LengthUnit length, core::Id member_id, double x);

struct MemberDeflectionPeak {
    bool found = false;
    core::Id member = 0;
    double x = 0.0;          // m from the member's start
    double magnitude = 0.0;  // m
};

// The largest |(dx, dy)| over 33 samples of every member's deflection line (members in id
// order, x ascending); on equal magnitudes the first wins. Not found without a finite sample.
MemberDeflectionPeak largest_member_deflection(const analysis::CaseResult& result);

struct DiagramPeak {
    core::Id member = 0;
    double x = 0.0;      // m from the member's start
    double value = 0.0;  // signed
};

// Which extreme of a member's diagram is offered first.
enum class ExtremeOrder : std::uint8_t { min_first, max_first };

// The signed value of largest magnitude among the minimum and maximum of one diagram of every
// member (members in id order, the two extremes in `order`); a later candidate wins only when
// strictly larger in magnitude. Non-finite candidates are passed over; none without any.
std::optional<DiagramPeak> largest_abs_extreme(const analysis::CaseResult& result,
                                               fem::Diagram analysis::MemberForceDiagrams::*diagram,
                                               ExtremeOrder order);

ResultHighlight result_highlight(core::ResultPin kind, const analysis::CaseResult& result, const core::Model& model,
                                 const core::DisplayUnits& units);

// The highlight of largest magnitude over every solved result (load cases by id, then
// combinations by id); a later result wins a tie. Only highlights with a point and a finite
// value take part; none when none does.
std::optional<GoverningHighlight> governing_highlight(core::ResultPin kind, const analysis::AnalysisResults& results,
                                                      const core::Model& model, const core::DisplayUnits& units);

}  // namespace quillbeam::gui
