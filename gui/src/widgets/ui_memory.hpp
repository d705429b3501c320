#pragma once
// Per-widget memory for the session: small values (a count, a factor, a mode, a measured
// height) kept by the application beside the toolkit, keyed by the toolkit id of the widget
// that owns them, so that they follow the id stack like the toolkit's own state. The toolkit's
// storage holds only 32-bit values and its settings file is switched off
// (`io.IniFilename = nullptr`): nothing here outlives the toolkit context.
//
// Object ids are 64-bit: `push_id` pushes their decimal digits as text, since the toolkit's
// integer overload would cut them to 32 bits and let two objects share a state.

#include <imgui.h>

#include <cstring>
#include <cstdint>
#include <set>
#include <string_view>
#include <type_traits>
#include <unordered_map>

namespace quillbeam::gui {

template <typename T>
concept MemoryValue = std::is_trivially_copyable_v<T> && sizeof(T) <= sizeof(std::uint64_t);

struct UiMemory {
    std::unordered_map<ImGuiID, std::uint64_t> values;
    std::unordered_map<ImGuiID, std::set<std::uint64_t>> id_sets;  // ticked object ids of a list
};

// The memory of the current toolkit context.
UiMemory& ui_memory();

// The id of `key` in the current id stack (as the toolkit would give a widget of that label).
ImGuiID memory_id(std::string_view key);

// The id of `key` for one model object, the same in every window and id stack: a value kept
// under it is shared by every view of that object.
ImGuiID object_memory_id(std::string_view key, std::uint64_t object_id);

// The bits of a value as stored, and back.
template <MemoryValue T>
std::uint64_t memory_bits(T value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof(T));
    return bits;
}
template <MemoryValue T>
T memory_value(std::uint64_t bits) {
    T value;
    std::memcpy(static_cast<void*>(&value), &bits, sizeof(T));
    return value;
}

// The value kept under `id`, or `fallback` when none was kept.
template <MemoryValue T>
T remembered(ImGuiID id, T fallback) {
    const auto& values = ui_memory().values;
    const auto found = values.find(id);
    return found == values.end() ? fallback : memory_value<T>(found->second);
}

template <MemoryValue T>
void remember(ImGuiID id, T value) {
    ui_memory().values.insert_or_assign(id, memory_bits(value));
}

void forget(ImGuiID id);

// The id set kept under `id`, made empty on first use.
std::set<std::uint64_t>& remembered_ids(ImGuiID id);

// Pushes a 64-bit object id onto the toolkit's id stack as its decimal digits; pop it with
// ImGui::PopID.
void push_id(std::uint64_t id);

// push_id for the scope: `IdScope scope(member.id);`.
class [[nodiscard]] IdScope {
public:
    explicit IdScope(std::uint64_t id) { push_id(id); }
    ~IdScope() { ImGui::PopID(); }
    IdScope(const IdScope&) = delete;
    IdScope& operator=(const IdScope&) = delete;
};

}  // namespace quillbeam::gui
