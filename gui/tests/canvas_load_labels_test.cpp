// The labels the canvas's shortcuts must keep. Where members come to a few pixels on screen the
// canvas draws less of them (loads as bands, rows of alike loads, supports and reactions as
// their union, node discs once a pixel); each scene here is drawn with those shortcuts and
// with every shape on its own (CanvasContext::full_detail), and every label that can be read
// in the full drawing must be drawn whole, and readable, where the shortcuts are on.
//
// A label is readable where its text's laid-out rectangle lies within the canvas and nothing
// painted after it (a chip, a text, a stroke, a fill, a circle) reaches into that rectangle
// taken 1 px in on every side.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analysis/src/run.hpp"
#include "core/src/overloaded.hpp"
#include "fem/tests/fixtures.hpp"
#include "gui/src/foundation/assets.hpp"
#include "gui/src/state/result_selection.hpp"
#include "gui/src/tools/truss_gen.hpp"
#include "gui/src/viewport/frame.hpp"
#include "gui/tests/headless_fixture.hpp"
#include "io/src/project_file.hpp"

using namespace quillbeam;
using namespace quillbeam::gui;

namespace {

// ---- What a recorded picture lets a reader read -------------------------------------------

bool overlaps(const ImRect& a, const ImRect& b) {
    return a.Min.x < b.Max.x && b.Min.x < a.Max.x && a.Min.y < b.Max.y && b.Min.y < a.Max.y;
}

float gap_to_rect(ImVec2 p, const ImRect& r) {
    const float dx = std::max({r.Min.x - p.x, 0.0f, p.x - r.Max.x});
    const float dy = std::max({r.Min.y - p.y, 0.0f, p.y - r.Max.y});
    return std::hypot(dx, dy);
}

float gap_to_segment(ImVec2 p, ImVec2 a, ImVec2 b) {
    const ImVec2 d = b - a;
    const float l2 = d.x * d.x + d.y * d.y;
    const float t = l2 > 0.0f ? std::clamp(((p.x - a.x) * d.x + (p.y - a.y) * d.y) / l2, 0.0f, 1.0f) : 0.0f;
    return std::hypot(p.x - (a.x + d.x * t), p.y - (a.y + d.y * t));
}

// Whether the segment a–b passes through the rectangle (clipped by its slabs).
bool segment_crosses(ImVec2 a, ImVec2 b, const ImRect& r) {
    float t0 = 0.0f, t1 = 1.0f;
    const ImVec2 d = b - a;
    const float p[] = {-d.x, d.x, -d.y, d.y};
    const float q[] = {a.x - r.Min.x, r.Max.x - a.x, a.y - r.Min.y, r.Max.y - a.y};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0f) {
            if (q[i] < 0.0f) return false;
            continue;
        }
        const float t = q[i] / p[i];
        if (p[i] < 0.0f) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    return true;
}

// Whether a stroke `width` px wide along a–b reaches into the rectangle.
bool stroke_reaches(ImVec2 a, ImVec2 b, float width, const ImRect& r) {
    if (segment_crosses(a, b, r)) return true;
    float d = std::min(gap_to_rect(a, r), gap_to_rect(b, r));
    for (const ImVec2 c : {r.Min, ImVec2(r.Max.x, r.Min.y), r.Max, ImVec2(r.Min.x, r.Max.y)})
        d = std::min(d, gap_to_segment(c, a, b));
    return d < width / 2.0f;
}

// Whether a convex polygon and the rectangle share area (separating axes).
bool polygon_reaches(const std::vector<ImVec2>& points, const ImRect& r) {
    if (points.size() < 3) return false;
    const ImVec2 corners[] = {r.Min, ImVec2(r.Max.x, r.Min.y), r.Max, ImVec2(r.Min.x, r.Max.y)};
    const auto separated = [&](ImVec2 axis) {
        float lo_p = FLT_MAX, hi_p = -FLT_MAX, lo_r = FLT_MAX, hi_r = -FLT_MAX;
        for (const ImVec2 p : points) {
            const float v = p.x * axis.x + p.y * axis.y;
            lo_p = std::min(lo_p, v);
            hi_p = std::max(hi_p, v);
        }
        for (const ImVec2 c : corners) {
            const float v = c.x * axis.x + c.y * axis.y;
            lo_r = std::min(lo_r, v);
            hi_r = std::max(hi_r, v);
        }
        return hi_p <= lo_r || hi_r <= lo_p;
    };
    if (separated(ImVec2(1.0f, 0.0f)) || separated(ImVec2(0.0f, 1.0f))) return false;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const ImVec2 e = points[(i + 1) % points.size()] - points[i];
        if (separated(ImVec2(-e.y, e.x))) return false;
    }
    return true;
}

ImRect text_rect(const TextShape& text) {
    const auto corners = text_corners(text.origin, text.extent, text.angle);
    ImRect r(corners[0], corners[0]);
    for (const ImVec2 c : corners) r.Add(c);
    return r;
}

// Whether the shape paints anything within the rectangle.
bool reaches(const Shape& shape, const ImRect& r) {
    return std::visit(
        core::Overloaded{
            [&](const LineShape& line) { return line.color.a > 0 && stroke_reaches(line.from, line.to, line.width, r); },
            [&](const PathShape& path) {
                if (path.color.a == 0 || path.width <= 0.0f) return false;
                const std::size_t n = path.points.size();
                for (std::size_t i = 0; i + 1 < n + (path.closed ? 1 : 0); ++i)
                    if (stroke_reaches(path.points[i], path.points[(i + 1) % n], path.width, r)) return true;
                return false;
            },
            [&](const FilledShape& fill) { return fill.color.a > 0 && polygon_reaches(fill.points, r); },
            [&](const CircleShape& circle) {
                if (circle.color.a == 0) return false;
                const float near = gap_to_rect(circle.centre, r);
                if (circle.width <= 0.0f) return near < circle.radius;
                float far = 0.0f;
                for (const ImVec2 c : {r.Min, ImVec2(r.Max.x, r.Min.y), r.Max, ImVec2(r.Min.x, r.Max.y)})
                    far = std::max(far, std::hypot(c.x - circle.centre.x, c.y - circle.centre.y));
                return near < circle.radius + circle.width / 2.0f && far > circle.radius - circle.width / 2.0f;
            },
            [&](const RectShape& rect) {
                const ImRect outer(rect.min - ImVec2(rect.width, rect.width) * 0.5f,
                                   rect.max + ImVec2(rect.width, rect.width) * 0.5f);
                if (rect.fill.a > 0) return overlaps(ImRect(rect.min, rect.max), r);
                if (rect.width <= 0.0f || rect.stroke.a == 0 || !overlaps(outer, r)) return false;
                const ImRect inner(rect.min + ImVec2(rect.width, rect.width) * 0.5f,
                                   rect.max - ImVec2(rect.width, rect.width) * 0.5f);
                return !inner.Contains(r);
            },
            [&](const TextShape& text) { return text.color.a > 0 && overlaps(text_rect(text), r); },
        },
        shape);
}

struct Readable {
    std::string text;
    ImVec2 origin;
};

// The readable texts of a recorded picture of the canvas `canvas`, in painting order. The
// shapes are walked from the last painted, each text tested against those after it through a
// grid of 32 px cells.
std::vector<Readable> readable_texts(const std::vector<Shape>& shapes, const ImRect& canvas) {
    constexpr float cell = 32.0f;
    const int columns = static_cast<int>(std::ceil(canvas.GetWidth() / cell)) + 1;
    const int rows = static_cast<int>(std::ceil(canvas.GetHeight() / cell)) + 1;
    std::vector<std::vector<std::uint32_t>> cells(static_cast<std::size_t>(columns * rows));
    const auto cell_range = [&](const ImRect& b, int& x0, int& y0, int& x1, int& y1) {
        x0 = std::clamp(static_cast<int>(std::floor((b.Min.x - canvas.Min.x) / cell)), 0, columns - 1);
        y0 = std::clamp(static_cast<int>(std::floor((b.Min.y - canvas.Min.y) / cell)), 0, rows - 1);
        x1 = std::clamp(static_cast<int>(std::floor((b.Max.x - canvas.Min.x) / cell)), 0, columns - 1);
        y1 = std::clamp(static_cast<int>(std::floor((b.Max.y - canvas.Min.y) / cell)), 0, rows - 1);
    };
    std::vector<Readable> found;
    for (std::size_t k = shapes.size(); k-- > 0;) {
        const Shape& shape = shapes[k];
        ImRect bounds = visual_bounds(shape);
        bounds.Expand(1.0f);  // anti-aliased fringes
        if (!overlaps(bounds, canvas)) continue;
        if (const auto* text = std::get_if<TextShape>(&shape);
            text && text->color.a > 0 && text->text.find_first_not_of(' ') != std::string::npos) {
            const ImRect r = text_rect(*text);
            constexpr float inside = 0.01f;
            if (r.Min.x >= canvas.Min.x - inside && r.Min.y >= canvas.Min.y - inside &&
                r.Max.x <= canvas.Max.x + inside && r.Max.y <= canvas.Max.y + inside) {
                const ImRect core(r.Min + ImVec2(1.0f, 1.0f), r.Max - ImVec2(1.0f, 1.0f));
                int x0, y0, x1, y1;
                cell_range(core, x0, y0, x1, y1);
                bool covered = false;
                for (int y = y0; y <= y1 && !covered; ++y)
                    for (int x = x0; x <= x1 && !covered; ++x)
                        for (const std::uint32_t later : cells[static_cast<std::size_t>(y * columns + x)])
                            if (reaches(shapes[later], core)) {
                                covered = true;
                                break;
                            }
                if (!covered) found.push_back({text->text, text->origin});
            }
        }
        int x0, y0, x1, y1;
        cell_range(bounds, x0, y0, x1, y1);
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) cells[static_cast<std::size_t>(y * columns + x)].push_back(static_cast<std::uint32_t>(k));
    }
    std::reverse(found.begin(), found.end());
    return found;
}

// The texts of `wanted` that `shown` lacks: the same text within a pixel of the same place.
std::vector<Readable> missing_from(const std::vector<Readable>& wanted, const std::vector<Readable>& shown) {
    std::multimap<std::string, ImVec2> at;
    for (const Readable& r : shown) at.emplace(r.text, r.origin);
    std::vector<Readable> missing;
    for (const Readable& r : wanted) {
        const auto [from, to] = at.equal_range(r.text);
        const bool found = std::any_of(from, to, [&](const auto& entry) {
            return std::abs(entry.second.x - r.origin.x) <= 1.0f && std::abs(entry.second.y - r.origin.y) <= 1.0f;
        });
        if (!found) missing.push_back(r);
    }
    return missing;
}

// ---- The scenes ----------------------------------------------------------------------------

// A pitched Pratt truss of the generator's layout, 40 panels over 60 m, under its self-weight,
// 4 kN/m across its top chords, a load growing along its bottom chord and 5 kN down at each
// top node.
fem::fixtures::ModelBuilder generated_truss() {
    fem::fixtures::ModelBuilder b;
    const auto layout = truss_geometry({.span = 60.0, .height = 6.0, .panels = 40,
                                        .style = static_cast<std::uint8_t>(TrussStyle::pitched_pratt)});
    EXPECT_TRUE(layout.has_value());
    std::vector<core::Id> nodes;
    for (const auto& [x, y] : layout->points) nodes.push_back(b.node(x, y));
    for (const auto& [point, support] : layout->supports) b.support(nodes[point], support);
    const core::Id lc = b.load_case(true);
    for (const TrussMember& m : layout->members) {
        const core::Id id = b.truss(nodes[m.a], nodes[m.b]);
        const auto [xa, ya] = layout->points[m.a];
        const auto [xb, yb] = layout->points[m.b];
        if (!m.chord) continue;
        if (ya > 0.0 && yb > 0.0) {
            b.member_load(lc, id, core::UniformLoad{0.0, -4e3});
        } else {
            const double q0 = -1e3 - 50.0 * std::min(xa, xb), q1 = -1e3 - 50.0 * std::max(xa, xb);
            const double l = std::abs(xb - xa);
            b.member_load(lc, id, core::LinearlyVaryingLoad{0.0, l, 0.0, xa < xb ? q0 : q1, 0.0, xa < xb ? q1 : q0},
                          core::CoordinateSystem::global);
        }
    }
    for (std::size_t i = 0; i < nodes.size(); ++i)
        if (layout->points[i].second > 0.0) b.nodal_load(lc, nodes[i], 0.0, -5e3);
    return b;
}

constexpr std::size_t example_scene = static_cast<std::size_t>(-1);

struct Scene {
    std::string name;
    std::size_t bays;  // a square grid frame of this many bays and storeys; 0: the truss; example_scene
    bool self_weight = false;  // the grid's case with its self-weight, on every member
};

fem::fixtures::ModelBuilder scene_model(const Scene& scene) {
    if (scene.bays == example_scene) {
        fem::fixtures::ModelBuilder b;
        auto project = io::parse_project_json(example_project_json());
        EXPECT_TRUE(project.has_value());
        if (project) b.model = std::move(project->model);
        return b;
    }
    if (scene.bays == 0) return generated_truss();
    fem::fixtures::ModelBuilder b = std::move(fem::fixtures::grid_frame(scene.bays, scene.bays).builder);
    b.model.load_cases.at(1).include_self_weight = scene.self_weight;
    return b;
}

// Results: the M diagram, the deformed shape and the reactions; reactions: the stage's default
// display, the deformed shape and the reactions.
enum class LabelStage { geometry, results, reactions };

class CanvasLoadLabels : public gui::testing::HeadlessUi {
protected:
    void SetUp() override {
        HeadlessUi::SetUp();
        // As the OpenGL 3 renderer does: a drawing of every shape passes 65,536 vertices.
        ImGui::GetIO().BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    }

    // The model of `scene`, solved.
    void load(const Scene& scene) {
        project.model = std::move(scene_model(scene).model);
        project.model.revision = ++revision;
        ASSERT_FALSE(project.model.load_cases.empty()) << scene.name;
        shown_case = project.model.load_cases.begin()->first;
        const std::vector<core::Id> cases{shown_case};
        auto results = analysis::run_analysis(project.model, cases, {});
        ASSERT_TRUE(results.has_value()) << scene.name;
        outcome = AnalysisSolved{std::move(*results), revision};
    }

    // The canvas `size` px large fitted to the model, then zoomed by `zoom` about its centre,
    // as the stage shows it with the current case's loads; the shapes of the last frame.
    std::vector<Shape> draw(ImVec2 size, double zoom, LabelStage stage, bool full_detail,
                            CanvasInteraction* seen = nullptr) {
        ImGui::GetIO().DisplaySize = size;
        CanvasState state;
        if (stage != LabelStage::reactions) state.result_view.diagram = DiagramKind::m;
        state.result_view.show_deformed = true;
        state.result_view.show_reactions = true;
        std::vector<Shape> record;
        CanvasContext context;
        context.load_case = &project.model.load_cases.at(shown_case);
        context.full_detail = full_detail;
        context.record = &record;
        const ResultOverlay overlay = stage != LabelStage::geometry
                                          ? result_overlay(outcome, buckling, project, shown_case, state.result_view, false)
                                          : ResultOverlay{result_overlay_kind::Nothing{}};
        context.results = &overlay;
        Selection selection;
        const auto once = [&] {
            record.clear();
            frame([&] {
                const CanvasInteraction drawn = draw_canvas(state, project.model, selection, PickMode::select, context);
                if (seen) *seen = drawn;
            });
        };
        once();  // fitted
        if (zoom != 1.0) {
            state.pending_zoom = zoom;
            once();
        }
        return record;
    }

    core::Project project;
    AnalysisOutcome outcome;
    BucklingOutcome buckling;
    std::uint64_t revision = 0;
    core::Id shown_case = 1;
};

std::string describe(const std::vector<Readable>& labels) {
    std::string out;
    for (std::size_t i = 0; i < labels.size() && i < 12; ++i)
        out += "\n  \"" + labels[i].text + "\" at (" + std::to_string(labels[i].origin.x) + ", " +
               std::to_string(labels[i].origin.y) + ")";
    if (labels.size() > 12) out += "\n  … and " + std::to_string(labels.size() - 12) + " more";
    return out;
}

}  // namespace

// Grids of 1 to 100 bays (one under its self-weight too, which loads the columns along
// themselves) and the truss, fitted, zoomed out to half and in four times, on the
// whole window and on canvases the size of the program's, in the Geometry stage with their
// loads and in the Results stage with the M diagram, the deformed shape and the reactions over
// them.
TEST_F(CanvasLoadLabels, EveryLabelReadableWithoutTheShortcutsIsReadableWithThem) {
    const Scene scenes[] = {{"grid 1", 1},     {"grid 2", 2},     {"grid 3", 3},
                            {"grid 10", 10},   {"grid 50", 50},   {"grid 50 with its self-weight", 50, true},
                            {"grid 100", 100}, {"truss", 0}};
    // The whole window, and the canvases of the program's window at 1280 × 800 and 1024 × 700.
    const ImVec2 sizes[] = {{1280.0f, 800.0f}, {670.0f, 455.0f}, {414.0f, 355.0f}};
    const double zooms[] = {1.0, 0.5, 4.0};
    for (const Scene& scene : scenes) {
        load(scene);
        for (const ImVec2 size : sizes)
            for (const double zoom : zooms)
                for (const LabelStage stage : {LabelStage::geometry, LabelStage::results}) {
                    const ImRect canvas(ImVec2(0.0f, 0.0f), size);
                    const auto full = readable_texts(draw(size, zoom, stage, true), canvas);
                    const auto shortcut = readable_texts(draw(size, zoom, stage, false), canvas);
                    const auto missing = missing_from(full, shortcut);
                    EXPECT_TRUE(missing.empty())
                        << scene.name << ", " << size.x << " × " << size.y << ", zoom " << zoom
                        << (stage == LabelStage::geometry ? ", Geometry" : ", Results") << ": " << missing.size() << " of "
                        << full.size() << " readable labels not readable with the shortcuts:" << describe(missing);
                }
    }
}

// The 100 × 100 grid fitted into the program's canvas: its beams come to under 6 px, and the
// last beam load of the top floor is read over the band of them all.
TEST_F(CanvasLoadLabels, TheLargeGridShowsItsBeamLoadAfterFit) {
    load({"grid 100", 100});
    const ImRect canvas(ImVec2(0.0f, 0.0f), ImVec2(670.0f, 455.0f));  // the program's at 1280 × 800
    const auto shapes = draw(canvas.Max, 1.0, LabelStage::geometry, false);
    const auto texts = readable_texts(shapes, canvas);
    const auto beam = std::ranges::find(texts, std::string("20.00 kN/m (local)"), &Readable::text);
    ASSERT_NE(beam, texts.end()) << describe(texts);
    EXPECT_EQ(std::ranges::count(texts, std::string("10.00 kN"), &Readable::text), 1);  // the floors' wind loads
}

namespace {

// ---- Texts drawn whole, apart and inside --------------------------------------------------

struct DrawnText {
    std::string text;
    ImRect box;  // the laid-out rectangle, turned with the text
};

// What a recorded picture shows of its texts, their chips and the load bands: quads filled in
// the loads colour and outlined along their first edge (the arrows' tails), which tells them
// from the union of a row of arrows.
struct TextScene {
    std::vector<DrawnText> texts;
    std::vector<ImRect> chips;
    std::vector<std::vector<ImVec2>> bands;
};

TextScene text_scene(const std::vector<Shape>& shapes, const CanvasPalette& palette) {
    TextScene scene;
    for (std::size_t k = 0; k < shapes.size(); ++k) {
        const Shape& shape = shapes[k];
        if (const auto* text = std::get_if<TextShape>(&shape)) {
            if (text->color.a > 0 && text->text.find_first_not_of(' ') != std::string::npos)
                scene.texts.push_back({text->text, text_rect(*text)});
        } else if (const auto* rect = std::get_if<RectShape>(&shape)) {
            if (rect->fill == palette.label_background) scene.chips.push_back(ImRect(rect->min, rect->max));
        } else if (const auto* fill = std::get_if<FilledShape>(&shape)) {
            const auto* edge = k + 1 < shapes.size() ? std::get_if<LineShape>(&shapes[k + 1]) : nullptr;
            if (fill->points.size() == 4 && fill->color == palette.loads && edge && edge->color == fill->color &&
                edge->from.x == fill->points[0].x && edge->from.y == fill->points[0].y &&
                edge->to.x == fill->points[1].x && edge->to.y == fill->points[1].y)
                scene.bands.push_back(fill->points);
        }
    }
    return scene;
}

ImRect grown_by(ImRect r, float by) {
    r.Expand(by);
    return r;
}

// A text's own chip holds its box within the caption's margins (6 × 4 px).
bool own_chip(const ImRect& chip, const ImRect& text) {
    return chip.Min.x <= text.Min.x + 0.01f && chip.Min.y <= text.Min.y + 0.01f && chip.Max.x >= text.Max.x - 0.01f &&
           chip.Max.y >= text.Max.y - 0.01f && text.Min.x - chip.Min.x <= 6.01f && text.Min.y - chip.Min.y <= 4.01f &&
           chip.Max.x - text.Max.x <= 6.01f && chip.Max.y - text.Max.y <= 4.01f;
}

std::string quoted(const DrawnText& t) {
    return "\"" + t.text + "\" at (" + std::to_string(t.box.Min.x) + ", " + std::to_string(t.box.Min.y) + ")";
}

// The faults of one picture: texts cut by the canvas's edge, texts closer than 3 px to another,
// texts under another's chip or on a band. At most a few of each are named.
std::vector<std::string> text_faults(const TextScene& scene, const ImRect& canvas) {
    std::vector<std::string> faults;
    constexpr std::size_t most = 4;
    const auto fault = [&](std::string what) {
        if (faults.size() < most) faults.push_back(std::move(what));
    };
    constexpr float inside = 0.01f;
    for (const DrawnText& t : scene.texts)
        if (t.box.Min.x < canvas.Min.x - inside || t.box.Min.y < canvas.Min.y - inside ||
            t.box.Max.x > canvas.Max.x + inside || t.box.Max.y > canvas.Max.y + inside)
            fault("cut by the edge: " + quoted(t));
    // Sweeps along x: a pair closer than the gap starts less than the gap past the other's end.
    constexpr float gap = 3.0f;
    constexpr float slack = 0.02f;  // single-precision placement
    std::vector<std::size_t> order(scene.texts.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::ranges::sort(order, {}, [&](std::size_t i) { return scene.texts[i].box.Min.x; });
    for (std::size_t k = 0; k < order.size(); ++k) {
        const DrawnText& a = scene.texts[order[k]];
        const ImRect near = grown_by(a.box, gap - slack);
        for (std::size_t l = k + 1; l < order.size() && scene.texts[order[l]].box.Min.x < near.Max.x; ++l) {
            const DrawnText& b = scene.texts[order[l]];
            if (overlaps(near, b.box)) fault("closer than 3 px: " + quoted(a) + " and " + quoted(b));
        }
    }
    for (const DrawnText& t : scene.texts) {
        const ImRect core = grown_by(t.box, -slack);
        for (const ImRect& chip : scene.chips)
            if (overlaps(chip, core) && !own_chip(chip, t.box)) fault("under a chip: " + quoted(t));
        for (const auto& band : scene.bands)
            if (polygon_reaches(band, core)) {
                std::string corners;
                for (const ImVec2 c : band) corners += " (" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")";
                fault("on a load band: " + quoted(t) + ", the band" + corners);
            }
    }
    return faults;
}

// The text of the largest upward reaction of the lowest supported nodes, with the box its
// label takes 67 px below the node (centred, 11 px text), when the result has one.
std::optional<DrawnText> largest_base_reaction(const core::Model& model, const analysis::CaseResult& result,
                                               const CanvasView& view, const CanvasRect& rect) {
    std::optional<double> base;
    for (const auto& [id, reaction] : result.reactions)
        if (const auto node = model.nodes.find(id); node != model.nodes.end())
            base = std::min(base.value_or(node->second.y), node->second.y);
    if (!base) return std::nullopt;
    double largest = 0.0;
    core::Id at = 0;
    for (const auto& [id, reaction] : result.reactions) {
        const core::Node& node = model.nodes.at(id);
        if (std::abs(node.y - *base) > 1e-9 || !reaction.uy || !(*reaction.uy > largest)) continue;
        largest = *reaction.uy;
        at = id;
    }
    if (at == 0) return std::nullopt;
    std::string text;
    core::append_quantity(text, largest, core::ForceUnit::kn, 2);
    const core::Node& node = model.nodes.at(at);
    const ImVec2 p = model_to_screen(view, rect, node.x, node.y);
    const ImVec2 extent = text_extent(text, 11.0f);
    const ImVec2 origin(p.x - extent.x * 0.5f, p.y + 67.0f);
    return DrawnText{text, ImRect(origin, origin + extent)};
}

}  // namespace

// The example, grids of 1 to 100 bays and the truss, fitted, zoomed out to half and in four
// times, on the canvases of the program's window at 1280 × 800 and 1024 × 700, in the Geometry
// stage and in the Results stage with the reactions and with the M diagram: every drawn text
// lies whole inside the canvas, 3 px or more from every other, under no other text's chip and
// on no load band; the largest reaction of the base row is labelled wherever its label fits.
TEST_F(CanvasLoadLabels, EveryDrawnTextIsWholeInsideTheCanvasAndClearOfTheOthers) {
    const Scene scenes[] = {{"example", example_scene}, {"grid 1", 1},   {"grid 3", 3},    {"grid 10", 10},
                            {"grid 50", 50},            {"grid 100", 100}, {"truss", 0}};
    const ImVec2 sizes[] = {{670.0f, 455.0f}, {414.0f, 355.0f}};
    const double zooms[] = {1.0, 0.5, 4.0};
    for (const Scene& scene : scenes) {
        load(scene);
        const auto* solved = std::get_if<AnalysisSolved>(&outcome);
        ASSERT_NE(solved, nullptr) << scene.name;
        const auto found = solved->results.cases.find(shown_case);
        const analysis::CaseResult* result = found == solved->results.cases.end() ? nullptr : &found->second;
        for (const ImVec2 size : sizes)
            for (const double zoom : zooms)
                for (const LabelStage stage : {LabelStage::geometry, LabelStage::reactions, LabelStage::results}) {
                    const ImRect canvas(ImVec2(0.0f, 0.0f), size);
                    CanvasInteraction seen;
                    const TextScene drawn = text_scene(draw(size, zoom, stage, false, &seen), seen.palette);
                    const std::string where = scene.name + ", " + std::to_string(static_cast<int>(size.x)) + " × " +
                                              std::to_string(static_cast<int>(size.y)) + ", zoom " +
                                              std::to_string(zoom) +
                                              (stage == LabelStage::geometry    ? ", Geometry"
                                               : stage == LabelStage::reactions ? ", Results with reactions"
                                                                                : ", Results with M");
                    for (const std::string& fault : text_faults(drawn, canvas)) ADD_FAILURE() << where << ": " << fault;
                    if (stage == LabelStage::geometry || !result) continue;
                    const auto largest = largest_base_reaction(project.model, *result, seen.view, seen.rect);
                    if (!largest || !canvas.Contains(grown_by(largest->box, 1.5f))) continue;
                    EXPECT_TRUE(std::ranges::any_of(drawn.texts, [&](const DrawnText& t) { return t.text == largest->text; }))
                        << where << ": the largest base reaction " << quoted(*largest) << " is not labelled";
                }
    }
}
