/*
 * Moves model fragments through the app's own clipboard; the system clipboard receives just a text
 * summary. In 2D, copy and paste first set pick_mode, and the canvas later calls copy_to_clipboard
 * or paste_clipboard with the clicked point. In 3D both run at once, because that view clears
 * pick_mode each frame. The paste count links the two: a copy resets it, a successful paste raises
 * it, and it sets the distance of the next 3D paste.
 */
#include "gui/src/app/clipboard_commands.hpp"

#include <imgui.h>

#include <cstdint>
#include <limits>

#include "core/src/overloaded.hpp"
#include "gui/src/foundation/i18n/mod.hpp"
#include "gui/src/tools/clipboard_fragment.hpp"

namespace quillbeam::gui {
namespace {

// The argument names must match the placeholders in both messages that use them.
std::vector<MessageArg> count_args(const ClipboardFragment& fragment) {
    return {{"nodes", static_cast<std::int64_t>(fragment.nodes.size())},
            {"members", static_cast<std::int64_t>(fragment.members.size())}};
}

}  // namespace

void copy_selection(App& app) {
    auto fragment = fragment_from_selection(app.document.project.model, app.selection);
    if (!fragment) {
        push_message(app.messages, translate("edit-copy-nothing"), MessageSeverity::warning);
        return;
    }
    if (app.canvas.view3d_active) {
        // Computed in its own statement because the order of evaluating arguments is unspecified:
        // inside the call, the fragment could already be moved from.
        const core::Vec2 base = default_base_point(*fragment);
        copy_to_clipboard(app, std::move(*fragment), base);
        return;
    }
    app.pick_mode = clipboard_pick::CopyBase{std::move(*fragment)};
    push_info(app.messages, translate("edit-copy-pick-base"));
}

void copy_to_clipboard(App& app, ClipboardFragment fragment, core::Vec2 base) {
    // Counted before the fragment is moved into the clipboard below.
    const auto args = count_args(fragment);
    ImGui::SetClipboardText(translate_args("edit-clipboard-text", args).c_str());
    push_info(app.messages, translate_args("edit-copied", args));
    app.clipboard = Clipboard{std::move(fragment), base};
    app.paste_count = 0;
}

void paste_clipboard(App& app, core::Vec2 offset) {
    if (!app.clipboard) return;
    // A refused paste reports its error and returns before the count and the selection are
    // touched.
    auto outcome = insert_fragment(app.clipboard->fragment, app.document.project.model, offset.x, offset.y);
    if (!outcome) {
        std::visit(core::Overloaded{
                       [&](const paste_error::NonFinite&) {
                           push_message(app.messages, translate("edit-paste-non-finite"), MessageSeverity::error);
                       },
                       [&](const paste_error::Model& refused) {
                           push_message(app.messages,
                                        translate_args("edit-paste-failed", {{"error", core::model_error_text(refused.error)}}),
                                        MessageSeverity::error);
                       },
                   },
                   outcome.error());
        return;
    }
    if (app.paste_count < std::numeric_limits<std::uint32_t>::max()) ++app.paste_count;
    // The old selection is replaced by the created objects, so a paste that creates no node or
    // member leaves nothing selected.
    app.selection = Selection{};
    for (const core::Id id : outcome->created_nodes) app.selection.items.insert({SelectionKind::node, id});
    for (const core::Id id : outcome->created_members) app.selection.items.insert({SelectionKind::member, id});

    std::string text = translate_args("edit-pasted", {{"nodes", static_cast<std::int64_t>(outcome->created_nodes.size())},
                                                      {"members", static_cast<std::int64_t>(outcome->created_members.size())}});
    // The optional sentences follow the main one in a single message, parted by a space.
    const auto append = [&](const char* id, std::size_t count) {
        text += ' ';
        text += translate_args(id, {{"count", static_cast<std::int64_t>(count)}});
    };
    if (outcome->skipped_members > 0) append("edit-paste-skipped-members", outcome->skipped_members);
    // Loads are added to reused nodes and members too: a paste onto the copy itself adds no
    // node or member but doubles the loads, and says so.
    if (outcome->added_loads > 0) append("edit-paste-added-loads", outcome->added_loads);
    if (outcome->skipped_loads > 0) append("edit-paste-skipped-loads", outcome->skipped_loads);
    push_info(app.messages, std::move(text));
}

void request_paste(App& app) {
    if (!app.clipboard) return;
    if (app.canvas.view3d_active) {
        // (count + 1) steps, the count saturating so the factor never wraps to 0.
        const double steps = static_cast<double>(app.paste_count) + 1.0;
        // With a step of (1, 0) and two pastes done, the third lands at (3, 0) from the original.
        // A failed paste does not raise the count, so the next try uses the same distance.
        paste_clipboard(app, {steps * app.paste_step.x, steps * app.paste_step.y});
        return;
    }
    app.pick_mode = clipboard_pick::PasteTarget{};
}

}  // namespace quillbeam::gui
