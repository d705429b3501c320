/*
 * Builds the Dear ImGui style of each mode and keeps both, with the appearance and the current
 * mode, in one record stored per context. Applying an appearance rebuilds both styles and installs
 * the current one; switching modes copies a kept style into the global one, building it first if
 * needed. The palette and visuals handed to widgets are computed afresh from the same record on
 * each call, so they follow its appearance and mode.
 */
#include "gui/src/foundation/theme/style.hpp"

#include <imgui.h>

#include "gui/src/foundation/context_store.hpp"

namespace quillbeam::gui {
namespace {

// The styles are caches derived from the appearance, and an empty one means it has not been built
// yet. The mode flag is kept apart from them so that it outlasts a rebuild.
struct ThemeStore {
    std::optional<Appearance> appearance;
    std::optional<ImGuiStyle> light;
    std::optional<ImGuiStyle> dark;
    bool dark_in_force = false;
};

ImGuiStyle built_style(const Appearance* appearance, bool dark) {
    ImGuiStyle style;
    build_style(style, make_ui_palette(appearance, dark));
    return style;
}

}  // namespace

void build_style(ImGuiStyle& style, const UiPalette& palette) {
    // Starting from a fresh style drops whatever the caller's object held, so repeated builds give
    // the same result.
    style = ImGuiStyle();
    const bool dark = palette.dark;
    if (dark)
        ImGui::StyleColorsDark(&style);
    else
        ImGui::StyleColorsLight(&style);

    style.ItemSpacing = ImVec2(6.0f, 5.0f);
    style.FramePadding = ImVec2(8.0f, 4.0f);
    style.IndentSpacing = 14.0f;
    style.FrameRounding = style.GrabRounding = style.TabRounding = style.ChildRounding = 4.0f;
    style.WindowRounding = style.PopupRounding = 6.0f;
    style.WindowBorderSize = style.PopupBorderSize = 1.0f;

    // Only the fills are read from these visuals, so the black text passed here never reaches the
    // style.
    const WidgetVisuals visuals = base_widget_visuals(palette, rgb(0, 0, 0));
    ImVec4* colors = style.Colors;
    // The style stores straight-alpha floats, hence the conversion.
    auto set = [&](ImGuiCol index, Color colour) { colors[index] = to_imvec4(colour); };
    set(ImGuiCol_Button, visuals.idle.fill);
    set(ImGuiCol_ButtonHovered, visuals.hovered.fill);
    set(ImGuiCol_ButtonActive, visuals.pressed.fill);
    // Text and number fields take the extreme background; hover and press as other widgets.
    set(ImGuiCol_FrameBg, dark ? rgb(22, 24, 28) : rgb(255, 255, 255));
    set(ImGuiCol_FrameBgHovered, visuals.hovered.fill);
    set(ImGuiCol_FrameBgActive, visuals.pressed.fill);
    set(ImGuiCol_Header, visuals.selection_fill);
    set(ImGuiCol_HeaderHovered, visuals.hovered.fill);
    set(ImGuiCol_HeaderActive, visuals.pressed.fill);
    set(ImGuiCol_TextSelectedBg, visuals.selection_fill);

    const Color border = dark ? rgb(55, 60, 68) : rgb(222, 225, 230);
    set(ImGuiCol_Border, border);
    set(ImGuiCol_Separator, border);
    set(ImGuiCol_WindowBg, dark ? rgb(38, 41, 47) : rgb(250, 250, 251));
    set(ImGuiCol_PopupBg, dark ? rgb(38, 41, 47) : rgb(250, 250, 251));
    set(ImGuiCol_MenuBarBg, palette.panel);
    set(ImGuiCol_TableRowBgAlt, dark ? rgb(38, 41, 47) : rgb(236, 238, 241));
}

// Replaces the appearance alone. Styles already built stay as they are until apply_appearance
// rebuilds them, whereas ui_palette uses the new colours at once.
void store_appearance(const Appearance& appearance) { context_value<ThemeStore>().appearance = appearance; }

std::optional<Appearance> stored_appearance() {
    const ThemeStore* store = find_context_value<ThemeStore>();
    // A missing record and a record without an appearance both give none.
    return store ? store->appearance : std::nullopt;
}

void apply_appearance(const Appearance& appearance) {
    // Has to precede the final use_dark_style call only in the sense that the record then holds
    // the colours its styles are built from.
    store_appearance(appearance);
    ThemeStore& store = context_value<ThemeStore>();
    store.light = built_style(&appearance, false);
    store.dark = built_style(&appearance, true);
    // Passing the flag already in force refreshes the installed style without changing the mode.
    use_dark_style(store.dark_in_force);
}

void use_dark_style(bool dark) {
    ThemeStore& store = context_value<ThemeStore>();
    std::optional<ImGuiStyle>& style = dark ? store.dark : store.light;
    // Reached when a mode is asked for before any apply_appearance; without a stored appearance
    // the built-in colours are used.
    if (!style) style = built_style(store.appearance ? &*store.appearance : nullptr, dark);
    // The whole global style is overwritten, so changes made directly to it are lost at each
    // switch or apply.
    ImGui::GetStyle() = *style;
    store.dark_in_force = dark;
}

bool dark_style_in_force() {
    const ThemeStore* store = find_context_value<ThemeStore>();
    // Without a record the mode counts as light.
    return store && store->dark_in_force;
}

UiPalette ui_palette() {
    const ThemeStore* store = find_context_value<ThemeStore>();
    const Appearance* appearance = store && store->appearance ? &*store->appearance : nullptr;
    return make_ui_palette(appearance, store && store->dark_in_force);
}

WidgetVisuals ui_widget_visuals() {
    // The text colour is read from the live style, so a text colour pushed by the caller carries
    // over into the visuals. It is straight alpha there and is premultiplied on the way in.
    return base_widget_visuals(ui_palette(), from_imgui(ImGui::ColorConvertFloat4ToU32(ImGui::GetStyleColorVec4(ImGuiCol_Text))));
}

}  // namespace quillbeam::gui
