#include "gui/src/widgets/dialog.hpp"

#include <imgui_internal.h>

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "gui/src/foundation/theme/shadow.hpp"

namespace quillbeam::gui {
namespace {

constexpr ImGuiWindowFlags window_flags = ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoResize |
                                          ImGuiWindowFlags_NoSavedSettings |
                                          ImGuiWindowFlags_AlwaysAutoResize;

// Frames a window may stay hidden after it appears while its content still changes size.
constexpr int most_measuring_frames = 6;

// Frames in a row a shown window may ask for the next frame at once while its size follows
// its content (a content that never settles does not keep the application drawing).
constexpr int most_resizing_frames = 8;

// A number kept for a window in its own storage, under a key of the window alone (whatever
// ids are pushed when it is read or written).
ImGuiID window_key(const ImGuiWindow& window, const char* key) { return ImHashStr(key, 0, window.ID); }
int window_int(ImGuiWindow& window, const char* key, int fallback) {
    return window.StateStorage.GetInt(window_key(window, key), fallback);
}
void set_window_int(ImGuiWindow& window, const char* key, int value) {
    window.StateStorage.SetInt(window_key(window, key), value);
}

// The size the toolkit gives a window sized to its content in the frame about to begin, from
// the content of the frame before; never more than the work area less its safe margin.
ImVec2 auto_fit_size(const ImGuiWindow& window) {
    const ImGuiStyle& style = ImGui::GetStyle();
    const ImVec2 room = auto_fit_room();
    const ImVec2 size = laid_out_content(window) + window.WindowPadding * 2.0f +
                        ImVec2(0.0f, window.TitleBarHeight() + window.MenuBarHeight());
    return ImMin(ImMax(size, style.WindowMinSize), ImMax(room, style.WindowMinSize));
}

// `pos` moved as little as takes a window of `size` wholly into the work area (its top left
// corner first where it is larger).
ImVec2 on_screen_pos(ImVec2 pos, ImVec2 size, ImVec2 work_pos, ImVec2 work_size) {
    const ImVec2 far = work_pos + work_size - size;
    return ImVec2(std::max(std::min(pos.x, far.x), work_pos.x), std::max(std::min(pos.y, far.y), work_pos.y));
}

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
    // A window opened again measures itself again, hidden, from the size it was left with (the
    // toolkit hides only a window it has just made).
    ImGuiWindow* known = ImGui::FindWindowByName(title.c_str());
    const bool appearing = !known || known->LastFrameActive < ImGui::GetFrameCount() - 1;
    if (known && appearing) known->HiddenFramesCannotSkipItems = std::max<int>(known->HiddenFramesCannotSkipItems, 2);
    ImGuiWindowFlags flags = window_flags;
    if (placement == WindowPlacement::fixed_centred) {
        ImGui::SetNextWindowFocus();
        flags |= ImGuiWindowFlags_NoMove;
    }
    const ImVec2 centre = viewport->GetCenter();
    if (!known) {
        // Made in this frame, hidden while the toolkit first measures it.
        ImGui::SetNextWindowPos(centre, ImGuiCond_Always, ImVec2(0.5f, 0.5f));
    } else {
        const ImVec2 size = auto_fit_size(*known);
        // Centred while it opens and measures itself (the first time only, for a window that
        // keeps where it was moved), and always for a fixed one; else where it is.
        const bool centring = placement == WindowPlacement::fixed_centred ||
                              (placement == WindowPlacement::centred && (appearing || known->Hidden)) ||
                              known->SetWindowPosVal.x != FLT_MAX;
        if (centring) {
            // Centred on the screen, but with its top edge moved into the work area (below
            // the menu bar, above the status bar) where it is too tall to be centred there.
            const float top = centre.y - 0.5f * size.y;
            const float far = viewport->WorkPos.y + viewport->WorkSize.y - size.y;
            const float kept = std::max(std::min(top, far), viewport->WorkPos.y);
            if (kept == top) ImGui::SetNextWindowPos(centre, ImGuiCond_Always, ImVec2(0.5f, 0.5f));
            else ImGui::SetNextWindowPos(ImVec2(centre.x, kept), ImGuiCond_Always, ImVec2(0.5f, 0.0f));
        } else {
            // A window that grows keeps its place only while it stays whole on the screen.
            const ImVec2 pos = on_screen_pos(known->Pos, size, viewport->WorkPos, viewport->WorkSize);
            if (pos.x != known->Pos.x || pos.y != known->Pos.y) ImGui::SetNextWindowPos(pos);
        }
    }
    visible_ = ImGui::Begin(title.c_str(), open, flags);
    if (visible_) {
        shadow_current_window(false);
        if (appearing) set_window_int(*ImGui::GetCurrentWindow(), "##settling", most_measuring_frames);
    }
}

CentredWindow::~CentredWindow() {
    if (visible_) {
        ImGuiWindow& window = *ImGui::GetCurrentWindow();
        const ImVec2 content = laid_out_content(window);
        const bool changed = std::abs(content.x - window.ContentSizeIdeal.x) >= 1.0f ||
                             std::abs(content.y - window.ContentSizeIdeal.y) >= 1.0f ||
                             window_int(window, "##changing", 0) != 0;
        set_window_int(window, "##changing", 0);
        if (window.Hidden) {
            // While the content differs from the one this frame's size was taken from, the
            // next frame is laid out hidden again.
            const int left = window_int(window, "##settling", 0);
            set_window_int(window, "##settling", changed && left > 0 ? left - 1 : 0);
            if (changed && left > 0)
                window.HiddenFramesCannotSkipItems = std::max<int>(window.HiddenFramesCannotSkipItems, 2);
        } else {
            // Once shown, it changes size as any window sized to its content does, a frame
            // after its content: the frames that follow are asked for at once while it does.
            set_window_int(window, "##settling", 0);
            const int left = changed ? window_int(window, "##resizing", most_resizing_frames) - 1 : most_resizing_frames;
            set_window_int(window, "##resizing", std::max(left, 0));
            set_window_int(window, "##resize_pending", changed && left > 0 ? 1 : 0);
        }
    }
    ImGui::End();
}

ImVec2 laid_out_content(const ImGuiWindow& window) {
    return ImFloor(ImMax(window.DC.CursorMaxPos, window.DC.IdealMaxPos) - window.DC.CursorStartPos);
}

ImVec2 auto_fit_room() {
    return ImGui::GetMainViewport()->WorkSize - ImGui::GetStyle().DisplaySafeAreaPadding * 2.0f;
}

void window_content_changing() { set_window_int(*ImGui::GetCurrentWindow()->RootWindow, "##changing", 1); }

bool window_measuring() {
    for (ImGuiWindow* window : ImGui::GetCurrentContext()->Windows) {
        if (!window->Active) continue;
        if (window->Hidden && window->HiddenFramesCannotSkipItems > 0) return true;
        if (!window->Hidden && window_int(*window, "##resize_pending", 0) != 0) return true;
    }
    return false;
}

void min_content_width(float width) {
    const float padding = 2.0f * ImGui::GetStyle().WindowPadding.x;
    ImGui::SetNextWindowSizeConstraints(ImVec2(width + padding, 0.0f), ImVec2(FLT_MAX, FLT_MAX));
}

}  // namespace quillbeam::gui
