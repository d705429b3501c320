#pragma once
// Inside the picture renderer only: the fontconfig set and the Pango font map made for it.

#include <fontconfig/fontconfig.h>
#include <pango/pango.h>

#include "report/src/docx/glyph_masks.hpp"
#include "report/src/docx/text_layouts.hpp"

#include <memory>
#include <string>
#include <vector>

namespace quillbeam::report::detail {

struct RenderFonts {
    std::string font_path;  // the private copy of the font file; removed with the set
    FcConfig* config = nullptr;  // one reference, owned
    // A PangoCairo map on `config`, owned. Pango's maps keep caches that are not safe to share
    // between threads: a renderer on another thread has a map of its own on the same `config`.
    PangoFontMap* font_map = nullptr;
    // The set whose font file and configuration a map for another thread uses; null in the
    // set that owns them.
    std::shared_ptr<const RenderFonts> origin;
    std::vector<std::string> families;  // of the embedded face, the default first
    // The set's faces, each a file and the face's number in it: the embedded font's copy, then
    // the fallback faces found. A glyph's number is its face's own, so the glyph masks tell
    // faces apart by their place here.
    struct Face {
        std::string file;
        int index = 0;
    };
    std::vector<Face> faces;
    std::string error;
    // The glyphs the pictures show, filled once for the report: the set that owns the font
    // file keeps them, and the sets of other threads use those (`masks()`).
    mutable GlyphMasks glyph_masks;
    GlyphMasks& masks() const { return origin ? origin->glyph_masks : glyph_masks; }
    // The texts this set's map has laid out, for its thread's painters; their glyphs are those
    // of `masks()`, which outlive them.
    mutable TextLayouts text_layouts;

    // The place in `faces` of the face `font` (a font of this set's map) comes from; 0, the
    // embedded face, when it is none of them.
    std::size_t face_of(PangoFont* font) const;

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
