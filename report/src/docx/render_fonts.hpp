#pragma once
// Inside the picture renderer only: the fontconfig set and the Pango font map made for it.

#include <fontconfig/fontconfig.h>
#include <pango/pango.h>

#include <string>
#include <vector>

namespace quillbeam::report::detail {

struct RenderFonts {
    std::string font_path;  // the private copy of the font file; removed with the set
    FcConfig* config = nullptr;
    PangoFontMap* font_map = nullptr;  // a PangoCairo map on `config`
    std::vector<std::string> families;  // of the embedded face, the default first
    std::string error;

    RenderFonts() = default;
    RenderFonts(const RenderFonts&) = delete;
    RenderFonts& operator=(const RenderFonts&) = delete;
    ~RenderFonts();
};

// While alive, librsvg's texts on this thread use `fonts`' font map (librsvg takes Pango's
// default map of the thread). Afterwards the thread has no default map again.
class DefaultFontMap {
public:
    explicit DefaultFontMap(const RenderFonts& fonts);
    ~DefaultFontMap();
    DefaultFontMap(const DefaultFontMap&) = delete;
    DefaultFontMap& operator=(const DefaultFontMap&) = delete;
};

}  // namespace quillbeam::report::detail
