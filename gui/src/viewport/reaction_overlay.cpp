// The support reactions of the result overlay.

#include <cmath>

#include "gui/src/viewport/load_arrows.hpp"
#include "gui/src/viewport/result_overlay.hpp"

namespace quillbeam::gui {
namespace {

constexpr double negligible_reaction_share = 1e-9;
constexpr float node_reach = 100.0f;  // px beyond the canvas within which a node's reactions show
constexpr float tip_gap = 22.0f;      // px between the node and the tip of an arrow pointing at it
constexpr float flipped_gap = 18.0f;  // px between the node and the tail of an arrow moved aside
constexpr float arrow_length = 42.0f;  // px
constexpr float blocked = 0.94f;       // cosine beyond which a member lies where an arrow would
const ImVec2 moment_label_offset(-22.0f, 18.0f);  // px from the node, the label's right-top corner

// One force component: its value along a unit model direction.
struct Component {
    double value;
    double dx, dy;
};

void draw_component(const ResultDrawContext& context, const CanvasPen& pen, ImVec2 node, const Component& component,
                    std::span<const ImVec2> members) {
    const double force_zero = negligible_reaction_share * context.refs.force_ref;
    if (!std::isfinite(component.value) || !(std::abs(component.value) > force_zero)) return;
    const auto u = screen_direction(component.value * component.dx, component.value * component.dy);
    if (!u) return;
    bool behind = false, ahead = false;
    for (const ImVec2& m : members) {
        const float along = m.x * u->x + m.y * u->y;
        behind = behind || along < -blocked;
        ahead = ahead || along > blocked;
    }
    ImVec2 near, far;
    if (behind && !ahead) {  // a member runs where the arrow would lie: point away from the far side
        near = node + *u * flipped_gap;
        far = node + *u * (flipped_gap + arrow_length);
        draw_arrow(pen, near, far);
    } else {
        near = node - *u * tip_gap;
        far = near - *u * arrow_length;
        draw_arrow(pen, far, near);
    }
    std::string& text = context.buffers->text;
    text.clear();
    core::append_quantity(text, std::abs(component.value), context.units.force, 2);
    const LabelSpot spot = arrow_label_placement(far, near);
    draw_anchored_text(pen, spot.at.x, spot.at.y, spot.anchor, text);
}

}  // namespace

void NodeMembers::update(const core::Model& given) {
    if (model == &given && revision == given.revision && members == given.members.size() &&
        nodes == given.nodes.size())
        return;
    model = &given;
    revision = given.revision;
    members = given.members.size();
    nodes = given.nodes.size();
    pairs.clear();
    for (const auto& [id, member] : given.members) {
        pairs.emplace_back(member.start_node, id);
        if (member.end_node != member.start_node) pairs.emplace_back(member.end_node, id);
    }
    std::sort(pairs.begin(), pairs.end());
}

void member_directions_at_node(const ResultDrawContext& context, core::Id node, ImVec2 point,
                               std::vector<ImVec2>& out) {
    out.clear();
    context.buffers->node_members.update(*context.model);
    context.buffers->node_members.for_each(node, [&](core::Id member) {
        if (const auto d = member_direction_from_node(*context.model, context.view, context.rect, member, node, point))
            out.push_back(*d);
    });
}

void draw_reactions(const ResultDrawContext& context, const analysis::CaseResult& result) {
    const CanvasPen pen{context.painter, context.palette.reactions, context.palette.label_background};
    const CanvasRect near = context.rect.grown(node_reach);
    const double moment_zero = negligible_reaction_share * context.refs.moment_ref;
    std::vector<ImVec2>& members = context.buffers->directions;
    for (const auto& [node_id, reaction] : result.reactions) {
        const auto point = node_screen_point(*context.model, context.view, context.rect, node_id);
        if (!point || !near.contains(*point)) continue;
        member_directions_at_node(context, node_id, *point, members);

        const double rx = reaction.ux.value_or(0.0), ry = reaction.uy.value_or(0.0);
        const auto support = context.model->supports.find(node_id);
        const double angle = support == context.model->supports.end() ? 0.0 : support->second.angle;
        if (angle != 0.0 && std::isfinite(angle)) {
            const double c = std::cos(angle), s = std::sin(angle);
            draw_component(context, pen, *point, {rx * c + ry * s, c, s}, members);
            draw_component(context, pen, *point, {ry * c - rx * s, -s, c}, members);
        } else {
            if (reaction.ux) draw_component(context, pen, *point, {*reaction.ux, 1.0, 0.0}, members);
            if (reaction.uy) draw_component(context, pen, *point, {*reaction.uy, 0.0, 1.0}, members);
        }

        if (reaction.rz && std::isfinite(*reaction.rz) && std::abs(*reaction.rz) > moment_zero) {
            draw_moment_symbol(pen, *point, *reaction.rz > 0.0);
            std::string& text = context.buffers->text;
            text.clear();
            core::append_quantity(text, std::abs(*reaction.rz), context.units.moment, 2);
            const ImVec2 at = *point + moment_label_offset;
            draw_anchored_text(pen, at.x, at.y, anchor_right_top, text);
        }
    }
}

}  // namespace quillbeam::gui
