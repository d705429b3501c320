/*
 * Draws the preset browser anew each frame from two values the caller keeps, the search text and a
 * family byte, and hands back a preset only in the frame it is clicked. The filter row runs first,
 * so a family picked or text typed in this frame already narrows the list below it. No draft is
 * changed here; what a returned preset does is left to the caller.
 */
#include "gui/src/dialogs/material/material_catalogue.hpp"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <array>

#include "core/src/units/number_text.hpp"
#include "gui/src/dialogs/material/material_draft.hpp"
#include "gui/src/foundation/i18n/mod.hpp"
#include "gui/src/widgets/bounded_scroll.hpp"
#include "gui/src/widgets/choices.hpp"
#include "gui/src/widgets/response.hpp"
#include "gui/src/widgets/text_styles.hpp"

namespace quillbeam::gui {

namespace {

constexpr float material_search_width = 140.0f;  // px
constexpr float material_list_height = 150.0f;   // px at most
// Bounds the loop over the families and sizes the label table, which has one more row for all
// families; the loop's family bytes run from 0 to 4.
constexpr std::uint8_t material_family_count = 5;

void family_filter(std::uint8_t& family) {
    const std::string shown = material_family_label(family);
    ImGui::SetNextItemWidth(ImGui::CalcTextSize(shown.c_str()).x + ImGui::GetFrameHeight() * 2);
    // A closed combo leaves here, because ImGui allows EndCombo only after a combo that opened.
    if (!combo_box("material_catalog_family", shown)) return;
    if (selectable_label(material_family_label(all_material_families), family == all_material_families))
        family = all_material_families;
    for (std::uint8_t f = 0; f < material_family_count; ++f)
        if (selectable_label(material_family_label(f), family == f)) family = f;
    ImGui::EndCombo();
}

std::optional<core::MaterialPreset> preset_rows(const std::string& search, std::uint8_t family,
                                                core::StressUnit stress) {
    const std::vector<core::MaterialPreset> presets =
        core::filter_material_presets(static_cast<core::MaterialFamily>(family), search);
    if (presets.empty()) {
        weak_text(translate("catalog-no-match"));
        return std::nullopt;
    }
    std::optional<core::MaterialPreset> clicked;
    for (const core::MaterialPreset& preset : presets) {
        ImGui::PushID(preset.name.data(), preset.name.data() + preset.name.size());
        ImGui::PushFont(face_font(FontFace::strong));
        // The click is kept until the loop ends, not returned at once, so that the pushed font and
        // id are popped and the rows below are still drawn.
        if (selectable_label(preset.name, false)) clicked = preset;
        ImGui::PopFont();
        // Has to come before the values line: IsItemHovered asks about the item drawn last, here
        // the preset's name.
        if (ImGui::IsItemHovered()) item_tooltip(preset.description);
        styled_text(material_preset_values(preset, stress), {.weak = true});
        ImGui::PopID();
    }
    return clicked;
}

}  // namespace

std::string material_family_label(std::uint8_t family) {
    static constexpr std::array<const char*, material_family_count + 1> messages{
        "catalog-all-families",     "material-family-steel",     "material-family-concrete",
        "material-family-timber",   "material-family-aluminium", "material-family-masonry"};
    // The cast back to a byte wraps the sum: 255 gives row 0 (all families), 0 gives row 1
    // (steel), 4 gives row 5 (masonry). Bytes from 5 to 254 land beyond the table and read as all
    // families.
    const std::size_t row = static_cast<std::uint8_t>(family + 1);
    return translate(row < messages.size() ? messages[row] : messages[0]);
}

std::string material_preset_values(const core::MaterialPreset& preset, core::StressUnit stress) {
    return "E " + core::format_quantity_sig(preset.young_modulus, stress, 4) + " \u00b7 \u03c1 " +
           core::format_significant(preset.density, 4) + " kg/m\u00b3 \u00b7 \u03b1 " +
           core::format_significant(preset.thermal_expansion * 1e6, 3) + " \u00b5m/(m\u00b7K)";
}

std::optional<core::MaterialPreset> material_catalogue(std::string& search, std::uint8_t& family,
                                                       core::StressUnit stress) {
    family_filter(family);
    ImGui::SameLine();
    ImGui::SetNextItemWidth(material_search_width);
    ImGui::InputTextWithHint("##material_catalog_search", translate("catalog-search-hint").c_str(), &search);
    if (BoundedScroll area("material_catalog_list", material_list_height); area) return preset_rows(search, family, stress);
    return std::nullopt;
}

}  // namespace quillbeam::gui
