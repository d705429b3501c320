/*
 * Turns the five kinds of result highlight into the rows of a card and into marks on the canvas.
 * Both read the same per-kind slots of a cache in the toolkit context, so a value computed for one
 * is reused by the other. The deck's index picks the kind that the card describes; the arrows in
 * the card's last row change that index and switch the result view with it. The canvas pass reads
 * the index and the open flag from the same deck and restarts its pulse when either changes. A
 * constant table ties kind, page order, texts and view settings together by position.
 */
#include "gui/src/panels/result_highlights.hpp"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "gui/src/foundation/context_store.hpp"
#include "gui/src/foundation/i18n/cached.hpp"
#include "gui/src/foundation/i18n/mod.hpp"
#include "gui/src/foundation/icons/icon.hpp"
#include "gui/src/widgets/buttons.hpp"
#include "gui/src/widgets/text_styles.hpp"
#include "gui/src/widgets/toggles.hpp"

namespace quillbeam::gui {
namespace {

// The row order must match the numeric values of ResultPin, because rows are found both by enum
// value and by page index. A row out of place would give a kind another kind's title, symbol and
// view.
constexpr std::array<HighlightKindInfo, highlight_kind_count> kind_table{{
    {core::ResultPin::deflection, "highlights-deflection", "u", true, false, std::nullopt},
    {core::ResultPin::moment, "highlights-moment", "M", false, false, DiagramKind::m},
    {core::ResultPin::shear, "highlights-shear", "V", false, false, DiagramKind::v},
    {core::ResultPin::axial, "highlights-axial", "N", false, false, DiagramKind::n},
    {core::ResultPin::reaction, "highlights-reaction", "R", false, true, std::nullopt},
}};

constexpr double pulse_period_s = 1.4;
constexpr float dot_pitch = 12.0f;  // px per page dot
constexpr float dots_height = 14.0f;

// The remainder keeps the index inside the table and the cache arrays for whatever number the enum
// holds.
std::size_t kind_slot(core::ResultPin kind) { return static_cast<std::size_t>(kind) % highlight_kind_count; }

// Everything a highlight's value, texts and point depend on besides the kind.
struct HighlightKey {
    // Separates documents whose revision numbers happen to be equal.
    std::uint64_t generation = 0;
    std::uint64_t result_revision = 0;
    std::uint64_t model_revision = 0;
    analysis::CaseRef source;
    std::size_t result_count = 0;  // the governing search: the number of solved results
    core::DisplayUnits units;
    UiLanguage language = UiLanguage::none;
    friend bool operator==(const HighlightKey&, const HighlightKey&) = default;
};

// One remembered value with the inputs it was made from; an empty key means nothing has been
// computed yet.
template <typename Value>
struct CachedHighlight {
    std::optional<HighlightKey> key;
    Value value{};
};

// The line under the value that names the governing result, and the label of its button.
struct GoverningTexts {
    std::string line;
    std::string show_label;  // empty when the shown result governs
};

// One slot per kind in each array, so paging through the deck and back, or pinning several kinds,
// does not push out values that are still valid.
struct HighlightCache {
    std::array<CachedHighlight<ResultHighlight>, highlight_kind_count> shown;
    std::array<CachedHighlight<std::optional<GoverningHighlight>>, highlight_kind_count> governing;
    std::array<CachedHighlight<GoverningTexts>, highlight_kind_count> governing_texts;
};

// Calls make only when the key differs. The key is stored after make has returned, so a throwing
// make leaves the slot to be tried again next time. The returned reference points into the slot,
// and its content changes at the next call with another key.
template <typename Value, typename Make>
const Value& cached(CachedHighlight<Value>& slot, const HighlightKey& key, Make&& make) {
    if (!slot.key || *slot.key != key) {
        slot.value = make();
        slot.key = key;
    }
    return slot.value;
}

// The name of the load case or combination in the model; empty when it no longer exists.
std::string source_name(const core::Model& model, const analysis::CaseRef& source) {
    if (source.kind == analysis::CaseKind::load_case) {
        const auto found = model.load_cases.find(source.id);
        return found == model.load_cases.end() ? std::string() : found->second.name;
    }
    const auto found = model.load_combinations.find(source.id);
    return found == model.load_combinations.end() ? std::string() : found->second.name;
}

GoverningTexts governing_texts(const GoverningHighlight& governing, const analysis::CaseRef& shown,
                               const core::Model& model, std::size_t count) {
    const auto number = static_cast<std::int64_t>(count);
    // When the shown result itself governs, the label stays empty, which tells the card to draw no
    // button.
    if (governing.source == shown) return {translate_args("highlights-governs", {{"count", number}}), {}};
    // ImGui hides the part of a label after "##" and uses it only for the widget's id.
    return {translate_args("highlights-governing", {{"count", number},
                                                    {"value", governing.highlight.value_text},
                                                    {"source", source_name(model, governing.source)}}),
            translate("highlights-show-governing") + "##highlights_show_governing"};
}

void page_dots(std::uint64_t index) {
    // Read before the Dummy call, which moves the cursor. The Dummy reserves 5 × 12 = 60 px by 14
    // px, because shapes put on the draw list take no layout space themselves and the Pin button
    // would land on top of them.
    const ImVec2 min = ImGui::GetCursorScreenPos();
    ImGui::Dummy(ImVec2(dot_pitch * static_cast<float>(highlight_kind_count), dots_height));
    ImDrawList* draw = ImGui::GetWindowDrawList();
    const Color text = text_colour();
    const ImU32 current = to_imgui(text);
    const ImU32 other = to_imgui(scaled(text, 0.5f));
    const float y = min.y + dots_height * 0.5f;
    for (std::uint64_t i = 0; i < highlight_kind_count; ++i) {
        // Dots sit in the middle of their 12 px cells: the centres are 6, 18, 30, 42 and 54 px
        // from the left edge.
        const ImVec2 centre(min.x + (static_cast<float>(i) + 0.5f) * dot_pitch, y);
        if (i == index)
            draw->AddCircleFilled(centre, 3.5f, current);
        else
            draw->AddCircle(centre, 3.0f, other, 0, 1.0f);
    }
}

}  // namespace

const HighlightKindInfo& highlight_kind_info(core::ResultPin kind) { return kind_table[kind_slot(kind)]; }

core::ResultPin highlight_kind_at(std::uint64_t index) { return kind_table[index % highlight_kind_count].kind; }

core::ResultPin deck_kind(HighlightsDeck& deck) {
    // Written back so that equal pages have equal indices: 5 becomes 0. The pulse compares the
    // stored index and would otherwise take the two for different pages.
    deck.index %= highlight_kind_count;
    return highlight_kind_at(deck.index);
}

std::uint64_t previous_highlight_index(std::uint64_t index) {
    // The count is added before subtracting because the index is unsigned: 0 gives (0 + 5 − 1) mod
    // 5 = 4, where 0 − 1 would wrap to a huge number.
    return (index % highlight_kind_count + highlight_kind_count - 1) % highlight_kind_count;
}

std::uint64_t next_highlight_index(std::uint64_t index) { return (index % highlight_kind_count + 1) % highlight_kind_count; }

// All three settings are replaced together, so nothing of the previous kind stays on: going from
// moment to reaction clears the diagram and turns the reactions on.
void show_highlight_kind(ResultView& view, core::ResultPin kind) {
    const HighlightKindInfo& info = highlight_kind_info(kind);
    view.show_deformed = info.show_deformed;
    view.show_reactions = info.show_reactions;
    view.diagram = info.diagram;
}

// At 0.7 s the phase is 0.5, the radius 18 px and the alpha 100; at 1.4 s the ring starts again at
// 9 px and 200.
HighlightPulse highlight_pulse(double time) {
    double phase = std::fmod(time, pulse_period_s) / pulse_period_s;
    // The negated test also catches NaN, which fails every comparison and becomes phase 0. fmod
    // keeps the sign of its argument, so −0.35 s gives −0.25, and adding 1 moves it to 0.75, the
    // matching point of the cycle before.
    if (!(phase >= 0.0)) phase = phase < 0.0 ? phase + 1.0 : 0.0;  // times before 0, NaN
    const double alpha = std::clamp((1.0 - phase) * 200.0, 0.0, 255.0);
    return {phase, static_cast<float>(9.0 + 18.0 * phase), static_cast<std::uint8_t>(alpha)};
}

// Screen y grows downwards, so the callout goes up and to the right. For p = (100, 100) and a text
// of 40 × 12 px the leader ends at (126, 74), the text starts at (126, 62) and the box spans (121,
// 59) to (171, 77).
CalloutLayout callout_layout(ImVec2 p, ImVec2 extent) {
    CalloutLayout layout;
    layout.leader_from = ImVec2(p.x + 3.5f, p.y - 3.5f);
    layout.leader_to = ImVec2(p.x + 26.0f, p.y - 26.0f);
    layout.text_origin = ImVec2(layout.leader_to.x, layout.leader_to.y - extent.y);
    layout.box_min = ImVec2(layout.text_origin.x - 5.0f, layout.text_origin.y - 3.0f);
    layout.box_max = ImVec2(layout.leader_to.x + extent.x + 5.0f, layout.leader_to.y + 3.0f);
    return layout;
}

const ResultHighlight& cached_result_highlight(core::ResultPin kind, const analysis::CaseResult& result,
                                               const core::Model& model, const core::DisplayUnits& units,
                                               std::uint64_t generation) {
    // The count is 0 because a single result's highlight does not depend on how many others were
    // solved.
    const HighlightKey key{generation, result.revision, model.revision, result.source, 0, units,
                           i18n_state().language};
    return cached(context_value<HighlightCache>().shown[kind_slot(kind)], key,
                  [&] { return result_highlight(kind, result, model, units); });
}

const std::optional<GoverningHighlight>& cached_governing_highlight(core::ResultPin kind,
                                                                    const analysis::AnalysisResults& results,
                                                                    const core::Model& model,
                                                                    const core::DisplayUnits& units,
                                                                    std::uint64_t generation) {
    // The results must belong to the current model revision, so that revision fills both revision
    // fields, and no source is set because the search covers all results. The count makes the
    // search run again when more results arrive for an unchanged model.
    const HighlightKey key{generation, model.revision, model.revision, {},
                           results.cases.size() + results.combinations.size(), units, i18n_state().language};
    return cached(context_value<HighlightCache>().governing[kind_slot(kind)], key,
                  [&] { return governing_highlight(kind, results, model, units); });
}

// The arrows only report the new index and leave applying it to the caller, whereas a press on Pin
// changes the set at once.
std::optional<std::uint64_t> highlights_header(std::uint64_t index, std::set<core::ResultPin>& pinned,
                                               core::ResultPin kind) {
    std::optional<std::uint64_t> chosen;
    if (icon_button(Icon::arrow_left, translate_cached("highlights-previous"), "highlights_previous").clicked)
        chosen = previous_highlight_index(index);
    ImGui::SameLine();
    if (icon_button(Icon::arrow_right, translate_cached("highlights-next"), "highlights_next").clicked)
        chosen = next_highlight_index(index);
    ImGui::SameLine();
    page_dots(index % highlight_kind_count);
    ImGui::SameLine();
    // Read once before the button, so the drawn state and the choice between erase and insert rest
    // on the same value.
    const bool is_pinned = pinned.contains(kind);
    // "glyph  Pin##highlights_pin", in a buffer that keeps its storage (interface thread only).
    static std::string pin_label;
    pin_label.assign(icon_glyph_text(Icon::pin));
    pin_label += "  ";
    pin_label += translate_cached("highlights-pin");
    pin_label += "##highlights_pin";
    if (toggle_button(is_pinned, pin_label).clicked) {
        if (is_pinned)
            pinned.erase(kind);
        else
            pinned.insert(kind);
    }
    item_tooltip(translate_cached("highlights-pin-hint"));
    return chosen;
}

std::optional<analysis::CaseRef> highlights_deck(const analysis::CaseResult& shown, const core::Model& model,
                                                 const core::DisplayUnits& units,
                                                 const analysis::AnalysisResults* current, HighlightsDeck& deck,
                                                 std::set<core::ResultPin>& pinned, ResultView& view,
                                                 std::uint64_t generation) {
    const core::ResultPin kind = deck_kind(deck);
    const ResultHighlight& highlight = cached_result_highlight(kind, shown, model, units, generation);
    ImGui::TextUnformatted(translate_cached(highlight_kind_info(kind).title).c_str());
    ImGui::PushFont(ui_font(FontFace::proportional, 24.0f));
    strong_text(highlight.value_text);
    ImGui::PopFont();
    weak_text(highlight.location_text);

    std::optional<analysis::CaseRef> show;
    // With no current results the count is 0, and with one result there is nothing to compare it
    // with; in both cases the governing line is left out.
    const std::size_t count = current ? current->cases.size() + current->combinations.size() : 0;
    if (count > 1) {
        const auto& governing = cached_governing_highlight(kind, *current, model, units, generation);
        if (governing) {
            // Kept with the governing search's own key and the shown result: no text is built
            // in a steady frame.
            const HighlightKey key{generation, model.revision, model.revision, shown.source, count, units,
                                   i18n_state().language};
            // The shown source is part of this key, unlike that of the search, because the wording
            // depends on whether the shown result is the governing one.
            const GoverningTexts& texts =
                cached(context_value<HighlightCache>().governing_texts[kind_slot(kind)], key,
                       [&] { return governing_texts(*governing, shown.source, model, count); });
            ImGui::Dummy(ImVec2(0.0f, 2.0f));
            weak_text(texts.line);
            if (!texts.show_label.empty()) {
                if (secondary_button(texts.show_label).clicked) show = governing->source;
                // Follows the button directly, since the tooltip belongs to the item drawn last;
                // it tells where the governing value occurs before the user switches to it.
                item_tooltip(governing->highlight.location_text);
            }
        }
    }
    ImGui::Dummy(ImVec2(0.0f, 2.0f));
    // The row comes last and the kind was read at the top, so after an arrow press the card still
    // shows the old kind for this frame, while the result view switches at once.
    if (const auto index = highlights_header(deck.index, pinned, kind)) {
        deck.index = *index;
        show_highlight_kind(view, highlight_kind_at(*index));
    }
    return show;
}

bool pinned_highlight_callout(const CalloutCanvas& canvas, double time, const analysis::CaseResult& shown,
                              const core::Model& model, const core::DisplayUnits& units, HighlightsDeck& deck,
                              const std::set<core::ResultPin>& kinds, std::uint64_t generation) {
    // Must run before the cause is built, because it reduces the deck's index, which is part of
    // the cause.
    const core::ResultPin current = deck_kind(deck);
    const Color colour = canvas.palette.hover;
    const PulseCause cause{deck.index, shown.source, shown.revision, deck.open};
    // The negated comparison also restarts the pulse when the time lies before the stored start or
    // either of them is NaN, so the elapsed time below is not negative.
    if (deck.pulse_cause != cause || !(time >= deck.pulse_start)) {
        deck.pulse_cause = cause;
        deck.pulse_start = time;
    }
    const double elapsed = time - deck.pulse_start;
    // The limit is 3 × 1.4 = 4.2 s, a whole number of cycles, so the expanding ring ends when it
    // has faded out rather than halfway.
    const bool running = elapsed < pulse_duration_s;
    bool pulsed = false;
    for (const HighlightKindInfo& info : kind_table) {
        const bool pulse = deck.open && info.kind == current;
        const bool callout = kinds.contains(info.kind);
        // A kind can need the ring, the callout or both. Skipping the rest here avoids computing
        // highlights that nobody sees.
        if (!pulse && !callout) continue;
        const ResultHighlight& highlight = cached_result_highlight(info.kind, shown, model, units, generation);
        // A highlight without a finite point has no place on the canvas, so it gets neither ring
        // nor callout.
        if (!highlight.point || !std::isfinite(highlight.point->x) || !std::isfinite(highlight.point->y)) continue;
        const ImVec2 p = model_to_screen(canvas.view, canvas.rect, highlight.point->x, highlight.point->y);
        // Points outside the canvas are skipped before a pulse is reported, so a ring out of view
        // does not keep asking for frames.
        if (!usable(p) || !canvas.rect.contains(p)) continue;
        if (pulse) {
            if (running) {
                const HighlightPulse ring = highlight_pulse(elapsed);
                // Straight alpha over the opaque highlight colour, premultiplied.
                canvas.painter.circle(p, ring.radius, 2.0f, scaled(colour, static_cast<float>(ring.alpha) / 255.0f));
                pulsed = true;
            }
            // Drawn during the pulse as well, so the point stays marked while the expanding ring
            // fades and after it has stopped.
            canvas.painter.circle(p, 9.0f, 2.0f, colour);
        }
        if (callout) {
            const std::string text = std::string(info.symbol) + " " + highlight.value_text;
            const ImVec2 extent = text_extent(text, callout_text_size);
            const CalloutLayout layout = callout_layout(p, extent);
            canvas.painter.circle(p, 5.0f, 1.5f, colour);
            canvas.painter.line(layout.leader_from, layout.leader_to, 1.0f, colour);
            // Comes before the box and its text, so that the blanking cannot cover them.
            if (canvas.texts) canvas.texts->blank_reached(canvas.painter, layout.box_min, layout.box_max);
            canvas.painter.rect(layout.box_min, layout.box_max, 3.0f, canvas.palette.label_background, 1.0f, colour);
            canvas.painter.text(layout.text_origin, extent, callout_text_size, FontFace::proportional, colour, text);
        }
    }
    // True only if an expanding ring was really drawn in this frame, not merely because the pulse
    // time is still running.
    return pulsed;
}

}  // namespace quillbeam::gui
