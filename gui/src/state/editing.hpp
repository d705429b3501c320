#pragma once
// The selection, the active tool with its settings and the editor-window slots, as the shell
// owns and resets them. The tools and editor windows fill them in.

#include <cstdint>
#include <optional>
#include <set>
#include <variant>

#include "core/src/model/records.hpp"

namespace quillbeam::gui {

enum class Tool : std::uint8_t {
    select = 0,
    node = 1,
    member = 2,
    support = 3,
    nodal_load = 4,
    member_load = 5,
};

enum class SelectionKind : std::uint8_t { node = 0, member = 1 };

struct SelectionItem {
    SelectionKind kind = SelectionKind::node;
    core::Id id = 0;
    friend auto operator<=>(const SelectionItem&, const SelectionItem&) = default;
};

struct Selection {
    std::set<SelectionItem> items;
    std::optional<core::Id> focused_member_load;
};

// What the Support tool assigns: one of the four named supports, a custom set of restraints
// and springs, or the removal of supports.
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
// at which the press happened (m).
struct LoadDrag {
    std::uint8_t part = 0;  // 0 a nodal load; 1 to 4 a member load's point, handles or body
    core::Id load_id = 0;
    std::variant<core::NodalLoad, core::MemberLoad> original;
    double press_distance = 0.0;
};

struct ToolState {
    Tool tool = Tool::select;
    std::optional<core::Id> current_load_case;
    std::optional<core::Id> material;
    std::optional<core::Id> section;
    SupportPreset support_preset{};
    double support_angle = 0.0;  // rad, counter-clockwise; used with every preset
    std::optional<LoadDrag> load_drag;  // written by the canvas each frame of a drag
};

// The tool settings for a newly installed document: as at start, with the active tool kept.
// A load drag still pending belongs to the old model and is dropped without being written.
void reset_tools_for_new_document(ToolState& tools);

// The material, section, member profile and combination windows; each open while it holds
// the id of the object it edits (0 for a new one).
struct EditorWindows {
    std::optional<core::Id> material;
    std::optional<core::Id> section;
    std::optional<core::Id> member_profile;
    std::optional<core::Id> combination;

    bool any_open() const { return material || section || member_profile || combination; }
};

}  // namespace quillbeam::gui
