/*
 * Edits one load case through a copy: the form's widgets change the copy, and after the grid has
 * closed the copy replaces the stored case if the two differ. Since each call starts again from
 * the stored case, a replacement that the model refuses leaves the old values showing in the next
 * frame. The category combo and its preview take their texts from the same label function.
 */
#include "gui/src/panels/load_case_details.hpp"

#include <imgui.h>

#include <array>

#include "core/src/model/edit.hpp"
#include "gui/src/foundation/i18n/cached.hpp"
#include "gui/src/widgets/choices.hpp"
#include "gui/src/widgets/form_grid.hpp"
#include "gui/src/widgets/response.hpp"
#include "gui/src/widgets/ui_memory.hpp"
#include "gui/src/widgets/unit_field.hpp"

namespace quillbeam::gui {
namespace {

// The combo's entries in display order, no category first. The position also serves as the entry's
// widget id.
constexpr std::array<std::optional<core::LoadCategory>, 6> category_choices{
    std::nullopt,           core::LoadCategory::dead, core::LoadCategory::live,
    core::LoadCategory::snow, core::LoadCategory::wind, core::LoadCategory::custom};

}  // namespace

const std::string& load_case_category_label(std::optional<core::LoadCategory> category) {
    // Static because the function returns a reference, which has to outlive the call.
    static const std::string none = "\u2014";
    if (!category) return none;
    switch (*category) {
        case core::LoadCategory::dead: return translate_cached("load-cases-category-dead");
        case core::LoadCategory::live: return translate_cached("load-cases-category-live");
        case core::LoadCategory::snow: return translate_cached("load-cases-category-snow");
        case core::LoadCategory::wind: return translate_cached("load-cases-category-wind");
        case core::LoadCategory::custom: return translate_cached("load-cases-category-custom");
    }
    // Reached only by a value outside the enumerators, which then shows the same dash as no
    // category.
    return none;
}

void load_case_details(core::Model& model, const core::DisplayUnits& units, core::Id load_case_id) {
    const auto found = model.load_cases.find(load_case_id);
    if (found == model.load_cases.end()) return;
    core::LoadCase copy = found->second;
    {
        // The block ends the grid's lifetime before the model is written. A grid that did not open
        // returns early, when nothing in the copy has been edited yet.
        FormGrid grid("case_details", ImVec2(8.0f, 4.0f),
                      label_column_width({translate_cached("load-cases-category"), translate_cached("load-cases-sway")}));
        if (!grid) return;
        grid_label(translate_cached("load-cases-category"));
        {
            IdScope scope(load_case_id);
            if (combo_box("case_category", load_case_category_label(copy.category))) {
                for (std::size_t i = 0; i < category_choices.size(); ++i) {
                    ImGui::PushID(static_cast<int>(i));
                    if (combo_entry(load_case_category_label(category_choices[i]), copy.category == category_choices[i]))
                        copy.category = category_choices[i];
                    ImGui::PopID();
                }
                ImGui::EndCombo();
            }
        }
        // A check box's caption with its id, in a buffer that keeps its storage (interface thread).
        static std::string label;
        // Each call overwrites the one shared buffer, so a result has to be used before the next
        // call; here each goes straight into its check box.
        const auto with_id = [](std::string_view id, std::string_view suffix) -> const std::string& {
            label.assign(translate_cached(id));
            label += suffix;
            return label;
        };
        grid_empty_label();
        check_box(with_id("load-cases-active", "##case_active"), copy.active);
        item_tooltip(translate_cached("load-cases-active-hint"));
        grid_empty_label();
        check_box(with_id("load-cases-self-weight", "##case_self_weight"), copy.include_self_weight);
        item_tooltip(translate_cached("load-cases-self-weight-hint"));
        const std::string& sway_hint = translate_cached("load-cases-sway-hint");
        grid_label(translate_cached("load-cases-sway"), sway_hint);
        unit_field("##case_sway", copy.sway_imperfection, units.rotation, 2);
        item_tooltip(sway_hint);
    }
    // The iterator is still valid here, as nothing above changes the map. Comparing first keeps
    // frames without an edit from writing to the model.
    if (copy != found->second) (void)core::replace_load_case(model, std::move(copy));
}

}  // namespace quillbeam::gui
