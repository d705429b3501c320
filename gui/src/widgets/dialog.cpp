#include "gui/src/widgets/dialog.hpp"

#include <imgui_internal.h>

#include <algorithm>
#include <cfloat>

#include "gui/src/foundation/theme/shadow.hpp"

namespace quillbeam::gui {
namespace {

constexpr ImGuiWindowFlags window_flags = ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoResize |
                                          ImGuiWindowFlags_NoSavedSettings |
                                          ImGuiWindowFlags_AlwaysAutoResize;

float button_width(const std::string& caption) {
    return ImGui::CalcTextSize(caption.c_str(), nullptr, true).x + 2.0f * ImGui::GetStyle().FramePadding.x;
}

}  // namespace

DialogClicks dialog_button_row(const DialogButtons& buttons) {
    ImGui::Dummy(ImVec2(0.0f, 4.0f));
    ImGui::Separator();
    const float gap = ImGui::GetStyle().ItemSpacing.x;
    const float primary_width = buttons.primary ? button_width(buttons.primary->caption) : 0.0f;
    const float secondary_width = buttons.secondary ? button_width(*buttons.secondary) : 0.0f;
    const float extra_width = buttons.extra ? button_width(buttons.extra->caption) : 0.0f;
    const int count = (buttons.primary ? 1 : 0) + (buttons.secondary ? 1 : 0) + (buttons.extra ? 1 : 0);
    const float needed = primary_width + secondary_width + extra_width + gap * static_cast<float>(std::max(count - 1, 0));

    const ImVec2 start = ImGui::GetCursorScreenPos();
    const float width = std::max(ImGui::GetContentRegionAvail().x, needed);
    const float right = start.x + width;
    DialogClicks clicks;
    // The buttons all have the frame height, so one top edge centres them in the row.
    auto place = [&](float x) { ImGui::SetCursorScreenPos(ImVec2(x, start.y)); };
    if (buttons.extra) {
        place(start.x);
        clicks.extra = styled_button(buttons.extra->kind, true, buttons.extra->caption).clicked;
    }
    if (buttons.primary) {
        place(right - primary_width);
        clicks.primary = styled_button(ButtonKind::Primary, buttons.primary->enabled, buttons.primary->caption).clicked;
    }
    if (buttons.secondary) {
        place(right - primary_width - (buttons.primary ? gap : 0.0f) - secondary_width);
        clicks.secondary = secondary_button(*buttons.secondary).clicked;
    }
    // The row's extent, so that a window sized to its content makes room for every button.
    place(start.x);
    ImGui::Dummy(ImVec2(width, ImGui::GetFrameHeight()));
    return clicks;
}

CentredWindow::CentredWindow(const std::string& title, bool* open, WindowPlacement placement) {
    const ImGuiViewport* viewport = ImGui::GetMainViewport();
    ImGuiWindowFlags flags = window_flags;
    if (placement == WindowPlacement::fixed_centred) {
        ImGui::SetNextWindowPos(viewport->GetCenter(), ImGuiCond_Always, ImVec2(0.5f, 0.5f));
        ImGui::SetNextWindowFocus();
        flags |= ImGuiWindowFlags_NoMove;
    } else {
        const ImGuiCond when = placement == WindowPlacement::first_centred ? ImGuiCond_FirstUseEver : ImGuiCond_Appearing;
        ImGui::SetNextWindowPos(viewport->GetCenter(), when, ImVec2(0.5f, 0.5f));
    }
    visible_ = ImGui::Begin(title.c_str(), open, flags);
    if (visible_) shadow_current_window(false);
}

CentredWindow::~CentredWindow() { ImGui::End(); }

void min_content_width(float width) {
    const float padding = 2.0f * ImGui::GetStyle().WindowPadding.x;
    ImGui::SetNextWindowSizeConstraints(ImVec2(width + padding, 0.0f), ImVec2(FLT_MAX, FLT_MAX));
}

}  // namespace quillbeam::gui
