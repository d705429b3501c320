/*
 * Lays out the row of controls for the analysis results. Clicks on the toggles are written
 * straight into the canvas state, and the case picker works on the load case in the tool state;
 * Solve alone is reported through the return value, for the caller to run. Each control first
 * offers its width to the StripFlow and is drawn only if the flow accepts it.
 */
#include "gui/src/app/results_strip.hpp"

#include <imgui.h>

#include <array>
#include <optional>
#include <string>

#include "gui/src/foundation/i18n/mod.hpp"
#include "gui/src/foundation/icons/icon.hpp"
#include "gui/src/tree/load_tool_form.hpp"
#include "gui/src/widgets/buttons.hpp"
#include "gui/src/widgets/flow_row.hpp"
#include "gui/src/widgets/response.hpp"
#include "gui/src/widgets/toggles.hpp"

namespace quillbeam::gui {
namespace {

// `kind` is compared with and assigned to the view's diagram as it stands, so an empty value is
// the choice of no diagram.
struct DiagramChoice {
    std::optional<DiagramKind> kind;
    const char* caption;  // a message id for none, the letter otherwise
};
// The order is that of the buttons; the index also ties each choice to its caption in
// ResultsStripTexts.
constexpr std::array<DiagramChoice, 4> diagram_choices{{
    {std::nullopt, "results-diagram-none"},
    {DiagramKind::n, "N"},
    {DiagramKind::v, "V"},
    {DiagramKind::m, "M"},
}};

struct ResultsStripTexts {
    std::string solve, deformed, reactions, loads, loads_hint;
    std::array<std::string, diagram_choices.size()> diagrams;
};

ResultsStripTexts results_strip_texts() {
    ResultsStripTexts texts;
    texts.solve = icon_text(Icon::play, translate("toolbar-solve")) + "##strip_solve";
    texts.deformed = translate("results-deformed") + "##strip_deformed";
    texts.reactions = translate("results-reactions") + "##strip_reactions";
    texts.loads = icon_text(Icon::arrow_down_to_line, translate("toolbar-loads")) + "##strip_loads";
    texts.loads_hint = translate("toolbar-loads-hint");
    for (std::size_t i = 0; i < diagram_choices.size(); ++i) {
        const DiagramChoice& choice = diagram_choices[i];
        // Only the choice without a kind is translated. Index 1 gives "N##strip_diagram1", of
        // which ImGui shows "N" and uses the whole as the id.
        texts.diagrams[i] = (choice.kind ? std::string(choice.caption) : translate(choice.caption)) + "##strip_diagram" +
                            std::to_string(i);
    }
    return texts;
}

}  // namespace

bool results_panel(StripFlow& flow, CanvasState& canvas, ToolState& tools, const core::Model& model,
                   AnalysisStatus status) {
    const ResultsStripTexts& texts = per_language_texts<results_strip_texts>();
    // Must be asked once before each control, in drawing order; a refusal skips the control and
    // its click through the short-circuit.
    const auto fits = [&](const std::string& caption) { return flow.item(framed_width(caption.c_str())); };
    bool solve = false;
    if (status != AnalysisStatus::current) {
        if (fits(texts.solve)) solve = styled_button(ButtonKind::Secondary, true, texts.solve).clicked;
        flow.separator();
    }
    ResultView& view = canvas.result_view;
    if (fits(texts.deformed) && toggle_button(view.show_deformed, texts.deformed).clicked)
        view.show_deformed = !view.show_deformed;
    if (fits(texts.reactions) && toggle_button(view.show_reactions, texts.reactions).clicked)
        view.show_reactions = !view.show_reactions;
    flow.separator();
    // Clicking the active choice sets it again rather than clearing it, so the buttons act as one
    // exclusive group.
    for (std::size_t i = 0; i < diagram_choices.size(); ++i)
        if (fits(texts.diagrams[i]) && toggle_button(view.diagram == diagram_choices[i].kind, texts.diagrams[i]).clicked)
            view.diagram = diagram_choices[i].kind;
    flow.separator();
    if (!model.load_cases.empty()) {
        const float width = case_picker_width(tools.load_case, model);
        // The same width is offered to the flow and given to the picker, so that the space taken
        // matches what is drawn.
        if (flow.item(width)) {
            ImGui::SetNextItemWidth(width);
            current_case_picker("results_strip_case", tools.load_case, model);
        }
    }
    if (fits(texts.loads)) {
        if (toggle_button(canvas.show_loads, texts.loads).clicked) canvas.show_loads = !canvas.show_loads;
        item_tooltip(texts.loads_hint);
    }
    return solve;
}

bool results_panel(CanvasState& canvas, ToolState& tools, const core::Model& model, AnalysisStatus status) {
    StripFlow flow = StripFlow::placing();
    return results_panel(flow, canvas, tools, model, status);
}

}  // namespace quillbeam::gui
