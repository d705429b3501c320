/*
 * Gathers texts while a writer points at a DrawingTexts, then places them against one another and
 * writes those that keep a place. The writer must be detached before the writing, or the texts
 * would be gathered again. `write_text_group` does this for a whole drawing, LayerTexts for a
 * layer that finds no collection attached.
 */
#include "report/src/svg/drawing_texts.hpp"

#include "report/src/svg/text_box.hpp"

namespace quillbeam::report {

namespace {

// The order of the kinds among the texts that stand for their runs: the values at the edge
// of the structure first, the names last.
std::uint8_t kind_rank(TextKind kind) {
    // A lower rank goes first; captions get the last, 6.
    switch (kind) {
        case TextKind::reaction: return 0;
        case TextKind::load: return 1;
        case TextKind::diagram: return 2;
        case TextKind::support: return 3;
        case TextKind::member_name: return 4;
        case TextKind::node_name: return 5;
        case TextKind::caption: break;
    }
    return 6;
}

}  // namespace

void DrawingTexts::write(SvgWriter& writer, double width, double height) {
    candidates_.clear();
    candidates_.reserve(texts_.size());
    for (const DrawingText& t : texts_) {
        core::LabelCandidate c;
        c.box = text_box(t.at, t.font_size, t.anchor, t.text);
        if (t.role.alternate)
            c.alternate = text_box(t.role.alternate->at, t.font_size, t.role.alternate->anchor, t.text);
        c.anchor_x = t.at.x;
        c.anchor_y = t.at.y;
        c.kind = static_cast<std::uint8_t>(t.role.kind);
        c.rank = kind_rank(t.role.kind);
        c.magnitude = t.role.magnitude;
        candidates_.push_back(c);
    }
    // Candidates are built in the order of the texts, so place i belongs to text i.
    const std::vector<core::LabelPlace> places =
        core::choose_label_places(candidates_, obstacles_, {0.0, 0.0, width, height}, text_gap);
    // A text given neither its box nor its alternate is left out.
    for (std::size_t i = 0; i < texts_.size(); ++i) {
        const DrawingText& t = texts_[i];
        if (places[i] == core::LabelPlace::box)
            write_text(writer, t.at, t.font_size, t.colour, t.anchor, t.text);
        else if (places[i] == core::LabelPlace::alternate)
            write_text(writer, t.role.alternate->at, t.font_size, t.colour, t.role.alternate->anchor,
                       t.text);
    }
    texts_.clear();
    obstacles_.clear();
}

void write_text_group(SvgWriter& writer, DrawingTexts& texts, const PageTransform& transform) {
    // Another collection attached to the writer stays attached.
    if (writer.texts == &texts) writer.texts = nullptr;
    open_group(writer, "labels");
    texts.write(writer, transform.width, transform.height);
    close_group(writer);
}

void add_text_obstacle(SvgWriter& writer, const core::LabelBox& box) {
    if (writer.texts != nullptr) writer.texts->add_obstacle(box);
}

LayerTexts::LayerTexts(SvgWriter& writer, const PageTransform& transform)
    : writer_(writer), width_(transform.width), height_(transform.height), own_(writer.texts == nullptr) {
    // The writer now points into this object, so it must not be copied or moved.
    if (own_) writer_.texts = &texts_;
}

// Covers a layer left without calling `write`: the writer must not keep a pointer to the destroyed
// texts.
LayerTexts::~LayerTexts() {
    if (own_ && writer_.texts == &texts_) writer_.texts = nullptr;
}

void LayerTexts::write() {
    // A second call stops here, as the first has detached the texts.
    if (!own_ || writer_.texts != &texts_) return;
    writer_.texts = nullptr;
    texts_.write(writer_, width_, height_);
}

}  // namespace quillbeam::report
