#pragma once
// The settings of the renderer that turns a report's SVG drawings into pictures: a font set
// of its own holding the embedded report font, so that every text of a drawing (whose family
// is "sans-serif") renders in that font on every machine, whatever fonts it has. Characters the
// embedded font lacks (Arabic, Chinese, Japanese, Korean, emoji) come from a few fallback
// faces at their Debian places, each taken when it is installed; without them such characters
// are drawn as boxes. No other installed font takes part.

#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace quillbeam::report {

namespace detail {
struct RenderFonts;  // the private font configuration (render_fonts.hpp)
}

class RenderSettings {
public:
    RenderSettings();
    ~RenderSettings();
    RenderSettings(RenderSettings&&) noexcept;
    RenderSettings& operator=(RenderSettings&&) noexcept;

    // The family names of the embedded face; "sans-serif" resolves to it. The first is the
    // default family.
    std::span<const std::string> families() const;
    const std::string& default_family() const;
    // Why the font set could not be made; empty when it was. Every picture then fails with it.
    const std::string& font_error() const;
    // The family of the face the renderer picks for the CSS family `family`; empty when the
    // font set could not be made.
    std::string resolved_family(std::string_view family) const;

    const detail::RenderFonts* fonts() const { return fonts_.get(); }

    // Settings for a renderer on another thread: the same font set (no font is set up again;
    // the file and configuration stay until every copy is dropped) with a Pango font map of
    // its own. One copy serves one thread at a time.
    RenderSettings for_another_thread() const;

private:
    friend RenderSettings figure_render_options(std::span<const std::string_view> fallbacks);
    std::shared_ptr<detail::RenderFonts> fonts_;
};

// The fallback faces, tried in this order after the embedded one: DejaVu Sans for Arabic and
// many symbols (fonts-dejavu-core), WenQuanYi Micro Hei for Chinese, Japanese and Korean
// (fonts-wqy-microhei), Symbola for emoji (fonts-symbola).
std::span<const std::string_view> fallback_font_files();

// Writes the embedded font to a private file in the temporary folder (removed when the
// settings are dropped) and builds the font set on it and on those of `fallbacks` that can be
// read. Once per report: every picture of the report shares it.
RenderSettings figure_render_options(std::span<const std::string_view> fallbacks = fallback_font_files());

}  // namespace quillbeam::report
