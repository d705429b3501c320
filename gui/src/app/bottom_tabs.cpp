/*
 * Draws the tab row of the bottom panel and, after the tabs, the badges with the error and warning
 * counts. A click is written straight into the caller's tab choice, and the counts are asked for
 * afresh on each call from the outcome and the model. It draws into the current ImGui window, so
 * it must be called between that window's Begin and End.
 */
#include "gui/src/app/bottom_tabs.hpp"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <array>
#include <string>

#include "gui/src/foundation/fonts.hpp"
#include "gui/src/foundation/i18n/mod.hpp"
#include "gui/src/foundation/icons/icon.hpp"
#include "gui/src/foundation/theme/palette.hpp"
#include "gui/src/foundation/theme/style.hpp"
#include "gui/src/panels/diagnostics_tab.hpp"
#include "gui/src/widgets/response.hpp"
#include "gui/src/widgets/widget_record.hpp"

namespace quillbeam::gui {
namespace {

constexpr float badge_font_px = 13.0f;  // the small text style

struct TabRow {
    BottomTab tab;
    Icon icon;
    const char* caption;
    const char* key;
};
// The order here is the order on screen, and the text arrays below are filled and read by the same
// index.
constexpr std::array<TabRow, 3> tab_rows{{
    {BottomTab::messages, Icon::message_square, "tab-messages", "tab_messages"},
    {BottomTab::results, Icon::table, "tab-results", "tab_results"},
    {BottomTab::diagnostics, Icon::stethoscope, "tab-diagnostics", "tab_diagnostics"},
}};

// Captions are kept apart from labels because the width of a tab is measured from the visible text
// alone.
struct TabTexts {
    std::array<std::string, tab_rows.size()> captions;  // what the tab shows
    std::array<std::string, tab_rows.size()> labels;    // with its toolkit id
};

TabTexts tab_texts() {
    TabTexts texts;
    for (std::size_t i = 0; i < tab_rows.size(); ++i) {
        texts.captions[i] = icon_text(tab_rows[i].icon, translate(tab_rows[i].caption));
        // "label###key": the label may change with the language, the toolkit id stays.
        texts.labels[i] = texts.captions[i] + "###" + tab_rows[i].key;
    }
    return texts;
}

// The count with a blank either side, in the small text on `fill`, in its contrast colour.
void badge(std::uint32_t count, Color fill, const DiagnosticCounts& counts, const char* id) {
    // Large enough for any count: the longest, 4294967295, takes 10 digits, two blanks and the
    // closing null, 13 characters in all.
    char text[16];
    // The length includes both blanks: a count of 7 gives 3, from which the record further down
    // takes 3 - 2 = 1 character.
    const int length = ImFormatString(text, sizeof text, " %u ", count);
    ImGui::SameLine();
    ImGui::PushFont(ui_font(FontFace::proportional, badge_font_px));
    const ImVec2 size = ImGui::CalcTextSize(text, text + length);
    const float lift = (ImGui::GetTextLineHeight() - size.y) / 2.0f;
    ImGui::PopFont();
    // Read before the button is placed, because placing an item moves the cursor on.
    const ImVec2 at = ImGui::GetCursorScreenPos();
    // Drawing on the draw list takes no room in the layout. The invisible button reserves it and
    // is the item the tooltip and the record refer to, so two badges in one window need different
    // ids.
    ImGui::InvisibleButton(id, ImVec2(size.x, ImGui::GetTextLineHeight()));
    const ImVec2 min(at.x, at.y + lift);
    const Color ink = contrast_text_color(fill);
    ImDrawList* draw = ImGui::GetWindowDrawList();
    // The fill goes first, as later draw commands paint over earlier ones.
    draw->AddRectFilled(min, ImVec2(min.x + size.x, min.y + size.y), to_imgui(fill), 3.0f);
    draw->AddText(ui_font(FontFace::proportional, badge_font_px), badge_font_px, min, to_imgui(ink), text, text + length);
    // Recorded as the count alone, without the blanks.
    record_drawn_item({.id = ImGui::GetItemID(),
                       .kind = WidgetKind::label,
                       .caption = std::string_view(text + 1, static_cast<std::size_t>(std::max(length - 2, 0))),
                       .min = min,
                       .max = ImVec2(min.x + size.x, min.y + size.y),
                       .fill = fill,
                       .text = ink});
    // The counts text is made only while it can show (or is recorded).
    if (widget_recording() || ImGui::IsItemHovered())
        item_tooltip(translate_args("tab-diagnostics-counts", {{"errors", static_cast<std::int64_t>(counts.errors)},
                                                               {"warnings", static_cast<std::int64_t>(counts.warnings)}}));
}

}  // namespace

void bottom_tab_row(BottomTab& tab, const AnalysisOutcome& outcome, const core::Model& model, DiagnosticsView& view,
                    std::uint64_t generation) {
    const TabTexts& texts = per_language_texts<tab_texts>();
    for (std::size_t i = 0; i < tab_rows.size(); ++i) {
        const TabRow& row = tab_rows[i];
        if (i > 0) ImGui::SameLine();
        // Without a width of its own a selectable would stretch over the rest of the row. The
        // label cannot be measured instead, since CalcTextSize by default counts the "###key" part
        // as well.
        const ImVec2 size = ImGui::CalcTextSize(texts.captions[i].c_str());
        // The choice changes in the middle of the loop: on a click on Results with Messages
        // chosen, Messages has already been drawn as selected and loses the mark in the next
        // frame.
        if (ImGui::Selectable(texts.labels[i].c_str(), tab == row.tab, 0, size) && tab != row.tab) tab = row.tab;
        record_last_item(WidgetKind::selectable, texts.captions[i], {}, {.selected = tab == row.tab});
    }
    const DiagnosticCounts counts = diagnostic_counts(outcome, model, view, generation);
    const bool dark = dark_style_in_force();
    // A count of zero draws no badge. Each badge is handed both counts because its tooltip tells
    // errors and warnings together.
    if (counts.errors > 0) badge(counts.errors, dark ? rgb(248, 113, 113) : rgb(185, 28, 28), counts, "##badge_errors");
    if (counts.warnings > 0)
        badge(counts.warnings, dark ? rgb(251, 191, 36) : rgb(180, 83, 9), counts, "##badge_warnings");
}

}  // namespace quillbeam::gui
