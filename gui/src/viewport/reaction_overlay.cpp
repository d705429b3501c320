// The support reactions of the result overlay.

#include <cmath>

#include "gui/src/viewport/load_arrows.hpp"
#include "gui/src/viewport/reaction_row.hpp"
#include "gui/src/viewport/result_overlay.hpp"

namespace quillbeam::gui {
namespace {

constexpr double negligible_reaction_share = 1e-9;
constexpr float node_reach = 100.0f;  // px beyond the canvas within which a node's reactions show
constexpr float tip_gap = 22.0f;      // px between the node and the tip of an arrow pointing at it
constexpr float flipped_gap = 18.0f;  // px between the node and the tail of an arrow moved aside
constexpr float arrow_length = 42.0f;  // px
constexpr float blocked = 0.94f;       // cosine beyond which a member lies where an arrow would

// One force component: its value along a unit model direction.
struct Component {
    double value;
    double dx, dy;
};

// The component's arrow pointing at the node, or moved aside where a member runs where it
// would lie; none when the component is negligible.
void add_component(const ResultDrawContext& context, ReactionFigure& figure, const Component& component,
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
    const ImVec2 node = figure.node;
    LoadArrow arrow;
    if (behind && !ahead) {  // a member runs where the arrow would lie: point away from the far side
        arrow = {node + *u * flipped_gap, node + *u * (flipped_gap + arrow_length)};
    } else {
        arrow.tip = node - *u * tip_gap;
        arrow.tail = arrow.tip - *u * arrow_length;
    }
    // The label beyond the end away from the node.
    const ImVec2 near = behind && !ahead ? arrow.tail : arrow.tip, far = behind && !ahead ? arrow.tip : arrow.tail;
    figure.arrows[figure.arrow_count++] = {arrow, arrow_label_placement(far, near), std::abs(component.value)};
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
    ReactionRow row(pen, context.units, context.buffers->text);
    for (const auto& [node_id, reaction] : result.reactions) {
        const auto point = node_screen_point(*context.model, context.view, context.rect, node_id);
        if (!point || !near.contains(*point)) continue;
        member_directions_at_node(context, node_id, *point, members);

        ReactionFigure figure;
        figure.node = *point;
        const double rx = reaction.ux.value_or(0.0), ry = reaction.uy.value_or(0.0);
        const auto support = context.model->supports.find(node_id);
        const double angle = support == context.model->supports.end() ? 0.0 : support->second.angle;
        if (angle != 0.0 && std::isfinite(angle)) {
            const double c = std::cos(angle), s = std::sin(angle);
            add_component(context, figure, {rx * c + ry * s, c, s}, members);
            add_component(context, figure, {ry * c - rx * s, -s, c}, members);
        } else {
            if (reaction.ux) add_component(context, figure, {*reaction.ux, 1.0, 0.0}, members);
            if (reaction.uy) add_component(context, figure, {*reaction.uy, 0.0, 1.0}, members);
        }
        figure.moment = reaction.rz && std::isfinite(*reaction.rz) && std::abs(*reaction.rz) > moment_zero;
        figure.mz = figure.moment ? *reaction.rz : 0.0;
        if (figure.arrow_count == 0 && !figure.moment) continue;
        row.add(figure);
        if (!context.packed) row.flush();
    }
}

}  // namespace quillbeam::gui
