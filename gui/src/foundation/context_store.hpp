#pragma once
// Values kept with a toolkit context for as long as it lives: the installed themes, the
// recorded widgets of the frame. Each value type has one slot per context, made on first use
// and destroyed with the context, so a new context never sees the values of an old one.

#include <cstdint>
#include <memory>
#include <typeindex>

struct ImGuiContext;

namespace quillbeam::gui {

namespace detail {
// The slot of `type` in the current context, made by `make` on first use.
void* context_slot(std::type_index type, std::shared_ptr<void> (*make)());
// The slot of `type` in the current context, or null when it was never made.
void* find_context_slot(std::type_index type);
// The current toolkit context.
ImGuiContext* current_context();
// Raised whenever the values of a context are destroyed: a slot remembered before is looked
// up again, as a new context may live at the same address.
std::uint64_t context_generation();

// The last slot of one type found, so that painters asking thousands of times a frame skip
// the lookup. Interface thread only, as the contexts themselves.
struct RememberedSlot {
    ImGuiContext* context = nullptr;
    std::uint64_t generation = 0;
    void* slot = nullptr;
};
}  // namespace detail

// The value of type T kept with the current toolkit context (default-constructed on first use).
template <typename T>
T& context_value() {
    static detail::RememberedSlot remembered;
    ImGuiContext* context = detail::current_context();
    const std::uint64_t generation = detail::context_generation();
    if (remembered.slot == nullptr || remembered.context != context || remembered.generation != generation)
        remembered = {context, generation,
                      detail::context_slot(typeid(T), [] { return std::shared_ptr<void>(std::make_shared<T>()); })};
    return *static_cast<T*>(remembered.slot);
}

// The value of type T kept with the current toolkit context, or null when none was made.
template <typename T>
const T* find_context_value() {
    static detail::RememberedSlot remembered;
    ImGuiContext* context = detail::current_context();
    const std::uint64_t generation = detail::context_generation();
    if (remembered.slot == nullptr || remembered.context != context || remembered.generation != generation)
        remembered = {context, generation, detail::find_context_slot(typeid(T))};
    return static_cast<const T*>(remembered.slot);
}

}  // namespace quillbeam::gui
