#include "gui/src/app/results_strip.hpp"

#include <imgui.h>
#include <imgui_internal.h>

#include <array>
#include <optional>

#include "gui/src/i18n/mod.hpp"
#include "gui/src/icons/icon.hpp"
#include "gui/src/widgets/response.hpp"
#include "gui/src/widgets/toggles.hpp"
#include "gui/src/widgets/widget_record.hpp"

namespace quillbeam::gui {
namespace {

// A vertical line between groups of the row, as high as a framed widget.
void row_separator() {
    ImGui::SameLine();
    const ImVec2 at = ImGui::GetCursorScreenPos();
    const float height = ImGui::GetFrameHeight();
    ImGui::GetWindowDrawList()->AddLine(ImVec2(at.x, at.y), ImVec2(at.x, at.y + height),
                                        ImGui::GetColorU32(ImGuiCol_Separator));
    ImGui::Dummy(ImVec2(1.0f, height));
    ImGui::SameLine();
}

struct DiagramChoice {
    std::optional<DiagramKind> kind;
    const char* caption;  // a message id for none, the letter otherwise
};
constexpr std::array<DiagramChoice, 4> diagram_choices{{
    {std::nullopt, "results-diagram-none"},
    {DiagramKind::n, "N"},
    {DiagramKind::v, "V"},
    {DiagramKind::m, "M"},
}};

}  // namespace

bool results_panel(CanvasState& canvas, AnalysisStatus status) {
    bool solve = false;
    if (status != AnalysisStatus::current) {
        const std::string caption = icon_text(Icon::play, translate("toolbar-solve"));
        solve = ImGui::Button((caption + "##strip_solve").c_str());
        record_last_item(WidgetKind::button, caption, {}, {.clicked = solve});
        row_separator();
    }
    ResultView& view = canvas.result_view;
    if (toggle_button(view.show_deformed, translate("results-deformed") + "##strip_deformed").clicked)
        view.show_deformed = !view.show_deformed;
    ImGui::SameLine();
    if (toggle_button(view.show_reactions, translate("results-reactions") + "##strip_reactions").clicked)
        view.show_reactions = !view.show_reactions;
    row_separator();
    for (std::size_t i = 0; i < diagram_choices.size(); ++i) {
        const DiagramChoice& choice = diagram_choices[i];
        if (i > 0) ImGui::SameLine();
        const std::string caption = choice.kind ? std::string(choice.caption) : translate(choice.caption);
        ImGui::PushID(static_cast<int>(i));
        if (toggle_button(view.diagram == choice.kind, caption + "##strip_diagram").clicked) view.diagram = choice.kind;
        ImGui::PopID();
    }
    row_separator();
    if (toggle_button(canvas.show_loads, icon_text(Icon::arrow_down_to_line, translate("toolbar-loads")) + "##strip_loads")
            .clicked)
        canvas.show_loads = !canvas.show_loads;
    item_tooltip(translate("toolbar-loads-hint"));
    return solve;
}

}  // namespace quillbeam::gui
