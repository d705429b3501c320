/*
 * Shows the findings of a failed analysis and of the model's validation as filtered tables, and
 * counts them. The tab and `diagnostic_counts` share the validation cache in the view, so
 * validation runs again only when the generation or the model's revision differs. Each table
 * filters its list into a reused row buffer, takes its column widths from a small cache and lays
 * out the visible rows. A clicked object comes back as an entity, which `diagnostic_focus_point`
 * can turn into a node or member with a point. Findings of a validation failure replace the cached
 * ones instead of adding to them.
 */
#include "gui/src/panels/diagnostics_tab.hpp"

#include <imgui.h>

#include <algorithm>
#include <span>
#include <string_view>
#include <vector>

#include "core/src/model/validate.hpp"
#include "gui/src/foundation/context_store.hpp"
#include "gui/src/foundation/i18n/mod.hpp"
#include "gui/src/foundation/icons/icon.hpp"
#include "gui/src/foundation/theme/style.hpp"
#include "gui/src/state/object_labels.hpp"
#include "gui/src/widgets/choices.hpp"
#include "gui/src/widgets/link_text.hpp"
#include "gui/src/widgets/response.hpp"
#include "gui/src/widgets/text_styles.hpp"

namespace quillbeam::gui {
namespace {

DiagnosticCounts count(std::span<const core::Diagnostic> diagnostics) {
    DiagnosticCounts counts;
    // Whatever is not an error counts as a warning; the table's filter and colours draw the same
    // line.
    for (const core::Diagnostic& d : diagnostics) (d.severity == core::Severity::Error ? counts.errors : counts.warnings)++;
    return counts;
}

// The analysis error of the present model, or null.
const AnalysisFailed* current_failure(const AnalysisOutcome& outcome, const core::Model& model) {
    const auto* failed = std::get_if<AnalysisFailed>(&outcome);
    // A failure of another revision is ignored, since its findings may name objects that have
    // changed or gone since.
    return failed && failed->revision == model.revision ? failed : nullptr;
}

bool validation_failure(const analysis::AnalysisError& error) {
    return std::holds_alternative<analysis::analysis_error::Validation>(error);
}

// The captions of the filter row and the table headers, built together so that they are translated
// once per language and not in each frame.
struct FilterTexts {
    std::string show;
    std::string errors;
    std::string warnings;
    std::string code;
    std::string object;
    std::string message;
    std::string focus_hint;
};

FilterTexts filter_texts() {
    // The part after `##` is not displayed but belongs to the ImGui ID, which keeps these check
    // boxes apart from other widgets with the same caption.
    return FilterTexts{translate("diagnostics-show"),       translate("diagnostics-errors") + "##diagnostics_errors",
                       translate("diagnostics-warnings") + "##diagnostics_warnings",
                       translate("diagnostics-col-code"),   translate("diagnostics-col-object"),
                       translate("diagnostics-col-message"), translate("diagnostics-focus-hint")};
}

void diagnostics_filter_row(DiagnosticsView& view, const UiPalette& palette) {
    // This row comes before the tables, so a click on a check box already filters them in the same
    // frame.
    const FilterTexts& texts = per_language_texts<filter_texts>();
    ImGui::TextUnformatted(texts.show.c_str());
    ImGui::SameLine();
    check_box(texts.errors, view.show_errors, palette.error);
    ImGui::SameLine();
    check_box(texts.warnings, view.show_warnings, palette.warning);
}

// The rows kept by the filter, reused from frame to frame.
std::vector<std::uint32_t>& kept_rows() {
    // The local type serves as the key of the stored value. Both tables use this one buffer in
    // turn and each clears it first, so the indices are good only until the next
    // `diagnostics_list` call.
    struct Rows {
        std::vector<std::uint32_t> rows;
    };
    return context_value<Rows>().rows;
}

// Used for drawing the cell as well as for measuring its column, so the width matches the text
// including the icon.
std::string code_text(const core::Diagnostic& d) {
    const Icon icon = d.severity == core::Severity::Error ? Icon::circle_x : Icon::triangle_alert;
    return icon_text(icon, core::diagnostic_code_text(d.code));
}

// The message key is "diag-" followed by the code as it is displayed, so a code's text and its
// translation key have to change together.
std::string code_description(core::DiagnosticCode code) {
    std::string id = "diag-";
    id += core::diagnostic_code_text(code);
    return translate(id);
}

// The widths of the code and object columns, px: their headers' and their widest cells',
// worked out again only when the list, the model, the language or the filter changed, so that
// the columns are right in the first frame a table shows and a steady frame measures nothing.
struct ColumnWidths {
    float code = 0.0f, object = 0.0f;
};

// Describes the state that the widths were measured for. The row count and the first code stand in
// for the list, so a steady frame compares a few fields instead of measuring the rows. `table` is
// a view of the caller's string and is kept between frames, so that string has to outlive the
// cache; the callers here pass literals.
struct ColumnWidthsKey {
    std::string_view table;
    std::uint64_t revision = 0;
    std::size_t rows = 0;
    std::uint64_t first_code = 0;
    UiLanguage language = UiLanguage::none;
    bool errors = false, warnings = false;
    friend bool operator==(const ColumnWidthsKey&, const ColumnWidthsKey&) = default;
};

ColumnWidths column_widths(const char* id, std::span<const core::Diagnostic> diagnostics,
                           std::span<const std::uint32_t> rows, const DiagnosticsView& view, const core::Model& model) {
    struct Kept {
        std::vector<std::pair<ColumnWidthsKey, ColumnWidths>> tables;
    };
    // For an empty list the first code is given as 0, because `front()` needs an element.
    const ColumnWidthsKey key{id,
                              model.revision,
                              rows.size(),
                              rows.empty() ? 0 : static_cast<std::uint64_t>(diagnostics[rows.front()].code),
                              i18n_state().language,
                              view.show_errors,
                              view.show_warnings};
    auto& tables = context_value<Kept>().tables;
    // On a hit the function ends here, before text is measured.
    for (const auto& [kept_key, widths] : tables)
        if (kept_key == key) return widths;
    const FilterTexts& texts = per_language_texts<filter_texts>();
    // The headers are drawn in the strong face and so must be measured in it; the cells below use
    // the normal font, hence the pop before the loop.
    ImGui::PushFont(face_font(FontFace::strong));
    ColumnWidths widths{ImGui::CalcTextSize(texts.code.c_str()).x, ImGui::CalcTextSize(texts.object.c_str()).x};
    ImGui::PopFont();
    for (const std::uint32_t row : rows) {
        const core::Diagnostic& d = diagnostics[row];
        widths.code = std::max(widths.code, ImGui::CalcTextSize(code_text(d).c_str()).x);
        // A finding without a subject leaves its object cell empty and adds nothing to the width.
        if (d.subject)
            widths.object = std::max(
                widths.object, ImGui::CalcTextSize(diagnostic_object_text(model, d.subject->kind, d.subject->id).c_str()).x);
    }
    // The previous entry of this table goes before the new one is added, so the list holds at most
    // one entry per table and does not grow with each edit of the model.
    std::erase_if(tables, [&](const auto& kept) { return kept.first.table == key.table; });
    tables.emplace_back(key, widths);
    return widths;
}

// One filtered table; the subject of the row whose object was clicked.
std::optional<core::Entity> diagnostics_list(const char* id, std::span<const core::Diagnostic> diagnostics,
                                             const DiagnosticsView& view, const core::Model& model,
                                             const UiPalette& palette) {
    std::vector<std::uint32_t>& rows = kept_rows();
    rows.clear();
    // The buffer holds positions in `diagnostics`, in their original order, and not copies of the
    // findings.
    for (std::uint32_t i = 0; i < diagnostics.size(); ++i) {
        const bool error = diagnostics[i].severity == core::Severity::Error;
        if (error ? view.show_errors : view.show_warnings) rows.push_back(i);
    }
    // Returning before the table begins means that a list filtered down to nothing shows no
    // headers either.
    if (rows.empty()) return std::nullopt;
    const FilterTexts& texts = per_language_texts<filter_texts>();
    std::optional<core::Entity> clicked;
    const ImGuiTableFlags flags = ImGuiTableFlags_RowBg | ImGuiTableFlags_SizingFixedFit;
    const ColumnWidths widths = column_widths(id, diagnostics, rows, view, model);
    if (!ImGui::BeginTable(id, 3, flags)) return std::nullopt;
    // Fixed widths that cannot be resized are kept as given.
    ImGui::TableSetupColumn(nullptr, ImGuiTableColumnFlags_WidthFixed | ImGuiTableColumnFlags_NoResize, widths.code);
    // ImGui takes a fixed width of 0 as a request to fit the contents, so at least 1 px is passed.
    ImGui::TableSetupColumn(nullptr, ImGuiTableColumnFlags_WidthFixed | ImGuiTableColumnFlags_NoResize,
                            std::max(widths.object, 1.0f));
    ImGui::TableSetupColumn(nullptr, ImGuiTableColumnFlags_WidthStretch);
    // The header row is submitted before the clipper begins, so it is not counted among the
    // clipped rows.
    ImGui::TableNextRow(ImGuiTableRowFlags_Headers);
    const char* headers[] = {texts.code.c_str(), texts.object.c_str(), texts.message.c_str()};
    for (int c = 0; c < 3; ++c) {
        ImGui::TableSetColumnIndex(c);
        strong_text(headers[c]);
    }
    // Only the rows in view are laid out: validation of a large model may find thousands.
    ImGuiListClipper clipper;
    clipper.Begin(static_cast<int>(rows.size()));
    while (clipper.Step()) {
        for (int r = clipper.DisplayStart; r < clipper.DisplayEnd; ++r) {
            // Two steps lead to the finding: the table row gives a position in `rows`, which gives
            // the position in the list. With the severities warning, error, warning, error and
            // only errors shown, `rows` is {1, 3} and table row 1 shows finding 3.
            const core::Diagnostic& d = diagnostics[rows[static_cast<std::size_t>(r)]];
            ImGui::TableNextRow();
            // The links in the object column all use the key "object"; the row number in the ID
            // stack keeps them apart.
            ImGui::PushID(r);
            ImGui::TableSetColumnIndex(0);
            const bool error = d.severity == core::Severity::Error;
            styled_text(code_text(d), {.colour = error ? palette.error : palette.warning});
            if (ImGui::IsItemHovered()) item_tooltip(code_description(d.code));
            ImGui::TableSetColumnIndex(1);
            if (d.subject) {
                const std::string object = diagnostic_object_text(model, d.subject->kind, d.subject->id);
                // Only an object with a place on the drawing becomes a link. A subject returned
                // from here thus had a focus point in this model; others, such as a material, are
                // plain text.
                if (diagnostic_focus_point(model, d.subject->kind, d.subject->id)) {
                    if (link_text(object, "object", texts.focus_hint).clicked) clicked = d.subject;
                } else {
                    ImGui::TextUnformatted(object.c_str());
                }
            }
            ImGui::TableSetColumnIndex(2);
            // A long message wraps in its cell.
            ImGui::PushTextWrapPos(0.0f);
            // The text is passed as a range and unformatted, so a percent sign in a message is
            // printed as it is and no terminating zero is needed.
            ImGui::TextUnformatted(d.message.data(), d.message.data() + d.message.size());
            ImGui::PopTextWrapPos();
            ImGui::PopID();
        }
    }
    ImGui::EndTable();
    return clicked;
}

std::optional<core::Vec2> node_point(const core::Model& model, core::Id id) {
    const auto node = model.nodes.find(id);
    if (node == model.nodes.end()) return std::nullopt;
    return core::Vec2{node->second.x, node->second.y};
}

std::optional<FocusPoint> node_focus(const core::Model& model, core::Id node) {
    const auto point = node_point(model, node);
    if (!point) return std::nullopt;
    return FocusPoint{SelectionKind::node, node, *point};
}

// The point comes from the selection code, so focusing a member from here uses the same point as
// selecting it.
std::optional<FocusPoint> member_focus(const core::Model& model, core::Id member) {
    const auto point = selection_item_point(model, SelectionKind::member, member);
    if (!point) return std::nullopt;
    return FocusPoint{SelectionKind::member, member, *point};
}

}  // namespace

const ValidationCache& refresh_validation_cache(DiagnosticsView& view, const core::Model& model,
                                                std::uint64_t generation) {
    auto& cache = view.validation_cache;
    // Both numbers have to match. The revision alone is not enough: generation 2 at revision 5 is
    // validated anew although the cache holds generation 1 at revision 5.
    if (!cache || cache->generation != generation || cache->revision != model.revision) {
        ValidationCache fresh{generation, model.revision, core::validate_model(model)};
        const DiagnosticCounts counts = count(fresh.diagnostics);
        fresh.errors = counts.errors;
        fresh.warnings = counts.warnings;
        // Stored only once the list and its counts are complete, so an exception during validation
        // leaves the previous cache as it was. The returned reference leads into the view and its
        // contents change with the next refresh.
        cache = std::move(fresh);
    }
    return *cache;
}

std::optional<core::Entity> diagnostics_tab(const AnalysisOutcome& outcome, const core::Model& model,
                                            DiagnosticsView& view, std::uint64_t generation) {
    const UiPalette palette = ui_palette();
    diagnostics_filter_row(view, palette);
    std::optional<core::Entity> clicked;
    if (const AnalysisFailed* failed = current_failure(outcome, model)) {
        styled_text(translate_args("diagnostics-analysis-failed",
                                   {{"error", analysis::analysis_error_display(failed->error)}}),
                    {.face = FontFace::strong, .colour = palette.error, .wrap = true});
        // Kept in a local because `diagnostics_list` takes just a span; the clicked entity is a
        // copy and outlives it.
        const std::vector<core::Diagnostic> findings = analysis::analysis_error_diagnostics(failed->error);
        clicked = diagnostics_list("analysis_diagnostics", findings, view, model, palette);
        // The findings just shown are those of validation, so a second table would repeat them.
        if (validation_failure(failed->error)) return clicked;
        ImGui::Dummy(ImVec2(0.0f, 8.0f));
    }
    const ValidationCache& cache = refresh_validation_cache(view, model, generation);
    styled_text(translate_args("diagnostics-validation-summary", {{"errors", static_cast<std::int64_t>(cache.errors)},
                                                                  {"warnings", static_cast<std::int64_t>(cache.warnings)}}),
                {.face = FontFace::strong, .wrap = true});
    const auto validation_clicked = diagnostics_list("validation_diagnostics", cache.diagnostics, view, model, palette);
    // A click in the analysis table takes precedence; otherwise the validation table's answer is
    // passed on, which may be none.
    return clicked ? clicked : validation_clicked;
}

// Follows the same rules as the tab but ignores the filter. With 2 errors and 1 warning from
// validation and 1 error from the analysis the result is 3 and 1.
DiagnosticCounts diagnostic_counts(const AnalysisOutcome& outcome, const core::Model& model, DiagnosticsView& view,
                                   std::uint64_t generation) {
    const ValidationCache& cache = refresh_validation_cache(view, model, generation);
    DiagnosticCounts counts{cache.errors, cache.warnings};
    if (const AnalysisFailed* failed = current_failure(outcome, model)) {
        const DiagnosticCounts analysis_counts = count(analysis::analysis_error_diagnostics(failed->error));
        // The analysis counts stand alone here; adding the cached ones would count the same
        // findings twice, 2 errors becoming 4.
        if (validation_failure(failed->error)) return analysis_counts;
        counts.errors += analysis_counts.errors;
        counts.warnings += analysis_counts.warnings;
    }
    return counts;
}

std::optional<FocusPoint> diagnostic_focus_point(const core::Model& model, core::EntityKind kind, core::Id id) {
    // No `default` label, so a compiler can point out a kind added later that has no case here.
    switch (kind) {
        case core::EntityKind::node:
        // A support has the id of its node, so that node is what gets selected.
        case core::EntityKind::support: return node_focus(model, id);
        // A load has no point of its own: a nodal load leads to its node and a member load to its
        // member. If the load or its carrier no longer exists, there is no focus point.
        case core::EntityKind::nodal_load: {
            const auto load = model.nodal_loads.find(id);
            return load == model.nodal_loads.end() ? std::nullopt : node_focus(model, load->second.node_id);
        }
        case core::EntityKind::member: return member_focus(model, id);
        case core::EntityKind::member_load: {
            const auto load = model.member_loads.find(id);
            return load == model.member_loads.end() ? std::nullopt : member_focus(model, load->second.member_id);
        }
        // These kinds have no place on the drawing.
        case core::EntityKind::material:
        case core::EntityKind::section:
        case core::EntityKind::member_profile:
        case core::EntityKind::load_case:
        case core::EntityKind::load_combination: return std::nullopt;
    }
    return std::nullopt;
}

std::string diagnostic_object_text(const core::Model& model, core::EntityKind kind, core::Id id) {
    std::string text = entity_label(kind, id);
    std::optional<std::string_view> own;
    // The object's own label follows in brackets. A support borrows that of its node, found under
    // the same id. Other kinds, and objects that are gone, show the entity label alone.
    if (kind == core::EntityKind::node || kind == core::EntityKind::support) {
        if (const auto node = model.nodes.find(id); node != model.nodes.end()) own = core::node_label(node->second);
    } else if (kind == core::EntityKind::member) {
        if (const auto member = model.members.find(id); member != model.members.end())
            own = core::member_label(member->second);
    }
    if (own) {
        text += " (";
        text += *own;
        text += ')';
    }
    return text;
}

}  // namespace quillbeam::gui
