#pragma once
// The internal clipboard as the application object holds it: the copied fragment with its
// base point, and the canvas pick that a copy or a paste waits for.

#include <optional>
#include <variant>

#include "core/src/model/queries.hpp"
#include "gui/src/state/clipboard_fragment.hpp"

namespace quillbeam::gui {

struct Clipboard {
    ClipboardFragment fragment;
    core::Vec2 base;  // m; a paste moves the fragment by (target − base)
};

namespace clipboard_pick {
struct None {};
// A copy waits for its base point; the fragment was taken when the copy was asked for.
struct CopyBase {
    ClipboardFragment fragment;
};
// A paste waits for its target point.
struct PasteTarget {};
}  // namespace clipboard_pick
using ClipboardPick = std::variant<clipboard_pick::None, clipboard_pick::CopyBase, clipboard_pick::PasteTarget>;

}  // namespace quillbeam::gui
