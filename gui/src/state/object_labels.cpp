/*
 * Turns model objects, errors and supports into translated text by choosing a message id and
 * filling in its arguments. Object labels are translated first and then inserted into the error
 * sentences, so both use the same wording. Support labels are built up in stages: a base word,
 * then springs, then the angle. The last function yields a position instead of text.
 */
#include "gui/src/state/object_labels.hpp"

#include <cmath>
#include <string_view>

#include "core/src/overloaded.hpp"
#include "core/src/units/number_text.hpp"
#include "gui/src/foundation/i18n/mod.hpp"

namespace quillbeam::gui {
namespace {

// A new entity kind needs a case here; the return after the switch only covers values outside the
// listed ones, which would be labelled as nodes.
const char* entity_message(core::EntityKind kind) {
    switch (kind) {
        case core::EntityKind::node: return "entity-node";
        case core::EntityKind::member: return "entity-member";
        case core::EntityKind::material: return "entity-material";
        case core::EntityKind::section: return "entity-section";
        case core::EntityKind::member_profile: return "entity-member-profile";
        case core::EntityKind::support: return "entity-support";
        case core::EntityKind::load_case: return "entity-load-case";
        case core::EntityKind::nodal_load: return "entity-nodal-load";
        case core::EntityKind::member_load: return "entity-member-load";
        case core::EntityKind::load_combination: return "entity-load-combination";
    }
    return "entity-node";
}

std::string entity_message_text(const char* id, const core::Entity& entity) {
    return translate_args(id, {{"entity", entity_label(entity)}});
}

// The restraint words of the support's rigid flags, or "free" without any.
std::string restraint_words(const core::Support& support) {
    return restrained_directions_text(support.ux, support.uy, support.rz);
}

}  // namespace

std::string entity_label(core::EntityKind kind, core::Id id) {
    return translate_args(entity_message(kind), {{"id", std::to_string(id)}});
}

std::string model_error_text(const core::ModelError& error) {
    return std::visit(
        core::Overloaded{
            [](const core::model_error::Duplicate& e) { return entity_message_text("model-err-duplicate", e.entity); },
            [](const core::model_error::NotFound& e) { return entity_message_text("model-err-not-found", e.entity); },
            [](const core::model_error::InUse& e) {
                return translate_args("model-err-in-use",
                                      {{"entity", entity_label(e.entity)}, {"used_by", entity_label(e.used_by)}});
            },
            [](const core::model_error::Degenerate& e) {
                // This message takes the bare member id, not a finished label, so its translation
                // has to supply the word for the member itself.
                return translate_args("model-err-degenerate", {{"id", std::to_string(e.member_id)}});
            },
            [](const core::model_error::InvalidId& e) {
                return entity_message_text("model-err-invalid-id", e.entity);
            },
        },
        error);
}

std::string restrained_directions_text(bool ux, bool uy, bool rz) {
    std::string text;
    // The blank is added only once something precedes it, so ux and rz held gives "ux rz" with no
    // stray space.
    const auto add = [&](bool held, const char* name) {
        if (!held) return;
        if (!text.empty()) text += ' ';
        text += name;
    };
    add(ux, "ux");
    add(uy, "uy");
    add(rz, "rz");
    if (text.empty()) return translate("canvas-support-free");
    return text;
}

std::string support_kind_label(const core::Support& support) {
    const bool springs = core::has_springs(support);
    std::string text;
    // Springs without a rigid direction get their own word. With neither, the chain below ends in
    // the custom label, whose restraint words then read as free.
    if (core::support_restraint_count(support) == 0 && springs) {
        text = translate("tree-support-elastic");
    } else {
        // The named kinds need an exact pattern of flags: uy alone is roller X, but uy with rz
        // falls through to the custom label.
        if (support.ux && support.uy && support.rz)
            text = translate("tree-support-fixed");
        else if (support.ux && support.uy && !support.rz)
            text = translate("tree-support-pinned");
        else if (support.uy && !support.ux && !support.rz)
            text = translate("tree-support-roller-x");
        else if (support.ux && !support.uy && !support.rz)
            text = translate("tree-support-roller-y");
        else
            text = translate_args("tree-support-custom", {{"restraints", restraint_words(support)}});
        // The finished base is passed as an argument, so each language can place the spring
        // wording around it.
        if (springs) text = translate_args("tree-support-with-springs", {{"base", text}});
    }
    // The finite test is needed because a NaN also compares unequal to zero and would be printed.
    // The angle is stored in radians: about 0.5236 shows as 30.
    if (std::isfinite(support.angle) && support.angle != 0.0) {
        text += " (";
        // Whole degrees; a tiny angle still says "(0°)", and never "-0°".
        text += core::fixed_text(support.angle * core::degrees_per_radian, 0);
        text += "\u00b0)";
    }
    return text;
}

std::optional<core::Vec2> selection_item_point(const core::Model& model, SelectionKind kind, core::Id id) {
    // Any kind other than member is looked up as a node. A member from (0, 0) to (4, 2) gives (2,
    // 1).
    if (kind == SelectionKind::member) {
        const auto ends = core::member_end_points(model, id);
        if (!ends) return std::nullopt;
        return core::Vec2{(ends->start.x + ends->end.x) / 2.0, (ends->start.y + ends->end.y) / 2.0};
    }
    const auto node = core::node_by_id(model, id);
    if (!node) return std::nullopt;
    return core::Vec2{node->get().x, node->get().y};
}

}  // namespace quillbeam::gui
