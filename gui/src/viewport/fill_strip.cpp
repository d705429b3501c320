/*
 * Writes the fill as indexed triangles straight into the draw list, walking the stations pair by
 * pair. StripWriter reserves room for the worst case and gives the unused rest back when it goes
 * out of scope. The vertices of the last station written are remembered with their colour, so that
 * the next pair can join them; a change of colour, a hidden part or a new reservation breaks that
 * chain.
 */
#include "gui/src/viewport/fill_strip.hpp"

#include <imgui_internal.h>

#include <algorithm>

namespace quillbeam::gui {
namespace {

// Stations a reservation of the draw list holds at the most: well within one vertex offset of
// 16-bit indices.
constexpr std::size_t stations_per_reservation = 2048;

// The strip's writer over one reservation.
class StripWriter {
public:
    // Room for the worst case: a pair adds at most four vertices and six indices, and two more
    // vertices where the first pair changes sign. Three stations reserve 14 and 18; in one colour
    // they use 6 and 12.
    StripWriter(ImDrawList& list, std::size_t stations)
        : list_(list), vertices_(2 + 4 * static_cast<int>(stations)), indices_(6 * static_cast<int>(stations)) {
        list_.PrimReserve(indices_, vertices_);
    }
    // A copy would give the same unused room back a second time.
    StripWriter(const StripWriter&) = delete;
    StripWriter& operator=(const StripWriter&) = delete;
    // The room is taken off the end of the list's buffers, so nothing else may add to the list
    // while a writer lives.
    ~StripWriter() { list_.PrimUnreserve(indices_, vertices_); }

    ImDrawIdx vertex(ImVec2 p, ImU32 colour) {
        // Taken before the write, which advances the current index.
        const auto at = static_cast<ImDrawIdx>(list_._VtxCurrentIdx);
        list_.PrimWriteVtx(p, list_._Data->TexUvWhitePixel, colour);
        --vertices_;
        return at;
    }
    void triangle(ImDrawIdx a, ImDrawIdx b, ImDrawIdx c) {
        list_.PrimWriteIdx(a);
        list_.PrimWriteIdx(b);
        list_.PrimWriteIdx(c);
        indices_ -= 3;
    }

private:
    ImDrawList& list_;
    int vertices_, indices_;
};

}  // namespace

void fill_run_strip(const Painter& painter, std::span<const RunSample> stations, bool along_x, float axis,
                    Color positive, Color negative) {
    const auto base = [&](const RunSample& s) { return along_x ? ImVec2(s.along, axis) : ImVec2(axis, s.along); };
    const auto point = [&](const RunSample& s) { return along_x ? ImVec2(s.along, s.across) : ImVec2(s.across, s.along); };
    const ImU32 packed[2] = {painted(positive), painted(negative)};
    const bool shows[2] = {positive.a != 0, negative.a != 0};
    const Color colours[2] = {positive, negative};
    // Neighbouring reservations share a station, so no gap opens: 5000 stations go as 0–2048,
    // 2048–4096 and 4096–4999. Fewer than two stations draw nothing.
    for (std::size_t first = 0; first + 1 < stations.size(); first += stations_per_reservation) {
        const std::size_t last = std::min(first + stations_per_reservation, stations.size() - 1);
        StripWriter out(*painter.draw_list, last - first + 1);
        // The vertices of the station before, on the axis and at the ordinate, and their colour
        // (−1: not written).
        ImDrawIdx at_axis = 0, at_point = 0;
        int written = -1;
        const auto write = [&](const RunSample& s, int colour) {
            at_axis = out.vertex(base(s), packed[colour]);
            at_point = out.vertex(point(s), packed[colour]);
            written = colour;
        };
        for (std::size_t i = first; i < last; ++i) {
            const RunSample& a = stations[i];
            const RunSample& b = stations[i + 1];
            if (a.value * b.value >= 0.0) {
                // The sum decides where one value is zero: 0 and −3 give negative, two zeros
                // positive.
                const int colour = a.value + b.value >= 0.0 ? 0 : 1;
                if (shows[colour]) {
                    if (written != colour) write(a, colour);
                    // Kept aside because writing b overwrites both.
                    const ImDrawIdx a_axis = at_axis, a_point = at_point;
                    write(b, colour);
                    out.triangle(a_axis, a_point, at_point);
                    out.triangle(a_axis, at_point, at_axis);
                } else {
                    // Otherwise a later pair of the earlier colour would join vertices from before
                    // the hidden part.
                    written = -1;
                }
                // Recorded even where the colour is fully transparent and no triangle was written.
                if (painter.record) {
                    const ImVec2 quad[] = {base(a), point(a), point(b), base(b)};
                    add_shape(*painter.record, FilledShape{{std::begin(quad), std::end(quad)}, colours[colour]});
                }
                continue;
            }
            // The axis point at the linear zero of the value.
            const float share = static_cast<float>(a.value / (a.value - b.value));
            const RunSample zero{a.along + (b.along - a.along) * share, axis, 0.0};
            const int before = a.value > 0.0 ? 0 : 1, after = b.value > 0.0 ? 0 : 1;
            if (shows[before]) {
                if (written != before) write(a, before);
                out.triangle(at_axis, at_point, out.vertex(base(zero), packed[before]));
            }
            written = -1;
            if (shows[after]) {
                // The crossing point is written once per colour, as a vertex carries its colour
                // and a shared one would blend the two.
                const ImDrawIdx z = out.vertex(base(zero), packed[after]);
                write(b, after);
                out.triangle(z, at_point, at_axis);
            }
            if (painter.record) {
                const ImVec2 first_part[] = {base(a), point(a), base(zero)};
                add_shape(*painter.record, FilledShape{{std::begin(first_part), std::end(first_part)}, colours[before]});
                const ImVec2 second_part[] = {base(zero), point(b), base(b)};
                add_shape(*painter.record, FilledShape{{std::begin(second_part), std::end(second_part)}, colours[after]});
            }
        }
    }
}

}  // namespace quillbeam::gui
