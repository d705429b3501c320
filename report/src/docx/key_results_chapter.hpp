#pragma once
// The extremes the Key results chapter compares (the chapter is `write_key_results`).

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "analysis/src/results.hpp"
#include "core/src/model/records.hpp"
#include "core/src/units/mod.hpp"
#include "report/src/svg/reference_magnitudes.hpp"

namespace quillbeam::report {

// The five quantities of the key results, in the order of the tables.
enum class KeyQuantity : std::uint8_t {
    displacement = 0,  // magnitude of the global displacement along the deflection lines, m
    moment = 1,        // M, N·m, signed
    shear = 2,         // V, N, signed
    axial = 3,         // N, N, signed (tension positive)
    reaction = 4,      // resultant of Rx and Ry at a node, N
};
inline constexpr std::size_t key_quantity_count = 5;

struct ResultExtreme {
    std::string where;  // "member M2 at x = 4.000 m", "node N4"
    double value = 0.0;
    friend bool operator==(const ResultExtreme&, const ResultExtreme&) = default;
};

// The extreme of one quantity in one result; nothing when the result has no finite value of
// it. Displacements: the largest magnitude over 33 samples per member (the first of equal
// maxima stays). M, V, N: the largest absolute value among each member's minimum and maximum,
// the minimum first (the first of equal magnitudes stays). Reactions: the largest resultant,
// the higher node id on equal resultants.
std::optional<ResultExtreme> result_extreme(const analysis::CaseResult& result,
                                            KeyQuantity quantity, const core::Model& model,
                                            core::LengthUnit length);
// The same with the extremes of the result's diagrams found already (`result_extremes`).
std::optional<ResultExtreme> result_extreme(const analysis::CaseResult& result,
                                            std::span<const MemberExtremes> extremes,
                                            KeyQuantity quantity, const core::Model& model,
                                            core::LengthUnit length);

// "member " + the member's name + " at x = " + x with three decimals in `length` + " " + the
// symbol.
std::string extreme_place_text(const core::Model& model, core::LengthUnit length,
                               core::Id member_id, double x);

}  // namespace quillbeam::report
