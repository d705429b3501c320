#pragma once
// The menu bar: File, Edit, Geometry, Analysis, View, Settings and Help, and at its right end
// the toggles of the project, bottom and properties panels.

#include "gui/src/app/app.hpp"

namespace quillbeam::gui {

// Lays out the bar in the toolkit's main menu bar and runs the command clicked.
void menu_bar(App& app, Frame& frame);

// The bodies of the File and Edit menus, in an open menu.
void file_menu(App& app, Frame& frame);
void edit_menu(App& app, Frame& frame);

// Three glyph toggles placed from the right edge inwards: properties, bottom, project panel
// (so that they read left, bottom, right).
void panel_toggles(bool& left_open, bool& bottom_open, bool& right_open);

}  // namespace quillbeam::gui
