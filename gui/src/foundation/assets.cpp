/*
 * Compiles the fonts, the window icon and the example project into the program and hands them out
 * as views. Each asset has a start symbol and a matching "_end" symbol, and its accessor builds
 * the view from that pair, so nothing is copied or loaded at run time.
 */
#include "gui/src/foundation/assets.hpp"

#include "gui/src/foundation/embed.hpp"

// These symbols are global and have C linkage, so no namespace separates them; the common prefix
// keeps them from clashing. Paths are relative to the gui folder.
QUILLBEAM_EMBED(quillbeam_ubuntu_light_ttf, "assets/fonts/Ubuntu_300Light.ttf");
QUILLBEAM_EMBED(quillbeam_ubuntu_medium_ttf, "assets/fonts/Ubuntu_500Medium.ttf");
QUILLBEAM_EMBED(quillbeam_dejavu_sans_ttf, "assets/fonts/DejaVuSans.ttf");
QUILLBEAM_EMBED(quillbeam_dejavu_sans_mono_ttf, "assets/fonts/DejaVuSansMono.ttf");
QUILLBEAM_EMBED(quillbeam_dejavu_sans_mono_bold_ttf, "assets/fonts/DejaVuSansMono-Bold.ttf");
QUILLBEAM_EMBED(quillbeam_lucide_ttf, "assets/fonts/lucide.ttf");
QUILLBEAM_EMBED(quillbeam_window_icon_png, "assets/icon.png");
QUILLBEAM_EMBED(quillbeam_example_project_json, "assets/example_project.json");

namespace quillbeam::gui {

// The views refer to read-only program data that lasts as long as the program: callers must
// neither free nor write it. Both symbols must belong to the same asset, or the length is
// meaningless.
std::span<const unsigned char> ubuntu_light_ttf() {
    return embedded_bytes(quillbeam_ubuntu_light_ttf, quillbeam_ubuntu_light_ttf_end);
}
std::span<const unsigned char> ubuntu_medium_ttf() {
    return embedded_bytes(quillbeam_ubuntu_medium_ttf, quillbeam_ubuntu_medium_ttf_end);
}
std::span<const unsigned char> dejavu_sans_ttf() {
    return embedded_bytes(quillbeam_dejavu_sans_ttf, quillbeam_dejavu_sans_ttf_end);
}
std::span<const unsigned char> dejavu_sans_mono_ttf() {
    return embedded_bytes(quillbeam_dejavu_sans_mono_ttf, quillbeam_dejavu_sans_mono_ttf_end);
}
std::span<const unsigned char> dejavu_sans_mono_bold_ttf() {
    return embedded_bytes(quillbeam_dejavu_sans_mono_bold_ttf, quillbeam_dejavu_sans_mono_bold_ttf_end);
}
std::span<const unsigned char> lucide_ttf() {
    return embedded_bytes(quillbeam_lucide_ttf, quillbeam_lucide_ttf_end);
}
std::span<const unsigned char> window_icon_png() {
    return embedded_bytes(quillbeam_window_icon_png, quillbeam_window_icon_png_end);
}
// Returned as text for a parser; use its length, as with any string_view, rather than look for a
// terminator.
std::string_view example_project_json() {
    return embedded_text(quillbeam_example_project_json, quillbeam_example_project_json_end);
}

}  // namespace quillbeam::gui
