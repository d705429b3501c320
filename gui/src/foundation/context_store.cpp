/*
 * Keeps type-erased values in one map per toolkit context; the first request for a context also
 * registers the shutdown hook that drops them and raises the counter by which remembered raw
 * pointers are found stale.
 */
#include "gui/src/foundation/context_store.hpp"

#include <imgui.h>
#include <imgui_internal.h>

#include <map>
#include <unordered_map>

namespace quillbeam::gui::detail {
namespace {

using Slots = std::unordered_map<std::type_index, std::shared_ptr<void>>;

// Interface thread only, as the toolkit contexts themselves.
std::map<ImGuiContext*, Slots>& all_slots() {
    static std::map<ImGuiContext*, Slots> slots;
    return slots;
}

// One count for all contexts: the end of one makes slots remembered for the others be looked up
// again too.
std::uint64_t generation = 0;

void forget_context(ImGuiContext* context, ImGuiContextHook*) {
    all_slots().erase(context);
    ++generation;
}

}  // namespace

void* context_slot(std::type_index type, std::shared_ptr<void> (*make)()) {
    ImGuiContext* context = ImGui::GetCurrentContext();
    IM_ASSERT(context != nullptr);
    auto [found, added] = all_slots().try_emplace(context);
    if (added) {
        // The values go with the context: a later context at the same address starts empty.
        ImGuiContextHook hook;
        hook.Type = ImGuiContextHookType_Shutdown;
        hook.Callback = forget_context;
        ImGui::AddContextHook(context, &hook);
    }
    // The reference survives a `make` that adds other slots here, as rehashing moves no elements.
    std::shared_ptr<void>& slot = found->second[type];
    if (!slot) slot = make();
    return slot.get();
}

ImGuiContext* current_context() { return ImGui::GetCurrentContext(); }

std::uint64_t context_generation() { return generation; }

// Uses find throughout: an entry inserted here would leave `added` false in context_slot, so the
// hook would never be registered.
void* find_context_slot(std::type_index type) {
    ImGuiContext* context = ImGui::GetCurrentContext();
    const auto slots = all_slots().find(context);
    if (slots == all_slots().end()) return nullptr;
    const auto slot = slots->second.find(type);
    return slot == slots->second.end() ? nullptr : slot->second.get();
}

}  // namespace quillbeam::gui::detail
