#pragma once
// The light and the dark style of the toolkit, built from the user's colours, and the theme
// in force. The toolkit keeps one global style: both are built and kept with the toolkit
// context, and the one the theme preference selects is installed. The widgets read the
// stored appearance and the mode in force from here, so callers never pass colours.
//
// Interface thread only; everything acts on the current toolkit context.

#include <optional>

#include "gui/src/foundation/settings.hpp"
#include "gui/src/foundation/theme/palette.hpp"
#include "gui/src/foundation/theme/visuals.hpp"

struct ImGuiStyle;

namespace quillbeam::gui {

// Builds the style of one mode on the toolkit's built-in light or dark style: spacing 6 × 5,
// button padding 8 × 4, indent 14, corner radius 4 for widgets and 6 for windows and menus,
// the theme's fills, borders and selection colour.
void build_style(ImGuiStyle& style, const UiPalette& palette);

// Keeps a copy of the appearance with the context, replacing the previous one.
void store_appearance(const Appearance& appearance);
// The copy kept, or none before the first store.
std::optional<Appearance> stored_appearance();

// Stores the appearance, rebuilds the light and the dark style from it and installs the one
// in force (light until `use_dark_style` says otherwise).
void apply_appearance(const Appearance& appearance);

// Installs the dark or the light style built by the last `apply_appearance` (the built-in
// colours before any).
void use_dark_style(bool dark);
// True while the dark style is the one installed.
bool dark_style_in_force();

// The palette of the mode in force, from the stored appearance.
UiPalette ui_palette();
// The theme's visuals of the mode in force (text in the style's current text colour).
WidgetVisuals ui_widget_visuals();

// Whether `preference` asks for the dark style, given what the desktop prefers.
constexpr bool preference_is_dark(ThemePreference preference, bool system_dark) {
    return preference == ThemePreference::dark ||
           (preference == ThemePreference::system && system_dark);
}

}  // namespace quillbeam::gui
