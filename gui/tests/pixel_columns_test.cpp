// Fills and polylines along a straight run reduced to what the pixels show: the fill through
// the points on the pixel-centre lines covers the pixels the fill through every sample covers,
// and a polyline keeps the extremes of each pixel column.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "gui/src/viewport/pixel_columns.hpp"

using namespace quillbeam::gui;

namespace {

// What a flat fill from the axis to the piecewise linear line through `line` covers on the
// pixel-centre line along = centre: the first and one past the last pixel row whose centre
// lies strictly between the axis and the line, and the sign of the value there (0 where the
// line has no segment across the centre line).
struct Coverage {
    long first = 0, end = 0;
    int sign = 0;
    friend bool operator==(const Coverage&, const Coverage&) = default;
};

Coverage coverage(const std::vector<RunSample>& line, float centre, float axis) {
    for (std::size_t k = 0; k + 1 < line.size(); ++k) {
        const float a = line[k].along, b = line[k + 1].along;
        if (a == b || centre < std::min(a, b) || centre > std::max(a, b)) continue;
        const float w = (centre - a) / (b - a);
        const float across = line[k].across + (line[k + 1].across - line[k].across) * w;
        const double value = line[k].value + (line[k + 1].value - line[k].value) * w;
        const float lo = std::min(axis, across), hi = std::max(axis, across);
        Coverage out{static_cast<long>(std::ceil(lo - 0.5f)), static_cast<long>(std::ceil(hi - 0.5f)),
                     value > 0.0 ? 1 : value < 0.0 ? -1 : 0};
        if (out.first == out.end) out.sign = 0;  // nothing covered: the colour does not show
        return out;
    }
    return {};
}

// A run of `members` members of `length` px along the run from `start`, each sampled 33 times;
// the ordinate at along x (px from the start) is axis + 40·f(x), its value f(x), with a jump of
// `jump` at every node.
std::vector<RunSample> run_of(int members, float length, float start, float direction, float axis,
                              const std::function<double(double)>& f, double jump) {
    std::vector<RunSample> out;
    for (int m = 0; m < members; ++m)
        for (int k = 0; k <= 32; ++k) {
            const double x = (m + k / 32.0) * length;
            const double v = f(x) + (k == 0 ? jump : 0.0) * (m % 2 == 0 ? 1.0 : -1.0);
            out.push_back({start + direction * static_cast<float>(x), axis + 40.0f * static_cast<float>(v), v});
        }
    return out;
}

}  // namespace

TEST(PixelStations, CoverThePixelsOfEverySampleWithFewerPoints) {
    struct Row {
        std::string name;
        std::vector<RunSample> samples;
        float axis;
        std::size_t most;  // points kept at the most
    };
    const auto hog_sag = [](double length) {
        return [length](double x) {
            const double u = std::fmod(x, length) / length;
            return 1.0 - 6.0 * u * (1.0 - u) - 0.2;
        };
    };
    const Row rows[] = {
        // 300 members of 1.5 px, hogging at the nodes and sagging between, as a fitted grid's beams.
        {"short members forward", run_of(300, 1.5f, 100.3f, 1.0f, 400.2f, hog_sag(1.5), 0.1), 400.2f, 2 * 452},
        {"short members backward", run_of(300, 1.5f, 700.7f, -1.0f, 300.6f, hog_sag(1.5), 0.1), 300.6f, 2 * 452},
        // A shear line through zero in every member of 5 px.
        {"sign changes", run_of(40, 5.0f, 10.1f, 1.0f, 50.5f, [](double x) { return std::fmod(x, 5.0) / 2.5 - 1.0; }, 0.0),
         50.5f, 2 * 202},
        // One straight line over 200 px: the pixels it covers change only where it crosses a
        // half-pixel line, 40 times.
        {"straight", run_of(1, 200.0f, 20.25f, 1.0f, 80.0f, [](double x) { return x / 200.0; }, 0.0), 80.0f, 90},
    };
    std::vector<RunSample> stations;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        pixel_stations(row.samples, stations);
        ASSERT_GE(stations.size(), 2u);
        EXPECT_LE(stations.size(), row.most);
        EXPECT_EQ(stations.front().along, row.samples.front().along);
        EXPECT_EQ(stations.back().along, row.samples.back().along);
        const float lo = std::min(row.samples.front().along, row.samples.back().along);
        const float hi = std::max(row.samples.front().along, row.samples.back().along);
        int differ = 0;
        for (float centre = std::floor(lo) + 0.5f; centre < hi; centre += 1.0f)
            if (centre > lo && !(coverage(row.samples, centre, row.axis) == coverage(stations, centre, row.axis))) ++differ;
        EXPECT_EQ(differ, 0);
    }
}

TEST(ColumnExtremes, KeepTheLowestAndHighestOfEachColumnInOrder) {
    // A zigzag of ten points a pixel along x, its across values spread over ±20 px.
    std::vector<ImVec2> zigzag;
    for (int i = 0; i <= 1000; ++i)
        zigzag.emplace_back(10.05f + i * 0.1f, 200.0f + 20.0f * std::sin(i * 1.7f) * std::cos(i * 0.31f));
    std::vector<ImVec2> out;
    column_extremes(zigzag, true, 1.0f, out);
    EXPECT_EQ(out.front().x, zigzag.front().x);
    EXPECT_EQ(out.back().x, zigzag.back().x);
    EXPECT_LE(out.size(), 2u * 101u + 2u);
    for (std::size_t i = 1; i + 1 < out.size(); ++i) {
        EXPECT_GE(out[i].x, out[i - 1].x);  // in order along the run
        EXPECT_FALSE(std::abs(out[i].x - out[i - 1].x) < 1.0f && std::abs(out[i].y - out[i - 1].y) < 1.0f);
    }
    // Each column's extremes are kept, or lie within the merge distance of a point kept.
    for (float column = 10.0f; column < 110.0f; column += 1.0f) {
        float low = 1e9f, high = -1e9f;
        for (const ImVec2 p : zigzag)
            if (std::floor(p.x) == column) {
                low = std::min(low, p.y);
                high = std::max(high, p.y);
            }
        for (const float extreme : {low, high}) {
            SCOPED_TRACE(column);
            EXPECT_TRUE(std::ranges::any_of(out, [&](ImVec2 p) {
                return std::abs(p.y - extreme) < 1.0f && std::abs(p.x - (column + 0.5f)) <= 1.5f;
            }));
        }
    }
    // Along y the same, and a polyline of points over a pixel apart is kept whole.
    std::vector<ImVec2> sparse;
    for (int i = 0; i < 20; ++i) sparse.emplace_back(5.0f + (i % 2) * 3.0f, 10.0f + 2.5f * i);
    column_extremes(sparse, false, 1.0f, out);
    ASSERT_EQ(out.size(), sparse.size());
    for (std::size_t i = 0; i < out.size(); ++i) EXPECT_TRUE(out[i].x == sparse[i].x && out[i].y == sparse[i].y) << i;
}

TEST(Straighten, LeavesOutOnlyPointsWithinTheToleranceOfTheLineKept) {
    struct Row {
        std::string name;
        std::vector<ImVec2> points;
        std::size_t most;
    };
    std::vector<ImVec2> wave, line, corner;
    for (int i = 0; i <= 600; ++i) wave.emplace_back(100.0f + i, 300.0f + 30.0f * std::sin(i * 0.02f));
    for (int i = 0; i <= 400; ++i) line.emplace_back(50.0f + 1.5f * i, 200.0f + 0.7f * i + 0.1f * std::sin(i * 3.0f));
    for (int i = 0; i <= 100; ++i) corner.emplace_back(i < 50 ? 10.0f + i : 60.0f, i < 50 ? 10.0f : 10.0f + (i - 50));
    const Row rows[] = {{"wave", wave, 120}, {"line with a ripple under the tolerance", line, 2}, {"corner", corner, 3}};
    std::vector<ImVec2> out;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        straighten(row.points, 0.25f, out);
        EXPECT_LE(out.size(), row.most);
        EXPECT_TRUE(out.front().x == row.points.front().x && out.front().y == row.points.front().y);
        EXPECT_TRUE(out.back().x == row.points.back().x && out.back().y == row.points.back().y);
        // Every point left out lies within the tolerance of the polyline kept.
        float worst = 0.0f;
        for (const ImVec2 p : row.points) {
            float nearest = 1e9f;
            for (std::size_t i = 0; i + 1 < out.size(); ++i) {
                const ImVec2 a = out[i], b = out[i + 1];
                const float dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
                const float t = l2 > 0.0f ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / l2, 0.0f, 1.0f) : 0.0f;
                nearest = std::min(nearest, std::hypot(a.x + dx * t - p.x, a.y + dy * t - p.y));
            }
            worst = std::max(worst, nearest);
        }
        EXPECT_LE(worst, 0.25f + 1e-3f);
    }
}
