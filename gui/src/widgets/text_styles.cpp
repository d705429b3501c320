/*
 * Draws text in a chosen face, colour and wrapping, and reads the current text colours.
 * styled_text pushes only what differs from the current style and pops it in reverse, so the
 * caller's style is unchanged afterwards.
 */
#include "gui/src/widgets/text_styles.hpp"

#include <imgui.h>
#include <imgui_internal.h>

#include "gui/src/widgets/widget_record.hpp"

namespace quillbeam::gui {

Color text_colour() { return from_imgui(ImGui::GetColorU32(ImGuiCol_Text)); }
Color weak_text_colour() { return from_imgui(ImGui::GetColorU32(ImGuiCol_TextDisabled)); }

// Uses the current size, so changing the face keeps the text height.
ImFont* face_font(FontFace face) { return ui_font(face, ImGui::GetFontSize()); }

void styled_text(std::string_view text, const TextStyle& style) {
    const bool other_face = style.face != FontFace::proportional;
    if (other_face) ImGui::PushFont(face_font(style.face));
    // An explicit colour wins over `weak`.
    const Color colour = style.colour ? *style.colour : style.weak ? weak_text_colour() : text_colour();
    const bool recoloured = style.colour || style.weak;
    if (recoloured) ImGui::PushStyleColor(ImGuiCol_Text, to_imgui(colour));
    // As TextWrapped: a wrap position set around the text (a card's) is kept.
    const bool push_wrap = (style.wrap && ImGui::GetCurrentWindow()->DC.TextWrapPos < 0.0f) || style.no_wrap;
    // -1 turns wrapping off and 0 wraps at the region's right edge; `no_wrap` wins when both are
    // set.
    if (push_wrap) ImGui::PushTextWrapPos(style.no_wrap ? -1.0f : 0.0f);
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
    if (push_wrap) ImGui::PopTextWrapPos();
    if (recoloured) ImGui::PopStyleColor();
    if (other_face) ImGui::PopFont();
    record_last_item(WidgetKind::label, text, colour);
}

}  // namespace quillbeam::gui
