#include "gui/src/viewport3d/layers.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/src/model/queries.hpp"
#include "gui/src/viewport/labels.hpp"
#include "gui/src/viewport3d/highlight.hpp"

namespace quillbeam::gui {
namespace {

constexpr DashPattern centreline_dash{9.0f, 5.0f};
constexpr float centreline_width = 2.0f;
constexpr float marker_square = 7.0f;   // side
constexpr float marker_lift = 9.0f;     // the square above the circle of a double release
constexpr float marker_radius = 5.0f;
constexpr float marker_stroke = 1.5f;
constexpr float node_halo = 11.0f;
constexpr float node_dot_lit = 5.0f;
constexpr float node_dot = 3.0f;
constexpr float layer_label_size = 11.0f;
const ImVec2 label_padding{4.0f, 2.0f};  // around the text, to the chip's edges
constexpr float member_label_gap = 2.0f;     // between a member's drawn width and its chip
// The label grid's cells: about a short chip's size, so that a query reads a few of them.
constexpr float chip_cell_width = 80.0f;
constexpr float chip_cell_height = 20.0f;
// Points past a stroke's half width that its anti-aliasing may colour.
constexpr float stroke_fringe = 1.5f;

const core::Member* existing_member(const LayersInput& in, core::Id id) {
    const auto it = in.model->members.find(id);
    return it == in.model->members.end() ? nullptr : &it->second;
}

std::optional<Color> highlight(const LayersInput& in, SelectionKind kind, core::Id id) {
    return item_highlight_color({kind, id}, *in.selection, in.hover, *in.palette);
}

// The scene members the member layers draw: all, or the one the input names.
std::span<const SceneMember> layer_members(const LayersInput& in) {
    if (!in.only) return in.scene->members;
    if (!in.only_member) return {};
    return {in.only_member, 1};
}

bool same_screen_point(ImVec2 a, ImVec2 b) { return a.x == b.x && a.y == b.y; }

void flush_dashes(const Painter& painter, std::vector<ImVec2>& line, Color colour) {
    if (line.size() >= 2) {
        float phase = 0.0f;  // every piece starts with a dash
        dashed_polyline(painter, line, centreline_dash, centreline_width, colour, phase);
    }
    line.clear();
}

// Every point of the line projects and the line's screen box grown by `pad` points lies under
// the pixels the node dots paint whole.
bool hidden_under_nodes(const LayersInput& in, std::span<const Vec3> line, float pad) {
    float lo_x = INFINITY, lo_y = INFINITY, hi_x = -INFINITY, hi_y = -INFINITY;
    for (const Vec3& point : line) {
        const auto p = project_point(in.camera, point, in.rect);
        if (!p) return false;
        lo_x = std::min(lo_x, p->x), hi_x = std::max(hi_x, p->x);
        lo_y = std::min(lo_y, p->y), hi_y = std::max(hi_y, p->y);
    }
    return !line.empty() && in.cover->hides(lo_x - pad, lo_y - pad, hi_x + pad, hi_y + pad);
}

double polyline_length(std::span<const Vec3> line) {
    double sum = 0.0;
    for (std::size_t i = 1; i < line.size(); ++i) sum += length(line[i] - line[i - 1]);
    return sum;
}

// max and min that take the other operand when one is not a number.
double nan_max(double a, double b) { return std::isnan(a) ? b : std::isnan(b) ? a : std::max(a, b); }
double nan_min(double a, double b) { return std::isnan(a) ? b : std::isnan(b) ? a : std::min(a, b); }

}  // namespace

std::optional<ReleaseAnchor> release_anchor(EndFlags flags, std::span<const Vec3> line, bool from_end, double d) {
    if (!(flags.axial || flags.shear || flags.moment) || line.size() < 2) return std::nullopt;
    const std::size_t n = line.size();
    auto at = [&](std::size_t i) { return from_end ? line[n - 1 - i] : line[i]; };
    double t = std::max(d, 0.0);
    for (std::size_t i = 1; i < n; ++i) {
        const Vec3 a = at(i - 1), b = at(i);
        const double l = length(b - a);
        if (l > 0.0 && l >= t) return ReleaseAnchor{a + (t / l) * (b - a), flags};
        t -= l;
    }
    return ReleaseAnchor{at(n - 1), flags};
}

ReleaseAnchors release_marker_anchors(EndFlags start, EndFlags end, std::span<const Vec3> line, double d) {
    ReleaseAnchors out;
    for (const auto& anchor : {release_anchor(start, line, false, d), release_anchor(end, line, true, d)})
        if (anchor) out.items[out.count++] = *anchor;
    return out;
}

double release_marker_distance(double drawn_radius, double diagonal, double length) {
    return nan_min(nan_max(1.6 * drawn_radius, 0.025 * diagonal), 0.2 * length);
}

void draw_centrelines(const Painter& painter, const LayersInput& in) {
    std::vector<ImVec2> local;
    std::vector<ImVec2>& line = in.line_buffer ? *in.line_buffer : local;
    for (const SceneMember& m : layer_members(in)) {
        const core::Member* member = existing_member(in, m.member_id);
        if (!member || !std::holds_alternative<member_body::Centreline>(m.body)) continue;
        Color colour = in.palette->trusses;
        if (const auto lit = highlight(in, SelectionKind::member, m.member_id)) colour = *lit;
        else if (const auto own = in.section_colors->find(member->section_id); own != in.section_colors->end())
            colour = rgb(own->second.r, own->second.g, own->second.b);
        if (in.cover && hidden_under_nodes(in, m.centre_line, 0.5f * centreline_width + stroke_fringe)) continue;
        line.clear();
        for (std::size_t i = 1; i < m.centre_line.size(); ++i) {
            const auto s = project_segment(in.camera, m.centre_line[i - 1], m.centre_line[i], in.rect);
            if (!s) {
                flush_dashes(painter, line, colour);
                continue;
            }
            const ImVec2 a(s->first.x, s->first.y), b(s->second.x, s->second.y);
            if (!line.empty() && !same_screen_point(line.back(), a)) flush_dashes(painter, line, colour);
            if (line.empty()) line.push_back(a);
            line.push_back(b);
        }
        flush_dashes(painter, line, colour);
    }
}

void draw_release_markers(const Painter& painter, const LayersInput& in) {
    for (const SceneMember& m : layer_members(in)) {
        const core::Member* member = existing_member(in, m.member_id);
        if (!member) continue;
        const Color colour = highlight(in, SelectionKind::member, m.member_id).value_or(in.palette->frames);
        const core::EndReleases& r = member->releases;
        const bool truss = member->kind == core::MemberKind::truss;
        const EndFlags start = truss ? EndFlags{false, false, true}
                                     : EndFlags{r.start_axial, r.start_shear, r.start_moment};
        const EndFlags end = truss ? EndFlags{false, false, true} : EndFlags{r.end_axial, r.end_shear, r.end_moment};
        if (!(start.axial || start.shear || start.moment || end.axial || end.shear || end.moment)) continue;
        const double d = release_marker_distance(m.drawn_radius, in.diagonal, polyline_length(m.centre_line));
        const ReleaseAnchors anchors = release_marker_anchors(start, end, m.centre_line, d);
        for (std::size_t i = 0; i < anchors.count; ++i) {
            const ReleaseAnchor& a = anchors.items[i];
            const auto p = project_point(in.camera, a.point, in.rect);
            if (!p) continue;
            const ImVec2 at(p->x, p->y);
            const float reach = std::max(marker_square / 2.0f, marker_radius) + marker_stroke / 2.0f + stroke_fringe;
            if (in.cover && in.cover->hides(at.x - reach, at.y - reach - (a.flags.moment ? marker_lift : 0.0f),
                                            at.x + reach, at.y + reach))
                continue;
            if (a.flags.axial || a.flags.shear) {
                const ImVec2 c = a.flags.moment ? at - ImVec2(0.0f, marker_lift) : at;
                const ImVec2 half(marker_square / 2.0f, marker_square / 2.0f);
                painter.rect(c - half, c + half, 0.0f, in.palette->background, marker_stroke, colour);
            }
            if (a.flags.moment) {
                painter.disc(at, marker_radius, in.palette->background);
                painter.circle(at, marker_radius, marker_stroke, colour);
            }
        }
    }
}

// The node's dot as draw_nodes paints it: its highlight, else a plain dot unless one was painted
// in its pixel; what `plain` is given for each plain dot that is to be painted (false: leave it
// out).
namespace {

template <typename Plain>
void paint_node_dot(const Painter* painter, const LayersInput& in, core::Id id, Vec3 point, Plain&& plain) {
    const auto p = project_point(in.camera, point, in.rect);
    if (!p) return;
    const ImVec2 at(p->x, p->y);
    if (const auto lit = highlight(in, SelectionKind::node, id)) {
        if (!painter) return;
        painter->disc(at, node_halo, scaled(*lit, 0.14f));
        painter->disc(at, node_dot_lit, *lit);
    } else if ((!in.dot_marks || in.dot_marks->take(at)) && plain(ScreenPoint{at.x, at.y}) && painter) {
        painter->disc(at, node_dot, in.palette->nodes);
    }
}

void draw_layer_node_dot(const Painter& painter, const LayersInput& in, core::Id id, Vec3 point) {
    paint_node_dot(&painter, in, id, point, [](ScreenPoint) { return true; });
}

}  // namespace

void draw_nodes(const Painter& painter, const LayersInput& in) {
    if (in.only) {
        if (!in.only_node) return;
        if (const auto it = in.node_positions->find(*in.only_node); it != in.node_positions->end())
            draw_layer_node_dot(painter, in, it->first, it->second);
        return;
    }
    if (in.dot_marks) in.dot_marks->begin(ImVec2(in.rect.min_x, in.rect.min_y), ImVec2(in.rect.max_x, in.rect.max_y));
    NodeCover* cover = in.cover && in.cover->on() ? in.cover : nullptr;
    for (const auto& [id, point] : *in.node_positions)
        paint_node_dot(&painter, in, id, point, [&](ScreenPoint at) { return !cover || !cover->bury(at); });
    // The pixels of the dots left out, each painted whole by another dot: one flat rectangle a
    // row stretch, in the dots' colour, which painted over a dot changes nothing.
    if (cover) cover->for_each_filled_run([&](ScreenPoint min, ScreenPoint max) {
        painter.rect(ImVec2(min.x, min.y), ImVec2(max.x, max.y), 0.0f, in.palette->nodes);
    });
}

void cover_nodes(NodeCover& cover, const LayersInput& in, PixelGrid grid) {
    cover.begin(in.only || in.palette->nodes.a != 255 ? PixelGrid{} : grid, in.rect);
    if (!cover.on()) return;
    if (in.dot_marks) in.dot_marks->begin(ImVec2(in.rect.min_x, in.rect.min_y), ImVec2(in.rect.max_x, in.rect.max_y));
    for (const auto& [id, point] : *in.node_positions)
        paint_node_dot(nullptr, in, id, point, [&](ScreenPoint at) {
            cover.add_dot(at);
            return false;
        });
    // A highlighted node's halo is painted in node order over the dots before it, so what lies
    // under it is not left to the dots.
    for (const auto& [id, point] : *in.node_positions) {
        if (!highlight(in, SelectionKind::node, id)) continue;
        if (const auto p = project_point(in.camera, point, in.rect)) cover.clear_around({p->x, p->y}, node_halo + stroke_fringe);
    }
}

std::string member_label(const core::Model& model, const core::Member& member) {
    std::string text = core::member_name(member);
    if (const auto section = model.sections.find(member.section_id); section != model.sections.end())
        text += " · " + section->second.name;
    return text;
}

std::optional<LabelChip> member_label_chip(ImVec2 a, ImVec2 b, ImVec2 anchor, ImVec2 text, float clearance,
                                           bool carry) {
    const ImVec2 d = b - a;
    const float length = std::hypot(d.x, d.y);
    const ImVec2 half = text * 0.5f + label_padding;
    if (!std::isfinite(clearance) || !std::isfinite(anchor.x) || !std::isfinite(anchor.y)) return std::nullopt;
    const bool along = length > 0.0f && std::isfinite(length);
    if (carry && !(along && length >= member_label_carry * 2.0f * half.x)) return std::nullopt;
    const ImVec2 n = along ? member_label_side(d / length) : ImVec2(0.0f, -1.0f);
    // Far enough along n that the chip's nearest corner clears the member by `clearance`.
    const float reach = half.x * std::abs(n.x) + half.y * std::abs(n.y);
    const ImVec2 centre = anchor + n * (reach + std::max(clearance, 0.0f));
    return LabelChip{centre - half, centre + half, centre - text * 0.5f};
}

namespace {

// The chip lies whole inside the view and keeps label_gap clear of everything taken.
bool chip_has_room(const LabelChip& chip, const LayersInput& in) {
    if (chip.min.x < in.rect.min_x || chip.max.x > in.rect.max_x || chip.min.y < in.rect.min_y ||
        chip.max.y > in.rect.max_y)
        return false;
    for (const ViewRect& r : in.taken)
        if (chip.min.x < r.max_x + label_gap && r.min_x < chip.max.x + label_gap && chip.min.y < r.max_y + label_gap &&
            r.min_y < chip.max.y + label_gap)
            return false;
    return true;
}

}  // namespace

namespace {

struct PlacedLabel {
    LabelChip chip;
    const std::string* text;
    ImVec2 size;  // of the text
};

// Where the label of scene member `m` goes, with room in the view and clear of what is taken;
// `first`: it claims its room before the others, so its member need not carry it.
std::optional<PlacedLabel> place_label(const LayersInput& in, const CameraProjection& projection,
                                       const SceneMember& m, bool first, std::string& made) {
    const core::Member* member = existing_member(in, m.member_id);
    const std::size_t n = m.centre_line.size();
    if (!member || n < 2) return std::nullopt;
    const Vec3 anchor = n % 2 == 1 ? m.centre_line[n / 2] : 0.5 * (m.centre_line[n / 2 - 1] + m.centre_line[n / 2]);
    const auto p = projection.point(anchor);
    if (!p || p->x < in.rect.min_x || p->x > in.rect.max_x || p->y < in.rect.min_y || p->y > in.rect.max_y)
        return std::nullopt;
    // The member's chord on the screen, cut where it passes the eye in perspective.
    const auto chord = projection.segment(m.centre_line.front(), m.centre_line.back());
    if (!chord) return std::nullopt;
    const std::size_t i = static_cast<std::size_t>(&m - in.scene->members.data());
    const bool kept = in.labels.size() >= in.scene->members.size();
    if (!kept) made = member_label(*in.model, *member);
    const std::string& text = kept ? in.labels[i] : made;
    const ImVec2 size = text_extent(text, layer_label_size);
    // Points per metre at the anchor, for the member's own half width on the screen.
    const double scale = projection.perspective ? projection.scale * projection.distance / p->depth : projection.scale;
    const float clearance =
        std::max(static_cast<float>(m.drawn_radius * scale), 0.5f * centreline_width) + member_label_gap;
    const auto chip = member_label_chip(ImVec2(chord->first.x, chord->first.y), ImVec2(chord->second.x, chord->second.y),
                                        ImVec2(p->x, p->y), size, clearance, !first);
    // A chip the view's edge would cut is not drawn: it could not be read.
    if (!chip || !chip_has_room(*chip, in)) return std::nullopt;
    return PlacedLabel{*chip, &text, size};
}

}  // namespace

std::optional<LabelChip> first_label_chip(const LayersInput& in, const SceneMember& member) {
    std::string made;
    const auto placed = place_label(in, camera_projection(in.camera, in.rect), member, true, made);
    if (!placed) return std::nullopt;
    return placed->chip;
}

void draw_member_labels(const Painter& painter, const LayersInput& in) {
    LabelGrid local;
    LabelGrid& grid = in.label_grid ? *in.label_grid : local;
    grid.clear(chip_cell_width, chip_cell_height);
    std::string made;
    const CameraProjection projection = camera_projection(in.camera, in.rect);
    const std::span<const SceneMember> members = layer_members(in);
    // Each chip is entered grown by half the gap on every side, so that two entered keep it.
    const ImVec2 half_gap(label_gap / 2.0f, label_gap / 2.0f);
    // Two passes in place of a stable sort: the selected and hovered members' labels claim
    // their room first, the others follow in scene order.
    for (const bool first_pass : {true, false}) {
        for (const SceneMember& m : members) {
            const std::optional<Color> lit = highlight(in, SelectionKind::member, m.member_id);
            if ((lit.has_value() || in.label_first == m.member_id) != first_pass) continue;
            const auto placed = place_label(in, projection, m, first_pass, made);
            if (!placed || !grid.declutter_box(placed->chip.min - half_gap, placed->chip.max + half_gap)) continue;
            painter.rect(placed->chip.min, placed->chip.max, 3.0f, in.palette->label_background);
            if (!placed->text->empty())
                painter.text(placed->chip.text, placed->size, layer_label_size, FontFace::proportional,
                             lit.value_or(in.palette->labels), *placed->text);
            if (in.drawn_chips) in.drawn_chips->push_back(placed->chip);
        }
    }
}

}  // namespace quillbeam::gui
