/*
 * Gathers what the canvas picture depends on into a key that can be compared from frame to frame.
 * canvas_picture_key copies small settings by value, reduces the selection and the section colours
 * to hashes, and describes the shown result through shown_result_key. Large objects are
 * represented by address together with an id or a revision, so comparing keys never walks the
 * model.
 */
#include "gui/src/viewport/canvas_picture.hpp"

#include "gui/src/foundation/theme/style.hpp"
#include "gui/src/viewport/frame.hpp"
#include "gui/src/viewport/picture_store.hpp"

namespace quillbeam::gui {
namespace {

// Compares exactly, without tolerance: the slightest move of a rectangle counts as a change, and a
// NaN never equals itself.
bool same_vec4(const ImVec4& a, const ImVec4& b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }

}  // namespace

// Fields that the current alternative does not use keep their defaults, so they cannot make two
// equal overlays differ. The alternative's index separates overlays whose other fields agree.
ShownResultKey shown_result_key(const ResultOverlay& overlay) {
    using namespace result_overlay_kind;
    ShownResultKey key;
    key.alternative = overlay.index();
    if (const auto* s = std::get_if<Static>(&overlay)) {
        key.view = s->view;
        key.result = s->result;
        // An overlay may be set without a result; source and revision then stay at their defaults.
        if (s->result) {
            key.source = s->result->source;
            key.revision = s->result->revision;
        }
    } else if (const auto* b = std::get_if<Buckling>(&overlay)) {
        key.result = b->result;
        key.mode = b->mode;
        if (b->result) {
            key.source = b->result->source;
            key.revision = b->result->revision;
        }
    } else if (const auto* m = std::get_if<Missing>(&overlay)) {
        key.is_combination = m->is_combination;
        key.missing = m->id;
    }
    return key;
}

std::uint64_t selection_hash(const Selection& selection) {
    KeyHash hash;
    // The count goes in first, so the hash records where the items end and the focused load
    // begins.
    hash.add(selection.items.size());
    for (const SelectionItem& item : selection.items) {
        hash.add(static_cast<int>(item.kind));
        hash.add(item.id);
    }
    // Adding the flag tells no focused load apart from a focused load whose id is 0.
    hash.add(selection.focused_load.has_value());
    if (selection.focused_load) hash.add(*selection.focused_load);
    return hash.value();
}

std::uint64_t section_colors_hash(const std::map<core::Id, core::Rgb>* colors) {
    KeyHash hash;
    if (!colors) return hash.value();
    hash.add(colors->size());
    // A std::map is walked in id order, so equal maps hash alike whatever order they were filled
    // in.
    for (const auto& [id, rgb] : *colors) {
        hash.add(id);
        hash.add(rgb.r);
        hash.add(rgb.g);
        hash.add(rgb.b);
    }
    return hash.value();
}

// Written out by hand because the rectangles need same_vec4. A field added to the key must be
// added here and in canvas_picture_key; left out here, its change would go unnoticed and the old
// picture would stay.
bool operator==(const CanvasPictureKey& a, const CanvasPictureKey& b) {
    return a.document == b.document && a.model == b.model && a.revision == b.revision && a.view == b.view &&
           same_vec4(a.rect, b.rect) && same_vec4(a.clip, b.clip) && a.show_grid == b.show_grid &&
           a.node_labels == b.node_labels && a.member_labels == b.member_labels && a.dimensions == b.dimensions &&
           a.hide_empty_card == b.hide_empty_card && a.dark == b.dark && a.grid_spacing == b.grid_spacing &&
           a.grid_origin == b.grid_origin && a.selection == b.selection && a.section_colors == b.section_colors &&
           a.palette == b.palette && a.units == b.units && a.load_case == b.load_case &&
           a.load_case_id == b.load_case_id && a.nodal_load_display == b.nodal_load_display &&
           a.results == b.results && a.conditions == b.conditions && a.font == b.font &&
           a.font_size == b.font_size && a.texture == b.texture;
}

// Call it with the clip, font and texture in force that the painting will use, since these are
// read from the list and the toolkit at this moment.
CanvasPictureKey canvas_picture_key(const CanvasState& state, const core::Model& model, const Selection& selection,
                                    const CanvasContext& context, const CanvasRect& rect, const ImDrawList& list,
                                    const CanvasPalette& palette) {
    CanvasPictureKey key;
    key.document = context.document;
    key.model = &model;
    key.revision = model.revision;
    key.view = state.view;
    key.rect = ImVec4(rect.min.x, rect.min.y, rect.max.x, rect.max.y);
    // Reads the clip in force at the top of the stack; with no clip pushed the rectangle is all
    // zeros.
    key.clip = list._ClipRectStack.empty() ? ImVec4() : list._ClipRectStack.back();
    key.show_grid = state.show_grid;
    key.node_labels = state.show_node_labels;
    key.member_labels = state.show_member_labels;
    key.dimensions = state.show_dimensions;
    key.hide_empty_card = context.hide_empty_card;
    key.dark = dark_style_in_force();
    key.grid_spacing = state.grid_spacing;
    key.grid_origin = state.grid_origin;
    key.selection = selection_hash(selection);
    key.section_colors = section_colors_hash(context.section_colors);
    key.palette = palette;
    key.units = context.units;
    key.load_case = context.load_case;
    // Backs up the pointer, as another load case can come to lie at the same address; 0 stands in
    // when there is none.
    key.load_case_id = context.load_case ? context.load_case->id : 0;
    key.nodal_load_display = context.nodal_load_display;
    // Stands in for an absent overlay, so that null and an explicit Nothing give the same key;
    // static, so it is built once.
    static const ResultOverlay nothing = result_overlay_kind::Nothing{};
    key.results = shown_result_key(context.results ? *context.results : nothing);
    key.conditions = draw_conditions(list);
    key.font = ImGui::GetFont();
    key.font_size = ImGui::GetFontSize();
    key.texture = list._CmdHeader.TextureId;
    return key;
}

}  // namespace quillbeam::gui
