// The cross-section editor's body and the section thumbnails of a long list, headless: one
// frame of the whole body for an I profile and for a built-up stack of three parts, and one
// frame of 200 list thumbnails of 16 × 16 px. Each reports its allocations per frame.

#include <benchmark/benchmark.h>
#include <imgui.h>

#include "core/src/model/built_up.hpp"
#include "core/src/model/section.hpp"
#include "gui/bench/allocations.hpp"
#include "gui/bench/headless_toolkit.hpp"
#include "gui/src/dialogs/section_builder/section_draft.hpp"
#include "gui/src/dialogs/section_builder/section_window.hpp"
#include "gui/src/section_geometry/section_preview.hpp"

namespace {

using namespace quillbeam;
using namespace quillbeam::gui;

// Draws one frame in an undecorated window at the origin, 1280 by 800 px, with body called between
// Begin and End so that its widgets land there. A toolkit context must already be live. Render
// also ends the frame, so each call leaves the context ready for the next NewFrame.
template <typename Body>
void editor_frame(Body&& body) {
    ImGui::NewFrame();
    ImGui::SetNextWindowPos(ImVec2(0.0f, 0.0f));
    ImGui::SetNextWindowSize(ImVec2(1280.0f, 800.0f));
    ImGui::Begin("section", nullptr, ImGuiWindowFlags_NoDecoration);
    body();
    ImGui::End();
    ImGui::Render();
    benchmark::DoNotOptimize(ImGui::GetDrawData());
}

// The draft is taken by value and, like the model, colours and log, lives through all the frames,
// so whatever one frame leaves in it the next one finds.
void run_body(benchmark::State& state, SectionDraft draft) {
    bench::HeadlessToolkit toolkit;
    core::Model model;
    SectionColourMap colours;
    MessagesLog log;
    const core::DisplayUnits units;
    const auto body = [&] {
        // Made afresh each frame, so an outcome set in one frame is not carried into the next.
        EditorOutcome outcome = editor_outcome::Open{};
        section_window(draft, units, model, colours, log, outcome);
    };
    // Three frames outside the timed loop, so that creating the window and first growing the
    // buffers is not counted as steady cost.
    for (int i = 0; i < 3; ++i) editor_frame(body);
    const std::size_t before = bench::allocation_count();
    for (auto _ : state) editor_frame(body);
    state.counters["allocations"] = bench::allocations_per_iteration(state, before);
}

void BM_SectionEditorProfile(benchmark::State& state) {
    // Shape sizes are in metres although the draft is in millimetres: 0.3 is the 300 mm depth and
    // 0.0071 the 7.1 mm web.
    SectionDraft draft =
        section_draft_from(core::new_section(1, "IPE 300", core::IProfileShape{0.3, 0.15, 0.0071, 0.0107, 0.015}),
                           core::LengthUnit::mm);
    run_body(state, std::move(draft));
}
BENCHMARK(BM_SectionEditorProfile)->Unit(benchmark::kMicrosecond);

void BM_SectionEditorBuiltUp(benchmark::State& state) {
    SectionDraft draft = new_section_draft(core::LengthUnit::mm);
    draft.kind = SectionKind::built_up;
    core::SectionPart plate;
    plate.shape = core::RectangularShape{0.3, 0.02};
    core::add_section_part(draft.parts, plate);
    core::SectionPart web;
    web.shape = core::IProfileShape{0.3, 0.15, 0.0071, 0.0107, 0.015};
    core::add_section_part(draft.parts, web);
    core::add_section_part(draft.parts, plate);
    draft.selected_part = 1;
    run_body(state, std::move(draft));
}
BENCHMARK(BM_SectionEditorBuiltUp)->Unit(benchmark::kMicrosecond);

void BM_SectionThumbnails(benchmark::State& state) {
    bench::HeadlessToolkit toolkit;
    // As the OpenGL 3 renderer does: draw lists may pass 65,536 vertices.
    ImGui::GetIO().BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    const core::Section sections[] = {
        core::new_section(1, "I", core::IProfileShape{0.3, 0.15, 0.0071, 0.0107, 0.015}),
        core::new_section(2, "C", core::HollowCircularShape{0.1683, 0.008}),
        core::new_section(3, "R", core::RectangularShape{0.2, 0.3}),
        core::new_section(4, "T", core::TaperedIShape{0.3, 0.125, 0.0108, 0.0162, 0.0108, 0.0065, 0.14}),
    };
    const auto body = [&] {
        for (int i = 0; i < 200; ++i) {
            // The index modulo 4 cycles through the four shapes, so each is drawn 50 times a
            // frame.
            section_thumbnail(sections[i % 4], std::nullopt, ImVec2(16.0f, 16.0f));
            // No SameLine after i = 39, 79, 119, 159 and 199, which makes five rows of 40. In a
            // single row the 200 thumbnails would need at least 3,200 px and run past the 1280 px
            // window.
            if (i % 40 != 39) ImGui::SameLine();
        }
    };
    for (int i = 0; i < 3; ++i) editor_frame(body);
    const std::size_t before = bench::allocation_count();
    for (auto _ : state) editor_frame(body);
    state.counters["allocations"] = bench::allocations_per_iteration(state, before);
}
BENCHMARK(BM_SectionThumbnails)->Unit(benchmark::kMicrosecond);

}  // namespace
