/*
 * Lays out the About dialog afresh on every call and reports a click on its close button. The
 * caller's AboutLogo carries the texture from one call to the next, while texture creation and
 * link opening go through the function pointers in AboutPlatform, either of which may be null.
 * about_window handles the open flag and the window itself; about_body fills whichever window is
 * current, so it has to be called between that window's begin and end.
 */
#include "gui/src/app/about_window.hpp"

#include <imgui.h>
#include <spdlog/spdlog.h>

#include <string>

#include "core/src/version.hpp"
#include "gui/src/app/desktop_open.hpp"
#include "gui/src/app/logo_texture.hpp"
#include "gui/src/foundation/app_icon.hpp"
#include "gui/src/foundation/i18n/mod.hpp"
#include "gui/src/widgets/buttons.hpp"
#include "gui/src/widgets/card.hpp"
#include "gui/src/widgets/dialog.hpp"
#include "gui/src/widgets/link_text.hpp"
#include "gui/src/widgets/text_styles.hpp"

namespace quillbeam::gui {
namespace {

constexpr float about_min_content_width = 340.0f;  // px
constexpr float logo_size = 48.0f;           // px
constexpr float title_size = 23.0f;          // px

// `made` is set before any step that can fail, so an empty icon or a failed texture is not tried
// again on each frame. The texture then stays null and about_body leaves a blank of the same size.
void make_logo(AboutLogo& logo, const AboutPlatform& platform) {
    if (logo.made) return;
    logo.made = true;
    const IconImage image = window_icon_rgba();  // empty when the icon cannot be decoded
    if (image.width == 0 || image.height == 0 || platform.make_texture == nullptr) return;
    logo.texture = platform.make_texture(image);
    if (logo.texture == nullptr) return;
    logo.width = static_cast<float>(image.width);
    logo.height = static_cast<float>(image.height);
}

// The row holding the developer's address: the link opens a message to it, the button puts
// it on the clipboard as plain text.
void contact_row(const AboutPlatform& platform) {
    const std::string mailto = "mailto:" + std::string(about_contact_email);
    // With no open_link a click does nothing; a launch that fails is only logged, and the dialog
    // stays as it is.
    if (link_text(about_contact_email, "about_contact_link", mailto).clicked && platform.open_link) {
        if (auto started = platform.open_link(mailto); !started)
            spdlog::warn("could not start xdg-open for {}: {}", mailto, started.error());
    }
    ImGui::SameLine();
    if (secondary_button(translate("about-copy-email")).clicked) {
        // ImGui needs a null-terminated string, which a string_view does not promise, hence the
        // copy.
        const std::string address(about_contact_email);
        ImGui::SetClipboardText(address.c_str());
    }
}

}  // namespace

AboutPlatform desktop_about_platform() { return {gl_rgba_texture, open_with_desktop}; }

bool about_body(AboutLogo& logo, const AboutPlatform& platform) {
    make_logo(logo, platform);
    // The content is at least this wide; an empty item of that width sets it.
    ImGui::Dummy(ImVec2(about_min_content_width, 0.0f));
    // The zero-height item still moved the cursor down by one item spacing; taking it back keeps
    // the logo at the top.
    ImGui::SetCursorPosY(ImGui::GetCursorPosY() - ImGui::GetStyle().ItemSpacing.y);
    if (logo.texture != nullptr)
        ImGui::Image(static_cast<ImTextureID>(logo.texture), ImVec2(logo_size, logo_size));
    else
        ImGui::Dummy(ImVec2(logo_size, logo_size));
    ImGui::SameLine();
    // The group makes name and version one item, so the version line starts beside the logo and
    // not back at the left margin.
    ImGui::BeginGroup();
    ImGui::PushFont(ui_font(FontFace::strong, title_size));
    strong_text("Quillbeam");
    ImGui::PopFont();
    styled_text(translate_args("about-version", {{"version", std::string(core::app_version)}}), {.weak = true});
    ImGui::EndGroup();

    ImGui::Dummy(ImVec2(0.0f, 4.0f));
    styled_text(translate("about-summary"), {.wrap = true});
    ImGui::Dummy(ImVec2(0.0f, 8.0f));
    {
        Card group(card_margin);
        styled_text(translate("about-developer"), {});
        strong_text(about_developer_name);
        contact_row(platform);
    }

    DialogButtons buttons;
    buttons.primary = DialogButtons::Primary{translate("about-close"), true};
    return dialog_button_row(buttons).primary;
}

void about_window(bool& open, AboutLogo& logo, const AboutPlatform& platform) {
    if (!open) return;
    // ImGui builds the window's identity from the part after ###, so the window stays the same one
    // when the translated title changes.
    const std::string title = translate("menu-help-about") + "###quillbeam_about";
    min_content_width(about_min_content_width);
    if (auto window = centred_window(title, &open))
        if (about_body(logo, platform)) open = false;
}

}  // namespace quillbeam::gui
