/*
 * Draws rows of export settings that edit the caller's values in place and keep no choice of their
 * own. Each row takes its strings from one RowTexts record, built by row_texts for
 * per_language_texts, and writes through its reference when a control is used.
 */
#include "gui/src/export/export_rows.hpp"

#include <imgui.h>

#include <array>
#include <string>

#include "gui/src/foundation/i18n/mod.hpp"
#include "gui/src/state/exports.hpp"
#include "gui/src/widgets/choices.hpp"
#include "gui/src/widgets/number_entry.hpp"

namespace quillbeam::gui {
namespace {

// Strings used as widget labels carry a "##" suffix, which Dear ImGui takes into the id but does
// not show; the others are drawn as plain text.
struct RowTexts {
    std::string theme, color, print;
    std::string page, width, height;
    std::string diagram;
    std::array<std::string, 4> diagrams;  // none, N, V, M, each with its toolkit id
};

RowTexts row_texts() {
    return {
        .theme = translate("export-theme"),
        .color = translate("export-theme-color") + "##export_theme_color",
        .print = translate("export-theme-print") + "##export_theme_print",
        .page = translate("export-page"),
        .width = translate("export-width"),
        .height = translate("export-height"),
        .diagram = translate("export-diagram"),
        .diagrams = {translate("export-diagram-none") + "##export_diagram_none", "N##export_diagram_n",
                     "V##export_diagram_v", "M##export_diagram_m"},
    };
}

// Runs parallel to RowTexts::diagrams: entry i is the value stored when label i is clicked, so V
// at index 2 stores 1. Change both arrays together.
constexpr std::array<std::uint8_t, 4> diagram_values{export_no_diagram, 0, 1, 2};

// Leaves the cursor on the same line, so whatever is drawn next joins the row. The padding call
// lines the text up with framed fields.
void label(const std::string& text) {
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(text.c_str());
    ImGui::SameLine();
}

// Width and height share the upper limit and differ only in `min`.
NumberFieldOptions page_field(double min) {
    NumberFieldOptions options;
    options.min = min;
    options.max = export_max_page;
    options.decimals = 0;
    options.suffix = " px";
    options.width = 110.0f;
    return options;
}

}  // namespace

void theme_row(std::uint8_t& theme) {
    const RowTexts& texts = per_language_texts<row_texts>();
    label(texts.theme);
    if (radio_choice(texts.color, theme == export_theme_color)) theme = export_theme_color;
    ImGui::SameLine();
    // Compares again after the first button, so a click on Color already shows here in the same
    // frame.
    if (radio_choice(texts.print, theme == export_theme_print)) theme = export_theme_print;
}

void page_size_row(double& width, double& height) {
    const RowTexts& texts = per_language_texts<row_texts>();
    label(texts.page);
    label(texts.width);
    number_field("##export_width", width, page_field(export_min_width));
    ImGui::SameLine();
    label("\u00d7");
    label(texts.height);
    // No SameLine follows, which ends the row.
    number_field("##export_height", height, page_field(export_min_height));
}

void diagram_choice_row(std::uint8_t& diagram) {
    const RowTexts& texts = per_language_texts<row_texts>();
    label(texts.diagram);
    for (std::size_t i = 0; i < diagram_values.size(); ++i) {
        if (i > 0) ImGui::SameLine();
        // Labels after the clicked one already compare with the new value. A `diagram` that is not
        // in diagram_values selects no label.
        if (selectable_label(texts.diagrams[i], diagram == diagram_values[i])) diagram = diagram_values[i];
    }
}

}  // namespace quillbeam::gui
