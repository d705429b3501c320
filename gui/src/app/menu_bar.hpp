#pragma once
// The menu bar: File, Edit, Geometry, Analysis, View, Settings and Help. Menus whose commands
// the program does not have yet are shown greyed, so the bar keeps its layout.

#include "gui/src/app/app.hpp"

namespace quillbeam::gui {

// Lays out the bar in the toolkit's main menu bar and runs the command clicked.
void menu_bar(App& app, Frame& frame);

// The bodies of the File and Analysis menus, in an open menu.
void file_menu(App& app, Frame& frame);
void analysis_menu(App& app);

}  // namespace quillbeam::gui
