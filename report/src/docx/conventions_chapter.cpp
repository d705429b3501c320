// The Conventions chapter: axes, signs of the internal forces and reactions, display units.

#include <fmt/format.h>

#include "report/src/docx/chapters.hpp"

namespace quillbeam::report {

// The wording is fixed and only the unit symbols depend on `units`.
void write_conventions(DocxBody& body, const core::DisplayUnits& units) {
    using core::unit_symbol;
    push_heading(body, HeadingKind::heading1, "Conventions");
    push_paragraph(body, "Global axes: X to the right, Y up; rotations and moments are positive "
                         "counterclockwise. Member local x runs from the start node to the end "
                         "node, local y is x rotated 90\u00b0 counterclockwise.");
    // The sign of V follows from that of M and the direction of local x: M rising from 0 to 6 kNm
    // over 2 m gives V = +3 kN. For a member running left to right, local y points up, so positive
    // M compresses the top; swapping its end nodes turns local y downwards.
    push_paragraph(body, "Internal forces: N is positive in tension; M is positive when it "
                         "compresses the local +y side; V = dM/dx. Support reactions are the "
                         "forces the supports exert on the structure, in global axes.");
    // Symbols fill the ten placeholders by position, so a quantity added or moved in the text
    // needs the same change in the arguments.
    push_paragraph(body, fmt::format("Units: length {}, section dimensions {}, force {}, moment {}, "
                                     "distributed load {}, stress {}, displacement {}, rotation "
                                     "{}, area {}, second moment of area {}.",
                                     unit_symbol(units.length), unit_symbol(units.section_dimension),
                                     unit_symbol(units.force), unit_symbol(units.moment),
                                     unit_symbol(units.distributed_load), unit_symbol(units.stress),
                                     unit_symbol(units.displacement), unit_symbol(units.rotation),
                                     unit_symbol(units.area), unit_symbol(units.inertia)));
}

}  // namespace quillbeam::report
