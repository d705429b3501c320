#pragma once
// The ghost of the clipboard fragment that follows the pointer while a paste waits for its
// target point.

#include "core/src/model/queries.hpp"
#include "gui/src/state/clipboard.hpp"
#include "gui/src/viewport/frame.hpp"

namespace quillbeam::gui {

// The fragment moved by pointer − base (m): members as 2 px lines, supports with their
// springs and symbol, nodes as 3.5 px discs, all in one opaque yellow, darker on the light
// palette. Nothing when the offset is not finite.
void draw_paste_preview(const CanvasInteraction& canvas, const Clipboard& clipboard, core::Vec2 pointer);

}  // namespace quillbeam::gui
