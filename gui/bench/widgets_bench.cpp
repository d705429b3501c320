// One frame of styled widgets, as a long form or property list lays them out: buttons,
// toggles, tiles and unit fields, headless, with the interface fonts.

#include <benchmark/benchmark.h>
#include <imgui.h>

#include <string>
#include <vector>

#include "gui/bench/headless_toolkit.hpp"
#include "gui/src/tools/support_tile.hpp"
#include "gui/src/widgets/buttons.hpp"
#include "gui/src/widgets/toggles.hpp"
#include "gui/src/widgets/unit_field.hpp"

namespace {

using namespace quillbeam::gui;

// `rows` rows of a secondary button, a toggle, a tile and a length field, all laid out (the
// window is tall enough for none of them to be clipped).
void BM_StyledWidgetRows(benchmark::State& state) {
    bench::HeadlessToolkit toolkit;
    const auto rows = static_cast<std::size_t>(state.range(0));
    std::vector<std::string> ids;
    for (std::size_t i = 0; i < rows; ++i) ids.push_back(std::to_string(i));
    std::vector<double> lengths(rows, 0.025);
    SupportPreset preset;
    for (auto _ : state) {
        ImGui::NewFrame();
        ImGui::SetNextWindowPos(ImVec2(0.0f, 0.0f));
        ImGui::SetNextWindowSize(ImVec2(1280.0f, 40.0f * static_cast<float>(rows) + 40.0f));
        ImGui::Begin("rows", nullptr, ImGuiWindowFlags_NoDecoration);
        for (std::size_t i = 0; i < rows; ++i) {
            ImGui::PushID(ids[i].c_str());
            secondary_button("Edit");
            ImGui::SameLine();
            toggle_button(i % 2 == 0, "Shown");
            ImGui::SameLine();
            support_kind_tile(i % 3 == 0, ImVec2(32.0f, 24.0f), preset, "tile");
            ImGui::SameLine();
            unit_field("##length", lengths[i], quillbeam::core::LengthUnit::mm, 3);
            ImGui::PopID();
        }
        ImGui::End();
        ImGui::Render();
        benchmark::DoNotOptimize(ImGui::GetDrawData());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * rows));
}
BENCHMARK(BM_StyledWidgetRows)->Arg(20)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace

