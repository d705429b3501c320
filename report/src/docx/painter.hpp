#pragma once
// A report drawing painted as it is written: the SVG writer hands each element to the painter,
// which draws it the way an SVG renderer on cairo draws the element's text (shapes by the
// shape raster, texts laid out by Pango in the report's font set and drawn from the glyph
// masks), so the picture needs no second reading of the text.
//
// Pictures are in PNG pixels: `scale` of them per page pixel, x to the right and y downwards.

#include <condition_variable>
#include <cstdint>
#include <expected>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <vector>
#include <memory>
#include <string>

#include "report/src/docx/body_stream.hpp"
#include "report/src/docx/page_buffer.hpp"
#include "report/src/docx/rasterize.hpp"
#include "report/src/docx/render_settings.hpp"
#include "report/src/svg/writer.hpp"

namespace quillbeam::report {

// A drawing and its picture, made in one pass. The text of a large drawing is deflated as it
// is written: `head` then holds all of it but `svg`, the rest.
struct PaintedDrawing {
    std::string svg;
    RasterizedPicture picture;
    std::unique_ptr<BodyStream> head = nullptr;
};

// The text a painted drawing holds before it deflates it: one piece of the stream, about what
// a grid of 20 × 20 bays writes with its results. Each figure worker holds this much while it
// paints, so a larger limit costs every worker its excess (8 MB: 5 MB a worker on a grid of
// 100 × 100 bays) and saves nothing, since every piece is deflated once either way.
inline constexpr std::size_t painted_text_bytes = BodyStream::piece_bytes;

// The layers that several pictures of one report repeat, painted once, for every thread that
// paints the report's pictures: each is kept as the runs of its premultiplied ARGB32 pixels
// that are not wholly transparent, read by all.
class SharedLayers {
public:
    struct Layer {
        int width = 0, height = 0;  // of the pictures it is laid over
        // Pixels x = from … to − 1 of row y, whose 4 bytes each start at `at` in `pixels`, all
        // opaque when `opaque`: outside the spans the layer is wholly transparent.
        struct Span {
            int y, from, to;
            std::size_t at;
            bool opaque;
        };
        std::vector<Span> spans;
        std::vector<std::uint8_t> pixels;
    };
    // The layer painted for `key`. While another thread paints it, waits for that layer rather
    // than paint it again. Null when none is kept: `claimed` then tells whether the caller is
    // the one to paint it, and must end the claim with `keep` or `give_up`; a caller that does
    // not claim it (all `max_layers` are kept or claimed) paints it for itself alone.
    std::shared_ptr<const Layer> find(const std::string& key, bool& claimed);
    // Keeps `layer` for `key`, which the caller claimed, and ends the claim. Up to `max_layers`
    // layers are kept or claimed at once (a report repeats two or three).
    void keep(const std::string& key, std::shared_ptr<const Layer> layer);
    // Ends the caller's claim of `key` with no layer: another thread may claim it.
    void give_up(const std::string& key);
    static constexpr std::size_t max_layers = 4;
    std::size_t size() const;

    // Transparent pixels of `bytes` bytes to paint a layer apart on, given back once it is
    // kept: the next layer, on whichever thread, paints on them again instead of on fresh
    // memory. Throws std::bad_alloc.
    PageBuffer take_pixels(std::size_t bytes);
    void give_back(PageBuffer pixels);

private:
    mutable std::mutex mutex_;
    std::condition_variable painted_;
    std::map<std::string, std::shared_ptr<const Layer>, std::less<>> layers_;  // guarded by mutex_
    std::set<std::string, std::less<>> claimed_;  // guarded by mutex_; being painted
    std::vector<PageBuffer> spare_pixels_;         // guarded by mutex_
};

// Draws into a sink and returns the SVG text of what it drew.
using DrawingWriter = std::function<std::string(ElementSink& sink)>;

// The picture of a page of `page_width` × `page_height` px (as the drawing's text writes
// them) at `scale`, painted while `draw` writes the drawing, on a transparent ground in the
// fonts of `settings`. Fails as `rasterize_svg` fails for the page size, the font set or the
// PNG encoder ("invalid scale …", "a W×H px picture is empty or larger than 16384 px", …).
// Text beyond `spill_bytes` goes into `head` as it is written. With `layers`, a layer the
// drawing marks is taken from them when it was painted before at the same pixel size, else
// painted apart and kept there; either way it is composited where the drawing has it.
std::expected<PaintedDrawing, std::string> paint_drawing(const RenderSettings& settings,
                                                         double page_width, double page_height,
                                                         float scale, const DrawingWriter& draw,
                                                         std::size_t spill_bytes = painted_text_bytes,
                                                         SharedLayers* layers = nullptr);

}  // namespace quillbeam::report
