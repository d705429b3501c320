/*
 * Derives the colours of a section drawing from the interface palette and ImGui's text colour.
 * Nothing is kept between calls, so a change of theme shows once the function is called again.
 */
#include "gui/src/section_geometry/section_colours.hpp"

#include <imgui.h>

#include "gui/src/foundation/theme/style.hpp"

namespace quillbeam::gui {

SectionColours section_colours(std::optional<core::Rgb> display_colour) {
    const UiPalette palette = ui_palette();
    // Reads the current ImGui style, so a context must exist; GetColorU32 also applies the style's
    // global alpha.
    const Color text = from_imgui(ImGui::GetColorU32(ImGuiCol_Text));
    const std::array<Color, 3> parts =
        palette.dark ? std::array{rgb(251, 191, 36), rgb(74, 222, 128), rgb(148, 163, 184)}
                     : std::array{rgb(180, 83, 9), rgb(21, 128, 61), rgb(90, 104, 124)};
    SectionColours colours;
    colours.fill = display_colour ? blend(rgb(display_colour->r, display_colour->g, display_colour->b), palette.panel, 0.35f) : palette.secondary;
    for (std::size_t i = 0; i < parts.size(); ++i) colours.part_fills[i] = blend(parts[i], palette.panel, 0.55f);
    colours.outline = text;
    colours.label = text;
    colours.axis = palette.dark ? rgb(96, 165, 250) : rgb(29, 78, 216);
    return colours;
}

}  // namespace quillbeam::gui
