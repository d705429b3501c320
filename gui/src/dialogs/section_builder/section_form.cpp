/*
 * Draws the editable half of the cross-section editor afresh every frame. The shape combo runs
 * first and may change `draft.kind`; the two-column grid then shows the rows that kind reads, and
 * below it comes the catalogue or, for a built-up section, the parts editor. Each grid row starts
 * with message_grid_label, which leaves the cursor in the second column for a widget that writes
 * into the draft. Dimensions stay in the draft's own unit throughout, whereas the generic area and
 * inertia are divided into display units and multiplied back when edited.
 */
#include "gui/src/dialogs/section_builder/section_form.hpp"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string>

#include "core/src/units/number_text.hpp"
#include "gui/src/dialogs/section_builder/catalogue_picker.hpp"
#include "gui/src/dialogs/section_builder/parts_editor.hpp"
#include "gui/src/foundation/i18n/mod.hpp"
#include "gui/src/widgets/buttons.hpp"
#include "gui/src/widgets/choices.hpp"
#include "gui/src/widgets/flow_row.hpp"
#include "gui/src/widgets/number_entry.hpp"
#include "gui/src/widgets/response.hpp"
#include "gui/src/widgets/rows.hpp"
#include "gui/src/widgets/text_field.hpp"
#include "gui/src/widgets/text_styles.hpp"
#include "gui/src/widgets/unit_field.hpp"

namespace quillbeam::gui {

namespace {

// Shown on the greyed button while there is no colour, and also the first colour stored when the
// box is ticked, because display_colour_row keeps whatever the button shows.
constexpr core::Rgb colour_without_choice{90, 120, 160};

// Opens a row of the enclosing table, writes the label and steps to the second column, so the
// caller's next widget lands there. It has to run between BeginTable and EndTable. Aligning to the
// frame padding puts the text on the same baseline as the framed field beside it.
void message_grid_label(std::string_view message) {
    ImGui::TableNextRow();
    ImGui::TableNextColumn();
    ImGui::AlignTextToFramePadding();
    const std::string text = translate(message);
    ImGui::TextUnformatted(text.c_str());
    ImGui::TableNextColumn();
}

// ImGui does not draw what follows "##" but still uses it as the widget's identity, so "height"
// becomes "##height": a field without a caption of its own, since the grid's first column already
// names it.
std::string field_label(std::string_view id) {
    std::string label("##");
    label += id;
    return label;
}

// A field over an SI area or inertia shown in its display unit with six significant digits;
// typed text may carry a unit symbol of the quantity.
template <typename Unit>
void generic_value_row(std::string_view label_message, std::string_view id, double& value_si, Unit unit) {
    message_grid_label(label_message);
    // The factor is the SI size of one display unit: where a unit is 0.0001 m², an area of 0.06 m²
    // is shown as 600.
    const double factor = core::unit_factor(unit);
    double shown = value_si / factor;
    const std::string suffix = unit_suffix(core::unit_symbol(unit));
    NumberFieldOptions options;
    // Dragging moves the value by 0.5 % of its size per pixel, so 600 changes by 3. The floor of
    // 1e-9 lets a value of zero be dragged at all, and NaN is tested first because std::max would
    // hand it through as the speed.
    options.speed = static_cast<float>(std::isnan(shown) ? 1e-9 : std::max(std::abs(shown) * 0.005, 1e-9));
    options.decimals = 6;
    options.formatter = significant_digits_formatter;
    options.reader = unit_text_reader<Unit>;
    options.reader_state = static_cast<std::uint8_t>(unit);
    options.suffix = suffix;
    // ImGui measures a negative width from the right edge, so the smallest negative number
    // stretches the field over the rest of the column.
    ImGui::SetNextItemWidth(-FLT_MIN);
    // The value is written back only on a change. Storing it every frame would send an untouched
    // area or inertia through a division and a multiplication, which can alter its last bits.
    if (number_field(field_label(id), shown, options).changed) value_si = shown * factor;
}

// The flange slope: a percentage, not converted.
void slope_row(double& slope) {
    message_grid_label("section-flange-slope");
    NumberFieldOptions options;
    options.speed = 0.1f;
    options.decimals = 2;
    options.formatter = at_most_decimals_text;
    options.suffix = " %";
    ImGui::SetNextItemWidth(-FLT_MIN);
    number_field("##flange_slope", slope, options);
}

void orientation_row(SectionDraft& draft) {
    message_grid_label(draft.kind == SectionKind::built_up ? "section-stack-orientation" : "section-orientation");
    // The box, and its caption wrapped beside it where the column is narrower than the caption.
    const std::string caption = translate("section-rotated-90");
    // The measurement is valid only after message_grid_label has moved to the second column, since
    // the available width is that of the current cell.
    if (check_box_width(caption.c_str()) <= ImGui::GetContentRegionAvail().x) {
        check_box(caption + "##rotated_90", draft.rotated_90);
        item_tooltip(translate("section-rotated-90-hint"));
        return;
    }
    check_box("##rotated_90", draft.rotated_90);
    item_tooltip(translate("section-rotated-90-hint"));
    ImGui::SameLine(0.0f, ImGui::GetStyle().ItemInnerSpacing.x);
    styled_text(caption, {.wrap = true});
}

}  // namespace

std::string unit_suffix(std::string_view symbol) {
    std::string suffix(" ");
    suffix += symbol;
    return suffix;
}

bool section_dimension_field(std::string_view id, double& value, core::LengthUnit unit) {
    // Indexed by the enumerator's number, so the entries must follow the order m, cm, mm, and a
    // further length unit needs an entry here. Each speed comes to one millimetre per pixel: 0.001
    // m, 0.1 cm or 1 mm.
    static constexpr float speeds[] = {0.001f, 0.1f, 1.0f};
    const auto index = static_cast<std::size_t>(unit);
    const std::string suffix = unit_suffix(core::unit_symbol(unit));
    NumberFieldOptions options;
    options.speed = speeds[index];
    // Four decimals in metres and two in centimetres both resolve 0.1 mm; two in millimetres
    // resolve 0.01 mm.
    options.decimals = unit == core::LengthUnit::m ? 4 : 2;
    options.formatter = at_most_decimals_text;
    options.suffix = suffix;
    ImGui::SetNextItemWidth(-FLT_MIN);
    return number_field(field_label(id), value, options).changed;
}

void section_dimension_row(std::string_view label_message, std::string_view id, double& value,
                           core::LengthUnit unit, std::string_view hint_message) {
    message_grid_label(label_message);
    section_dimension_field(id, value, unit);
    if (!hint_message.empty()) item_tooltip(translate(hint_message));
}

void section_dimension_rows(SectionDraft& d, SectionKind kind, const core::DisplayUnits& units) {
    const core::LengthUnit u = d.unit;
    const auto row = [u](std::string_view message, std::string_view id, double& value) {
        section_dimension_row(message, id, value, u);
    };
    // The rows of the I-shaped kinds: height, flange width, web and flange thickness.
    const auto i_rows = [&](std::string_view flange_hint) {
        row("section-height", "height", d.height);
        row("section-flange-width", "flange_width", d.flange_width);
        row("section-web-thickness", "web_thickness", d.web_thickness);
        section_dimension_row("section-flange-thickness", "flange_thickness", d.flange_thickness, u, flange_hint);
    };
    // There is no default case, so a compiler that warns about unhandled enumerators can point
    // here when a kind is added.
    switch (kind) {
    case SectionKind::rectangular:
        row("section-width", "width", d.width);
        row("section-height", "height", d.height);
        break;
    case SectionKind::circular: row("section-diameter", "diameter", d.diameter); break;
    case SectionKind::generic:
        generic_value_row("section-area", "area", d.area, units.area);
        generic_value_row("section-inertia", "inertia", d.inertia, units.inertia);
        break;
    case SectionKind::i_profile:
    case SectionKind::channel:
        i_rows({});
        row("section-root-radius", "root_radius", d.root_radius);
        break;
    case SectionKind::tapered_i:
        i_rows("section-tapered-flange-thickness-hint");
        row("section-root-radius", "root_radius", d.root_radius);
        row("section-toe-radius", "toe_radius", d.toe_radius);
        slope_row(d.flange_slope);
        break;
    case SectionKind::asymmetric_i:
        row("section-height", "height", d.height);
        row("section-top-flange-width", "flange_width", d.flange_width);
        row("section-top-flange-thickness", "flange_thickness", d.flange_thickness);
        row("section-bottom-flange-width", "bottom_flange_width", d.bottom_flange_width);
        row("section-bottom-flange-thickness", "bottom_flange_thickness", d.bottom_flange_thickness);
        row("section-web-thickness", "web_thickness", d.web_thickness);
        break;
    case SectionKind::t_section: i_rows({}); break;
    // The legs reuse the rectangle's height and width, and the thickness is the one the hollow
    // kinds use for their walls.
    case SectionKind::angle:
        row("section-leg-height", "height", d.height);
        row("section-leg-width", "width", d.width);
        row("section-leg-thickness", "thickness", d.thickness);
        row("section-root-radius", "root_radius", d.root_radius);
        break;
    case SectionKind::hollow_rectangular:
        row("section-width", "width", d.width);
        row("section-height", "height", d.height);
        row("section-wall-thickness", "thickness", d.thickness);
        break;
    case SectionKind::hollow_circular:
        row("section-diameter", "diameter", d.diameter);
        row("section-wall-thickness", "thickness", d.thickness);
        break;
    // A built-up section has no dimensions of its own to list; section_form_pane shows the parts
    // editor under the grid instead.
    case SectionKind::built_up: break;
    }
}

void section_shape_combo(SectionDraft& draft) {
    ImGui::SetNextItemWidth(-FLT_MIN);
    // ImGui requires EndCombo only when the combo is open, hence the early return while it is
    // closed.
    if (!combo_box("section_shape", section_kind_label(draft.kind))) return;
    for (const SectionKind kind : section_kind_choices()) {
        if (selectable_label(section_kind_label(kind), draft.kind == kind)) draft.kind = kind;
    }
    ImGui::EndCombo();
}

void section_name_row(SectionDraft& draft) {
    const std::string auto_name = translate("section-auto-name");
    // Room for the button is set aside only while the name counts as edited; otherwise the field
    // takes the whole column. The floor of 40 px below keeps the field usable in a very narrow
    // cell.
    const float button = draft.name_edited ? button_width(auto_name) + ImGui::GetStyle().ItemSpacing.x : 0.0f;
    ImGui::SetNextItemWidth(std::max(ImGui::GetContentRegionAvail().x - button, 40.0f));
    // The flag must be set in the same frame as the typing: section_preview_pane runs
    // auto_name_section later in that frame and would otherwise overwrite the typed name.
    if (text_field("##section_name", draft.name)) draft.name_edited = true;
    if (!draft.name_edited) return;
    ImGui::SameLine();
    // Clearing the flag does not rename anything here. The automatic name returns when
    // auto_name_section next runs, which in the editor is the preview pane of the same frame.
    if (secondary_button(auto_name).clicked) draft.name_edited = false;
    item_tooltip(translate("section-auto-name-hint"));
}

void display_colour_row(std::optional<core::Rgb>& colour) {
    bool custom = colour.has_value();
    check_box(translate("section-custom-color") + "##custom_colour", custom);
    const core::Rgb shown = colour.value_or(colour_without_choice);
    float rgb[3] = {shown.r / 255.0f, shown.g / 255.0f, shown.b / 255.0f};
    ImGui::SameLine();
    ImGui::BeginDisabled(!custom);
    ImGui::ColorEdit3("##display_colour", rgb, ImGuiColorEditFlags_NoInputs);
    ImGui::EndDisabled();
    // Rounding rather than truncating matters because the colour passes through floats every
    // frame: a 90 that came back as 89.99 would otherwise lose a step each time.
    const auto byte = [](float c) { return static_cast<std::uint8_t>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255)); };
    // Unticking discards the colour, so ticking the box again starts from colour_without_choice
    // and not from the earlier choice.
    colour = custom ? std::optional(core::Rgb{byte(rgb[0]), byte(rgb[1]), byte(rgb[2])}) : std::nullopt;
}

void section_colour_row(SectionDraft& draft) { display_colour_row(draft.colour); }

void section_form_grid(SectionDraft& draft, const core::DisplayUnits& units) {
    // EndTable may be called only after BeginTable returned true, so a table that is not drawn
    // skips all its rows.
    if (!ImGui::BeginTable("section_form", 2, ImGuiTableFlags_SizingFixedFit)) return;
    ImGui::TableSetupColumn("label", ImGuiTableColumnFlags_WidthFixed);
    // The fields ask for the full cell width, so this column stretches while the label column fits
    // its widest text.
    ImGui::TableSetupColumn("value", ImGuiTableColumnFlags_WidthStretch);
    message_grid_label("dialog-name");
    section_name_row(draft);
    message_grid_label("section-display-color");
    section_colour_row(draft);
    section_dimension_rows(draft, draft.kind, units);
    if (draft.kind != SectionKind::generic) orientation_row(draft);
    ImGui::EndTable();
}

void section_form_pane(SectionDraft& draft, const core::DisplayUnits& units, const core::Model& model) {
    // Drawn before the grid so that a newly chosen kind already decides this frame's rows and the
    // section below them.
    section_shape_combo(draft);
    section_form_grid(draft, units);
    if (draft.kind == SectionKind::generic) return;
    if (draft.kind == SectionKind::built_up) {
        section_parts_editor(draft, units, model);
        return;
    }
    // With "###" only the text after it forms the ImGui identity, so the header keeps its open or
    // closed state when the translated caption changes.
    const std::string header = translate("section-profile-catalog") + "###section_profile_catalog";
    // The flag sets just the initial state: open for a new section, which has no id yet, and
    // closed for a stored one.
    if (ImGui::CollapsingHeader(header.c_str(), draft.id ? 0 : ImGuiTreeNodeFlags_DefaultOpen)) {
        section_catalogue_header(draft, units);
    }
}

}  // namespace quillbeam::gui
