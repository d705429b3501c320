/*
 * Holds the fixed data of the workflow stages and maps between stages and tools in both
 * directions. Names and hints are stored as translation keys and translated at each call, so they
 * follow a change of language.
 */
#include "gui/src/app/stages.hpp"

#include <array>

#include "gui/src/foundation/i18n/mod.hpp"

namespace quillbeam::gui {
namespace {

struct StageRow {
    const char* name;
    const char* hint;
    Icon icon;
    Color light;
    Color dark;
};
// In the order of the `Stage` values, since `row` uses the value as an index.
constexpr std::array<StageRow, stage_count> stage_rows{{
    {"stage-geometry", "stage-geometry-hint", Icon::spline, rgb(35, 100, 200), rgb(95, 165, 255)},
    {"stage-supports", "stage-supports-hint", Icon::triangle, rgb(20, 145, 105), rgb(65, 205, 160)},
    {"stage-loads", "stage-loads-hint", Icon::arrow_down_to_line, rgb(210, 95, 25), rgb(245, 145, 70)},
    {"stage-results", "stage-results-hint", Icon::table, rgb(130, 70, 205), rgb(175, 125, 255)},
}};

// The remainder keeps the index inside the table: a value of 5 would give row 1.
const StageRow& row(Stage stage) { return stage_rows[static_cast<std::size_t>(stage) % stage_count]; }

// These arrays have static storage, so the spans returned by `stage_tools` stay valid.
constexpr std::array<Tool, 3> geometry_tools{Tool::select, Tool::node, Tool::member};
constexpr std::array<Tool, 2> support_tools{Tool::select, Tool::support};
constexpr std::array<Tool, 3> load_tools{Tool::select, Tool::nodal_load, Tool::member_load};

}  // namespace

std::string stage_name(Stage stage) { return translate(row(stage).name); }
std::string stage_hint(Stage stage) { return translate(row(stage).hint); }
Icon stage_icon(Stage stage) { return row(stage).icon; }
Color stage_colour(Stage stage, bool dark) { return dark ? row(stage).dark : row(stage).light; }

std::span<const Tool> stage_tools(Stage stage) {
    switch (stage) {
        case Stage::geometry: return geometry_tools;
        case Stage::supports: return support_tools;
        case Stage::loads: return load_tools;
        case Stage::results: return {};
    }
    return {};
}

// Select appears in three stages' lists, so it cannot point to one of them.
std::optional<Stage> stage_of_tool(Tool tool) {
    switch (tool) {
        case Tool::node:
        case Tool::member: return Stage::geometry;
        case Tool::support: return Stage::supports;
        case Tool::nodal_load:
        case Tool::member_load: return Stage::loads;
        case Tool::select: return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace quillbeam::gui
