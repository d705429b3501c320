/*
 * Keeps the message keys and shortcut of each tool in one constant table and translates the keys
 * on every call, so no text from an earlier language is held.
 */
#include "gui/src/state/tool_names.hpp"

#include <array>

#include "gui/src/foundation/i18n/mod.hpp"

namespace quillbeam::gui {
namespace {

struct ToolRow {
    const char* name;
    const char* hint;
    const char* shortcut;
};

// Indexed by the numeric value of Tool, so the rows must follow the enumerators' order. A row left
// out would still compile and leave null pointers in the last entry.
constexpr std::array<ToolRow, tool_count> tool_rows{{
    {"tool-select", "tool-select-hint", "Esc"},
    {"tool-node", "tool-node-hint", "N"},
    {"tool-member", "tool-member-hint", "M"},
    {"tool-support", "tool-support-hint", "S"},
    {"tool-nodal-load", "tool-nodal-load-hint", "L"},
    {"tool-member-load", "tool-member-load-hint", "Q"},
}};

const ToolRow& tool_row_of(Tool tool) { return tool_rows[static_cast<std::size_t>(tool)]; }

}  // namespace

std::string tool_name(Tool tool) { return translate(tool_row_of(tool).name); }

const char* tool_shortcut(Tool tool) { return tool_row_of(tool).shortcut; }

std::string tool_tooltip(Tool tool) {
    std::string text = translate_args("tool-tooltip-title",
                                      {{"name", tool_name(tool)}, {"shortcut", std::string(tool_row_of(tool).shortcut)}});
    text += '\n';
    text += translate(tool_row_of(tool).hint);
    return text;
}

}  // namespace quillbeam::gui
