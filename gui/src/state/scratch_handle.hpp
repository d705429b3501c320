#pragma once
// The canvas's per-frame buffers, owned by the canvas state so that they keep their storage
// from frame to frame (a copy of the state starts with empty buffers of its own).

#include "gui/src/state/owned_scratch.hpp"

namespace quillbeam::gui {

struct CanvasScratch;

using ScratchHandle = OwnedScratch<CanvasScratch>;

}  // namespace quillbeam::gui
