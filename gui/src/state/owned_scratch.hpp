#pragma once
// Per-frame buffers owned by a piece of interface state, so that they keep their storage from
// frame to frame. They mean nothing between frames: a copy of the state starts with empty
// buffers of its own, and two states never share them.
//
// T may be an incomplete type where the owning state is declared; it must be complete where
// `get` is called (the buffers are made on first use).

#include <memory>

namespace quillbeam::gui {

template <typename T>
class OwnedScratch {
public:
    OwnedScratch() = default;
    OwnedScratch(const OwnedScratch&) {}
    OwnedScratch& operator=(const OwnedScratch&) { return *this; }
    OwnedScratch(OwnedScratch&&) noexcept = default;
    OwnedScratch& operator=(OwnedScratch&&) noexcept = default;
    ~OwnedScratch() = default;

    T& get() {
        if (!buffers_) buffers_ = Owner(new T(), [](T* p) { delete p; });
        return *buffers_;
    }

private:
    using Owner = std::unique_ptr<T, void (*)(T*)>;  // a plain deleter: T need not be complete here
    Owner buffers_{nullptr, nullptr};
};

}  // namespace quillbeam::gui
