#include "gui/src/viewport3d/panel.hpp"

#include <imgui.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "core/src/units/number_text.hpp"
#include "gui/src/foundation/i18n/mod.hpp"
#include "gui/src/foundation/theme/canvas_palette.hpp"
#include "gui/src/foundation/theme/palette.hpp"
#include "gui/src/foundation/theme/style.hpp"
#include "gui/src/viewport/draw_capture.hpp"
#include "gui/src/viewport/pen.hpp"
#include "gui/src/viewport/pointer.hpp"
#include "gui/src/viewport/result_measures.hpp"
#include "gui/src/viewport3d/controls.hpp"
#include "gui/src/viewport3d/decor.hpp"
#include "gui/src/viewport3d/layers.hpp"
#include "gui/src/viewport3d/member_chains.hpp"
#include "gui/src/viewport3d/node_cover.hpp"
#include "gui/src/viewport/flat_layer.hpp"
#include "gui/src/viewport/picture_store.hpp"
#include "gui/src/viewport3d/painter.hpp"
#include "gui/src/viewport3d/scene_bounds.hpp"
#include "gui/src/viewport3d/solids.hpp"

namespace quillbeam::gui {
namespace {

constexpr float view3d_caption_size = 12.0f;  // px, the caption block under the control strip
constexpr float view3d_caption_gap = 8.0f;    // px, between the strip, the caption and a fitted model
// The strip, the caption block, two badges and the axis triad.
constexpr std::size_t taken_rect_count = 5;


constexpr float orbit_drag_threshold = canvas_drag_threshold;
constexpr float zoom3d_per_scroll_point = 0.0015f;
// A solid narrower on screen than this is drawn as a line this wide: it colours about the same
// pixels with a fraction of the triangles.
constexpr float thin_solid_pixels = 1.5f;
// Node dots of this many vertices or more are handed over as the pixels they paint when that
// takes fewer.
constexpr int flat_least_dot_vertices = 4096;

// What the drawn scene depends on; the scene is rebuilt when any of it changes.
struct SceneKey {
    std::uint64_t document = 0;
    const core::Model* model = nullptr;
    std::uint64_t revision = 0;
    std::map<core::Id, core::Id> joint_through;
    double profile_scale = 1.0;
    JointStyle joint_style = JointStyle::automatic;
    const analysis::CaseResult* result = nullptr;  // deformed by this result, or undeformed
    double scale = 0.0;                            // k of a deformed scene
    bool ghost = false;
    bool operator==(const SceneKey&) const = default;
};

// The frame values that follow from the scene key alone.
struct SceneCache {
    bool valid = false;
    SceneKey key;
    Scene3d scene;
    Scene3d ghost;
    std::map<core::Id, Vec3> node_positions;
    std::vector<SupportMesh> supports;
    std::vector<std::string> labels;  // "name · section" per scene member, empty when it has none
    std::vector<Sphere3> scene_bounds, ghost_bounds;  // about each member's solid
    std::vector<ChainLink> scene_chains, ghost_chains;
    Bounds3 box;
    double diagonal = 0.0;
    int generic = 0, invalid = 0, skipped = 0, skipped_deformed = 0;
    std::uint64_t revision = 0;  // counts the builds
};

bool cacheable_key_matches(const SceneCache& c, std::uint64_t document, const core::Model& model,
                           const View3dState& state, const std::map<core::Id, core::Id>& through,
                           const analysis::CaseResult* result, double scale, bool ghost) {
    const SceneKey& k = c.key;
    return c.valid && k.profile_scale == state.profile_scale && k.joint_style == state.joint_style &&
           k.result == result && (result == nullptr || k.scale == scale) && k.ghost == ghost &&
           k.document == document && k.model == &model && k.revision == model.revision && k.joint_through == through;
}

// A member that build_scene itself would skip: a node missing, or no finite length above 0.
bool drawable_axis(const core::Model& model, const core::Member& m) {
    const auto a = model.nodes.find(m.start_node), b = model.nodes.find(m.end_node);
    if (a == model.nodes.end() || b == model.nodes.end()) return false;
    const double l = std::hypot(b->second.x - a->second.x, b->second.y - a->second.y);
    return std::isfinite(l) && l > 0.0;
}

// The heap a scene holds in its members and its store, bytes.
std::size_t scene_bytes(const Scene3d& scene) {
    std::size_t bytes = scene.members.capacity() * sizeof(SceneMember) + scene.skipped.capacity() * sizeof(core::Id);
    if (scene.stations)
        bytes += scene.stations->positions.capacity() * sizeof(Vec3) +
                 scene.stations->directions.capacity() * sizeof(core::Vec2) +
                 scene.stations->ends.capacity() * sizeof(MemberEnds);
    return bytes;
}

// The stations of a scene, each of which its build made as a frame of its own and freed.
std::size_t scene_stations(const Scene3d& scene) { return scene.stations ? scene.stations->positions.size() : 0; }

void rebuild(SceneCache& c, std::uint64_t document, const core::Model& model, const View3dState& state,
             const std::map<core::Id, core::Id>& through, const analysis::CaseResult* result, double k, bool ghost) {
    c.key = SceneKey{document, &model, model.revision, through, state.profile_scale, state.joint_style, result, result ? k : 0.0, ghost};
    c.valid = true;
    ++c.revision;
    std::size_t freed = scene_bytes(c.scene) + scene_bytes(c.ghost);
    if (result) {
        c.scene = build_deformed_scene(model, result->deflections, k, state.profile_scale, through, state.joint_style);
        c.ghost = ghost ? build_scene(model, state.profile_scale, through, state.joint_style) : Scene3d{};
    } else {
        c.scene = build_scene(model, state.profile_scale, through, state.joint_style);
        c.ghost = {};
    }
    // The scenes replaced and the builds' own frames, as large as the model, go back to the
    // system when the window next waits.
    freed += (scene_stations(c.scene) + scene_stations(c.ghost)) * sizeof(MemberFrame);
    note_released_memory(freed);
    c.node_positions.clear();
    for (const auto& [id, node] : model.nodes) {
        double x = node.x, y = node.y;
        if (result) {
            if (const auto d = result->displacements.find(id); d != result->displacements.end()) {
                x += k * d->second.ux.value_or(0.0);
                y += k * d->second.uy.value_or(0.0);
            }
        }
        if (std::isfinite(x) && std::isfinite(y)) c.node_positions.emplace(id, Vec3{x, y, 0.0});
    }
    c.box = view_fit_box(scene_bounds(c.scene.members), model);
    c.diagonal = length(c.box.max - c.box.min);
    c.supports = support_symbols(model, c.node_positions, c.scene, c.diagonal);
    solid_bounds(c.scene, c.scene_bounds);
    solid_bounds(c.ghost, c.ghost_bounds);
    member_chains(model, c.scene, c.scene_chains);
    member_chains(model, c.ghost, c.ghost_chains);
    c.labels.clear();
    for (const SceneMember& m : c.scene.members) {
        const auto member = model.members.find(m.member_id);
        c.labels.push_back(member == model.members.end() ? std::string() : member_label(model, member->second));
    }
    c.generic = c.invalid = c.skipped = c.skipped_deformed = 0;
    for (const SceneMember& m : c.scene.members)
        if (const auto* line = std::get_if<member_body::Centreline>(&m.body)) ++(line->invalid ? c.invalid : c.generic);
    for (const core::Id id : c.scene.skipped) {
        const auto m = model.members.find(id);
        // In the deformed scene a member with a drawable axis is missing for want of its shape.
        ++(result && m != model.members.end() && drawable_axis(model, m->second) ? c.skipped_deformed : c.skipped);
    }
}

const char* state_line(const ResultOverlay& overlay, bool deformed) {
    if (deformed) return "view3d-deformed";
    using namespace result_overlay_kind;
    if (const auto* s = std::get_if<Static>(&overlay)) return s->view.show_deformed ? "view3d-no-displacement" : nullptr;
    if (std::holds_alternative<Stale>(overlay)) return "view3d-results-stale";
    if (std::holds_alternative<Failed>(overlay)) return "view3d-results-failed";
    if (std::holds_alternative<Missing>(overlay)) return "view3d-results-missing";
    if (std::holds_alternative<Buckling>(overlay)) return "view3d-buckling-2d-only";
    if (std::holds_alternative<StaleBuckling>(overlay)) return "view3d-buckling-stale";
    return nullptr;
}

// The caption block, built again only when its language or one of its parts changed.
const std::string& caption_text(const SceneCache& c, std::string& caption, std::string& caption_key, const core::Model& model, const char* line) {
    char key[160];
    const auto n = fmt::format_to_n(key, sizeof key - 1, "{}|{}|{}|{}|{}|{}|{}|{}", static_cast<int>(i18n_state().language),
                                    model.nodes.size(), model.members.size(), c.generic, c.invalid, c.skipped,
                                    c.skipped_deformed, line ? line : "");
    const std::string_view k(key, n.size);
    if (k == caption_key) return caption;
    caption_key.assign(k);
    auto count = [](std::string_view name, std::int64_t value) {
        return std::vector<MessageArg>{{std::string(name), fluent::Value{value}}};
    };
    std::string text = translate("view3d-read-only");
    text += '\n';
    text += translate_args("canvas-model-summary", {{"nodes", fluent::Value{static_cast<std::int64_t>(model.nodes.size())}},
                                                    {"members", fluent::Value{static_cast<std::int64_t>(model.members.size())}}});
    const std::pair<const char*, int> counts[] = {{"view3d-generic", c.generic},
                                                  {"view3d-invalid", c.invalid},
                                                  {"view3d-skipped", c.skipped},
                                                  {"view3d-skipped-deformed", c.skipped_deformed}};
    for (const auto& [id, value] : counts)
        if (value > 0) text += '\n' + translate_args(id, count("count", value));
    if (line) text += '\n' + translate(line);
    caption = std::move(text);
    return caption;
}

const std::string& badge_text(std::string& cached, double& cached_for, UiLanguage& language, const char* id,
                              double value, std::string (*format)(double)) {
    if (!(cached_for == value) || language != i18n_state().language)
        cached = translate_args(id, {{"scale", fluent::Value{format(value)}}});
    cached_for = value;
    return cached;
}

std::string two_decimals(double x) { return core::fixed_text(x, 2); }

// What the background, the grid, the solids and the layers depend on besides the scene: when all
// of it is as in the last frame, the last frame's drawing is copied instead of made again.
struct DrawnKey {
    std::uint64_t scene = 0;  // the scene cache's revision
    Camera3d camera;
    ViewRect rect;
    HoverPick hover;
    RenderStyle style = RenderStyle::shaded_with_edges;
    CanvasPalette palette;
    bool dark = false, grid = false, labels = false;
    PixelGrid cull;
    ImDrawListFlags flags = 0;
    float fringe = 0.0f;
    ImTextureID texture = nullptr;
    float white_u = 0.0f, white_v = 0.0f;
    const ImFont* font = nullptr;
    float font_size = 0.0f;
    std::vector<SelectionItem> selection;
    std::vector<std::pair<core::Id, core::Rgb>> colours;
    std::array<ViewRect, taken_rect_count> taken{};
    // In a kept picture: the hovered member whose label claims its room first there, as its
    // chip would overlap others the picture drew.
    std::optional<core::Id> label_first;
    bool operator==(const DrawnKey&) const = default;
};

// Fills the key for this frame, reusing its buffers.
void fill_key(DrawnKey& k, std::uint64_t scene, const Camera3d& camera, const ViewRect& rect, HoverPick hover,
              RenderStyle style, const CanvasPalette& palette, bool dark, const View3dInput& in, PixelGrid cull,
              const ImDrawList& draw_list) {
    k.scene = scene;
    k.camera = camera;
    k.rect = rect;
    k.hover = hover;
    k.style = style;
    k.palette = palette;
    k.dark = dark;
    k.grid = in.show_grid;
    k.labels = in.show_member_labels;
    k.cull = cull;
    k.flags = draw_list.Flags;
    k.fringe = draw_list._FringeScale;
    k.texture = draw_list._CmdHeader.TextureId;
    const ImVec2 white = ImGui::GetFontTexUvWhitePixel();
    k.white_u = white.x;
    k.white_v = white.y;
    k.font = ImGui::GetFont();
    k.font_size = ImGui::GetFontSize();
    k.selection.assign(in.selection->items.begin(), in.selection->items.end());
    k.colours.assign(in.section_colors->begin(), in.section_colors->end());
    k.label_first.reset();
}

// The last hover pick and what it was made for.
struct KeptPick {
    std::uint64_t scene = 0;
    Camera3d camera;
    ViewRect rect;
    ScreenPoint pointer;
    HoverPick hover;
    bool valid = false;
};

bool inside_rect(const ViewRect& r, ImVec2 p) { return p.x >= r.min_x && p.x <= r.max_x && p.y >= r.min_y && p.y <= r.max_y; }

}  // namespace

// The picture the store holds for the view, what it shows, and the list it is painted in.
struct KeptPicture3d {
    DrawnKey key;  // with no hover: the hover is painted over the picture
    ImVec4 clip;
    std::uint64_t serial = 0;  // 0: the store holds nothing this view can reuse
    bool failed = false;       // the store could make no image: paint straight into the window
    PictureList list;
    std::vector<LabelChip> chips;  // the member labels' chips in the picture
};

// The scenes and the reused buffers and caption texts of the last frame.
struct View3dScratch {
    SceneCache cache;
    KeptDeformationScale deformation_scale;
    DrawList3d list;
    std::vector<MemberPickRecord> picks;
    KeptPick pick;
    std::vector<ImVec2> dashes;
    PixelMarks dots;  // the pixels that hold a plain node dot of the picture
    NodeCover cover;  // the pixels its plain node dots paint whole
    LabelGrid labels;  // the member labels' chips drawn so far
    FlatLayer flat_nodes;  // the node dots where they crowd (the edges of a large frame)
    // The last two frames' keys of the drawing, and the drawing of the last frame kept when its
    // key matched the one before (a view that stays still), to be copied while it stays.
    DrawnKey drawn, drawn_before;
    CapturedDrawing capture;
    KeptPicture3d picture;
    std::string caption;
    std::string caption_key;
    // The caption broken into lines that fit the view's width, and what it was broken for.
    std::string wrapped_caption;
    std::string wrapped_key;
    float wrapped_width = -1.0f;
    std::string profile_badge, deformation_badge;
    // What the view draws over its layers this frame, which labels keep clear of.
    std::array<ViewRect, taken_rect_count> taken{};
    std::size_t taken_count = 0;
    double profile_badge_for = std::nan(""), deformation_badge_for = std::nan("");
    UiLanguage language = UiLanguage::none;
};

namespace {

SolidsInput solids_input(const SceneCache& c, const core::Model& model, const View3dInput& in, HoverPick hover,
                         RenderStyle style, const CanvasPalette& palette, bool dark, bool ghost) {
    SolidsInput solids;
    solids.ghost = ghost ? &c.ghost : nullptr;
    solids.ghost_bounds = c.ghost_bounds;
    solids.scene = &c.scene;
    solids.scene_bounds = c.scene_bounds;
    solids.ghost_chains = c.ghost_chains;
    solids.scene_chains = c.scene_chains;
    solids.model = &model;
    solids.supports = c.supports;
    solids.section_colors = in.section_colors;
    solids.selection = in.selection;
    solids.hover = hover;
    solids.diagonal = c.diagonal;
    solids.style = style;
    solids.palette = &palette;
    solids.dark = dark;
    return solids;
}

// The hovered member (its solid, then its layers) or node painted again in the hover colour
// over the kept picture, which shows it plain; a selected one keeps the selection's look,
// which the picture has. The solid is drawn whole over the picture, in front of what hides it.
void paint_hover_3d(ImDrawList& draw_list, View3dScratch& s, const SceneCache& c, const core::Model& model,
                    const View3dInput& in, HoverPick hover, const View3dState& state, const ViewRect& rect,
                    const CanvasPalette& palette, bool dark, PixelGrid cull, bool ghost) {
    if (hover.kind == HoverKind::nothing) return;
    const SelectionKind kind = hover.kind == HoverKind::node ? SelectionKind::node : SelectionKind::member;
    if (in.selection->items.contains(SelectionItem{kind, hover.id})) return;
    const Painter painter{&draw_list, nullptr};
    LayersInput layers{&c.scene, &c.node_positions, &model, in.section_colors, in.selection, hover,
                       state.camera, rect, c.diagonal, &palette, c.labels, &s.dashes, nullptr, std::nullopt, true};
    layers.label_grid = &s.labels;
    layers.taken = std::span<const ViewRect>(s.taken.data(), s.taken_count);
    if (hover.kind == HoverKind::member) {
        const auto& members = c.scene.members;
        const auto found = std::lower_bound(members.begin(), members.end(), hover.id,
                                            [](const SceneMember& m, core::Id id) { return m.member_id < id; });
        if (found == members.end() || found->member_id != hover.id) return;
        reset_draw_list(s.list, state.camera, rect);
        s.list.cull = cull;
        s.list.thin_solid_pixels = thin_solid_pixels;
        s.list.cover = nullptr;  // drawn whole over the picture's dots, whose own dots follow
        s.list.occlude = false;
        const SolidsInput solids = solids_input(c, model, in, hover, state.render_style, palette, dark, ghost);
        push_member_solid(s.list, solids, static_cast<std::size_t>(found - members.begin()));
        paint_primitives(s.list, draw_list);
        layers.only_member = &*found;
        draw_centrelines(painter, layers);
        draw_release_markers(painter, layers);
        if (in.show_member_labels) draw_member_labels(painter, layers);
        // Its end nodes' dots, which the picture shows over the solid.
        if (const auto member = model.members.find(hover.id); member != model.members.end()) {
            layers.only_member = nullptr;
            for (const core::Id node : {member->second.start_node, member->second.end_node}) {
                layers.only_node = node;
                draw_nodes(painter, layers);
            }
        }
        return;
    }
    layers.only_node = hover.id;
    draw_nodes(painter, layers);
}

// The hovered member whose label a kept picture has to give its room first: the one whose chip
// would overlap (or come within the gap of) another chip of the picture, or the one the picture
// was made for while it stays hovered. A selected member's label has its room there already.
std::optional<core::Id> label_claiming_first(const KeptPicture3d& kept, const SceneCache& c, const core::Model& model,
                                             const View3dInput& in, HoverPick hover, const View3dState& state,
                                             const ViewRect& rect, const CanvasPalette& palette,
                                             std::span<const ViewRect> taken) {
    if (hover.kind != HoverKind::member || in.selection->items.contains(SelectionItem{SelectionKind::member, hover.id}))
        return std::nullopt;
    if (kept.key.label_first == hover.id) return hover.id;
    const auto& members = c.scene.members;
    const auto found = std::lower_bound(members.begin(), members.end(), hover.id,
                                        [](const SceneMember& m, core::Id id) { return m.member_id < id; });
    if (found == members.end() || found->member_id != hover.id) return std::nullopt;
    LayersInput layers{&c.scene, &c.node_positions, &model, in.section_colors, in.selection, hover,
                       state.camera, rect, c.diagonal, &palette, c.labels};
    layers.taken = taken;
    const auto chip = first_label_chip(layers, *found);
    if (!chip) return std::nullopt;
    for (const LabelChip& other : kept.chips) {
        const bool same = other.min.x == chip->min.x && other.min.y == chip->min.y && other.max.x == chip->max.x &&
                          other.max.y == chip->max.y;
        if (!same && chip->min.x < other.max.x + label_gap && other.min.x < chip->max.x + label_gap &&
            chip->min.y < other.max.y + label_gap && other.min.y < chip->max.y + label_gap)
            return hover.id;
    }
    return std::nullopt;
}

// Fits the camera so that everything the frame draws (the solids and centre lines of the scene
// and the ghost, the support symbols, the nodes as drawn and where the model has them) lies in
// the free part of the view, as it projects; without any of it, the frame box.
void fit_drawing(Camera3d& camera, const SceneCache& c, const core::Model& model, const ViewRect& rect,
                 const ViewRect& free) {
    FrameFit fit(camera, rect, free);
    const auto take = [&](const Vec3& p) { fit.take(p); };
    for_each_scene_point(c.scene.members, take);
    for_each_scene_point(c.ghost.members, take);
    for (const SupportMesh& support : c.supports) {
        for (const MeshFace& face : support.faces)
            for (const Vec3& p : face.corners) fit.take(p);
        for (const auto* segments : {&support.edges, &support.lines})
            for (const Segment3& e : *segments) fit.take(e.a), fit.take(e.b);
    }
    for (const auto& [id, p] : c.node_positions) fit.take(p);
    for (const auto& [id, node] : model.nodes) fit.take(Vec3{node.x, node.y, 0.0});
    if (fit.taken() == 0)
        for (const double x : {c.box.min.x, c.box.max.x})
            for (const double y : {c.box.min.y, c.box.max.y})
                for (const double z : {c.box.min.z, c.box.max.z}) fit.take(Vec3{x, y, z});
    (void)fit.fit(camera);
}

}  // namespace

std::optional<double> shown_deformation_scale(const ResultOverlay& overlay, std::uint64_t document,
                                              KeptDeformationScale& kept) {
    const auto* s = std::get_if<result_overlay_kind::Static>(&overlay);
    if (!s || !s->view.show_deformed || !s->result) return std::nullopt;
    std::optional<double> k;
    if (const auto* manual = std::get_if<ManualDeformation>(&s->view.deformation)) {
        k = manual->factor;
    } else {
        // Measuring samples every deflection line: once per result, not once per frame.
        const analysis::CaseResult& result = *s->result;
        if (kept.document != document || kept.result != &result || kept.source != result.source ||
            kept.revision != result.revision)
            kept = {document, &result, result.source, result.revision, auto_deformation_scale(result)};
        k = kept.scale;
    }
    if (!k || !std::isfinite(*k) || !(*k > 0.0)) return std::nullopt;
    return k;
}

View3dResponse view3d_panel(View3dState& state, const View3dInput& in) {
    View3dScratch& s = state.scratch.get();
    const ImGuiIO& io = ImGui::GetIO();
    const core::Model& model = *in.model;

    // 1. The region.
    const ImVec2 available = ImGui::GetContentRegionAvail();
    ImGui::InvisibleButton("quillbeam_view3d", ImVec2(std::max(available.x, 1.0f), std::max(available.y, 1.0f)),
                           ImGuiButtonFlags_MouseButtonLeft | ImGuiButtonFlags_MouseButtonRight |
                               ImGuiButtonFlags_MouseButtonMiddle);
    const bool hovered = ImGui::IsItemHovered();
    const bool active = ImGui::IsItemActive();
    const bool deactivated = ImGui::IsItemDeactivated();
    const ImVec2 rmin = ImGui::GetItemRectMin(), rmax = ImGui::GetItemRectMax();
    const ViewRect rect{rmin.x, rmin.y, rmax.x, rmax.y};
    const bool dragging = active && (ImGui::IsMouseDragging(ImGuiMouseButton_Left, orbit_drag_threshold) ||
                                     ImGui::IsMouseDragging(ImGuiMouseButton_Right, orbit_drag_threshold) ||
                                     ImGui::IsMouseDragging(ImGuiMouseButton_Middle, orbit_drag_threshold));
    std::optional<ImVec2> pointer;
    if (ImGui::IsMousePosValid()) pointer.emplace(io.MousePos.x, io.MousePos.y);

    // 2.–5. Deformation, scenes, node positions and the frame box.
    const std::optional<double> k = shown_deformation_scale(*in.overlay, in.document, s.deformation_scale);
    const analysis::CaseResult* result =
        k ? std::get<result_overlay_kind::Static>(*in.overlay).result : nullptr;
    const bool ghost = result && state.show_ghost;
    if (!cacheable_key_matches(s.cache, in.document, model, state, *in.joint_through, result, k.value_or(0.0), ghost))
        rebuild(s.cache, in.document, model, state, *in.joint_through, result, k.value_or(0.0), ghost);
    const SceneCache& c = s.cache;

    // The control strip and the caption block under it, where they go in this frame: a fit frames
    // the model in the part of the view below them.
    const ViewRect strip_area = control_strip_layout(state, rect, result != nullptr).rect;
    (void)caption_text(s.cache, s.caption, s.caption_key, model, state_line(*in.overlay, result != nullptr));
    // A line longer than the view is wide goes on under it, as the strip's rows do.
    const float caption_width =
        std::max(0.0f, rect.max_x - rect.min_x - 2.0f * (strip_area.min_x - rect.min_x) - 4.0f);
    if (s.wrapped_key != s.caption_key || s.wrapped_width != caption_width) {
        wrap_text_into(s.wrapped_caption, s.caption, view3d_caption_size, caption_width);
        s.wrapped_key = s.caption_key;
        s.wrapped_width = caption_width;
    }
    const std::string& caption = s.wrapped_caption;
    const ImVec2 caption_at(strip_area.min_x + 2.0f, strip_area.max_y + view3d_caption_gap);
    const ImVec2 caption_size = text_extent(caption, view3d_caption_size);

    // The badges, the first lowest, over the bottom of the view.
    std::array<const std::string*, 2> badges{};
    std::size_t badge_count = 0;
    if (std::abs(state.profile_scale - 1.0) > 1e-9)
        badges[badge_count++] = &badge_text(s.profile_badge, s.profile_badge_for, s.language, "view3d-badge-profile",
                                            state.profile_scale, two_decimals);
    if (result && std::abs(*k - 1.0) > 1e-9)
        badges[badge_count++] = &badge_text(s.deformation_badge, s.deformation_badge_for, s.language,
                                            "view3d-badge-deformation", *k, format_scale_factor);
    s.language = i18n_state().language;

    // What is drawn over the layers, which the labels keep clear of, and the part of the view
    // it leaves free, below the caption and above the badges, which a fit frames the model in.
    s.taken_count = 0;
    s.taken[s.taken_count++] = strip_area;
    s.taken[s.taken_count++] =
        ViewRect{caption_at.x, caption_at.y, caption_at.x + caption_size.x, caption_at.y + caption_size.y};
    ViewRect free{rect.min_x, caption_at.y + caption_size.y + view3d_caption_gap, rect.max_x, rect.max_y};
    for (std::size_t i = 0; i < badge_count; ++i) {
        const BadgeChip chip = badge_chip(rect, static_cast<int>(i), *badges[i]);
        s.taken[s.taken_count++] = ViewRect{chip.min.x, chip.min.y, chip.max.x, chip.max.y};
        free.max_y = std::min(free.max_y, chip.min.y - view3d_caption_gap);
    }
    s.taken[s.taken_count++] = axis_triad_box(rect);
    const std::span<const ViewRect> taken(s.taken.data(), s.taken_count);
    std::fill(s.taken.begin() + static_cast<std::ptrdiff_t>(s.taken_count), s.taken.end(), ViewRect{});

    // 6.–8. The one-shot requests.
    if (std::exchange(state.fit_pending, false) && is_finite(c.box.min) && is_finite(c.box.max))
        fit_drawing(state.camera, c, model, rect, free);
    if (const auto centre = std::exchange(state.center_request, std::nullopt); centre && is_finite(*centre))
        state.camera.target = *centre;
    if (const auto factor = std::exchange(state.zoom_request, std::nullopt))
        zoom_camera(state.camera, *factor, std::nullopt, rect);

    // 9. Drags: pan with the middle or secondary button or Shift, orbit with the primary.
    const bool shift = io.KeyShift;
    if (active && dragging) {
        const bool primary = io.MouseDown[ImGuiMouseButton_Left];
        if (io.MouseDown[ImGuiMouseButton_Middle] || io.MouseDown[ImGuiMouseButton_Right] || (shift && primary)) {
            pan_camera(state.camera, io.MouseDelta.x, io.MouseDelta.y, rect);
            ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);
        } else if (primary) {
            orbit_camera(state.camera, io.MouseDelta.x, io.MouseDelta.y);
            ImGui::SetMouseCursor(ImGuiMouseCursor_ResizeAll);
        }
    }
    // 10. Wheel: one notch is 50 points of scroll.
    if (hovered && pointer) {
        const double factor = std::exp(static_cast<double>(zoom3d_per_scroll_point) * io.MouseWheel * scroll_points_per_notch);
        if (std::abs(factor - 1.0) > 2.220446049250313e-16)
            zoom_camera(state.camera, factor, ScreenPoint{pointer->x, pointer->y}, rect);
    }

    // 11. Hover, with the camera as it is drawn.
    HoverPick hover;
    if (hovered && pointer && !dragging) {
        const ScreenPoint at{pointer->x, pointer->y};
        KeptPick& kept = s.pick;
        if (!(kept.valid && kept.scene == c.revision && kept.camera == state.camera && kept.rect == rect &&
              kept.pointer == at)) {
            s.picks.clear();
            for (const SceneMember& m : c.scene.members) s.picks.push_back({m.centre_line, m.member_id, m.drawn_radius});
            kept = {c.revision, state.camera, rect, at, pick_3d_object(state.camera, rect, at, c.node_positions, s.picks), true};
        }
        hover = kept.hover;
        if (hover.kind != HoverKind::nothing) ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);
    }

    // 12.–14. Palette, background and ground grid.
    const bool dark = dark_style_in_force();
    const CanvasPalette palette = in.appearance ? canvas_palette(*in.appearance, dark) : built_in_canvas_palette(dark);
    ImDrawList* draw_list = ImGui::GetWindowDrawList();
    draw_list->PushClipRect(rmin, rmax, true);
    const Painter painter{draw_list, nullptr};
    const ImGuiViewport* viewport = ImGui::GetMainViewport();
    const PixelGrid cull{viewport->Pos.x, viewport->Pos.y, io.DisplayFramebufferScale.x, io.DisplayFramebufferScale.y};
    std::swap(s.drawn, s.drawn_before);
    fill_key(s.drawn, c.revision, state.camera, rect, hover, state.render_style, palette, dark, in, cull, *draw_list);
    s.drawn.taken = s.taken;
    // The background, the grid, the solids and the layers, with `lit` highlighted in place.
    const auto paint_scene = [&](ImDrawList& list, HoverPick lit, std::optional<core::Id> label_first,
                                 std::vector<LabelChip>* chips) {
        const Painter scene_painter{&list, nullptr};
        scene_painter.rect(rmin, rmax, 0.0f, palette.background);
        if (in.show_grid) draw_ground_grid(scene_painter, state.camera, rect, c.box, palette.grid_minor, palette.grid);

        // The layers' input, and the pixels their node dots will paint whole, which nothing
        // under them needs to reach.
        const LayersInput layers{&c.scene, &c.node_positions, &model, in.section_colors, in.selection, lit,
                                 state.camera, rect, c.diagonal, &palette, c.labels, &s.dashes,
                                 nullptr, std::nullopt, false, &s.dots, &s.cover, &s.labels, taken,
                                 label_first, chips};
        cover_nodes(s.cover, layers, cull);

        // 15. The depth-sorted solids.
        reset_draw_list(s.list, state.camera, rect);
        s.list.cull = cull;
        s.list.thin_solid_pixels = thin_solid_pixels;
        s.list.cover = &s.cover;
        s.list.occlude = true;
        const SolidsInput solids = solids_input(c, model, in, lit, state.render_style, palette, dark, ghost);
        push_frame_solids(s.list, solids);
        paint_primitives(s.list, list);

        // 16. The layers over the solids.
        draw_centrelines(scene_painter, layers);
        draw_release_markers(scene_painter, layers);
        // Thousands of dots along a large frame's edges are handed over as the pixels they paint.
        s.flat_nodes.begin(list);
        draw_nodes(scene_painter, layers);
        s.flat_nodes.finish(list, flat_least_dot_vertices);
        if (in.show_member_labels) draw_member_labels(scene_painter, layers);
    };
    KeptPicture3d& kept = s.picture;
    PictureStore* store = kept.failed ? nullptr : picture_store();
    bool pictured = false;
    if (store) {
        // The picture is rendered offscreen only when what it shows changed, and shown as one
        // image in every other frame; the hover is painted over it.
        ImVec2 min, max;
        picture_rect(rmin, rmax, min, max);
        s.drawn.hover = HoverPick{};
        if (in.show_member_labels)
            s.drawn.label_first = label_claiming_first(kept, c, model, in, hover, state, rect, palette, taken);
        const ImVec2 clip_min = draw_list->GetClipRectMin(), clip_max = draw_list->GetClipRectMax();
        const ImVec4 clip(clip_min.x, clip_min.y, clip_max.x, clip_max.y);
        pictured = kept.serial && kept.key == s.drawn && kept.clip.x == clip.x && kept.clip.y == clip.y &&
                   kept.clip.z == clip.z && kept.clip.w == clip.w &&
                   store->held(PictureSlot::view3d, min, max) == kept.serial;
        if (!pictured) {
            ImDrawList& list = kept.list.begin(clip_min, clip_max);
            kept.chips.clear();
            paint_scene(list, HoverPick{}, s.drawn.label_first, &kept.chips);
            kept.serial = store->render(PictureSlot::view3d, list, min, max);
            // Rendered, the picture's vertices and the primitives it was sorted from are
            // needed no more.
            kept.list.release();
            note_released_memory(release_draw_list(s.list));
            kept.failed = kept.serial == 0;
            kept.key = s.drawn;
            kept.clip = clip;
            pictured = !kept.failed;
        }
        if (pictured) {
            store->show(PictureSlot::view3d, *draw_list);
            paint_hover_3d(*draw_list, s, c, model, in, hover, state, rect, palette, dark, cull, ghost);
        }
    }
    if (!pictured) {
        const bool still = s.drawn == s.drawn_before;
        if (still && can_replay(*draw_list, s.capture)) {
            replay_drawing(*draw_list, s.capture);
        } else {
            const DrawMark mark = draw_mark(*draw_list);
            paint_scene(*draw_list, hover, std::nullopt, nullptr);
            // A view that stayed still for a frame is kept to be copied; a moving one is not.
            if (still) capture_drawing(*draw_list, mark, s.capture);
            else s.capture.valid = false;
        }
    }

    // 17. The axis triad.
    draw_axis_triad(painter, state.camera, rect, palette.axis_x, palette.axis_y, dark);

    // 18. The control strip; its changes take effect from the next frame.
    const ViewRect strip = view3d_controls(state, rect, result != nullptr);

    // 19. The caption block under the strip.
    anchored_text(painter, caption_at.x, caption_at.y, anchor_left_top, caption,
                  TextFont{view3d_caption_size}, palette.muted_text);

    // 20. Badges, the first lowest.
    for (std::size_t i = 0; i < badge_count; ++i) {
        const bool profile = badges[i] == &s.profile_badge;
        const Color fill = profile ? (dark ? rgb(251, 191, 36) : rgb(180, 83, 9)) : palette.deformed;
        draw_badge(painter, rect, static_cast<int>(i), *badges[i], fill, contrast_text_color(fill));
    }
    draw_list->PopClipRect();

    // 21. The response; a click on the strip belongs to the strip.
    View3dResponse out;
    out.shift = io.KeyShift;
    if (pointer && inside_rect(strip, *pointer)) return out;
    out.hover = hover;
    // A press released after a drag is no click.
    const float threshold = io.MouseDragThreshold;
    out.clicked = deactivated && hovered && io.MouseReleased[ImGuiMouseButton_Left] &&
                  io.MouseDragMaxDistanceSqr[ImGuiMouseButton_Left] <= threshold * threshold;
    out.double_clicked = out.clicked && io.MouseClickedLastCount[ImGuiMouseButton_Left] >= 2;
    return out;
}

}  // namespace quillbeam::gui
