/*
 * Edits the origin of the canvas's snapping grid in place. Each coordinate is kept in metres,
 * divided by the unit's factor for its field and multiplied back when edited; the two commands
 * below the fields start picking or reset the origin.
 */
#include "gui/src/app/grid_origin_menu.hpp"

#include <imgui.h>

#include <cmath>
#include <string>

#include "gui/src/app/menu_items.hpp"
#include "gui/src/foundation/i18n/mod.hpp"
#include "gui/src/widgets/number_entry.hpp"
#include "gui/src/widgets/unit_field.hpp"

namespace quillbeam::gui {
namespace {

constexpr float origin_speed = 0.05f;        // per dragged pixel, in the display length unit
constexpr float origin_field_width = 120.0f;  // px

struct OriginTexts {
    MenuEntry pick, reset;
};

OriginTexts origin_texts() {
    return {menu_entry(translate("toolbar-grid-origin-pick"), "grid_origin_pick"),
            menu_entry(translate("toolbar-grid-origin-reset"), "grid_origin_reset")};
}

// One coordinate of the origin, m, shown in the unit of `factor`.
void origin_row(const char* caption, const char* id, double& coordinate, double factor, std::string_view suffix) {
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(caption);
    ImGui::SameLine();
    double shown = coordinate / factor;
    // Without an edit the coordinate is left untouched, so dividing and multiplying back each
    // frame cannot make it drift. With a factor of 0.001, 0.25 m shows as 250, and typing 300
    // stores 0.3.
    if (!number_field(id, shown, {.speed = origin_speed, .suffix = suffix, .width = origin_field_width}).changed)
        return;
    const double stored = shown * factor;
    if (std::isfinite(stored)) coordinate = stored;
}

}  // namespace

void grid_origin_menu(CanvasState& canvas, core::LengthUnit unit) {
    const double factor = core::unit_factor(unit);
    const std::string_view suffix = length_suffix(unit);
    origin_row("X₀", "##grid_origin_x", canvas.grid_origin.x, factor, suffix);
    origin_row("Y₀", "##grid_origin_y", canvas.grid_origin.y, factor, suffix);
    ImGui::Separator();
    const OriginTexts& texts = per_language_texts<origin_texts>();
    if (menu_command(texts.pick)) canvas.picking_grid_origin = true;
    // Reset also ends a pick in progress, or the next canvas click would shift the origin again.
    if (menu_command(texts.reset, grid_origin_shifted(canvas.grid_origin))) {
        canvas.picking_grid_origin = false;
        canvas.grid_origin = {};
    }
}

}  // namespace quillbeam::gui
