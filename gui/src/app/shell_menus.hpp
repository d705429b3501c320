#pragma once
// The bodies of the Geometry, Analysis, View, Settings and Help menus, and the member reshaping
// entries that the Geometry menu shares with the canvas's context menu.

namespace quillbeam::gui {

struct App;

void geometry_menu(App& app);
void analysis_menu(App& app);
void view_menu(App& app);
void settings_menu(App& app);
void help_menu(App& app);

// Split, Merge and Reverse of the selected members (ascending id; selected nodes do not count),
// greyed while a window blocks or too few members are selected, with a hint that says why.
void member_edit_items(App& app);

}  // namespace quillbeam::gui
