#include "report/src/docx/painter.hpp"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <numbers>

#include "report/src/docx/glyph_masks.hpp"
#include "report/src/docx/page_buffer.hpp"
#include "report/src/docx/picture_surface.hpp"
#include "report/src/docx/render_fonts.hpp"
#include "report/src/docx/shape_raster.hpp"
#include "report/src/docx/text_layouts.hpp"
#include "report/src/svg/escape.hpp"

namespace quillbeam::report {

namespace {
struct GObjectFree {
    void operator()(void* object) const { g_object_unref(object); }
};
struct FontOptionsFree {
    void operator()(cairo_font_options_t* options) const { cairo_font_options_destroy(options); }
};
struct DescriptionFree {
    void operator()(PangoFontDescription* d) const { pango_font_description_free(d); }
};

struct Rgb {
    double r = 0.0, g = 0.0, b = 0.0;
    std::uint32_t word = 0;  // 0xRRGGBB
};

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 0;
}

// "#rrggbb", the only colour form the drawings write.
Rgb colour_of(std::string_view text) {
    if (text.size() != 7 || text[0] != '#') return {};
    const auto part = [&](std::size_t at) { return hex_digit(text[at]) * 16 + hex_digit(text[at + 1]); };
    const int r = part(1), g = part(3), b = part(5);
    return {r / 255.0, g / 255.0, b / 255.0, static_cast<std::uint32_t>(r << 16 | g << 8 | b)};
}

// This thread's shape raster for pictures of `width` × `height` px: a report's pictures share
// their size, and a picture's coverage takes megabytes that are cheaper kept than cleared anew.
ShapeRaster& thread_shape_raster(int width, int height) {
    thread_local std::unique_ptr<ShapeRaster> kept;
    thread_local int kept_width = -1, kept_height = -1;
    if (!kept || kept_width != width || kept_height != height) {
        kept = std::make_unique<ShapeRaster>(width, height);
        kept_width = width;
        kept_height = height;
    }
    return *kept;
}

// The kinds of outline a painter gathers: `points` holds a polyline's or polygon's points, a
// rectangle's origin and size, or a circle's centre and (radius, 0).
enum class Outline : std::uint8_t { open, closed, rect, circle };
struct Piece {
    Outline kind;
    std::uint32_t first, count;  // in `points`
};
struct Gathered {
    std::vector<PagePoint> points;
    std::vector<Piece> pieces;
    bool empty() const { return pieces.empty(); }
    void clear() {
        points.clear();
        pieces.clear();
    }
};

// The lists a painter fills and empties as it goes, kept by its thread from one picture to the
// next: a grid's diagrams gather megabytes of points, cheaper kept than found afresh.
struct PainterLists {
    Gathered fills, strokes;
    std::vector<PlacedGlyph> placed;
    std::vector<PagePoint> device_points;
};

std::unique_ptr<PainterLists>& kept_lists() {
    thread_local std::unique_ptr<PainterLists> kept;
    return kept;
}

// This thread's lists, or new ones while another painter of the thread holds them.
std::unique_ptr<PainterLists> take_lists() {
    if (auto& kept = kept_lists()) return std::move(kept);
    return std::make_unique<PainterLists>();
}

void give_back(std::unique_ptr<PainterLists> lists) {
    lists->fills.clear();
    lists->strokes.clear();
    lists->placed.clear();
    lists->device_points.clear();
    kept_lists() = std::move(lists);
}

// Paints the elements as an SVG renderer on cairo draws their text: the fill first (non-zero
// rule), then the stroke with round caps and joins; texts laid out by Pango at the page's
// scale, without hinting, their baseline at the given point.
class Painter final : public ElementSink {
public:
    // The picture may hold another's pixels: it is cleared before the first element is painted,
    // unless that element is a fill that covers every pixel.
    Painter(cairo_t* cr, const detail::RenderFonts& fonts, float scale, std::size_t spill_bytes,
            SharedLayers* layers)
        : cr_(cr), page_cr_(cr), scale_(scale), fonts_(fonts), masks_(fonts.masks()), layouts_(fonts.text_layouts),
          spill_bytes_(spill_bytes), layers_(layers) {
        cairo_scale(cr_, scale, scale);
        context_.reset(pango_font_map_create_context(fonts.font_map));
        PangoContext* context = context_.get();
        pango_context_set_round_glyph_positions(context, FALSE);
        std::unique_ptr<cairo_font_options_t, FontOptionsFree> options(cairo_font_options_create());
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(context, options.get());
        // Font sizes are given in page px: 72 units per inch take them as they are.
        pango_cairo_context_set_resolution(context, 72.0);
        pango_cairo_update_context(cr_, context);
        layout_.reset(pango_layout_new(context));
        description_.reset(pango_font_description_new());
        pango_font_description_set_family(description_.get(), "sans-serif");
    }

    ~Painter() override {
        flush();
        if (layer_cr_ != nullptr) cairo_destroy(layer_cr_);
        if (layer_surface_ != nullptr) cairo_surface_destroy(layer_surface_);
        end_claim(nullptr);  // a drawing that ended inside its layer: the others paint it
        give_back(std::move(lists_));
    }

    void begin_layer(std::string_view key) override {
        lay_ground();
        if (layers_ == nullptr || layer_surface_ != nullptr || reused_) return;
        flush();
        const int width = cairo_image_surface_get_width(cairo_get_target(page_cr_));
        const int height = cairo_image_surface_get_height(cairo_get_target(page_cr_));
        layer_key_ = fmt::format("{} at {} px per px, {}\u00d7{} px", key, scale_, width, height);
        if (auto kept = layers_->find(layer_key_, claimed_)) {
            reused_ = std::move(kept);
            return;
        }
        // Painted apart on transparent pixels of the picture's size, of which only the runs
        // that hold something are kept: the pixels go back to the layers for the next one.
        const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width);
        layer_pixels_ = layers_->take_pixels(static_cast<std::size_t>(stride) * static_cast<std::size_t>(height));
        layer_surface_ = cairo_image_surface_create_for_data(layer_pixels_.data(), CAIRO_FORMAT_ARGB32, width,
                                                             height, stride);
        layer_cr_ = cairo_create(layer_surface_);
        cairo_scale(layer_cr_, scale_, scale_);
        cr_ = layer_cr_;
    }

    void end_layer() override {
        lay_ground();
        if (reused_) {
            composite(*reused_);
            reused_.reset();
            return;
        }
        if (layer_surface_ == nullptr) return;
        flush();
        cairo_destroy(layer_cr_);
        layer_cr_ = nullptr;
        cr_ = page_cr_;
        cairo_surface_flush(layer_surface_);
        std::shared_ptr<SharedLayers::Layer> layer;
        if (cairo_surface_status(layer_surface_) == CAIRO_STATUS_SUCCESS)
            layer = compact_layer(layer_pixels_.data(), cairo_image_surface_get_width(layer_surface_),
                                  cairo_image_surface_get_height(layer_surface_),
                                  cairo_image_surface_get_stride(layer_surface_));
        cairo_surface_destroy(layer_surface_);
        layer_surface_ = nullptr;
        layers_->give_back(std::move(layer_pixels_));
        if (layer) composite(*layer);
        end_claim(std::move(layer));
    }

    void line(PagePoint from, PagePoint to, const ShapeStyle& style) override {
        lay_ground();
        if (reused_) return;
        const PagePoint ends[] = {from, to};
        add_outline(Outline::open, ends, style);
    }

    void shape(bool closed, std::span<const PagePoint> points, const ShapeStyle& style) override {
        lay_ground();
        if (reused_) return;
        add_outline(closed ? Outline::closed : Outline::open, points, style);
    }

    void rect(PagePoint origin, PagePoint size, const ShapeStyle& style) override {
        if (!ground_laid_ && covers_picture(origin, size, style)) ground_laid_ = true;
        lay_ground();
        if (reused_) return;
        if (!(size.x > 0.0 && size.y > 0.0)) return;  // a rect without area is not rendered
        const PagePoint corners[] = {origin, size};
        add_outline(Outline::rect, corners, style);
    }

    void circle(PagePoint centre, double radius, const ShapeStyle& style) override {
        lay_ground();
        if (reused_) return;
        if (!(radius > 0.0)) return;
        const PagePoint circle[] = {centre, {radius, 0.0}};
        add_outline(Outline::circle, circle, style);
    }

    void text(PagePoint at, double font_size, std::string_view colour, TextAnchor anchor,
              std::string_view text) override {
        lay_ground();
        if (reused_) return;
        const std::string shown = displayed_text(text);
        if (shown.empty()) return;
        if (font_size != size_) {
            size_ = font_size;
            size_units_ = static_cast<gint>(std::lround(font_size * PANGO_SCALE));
            pango_font_description_set_size(description_.get(), size_units_);
            pango_layout_set_font_description(layout_.get(), description_.get());
        }
        const std::uint64_t key = font_key();
        const LaidText* laid = layouts_.find(key, shown);
        LaidText fresh;
        if (laid == nullptr) {
            fresh = lay_out(shown, key);
            laid = &fresh;
        }
        const double x = anchor == TextAnchor::middle ? at.x - laid->advance / 2.0
                         : anchor == TextAnchor::end  ? at.x - laid->advance
                                                      : at.x;
        const double y = at.y - laid->baseline;
        // The glyphs' outlines filled, as an SVG renderer fills them: each glyph's fills laid
        // where the text puts it, or, for a text with a glyph the font lacks (drawn as a box),
        // the outlines gathered in cairo's path while the colour stays.
        if (!same_colour(colour)) start_colour(colour);
        if (laid->known) {
            for (const LaidGlyph& glyph : laid->glyphs) {
                double gx = x + glyph.x, gy = y + glyph.y;
                cairo_user_to_device(cr_, &gx, &gy);
                placed_.push_back({glyph.glyph, gx, gy});
            }
        } else {
            pango_layout_set_text(layout_.get(), shown.data(), static_cast<int>(shown.size()));
            cairo_move_to(cr_, x, y);
            pango_cairo_layout_path(cr_, layout_.get());
            glyphs_ = true;
        }
        if (laid == &fresh) layouts_.keep(key, shown, std::move(fresh));
        counted();
    }

    std::size_t spill_bytes() const override { return spill_bytes_; }

    void spill(std::string& text) override {
        if (!head_) head_ = std::make_unique<BodyStream>();
        if (auto added = head_->add(text); !added && error_.empty()) error_ = added.error();
        text.clear();
    }

    // Paints what is gathered; the painter is then ready for the next element.
    void flush() {
        lay_ground();
        paint_glyphs();
        paint_fills();
        paint_strokes();
        gathered_count_ = 0;
    }

    // The drawing's text before what its writer returned, when it was handed over.
    std::unique_ptr<BodyStream> take_head() { return std::move(head_); }
    const std::string& error() const { return error_; }

private:
    // Keeps the layer this painter claimed, or, without one, lets another thread paint it.
    void end_claim(std::shared_ptr<const SharedLayers::Layer> layer) {
        if (!claimed_) return;  // claimed only through `layers_`
        claimed_ = false;
        if (layer) layers_->keep(layer_key_, std::move(layer));
        else layers_->give_up(layer_key_);
    }

    // Whether `rect` fills every pixel of the picture wholly (an opaque fill of a rectangle
    // that reaches past its edges), whatever they held before.
    bool covers_picture(PagePoint origin, PagePoint size, const ShapeStyle& style) const {
        if (reused_ || layer_surface_ != nullptr || !style.fill || style.fill->empty()) return false;
        cairo_surface_t* target = cairo_get_target(page_cr_);
        const double s = scale_;
        return s * origin.x <= 0.0 && s * origin.y <= 0.0 &&
               s * (origin.x + size.x) >= cairo_image_surface_get_width(target) &&
               s * (origin.y + size.y) >= cairo_image_surface_get_height(target);
    }

    // Clears the picture's pixels when they are not yet known to be laid.
    void lay_ground() {
        if (ground_laid_) return;
        ground_laid_ = true;
        cairo_surface_t* target = cairo_get_target(page_cr_);
        cairo_surface_flush(target);
        if (std::uint8_t* data = cairo_image_surface_get_data(target))
            std::memset(data, 0, static_cast<std::size_t>(cairo_image_surface_get_stride(target)) *
                                     static_cast<std::size_t>(cairo_image_surface_get_height(target)));
        cairo_surface_mark_dirty(target);
    }

    // The layer laid over what the picture holds, pixel for pixel, as cairo paints a surface
    // over another: each channel is the layer's plus the picture's times 1 − the layer's alpha
    // (premultiplied, rounded as pixman rounds, added with saturation), only where it has spans.
    void composite(const SharedLayers::Layer& layer) {
        cairo_surface_t* target = cairo_get_target(page_cr_);
        cairo_surface_flush(target);
        std::uint8_t* data = cairo_image_surface_get_data(target);
        const int width = cairo_image_surface_get_width(target), height = cairo_image_surface_get_height(target);
        if (data == nullptr || width != layer.width || height != layer.height) return;
        const int stride = cairo_image_surface_get_stride(target);
        for (const SharedLayers::Layer::Span& span : layer.spans) {
            const std::uint8_t* from = layer.pixels.data() + span.at;
            std::uint8_t* to = data + static_cast<std::size_t>(span.y) * stride + std::size_t(span.from) * 4;
            if (span.opaque) {
                std::memcpy(to, from, std::size_t(span.to - span.from) * 4);
                continue;
            }
            int x = span.from;
            for (; x + 4 <= span.to; x += 4, from += 16, to += 16) over4(to, from);
            for (; x < span.to; ++x, from += 4, to += 4) over(to, from);
        }
        cairo_surface_mark_dirty(target);
    }

    // `over` for four pixels at once, the same bytes: a layer pixel's channels plus the
    // picture's scaled by 1 − its alpha, saturated. A transparent layer pixel leaves the picture's
    // (scaled by 1) and an opaque one takes its place (the picture's scaled by 0).
    static void over4(std::uint8_t* pixels, const std::uint8_t* layer_pixels) {
#if defined(__SSE2__)
        const __m128i zero = _mm_setzero_si128();
        const __m128i source = _mm_loadu_si128(reinterpret_cast<const __m128i*>(layer_pixels));
        const __m128i words = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels));
        const __m128i left = _mm_sub_epi32(_mm_set1_epi32(255), _mm_srli_epi32(source, 24));
        const auto [left_low, left_high] = per_channel(_mm_packs_epi32(left, left));
        const __m128i low = scaled_lanes(_mm_unpacklo_epi8(words, zero), left_low);
        const __m128i high = scaled_lanes(_mm_unpackhi_epi8(words, zero), left_high);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels), _mm_adds_epu8(source, _mm_packus_epi16(low, high)));
#else
        for (int k = 0; k < 4; ++k) over(pixels + 4 * k, layer_pixels + 4 * k);
#endif
    }

    static void over(std::uint8_t* pixel, const std::uint8_t* layer_pixel) {
        std::uint32_t source, word;
        std::memcpy(&source, layer_pixel, 4);
        if (source == 0) return;
        if ((source >> 24) == 255) {
            std::memcpy(pixel, &source, 4);
            return;
        }
        std::memcpy(&word, pixel, 4);
        const std::uint32_t kept = scaled_channels(word, 255 - (source >> 24));
        // Two channels at a time, each sum that passes 255 set to 255.
        std::uint32_t rb = (source & 0x00ff00ffu) + (kept & 0x00ff00ffu);
        rb = (rb | (0x10000100u - ((rb >> 8) & 0x00ff00ffu))) & 0x00ff00ffu;
        std::uint32_t ag = ((source >> 8) & 0x00ff00ffu) + ((kept >> 8) & 0x00ff00ffu);
        ag = (ag | (0x10000100u - ((ag >> 8) & 0x00ff00ffu))) & 0x00ff00ffu;
        const std::uint32_t result = rb | ag << 8;
        std::memcpy(pixel, &result, 4);
    }

    // The layer of `width` × `height` pixels at `data` (`stride` bytes a row) as runs of its
    // pixels that are not wholly transparent: a long run of opaque ones alone, to be copied;
    // the others with the short runs and gaps (of a few transparent pixels) beside them, to be
    // laid a few pixels at a time (a line's edge and middle across a row are a handful of
    // pixels each).
    static std::shared_ptr<SharedLayers::Layer> compact_layer(const std::uint8_t* data, int width, int height,
                                                              int stride) {
        auto layer = std::make_shared<SharedLayers::Layer>();
        layer->width = width;
        layer->height = height;
        constexpr int long_run = 16;   // opaque pixels copied apart
        constexpr int short_gap = 4;   // transparent pixels kept in a run
        enum Kind { none, opaque, partial };
        // `span(y, from, to, opaque)` for each run, row by row.
        const auto each_span = [&](const auto& span) {
            for (int y = 0; y < height; ++y) {
                const std::uint8_t* row = data + static_cast<std::size_t>(y) * stride;
                const auto kind_at = [&](int x) {
                    std::uint32_t word;
                    std::memcpy(&word, row + std::size_t(x) * 4, 4);
                    return word == 0 ? none : (word >> 24) == 255 ? opaque : partial;
                };
                int open_from = -1, open_to = -1;  // the run being gathered
                bool open_opaque = true;
                const auto close = [&] {
                    if (open_from >= 0) span(y, open_from, open_to, open_opaque);
                    open_from = -1;
                };
                for (int x = 0; x < width;) {
                    const Kind kind = kind_at(x);
                    int end = x + 1;
                    while (end < width && kind_at(end) == kind) ++end;
                    if (kind == opaque && end - x >= long_run) {
                        close();
                        span(y, x, end, true);
                    } else if (kind != none) {
                        if (open_from >= 0 && x - open_to <= short_gap) {
                            open_opaque = open_opaque && kind == opaque && x == open_to;
                            open_to = end;
                        } else {
                            close();
                            open_from = x;
                            open_to = end;
                            open_opaque = kind == opaque;
                        }
                    }
                    x = end;
                }
                close();
            }
        };
        // Counted first, so that the lists are made at their size instead of grown.
        std::size_t spans = 0, pixels = 0;
        each_span([&](int, int from, int to, bool) {
            ++spans;
            pixels += std::size_t(to - from) * 4;
        });
        layer->spans.reserve(spans);
        layer->pixels.resize(pixels);
        std::size_t at = 0;
        each_span([&](int y, int from, int to, bool is_opaque) {
            layer->spans.push_back({y, from, to, at, is_opaque});
            const std::uint8_t* row = data + static_cast<std::size_t>(y) * stride;
            std::memcpy(layer->pixels.data() + at, row + std::size_t(from) * 4, std::size_t(to - from) * 4);
            at += std::size_t(to - from) * 4;
        });
        return layer;
    }


    // Elements painted in one colour give the same pixels in any order (each leaves the colour
    // over what its coverage takes), so while the colour stays the painter gathers: the
    // glyphs of texts in `placed_` (or cairo's path), the filled outlines in `fills_` and the
    // strokes of one width and dash in `strokes_`, each laid over the picture at once. An
    // arrow's shafts and heads are two paints. The union of same-coloured shapes looks as they
    // do painted one by one. An element with a fill and a stroke of another colour is painted
    // alone, in order.
    bool same_colour(std::string_view colour) const {
        return colour_known_ && colour.size() == 7 && std::equal(colour.begin(), colour.end(), colour_text_);
    }
    void start_colour(std::string_view colour) {
        flush();
        colour_known_ = colour.size() == 7;
        if (colour_known_) std::copy(colour.begin(), colour.end(), colour_text_);
        colour_ = colour_of(colour);
    }

    void add_outline(Outline kind, std::span<const PagePoint> points, const ShapeStyle& style) {
        const bool one_colour = !(style.fill && style.stroke) || *style.fill == *style.stroke;
        const std::string_view colour = style.fill ? *style.fill : style.stroke ? *style.stroke : std::string_view();
        if (colour.empty()) return;  // painted neither way
        if (!one_colour || !same_colour(colour)) start_colour(colour);
        if (style.stroke) {
            if (!strokes_.empty() && (style.stroke_width != stroke_width_ || style.dashed != dashed_)) paint_strokes();
            stroke_width_ = style.stroke_width;
            dashed_ = style.dashed;
            push(strokes_, kind, points);
        }
        if (style.fill) push(fills_, kind, points);
        if (!one_colour) {
            // The stroke's colour over the fill: painted now, each in its own.
            paint_fills();
            colour_ = colour_of(*style.stroke);
            paint_strokes();
            colour_known_ = false;
        }
        counted();
    }

    static void push(Gathered& gathered, Outline kind, std::span<const PagePoint> points) {
        const auto first = static_cast<std::uint32_t>(gathered.points.size());
        gathered.points.insert(gathered.points.end(), points.begin(), points.end());
        gathered.pieces.push_back({kind, first, static_cast<std::uint32_t>(points.size())});
    }

    // What is gathered is painted once it holds `max_gathered` elements, so that the outlines
    // and the raster's runs of a grid of ten thousand members are never held at once.
    void counted() {
        if (++gathered_count_ >= max_gathered) flush();
    }
    static constexpr std::size_t max_gathered = 2048;


    // The font of the texts now written: its size and the picture's scale.
    std::uint64_t font_key() const {
        return static_cast<std::uint64_t>(static_cast<std::uint32_t>(size_units_)) << 32 |
               std::bit_cast<std::uint32_t>(scale_);
    }

    // `text` laid out by Pango in the current font: its box and its glyphs from the box's
    // top-left; not known when a glyph is not in the font.
    LaidText lay_out(const std::string& text, std::uint64_t key) {
        pango_layout_set_text(layout_.get(), text.data(), static_cast<int>(text.size()));
        LaidText laid;
        PangoRectangle box;
        pango_layout_get_extents(layout_.get(), nullptr, &box);
        laid.advance = static_cast<double>(box.width) / PANGO_SCALE;
        laid.baseline = static_cast<double>(pango_layout_get_baseline(layout_.get())) / PANGO_SCALE;
        PangoLayoutIter* iter = pango_layout_get_iter(layout_.get());
        do {
            const PangoLayoutRun* run = pango_layout_iter_get_run_readonly(iter);
            if (run == nullptr) continue;
            PangoRectangle logical;
            pango_layout_iter_get_run_extents(iter, nullptr, &logical);
            const double baseline = static_cast<double>(pango_layout_iter_get_baseline(iter));
            cairo_scaled_font_t* font = pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(run->item->analysis.font));
            if (font == nullptr) laid.known = false;
            // The run's face in the key's top byte: glyph numbers are each face's own.
            const std::uint64_t face_key = key | static_cast<std::uint64_t>(fonts_.face_of(run->item->analysis.font)) << 56;
            int advance = 0;
            for (int k = 0; laid.known && k < run->glyphs->num_glyphs; ++k) {
                const PangoGlyphInfo& info = run->glyphs->glyphs[k];
                const int at = advance;
                advance += info.geometry.width;
                if (info.glyph == PANGO_GLYPH_EMPTY) continue;
                if ((info.glyph & PANGO_GLYPH_UNKNOWN_FLAG) != 0) {
                    laid.known = false;
                    break;
                }
                laid.glyphs.push_back({&masks_.glyph(font, face_key, info.glyph),
                                       static_cast<double>(logical.x + at + info.geometry.x_offset) / PANGO_SCALE,
                                       (baseline + info.geometry.y_offset) / PANGO_SCALE});
            }
        } while (laid.known && pango_layout_iter_next_run(iter));
        pango_layout_iter_free(iter);
        if (!laid.known) laid.glyphs.clear();
        return laid;
    }

    // The glyphs in cairo's path are filled before any other outline is traced there.
    void paint_glyphs() {
        if (!placed_.empty()) {
            cairo_surface_t* target = cairo_get_target(cr_);
            cairo_surface_flush(target);
            if (std::uint8_t* data = cairo_image_surface_get_data(target))
                draw_glyphs(data, cairo_image_surface_get_stride(target), cairo_image_surface_get_width(target),
                            cairo_image_surface_get_height(target), colour_.word, placed_);
            cairo_surface_mark_dirty(target);
            placed_.clear();
        }
        if (!glyphs_) return;
        cairo_set_source_rgb(cr_, colour_.r, colour_.g, colour_.b);
        cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_WINDING);
        cairo_fill(cr_);
        glyphs_ = false;
    }

    void paint_fills() {
        if (fills_.empty()) return;
        paint_glyphs();
        // Rectangles go to cairo, whose fill of boxes is a plain fill of their pixels (the
        // page's ground among them); every other outline to the shape raster.
        cairo_surface_t* target = cairo_get_target(cr_);
        ShapeRaster& raster =
            thread_shape_raster(cairo_image_surface_get_width(target), cairo_image_surface_get_height(target));
        bool boxes = false;
        for (const Piece& piece : fills_.pieces) {
            if (piece.kind == Outline::rect) {
                const PagePoint* p = fills_.points.data() + piece.first;
                cairo_rectangle(cr_, p[0].x, p[0].y, p[1].x, p[1].y);
                boxes = true;
                continue;
            }
            device_outline(fills_, piece);
            raster.fill(device_points_);
        }
        if (boxes) {
            cairo_set_source_rgb(cr_, colour_.r, colour_.g, colour_.b);
            cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_WINDING);
            cairo_fill(cr_);
        }
        cairo_surface_flush(target);
        if (std::uint8_t* data = cairo_image_surface_get_data(target))
            raster.paint(data, cairo_image_surface_get_stride(target), colour_.word);
        cairo_surface_mark_dirty(target);
        fills_.clear();
    }

    // The outline of `piece` in device pixels, into `device_points_`; whether it is closed.
    bool device_outline(const Gathered& gathered, const Piece& piece) {
        const double s = scale_;
        const PagePoint* p = gathered.points.data() + piece.first;
        std::vector<PagePoint>& device = device_points_;
        device.clear();
        switch (piece.kind) {
            case Outline::rect:
                for (const PagePoint corner :
                     {p[0], PagePoint{p[0].x + p[1].x, p[0].y}, p[0] + p[1], PagePoint{p[0].x, p[0].y + p[1].y}})
                    device.push_back(s * corner);
                return true;
            case Outline::circle: {
                // As cairo flattens an arc: no chord farther than 0.1 px from the circle.
                const double r = s * p[1].x;
                const double step = r > 0.1 ? std::acos(1.0 - 0.1 / r) * 2.0 : std::numbers::pi;
                const int n = std::max(8, static_cast<int>(std::ceil(2.0 * std::numbers::pi / step)));
                for (int k = 0; k < n; ++k) {
                    const double angle = 2.0 * std::numbers::pi * k / n;
                    device.push_back({s * p[0].x + r * std::cos(angle), s * p[0].y + r * std::sin(angle)});
                }
                return true;
            }
            case Outline::open:
            case Outline::closed:
                for (std::uint32_t i = 0; i < piece.count; ++i) device.push_back(s * p[i]);
                return piece.kind == Outline::closed;
        }
        return false;
    }

    void paint_strokes() {
        if (strokes_.empty()) return;
        paint_glyphs();
        cairo_surface_t* target = cairo_get_target(cr_);
        const int width = cairo_image_surface_get_width(target), height = cairo_image_surface_get_height(target);
        ShapeRaster& raster = thread_shape_raster(width, height);
        const double s = scale_;
        const double dashes[] = {6.0 * s, 4.0 * s};
        const std::span<const double> dash = dashed_ ? std::span<const double>(dashes) : std::span<const double>();
        for (const Piece& piece : strokes_.pieces) {
            const bool closed = device_outline(strokes_, piece);
            raster.add(device_points_, closed, 0.5 * s * stroke_width_, dash);
        }
        cairo_surface_flush(target);
        if (std::uint8_t* data = cairo_image_surface_get_data(target))
            raster.paint(data, cairo_image_surface_get_stride(target), colour_.word);
        cairo_surface_mark_dirty(target);
        strokes_.clear();
    }

    cairo_t* cr_;       // what elements are painted on: the picture, or the layer being painted
    cairo_t* page_cr_;  // the picture
    float scale_;
    bool ground_laid_ = false;  // the picture's pixels are cleared, or covered by the first element
    std::unique_ptr<PangoContext, GObjectFree> context_;
    std::unique_ptr<PangoLayout, GObjectFree> layout_;
    std::unique_ptr<PangoFontDescription, DescriptionFree> description_;
    double size_ = -1.0;
    gint size_units_ = 0;      // of `size_`, in Pango's units
    const detail::RenderFonts& fonts_;
    GlyphLookup masks_;
    TextLayouts& layouts_;  // of this thread's font map
    std::unique_ptr<PainterLists> lists_ = take_lists();
    std::vector<PlacedGlyph>& placed_ = lists_->placed;  // glyphs of the colour gathered, not yet painted
    std::vector<PagePoint>& device_points_ = lists_->device_points;  // of the stroke being rasterised
    Rgb colour_;                 // of what is gathered
    char colour_text_[7] = {};   // "#rrggbb" of `colour_`, when `colour_known_`
    bool colour_known_ = false;
    bool glyphs_ = false;        // cairo's path holds glyphs not yet filled
    Gathered& fills_ = lists_->fills;
    Gathered& strokes_ = lists_->strokes;
    double stroke_width_ = 1.0;  // page px, of `strokes_`
    bool dashed_ = false;
    std::size_t gathered_count_ = 0;
    std::size_t spill_bytes_ = 0;
    std::unique_ptr<BodyStream> head_;
    std::string error_;  // of the deflater that took the text
    SharedLayers* layers_;
    std::string layer_key_;
    bool claimed_ = false;  // this painter is the one to paint the layer of `layer_key_`
    std::shared_ptr<const SharedLayers::Layer> reused_;  // while the drawing writes a kept layer
    PageBuffer layer_pixels_;                            // while a layer is painted apart
    cairo_surface_t* layer_surface_ = nullptr;           // over `layer_pixels_`
    cairo_t* layer_cr_ = nullptr;
};

}  // namespace

std::shared_ptr<const SharedLayers::Layer> SharedLayers::find(const std::string& key, bool& claimed) {
    std::unique_lock lock(mutex_);
    painted_.wait(lock, [&] { return !claimed_.contains(key); });
    claimed = false;
    if (const auto found = layers_.find(key); found != layers_.end()) return found->second;
    if (layers_.size() + claimed_.size() < max_layers) claimed = claimed_.insert(key).second;
    return nullptr;
}

void SharedLayers::give_up(const std::string& key) {
    {
        const std::lock_guard lock(mutex_);
        claimed_.erase(key);
    }
    painted_.notify_all();
}

PageBuffer SharedLayers::take_pixels(std::size_t bytes) {
    PageBuffer pixels;
    {
        const std::lock_guard lock(mutex_);
        const auto fits = std::ranges::find_if(spare_pixels_, [&](const PageBuffer& p) { return p.size() == bytes; });
        if (fits != spare_pixels_.end()) {
            pixels = std::move(*fits);
            spare_pixels_.erase(fits);
        }
    }
    if (pixels.size() == 0) return PageBuffer(bytes);
    std::memset(pixels.data(), 0, bytes);
    return pixels;
}

void SharedLayers::give_back(PageBuffer pixels) {
    if (pixels.size() == 0) return;
    const std::lock_guard lock(mutex_);
    if (spare_pixels_.size() < max_layers) spare_pixels_.push_back(std::move(pixels));
}

std::size_t SharedLayers::size() const {
    const std::lock_guard lock(mutex_);
    return layers_.size();
}

void SharedLayers::keep(const std::string& key, std::shared_ptr<const Layer> layer) {
    {
        const std::lock_guard lock(mutex_);
        if (claimed_.erase(key) > 0) layers_.emplace(key, std::move(layer));
    }
    painted_.notify_all();
}

std::expected<PaintedDrawing, std::string> paint_drawing(const RenderSettings& settings,
                                                         double page_width, double page_height,
                                                         float scale, const DrawingWriter& draw,
                                                         std::size_t spill_bytes, SharedLayers* layers) {
    PaintedDrawing out;
    RasterizedPicture& picture = out.picture;
    picture.width = static_cast<float>(drawn_value(page_width));
    picture.height = static_cast<float>(drawn_value(page_height));
    const auto pixels = picture_pixels(picture.width, picture.height, scale);
    if (!pixels) return std::unexpected(pixels.error());
    if (!settings.font_error().empty()) return std::unexpected(settings.font_error());
    std::tie(picture.pixel_width, picture.pixel_height) = *pixels;

    // A drawing's first element is mostly its ground, which covers what the picture held.
    auto made = picture_surface(picture.pixel_width, picture.pixel_height, false);
    if (!made) return std::unexpected(made.error());
    const PictureSurface surface = std::move(*made);
    {
        const PictureContext cr(cairo_create(surface.get()));
        Painter painter(cr.get(), *settings.fonts(), scale, spill_bytes, layers);
        out.svg = draw(painter);
        painter.flush();
        if (!painter.error().empty()) return std::unexpected(painter.error());
        out.head = painter.take_head();
        if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS)
            return std::unexpected(cairo_status_to_string(cairo_status(cr.get())));
    }
    auto png = surface_png(surface.get());
    if (!png) return std::unexpected(png.error());
    picture.png = std::move(*png);
    return out;
}

}  // namespace quillbeam::report
