#pragma once
// Plain discs of one radius and one opaque colour, painted one after another, drawn as the
// union they make. Where discs lie a pixel or two apart (the nodes of a large frame seen
// whole) their centres cover one another: a disc every pixel of which some disc of the batch
// paints fully opaque adds nothing to the picture, so it is left out, and those fully painted
// pixels that no disc still painted covers are filled as whole-pixel spans instead. The
// pixels come out as the discs one by one paint them (the discs of one colour blend alike in
// any order), and the vertices grow with the area the discs cover, not with their number.
//
// The coverage is that of the atlas's baked disc (gui/src/foundation/atlas_marks.hpp) as the
// renderer filters it; a painter that fills polygons instead paints every disc. Pixels are the
// screen's whole points: pixel (i, j) covers [i, i + 1) × [j, j + 1).

#include <imgui.h>

#include <cstdint>
#include <vector>

#include "gui/src/foundation/theme/color.hpp"
#include "gui/src/viewport/cover_mask.hpp"
#include "gui/src/viewport/pen.hpp"

namespace quillbeam::gui {

class DiscUnion {
public:
    // Starts a batch of discs of `radius` over the pixels from the one holding `min` to `max`:
    // a disc reaching past them is always painted. The storage is kept, so that a batch over
    // an area of the same size allocates nothing.
    void begin(ImVec2 min, ImVec2 max, float radius);
    void add(ImVec2 centre) { centres_.push_back(centre); }
    // Paints the batch in `color` (opaque) and empties it; the area and radius stay. A disc
    // every pixel of which is painted fully by the batch or covered by `cover` (what is painted
    // opaque after it) is left out as well. With `lines`, the discs still painted that follow
    // one another along a column or a row of pixels, at most 2 px apart (the edge of a large
    // frame seen whole, where nothing covers their outer fringe), are painted as the mark
    // they make together: the discs at the line's ends and, between their centres, a
    // rectangle across the line of each opacity that the discs give the pixels beside the
    // line's middle. Not exact (the fringe beside a line varies a little along it with where
    // in their pixels the centres fall), it costs the line's length, not its count.
    void paint(const Painter& painter, Color color, const CoverMask* cover = nullptr, bool lines = false);

    // What the last paint painted: discs, spans and lines.
    std::size_t painted_discs() const { return painted_discs_; }
    std::size_t painted_spans() const { return painted_spans_; }
    std::size_t painted_lines() const { return painted_lines_; }

private:
    // The pixels about a disc's centre pixel, each way: as far as its baked quad reaches,
    // with the texel the renderer's filtering may read beyond.
    static constexpr int reach = 5;
    static constexpr int side = 2 * reach + 1;
    // Per row of pixels about the centre pixel, a bit per column (bit k: column k − reach):
    // the pixels the disc paints fully opaque, and those it paints at all. They depend on
    // where in its pixel the centre lies, each way: near the pixel's low edge, inside, or near
    // its high edge (`placement`).
    struct Footprint {
        std::uint32_t solid[side] = {};
        std::uint32_t touched[side] = {};
    };
    static constexpr int placements = 3;
    struct Footprints {
        float radius = 0.0f;
        Footprint at[placements][placements];  // [across x][across y]
    };
    static const Footprints& footprints(float radius);
    static int placement(float coordinate);

    using Row = std::uint64_t*;
    Row row(std::vector<std::uint64_t>& bits, std::int64_t y) { return bits.data() + y * words_; }
    bool inside(std::int64_t x, std::int64_t y) const;
    bool centre_pixel(ImVec2 c, std::int64_t& x, std::int64_t& y) const;
    void set(std::vector<std::uint64_t>& bits, std::int64_t x, std::int64_t y, std::uint32_t mask);
    // The bits of the columns x − reach … x + reach of row y.
    std::uint32_t held(const std::vector<std::uint64_t>& bits, std::int64_t x, std::int64_t y) const;
    bool covers(const std::vector<std::uint64_t>& bits, std::int64_t x, std::int64_t y, std::uint32_t mask) const;
    // Whether every pixel of `mask` (as for covers) is covered by `cover`.
    bool under(const CoverMask& cover, std::int64_t x, std::int64_t y, std::uint32_t mask) const;
    std::size_t spans(const Painter* painter, Color color, std::int64_t y0, std::int64_t y1, std::int64_t x0,
                      std::int64_t x1);
    // Paints the lines among the discs not hidden and hides their discs.
    void paint_lines(const Painter& painter, Color color);
    // The discs order_[first, end) along one line (`across` 0: a column, 1: a row).
    void paint_line(const Painter& painter, Color color, std::size_t first, std::size_t end, int across);

    ImVec2 min_;
    std::int64_t columns_ = 0, rows_ = 0, words_ = 0;
    const Footprints* footprints_ = nullptr;
    float radius_ = 0.0f;
    std::vector<ImVec2> centres_;
    std::vector<bool> hidden_;
    std::vector<std::uint32_t> order_;  // discs not hidden that may lie on lines, sorted along them
    std::vector<std::uint64_t> centre_bits_;  // the batch's centres' pixels, while it is painted with lines
    std::vector<std::uint64_t> solid_, shown_;  // all discs' fully painted pixels; those of the painted ones
    std::size_t painted_discs_ = 0, painted_spans_ = 0, painted_lines_ = 0;
};

}  // namespace quillbeam::gui
