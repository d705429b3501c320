#include "gui/src/panels/internal_forces.hpp"

#include <imgui.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "core/src/units/number_text.hpp"
#include "fem/src/polynomial/mod.hpp"
#include "gui/src/foundation/i18n/cached.hpp"
#include "gui/src/foundation/i18n/mod.hpp"
#include "gui/src/foundation/icons/icon.hpp"
#include "gui/src/viewport/station_values.hpp"
#include "gui/src/widgets/buttons.hpp"
#include "gui/src/widgets/elided_text.hpp"
#include "gui/src/widgets/response.hpp"
#include "gui/src/widgets/text_styles.hpp"
#include "gui/src/widgets/ui_memory.hpp"
#include "gui/src/widgets/unit_field.hpp"

namespace quillbeam::gui {
namespace {

constexpr float force_cell_padding = 2.0f;  // px on each side of a cell of the forces table

ImGuiID station_id(core::Id member_id) { return object_memory_id("member_station_t", member_id); }

std::string grid_id(const char* key, core::Id member_id) { return key + std::to_string(member_id); }

// Start, end, smallest and largest value of one diagram, with the positions of the extremes.
struct DiagramSummary {
    double start = 0.0, end = 0.0;
    fem::DiagramPoint min, max;
};

DiagramSummary summarise(const fem::Diagram& diagram) {
    return {fem::diagram_start_value(diagram), fem::diagram_end_value(diagram), fem::diagram_min(diagram),
            fem::diagram_max(diagram)};
}

// One row of the table: the quantity with its unit, then the start, end, least and largest
// values; the positions of the extremes as their tooltips.
struct ForceRow {
    std::array<std::string, 5> cells;
    std::array<std::string, 2> extreme_positions;
};

template <typename Unit>
ForceRow force_row(std::string_view letter, Unit unit, const core::DisplayUnits& units, const DiagramSummary& summary) {
    ForceRow row;
    row.cells[0] = std::string(letter) + " [" + std::string(core::unit_symbol(unit)) + "]";
    row.cells[1] = unit_value_text<Unit>(units, summary.start);
    row.cells[2] = unit_value_text<Unit>(units, summary.end);
    row.cells[3] = unit_value_text<Unit>(units, summary.min.second);
    row.cells[4] = unit_value_text<Unit>(units, summary.max.second);
    row.extreme_positions[0] = "x = " + core::format_quantity(summary.min.first, units.length, 3);
    row.extreme_positions[1] = "x = " + core::format_quantity(summary.max.first, units.length, 3);
    return row;
}

// The columns of the table: the quantity, then the four values.
constexpr std::array<const char*, 5> force_headers{"member-forces-col-qty", "member-forces-col-start",
                                                   "member-forces-col-end", "member-forces-col-min",
                                                   "member-forces-col-max"};
constexpr std::size_t value_columns = 4;

// One table of the quantity column and the value columns [first, first + count): its header
// row and the rows N, V and M, every column as wide as its widest text.
void forces_table(const std::string& id, const std::array<ForceRow, 3>& rows, const std::array<float, 5>& widths,
                  std::size_t first, std::size_t count, float padding, bool scrolls) {
    const ImGuiStyle& style = ImGui::GetStyle();
    ImGui::PushStyleVar(ImGuiStyleVar_CellPadding, ImVec2(padding, style.CellPadding.y));
    const float rows_height =
        4.0f * (ImGui::GetTextLineHeight() + 2.0f * style.CellPadding.y) + style.ScrollbarSize;
    const bool open = ImGui::BeginTable(id.c_str(), static_cast<int>(count + 1),
                                        ImGuiTableFlags_SizingFixedFit | (scrolls ? ImGuiTableFlags_ScrollX : 0),
                                        ImVec2(0.0f, scrolls ? rows_height : 0.0f));
    ImGui::PopStyleVar();
    if (!open) return;
    if (scrolls) ImGui::TableSetupScrollFreeze(1, 0);
    const auto setup = [&](std::size_t c) {
        ImGui::TableSetupColumn(nullptr, ImGuiTableColumnFlags_WidthFixed | ImGuiTableColumnFlags_NoResize, widths[c]);
    };
    setup(0);
    for (std::size_t c = first; c < first + count; ++c) setup(c);
    ImGui::TableNextRow();
    ImGui::TableNextColumn();
    strong_text(translate_cached(force_headers[0]));
    for (std::size_t c = first; c < first + count; ++c) {
        ImGui::TableNextColumn();
        strong_text(translate_cached(force_headers[c]));
    }
    for (const ForceRow& row : rows) {
        ImGui::TableNextRow();
        ImGui::TableNextColumn();
        ImGui::TextUnformatted(row.cells[0].c_str());
        for (std::size_t c = first; c < first + count; ++c) {
            ImGui::TableNextColumn();
            number_text(row.cells[c]);
            if (c >= 3) item_tooltip(row.extreme_positions[c - 3]);
        }
    }
    ImGui::EndTable();
}

// The value columns one table holds and the margin of its cells: all four where they fit
// beside the quantity column, with the style's margins or else narrow ones; else two (start
// and end, then least and largest) or one, with the style's margins where they fit; `scrolls`
// where even one does not fit (a panel narrower than a row of two cells).
struct ForcesLayout {
    std::size_t per_table = value_columns;
    float padding = force_cell_padding;  // px on each side of a cell
    bool scrolls = false;
};

ForcesLayout forces_layout(const std::array<float, 5>& widths, float available) {
    const float wide = std::max(ImGui::GetStyle().CellPadding.x, force_cell_padding);
    const auto fits = [&](std::size_t per_table, float padding) {
        for (std::size_t first = 1; first <= value_columns; first += per_table) {
            float total = widths[0] + 2.0f * padding;
            for (std::size_t c = first; c < first + per_table; ++c) total += widths[c] + 2.0f * padding;
            if (total > available) return false;
        }
        return true;
    };
    for (const std::size_t per_table : {value_columns, std::size_t{2}, std::size_t{1}})
        for (const float padding : {wide, force_cell_padding})
            if (fits(per_table, padding)) return {per_table, padding, false};
    return {1, force_cell_padding, true};
}

void member_forces_table(const analysis::MemberForceDiagrams& diagrams, const core::DisplayUnits& units,
                         core::Id member_id) {
    const std::array<ForceRow, 3> rows{force_row("N", units.force, units, summarise(diagrams.n)),
                                       force_row("V", units.force, units, summarise(diagrams.v)),
                                       force_row("M", units.moment, units, summarise(diagrams.m))};
    // Every column as wide as its widest text, known before the table begins: a table that
    // fits its columns to their content would take the widths of the frame before.
    std::array<float, 5> widths{};
    ImGui::PushFont(face_font(FontFace::strong));
    for (std::size_t c = 0; c < force_headers.size(); ++c) widths[c] = ImGui::CalcTextSize(translate_cached(force_headers[c]).c_str()).x;
    ImGui::PopFont();
    ImGui::PushFont(face_font(FontFace::monospace));
    for (const ForceRow& row : rows)
        for (std::size_t c = 1; c < row.cells.size(); ++c)
            widths[c] = std::max(widths[c], ImGui::CalcTextSize(row.cells[c].c_str()).x);
    ImGui::PopFont();
    for (const ForceRow& row : rows) widths[0] = std::max(widths[0], ImGui::CalcTextSize(row.cells[0].c_str()).x);

    // Where the five columns are wider than the region, the values go into tables of two
    // columns, or of one, one under the other, each with the quantity column: every number
    // stays in view. Only a region too narrow even for that scrolls sideways.
    const ForcesLayout layout = forces_layout(widths, ImGui::GetContentRegionAvail().x);
    const std::string id = grid_id("member_internal_summary", member_id);
    for (std::size_t first = 1; first <= value_columns; first += layout.per_table)
        forces_table(first == 1 ? id : id + "_" + std::to_string(first), rows, widths, first, layout.per_table,
                     layout.padding, layout.scrolls);
}

// The three buttons that put the station at the start, the middle and the end.
void station_probe_row(double& t) {
    strong_text(translate("member-forces-station"));
    for (const auto& [caption, fraction] : {std::pair{"0", 0.0}, {"L/2", 0.5}, {"L", 1.0}}) {
        ImGui::SameLine();
        if (secondary_button(std::string(caption) + "##station").clicked) t = fraction;
    }
}

void station_slider(double& t, double length, core::LengthUnit unit) {
    const double shown_length = length / core::unit_factor(unit);
    double shown = t * shown_length;
    const double low = 0.0;
    const std::string format = station_slider_format(shown, shown_length, unit);
    ImGui::SetNextItemWidth(-1.0f);
    if (ImGui::SliderScalar("##member_station", ImGuiDataType_Double, &shown, &low, &shown_length, format.c_str()))
        if (const auto fraction = station_fraction_from_slider(shown, shown_length)) t = *fraction;
}

// The values are measured before the grid: its label column is as wide as its widest label
// where that leaves the values their room, and its labels are cut with an ellipsis otherwise.
struct StationRow {
    std::string label;
    std::string value;
};

void station_values_grid(const StationValues& values, const core::DisplayUnits& units, core::Id member_id) {
    std::vector<StationRow> rows{{"N(x)", core::format_quantity(values.n, units.force, 3)},
                                 {"V(x)", core::format_quantity(values.shear, units.force, 3)},
                                 {"M(x)", core::format_quantity(values.m, units.moment, 3)}};
    if (values.v)
        rows.push_back({translate_cached("member-forces-deflection"), core::format_quantity(*values.v, units.displacement, 3)});
    if (values.u)
        rows.push_back({translate_cached("member-forces-axial-disp"), core::format_quantity(*values.u, units.displacement, 3)});
    float labels = 0.0f, numbers = 0.0f;
    for (const StationRow& row : rows) labels = std::max(labels, ImGui::CalcTextSize(row.label.c_str()).x);
    ImGui::PushFont(face_font(FontFace::monospace));
    for (const StationRow& row : rows) numbers = std::max(numbers, ImGui::CalcTextSize(row.value.c_str()).x);
    ImGui::PopFont();
    const float padding = 4.0f * ImGui::GetStyle().CellPadding.x;
    const float label_width = std::max(std::min(labels, ImGui::GetContentRegionAvail().x - numbers - padding), 1.0f);
    const std::string id = grid_id("member_station_values", member_id);
    if (!ImGui::BeginTable(id.c_str(), 2, ImGuiTableFlags_SizingFixedFit)) return;
    ImGui::TableSetupColumn(nullptr, ImGuiTableColumnFlags_WidthFixed | ImGuiTableColumnFlags_NoResize, label_width);
    ImGui::TableSetupColumn(nullptr, ImGuiTableColumnFlags_WidthStretch);
    for (const StationRow& row : rows) {
        ImGui::TableNextRow();
        ImGui::TableNextColumn();
        elided_text(row.label, label_width, weak_text_colour());
        ImGui::TableNextColumn();
        number_text(row.value);
    }
    ImGui::EndTable();
}

}  // namespace

double member_station_fraction(core::Id member_id) {
    const double t = remembered(station_id(member_id), 0.5);
    return std::isnan(t) ? 0.5 : std::clamp(t, 0.0, 1.0);
}

void store_member_station_fraction(core::Id member_id, double t) { remember(station_id(member_id), t); }

std::optional<double> station_fraction_from_slider(double shown, double shown_length) {
    if (!(shown_length > 0.0)) return std::nullopt;
    const double t = shown / shown_length;
    if (std::isnan(t)) return std::nullopt;
    return std::clamp(t, 0.0, 1.0);
}

std::string station_slider_format(double shown, double shown_length, core::LengthUnit unit) {
    // The number texts and unit symbols hold no '%'.
    std::string format = core::takes_exponent_form(shown_length) ? core::fixed_text(shown, 3) : "%.3f";
    format += ' ';
    format += core::unit_symbol(unit);
    return format;
}

bool internal_forces_section(const analysis::CaseResult* result, const core::DisplayUnits& units,
                             core::Id member_id) {
    if (!result) {
        weak_text(translate("member-forces-no-results"));
        const bool clicked =
            styled_button(ButtonKind::Primary, true, icon_text(Icon::play, translate("toolbar-solve")) + "##member_solve")
                .clicked;
        item_tooltip(translate("toolbar-solve-hint") + " (F5)");
        return clicked;
    }
    const auto found = result->diagrams.find(member_id);
    if (found == result->diagrams.end()) {
        weak_text(translate("member-forces-no-results"));
        return false;
    }
    const analysis::MemberForceDiagrams& diagrams = found->second;
    IdScope scope(member_id);
    member_forces_table(diagrams, units, member_id);
    ImGui::Dummy(ImVec2(0.0f, 6.0f));
    double t = member_station_fraction(member_id);
    station_probe_row(t);
    station_slider(t, std::max(diagrams.length, 0.0), units.length);
    store_member_station_fraction(member_id, t);
    const auto deflection = result->deflections.find(member_id);
    const analysis::MemberDeflection* line = deflection == result->deflections.end() ? nullptr : &deflection->second;
    station_values_grid(station_values(diagrams, line, std::max(diagrams.length, 0.0) * t), units, member_id);
    return false;
}

}  // namespace quillbeam::gui
