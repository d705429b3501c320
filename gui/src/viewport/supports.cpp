#include "gui/src/viewport/supports.hpp"

#include <bit>
#include <cstdint>

#include "gui/src/state/object_labels.hpp"
#include "gui/src/viewport/springs.hpp"

namespace quillbeam::gui {

std::optional<std::string> support_dof_label(const SupportGlyph& glyph) {
    const auto* custom = std::get_if<support_glyphs::Custom>(&glyph);
    if (!custom) return std::nullopt;
    return restrained_directions_text(custom->ux, custom->uy, custom->rz);
}

void add_support_shapes(std::vector<Shape>& out, const core::Support& support, ImVec2 at, Color color) {
    add_springs(out, support, at, color);
    if (const auto glyph = support_glyph(support)) {
        std::vector<Shape> symbol = draw_support_symbol(*glyph, at, support.angle, color);
        out.insert(out.end(), std::make_move_iterator(symbol.begin()), std::make_move_iterator(symbol.end()));
    }
}

namespace {

// Equal field by field, doubles by their bits, so that a support with a NaN stays equal to
// itself from frame to frame.
bool same_support(const core::Support& a, const core::Support& b) {
    const auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
    return a.ux == b.ux && a.uy == b.uy && a.rz == b.rz && bits(a.angle) == bits(b.angle) &&
           bits(a.springs.kx) == bits(b.springs.kx) && bits(a.springs.ky) == bits(b.springs.ky) &&
           bits(a.springs.krz) == bits(b.springs.krz);
}

}  // namespace

void SupportShapeCache::draw(const Painter& painter, core::Id node_id, const core::Support& support,
                             ImVec2 at, Color color) {
    if (next_ == entries_.size()) entries_.emplace_back();
    Entry& entry = entries_[next_++];
    if (!entry.built || entry.node_id != node_id || !same_support(entry.support, support) ||
        entry.color != color) {
        entry.node_id = node_id;
        entry.support = support;
        entry.color = color;
        entry.built = true;
        entry.shapes.clear();
        add_support_shapes(entry.shapes, support, ImVec2(0.0f, 0.0f), color);
        const auto glyph = support_glyph(support);
        entry.label = glyph ? support_dof_label(*glyph) : std::nullopt;
    }
    painter.shapes_at(entry.shapes, at);
    if (entry.label)
        anchored_text(painter, at.x + 10.0f, at.y + 7.0f, anchor_left_top, *entry.label, TextFont{10.0f}, color);
}

}  // namespace quillbeam::gui
