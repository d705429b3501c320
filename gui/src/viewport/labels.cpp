/*
 * Gathers the node and member names worth showing, hands them to a text placement, and builds the
 * caption chip. draw_labels collects candidates into the caller's buffers, then offers each as a
 * key from which make_name writes the text later. draw_hovered_label works out the same anchor for
 * one object and goes through draw_label with ready text. The caption functions share one string:
 * caption_box fills it, and draw_caption then paints from it.
 */
#include "gui/src/viewport/labels.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/src/model/queries.hpp"

namespace quillbeam::gui {
namespace {

constexpr float label_font_size = 11.0f;
constexpr float caption_text_size = 12.0f;

// The view returned points into `buffer`, so it holds only until the buffer is next written or
// destroyed. Clearing first lets one buffer serve many names: prefix 'N' with id 7 gives "N7"
// whatever was there before.
std::string_view fallback_name(char prefix, core::Id id, std::string& buffer) {
    buffer.clear();
    fmt::format_to(std::back_inserter(buffer), "{}{}", prefix, id);
    return buffer;
}

bool is_selected(const Selection& selection, HoverTarget object) {
    // Any kind other than node is looked up as a member.
    const SelectionKind kind =
        object.kind == HoverTarget::Kind::node ? SelectionKind::node : SelectionKind::member;
    return selection.items.contains(SelectionItem{kind, object.id});
}

// A name of 11 px centred on the anchor over a chip, offered to the painter's placement (ahead
// of the rest when `first`) or painted.
void draw_label(const Painter& painter, ImVec2 anchor, std::string_view text, Color color, Color chip,
                bool first = false) {
    const ImVec2 extent =
        painter.texts ? painter.texts->measure(text, label_font_size, FontFace::proportional) : text_extent(text, label_font_size);
    const ImVec2 origin = anchored_origin(anchor.x, anchor.y, anchor_centre, extent);
    if (painter.texts) {
        TextRole role;
        role.first = first;
        painter.texts->offer(origin, extent, text, {label_font_size, FontFace::proportional, color, true, chip}, role);
        return;
    }
    // The chip reaches 1.5 px past the text on every side and is painted first, so that the text
    // lies on top of it.
    const ImVec2 grow(1.5f, 1.5f);
    painter.rect(origin - grow, origin + extent + grow, 2.0f, chip);
    painter.text(origin, extent, label_font_size, FontFace::proportional, color, text);
}

// A member's key among the names: its id with the top bit set.
constexpr std::uint64_t member_key = std::uint64_t{1} << 63;

// The name of the node or member of `key` (member_key set for a member) in the model `context`.
void make_name(const void* context, std::uint64_t key, double, std::string& out) {
    // `context` has to be the core::Model that was passed with the offer, and it must stay alive
    // until the placement has asked for the name.
    const core::Model& model = *static_cast<const core::Model*>(context);
    // Clearing the top bit gives the id back, which works as long as ids themselves stay below
    // 2^63.
    const auto id = static_cast<core::Id>(key & ~member_key);
    std::string buffer;
    if (key & member_key) {
        // An id that is no longer in the model appends nothing and leaves `out` as it was.
        if (const auto member = model.members.find(id); member != model.members.end())
            out += member_label_text(member->second, buffer);
    } else if (const auto node = model.nodes.find(id); node != model.nodes.end()) {
        out += node_label_text(node->second, buffer);
    }
}

}  // namespace

std::optional<ImVec2> member_label_anchor(ImVec2 a, ImVec2 b) {
    const ImVec2 d = b - a;
    const float length = std::hypot(d.x, d.y);
    // Written as a negation so that a NaN length is turned away too. What passes is at least 48,
    // so the division below never meets zero.
    if (!(length >= min_member_label_length)) return std::nullopt;
    // For a = (0, 0) and b = (100, 0) the direction is (1, 0) and the side (0, −1), which puts the
    // anchor at (50, −10), above the middle on screen.
    return (a + b) * 0.5f + member_label_side(d / length) * 10.0f;
}

std::string_view node_label_text(const core::Node& node, std::string& buffer) {
    if (const auto label = core::node_label(node)) return *label;
    return fallback_name('N', node.id, buffer);
}

std::string_view member_label_text(const core::Member& member, std::string& buffer) {
    if (const auto label = core::member_label(member)) return *label;
    return fallback_name('M', member.id, buffer);
}

void draw_labels(const Painter& painter, const core::Model& model, const NodeScreenPoints& points,
                 const CanvasRect& rect, const Selection& selection, std::optional<HoverTarget> hover,
                 LabelFlags flags, const CanvasPalette& palette, LabelBuffers& buffers) {
    auto& candidates = buffers.candidates;
    candidates.clear();
    const auto add = [&](HoverTarget object, ImVec2 anchor) {
        // An empty `hover` compares unequal to every object, so without a hover no candidate is
        // marked.
        candidates.push_back({object, anchor, is_selected(selection, object), hover == object});
    };
    if (flags.nodes) {
        for (std::size_t i = 0; i < points.size(); ++i)
            if (usable(points.points[i]))
                add({HoverTarget::Kind::node, points.ids[i]}, node_label_anchor(points.points[i]));
    }
    if (flags.members) {
        for (const auto& [id, member] : model.members) {
            ImVec2 a, b;
            // The ends are read only after this call has reported success; a member without usable
            // ends gets no label.
            if (!member_screen_ends(points, member, a, b)) continue;
            if (const auto anchor = member_label_anchor(a, b)) add({HoverTarget::Kind::member, id}, *anchor);
        }
    }
    // The selected and hovered labels claim their room first, the others follow in their order;
    // a name is written only once its place is known to be free.
    TextPlacement& texts = painter.texts ? *painter.texts : buffers.texts;
    // Only the local placement is begun here and decided and painted below. One that came with the
    // painter merely receives the offers, as its other steps belong to whoever runs it.
    if (!painter.texts) texts.begin(rect, palette.background);
    for (const LabelCandidate& c : candidates) {
        // The test is on the centre alone, so a label that straddles the rectangle's edge is still
        // offered.
        if (!rect.contains(c.anchor)) continue;
        // Selection comes before hover, so an object that is both keeps the selection's colour.
        const Color color = c.selected ? palette.selection : c.hovered ? palette.hover : palette.labels;
        TextRole role;
        role.first = c.selected || c.hovered;
        // Nodes and members may share an id: node 7 gets the key 7 and member 7 the key 2^63 + 7,
        // so make_name can tell them apart.
        const std::uint64_t key = (c.object.kind == HoverTarget::Kind::node ? 0 : member_key) | c.object.id;
        texts.offer_made(c.anchor, &make_name, &model, key, 0.0,
                         {label_font_size, FontFace::proportional, color, true, palette.label_background}, role);
    }
    if (!painter.texts) {
        texts.decide();
        texts.paint(painter);
    }
}

void draw_hovered_label(const Painter& painter, const core::Model& model, const NodeScreenPoints& points,
                        const CanvasRect& rect, const Selection& selection, HoverTarget hover, LabelFlags flags,
                        const CanvasPalette& palette, LabelBuffers& buffers) {
    if (is_selected(selection, hover)) return;
    std::optional<ImVec2> anchor;
    std::string_view text;
    if (hover.kind == HoverTarget::Kind::node) {
        const auto node = model.nodes.find(hover.id);
        const ImVec2* s = points.find(hover.id);
        // The order matters: the iterator and the pointer are checked before either is
        // dereferenced.
        if (!flags.nodes || node == model.nodes.end() || !s || !usable(*s)) return;
        anchor = node_label_anchor(*s);
        // The text may be a view into buffers.text, which must not be written again before
        // draw_label has used it.
        text = node_label_text(node->second, buffers.text);
    } else {
        const auto member = model.members.find(hover.id);
        ImVec2 a, b;
        if (!flags.members || member == model.members.end() || !member_screen_ends(points, member->second, a, b))
            return;
        anchor = member_label_anchor(a, b);
        text = member_label_text(member->second, buffers.text);
    }
    // A member under 48 px long has no anchor, so it ends here with its text unused.
    if (anchor && rect.contains(*anchor))
        draw_label(painter, *anchor, text, palette.hover, palette.label_background, true);
}

void caption_line(std::string_view text, std::string& out) {
    out.clear();
    std::size_t start = 0;
    // With `<=` an empty text or one ending in a newline gets a last pass over an empty line,
    // which is skipped. "A\n\nB" has size 4: the starts are 0, 2 and 3, giving "A", nothing and
    // "B", and the next start, 5, ends the loop.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(start, end - start);
        if (!line.empty()) {
            if (!out.empty()) out += "  \u00b7  ";
            out += line;
        }
        start = end + 1;
    }
}

namespace {

const ImVec2 caption_corner(10.0f, 8.0f);  // px from the canvas's top-left to the text's
const ImVec2 caption_chip_grow(6.0f, 4.0f);  // px

// Text that starts 10 px in also keeps 10 px free on the right, until the floor takes over: a
// canvas 50 px wide wraps at 40, not 30.
float caption_wrap(const CanvasRect& rect) { return std::max(rect.width() - 20.0f, 40.0f); }

}  // namespace

std::optional<ImRect> caption_box(const CanvasRect& rect, std::string_view text, std::string& buffer) {
    caption_line(text, buffer);
    if (buffer.empty()) return std::nullopt;
    // Measured with the same size, face and wrap width that draw_caption paints with; if they
    // differed, the chip would no longer fit its text.
    const ImVec2 extent = text_extent(buffer, caption_text_size, FontFace::proportional, caption_wrap(rect));
    const ImVec2 origin = rect.min + caption_corner;
    return ImRect(origin - caption_chip_grow, origin + extent + caption_chip_grow);
}

void draw_caption(const Painter& painter, const CanvasRect& rect, std::string_view text,
                  const CanvasPalette& palette, std::string& buffer) {
    // This call also writes the joined text into `buffer`, which the painting below reads.
    const auto chip = caption_box(rect, text, buffer);
    if (!chip) return;
    const ImVec2 origin = rect.min + caption_corner;
    painter.rect(chip->Min, chip->Max, 4.0f, palette.label_background);
    // Taking the growth and the origin off the chip's corner recovers the text's extent without
    // measuring again: with the canvas at (0, 0) and a 100 × 12 text, (116, 24) − (6, 4) − (10, 8)
    // = (100, 12).
    painter.text(origin, chip->Max - caption_chip_grow - origin, caption_text_size, FontFace::proportional,
                 palette.muted_text, buffer, 0.0f, caption_wrap(rect));
}

}  // namespace quillbeam::gui
