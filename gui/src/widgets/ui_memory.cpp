/*
 * Derives the ids under which widget state is kept and gives access to that state, which lives in
 * one UiMemory per toolkit context.
 */
#include "gui/src/widgets/ui_memory.hpp"

#include <imgui_internal.h>

#include <charconv>

#include "gui/src/foundation/context_store.hpp"

namespace quillbeam::gui {

UiMemory& ui_memory() { return context_value<UiMemory>(); }

ImGuiID memory_id(std::string_view key) { return ImGui::GetID(key.data(), key.data() + key.size()); }

// The key's hash seeds the hash of the id's eight bytes; no id stack enters it.
ImGuiID object_memory_id(std::string_view key, std::uint64_t object_id) {
    return ImHashData(&object_id, sizeof object_id, ImHashStr(key.data(), key.size()));
}

void forget(ImGuiID id) {
    ui_memory().values.erase(id);
    ui_memory().id_sets.erase(id);
}

std::set<std::uint64_t>& remembered_ids(ImGuiID id) { return ui_memory().id_sets[id]; }

void push_id(std::uint64_t id) {
    // Room for the longest value; PushID takes the end pointer, so no terminator is needed.
    char digits[20];  // 18446744073709551615
    const auto end = std::to_chars(digits, digits + sizeof digits, id).ptr;
    ImGui::PushID(digits, end);
}

}  // namespace quillbeam::gui
