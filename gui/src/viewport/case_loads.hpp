#pragma once
// The loads of the current load case on the canvas: laid out once per frame (screen geometry
// and stacking index of every load), then drawn from that layout and picked from it, at the
// pointer and at the press origin of a drag, so that what is drawn and what is hit never
// disagree. Drawn in this order: member loads, the case's self-weight (faded), its prescribed
// support displacements, nodal loads.

#include <imgui.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/src/model/records.hpp"
#include "core/src/units/mod.hpp"
#include "gui/src/foundation/i18n/mod.hpp"
#include "gui/src/foundation/settings.hpp"
#include "gui/src/foundation/theme/canvas_palette.hpp"
#include "gui/src/state/load_hit.hpp"
#include "gui/src/viewport/draw_capture.hpp"
#include "gui/src/viewport/member_loads.hpp"
#include "gui/src/viewport/nodal_loads.hpp"
#include "gui/src/viewport/pen.hpp"
#include "gui/src/viewport/screen_points.hpp"

namespace quillbeam::gui {

inline constexpr float nodal_load_margin = 82.0f;  // px around the canvas where nodal loads are laid out
inline constexpr float settlement_margin = 80.0f;  // px

// The frame's layout of the current case's loads, with the working room that keeps a steady
// frame from allocating.
struct CaseLoadLayout {
    const core::LoadCase* load_case = nullptr;  // none: nothing is laid out
    std::vector<NodalLoadFigure> nodal;         // in ascending load id
    MemberLoadLayout members;                   // the case's member loads in ascending id …
    std::size_t case_figures = 0;               // … then the self-weight from this figure on

    // Per member (ascending id): the stacking counts and, once asked for, its screen geometry.
    struct MemberSlot {
        const core::Member* member = nullptr;
        std::uint32_t distributed = 0;
        std::uint32_t thermal = 0;
        std::uint8_t geometry_state = 0;  // 0 not yet asked, 1 known, 2 none
        MemberScreenGeometry geometry;
    };
    std::vector<core::Id> member_ids;
    std::vector<MemberSlot> slots;
    std::vector<const core::Node*> nodes;  // the model's nodes in the order of the screen points
    SelfWeightBuffers self_weight;
    std::string text;
    BandLabelRoom band_labels;
    // Loads on short members laid out as bands, and rows of alike nodal loads painted as their
    // union; off, every load is drawn as where nothing crowds.
    bool packed = true;

    // The member figures painted last and everything else their painting reads, with what it
    // drew: an unchanged layout is handed over again instead of being painted once more.
    struct KeptFigures {
        MemberLoadLayout members;
        std::size_t case_figures = 0;
        std::optional<core::Id> hovered;  // the member load drawn in the highlight colour
        core::DisplayUnits units;
        Color loads, hover, label_background, background;
        DrawConditions conditions;
        bool inputs = false;  // the fields above hold the inputs of the last frame painted
        CapturedDrawing drawing;
        TextPlacement::Kept texts;  // what the drawing offered to the painter's placement
    };
    KeptFigures kept;
};

// Lays out the loads of `load_case` (nothing without one) on the frame's node screen points;
// `packed` as CaseLoadLayout::packed.
void lay_out_case_loads(CaseLoadLayout& layout, const core::Model& model, const NodeScreenPoints& points,
                        const CanvasRect& rect, const core::LoadCase* load_case, NodalLoadDisplay display,
                        bool packed = true);

struct CaseLoadLook {
    std::optional<LoadHit> hovered;  // drawn in the highlight colour
    core::DisplayUnits units;
};

// Paints the layout: the case's loads in the loads colour (the hovered one in the highlight
// colour), the self-weight in the loads colour moved 45 % towards the background, and the
// prescribed displacements as "Δx = …, Δy = …, Δθ = …" right-aligned 10 px left of and 14 px
// below their node.
void draw_case_loads(const Painter& painter, const NodeScreenPoints& points,
                     const CanvasRect& rect, const CanvasPalette& palette, CaseLoadLayout& layout,
                     const CaseLoadLook& look);

// Covers in `cover` the pixels that draw_case_loads, painting with `painter` (which it
// compares, not paints into), paints opaque with the bands of the loads on short members.
void cover_case_load_bands(CoverMask& cover, const Painter& painter, const CanvasPalette& palette,
                           const CaseLoadLayout& layout, const std::optional<LoadHit>& hovered);

// The hovered load alone in the highlight colour, as draw_case_loads paints it, for painting
// over a picture of the loads that shows it plain.
void draw_hovered_case_load(const Painter& painter, const NodeScreenPoints& points, const CanvasPalette& palette,
                            CaseLoadLayout& layout, const CaseLoadLook& look);

// "Loads: case 3 Dead" (with " + self-weight" when the case includes it); none without a case.
std::optional<std::string> load_case_caption(const core::LoadCase* load_case);

// The caption of the last frame, made again only when the case, its name, its self-weight
// flag or the language changed; null without a case.
struct LoadCaptionCache {
    UiLanguage language = UiLanguage::none;
    core::Id load_case = 0;
    std::string name;
    bool self_weight = false;
    std::string text;
};
const std::string* cached_load_case_caption(LoadCaptionCache& cache, const core::LoadCase* load_case);

}  // namespace quillbeam::gui
