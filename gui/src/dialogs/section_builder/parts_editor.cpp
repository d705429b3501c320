/*
 * Edits the parts of a built-up section inside the draft, in two halves that share it: the stack
 * with its selected part, and a part still being drafted. The stack half finds its part through
 * the index in selected_part and changes it directly or through apply_part_action. The drafting
 * half fills the same dimension fields the section's own kinds use, with part_kind saying how to
 * read them. drafted_part_shape turns those fields into a shape, which part_buttons appends as a
 * new part or writes over the selected one's shape.
 */
#include "gui/src/dialogs/section_builder/parts_editor.hpp"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <array>
#include <cfloat>
#include <string>

#include "core/src/model/built_up.hpp"
#include "core/src/model/designation.hpp"
#include "core/src/model/entity.hpp"
#include "core/src/model/section.hpp"
#include "core/src/model/validate_sections.hpp"
#include "core/src/text/unicode.hpp"
#include "gui/src/dialogs/section_builder/catalogue_picker.hpp"
#include "gui/src/dialogs/section_builder/section_form.hpp"
#include "gui/src/foundation/i18n/mod.hpp"
#include "gui/src/foundation/icons/icon.hpp"
#include "gui/src/widgets/bounded_scroll.hpp"
#include "gui/src/widgets/buttons.hpp"
#include "gui/src/widgets/choices.hpp"
#include "gui/src/widgets/number_entry.hpp"
#include "gui/src/widgets/rows.hpp"
#include "gui/src/widgets/text_field.hpp"
#include "gui/src/widgets/text_styles.hpp"
#include "gui/src/widgets/ui_memory.hpp"

namespace quillbeam::gui {

namespace {

constexpr float parts_list_height = 110.0f;  // px at most

struct PartButton {
    const char* message;
    Icon icon;
    PartAction action;
};

// The order here is the order of the buttons on screen. Each row ties a caption's message key and
// icon to an action that apply_part_action handles, so a new action needs a row here and a case
// there.
constexpr std::array<PartButton, 10> part_button_table{{
    {"section-stack-top", Icon::arrow_up, PartAction::stack_top},
    {"section-stack-bottom", Icon::arrow_down, PartAction::stack_bottom},
    {"section-place-left", Icon::arrow_left, PartAction::place_left},
    {"section-place-right", Icon::arrow_right, PartAction::place_right},
    {"section-center-x", Icon::scan, PartAction::center_x},
    {"section-rotate-part", Icon::redo_2, PartAction::rotate},
    {"section-flip-y", Icon::scissors, PartAction::flip_y},
    {"section-flip-x", Icon::scissors, PartAction::flip_x},
    {"section-duplicate-part", Icon::copy, PartAction::duplicate},
    {"section-remove-part", Icon::trash_2, PartAction::remove},
}};

// Null when the model has no such material, which callers must test. The pointer refers into the
// model's map, so it is for use at once and not for keeping.
const core::Material* find_material(const core::Model& model, core::Id id) {
    const auto found = model.materials.find(id);
    return found == model.materials.end() ? nullptr : &found->second;
}

// Counts from 1 for the reader although the index starts at 0. Offsets are stored in metres and
// divided by the unit's factor: 0.15 m in millimetres is 0.15 / 0.001, shown as 150.
std::string part_row_text(const core::SectionPart& part, std::size_t index, core::LengthUnit unit,
                          const core::Model& model) {
    const double f = core::unit_factor(unit);
    std::string text = std::to_string(index + 1) + ". ";
    text += part.label ? *part.label : core::shape_label(part.shape, unit, default_section_names());
    text += " \u00b7 dx " + core::format_significant(part.offset_x / f, 4);
    text += " \u00b7 dy " + core::format_significant(part.offset_y / f, 4);
    text += " ";
    text += core::unit_symbol(unit);
    if (part.material_id) {
        // A material id that the model no longer knows adds nothing to the row;
        // material_choice_text is where such an id still shows.
        if (const core::Material* m = find_material(model, *part.material_id)) text += " \u00b7 " + m->name;
    }
    return text;
}

// An offset (m) shown and dragged in the draft's unit, at most 3 decimals.
void offset_row(std::string_view label_message, std::string_view id, double& offset, core::LengthUnit unit) {
    ImGui::TableNextRow();
    ImGui::TableNextColumn();
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(translate(label_message).c_str());
    ImGui::TableNextColumn();
    const double f = core::unit_factor(unit);
    double shown = offset / f;
    const std::string suffix = unit_suffix(core::unit_symbol(unit));
    NumberFieldOptions options;
    options.speed = 1.0f;
    options.decimals = 3;
    options.formatter = at_most_decimals_text;
    options.suffix = suffix;
    ImGui::SetNextItemWidth(-FLT_MIN);
    std::string label("##");
    label += id;
    // Written back only on a change. An untouched field therefore leaves the stored metres exactly
    // as they were, without a trip through the division and multiplication by the factor.
    if (number_field(label, shown, options).changed) offset = shown * f;
}

// Three cases: no material of its own means the member's, a known id gives the material's name,
// and an id missing from the model is shown by its number so that the reference stays visible.
std::string material_choice_text(const core::SectionPart& part, const core::Model& model) {
    if (!part.material_id) return translate("section-part-member-material");
    if (const core::Material* m = find_material(model, *part.material_id)) return m->name;
    return translate_args("entity-material", {{"id", std::to_string(*part.material_id)}});
}

}  // namespace

// Two filters in turn: part_shape gives no value for a shape a part cannot have, and
// validate_section, which works on a whole section, gets a temporary one and rejects bad
// dimensions. Without a value the Add and Apply buttons are disabled.
std::optional<core::SectionShape> drafted_part_shape(const SectionDraft& draft) {
    std::optional<core::SectionShape> shape = core::part_shape(draft_shape(draft, draft.part_kind));
    if (!shape || core::validate_section(core::new_section(0, "", *shape))) return std::nullopt;
    return shape;
}

void apply_part_action(SectionDraft& draft, PartAction action) {
    // The index is kept apart from the list, so it may be unset or past the end; the action then
    // does nothing.
    if (!draft.selected_part || *draft.selected_part >= draft.parts.size()) return;
    const std::size_t i = *draft.selected_part;
    core::SectionPart& part = draft.parts[i];
    // The five placements pass the whole list and the index to the core. Turning and flipping only
    // toggle a flag of the part, so a second press undoes the first.
    const auto arrange = [&](core::PartPlacement placement) { core::arrange_section_parts(draft.parts, i, placement); };
    switch (action) {
    case PartAction::stack_top: arrange(core::PartPlacement::stack_top); break;
    case PartAction::stack_bottom: arrange(core::PartPlacement::stack_bottom); break;
    case PartAction::place_left: arrange(core::PartPlacement::place_left); break;
    case PartAction::place_right: arrange(core::PartPlacement::place_right); break;
    case PartAction::center_x: arrange(core::PartPlacement::center_x); break;
    case PartAction::rotate: part.rotated_90 = !part.rotated_90; break;
    case PartAction::flip_y: part.flipped_y = !part.flipped_y; break;
    case PartAction::flip_x: part.flipped_x = !part.flipped_x; break;
    case PartAction::duplicate:
        // The copy is made before the list grows, since growing may move the elements and leave
        // the part reference dangling. The reference is not used again after this call.
        core::add_section_part(draft.parts, core::SectionPart(part));
        draft.selected_part = draft.parts.size() - 1;
        break;
    case PartAction::remove:
        // The index stays put unless it fell off the end. Of three parts, removing index 0 keeps
        // selection 0, now the former second part; removing index 2 leaves two parts and selects
        // index 1.
        draft.parts.erase(draft.parts.begin() + static_cast<std::ptrdiff_t>(i));
        if (draft.parts.empty()) draft.selected_part.reset();
        else if (i >= draft.parts.size()) draft.selected_part = draft.parts.size() - 1;
        break;
    }
}

void section_part_list(SectionDraft& draft, const core::Model& model) {
    for (std::size_t i = 0; i < draft.parts.size(); ++i) {
        const std::string label = part_row_text(draft.parts[i], i, draft.unit, model) + "##part" + std::to_string(i);
        if (selectable_label(label, draft.selected_part == i, ImGui::GetContentRegionAvail().x))
            draft.selected_part = i;
    }
}

void arrange_part_buttons(SectionDraft& draft) {
    // Remembered during the loop and applied after it, so the parts change only once all the
    // buttons of this frame are drawn.
    std::optional<PartAction> chosen;
    WrapRow row;
    for (const PartButton& button : part_button_table) {
        const std::string caption = icon_text(button.icon, translate(button.message));
        row.next(button_width(caption));
        if (secondary_button(caption).clicked) chosen = button.action;
    }
    if (chosen) apply_part_action(draft, *chosen);
}

void selected_part_fields(SectionDraft& draft, const core::Model& model) {
    core::SectionPart& part = draft.parts[*draft.selected_part];
    // EndTable may only follow a BeginTable that returned true, hence the early return.
    if (!ImGui::BeginTable("section_part_fields", 2, ImGuiTableFlags_SizingFixedFit)) return;
    ImGui::TableSetupColumn("label", ImGuiTableColumnFlags_WidthFixed);
    ImGui::TableSetupColumn("value", ImGuiTableColumnFlags_WidthStretch);

    ImGui::TableNextRow();
    ImGui::TableNextColumn();
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(translate("section-part-label").c_str());
    ImGui::TableNextColumn();
    // Edited as a plain string, with a missing label shown as an empty field; the part itself
    // changes only when the text does.
    std::string label = part.label.value_or("");
    ImGui::SetNextItemWidth(-FLT_MIN);
    if (text_field("##part_label", label)) {
        // Stored as typed, but a label of white space alone is no label.
        part.label = core::trim_white_space(label).empty() ? std::nullopt : std::optional(label);
    }
    offset_row("section-offset-x", "offset_x", part.offset_x, draft.unit);
    offset_row("section-offset-y", "offset_y", part.offset_y, draft.unit);

    ImGui::TableNextRow();
    ImGui::TableNextColumn();
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(translate("section-part-material").c_str());
    ImGui::TableNextColumn();
    ImGui::SetNextItemWidth(-FLT_MIN);
    if (combo_box("section_part_material", material_choice_text(part, model))) {
        if (selectable_label(translate("section-part-member-material") + "##member", !part.material_id)) {
            part.material_id.reset();
        }
        for (const auto& [id, material] : model.materials) {
            // Materials may share a name, so each row gets its id as scope to stay a separate
            // widget.
            const IdScope scope(id);
            if (selectable_label(material.name, part.material_id == id)) part.material_id = id;
        }
        ImGui::EndCombo();
    }
    ImGui::EndTable();
}

// Add and Apply to the selected part, the second under the first where the pane is narrower.
void part_buttons(SectionDraft& draft) {
    // Worked out once for both buttons: Add needs only a valid shape, Apply needs a selected part
    // as well.
    const std::optional<core::SectionShape> shape = drafted_part_shape(draft);
    const std::string add = icon_text(Icon::plus, translate("section-add-part"));
    const std::string apply = translate("section-apply-to-part");
    WrapRow row;
    row.next(button_width(add));
    if (styled_button(ButtonKind::Primary, shape.has_value(), add).clicked && shape) {
        // Only the shape is taken from the draft; the other members of the new part start at their
        // defaults.
        core::SectionPart part;
        part.shape = *shape;
        core::add_section_part(draft.parts, std::move(part));
        draft.selected_part = draft.parts.size() - 1;
    }
    row.next(button_width(apply));
    // Tested after Add has run, so a part added in this frame already counts as the selected one.
    const bool selected = draft.selected_part && *draft.selected_part < draft.parts.size();
    if (styled_button(ButtonKind::Secondary, shape && selected, apply).clicked && shape && selected) {
        // Replaces the shape alone: the part keeps its label, offsets, material, turn and flips.
        draft.parts[*draft.selected_part].shape = *shape;
    }
}

void part_draft_body(SectionDraft& draft, const core::DisplayUnits& units) {
    if (const auto row = catalogue_list("part_catalog", draft.catalogue_search, draft.catalogue_family, units)) {
        // The row fills the shared dimension fields and names the part's kind; the section
        // itself stays built-up and keeps its name.
        const SectionKind section_kind = draft.kind;
        fill_draft_from_shape(draft, row->shape);
        draft.part_kind = draft.kind;
        draft.kind = section_kind;
    }
    ImGui::SetNextItemWidth(-FLT_MIN);
    if (combo_box("section_part_shape", section_kind_label(draft.part_kind))) {
        for (const SectionKind kind : part_kind_choices()) {
            if (selectable_label(section_kind_label(kind), draft.part_kind == kind)) draft.part_kind = kind;
        }
        ImGui::EndCombo();
    }
    if (ImGui::BeginTable("section_part_draft", 2, ImGuiTableFlags_SizingFixedFit)) {
        ImGui::TableSetupColumn("label", ImGuiTableColumnFlags_WidthFixed);
        ImGui::TableSetupColumn("value", ImGuiTableColumnFlags_WidthStretch);
        // Takes part_kind, not the section's kind, which is built_up here and does not say which
        // dimensions the part needs.
        section_dimension_rows(draft, draft.part_kind, units);
        ImGui::EndTable();
    }
    // Comes last so that the shape is built from the dimensions as edited in this frame.
    part_buttons(draft);
}

void section_parts_editor(SectionDraft& draft, const core::DisplayUnits& units, const core::Model& model) {
    strong_text(translate("section-parts"));
    if (draft.parts.empty()) weak_text(translate("section-parts-empty"));
    // One row a part: the list takes its height in the frame a part is added or removed.
    if (BoundedScroll area("section_part_list", parts_list_height, 0, text_rows_height(draft.parts.size())); area)
        section_part_list(draft, model);
    if (draft.selected_part && *draft.selected_part < draft.parts.size()) {
        arrange_part_buttons(draft);
        selected_part_fields(draft, model);
    }
    ImGui::Separator();
    // The text after ### alone makes up the widget's id, so the header keeps its open state when
    // the translated caption changes.
    const std::string header = translate("section-part-draft") + "###section_part_draft";
    // Open at first for an empty stack, and then as the user leaves it, so that several equal
    // parts can be added in a row.
    ImGui::SetNextItemOpen(draft.parts.empty(), ImGuiCond_Once);
    if (ImGui::CollapsingHeader(header.c_str())) {
        part_draft_body(draft, units);
    }
}

}  // namespace quillbeam::gui
