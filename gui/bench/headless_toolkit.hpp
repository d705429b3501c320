#pragma once
// A toolkit context without a window for the interface benchmarks: a 1280 × 800 display, the
// interface fonts baked, the built-in light style installed. Destroyed with the object.

#include <imgui.h>

#include <cstdint>

#include "gui/src/foundation/fonts.hpp"
#include "gui/src/foundation/theme/style.hpp"
#include "gui/tests/headless_context.hpp"

namespace quillbeam::gui::bench {

struct HeadlessToolkit {
    HeadlessToolkit() {
        context = testing::create_headless_context();
        setup_fonts(ImGui::GetIO());
        testing::build_font_atlas();
        apply_appearance(Appearance{});
    }
    ~HeadlessToolkit() { ImGui::DestroyContext(context); }
    HeadlessToolkit(const HeadlessToolkit&) = delete;
    HeadlessToolkit& operator=(const HeadlessToolkit&) = delete;
    ImGuiContext* context;
};

// One frame with `body` laid out in a window over the whole display, without padding, so that
// a canvas in it takes the whole display.
template <typename Body>
void full_display_frame(Body&& body) {
    ImGui::NewFrame();
    ImGui::SetNextWindowPos(ImVec2(0.0f, 0.0f));
    ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0.0f, 0.0f));
    ImGui::Begin("canvas", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoSavedSettings);
    ImGui::PopStyleVar();
    body();
    ImGui::End();
    ImGui::Render();
}

// FNV-1a over every list's vertices, indices and commands' counts and offsets: equal for equal
// pictures, so that a change to a painter can be checked to leave its output as it was.
inline std::uint64_t draw_data_fingerprint(const ImDrawData& data) {
    std::uint64_t h = 14695981039346656037ull;
    auto take = [&h](const void* bytes, std::size_t size) {
        const auto* p = static_cast<const unsigned char*>(bytes);
        for (std::size_t i = 0; i < size; ++i) h = (h ^ p[i]) * 1099511628211ull;
    };
    for (int i = 0; i < data.CmdListsCount; ++i) {
        const ImDrawList& list = *data.CmdLists[i];
        take(list.VtxBuffer.Data, static_cast<std::size_t>(list.VtxBuffer.Size) * sizeof(ImDrawVert));
        take(list.IdxBuffer.Data, static_cast<std::size_t>(list.IdxBuffer.Size) * sizeof(ImDrawIdx));
        for (const ImDrawCmd& cmd : list.CmdBuffer) {
            take(&cmd.ElemCount, sizeof cmd.ElemCount);
            take(&cmd.VtxOffset, sizeof cmd.VtxOffset);
            take(&cmd.IdxOffset, sizeof cmd.IdxOffset);
        }
    }
    return h;
}

}  // namespace quillbeam::gui::bench
