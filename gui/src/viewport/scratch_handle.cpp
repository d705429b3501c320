/*
 * Owns a canvas's frame buffers, with the special members defined where CanvasScratch is complete,
 * as unique_ptr needs in order to delete it.
 */
#include "gui/src/viewport/scratch_handle.hpp"

#include "gui/src/viewport/scratch.hpp"

namespace quillbeam::gui {

ScratchHandle::ScratchHandle() : scratch_(std::make_unique<CanvasScratch>()) {}
ScratchHandle::~ScratchHandle() = default;
ScratchHandle::ScratchHandle(const ScratchHandle&) : scratch_(std::make_unique<CanvasScratch>()) {}
// The target keeps its own buffers and takes nothing from the source.
ScratchHandle& ScratchHandle::operator=(const ScratchHandle&) { return *this; }
ScratchHandle::ScratchHandle(ScratchHandle&&) noexcept = default;
ScratchHandle& ScratchHandle::operator=(ScratchHandle&&) noexcept = default;

CanvasScratch& ScratchHandle::get() {
    if (!scratch_) scratch_ = std::make_unique<CanvasScratch>();  // after a move
    return *scratch_;
}

}  // namespace quillbeam::gui
