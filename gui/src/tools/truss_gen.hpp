#pragma once
// The truss generator: seven layouts as points, members and supports, and their insertion
// into the model through the tool edits, reusing nodes already at the points and never
// doubling a member.

#include <array>
#include <cstdint>
#include <expected>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/src/model/records.hpp"
#include "gui/src/foundation/messages.hpp"
#include "gui/src/state/editing.hpp"

namespace quillbeam::gui {

enum class TrussStyle : std::uint8_t {
    pratt = 0,
    howe = 1,
    warren = 2,
    warren_verticals = 3,
    pitched_pratt = 4,
    pitched_howe = 5,
    bowstring = 6,
};

enum class TrussConnections : std::uint8_t {
    all_pinned = 0,         // every member pinned at both ends
    continuous_chords = 1,  // chords rigid, web members pinned at both ends
    all_rigid = 2,
};

// The English names; also the {style} of `truss-generated`, untranslated.
inline constexpr std::array<std::string_view, 7> truss_style_names = {
    "Pratt (parallel chords)", "Howe (parallel chords)", "Warren (zig-zag)", "Warren (with verticals)",
    "Pitched Pratt (roof)",    "Pitched Howe (roof)",    "Bowstring (arched top)"};

inline constexpr std::array<std::string_view, 3> truss_connection_names = {
    "Pin-jointed truss (all pinned)", "Continuous chords + pinned web", "Rigid frame (all rigid)"};

struct TrussParams {
    double x0 = 0.0, y0 = 0.0;  // m, the left end of the bottom chord
    double span = 12.0;         // m, length of the bottom chord
    double height = 2.0;        // m, at mid-span for the pitched and bowstring layouts
    std::uint64_t panels = 6;   // asked for; adjusted to 2 … 40, even for the pitched and arched
    std::uint8_t style = 0;        // TrussStyle
    std::uint8_t connections = 0;  // TrussConnections
    bool add_supports = true;      // pinned at the left end, roller at the right
    friend bool operator==(const TrussParams&, const TrussParams&) = default;
};

struct TrussMember {
    std::size_t a = 0, b = 0;  // point indices
    bool chord = false;        // false: a web member (vertical or diagonal)
    friend bool operator==(const TrussMember&, const TrussMember&) = default;
};

struct TrussGeometry {
    std::vector<std::pair<double, double>> points;  // m
    std::vector<TrussMember> members;
    std::vector<std::pair<std::size_t, core::Support>> supports;
};

// The layout, or the English text of the first bad parameter.
std::expected<TrussGeometry, std::string> truss_geometry(const TrussParams& params);

struct TrussCreated {
    std::uint64_t nodes = 0;
    std::uint64_t members = 0;
    friend bool operator==(const TrussCreated&, const TrussCreated&) = default;
};

// Inserts the layout: nodes found or added point by point, members with the defaults of new
// members and the releases of the connection scheme (a member already joining the two nodes
// is skipped), supports set over any there. The selection becomes every node of the truss and
// every member inserted; `truss-generated` reports what was created. On a refusal the edits
// made before it stay and the error text is returned.
std::expected<TrussCreated, std::string> generate_truss(const TrussParams& params, core::Model& model,
                                                        MessagesLog& messages, const ToolState& tools,
                                                        Selection& selection);

}  // namespace quillbeam::gui
