#pragma once
// The bodies of the project tree's object sections. Node and member rows select and centre;
// material, section, profile and combination rows edit and delete, each list with the
// button that opens its editor window on a new object. A list deletes at most one object per
// frame, after its rows.

#include "gui/src/tree/tree_context.hpp"

namespace quillbeam::gui {

// Long lists: only the rows in view are laid out and get their texts.
void node_list(TreeContext& context);
void member_list(TreeContext& context);

void material_list(TreeContext& context);
void section_list(TreeContext& context);
void profile_list(TreeContext& context);
void combination_list(TreeContext& context);

}  // namespace quillbeam::gui
