#pragma once
// Member end connections: the kind of one end derived from its three release flags, the four
// named presets, the release patterns that leave a member a mechanism, and the editor rows
// (presets, Swap ends, the kind of each end with its release check boxes, a sketch of the
// member and the mechanism warning) laid out in a two-column grid the caller opens.
//
// Every function works on the releases it is given: a caller showing a truss member passes
// its effective releases (pinned at both ends, `effective_releases`).

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/src/model/records.hpp"

namespace quillbeam::gui {

// The kind of one end, by its released forces (axial N, shear V, moment M).
enum class EndConnectionKind : std::uint8_t {
    rigid = 0,         // nothing released
    pinned = 1,        // M only
    axial_slider = 2,  // N only
    shear_slider = 3,  // V only
    custom = 4,        // two or three released
};

inline constexpr std::array<EndConnectionKind, 5> end_connection_kinds{
    EndConnectionKind::rigid, EndConnectionKind::pinned, EndConnectionKind::axial_slider,
    EndConnectionKind::shear_slider, EndConnectionKind::custom};

// The three release flags of one end, in the order N, V, M.
struct EndFlags {
    bool axial = false;
    bool shear = false;
    bool moment = false;
    friend bool operator==(const EndFlags&, const EndFlags&) = default;
};

EndFlags start_flags(const core::EndReleases& releases);
EndFlags end_flags(const core::EndReleases& releases);
// The flags of end 0 (start) or 1 (end), as references into `releases`.
struct EndFlagRefs {
    bool& axial;
    bool& shear;
    bool& moment;
};
EndFlagRefs end_flag_refs(core::EndReleases& releases, int end_index);

EndConnectionKind end_connection_kind(bool axial, bool shear, bool moment);
// The translated label of a kind ("Rigid", "Pinned (M released)", …).
std::string connection_kind_label(EndConnectionKind kind);
// The flags of an end after choosing `chosen` for it: a kind other than the derived one
// overwrites all three (custom keeps them as they are).
EndFlags flags_for_kind(EndFlags current, EndConnectionKind chosen);

struct ConnectionPreset {
    core::EndReleases releases;
    std::string name;  // translated
};
// Rigid–Rigid, Rigid–Pinned, Pinned–Rigid, Pinned–Pinned, in this order.
std::array<ConnectionPreset, 4> connection_preset_labels();

// The start and end triples exchanged.
core::EndReleases swap_ends(const core::EndReleases& releases);

// Why the releases leave the member unable to carry load (fixed English), or none:
// N released at both ends, then V at both ends, then both moments with one shear.
std::optional<std::string_view> mechanism_reason(const core::EndReleases& releases);

// The editor rows in the caller's two-column grid, editing `releases` in place. `salt`
// keeps the kind combo boxes of different callers apart; `start_name` and `end_name` are
// written under the ends of the sketch. True when any flag differs at return from its value
// at the call.
// The label column that the editor's rows need in the caller's grid, px.
float end_connections_label_width();

bool end_connections_editor(std::string_view salt, core::EndReleases& releases, std::string_view start_name,
                            std::string_view end_name);

// The pieces of the editor.
// The four preset toggles, each shown selected when all six flags equal it, then Swap ends, in
// a row that wraps at the column's edge; writes a clicked preset or the swap.
void connection_presets_group(core::EndReleases& releases);
// The kind combo of one end (130 px) and, while the kind is custom, its N, V, M check boxes.
void end_release_editor(std::string_view salt, int end_index, bool& axial, bool& shear, bool& moment);
// The entries of the open kind combo; `chosen` set to the kind clicked.
void end_kind_combo_body(EndConnectionKind current, std::optional<EndConnectionKind>& chosen);
// The 170 × 38 px sketch of the member with the marks of the released forces at each end.
void connection_diagram(const core::EndReleases& releases, std::string_view start_name, std::string_view end_name);

}  // namespace quillbeam::gui
