#include "gui/src/viewport/canvas_reaches.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/src/model/queries.hpp"
#include "core/src/units/mod.hpp"
#include "gui/src/viewport/dimensions.hpp"
#include "gui/src/viewport/labels.hpp"
#include "gui/src/viewport/member_loads.hpp"
#include "gui/src/viewport/nodal_loads.hpp"
#include "gui/src/viewport/picture_store.hpp"
#include "gui/src/viewport/result_overlay.hpp"
#include "gui/src/viewport/supports.hpp"
#include "report/src/svg/reference_magnitudes.hpp"

namespace quillbeam::gui {
namespace {

constexpr float label_size = 11.0f;          // px, the name chips' and the dimensions' texts
constexpr float chip_margin = 1.5f;          // px a chip grows around its text
constexpr float support_label_size = 10.0f;  // px
const ImVec2 support_label_offset{10.0f, 7.0f};  // px below-right of the node
constexpr float member_label_offset = 10.0f;     // px from a member's middle
// The caption chip: 12 px text 8 px below the canvas's top, 4 px of chip below it, and 3 px
// of room under the chip.
constexpr float caption_font_size = 12.0f;
constexpr float caption_top = 8.0f, caption_pad = 4.0f, caption_gap = 3.0f;
// The dimension chains: the first x chain 92 px below the lowest node, the first y chain 60 px
// left of the leftmost one, 22 px further per chain; ticks 5 px to either side of a chain (and
// their stroke), a y chain's texts 3 px left of it.
constexpr float x_chain_gap = 92.0f, y_chain_gap = 60.0f, dimension_chain_step = 22.0f;
constexpr float dimension_tick = 5.5f, text_gap = 3.0f;
// A member laid out on its own for its loads: this long on screen, px, and drawn about the
// middle of a rectangle that holds any figure.
constexpr float probe_member_length = 8.0f;
constexpr float probe_room = 1.0e4f;
constexpr float probe_arm = 1000.0f;  // px from a node to its nearest neighbour when its reactions are laid out

const CanvasRect probe_rect{ImVec2(-probe_room, -probe_room), ImVec2(probe_room, probe_room)};
constexpr Color probe_color = rgb(0, 0, 0);

ScreenReach reach_of(core::Vec2 at, const ImRect& box) { return {at, box.Min, box.Max}; }

ImRect chip_around(ImVec2 centre, ImVec2 extent) {
    const ImVec2 half(extent.x * 0.5f + chip_margin, extent.y * 0.5f + chip_margin);
    return {centre - half, centre + half};
}

bool finite_node(const core::Node& node) { return std::isfinite(node.x) && std::isfinite(node.y); }

// Shapes painted into a list of their own, kept only as a record, for their bounds.
class Probe {
public:
    Painter begin() {
        record_.clear();
        return Painter{&list_.begin(probe_rect.min, probe_rect.max), &record_};
    }
    CanvasPen pen() { return {begin(), probe_color, probe_color}; }
    bool empty() const { return record_.empty(); }
    ImRect bounds() const { return visual_bounds(record_); }
    ~Probe() { list_.release(); }

private:
    PictureList list_;
    std::vector<Shape> record_;
};

void add_name_chips(std::vector<ScreenReach>& out, const core::Model& model, const CanvasState& state) {
    std::string text;
    if (state.show_node_labels)
        for (const auto& [id, node] : model.nodes) {
            if (!finite_node(node)) continue;
            const ImVec2 extent = text_extent(node_label_text(node, text), label_size);
            out.push_back(reach_of({node.x, node.y}, chip_around(node_label_anchor(ImVec2(0.0f, 0.0f)), extent)));
        }
    if (!state.show_member_labels) return;
    for (const auto& [id, member] : model.members) {
        const auto a = model.nodes.find(member.start_node), b = model.nodes.find(member.end_node);
        if (a == model.nodes.end() || b == model.nodes.end() || !finite_node(a->second) || !finite_node(b->second))
            continue;
        // The member's direction on screen is the same at every scale.
        const double dx = b->second.x - a->second.x, dy = b->second.y - a->second.y, length = std::hypot(dx, dy);
        if (!(length > 0.0) || !std::isfinite(length)) continue;
        const ImVec2 u(static_cast<float>(dx / length), static_cast<float>(-dy / length));
        const ImVec2 anchor = member_label_side(u) * member_label_offset;
        const ImVec2 extent = text_extent(member_label_text(member, text), label_size);
        out.push_back(reach_of({a->second.x * 0.5 + b->second.x * 0.5, a->second.y * 0.5 + b->second.y * 0.5},
                               chip_around(anchor, extent)));
    }
}

void add_support_reaches(std::vector<ScreenReach>& out, const core::Model& model) {
    std::vector<Shape> shapes;
    for (const auto& [node_id, support] : model.supports) {
        const auto node = model.nodes.find(node_id);
        if (node == model.nodes.end() || !finite_node(node->second)) continue;
        shapes.clear();
        add_support_shapes(shapes, support, ImVec2(0.0f, 0.0f), probe_color);
        ImRect box = shapes.empty() ? ImRect(ImVec2(0.0f, 0.0f), ImVec2(0.0f, 0.0f)) : visual_bounds(shapes);
        if (const auto glyph = support_glyph(support))
            if (const auto label = support_dof_label(*glyph))
                box.Add(ImRect(support_label_offset,
                               support_label_offset + text_extent(*label, support_label_size)));
        out.push_back(reach_of({node->second.x, node->second.y}, box));
    }
}

// The chains below the lowest node and left of the leftmost, as far as their last chain with
// its ticks and texts, taken at the corners of the nodes' box.
void add_dimensions(std::vector<ScreenReach>& out, const core::Model& model) {
    const auto box = core::finite_node_bounds(model);
    if (!box) return;
    std::vector<double> xs, ys;
    for (const auto& [id, node] : model.nodes) {
        if (std::isfinite(node.x)) xs.push_back(node.x);
        if (std::isfinite(node.y)) ys.push_back(node.y);
    }
    distinct_sorted(xs);
    distinct_sorted(ys);
    const std::size_t x_chains = dimension_chains(xs.size()).size(), y_chains = dimension_chains(ys.size()).size();
    const float text_height = text_extent("0", label_size).y;
    if (x_chains > 0) {
        const float depth = x_chain_gap + dimension_chain_step * static_cast<float>(x_chains - 1) + dimension_tick;
        for (const double x : {box->min_x, box->max_x})
            out.push_back({{x, box->min_y}, ImVec2(-dimension_tick, 0.0f), ImVec2(dimension_tick, depth)});
    }
    if (y_chains > 0) {
        const float last = y_chain_gap + dimension_chain_step * static_cast<float>(y_chains - 1);
        const float width = last + std::max(dimension_tick, text_gap + text_height + chip_margin);
        for (const double y : {box->min_y, box->max_y})
            out.push_back({{box->min_x, y}, ImVec2(-width, -dimension_tick), ImVec2(0.0f, dimension_tick)});
    }
}

// Each node's reactions laid out by the overlay's own painter, alone, at a scale that sets its
// members' far ends well apart from it (their directions decide where the arrows lie).
void add_reactions(std::vector<ScreenReach>& out, const core::Model& model, const CanvasContext& context,
                   Probe& probe) {
    const auto* shown = context.results ? std::get_if<result_overlay_kind::Static>(context.results) : nullptr;
    if (!shown || !shown->result || !shown->view.show_reactions) return;
    const analysis::CaseResult& result = *shown->result;
    std::map<core::Id, double> shortest;  // m, of the members at each node with reactions
    for (const auto& [id, member] : model.members) {
        const auto a = model.nodes.find(member.start_node), b = model.nodes.find(member.end_node);
        if (a == model.nodes.end() || b == model.nodes.end()) continue;
        const double length = std::hypot(b->second.x - a->second.x, b->second.y - a->second.y);
        if (!(length > 0.0) || !std::isfinite(length)) continue;
        for (const core::Id node : {member.start_node, member.end_node})
            if (result.reactions.contains(node)) {
                auto [at, added] = shortest.emplace(node, length);
                if (!added) at->second = std::min(at->second, length);
            }
    }
    ResultOverlayBuffers buffers;
    analysis::CaseResult one;
    const report::ReferenceMagnitudes refs = report::result_reference_magnitudes(result);
    const core::DisplayUnits& units = shown->units ? *shown->units : context.units;
    for (const auto& [node_id, reaction] : result.reactions) {
        const auto node = model.nodes.find(node_id);
        if (node == model.nodes.end() || !finite_node(node->second)) continue;
        const auto arm = shortest.find(node_id);
        const CanvasView view{node->second.x, node->second.y, arm == shortest.end() ? 1.0 : probe_arm / arm->second};
        one.reactions.clear();
        one.reactions.insert_or_assign(node_id, reaction);
        ResultDrawContext draw{probe.begin(), &model, view, probe_rect, {}, units, refs, &buffers, nullptr, false};
        draw.palette.reactions = probe_color;
        draw.palette.label_background = probe_color;
        draw_reactions(draw, one);
        if (!probe.empty()) out.push_back(reach_of({node->second.x, node->second.y}, probe.bounds()));
    }
}

// The boxes of the member loads laid out last: a figure is the same wherever the member lies,
// so the loads of alike members (the beams of a grid) are laid out once.
class MemberLoadBoxes {
public:
    // The box of the load on a member from its start node along (dx, dy) m; none where nothing
    // is drawn.
    std::optional<ImRect> box(const core::Model& model, const core::MemberLoad& load, std::uint32_t stack,
                              const core::Node& start, double dx, double dy, const core::DisplayUnits& units,
                              Probe& probe) {
        for (const Entry& e : entries_)
            if (e.stack == stack && e.dx == dx && e.dy == dy && e.axes == load.coordinate_system && e.kind == load.kind)
                return e.box;
        const double length = std::hypot(dx, dy);
        const CanvasView view{start.x + dx * 0.5, start.y + dy * 0.5, probe_member_length / length};
        draw_member_load(probe.pen(), model, view, probe_rect, load, stack, units);
        const std::optional<ImRect> drawn = probe.empty() ? std::nullopt : std::optional<ImRect>(probe.bounds());
        if (entries_.size() == kept) entries_.erase(entries_.begin());
        entries_.push_back({load.kind, load.coordinate_system, stack, dx, dy, drawn});
        return drawn;
    }

private:
    static constexpr std::size_t kept = 16;
    struct Entry {
        core::MemberLoadKind kind;
        core::CoordinateSystem axes;
        std::uint32_t stack;
        double dx, dy;
        std::optional<ImRect> box;
    };
    std::vector<Entry> entries_;
};

// A member load laid out by the load painter on the member drawn short about the middle of
// the probe, its figure taken at both ends of the member.
void add_member_load_reach(std::vector<ScreenReach>& out, const core::Model& model, const core::MemberLoad& load,
                           std::uint32_t stack, const core::DisplayUnits& units, MemberLoadBoxes& boxes,
                           Probe& probe) {
    const auto member = model.members.find(load.member_id);
    if (member == model.members.end()) return;
    const auto a = model.nodes.find(member->second.start_node), b = model.nodes.find(member->second.end_node);
    if (a == model.nodes.end() || b == model.nodes.end() || !finite_node(a->second) || !finite_node(b->second)) return;
    const double dx = b->second.x - a->second.x, dy = b->second.y - a->second.y, length = std::hypot(dx, dy);
    if (!(length > 0.0) || !std::isfinite(length)) return;
    const auto box = boxes.box(model, load, stack, a->second, dx, dy, units, probe);
    if (!box) return;
    out.push_back(reach_of({a->second.x, a->second.y}, *box));
    out.push_back(reach_of({b->second.x, b->second.y}, *box));
}

void add_loads(std::vector<ScreenReach>& out, const core::Model& model, const CanvasContext& context, Probe& probe) {
    const core::LoadCase* load_case = context.load_case;
    if (!load_case) return;
    // The stacking of loads on one member, as the case's drawing counts them.
    std::map<core::Id, std::uint32_t> distributed, thermal;
    MemberLoadBoxes boxes;
    for (const auto& [id, load] : model.member_loads) {
        if (load.load_case_id != load_case->id) continue;
        std::uint32_t stack = 0;
        switch (stack_family(load.kind)) {
            case StackFamily::distributed: stack = distributed[load.member_id]++; break;
            case StackFamily::thermal: stack = thermal[load.member_id]++; break;
            case StackFamily::point: break;
        }
        add_member_load_reach(out, model, load, stack, context.units, boxes, probe);
    }
    if (load_case->include_self_weight)
        for (const SelfWeightLoad& weight : self_weight_loads(model, load_case->gravity)) {
            const auto counted = distributed.find(weight.member_id);
            const core::MemberLoad load{0, load_case->id, weight.member_id, core::CoordinateSystem::global,
                                        core::UniformLoad{weight.qx, weight.qy}};
            add_member_load_reach(out, model, load, counted == distributed.end() ? 0 : counted->second, context.units,
                                  boxes, probe);
        }
    for (const auto& [id, load] : model.nodal_loads) {
        if (load.load_case_id != load_case->id) continue;
        const auto node = model.nodes.find(load.node_id);
        if (node == model.nodes.end() || !finite_node(node->second)) continue;
        draw_nodal_load(probe.pen(), ImVec2(0.0f, 0.0f), load, context.units, context.nodal_load_display);
        if (!probe.empty()) out.push_back(reach_of({node->second.x, node->second.y}, probe.bounds()));
    }
}

// The reaches at one model point as one, the union of their boxes (a node's chip, support,
// loads and reactions), so that the solve walks each point once.
void merge_alike(std::vector<ScreenReach>& reaches) {
    std::sort(reaches.begin(), reaches.end(), [](const ScreenReach& a, const ScreenReach& b) {
        return a.at.x < b.at.x || (a.at.x == b.at.x && a.at.y < b.at.y);
    });
    std::size_t kept = 0;
    for (const ScreenReach& r : reaches) {
        if (kept > 0 && reaches[kept - 1].at.x == r.at.x && reaches[kept - 1].at.y == r.at.y) {
            ScreenReach& into = reaches[kept - 1];
            into.min = ImVec2(std::min(into.min.x, r.min.x), std::min(into.min.y, r.min.y));
            into.max = ImVec2(std::max(into.max.x, r.max.x), std::max(into.max.y, r.max.y));
        } else {
            reaches[kept++] = r;
        }
    }
    reaches.resize(kept);
}

}  // namespace

void collect_canvas_reaches(std::vector<ScreenReach>& out, const core::Model& model, const CanvasState& state,
                            const CanvasContext& context) {
    Probe probe;
    add_name_chips(out, model, state);
    add_support_reaches(out, model);
    if (state.show_dimensions) add_dimensions(out, model);
    add_reactions(out, model, context, probe);
    add_loads(out, model, context, probe);
}

void fit_canvas(CanvasState& state, const core::Model& model, const CanvasContext& context, const CanvasRect& rect,
                std::string_view caption, const core::Bounds& empty_box) {
    const auto box = core::finite_node_bounds(model);
    const float margin = fit_margin(rect);
    fit_rect(state.view, box.value_or(empty_box), rect, margin);
    if (!box) return;
    std::vector<ScreenReach> reaches;
    collect_canvas_reaches(reaches, model, state, context);
    // What is drawn stays below the caption chip, which is painted over it.
    const float wrap = std::max(rect.width() - 20.0f, 40.0f);
    const float caption_height =
        text_extent(caption.empty() ? std::string_view("0") : caption, caption_font_size, FontFace::proportional, wrap).y;
    const float below_caption = caption_top + caption_height + caption_pad + caption_gap;
    for (ScreenReach& r : reaches) r.min.y -= below_caption;
    merge_alike(reaches);
    if (reaches_inside(state.view, reaches, rect)) return;  // the margin gives room enough
    // The margin as before: the box, at least 1 m across per axis, with `margin` px around it.
    const double half_x = std::max(box->max_x * 0.5 - box->min_x * 0.5, 0.5);
    const double half_y = std::max(box->max_y * 0.5 - box->min_y * 0.5, 0.5);
    const double mid_x = box->min_x * 0.5 + box->max_x * 0.5, mid_y = box->min_y * 0.5 + box->max_y * 0.5;
    for (const double x : {mid_x - half_x, mid_x + half_x})
        for (const double y : {mid_y - half_y, mid_y + half_y})
            reaches.push_back({{x, y}, ImVec2(-margin, -margin), ImVec2(margin, margin)});
    // The margin's own constraints are among the reaches, so the fit never comes out larger
    // than the margin's scale; bounding it so also holds where the box is too far out for its
    // 1 m extent to survive in double precision (a lone node at 1e300 m).
    fit_reaches(state.view, reaches, rect, state.view.scale);
}

}  // namespace quillbeam::gui
