/*
 * Shows the load combination editor and stores its draft on OK. Each frame the header fields and
 * the table of terms edit the draft in place, then the problems are worked out from the edited
 * draft and decide whether OK is enabled. apply_combination_draft is the step that writes to the
 * model: it checks the draft again, picks the id, and adds, replaces or leaves the combination.
 * The window reports false when it is done, and its caller then drops the draft.
 */
#include "gui/src/dialogs/combination/combination_window.hpp"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/src/model/edit.hpp"
#include "core/src/model/entity.hpp"
#include "gui/src/dialogs/editor_body.hpp"
#include "gui/src/dialogs/editor_windows.hpp"
#include "gui/src/foundation/i18n/cached.hpp"
#include "gui/src/foundation/i18n/mod.hpp"
#include "gui/src/foundation/icons/icon.hpp"
#include "gui/src/widgets/buttons.hpp"
#include "gui/src/widgets/choices.hpp"
#include "gui/src/widgets/form_grid.hpp"
#include "gui/src/widgets/number_entry.hpp"
#include "gui/src/widgets/rows.hpp"
#include "gui/src/widgets/text_field.hpp"
#include "gui/src/widgets/text_styles.hpp"
#include "gui/src/widgets/ui_memory.hpp"
#include "gui/src/widgets/unit_field.hpp"

namespace quillbeam::gui {

namespace {

constexpr float text_field_width = 260.0f;  // px
constexpr float factor_field_width = 80.0f;  // px
constexpr float case_combo_max_width = 360.0f;  // px: a longer case name is cut with "…"

// The id leads the text, so that two cases of the same name can be told apart.
std::string case_text(core::Id id, const core::LoadCase& load_case) { return std::to_string(id) + "  " + load_case.name; }

std::string missing_case_text(core::Id id) {
    return translate_args("combination-case-missing-entry", {{"case", std::to_string(id)}});
}

// The load case combos are as wide as their widest choice, or the row's missing case: every
// row shows its case whole (up to the widest a row takes).
float case_combo_width(const CombinationDraft& draft, const core::Model& model) {
    // Starts at zero and is capped at the maximum. Missing cases are measured as well, because
    // their rows show a text that is not among the model's cases.
    ComboWidth width(0.0f, case_combo_max_width);
    for (const auto& [id, load_case] : model.load_cases) width.fit(case_text(id, load_case));
    for (const core::CombinationFactor& row : draft.factors)
        if (!model.load_cases.contains(row.load_case_id)) width.fit(missing_case_text(row.load_case_id));
    return width.width();
}

void combination_header(CombinationDraft& draft, const core::DisplayUnits& units) {
    const FormGrid grid("combination_fields", ImVec2(10.0f, 6.0f),
                        label_column_width({translate_cached("dialog-name"), translate_cached("combination-description"), translate_cached("combination-sway")}));
    if (!grid) return;
    grid_label(translate("dialog-name"));
    text_field("##combination_name", draft.name, {.width = text_field_width});
    grid_label(translate("combination-description"));
    text_field("##combination_description", draft.description, {.width = text_field_width});
    const std::string hint = translate("combination-sway-hint");
    grid_label(translate("combination-sway"), hint);
    ImGui::SetNextItemWidth(text_field_width);
    // Edits the draft's sway directly and shows it in the chosen rotation unit; the limit in
    // combination_draft_problems is compared with the stored value in radians.
    unit_field("##combination_sway", draft.sway_imperfection, units.rotation, 2);
    // The same hint as on the label, attached to the item just drawn, so it has to come right
    // after the field.
    item_tooltip(hint);
}

// A row whose case the model no longer has shows the missing-case text with no entry marked as
// current. The row keeps that id until the user picks another case, so the problem list can go on
// naming it.
void load_case_popup(core::CombinationFactor& row, const core::Model& model, float width) {
    const auto current = model.load_cases.find(row.load_case_id);
    const std::string shown = current == model.load_cases.end() ? missing_case_text(row.load_case_id)
                                                                 : case_text(current->first, current->second);
    if (!combo_box("combination_case", shown, width)) return;
    for (const auto& [id, load_case] : model.load_cases) {
        const IdScope scope(id);
        if (combo_entry(case_text(id, load_case), id == row.load_case_id)) row.load_case_id = id;
    }
    // Reached only when the combo was open; the early return above must skip it, as the toolkit
    // pairs EndCombo with a combo that did open.
    ImGui::EndCombo();
}

void combination_terms(CombinationDraft& draft, const core::Model& model) {
    if (!ImGui::BeginTable("combination_terms", 3, ImGuiTableFlags_SizingFixedFit)) return;
    // The columns as wide as their fields from the first frame (a column fitted to its
    // content would take the width of the frame before).
    const std::string& factor_header = translate_cached("combination-factor");
    const std::string& case_header = translate_cached("combination-load-case");
    // Measured before the strong font is pushed, since the combos are drawn in the normal face.
    const float case_width = case_combo_width(draft, model);
    // The headers are measured in the strong face they are drawn in, so a header wider than its
    // field widens the column instead of being cut.
    ImGui::PushFont(face_font(FontFace::strong));
    const float factor_column = std::max(factor_field_width, ImGui::CalcTextSize(factor_header.c_str()).x);
    const float case_column = std::max(case_width, ImGui::CalcTextSize(case_header.c_str()).x);
    ImGui::PopFont();
    ImGui::TableSetupColumn("factor", ImGuiTableColumnFlags_WidthFixed, factor_column);
    ImGui::TableSetupColumn("case", ImGuiTableColumnFlags_WidthFixed, case_column);
    ImGui::TableSetupColumn("remove", ImGuiTableColumnFlags_WidthFixed, button_width(icon_glyph_text(Icon::trash_2)));
    ImGui::TableNextRow();
    ImGui::TableNextColumn();
    strong_text(factor_header);
    ImGui::TableNextColumn();
    strong_text(case_header);
    // A removal is only noted in the loop. Erasing there would shift the rows still to be drawn
    // and leave `row` referring to another element.
    std::optional<std::size_t> removed;
    const std::string remove_hint = translate("combination-remove");
    for (std::size_t i = 0; i < draft.factors.size(); ++i) {
        core::CombinationFactor& row = draft.factors[i];
        // Every row uses the same widget names, such as "##factor" and "combination_case"; the row
        // index in the id stack keeps them apart.
        const IdScope scope(static_cast<std::uint64_t>(i));
        ImGui::TableNextRow();
        ImGui::TableNextColumn();
        NumberFieldOptions options;
        options.speed = 0.01f;
        options.decimals = 4;
        options.width = factor_field_width;
        number_field("##factor", row.factor, options);
        ImGui::TableNextColumn();
        load_case_popup(row, model, case_width);
        ImGui::TableNextColumn();
        if (delete_button(remove_hint, "remove").clicked) removed = i;
    }
    ImGui::EndTable();
    // Done before the function returns, so the add button and the problem list that follow already
    // see the shortened rows.
    if (removed) draft.factors.erase(draft.factors.begin() + static_cast<std::ptrdiff_t>(*removed));
}

}  // namespace

std::optional<core::Id> apply_combination_draft(const CombinationDraft& draft, core::Model& model, MessagesLog& log) {
    // Checked here as well as by the disabled OK button, so the rule holds for any caller.
    if (!combination_draft_problems(draft, model).empty()) return std::nullopt;
    // A new draft gets its id only now, from the model as it stands, which may differ from the
    // number proposed in its name.
    const core::Id id = draft.id.value_or(core::next_load_combination_id(model));
    const core::LoadCombination combination = combination_from_draft(draft, id);
    // An id may have no stored combination any more. That does not count as unchanged, so the
    // replacement is tried and the model's answer decides.
    const auto stored = model.load_combinations.find(id);
    // Compared by value: a NaN factor never matches (and never passes the problems).
    const bool unchanged = draft.id && stored != model.load_combinations.end() && stored->second == combination;
    if (!store_checked(
            !draft.id, unchanged, [&] { return core::add_combination(model, combination); },
            [&] { return core::replace_combination(model, combination); }, "combination-not-saved", log))
        return std::nullopt;
    // Also reached when nothing changed: an unchanged combination still counts as saved and is
    // logged.
    log_saved("combination-saved", id, combination.name, log);
    return id;
}

bool combination_window(CombinationDraft& draft, core::Model& model, const core::DisplayUnits& units,
                        MessagesLog& log) {
    const CentredWindow window = editor_frame(editor_title("combination-title", "combination-new-title", draft.id),
                                              combination_window_min_width);
    // A window whose body is not shown this frame stays open and keeps its draft.
    if (!window) return true;
    combination_header(draft, units);
    ImGui::Separator();
    combination_terms(draft, model);
    // Looked up after the table, so a case whose row was removed in this frame can be offered
    // again at once.
    const std::optional<core::Id> unused = unused_load_case(draft, model);
    // Disabled once every case has a row. The second test of `unused` guards the dereference, and
    // the new row starts with factor 1.
    if (styled_button(ButtonKind::Secondary, unused.has_value(), icon_text(Icon::plus, translate("combination-add-case")))
            .clicked &&
        unused)
        draft.factors.push_back(core::CombinationFactor{*unused, 1.0});
    // Computed after all the widgets that edit the draft, so the lines shown and the state of OK
    // belong to the values on screen now.
    const std::vector<std::string> problems = combination_draft_problems(draft, model);
    problem_lines(problems);
    note_text(translate("combination-note"));
    const DialogClicks clicks = editor_buttons("dialog-ok", problems.empty());
    // When the model refuses the edit, no id comes back and the window stays open with the draft
    // intact; the reason is in the log.
    if (clicks.primary && apply_combination_draft(draft, model, log)) return false;
    return !clicks.secondary;
}

}  // namespace quillbeam::gui
