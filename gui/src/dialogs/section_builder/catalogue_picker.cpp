/*
 * Draws the rolled-profile catalogue as a filter row above a short list and hands a copy of the
 * clicked row back to the caller. The filter row writes the caller's family and search text first,
 * so the search that follows in the same frame already uses the new values. A click travels from
 * catalogue_rows through catalogue_list to section_catalogue_header, which loads the row's shape
 * into the section draft. The search result lives for one frame only; the filter itself stays with
 * the caller.
 */
#include "gui/src/dialogs/section_builder/catalogue_picker.hpp"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <array>

#include "core/src/model/section.hpp"
#include "gui/src/foundation/i18n/mod.hpp"
#include "gui/src/widgets/bounded_scroll.hpp"
#include "gui/src/widgets/choices.hpp"
#include "gui/src/widgets/response.hpp"
#include "gui/src/widgets/text_styles.hpp"

namespace quillbeam::gui {

namespace {

constexpr float search_width = 120.0f;  // px
constexpr float list_height = 120.0f;   // px at most
// The filter offers families 0 to 9; the label table has one more row, for the choice of all
// families.
constexpr std::size_t family_count = 10;

// Area and inertia are computed from a section, so the entry's shape is wrapped in a throwaway one
// with id 0 and no name.
std::string hover_text(const core::CatalogueEntry& entry, const core::DisplayUnits& units) {
    const core::Section section = core::new_section(0, "", entry.shape);
    return "A " + core::format_quantity_sig(core::section_area(section), units.area, 4) + " \u00b7 I " +
           core::format_quantity_sig(core::section_inertia(section), units.inertia, 4);
}

}  // namespace

// Row 0 holds the label for all families, so each family reads the row after its own number:
// family 0 reads row 1 and family 9 reads row 10.
std::string catalogue_family_label(std::uint8_t family) {
    static constexpr std::array<const char*, family_count + 1> messages{
        "catalog-all-families", "profile-family-ipe", "profile-family-hea", "profile-family-heb",
        "profile-family-ipn",   "profile-family-upe", "profile-family-chs", "profile-family-shs",
        "profile-family-rhs",   "profile-family-equal-angle", "profile-family-unequal-angle"};
    // 255 + 1 wraps to the first row.
    const std::size_t row = static_cast<std::uint8_t>(family + 1);
    // A number past the table, such as 42 giving row 43, takes the first label instead of reading
    // outside the array.
    return translate(row < messages.size() ? messages[row] : messages[0]);
}

void catalogue_filter_row(std::string_view id, std::string& search, std::uint8_t& family) {
    ImGui::PushID(id.data(), id.data() + id.size());
    const std::string shown = catalogue_family_label(family);
    ImGui::SetNextItemWidth(ImGui::CalcTextSize(shown.c_str()).x + ImGui::GetFrameHeight() * 2);
    if (combo_box("family", shown)) {
        if (selectable_label(translate("catalog-all-families"), family == all_catalogue_families)) {
            family = all_catalogue_families;
        }
        for (std::uint8_t f = 0; f < family_count; ++f) {
            if (selectable_label(catalogue_family_label(f), family == f)) family = f;
        }
        ImGui::EndCombo();
    }
    ImGui::SameLine();
    ImGui::SetNextItemWidth(search_width);
    ImGui::InputTextWithHint("##search", translate("catalog-search-hint").c_str(), &search);
    ImGui::PopID();
}

std::optional<core::CatalogueEntry> catalogue_rows(const std::vector<core::CatalogueEntry>& rows,
                                                   const core::DisplayUnits& units) {
    if (rows.empty()) {
        weak_text(translate("catalog-no-match"));
        return std::nullopt;
    }
    // Held by value, because the rows belong to the caller's search result, which is gone after
    // the frame.
    std::optional<core::CatalogueEntry> clicked;
    // Only the rows in view are submitted, which relies on all rows having the same height.
    ImGuiListClipper clipper;
    clipper.Begin(static_cast<int>(rows.size()));
    while (clipper.Step()) {
        for (int i = clipper.DisplayStart; i < clipper.DisplayEnd; ++i) {
            const core::CatalogueEntry& row = rows[static_cast<std::size_t>(i)];
            if (selectable_label(row.name, false)) clicked = row;
            if (ImGui::IsItemHovered()) item_tooltip(hover_text(row, units));
        }
    }
    return clicked;
}

std::optional<core::CatalogueEntry> catalogue_list(std::string_view id, std::string& search,
                                                   std::uint8_t& family, const core::DisplayUnits& units) {
    catalogue_filter_row(id, search, family);
    // The filter row has already popped this id, so it is pushed again to keep the scroll areas of
    // two catalogues in one window apart.
    ImGui::PushID(id.data(), id.data() + id.size());
    std::optional<core::CatalogueEntry> clicked;
    const std::vector<core::CatalogueEntry> rows =
        core::search_catalogue(static_cast<core::CatalogueFamily>(family), search);
    // A list of rows is as high as they are from the frame its search changes; the hint of an
    // empty one wraps and is measured.
    if (BoundedScroll area("list", list_height, 0, rows.empty() ? -1.0f : text_rows_height(rows.size())); area)
        clicked = catalogue_rows(rows, units);
    ImGui::PopID();
    return clicked;
}

void section_catalogue_header(SectionDraft& draft, const core::DisplayUnits& units) {
    if (const auto row = catalogue_list("section_catalog", draft.catalogue_search, draft.catalogue_family, units)) {
        load_shape_into_draft(draft, row->shape);
    }
}

}  // namespace quillbeam::gui
