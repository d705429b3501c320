/*
 * Draws the controls that edit a ResultView, or a message with the Solve button when there is no
 * result to control. results_view_section chooses between the two by the analysis status and
 * reports a click on Solve; it starts no analysis itself. The controls write straight into the
 * view they are given. Some texts live in static buffers, which ties these functions to the
 * interface thread.
 */
#include "gui/src/panels/result_view_controls.hpp"

#include <imgui.h>

#include <algorithm>
#include <string>

#include "gui/src/foundation/i18n/cached.hpp"
#include "gui/src/foundation/i18n/mod.hpp"
#include "gui/src/foundation/icons/icon.hpp"
#include "gui/src/foundation/theme/style.hpp"
#include "gui/src/widgets/buttons.hpp"
#include "gui/src/widgets/choices.hpp"
#include "gui/src/widgets/number_entry.hpp"
#include "gui/src/widgets/text_styles.hpp"
#include "gui/src/widgets/unit_field.hpp"
#include "report/src/svg/structure_svg.hpp"

namespace quillbeam::gui {
namespace {

constexpr float min_diagram_scale = 0.2f;
constexpr float max_diagram_scale = 5.0f;
// The range covers twelve powers of ten, which is why the drag step below is proportional: a
// factor of 250 moves by 2.5 a pixel, one of 0.5 by 0.005. A factor of zero would have a step of
// zero.
constexpr double min_manual_factor = 0.001;
constexpr double max_manual_factor = 1e9;

// "3  ULS 1": the id, two blanks, the name.
std::string combination_text(const core::LoadCombination& combination) {
    return std::to_string(combination.id) + "  " + combination.name;
}

void source_row(ResultView& view, const core::Model& model) {
    ImGui::TextUnformatted(translate_cached("results-show").c_str());
    ImGui::SameLine();
    const auto* chosen = std::get_if<CombinationSource>(&view.source);
    const std::string& current_case = translate_cached("results-current-case");
    // at() throws for an unknown id. results_view_controls has already replaced a source whose
    // combination is gone, so this row must not be drawn before that check.
    const std::string closed = chosen ? combination_text(model.load_combinations.at(chosen->id)) : current_case;
    // Takes the rest of the line, but stays at least 60 px wide in a narrow panel.
    ImGui::SetNextItemWidth(std::max(ImGui::GetContentRegionAvail().x, 60.0f));
    if (!combo_box("result_source", closed)) return;
    if (ImGui::Selectable(current_case.c_str(), !chosen)) view.source = CurrentCaseSource{};
    for (const auto& [id, combination] : model.load_combinations) {
        // A name may contain ImGui's "###", after which the id depends only on the text that
        // follows; the pushed id keeps two such entries apart.
        ImGui::PushID(std::to_string(id).c_str());
        if (ImGui::Selectable(combination_text(combination).c_str(), chosen && chosen->id == id))
            view.source = CombinationSource{id};
        ImGui::PopID();
    }
    ImGui::EndCombo();
}

// "deformation ×12.5", made again only when the factor or the language changes, so that a
// frame of unchanged results builds no text (interface thread only).
const std::string& auto_deformation_text(std::optional<double> auto_scale) {
    struct Kept {
        bool made = false;
        std::optional<double> scale;
        UiLanguage language = UiLanguage::none;
        std::string text;
    };
    // The caller gets a reference to the text in here, so a later call with another scale or
    // language changes what it reads.
    static Kept kept;
    const UiLanguage language = i18n_state().language;
    // The made flag matters on the first call: without it, no scale and language none would equal
    // the initial values and return the empty text.
    if (!kept.made || kept.scale != auto_scale || kept.language != language) {
        const std::string scale = auto_scale ? report::deformation_factor_text(*auto_scale) : "\u2013";
        kept.text = translate_args("results-deformation-auto", {{"scale", scale}});
        kept.made = true;
        kept.scale = auto_scale;
        kept.language = language;
    }
    return kept.text;
}

void deformation_row(ResultView& view, std::optional<double> auto_scale) {
    bool automatic = std::holds_alternative<AutoDeformation>(view.deformation);
    // The caption with its id, in a buffer that keeps its storage (interface thread only).
    static std::string label;
    label.assign(translate_cached("results-auto-scale"));
    label += "##results_auto_scale";
    // The box flips automatic on a click, so the code below already draws the new state in the
    // same frame. Switching to manual starts from the automatic scale, so 12.5 stays 12.5 and the
    // shape does not jump; with no scale it starts at 1.
    if (check_box(label, automatic)) {
        if (automatic)
            view.deformation = AutoDeformation{};
        else
            view.deformation = ManualDeformation{auto_scale.value_or(1.0)};
    }
    ImGui::SameLine();
    if (automatic) {
        styled_text(auto_deformation_text(auto_scale), {});
        return;
    }
    // Reached only when the view does not hold AutoDeformation, whether from before or through the
    // click above; std::get would throw otherwise.
    auto& manual = std::get<ManualDeformation>(view.deformation);
    ImGui::TextUnformatted(translate_cached("results-deformation-manual").c_str());
    ImGui::SameLine();
    NumberFieldOptions options;
    // One pixel of drag changes the factor by one hundredth of its value when drawn.
    options.speed = static_cast<float>(manual.factor / 100.0);
    options.min = min_manual_factor;
    options.max = max_manual_factor;
    options.formatter = significant_digits_formatter;
    options.width = 110.0f;
    number_field("##deformation_factor", manual.factor, options);
}

}  // namespace

bool solve_button() {
    const bool clicked =
        styled_button(ButtonKind::Primary, true, icon_text(Icon::play, translate_cached("toolbar-solve"))).clicked;
    // The hint belongs to the button just drawn, so no other item may come between the two.
    item_tooltip(translate_cached("toolbar-solve-hint"));
    return clicked;
}

void results_view_controls(ResultView& view, std::optional<double> auto_scale, const core::Model& model) {
    // Runs before source_row, which looks the combination up without a check. It also covers a
    // model with no combinations left, where that row is not drawn and the user could not change
    // the source.
    if (const auto* chosen = std::get_if<CombinationSource>(&view.source);
        chosen && !model.load_combinations.contains(chosen->id))
        view.source = CurrentCaseSource{};
    if (!model.load_combinations.empty()) source_row(view, model);
    // The size slider appears only while a diagram is chosen; the scale keeps its value in the
    // meantime.
    if (view.diagram) {
        ImGui::SetNextItemWidth(std::max(ImGui::GetContentRegionAvail().x * 0.5f, 60.0f));
        ImGui::SliderFloat(("##diagram_size"), &view.diagram_scale, min_diagram_scale, max_diagram_scale, "%.2f");
        ImGui::SameLine();
        ImGui::TextUnformatted(translate_cached("results-diagram-size").c_str());
    }
    deformation_row(view, auto_scale);
    weak_text(translate_cached("results-diagram-note"));
}

bool results_view_section(AnalysisStatus status, bool keep_stale_while_solving, std::optional<double> auto_scale,
                          const core::Model& model, ResultView& view) {
    const UiPalette palette = ui_palette();
    // Returns the button's click, so the cases below can pass it straight on. The cases that draw
    // the controls return false because no Solve button is among them.
    const auto message_and_solve = [&](const char* message, Color colour) {
        coloured_text(translate(message), colour);
        return solve_button();
    };
    switch (status) {
        case AnalysisStatus::not_run: return message_and_solve("inspector-results-not-run", palette.muted);
        case AnalysisStatus::stale:
            // With the flag set, an outdated result is handled like a current one, so the controls
            // keep their place instead of giving way to the message.
            if (!keep_stale_while_solving) return message_and_solve("inspector-results-stale", palette.warning);
            results_view_controls(view, auto_scale, model);
            return false;
        case AnalysisStatus::current: results_view_controls(view, auto_scale, model); return false;
        case AnalysisStatus::failed: return message_and_solve("inspector-results-failed", palette.error);
    }
    return false;
}

}  // namespace quillbeam::gui
