#pragma once
// The keys of the editing tools: N (Node), M or B (Member), S (Support), L (Nodal load) and
// Q (Member load) choose a tool with its stage; Escape steps back towards the Select tool.

namespace quillbeam::gui {

struct App;

// Once per frame before the menus lay out, and only while no text field takes the keys and
// no blocking window is open. Ctrl with a letter is left to the menus' shortcuts; Shift and
// Alt do not matter.
void tool_key_step(App& app);

}  // namespace quillbeam::gui
