/*
 * Draws the stored buckling outcome as text and lets the user pick what the views show. The
 * outcome's revision is compared with the model's: a failure of another revision draws nothing, a
 * solution of another revision draws the title and a stale warning, and a current solution draws
 * its summary and the mode list. The list writes the pick straight into the view's
 * `buckling_mode`, where an empty value stands for the static result.
 */
#include "gui/src/panels/buckling_section.hpp"

#include <imgui.h>

#include <string>

#include "analysis/src/results.hpp"
#include "core/src/units/mod.hpp"
#include "gui/src/foundation/i18n/mod.hpp"
#include "gui/src/foundation/theme/style.hpp"
#include "gui/src/state/object_labels.hpp"
#include "gui/src/widgets/choices.hpp"
#include "gui/src/widgets/text_styles.hpp"

namespace quillbeam::gui {

void buckling_mode_list(std::optional<std::size_t>& buckling_mode, const analysis::BucklingResult& result) {
    if (radio_choice(translate("buckling-show-static") + "##buckling_static", !buckling_mode.has_value()))
        buckling_mode.reset();
    for (std::size_t i = 0; i < result.modes.size(); ++i) {
        // The shown number starts at 1 while the stored index starts at 0: `modes[0]` reads as
        // mode 1.
        const std::string label = translate_args(
            "buckling-mode", {{"mode", static_cast<std::int64_t>(i + 1)},
                              {"alpha", core::format_significant(result.modes[i].alpha_cr, 4)}});
        // The index scopes the widget ID, so two modes whose labels read the same remain separate
        // buttons.
        ImGui::PushID(static_cast<int>(i));
        // An empty optional equals no index, so no mode is marked while the static result is
        // chosen.
        if (radio_choice(label, buckling_mode == i)) buckling_mode = i;
        ImGui::PopID();
    }
}

void buckling_section(const BucklingOutcome& outcome, const core::Model& model, ResultView& view) {
    if (std::holds_alternative<std::monostate>(outcome)) return;
    const auto* failed = std::get_if<BucklingFailed>(&outcome);
    if (failed && failed->revision != model.revision) return;

    strong_text(translate("buckling-title"));
    const UiPalette palette = ui_palette();
    if (failed) {
        coloured_text(translate_args("buckling-failed", {{"error", analysis::analysis_error_display(failed->error)}}),
                      palette.error);
    } else {
        // The empty and the failed alternatives are handled above; a further alternative in the
        // variant would make this `std::get` throw.
        const auto& solved = std::get<BucklingSolved>(outcome);
        if (solved.revision != model.revision) {
            coloured_text(translate("buckling-stale"), palette.warning);
        } else {
            const analysis::BucklingResult& result = solved.result;
            ImGui::TextWrapped("%s", translate_args("buckling-summary",
                                                    {{"source", entity_label(analysis::case_entity(result.source))},
                                                     {"parts", static_cast<std::int64_t>(result.parts_per_member)}})
                                         .c_str());
            // Without modes the list below still appears, holding just the static choice.
            if (result.modes.empty()) ImGui::TextWrapped("%s", translate("buckling-no-compression").c_str());
            buckling_mode_list(view.buckling_mode, result);
            weak_text(translate("buckling-note"));
        }
    }
    ImGui::Separator();
}

}  // namespace quillbeam::gui
