// Every text of a full drawing (names, loads, the M diagram, the deformed shape, reactions)
// is whole inside the page, clear of the others by the gap, and over no load band; the
// largest reaction of the base row is labelled. The boxes are found from the written text
// elements alone: position, font size, anchor, rotation and the text's estimated advance.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <numbers>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/src/run.hpp"
#include "core/src/layout/label_choice.hpp"
#include "fem/tests/fixtures.hpp"
#include "io/src/project_file.hpp"
#include "report/src/svg/palette.hpp"
#include "report/src/svg/structure_svg.hpp"
#include "report/src/svg/text_box.hpp"
#include "report/src/svg/value_text.hpp"
#include "report/tests/svg_fixtures.hpp"

namespace quillbeam::report {
namespace {

using core::LabelBox;
using testing::elements;
using testing::group;

// Written coordinates are rounded to 0.01 px, which may take that much off a gap.
constexpr double rounding = 0.011;
// Least clear space between two text boxes. The check grows each box by half of it less the
// rounding, 1.5 - 0.011 = 1.489 px, so two texts count as too close when less than 2.978 px apart.
constexpr double gap = 3.0;  // px

// Finds the value by plain text search in one element's line. The space put before the name keeps
// `x` from matching inside `cx="`. An absent attribute gives nullopt, which callers can tell from
// an empty value; the value itself is returned still escaped.
std::optional<std::string> attribute(const std::string& line, std::string_view name) {
    const std::string key = " " + std::string(name) + "=\"";
    const std::size_t at = line.find(key);
    if (at == std::string::npos) return std::nullopt;
    const std::size_t begin = at + key.size();
    return line.substr(begin, line.find('"', begin) - begin);
}

// The fallback stands in for an absent attribute only: one that is present but has no leading
// number makes std::stod throw, which fails the test.
double number(const std::string& line, std::string_view name, double fallback = 0.0) {
    const auto text = attribute(line, name);
    return text ? std::stod(*text) : fallback;
}

std::string unescaped(std::string text) {
    // `&amp;` must come last: a written `&amp;lt;` stands for the text `&lt;`, and turning `&amp;`
    // first would make it `<`.
    for (const auto& [from, to] : std::vector<std::pair<std::string, std::string>>{
             {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}}) {
        // The search goes on behind the character just put in, so `&amp;amp;` becomes `&amp;` and
        // is not turned a second time.
        for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + 1))
            text.replace(at, from.size(), to);
    }
    return text;
}

// `x` and `y` are the anchor point as written, before any rotation, and serve the messages; `box`
// has the rotation applied and is what the checks compare.
struct ReadText {
    std::string text;
    double x = 0.0, y = 0.0;
    LabelBox box;
};

// The box of a text element: from its anchor and the estimated advance, then turned by a
// `rotate(a[, cx, cy])` transform (degrees, clockwise on the page, about (cx, cy)) and taken
// as the box around the turned corners.
ReadText read_text(const std::string& line) {
    ReadText t;
    // The first `>` ends the opening tag, so the text is what lies between it and the last closing
    // tag.
    const std::size_t begin = line.find('>') + 1;
    t.text = unescaped(line.substr(begin, line.rfind("</text>") - begin));
    t.x = number(line, "x");
    t.y = number(line, "y");
    const std::string anchor = attribute(line, "text-anchor").value_or("start");
    const TextAnchor a = anchor == "middle" ? TextAnchor::middle
                         : anchor == "end"  ? TextAnchor::end
                                            : TextAnchor::start;
    t.box = text_box({t.x, t.y}, number(line, "font-size", 16.0), a, t.text);
    if (const auto transform = attribute(line, "transform"); transform && transform->starts_with("rotate(")) {
        double angle = 0.0, cx = 0.0, cy = 0.0;
        // Skips the 7 characters of `rotate(`. With the commas turned to blanks the stream reads
        // up to three numbers; for `rotate(90)` the read of cx stops at the bracket, and cx and cy
        // stay 0, a turn about the origin.
        std::string inner = transform->substr(7);
        std::ranges::replace(inner, ',', ' ');
        std::istringstream in(inner);
        in >> angle >> cx >> cy;
        const double r = angle * std::numbers::pi / 180.0;
        const double c = std::cos(r), s = std::sin(r);
        // Starts inside out, so that the first corner sets all four sides.
        LabelBox turned{1e300, 1e300, -1e300, -1e300};
        for (const double px : {t.box.left, t.box.right})
            for (const double py : {t.box.top, t.box.bottom}) {
                // With y pointing down the page a positive angle turns clockwise: at 90 degrees
                // about (0, 0) the corner (10, 0) goes to (0, 10). A text 40 px wide and 11 px
                // high turned by 90 degrees so gets a box 11 px wide and 40 px high.
                const double x = cx + c * (px - cx) - s * (py - cy);
                const double y = cy + s * (px - cx) + c * (py - cy);
                turned = {std::min(turned.left, x), std::min(turned.top, y), std::max(turned.right, x),
                          std::max(turned.bottom, y)};
            }
        t.box = turned;
    }
    return t;
}

// Reads `x,y x,y ...` in pairs and stops at the first pair that cannot be read in full; a line
// without `points` gives an empty list.
std::vector<std::pair<double, double>> polyline_points(const std::string& line) {
    std::vector<std::pair<double, double>> points;
    std::string list = attribute(line, "points").value_or("");
    std::ranges::replace(list, ',', ' ');
    std::istringstream in(list);
    for (double x = 0, y = 0; in >> x >> y;) points.emplace_back(x, y);
    return points;
}

// Needs at least one point: an empty list would return the inside-out start box.
LabelBox around(const std::vector<std::pair<double, double>>& points) {
    LabelBox b{1e300, 1e300, -1e300, -1e300};
    for (const auto& [x, y] : points)
        b = {std::min(b.left, x), std::min(b.top, y), std::max(b.right, x), std::max(b.bottom, y)};
    return b;
}

// The load bands, piece by piece: each segment of the 1 px lines of a distributed load (the
// joined tails, or the line beside an axial load) and the arrows that start on those tails.
std::vector<LabelBox> load_bands(const std::string& svg) {
    const std::string loads = group(svg, "loads");
    std::vector<LabelBox> bands;
    // Start points of the arrows, as written. They are compared exactly below, which works because
    // equal written numbers are parsed to equal doubles.
    std::set<std::pair<double, double>> tails;
    for (const std::string& line : elements(loads, "polyline")) {
        if (number(line, "stroke-width") != 1.0) continue;
        const auto points = polyline_points(line);
        // One box per segment rather than one per line: the box around a whole sloping line would
        // also cover the empty corners beside it and report texts that are clear of the load.
        for (std::size_t i = 1; i < points.size(); ++i) bands.push_back(around({points[i - 1], points[i]}));
        tails.insert(points.begin(), points.end());
    }
    // Must follow the polylines, since an arrow is known as part of a band only by its start among
    // their points. The shaft of a single force, 1.5 px wide and starting on no such line, is not
    // taken as a band.
    for (const std::string& line : elements(loads, "line")) {
        const std::pair<double, double> from{number(line, "x1"), number(line, "y1")};
        const std::pair<double, double> to{number(line, "x2"), number(line, "y2")};
        if (number(line, "stroke-width") == 1.0 || tails.contains(from)) bands.push_back(around({from, to}));
    }
    return bands;
}

// One case to draw. `result` has to come from `load_case` of this very `model`, because the
// reaction check looks up the result's node ids in the model; `units` serve both the drawing and
// the expected reaction text.
struct Drawing {
    std::string name;
    core::Model model;
    analysis::CaseResult result;
    core::Id load_case = 1;
    core::DisplayUnits units;
};

// The texts' faults, one line each (at most a few of each kind).
std::vector<std::string> faults(const Drawing& d, const std::string& svg) {
    std::vector<std::string> out;
    // Throws when there is no svg element. Without a viewBox the page shrinks to a point at the
    // origin, so the texts are reported as cut instead of passing unchecked.
    const std::string root = elements(svg, "svg").at(0);
    std::istringstream view(attribute(root, "viewBox").value_or("0 0 0 0"));
    double vx = 0, vy = 0, vw = 0, vh = 0;
    view >> vx >> vy >> vw >> vh;
    const LabelBox page{vx - rounding, vy - rounding, vx + vw + rounding, vy + vh + rounding};

    std::vector<ReadText> read;
    for (const std::string& line : elements(svg, "text")) read.push_back(read_text(line));
    const auto describe = [](const ReadText& t) {
        return "\"" + t.text + "\" at (" + std::to_string(t.x) + ", " + std::to_string(t.y) + ")";
    };
    // Every fault is counted, but only the first three of each kind are described; the counts go
    // into the summary line at the end.
    std::size_t cut = 0, overlapping = 0, banded = 0;
    core::PlacedLabelBoxes placed;
    std::vector<std::size_t> kept;  // indices of the texts placed so far
    const std::vector<LabelBox> bands = load_bands(svg);
    core::PlacedLabelBoxes band_grid;
    // Shrunk by the rounding, so that a text that merely touches a band in the written numbers is
    // not reported.
    for (const LabelBox& b : bands) band_grid.add(core::grown(b, -rounding));
    for (std::size_t i = 0; i < read.size(); ++i) {
        const ReadText& t = read[i];
        // The counter goes up only for a text that is not inside, since && stops before it
        // otherwise.
        if (!core::box_inside(t.box, page) && cut++ < 3) out.push_back("cut by the page: " + describe(t));
        const LabelBox spaced = core::grown(t.box, gap / 2.0 - rounding);
        if (!placed.place(spaced)) {
            if (overlapping++ < 3) {
                // The grid says only that the place is taken. To name the neighbour the placed
                // texts are searched one by one, up to the first that overlaps; as this is done
                // for three faults at most, it stays cheap on a drawing with thousands of texts.
                for (const std::size_t j : kept)
                    if (core::boxes_overlap(spaced, core::grown(read[j].box, gap / 2.0 - rounding))) {
                        out.push_back("within the gap: " + describe(t) + " and " + describe(read[j]));
                        break;
                    }
            }
        } else {
            kept.push_back(i);
        }
        // Tested with the text's own box, not the spaced one: a text may stand closer to a band
        // than the gap, but not on it.
        if (!band_grid.free(t.box) && banded++ < 3) out.push_back("over a load band: " + describe(t));
    }
    if (cut + overlapping + banded > 0)
        out.push_back(std::to_string(cut) + " cut, " + std::to_string(overlapping) + " too close, " +
                      std::to_string(banded) + " over a band, of " + std::to_string(read.size()));

    // The largest vertical and horizontal reactions of the lowest supported row.
    double base = 1e300;
    // Model y points up, so the lowest row has the smallest y. `base` is a copy of one of these
    // values, which makes the exact comparison below sound for nodes at the same written height.
    for (const auto& [id, r] : d.result.reactions) base = std::min(base, d.model.nodes.at(id).y);
    double largest_ry = 0.0, largest_rx = 0.0;
    for (const auto& [id, r] : d.result.reactions) {
        if (d.model.nodes.at(id).y != base) continue;
        // The two maxima are kept apart and may come from different nodes; a direction without a
        // reaction counts as zero.
        largest_ry = std::max(largest_ry, std::abs(r.uy.value_or(0.0)));
        largest_rx = std::max(largest_rx, std::abs(r.ux.value_or(0.0)));
    }
    std::set<std::string> reaction_texts;
    // Reaction labels are told from the other texts by their fill colour alone.
    for (const std::string& line : elements(svg, "text"))
        if (attribute(line, "fill") == svg_palette(false).reaction) reaction_texts.insert(read_text(line).text);
    for (const double largest : {largest_ry, largest_rx}) {
        const std::string text = format_force_value(largest, d.units.force, drawing_decimals);
        // Compared as formatted text, so a reaction that rounds to zero needs no label. The label
        // must be exactly this value: a text with anything added would not be found.
        if (text != format_force_value(0.0, d.units.force, drawing_decimals) && !reaction_texts.contains(text))
            out.push_back("the largest reaction of the base row is not labelled: " + text);
    }
    return out;
}

// The analysis has to run before the model is moved into the drawing. A failed one marks the test
// as failed but still returns a drawing, with an empty result, and the remaining drawings are
// checked.
Drawing analysed(std::string name, core::Model model, core::Id load_case, core::DisplayUnits units = {}) {
    auto result = analysis::run_load_case(model, load_case);
    EXPECT_TRUE(result) << name;
    return {std::move(name), std::move(model), result ? std::move(*result) : analysis::CaseResult{},
            load_case, units};
}

Drawing grid(std::size_t bays) {
    fem::fixtures::GridFrame g = fem::fixtures::grid_frame(bays, bays);
    return analysed(std::to_string(bays) + " x " + std::to_string(bays) + " grid",
                    std::move(g.builder.model), g.load_case);
}

// A Pratt truss of `panels` panels of 3 m, 3 m deep, pinned at the left and on a roller at
// the right, with 40 kN at every inner bottom node.
Drawing truss(std::size_t panels) {
    fem::fixtures::ModelBuilder b;
    const core::Id lc = b.load_case();
    std::vector<core::Id> bottom, top;
    for (std::size_t i = 0; i <= panels; ++i) bottom.push_back(b.node(3.0 * static_cast<double>(i), 0.0));
    for (std::size_t i = 0; i <= panels; ++i) top.push_back(b.node(3.0 * static_cast<double>(i), 3.0));
    for (std::size_t i = 0; i < panels; ++i) {
        b.truss(bottom[i], bottom[i + 1]);
        b.truss(top[i], top[i + 1]);
        // The diagonals fall towards mid-span from both sides: of 8 panels the first four run from
        // the top node down to the next bottom node, the last four from the bottom node up to the
        // next top node. With an odd number the middle panel takes the second form.
        b.truss(i < panels / 2 ? top[i] : bottom[i], i < panels / 2 ? bottom[i + 1] : top[i + 1]);
    }
    for (std::size_t i = 0; i <= panels; ++i) b.truss(bottom[i], top[i]);
    b.pin(bottom.front());
    b.roller(bottom.back());
    // For 8 panels this makes 7 loads, 280 kN in all, so each support carries 140 kN and that
    // value must be labelled.
    for (std::size_t i = 1; i < panels; ++i) b.nodal_load(lc, bottom[i], 0.0, -40e3);
    return analysed("truss of " + std::to_string(panels) + " panels", std::move(b.model), lc);
}

Drawing example_project() {
    std::ifstream in(std::string(QUILLBEAM_SOURCE_DIR) + "/gui/assets/example_project.json", std::ios::binary);
    const std::string json{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    auto project = io::parse_project_json(json);
    EXPECT_TRUE(project);
    // Without a project there is nothing to analyse; the expectation above has already failed the
    // test.
    if (!project) return {};
    return analysed("example project", std::move(project->model), 1, project->units);
}

TEST(DrawingTexts, EveryTextIsWholeClearOfTheOthersAndInsideThePage) {
    std::vector<Drawing> drawings;
    drawings.push_back(example_project());
    // The same frame from one bay to 100 by 100, so that the labels have to be placed in ever more
    // crowded drawings.
    for (const std::size_t bays : {1, 3, 10, 50, 100}) drawings.push_back(grid(bays));
    drawings.push_back(truss(8));
    SvgOptions options;
    options.labels = true;
    options.diagram = DiagramKind::moment;
    options.deformed = true;
    options.reactions = true;
    for (const Drawing& d : drawings) {
        options.loads = d.load_case;
        const std::string svg = write_structure_svg(d.model, &d.result, d.units, options);
        // ADD_FAILURE does not end the test, so one run reports the faults of all drawings.
        for (const std::string& fault : faults(d, svg)) ADD_FAILURE() << d.name << ": " << fault;
    }
}

}  // namespace
}  // namespace quillbeam::report
