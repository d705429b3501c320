/*
 * Turns an icon value into its glyph name and passes that name to the Lucide lookup for the code
 * point, the UTF-8 text or the caption. The names lie in one string that two tables cut up, both
 * indexed by the enum's value, so the enum, the string and the tables must change together.
 */
#include "gui/src/foundation/icons/icon.hpp"

#include <array>

#include "gui/src/foundation/icons/lucide.hpp"

namespace quillbeam::gui {
namespace {

// The names of the members end to end, with each member's position and length in it.
constexpr std::string_view icon_names =
    "mouse-pointer-2circle-dotsplinetrianglearrow-down-to-dotarrow-down-wide-narrowplaysc"
    "anzoom-inzoom-outgrid-3x3magnetarrow-down-to-linetagfile-plusfolder-opensavesave-all"
    "image-downfile-textlog-outundo-2redo-2copyclipboard-pastesettingsinfosunmoonpluspenc"
    "iltrash-2checkxlayerssquare-dashedlist-checkssigmamessage-squaretablestethoscopeinfo"
    "triangle-alertcircle-xcircle-dashedcircle-checkclock-alertcircle-alertarrow-downarro"
    "w-rightarrow-leftarrow-uprulerscissorssparklespineyemergearrow-left-rightrefresh-cwp"
    "anel-leftpanel-rightpanel-bottomsquarebox";
// Each offset is the previous offset plus the previous length: zoom_in is 8, so its name starts at
// 86, is 7 long, and the next one starts at 93. Offsets reach 542, too large for the 8-bit type
// that holds the lengths.
constexpr std::array<std::uint16_t, icon_count> name_offsets{
    0, 15, 25, 31, 39, 56, 78, 82, 86, 93, 101, 109, 115, 133, 136, 145, 156, 160, 168, 178,
    187, 194, 200, 206, 210, 225, 233, 237, 240, 244, 248, 254, 261, 266, 267, 273, 286, 297,
    302, 316, 321, 332, 336, 350, 358, 371, 383, 394, 406, 416, 427, 437, 445, 450, 458, 466,
    469, 472, 477, 493, 503, 513, 524, 536, 542};
constexpr std::array<std::uint8_t, icon_count> name_lengths{
    15, 10, 6, 8, 17, 22, 4, 4, 7, 8, 8, 6, 18, 3, 9, 11, 4, 8, 10, 9, 7, 6, 6, 4, 15, 8, 4, 3,
    4, 4, 6, 7, 5, 1, 6, 13, 11, 5, 14, 5, 11, 4, 14, 8, 13, 12, 11, 12, 10, 11, 10, 8, 5, 8,
    8, 3, 3, 5, 16, 10, 10, 11, 12, 6, 3};

// Relies on the enum's values running from 0 to icon_count - 1 without a gap.
constexpr std::array<Icon, icon_count> members = [] {
    std::array<Icon, icon_count> all{};
    for (std::size_t i = 0; i < icon_count; ++i) all[i] = static_cast<Icon>(i);
    return all;
}();

}  // namespace

// The result is a view into icon_names with no terminator after the name, so it must not be used
// as a C string.
std::string_view icon_name(Icon icon) {
    const auto index = static_cast<std::size_t>(icon);
    if (index >= icon_count) return {};
    return icon_names.substr(name_offsets[index], name_lengths[index]);
}

char32_t icon_glyph(Icon icon) { return lucide_character(icon_name(icon)); }

std::string icon_glyph_text(Icon icon) { return lucide_glyph(icon_name(icon)); }

std::string icon_text(Icon icon, std::string_view text) { return lucide_caption(icon_name(icon), text); }

std::span<const Icon> all_icons() { return members; }

}  // namespace quillbeam::gui
