#pragma once
// Values kept with a toolkit context for as long as it lives: the installed themes, the
// recorded widgets of the frame. Each value type has one slot per context, made on first use
// and destroyed with the context, so a new context never sees the values of an old one.

#include <memory>
#include <typeindex>

struct ImGuiContext;

namespace quillbeam::gui {

namespace detail {
// The slot of `type` in the current context, made by `make` on first use.
void* context_slot(std::type_index type, std::shared_ptr<void> (*make)());
// The slot of `type` in the current context, or null when it was never made.
void* find_context_slot(std::type_index type);
}  // namespace detail

// The value of type T kept with the current toolkit context (default-constructed on first use).
template <typename T>
T& context_value() {
    return *static_cast<T*>(detail::context_slot(
        typeid(T), [] { return std::shared_ptr<void>(std::make_shared<T>()); }));
}

// The value of type T kept with the current toolkit context, or null when none was made.
template <typename T>
const T* find_context_value() {
    return static_cast<const T*>(detail::find_context_slot(typeid(T)));
}

}  // namespace quillbeam::gui
