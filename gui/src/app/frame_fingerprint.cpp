/*
 * Hashes a frame's draw data into 64 bits. Every field and buffer goes through Print::add, which
 * spreads words over the lanes, and value() folds the lanes into one number. The order of the
 * calls is part of the result, so lists or commands that swap places change the print.
 */
#include "gui/src/app/frame_fingerprint.hpp"

#include <bit>
#include <cstring>

namespace quillbeam::gui {
namespace {

// Four lanes of multiply and rotate over 8-byte words, so that the multiplications of a
// large frame's buffers overlap; a few gigabytes a second.
class Print {
public:
    void add(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        std::size_t i = 0;
        // For 52 bytes: one block of 32 gives each lane a word, two more words go to lane 0, and
        // the last 4 bytes form the tail for lane 1.
        for (; i + 32 <= size; i += 32) {
            for (int lane = 0; lane < 4; ++lane) mix(lane, word(bytes + i + 8 * lane));
        }
        for (; i + 8 <= size; i += 8) mix(0, word(bytes + i));
        std::uint64_t tail = 0;
        // An empty buffer may have a null pointer, which memcpy must not be given even for zero
        // bytes.
        if (size > i) std::memcpy(&tail, bytes + i, size - i);
        mix(1, tail ^ (static_cast<std::uint64_t>(size) << 56));
    }
    template <typename T>
    void add_value(const T& value) {
        // Takes the object's raw bytes, so T must have no padding, whose content is not defined.
        add(&value, sizeof value);
    }
    std::uint64_t value() const {
        std::uint64_t h = 0x9e3779b97f4a7c15ull;
        // The comma keeps both steps inside the loop: multiply, then fold the high bits down.
        for (const std::uint64_t lane : lanes_) h = (h ^ lane) * 0xff51afd7ed558ccdull, h ^= h >> 33;
        return h;
    }

private:
    static std::uint64_t word(const unsigned char* p) {
        std::uint64_t w;
        std::memcpy(&w, p, sizeof w);
        return w;
    }
    void mix(int lane, std::uint64_t w) {
        std::uint64_t& h = lanes_[lane];
        h = std::rotl((h ^ w) * 0x87c37b91114253d5ull, 31);
    }
    std::uint64_t lanes_[4] = {0x243f6a8885a308d3ull, 0x13198a2e03707344ull, 0xa4093822299f31d0ull,
                               0x082efa98ec4e6c89ull};
};

}  // namespace

std::uint64_t draw_data_fingerprint(const ImDrawData& data) {
    Print print;
    print.add_value(data.DisplayPos);
    print.add_value(data.DisplaySize);
    print.add_value(data.FramebufferScale);
    print.add_value(data.CmdListsCount);
    for (int n = 0; n < data.CmdListsCount; ++n) {
        const ImDrawList& list = *data.CmdLists[n];
        print.add(list.VtxBuffer.Data, static_cast<std::size_t>(list.VtxBuffer.Size) * sizeof(ImDrawVert));
        print.add(list.IdxBuffer.Data, static_cast<std::size_t>(list.IdxBuffer.Size) * sizeof(ImDrawIdx));
        for (const ImDrawCmd& cmd : list.CmdBuffer) {
            print.add_value(cmd.ClipRect);
            print.add_value(cmd.TextureId);
            print.add_value(cmd.VtxOffset);
            print.add_value(cmd.IdxOffset);
            print.add_value(cmd.ElemCount);
            print.add_value(cmd.UserCallback != nullptr);
        }
    }
    return print.value();
}

}  // namespace quillbeam::gui
