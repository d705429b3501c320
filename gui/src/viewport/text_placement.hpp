#pragma once
// Where the canvas's texts go: every text of a picture (names, load and reaction values,
// diagram values, support texts, dimensions, the axes' letters) is offered here while the
// picture is painted, and painted at its end, over everything else, only when it fits whole:
// inside the canvas, clear of the texts taken before it by a gap of 3 px (each box grown by
// half of it, which is where a chip's edge lies), and clear of the obstacles (the load bands
// and the caption chip). Texts are taken in this order: those of the selected and hovered
// objects; in each run of like texts (a row of reactions, a row of beam loads, a column's
// loads: texts of one kind on one screen row or column) the largest value, then the run's two
// ends; then the rest in the order offered, which is the order the layers are painted in; then
// those that only mark the drawing (the axes' letters), which no value gives way to.
//
// The boxes go into one LabelGrid, so placing stays linear in the number of texts; every
// buffer keeps its storage, so a picture of an unchanged size allocates nothing.
//
// Sizes and points are screen pixels, y down.

#include <imgui.h>
#include <imgui_internal.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/src/units/mod.hpp"
#include "gui/src/foundation/fonts.hpp"
#include "gui/src/foundation/theme/color.hpp"
#include "gui/src/viewport/label_grid.hpp"
#include "gui/src/viewport/view.hpp"

namespace quillbeam::gui {

struct Painter;

// The kind of run a text belongs to; texts of one kind on one screen row (or column) form one.
enum class TextRun : std::uint8_t { none, reaction_force, reaction_moment, member_load, nodal_load };
enum class RunAxis : std::uint8_t { row, column };

struct TextRole {
    TextRun run = TextRun::none;
    RunAxis axis = RunAxis::row;
    double magnitude = 0.0;  // compared within a run only
    bool first = false;      // a selected or hovered object's text
    bool last = false;       // taken after every other (the axes' letters)
};

struct TextLook {
    float size = 11.0f;  // px
    FontFace face = FontFace::proportional;
    Color color;
    bool chip = false;  // over a chip of the text's box grown by 1.5 px, corner radius 2
    Color chip_color;
    float angle = 0.0f;  // rad, clockwise on screen, about the origin
};

// The value a text shows when it is made only once its place is known to be free.
enum class ValueText : std::uint8_t { force, moment };

// Writes the text of `key` (and `value`) at the end of `out`: a text made only once its place
// is known to be free.
using TextMaker = void (*)(const void* context, std::uint64_t key, double value, std::string& out);

class TextPlacement {
public:
    // Forgets every text and obstacle; texts must lie inside `rect`. `background` blanks the
    // texts without a chip that a text painted over the picture hides.
    void begin(const CanvasRect& rect, Color background);

    // A box no text may reach into.
    void obstacle(ImVec2 min, ImVec2 max);

    // The text with its laid-out top-left corner at `origin` (turned by the look's angle about
    // it), `extent` its laid-out size. Runs are told apart by the box's centre.
    void offer(ImVec2 origin, ImVec2 extent, std::string_view text, const TextLook& look, TextRole role);
    // A value's text (2 decimals in `units`), centred on `at` and made only when that point is
    // not already taken when its turn comes.
    void offer_value(ImVec2 at, double value, ValueText kind, const core::DisplayUnits& units, const TextLook& look,
                     TextRole role);
    // The text `make` writes, centred on `at` and made only when that point is not already
    // taken when its turn comes; `context` must outlive the decision.
    void offer_made(ImVec2 at, TextMaker make, const void* context, std::uint64_t key, double value,
                    const TextLook& look, TextRole role);

    // text_extent, remembered for the last text measured (a run of equal texts).
    ImVec2 measure(std::string_view text, float size, FontFace face);

    // Decides which texts are painted.
    void decide();
    // Paints the texts decided on, in the order offered.
    void paint(const Painter& painter) const;

    // While on, an offered text is painted at once over the decided picture instead: the
    // decided texts its box reaches are blanked whole first, so that none reads in part. A
    // text that would leave the canvas is not painted.
    void set_over_picture(const Painter* painter) { over_ = painter; }
    // Blanks whole every decided text whose box, with its gap, reaches into the box from `min`
    // to `max` (px), so that what is painted there over the picture (a callout) leaves no text
    // readable in part.
    void blank_reached(const Painter& painter, ImVec2 min, ImVec2 max) const;

    // The texts offered from a mark on, kept so that a drawing handed over again unpainted
    // (a replayed capture) offers them again.
    struct Kept;
    std::size_t mark() const { return texts_.size(); }
    void keep_since(std::size_t mark, Kept& out) const;
    void offer_kept(const Kept& kept);

    std::size_t offered() const { return texts_.size(); }
    std::size_t shown() const { return shown_; }

private:
    struct Text {
        ImVec2 origin, extent;
        std::uint32_t first = 0, length = 0;  // in pool_
        TextLook look;
        TextRole role;
        ImVec2 anchor;  // the box's centre
        bool lazy = false;  // its text is made when its turn comes
        TextMaker make = nullptr;
        const void* context = nullptr;
        std::uint64_t key = 0;
        double value = 0.0;
        // 0 first, 1 a run's largest, 2 a run's end, 3 the rest, 4 the last, 5 never
        std::uint8_t rank = 3;
        bool shown = false;
        std::uint32_t run_slot = 0;  // in runs_, when in a run
    };
    struct RunSlot {
        std::uint64_t key = 0;  // 0: empty
        std::uint32_t lowest = 0, highest = 0, largest = 0;
        std::uint32_t count = 0;
        double smallest = 0.0;  // magnitude
        bool crowded = false;   // of equal texts, more than the run has room for
    };
public:
    struct Kept {
        std::vector<Text> texts;
        std::string pool;
    };

private:
    void rank_runs();
    // Obstacles one after another that continue each other along a row, and such rows that
    // continue each other down a column (the bands of a storey, the storeys of a large frame),
    // are kept as their union: one box.
    void commit_obstacle(const ImRect& box);
    void hold_obstacle(const ImRect& box);
    void flush_obstacles();
    bool take(Text& text);
    // Marks the raster cells that lie wholly inside `box` grown by `reach`: a made text centred
    // there is taken for certain, which the grid then need not be asked.
    void cover(const ImRect& box, ImVec2 reach);
    bool covered(ImVec2 p) const;
    void paint_over(const Text& text, std::string_view content) const;
    std::string_view text_of(const Text& text) const { return std::string_view(pool_).substr(text.first, text.length); }

    CanvasRect rect_;
    Color background_;
    std::vector<Text> texts_;
    std::string pool_;
    std::string scratch_;
    std::string measured_;  // the last text measured, its size, face and extent
    float measured_size_ = 0.0f;
    FontFace measured_face_ = FontFace::proportional;
    ImVec2 measured_extent_;
    std::vector<ImRect> big_;  // obstacles too large for the grid
    ImRect row_, column_;      // the obstacles being joined; empty when Min.x > Max.x

    std::vector<RunSlot> runs_;
    std::array<std::vector<std::uint32_t>, 4> ranked_;  // of ranks 0, 1, 2 and 4, in the order offered
    LabelGrid grid_;
    std::vector<std::uint8_t> covered_;  // per 4 px cell of the canvas, row by row: 1 when taken
    std::size_t covered_cols_ = 0, covered_rows_ = 0;
    float lazy_size_ = 0.0f;  // px, the least size of a made text (obstacles are covered for 0)
    core::DisplayUnits units_;
    std::size_t shown_ = 0;
    const Painter* over_ = nullptr;
};

// The box a text of `extent` with its top-left at `origin`, turned by `angle`, covers.
ImRect text_box(ImVec2 origin, ImVec2 extent, float angle);

}  // namespace quillbeam::gui
