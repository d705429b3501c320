#include "gui/src/tree/project_tree.hpp"

#include <imgui.h>
#include <imgui_internal.h>

#include <cstdint>
#include <string>

#include "gui/src/foundation/i18n/cached.hpp"
#include "gui/src/foundation/i18n/mod.hpp"
#include "gui/src/foundation/icons/icon.hpp"
#include "gui/src/panels/row_cache.hpp"
#include "gui/src/tree/load_cases_section.hpp"
#include "gui/src/tree/load_lists.hpp"
#include "gui/src/tree/tree_lists.hpp"
#include "gui/src/tree/tree_section.hpp"
#include "gui/src/widgets/text_styles.hpp"

namespace quillbeam::gui {
namespace {

// A section whose body is drawn only while it is open. Bodies that are trees of their own
// (none here) would push; these are flat lists.
template <typename Body>
void section(const char* key, Icon icon, const char* title, std::size_t count, std::optional<bool> default_open,
             Body&& body) {
    if (icon_label(key, icon, translate_cached(title), count, default_open)) body();
}

// True in the first frame the tree shows the document of `generation`; the toolkit's memory
// of the panel holds the generation last shown (plus one: nothing held means none yet).
bool new_document_shown(std::uint64_t generation) {
    ImGuiStorage* storage = ImGui::GetStateStorage();
    const ImGuiID key = ImGui::GetID("tree_document");
    const auto held = reinterpret_cast<std::uintptr_t>(storage->GetVoidPtr(key));
    const auto now = static_cast<std::uintptr_t>(generation) + 1;
    if (held == now) return false;
    storage->SetVoidPtr(key, reinterpret_cast<void*>(now));
    return true;
}

}  // namespace

void project_tree_panel(TreeContext& context) {
    const core::Model& model = context.model;
    strong_text(translate_cached("tree-title"));
    ImGui::Separator();
    strong_text(tree_row_cache(row_cache_key(context.generation, model, context.units))
                    .icon_caption(Icon::folder_open, context.project_name));
    // Another document starts at the top of its tree, not where the last one was scrolled to.
    if (new_document_shown(context.generation)) ImGui::SetNextWindowScroll(ImVec2(-1.0f, 0.0f));
    if (!ImGui::BeginChild("tree_scroll", ImVec2(0.0f, 0.0f), false, ImGuiWindowFlags_AlwaysVerticalScrollbar)) {
        ImGui::EndChild();
        return;
    }
    // Nodes and members start closed whatever their count; load cases and combinations open.
    section("Nodes", Icon::circle_dot, "tree-nodes", model.nodes.size(), false, [&] { node_list(context); });
    section("Members", Icon::spline, "tree-members", model.members.size(), false, [&] { member_list(context); });
    section("Materials", Icon::layers, "tree-materials", model.materials.size(), std::nullopt,
            [&] { material_list(context); });
    section("Sections", Icon::square_dashed, "tree-sections", model.sections.size(), std::nullopt,
            [&] { section_list(context); });
    section("MemberProfiles", Icon::spline, "tree-member-profiles", model.member_profiles.size(), std::nullopt,
            [&] { profile_list(context); });
    section("Load cases", Icon::list_checks, "load-cases-title", model.load_cases.size(), true,
            [&] { load_cases_section(context); });
    section("Load combinations", Icon::sigma, "load-combinations-title", model.load_combinations.size(), true,
            [&] { combination_list(context); });
    load_lists(context.model, context.units, context.messages, context.generation);
    ImGui::EndChild();
}

}  // namespace quillbeam::gui
