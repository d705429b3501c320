#pragma once
// The canvas's per-frame buffers, owned by the canvas state so that they keep their storage
// from frame to frame. They mean nothing between frames: a copy of the state starts with
// empty buffers of its own.

#include <memory>

namespace quillbeam::gui {

struct CanvasScratch;

class ScratchHandle {
public:
    ScratchHandle();
    ~ScratchHandle();
    ScratchHandle(const ScratchHandle&);
    ScratchHandle& operator=(const ScratchHandle&);
    ScratchHandle(ScratchHandle&&) noexcept;
    ScratchHandle& operator=(ScratchHandle&&) noexcept;

    CanvasScratch& get();

private:
    std::unique_ptr<CanvasScratch> scratch_;
};

}  // namespace quillbeam::gui
