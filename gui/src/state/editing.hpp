#pragma once
// The selection, the active tool with its settings and the editor-window slots, as the shell
// owns and resets them. The tools and editor windows fill them in.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <variant>
#include <vector>

#include "core/src/model/records.hpp"
#include "gui/src/state/combination_draft.hpp"
#include "gui/src/state/load_hit.hpp"
#include "gui/src/state/material_draft.hpp"
#include "gui/src/state/profile_draft.hpp"
#include "gui/src/state/section_draft.hpp"

namespace quillbeam::gui {

// The editing tools, by their fixed index (names, hints, icons, prompts and colours are
// looked up by it).
enum class Tool : std::uint8_t {
    select = 0,
    node = 1,
    member = 2,
    support = 3,
    nodal_load = 4,
    member_load = 5,
};
inline constexpr std::size_t tool_count = 6;

// The pending start of the Member tool: a node, a free point (m) or none yet.
namespace member_start {
struct None {
    friend bool operator==(None, None) = default;
};
struct Node {
    core::Id node_id = 0;
    friend bool operator==(Node, Node) = default;
};
struct Point {
    double x = 0.0, y = 0.0;  // m
    friend bool operator==(Point, Point) = default;
};
}  // namespace member_start
using MemberStart = std::variant<member_start::None, member_start::Node, member_start::Point>;

// The active tool, with the Member tool's start. Choosing a tool by its kind (`tool =
// Tool::member`) gives it no start, as the toolbar, the shortcuts and the stage strips want;
// only the Member tool's own chain and a right click on a node give it one.
struct ActiveTool {
    Tool tool = Tool::select;
    MemberStart member_start;  // None for every tool but Member

    ActiveTool() = default;
    ActiveTool(Tool kind) : tool(kind) {}  // NOLINT: a kind is a tool without a start
    static ActiveTool member_from(MemberStart start) {
        ActiveTool active(Tool::member);
        active.member_start = start;
        return active;
    }
    bool has_member_start() const { return !std::holds_alternative<member_start::None>(member_start); }

    friend bool operator==(const ActiveTool&, const ActiveTool&) = default;
    friend bool operator==(const ActiveTool& active, Tool kind) { return active.tool == kind; }
};

enum class SelectionKind : std::uint8_t { node = 0, member = 1 };

// Ordered by kind, then id: every walk meets the nodes first, each kind in ascending id.
struct SelectionItem {
    SelectionKind kind = SelectionKind::node;
    core::Id id = 0;
    friend auto operator<=>(const SelectionItem&, const SelectionItem&) = default;
};

// Holds ids only; the callers drop what no longer exists.
struct Selection {
    std::optional<core::Id> focused_load;  // the member load last clicked, shown by the inspector
    std::set<SelectionItem> items;
    friend bool operator==(const Selection&, const Selection&) = default;
};

// The ids of the selected nodes or members, ascending.
std::vector<core::Id> selected_of_kind(const Selection& selection, SelectionKind kind);

// How many nodes and how many members: those a selection holds, or those an Apply button of
// the stage strip names.
struct SelectedCounts {
    std::size_t nodes = 0;
    std::size_t members = 0;
};
SelectedCounts selected_counts(const Selection& selection);

// What the Support tool assigns: one of the four named supports, a custom set of restraints
// and springs, or the removal of supports. The custom record is kept while another preset is
// chosen, so that the custom values survive a detour.
enum class SupportPresetKind : std::uint8_t { custom, fixed, pinned, roller_x, roller_y, remove };

struct SupportPreset {
    SupportPresetKind kind = SupportPresetKind::fixed;
    core::Support custom;  // the restraints and springs of a custom preset; unused otherwise
    friend bool operator==(const SupportPreset& a, const SupportPreset& b) {
        return a.kind == b.kind && (a.kind != SupportPresetKind::custom || a.custom == b.custom);
    }
};

// A load being dragged on the canvas with the Select tool: the part that was pressed, the
// load as it was when the drag began, and for a member load the distance along its member
// at which the press happened (m; 0 when the canvas had no pointer position).
struct LoadDrag {
    LoadHitPart part = LoadHitPart::nodal;
    core::Id load_id = 0;
    std::variant<core::NodalLoad, core::MemberLoad> original;
    double press_distance = 0.0;
    friend bool operator==(const LoadDrag&, const LoadDrag&) = default;
};

// The settings of the editing tools for the open project.
struct ToolState {
    std::optional<core::Id> profile;   // member profile of new members; none: material and section
    std::optional<core::Id> material;  // of new members without a profile
    std::optional<core::Id> section;   // of new members without a profile
    std::optional<core::Id> load_case;  // where new loads go (see load_case_for_new_load)
    core::MemberLoadKind member_load = core::UniformLoad{0.0, -5000.0};  // N/m, N, N·m, m, K
    SupportPreset support_preset;
    double support_angle = 0.0;  // rad, counter-clockwise; used with every preset
    // The Node tool panel's coordinates, in the display length unit (not metres).
    double node_x = 0.0;
    double node_y = 0.0;
    // The Nodal load tool's template in global axes: N, N, N·m.
    double nodal_fx = 0.0;
    double nodal_fy = -10000.0;
    double nodal_mz = 0.0;
    // m: a partial or linearly varying template spanning exactly 0 to this length is
    // stretched over each member it is placed on.
    double reference_length = 4.0;
    core::EndReleases new_member_releases;  // of members drawn with the Member tool
    core::CoordinateSystem load_axes = core::CoordinateSystem::global;
    std::optional<LoadDrag> load_drag;  // the load the Select tool drags, from press to release
    ActiveTool tool;
    friend bool operator==(const ToolState&, const ToolState&) = default;
};

// The tool settings for a newly installed document: the chosen objects and the templates as
// at start, the active tool kept (a Member tool without its start, whose node belonged to the
// old model), the custom support values kept. A load drag still pending belongs to the old
// model and is dropped without being written.
void reset_tools_for_new_document(ToolState& tools);

// The material, section, member profile and combination windows: each open while its slot
// holds a draft, on a new object when the draft has no id. An opener writes a whole draft,
// replacing the one open there (its unapplied edits are dropped).
struct EditorWindows {
    std::optional<MaterialDraft> material;
    std::optional<SectionDraft> section;
    std::optional<ProfileDraft> profile;
    std::optional<CombinationDraft> combination;

    bool any_open() const { return material || section || profile || combination; }
};

}  // namespace quillbeam::gui
