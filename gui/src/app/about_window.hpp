#pragma once
// The About window's contents: the logo, the name and version, the summary, the developer
// with a contact link and a button that copies the address, and Close.

#include <sys/types.h>

#include <expected>
#include <string>
#include <string_view>

namespace quillbeam::gui {

struct IconImage;

inline constexpr std::string_view about_developer_name = "The Quillbeam developers";
inline constexpr std::string_view about_contact_email = "developers@quillbeam.example";

// The logo texture, made from the window icon the first time the window is shown and kept
// for the run; null texture for an empty icon image.
struct AboutLogo {
    bool made = false;
    void* texture = nullptr;  // the toolkit's texture id
    float width = 0.0f;       // px of the image, 0 when empty
    float height = 0.0f;
};

// What the window needs of the platform: a texture made from RGBA pixels (null when it could
// not be made) and a link handed to the desktop.
struct AboutPlatform {
    void* (*make_texture)(const IconImage& image) = nullptr;
    std::expected<pid_t, std::string> (*open_link)(std::string_view target) = nullptr;
};

// The platform of the real window: an OpenGL texture and `xdg-open`.
AboutPlatform desktop_about_platform();

// Lays out the body in the open window, making the logo on first use; true when Close was
// clicked.
bool about_body(AboutLogo& logo, const AboutPlatform& platform);

// The window titled "About Quillbeam" while `open`; its close button and Close clear it.
void about_window(bool& open, AboutLogo& logo, const AboutPlatform& platform);

}  // namespace quillbeam::gui
