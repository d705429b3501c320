/*
 * Runs one frame of the material editor on a draft: the catalogue may overwrite it, the form edits
 * it, and only then is it checked, so the problem lines and the buttons go by the values just
 * entered. Apply turns the draft into a material and passes it on with an add and a replace edit,
 * to be stored under one id. The result goes to `outcome`, which stays as it was in a frame
 * without a successful Apply or a Cancel.
 */
#include "gui/src/dialogs/material/material_window.hpp"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <string>
#include <vector>

#include "core/src/model/edit.hpp"
#include "core/src/model/entity.hpp"
#include "core/src/model/material_presets.hpp"
#include "gui/src/dialogs/editor_body.hpp"
#include "gui/src/dialogs/material/material_catalogue.hpp"
#include "gui/src/dialogs/section_builder/section_form.hpp"
#include "gui/src/foundation/i18n/cached.hpp"
#include "gui/src/foundation/i18n/mod.hpp"
#include "gui/src/widgets/form_grid.hpp"
#include "gui/src/widgets/number_entry.hpp"
#include "gui/src/widgets/text_field.hpp"
#include "gui/src/widgets/text_styles.hpp"

namespace quillbeam::gui {

namespace {

constexpr float field_width = 200.0f;  // px; the window is as wide as its form

// Plain fields show what was typed: as many decimals as a modulus in Pa or a small ν needs.
std::string material_number_text(double value, unsigned) { return core::shortest_text(value); }

void number_row(const char* label_message, const char* id, double& value, float speed, std::string_view suffix,
                const char* hint_message = nullptr) {
    const std::string hint = hint_message ? translate(hint_message) : std::string();
    grid_label(translate(label_message), hint);
    NumberFieldOptions options;
    options.speed = speed;
    options.suffix = suffix;
    options.formatter = material_number_text;
    options.width = field_width;
    number_field(id, value, options);
    item_tooltip(hint);
}

void material_form(MaterialDraft& draft) {
    // The label column is measured over the same five messages the rows below use, so a row added
    // there needs its message here too, or its label is left out of the width.
    const FormGrid grid("material_form", ImVec2(10.0f, 6.0f),
                        label_column_width({translate_cached("dialog-name"), translate_cached("material-young-modulus"), translate_cached("material-poisson-ratio"), translate_cached("material-density"), translate_cached("material-thermal-expansion")}));
    if (!grid) return;
    grid_label(translate("dialog-name"));
    text_field("##material_name", draft.name, {.width = field_width});
    // Read from the draft's unit, since `young_modulus` holds a number in that unit. The text is
    // kept in a local because number_row takes the suffix as a view.
    const std::string stress = unit_suffix(core::unit_symbol(draft.unit));
    number_row("material-young-modulus", "##young_modulus", draft.young_modulus, 1.0f, stress);
    number_row("material-poisson-ratio", "##poisson_ratio", draft.poisson_ratio, 0.005f, {});
    number_row("material-density", "##density", draft.density, 1.0f, " kg/m\u00b3");
    number_row("material-thermal-expansion", "##thermal_expansion", draft.thermal_expansion, 0.1f,
               " \u00b5m/(m\u00b7K)", "material-thermal-expansion-hint");
}

}  // namespace

std::optional<core::Id> apply_material_draft(const MaterialDraft& draft, core::Model& model, MessagesLog& log) {
    // Repeats the check made for the buttons, so that a direct call cannot store a draft with
    // problems either.
    if (!material_draft_problems(draft).empty()) return std::nullopt;
    // The argument of value_or is evaluated in any case: the next free id is worked out for a
    // stored material too, then dropped.
    const core::Id id = draft.id.value_or(core::next_material_id(model));
    const core::Material material = material_from_draft(draft, id);
    // Material equality compares the numbers by value: a NaN never matches (and never passes
    // the problems above).
    const bool unchanged = draft.id && draft.baseline && *draft.baseline == material;
    // The edits are wrapped in lambdas so that neither runs before store_checked calls it. A false
    // result leaves before anything is logged as saved.
    if (!store_checked(
            !draft.id, unchanged, [&] { return core::add_material(model, material); },
            [&] { return core::replace_material(model, material); }, "material-not-saved", log))
        return std::nullopt;
    log_saved("material-saved", id, material.name, log);
    return id;
}

void material_window(MaterialDraft& draft, core::Model& model, MessagesLog& log, EditorOutcome& outcome) {
    // ImGui takes the id from "###" onwards, so the header keeps its open state when the
    // translated text changes.
    const std::string header = translate("material-catalog") + "###material_catalog";
    // A new material starts with the catalogue open, a stored one with it closed; the flag sets
    // only the first state, and the user's clicks decide after that.
    if (ImGui::CollapsingHeader(header.c_str(), draft.id ? 0 : ImGuiTreeNodeFlags_DefaultOpen)) {
        // Runs before the form, so the fields show the preset in the frame of the click. The id 0
        // never reaches the draft, as load_material_into_draft copies no id.
        if (const auto preset = material_catalogue(draft.catalog_search, draft.catalog_family, draft.unit))
            load_material_into_draft(draft, core::material_from_preset(*preset, 0));
    }
    material_form(draft);
    const std::vector<std::string> problems = material_draft_problems(draft);
    problem_lines(problems);
    note_text(translate("material-disclaimer"));
    const DialogClicks clicks = editor_buttons("dialog-apply", problems.empty());
    if (clicks.primary) {
        // A refused edit sets no outcome, and the typed values stay in the draft for another try.
        if (const std::optional<core::Id> id = apply_material_draft(draft, model, log)) {
            outcome = editor_outcome::Saved{*id};
            return;
        }
    }
    if (clicks.secondary) outcome = editor_outcome::Cancelled{};
}

}  // namespace quillbeam::gui
