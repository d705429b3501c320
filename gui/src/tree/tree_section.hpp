#pragma once
// The collapsible sections of the project tree: the two-colour header (icon glyph in its tint,
// then the title and the count) and the hint of an empty list.
//
// A section's open state is the toolkit's own, remembered under its fixed English key (so it
// survives a change of language) once the user has toggled it; until then the default given
// here applies, every frame.

#include <cstddef>
#include <optional>
#include <string_view>

#include "gui/src/foundation/icons/icon.hpp"
#include "gui/src/foundation/theme/color.hpp"

namespace quillbeam::gui {

// Sections up to this many entries start open.
inline constexpr std::size_t open_section_limit = 30;

// The header glyph's colour: blue for the model's objects, orange for loads and combinations;
// none (the text colour) for other icons.
std::optional<Color> section_icon_tint(Icon icon, bool dark);

// Draws the header of a section keyed `key`; true while the section is open. With no default
// given, the section starts open up to `open_section_limit` entries.
bool icon_label(std::string_view key, Icon icon, std::string_view title, std::size_t count,
                std::optional<bool> default_open = std::nullopt);

// The dimmed hint of a list without rows, on one line: cut with "…" where the panel is
// narrower, and then shown whole in a tooltip.
void empty_list_hint(std::string_view text);

}  // namespace quillbeam::gui
