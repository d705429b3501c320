/*
 * Draws one row that shows the support the selected nodes have in common and lets the user give
 * them all another. The ids are first cut down to nodes that the model has, then each node's
 * support is compared with the first one's, and the result decides both the combo's text and the
 * marked option. A pick travels back as an optional within an optional: the outer one says whether
 * something was clicked, the inner one is the new support or, when empty, the removal of supports.
 */
#include "gui/src/panels/bulk_node_support.hpp"

#include <imgui.h>

#include <bit>
#include <string>

#include "gui/src/foundation/i18n/mod.hpp"
#include "gui/src/state/object_labels.hpp"
#include "gui/src/tools/support_edits.hpp"
#include "gui/src/widgets/choices.hpp"
#include "gui/src/widgets/rows.hpp"

namespace quillbeam::gui {
namespace {

constexpr float bulk_support_combo_min_width = 140.0f;  // px

// Unlike `==`, this tells 0 from −0 and finds a NaN equal to an identical NaN.
bool same_bits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

core::Support restraints(bool ux, bool uy, bool rz) {
    core::Support support;
    support.ux = ux;
    support.uy = uy;
    support.rz = rz;
    return support;
}

// Supports are stored under the id of their node. The pointer leads into the model, so it must not
// be kept past a change to the supports.
const core::Support* support_of(const core::Model& model, core::Id node) {
    const auto found = model.supports.find(node);
    return found == model.supports.end() ? nullptr : &found->second;
}

// The row's combo; the chosen option, when one was clicked in this frame.
std::optional<std::optional<core::Support>> bulk_support_list(const CommonSupport& common) {
    std::optional<std::optional<core::Support>> chosen;
    if (!combo_box("bulk_support", common_support_text(common))) return chosen;
    int index = 0;
    for (const auto& option : bulk_support_options()) {
        ImGui::PushID(index++);
        // Assigning an empty option still fills `chosen`, with an empty support inside, so "no
        // support" is not mistaken for "nothing clicked".
        if (combo_entry(bulk_support_option_label(option), bulk_option_marked(common, option))) chosen = option;
        ImGui::PopID();
    }
    ImGui::EndCombo();
    return chosen;
}

std::optional<std::optional<core::Support>> bulk_support_row(const CommonSupport& common, std::size_t count) {
    const std::string heading = translate_args("inspector-bulk-nodes", {{"count", static_cast<std::int64_t>(count)}});
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(heading.c_str());
    // The combo beside the text while it keeps a useful width, else under it.
    WrapRow row;
    row.next(0.0f);
    row.next(bulk_support_combo_min_width);
    return bulk_support_list(common);
}

}  // namespace

std::vector<core::Id> existing_nodes(const core::Model& model, std::span<const core::Id> node_ids) {
    std::vector<core::Id> existing;
    for (const core::Id id : node_ids)
        if (model.nodes.contains(id)) existing.push_back(id);
    return existing;
}

bool same_support_bits(const core::Support& a, const core::Support& b) {
    return a.ux == b.ux && a.uy == b.uy && a.rz == b.rz && same_bits(a.springs.kx, b.springs.kx) &&
           same_bits(a.springs.ky, b.springs.ky) && same_bits(a.springs.krz, b.springs.krz) &&
           same_bits(a.angle, b.angle);
}

CommonSupport common_support(const core::Model& model, std::span<const core::Id> node_ids) {
    // Also guards `front()` below, which needs at least one id.
    if (node_ids.empty()) return {};
    const core::Support* first = support_of(model, node_ids.front());
    // Comparing with the first node is enough, because equality by bits carries over from node to
    // node. One node with a support and one without already make the selection mixed, whichever
    // comes first.
    for (const core::Id id : node_ids.subspan(1)) {
        const core::Support* other = support_of(model, id);
        if (!first && other) return {};
        if (first && (!other || !same_support_bits(*first, *other))) return {};
    }
    if (!first) return {CommonSupport::Kind::none, {}};
    return {CommonSupport::Kind::shared, *first};
}

const std::array<std::optional<core::Support>, 5>& bulk_support_options() {
    // The order here is the order of the list, and the position also serves as the widget ID in
    // the combo.
    static const std::array<std::optional<core::Support>, 5> options{
        std::nullopt, restraints(true, true, true), restraints(true, true, false), restraints(false, true, false),
        restraints(true, false, false)};
    return options;
}

std::string bulk_support_option_label(const std::optional<core::Support>& option) {
    return option ? support_kind_label(*option) : translate("inspector-support-none");
}

std::string common_support_text(const CommonSupport& common) {
    switch (common.kind) {
        case CommonSupport::Kind::mixed: return translate("inspector-mixed");
        case CommonSupport::Kind::none: return translate("inspector-support-none");
        case CommonSupport::Kind::shared: return support_kind_label(common.support);
    }
    return {};
}

bool bulk_option_marked(const CommonSupport& common, const std::optional<core::Support>& option) {
    switch (common.kind) {
        case CommonSupport::Kind::mixed: return false;
        case CommonSupport::Kind::none: return !option;
        // A shared support with springs or an angle matches no option, so nothing is marked
        // although the combo's text still names its kind.
        case CommonSupport::Kind::shared: return option && same_support_bits(common.support, *option);
    }
    return false;
}

std::size_t bulk_node_support(core::Model& model, std::span<const core::Id> node_ids) {
    // Done before the comparison because `common_support` cannot tell a missing node from one
    // without a support: a deleted node next to a fixed one would make the row read as mixed.
    const std::vector<core::Id> nodes = existing_nodes(model, node_ids);
    if (nodes.empty()) return 0;
    const auto chosen = bulk_support_row(common_support(model, nodes), nodes.size());
    if (!chosen) return 0;
    // The inner optional may be empty here, which asks for the supports to be removed.
    return set_node_support(model, nodes, *chosen);
}

}  // namespace quillbeam::gui
