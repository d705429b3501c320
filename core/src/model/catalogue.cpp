#include "core/src/model/catalogue.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "core/src/text/unicode.hpp"

namespace quillbeam::core {
namespace {

// Rows are stored in mm with at most one decimal, as the series tables publish them.
struct IRow {  // IPE, HEA, HEB, UPE
    std::string_view name;
    double h, b, tw, tf, r;
};
struct TaperedRow {  // IPN: root radius r1, toe radius r2, flange slope 14 %
    std::string_view name;
    double h, b, tw, tf, r1, r2;
};
struct TubeRow {  // CHS
    std::string_view name;
    double d, t;
};
struct SquareRow {  // SHS
    std::string_view name;
    double b, t;
};
struct RectRow {  // RHS, the name gives h first
    std::string_view name;
    double h, b, t;
};
struct AngleRow {  // equal and unequal angles; h is the leg along y
    std::string_view name;
    double h, b, t, r;
};

// clang-format off
constexpr std::array<IRow, 18> ipe_rows{{
    {"IPE 80",   80,  46,  3.8,  5.2,  5},
    {"IPE 100", 100,  55,  4.1,  5.7,  7},
    {"IPE 120", 120,  64,  4.4,  6.3,  7},
    {"IPE 140", 140,  73,  4.7,  6.9,  7},
    {"IPE 160", 160,  82,  5.0,  7.4,  9},
    {"IPE 180", 180,  91,  5.3,  8.0,  9},
    {"IPE 200", 200, 100,  5.6,  8.5, 12},
    {"IPE 220", 220, 110,  5.9,  9.2, 12},
    {"IPE 240", 240, 120,  6.2,  9.8, 15},
    {"IPE 270", 270, 135,  6.6, 10.2, 15},
    {"IPE 300", 300, 150,  7.1, 10.7, 15},
    {"IPE 330", 330, 160,  7.5, 11.5, 18},
    {"IPE 360", 360, 170,  8.0, 12.7, 18},
    {"IPE 400", 400, 180,  8.6, 13.5, 21},
    {"IPE 450", 450, 190,  9.4, 14.6, 21},
    {"IPE 500", 500, 200, 10.2, 16.0, 21},
    {"IPE 550", 550, 210, 11.1, 17.2, 24},
    {"IPE 600", 600, 220, 12.0, 19.0, 24},
}};

constexpr std::array<IRow, 19> hea_rows{{
    {"HEA 100",  96, 100,  5.0,  8.0, 12},
    {"HEA 120", 114, 120,  5.0,  8.0, 12},
    {"HEA 140", 133, 140,  5.5,  8.5, 12},
    {"HEA 160", 152, 160,  6.0,  9.0, 15},
    {"HEA 180", 171, 180,  6.0,  9.5, 15},
    {"HEA 200", 190, 200,  6.5, 10.0, 18},
    {"HEA 220", 210, 220,  7.0, 11.0, 18},
    {"HEA 240", 230, 240,  7.5, 12.0, 21},
    {"HEA 260", 250, 260,  7.5, 12.5, 24},
    {"HEA 280", 270, 280,  8.0, 13.0, 24},
    {"HEA 300", 290, 300,  8.5, 14.0, 27},
    {"HEA 320", 310, 300,  9.0, 15.5, 27},
    {"HEA 340", 330, 300,  9.5, 16.5, 27},
    {"HEA 360", 350, 300, 10.0, 17.5, 27},
    {"HEA 400", 390, 300, 11.0, 19.0, 27},
    {"HEA 450", 440, 300, 11.5, 21.0, 27},
    {"HEA 500", 490, 300, 12.0, 23.0, 27},
    {"HEA 550", 540, 300, 12.5, 24.0, 27},
    {"HEA 600", 590, 300, 13.0, 25.0, 27},
}};

constexpr std::array<IRow, 19> heb_rows{{
    {"HEB 100", 100, 100,  6.0, 10.0, 12},
    {"HEB 120", 120, 120,  6.5, 11.0, 12},
    {"HEB 140", 140, 140,  7.0, 12.0, 12},
    {"HEB 160", 160, 160,  8.0, 13.0, 15},
    {"HEB 180", 180, 180,  8.5, 14.0, 15},
    {"HEB 200", 200, 200,  9.0, 15.0, 18},
    {"HEB 220", 220, 220,  9.5, 16.0, 18},
    {"HEB 240", 240, 240, 10.0, 17.0, 21},
    {"HEB 260", 260, 260, 10.0, 17.5, 24},
    {"HEB 280", 280, 280, 10.5, 18.0, 24},
    {"HEB 300", 300, 300, 11.0, 19.0, 27},
    {"HEB 320", 320, 300, 11.5, 20.5, 27},
    {"HEB 340", 340, 300, 12.0, 21.5, 27},
    {"HEB 360", 360, 300, 12.5, 22.5, 27},
    {"HEB 400", 400, 300, 13.5, 24.0, 27},
    {"HEB 450", 450, 300, 14.0, 26.0, 27},
    {"HEB 500", 500, 300, 14.5, 28.0, 27},
    {"HEB 550", 550, 300, 15.0, 29.0, 27},
    {"HEB 600", 600, 300, 15.5, 30.0, 27},
}};

constexpr std::array<TaperedRow, 21> ipn_rows{{
    {"IPN 80",   80,  42,  3.9,  5.9,  3.9,  2.3},
    {"IPN 100", 100,  50,  4.5,  6.8,  4.5,  2.7},
    {"IPN 120", 120,  58,  5.1,  7.7,  5.1,  3.1},
    {"IPN 140", 140,  66,  5.7,  8.6,  5.7,  3.4},
    {"IPN 160", 160,  74,  6.3,  9.5,  6.3,  3.8},
    {"IPN 180", 180,  82,  6.9, 10.4,  6.9,  4.1},
    {"IPN 200", 200,  90,  7.5, 11.3,  7.5,  4.5},
    {"IPN 220", 220,  98,  8.1, 12.2,  8.1,  4.9},
    {"IPN 240", 240, 106,  8.7, 13.1,  8.7,  5.2},
    {"IPN 260", 260, 113,  9.4, 14.1,  9.4,  5.6},
    {"IPN 280", 280, 119, 10.1, 15.2, 10.1,  6.1},
    {"IPN 300", 300, 125, 10.8, 16.2, 10.8,  6.5},
    {"IPN 320", 320, 131, 11.5, 17.3, 11.5,  6.9},
    {"IPN 340", 340, 137, 12.2, 18.3, 12.2,  7.3},
    {"IPN 360", 360, 143, 13.0, 19.5, 13.0,  7.8},
    {"IPN 380", 380, 149, 13.7, 20.5, 13.7,  8.2},
    {"IPN 400", 400, 155, 14.4, 21.6, 14.4,  8.6},
    {"IPN 450", 450, 170, 16.2, 24.3, 16.2,  9.7},
    {"IPN 500", 500, 185, 18.0, 27.0, 18.0, 10.8},
    {"IPN 550", 550, 200, 19.0, 30.0, 19.0, 11.9},
    {"IPN 600", 600, 215, 21.6, 32.4, 21.6, 13.0},
}};

constexpr std::array<IRow, 14> upe_rows{{
    {"UPE 80",   80,  50,  4.0,  7.0, 10},
    {"UPE 100", 100,  55,  4.5,  7.5, 10},
    {"UPE 120", 120,  60,  5.0,  8.0, 12},
    {"UPE 140", 140,  65,  5.0,  9.0, 12},
    {"UPE 160", 160,  70,  5.5,  9.5, 12},
    {"UPE 180", 180,  75,  5.5, 10.5, 12},
    {"UPE 200", 200,  80,  6.0, 11.0, 13},
    {"UPE 220", 220,  85,  6.5, 12.0, 13},
    {"UPE 240", 240,  90,  7.0, 12.5, 15},
    {"UPE 270", 270,  95,  7.5, 13.5, 15},
    {"UPE 300", 300, 100,  9.5, 15.0, 15},
    {"UPE 330", 330, 105, 11.0, 16.0, 18},
    {"UPE 360", 360, 110, 12.0, 17.0, 18},
    {"UPE 400", 400, 115, 13.5, 18.0, 18},
}};

constexpr std::array<TubeRow, 26> chs_rows{{
    {"CHS 48.3×3.2",    48.3,  3.2},
    {"CHS 48.3×4",      48.3,  4.0},
    {"CHS 60.3×3.2",    60.3,  3.2},
    {"CHS 60.3×4",      60.3,  4.0},
    {"CHS 76.1×3.2",    76.1,  3.2},
    {"CHS 76.1×4",      76.1,  4.0},
    {"CHS 88.9×3.2",    88.9,  3.2},
    {"CHS 88.9×4",      88.9,  4.0},
    {"CHS 88.9×5",      88.9,  5.0},
    {"CHS 101.6×4",    101.6,  4.0},
    {"CHS 114.3×4",    114.3,  4.0},
    {"CHS 114.3×5",    114.3,  5.0},
    {"CHS 139.7×5",    139.7,  5.0},
    {"CHS 139.7×6.3",  139.7,  6.3},
    {"CHS 168.3×6.3",  168.3,  6.3},
    {"CHS 168.3×8",    168.3,  8.0},
    {"CHS 193.7×8",    193.7,  8.0},
    {"CHS 219.1×8",    219.1,  8.0},
    {"CHS 219.1×10",   219.1, 10.0},
    {"CHS 244.5×10",   244.5, 10.0},
    {"CHS 273×10",     273.0, 10.0},
    {"CHS 323.9×10",   323.9, 10.0},
    {"CHS 323.9×12.5", 323.9, 12.5},
    {"CHS 355.6×12.5", 355.6, 12.5},
    {"CHS 406.4×12.5", 406.4, 12.5},
    {"CHS 406.4×16",   406.4, 16.0},
}};

constexpr std::array<SquareRow, 19> shs_rows{{
    {"SHS 40×4",       40,  4.0},
    {"SHS 50×5",       50,  5.0},
    {"SHS 60×5",       60,  5.0},
    {"SHS 70×5",       70,  5.0},
    {"SHS 80×5",       80,  5.0},
    {"SHS 80×6.3",     80,  6.3},
    {"SHS 90×6.3",     90,  6.3},
    {"SHS 100×6.3",   100,  6.3},
    {"SHS 100×8",     100,  8.0},
    {"SHS 120×8",     120,  8.0},
    {"SHS 140×8",     140,  8.0},
    {"SHS 150×8",     150,  8.0},
    {"SHS 150×10",    150, 10.0},
    {"SHS 160×10",    160, 10.0},
    {"SHS 180×10",    180, 10.0},
    {"SHS 200×10",    200, 10.0},
    {"SHS 200×12.5",  200, 12.5},
    {"SHS 250×12.5",  250, 12.5},
    {"SHS 300×12.5",  300, 12.5},
}};

constexpr std::array<RectRow, 14> rhs_rows{{
    {"RHS 60×40×4",       60,  40,  4.0},
    {"RHS 80×40×4",       80,  40,  4.0},
    {"RHS 100×50×5",     100,  50,  5.0},
    {"RHS 120×60×5",     120,  60,  5.0},
    {"RHS 120×80×6.3",   120,  80,  6.3},
    {"RHS 140×80×6.3",   140,  80,  6.3},
    {"RHS 150×100×6.3",  150, 100,  6.3},
    {"RHS 160×80×6.3",   160,  80,  6.3},
    {"RHS 180×100×8",    180, 100,  8.0},
    {"RHS 200×100×8",    200, 100,  8.0},
    {"RHS 200×120×8",    200, 120,  8.0},
    {"RHS 250×150×10",   250, 150, 10.0},
    {"RHS 300×200×10",   300, 200, 10.0},
    {"RHS 400×200×12.5", 400, 200, 12.5},
}};

constexpr std::array<AngleRow, 10> equal_angle_rows{{
    {"L 40×40×4",       40,  40,  4,  6},
    {"L 50×50×5",       50,  50,  5,  7},
    {"L 60×60×6",       60,  60,  6,  8},
    {"L 70×70×7",       70,  70,  7,  9},
    {"L 80×80×8",       80,  80,  8, 10},
    {"L 90×90×9",       90,  90,  9, 11},
    {"L 100×100×10",   100, 100, 10, 12},
    {"L 120×120×12",   120, 120, 12, 13},
    {"L 150×150×15",   150, 150, 15, 16},
    {"L 200×200×20",   200, 200, 20, 18},
}};

constexpr std::array<AngleRow, 7> unequal_angle_rows{{
    {"L 60×40×6",     60,  40,  6,  6},
    {"L 80×40×6",     80,  40,  6,  7},
    {"L 100×50×8",   100,  50,  8,  9},
    {"L 100×65×7",   100,  65,  7, 10},
    {"L 120×80×10",  120,  80, 10, 11},
    {"L 150×100×10", 150, 100, 10, 12},
    {"L 200×100×10", 200, 100, 10, 15},
}};
// clang-format on

// Flange slope of the IPN series (14 %), the same for every row.
constexpr double ipn_flange_slope = 0.14;

// A stored value in mm to m: round(10·v)/10⁴, halves away from zero. The stored values have
// at most one decimal, so this is the double nearest to v/1000.
double to_metres(double millimetres) { return std::round(10.0 * millimetres) / 1e4; }

SectionShape shape_of(const IRow& row, CatalogueFamily family) {
    const double h = to_metres(row.h), b = to_metres(row.b), tw = to_metres(row.tw),
                 tf = to_metres(row.tf), r = to_metres(row.r);
    if (family == CatalogueFamily::upe) return ChannelShape{h, b, tw, tf, r};
    return IProfileShape{h, b, tw, tf, r};
}
SectionShape shape_of(const TaperedRow& row, CatalogueFamily) {
    return TaperedIShape{to_metres(row.h),  to_metres(row.b),  to_metres(row.tw),
                         to_metres(row.tf), to_metres(row.r1), to_metres(row.r2),
                         ipn_flange_slope};
}
SectionShape shape_of(const TubeRow& row, CatalogueFamily) {
    return HollowCircularShape{to_metres(row.d), to_metres(row.t)};
}
SectionShape shape_of(const SquareRow& row, CatalogueFamily) {
    return HollowRectangularShape{to_metres(row.b), to_metres(row.b), to_metres(row.t)};
}
SectionShape shape_of(const RectRow& row, CatalogueFamily) {
    return HollowRectangularShape{to_metres(row.b), to_metres(row.h), to_metres(row.t)};
}
SectionShape shape_of(const AngleRow& row, CatalogueFamily) {
    return AngleShape{to_metres(row.h), to_metres(row.b), to_metres(row.t), to_metres(row.r)};
}

template <typename Row, std::size_t N>
void append_rows(std::vector<CatalogueEntry>& out, const std::array<Row, N>& rows,
                 CatalogueFamily family) {
    for (const Row& row : rows) out.push_back(CatalogueEntry{shape_of(row, family), row.name, family});
}

std::vector<CatalogueEntry> convert_family(CatalogueFamily family) {
    std::vector<CatalogueEntry> out;
    switch (family) {
        case CatalogueFamily::ipe: append_rows(out, ipe_rows, family); break;
        case CatalogueFamily::hea: append_rows(out, hea_rows, family); break;
        case CatalogueFamily::heb: append_rows(out, heb_rows, family); break;
        case CatalogueFamily::ipn: append_rows(out, ipn_rows, family); break;
        case CatalogueFamily::upe: append_rows(out, upe_rows, family); break;
        case CatalogueFamily::chs: append_rows(out, chs_rows, family); break;
        case CatalogueFamily::shs: append_rows(out, shs_rows, family); break;
        case CatalogueFamily::rhs: append_rows(out, rhs_rows, family); break;
        case CatalogueFamily::equal_angle: append_rows(out, equal_angle_rows, family); break;
        case CatalogueFamily::unequal_angle: append_rows(out, unequal_angle_rows, family); break;
        case CatalogueFamily::all: break;
    }
    return out;
}

constexpr std::array<CatalogueFamily, 10> family_order{
    CatalogueFamily::ipe, CatalogueFamily::hea,         CatalogueFamily::heb,
    CatalogueFamily::ipn, CatalogueFamily::upe,         CatalogueFamily::chs,
    CatalogueFamily::shs, CatalogueFamily::rhs,         CatalogueFamily::equal_angle,
    CatalogueFamily::unequal_angle};

// The normal form of every entry's name, index for index with all_catalogue_entries().
const std::vector<std::string>& normalized_names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const CatalogueEntry& entry : all_catalogue_entries())
            out.push_back(normalize_profile_name(entry.name));
        return out;
    }();
    return names;
}

}  // namespace

std::vector<CatalogueEntry> catalogue_family_entries(CatalogueFamily family) {
    return convert_family(family);
}

const std::vector<CatalogueEntry>& all_catalogue_entries() {
    static const std::vector<CatalogueEntry> entries = [] {
        std::vector<CatalogueEntry> out;
        for (CatalogueFamily family : family_order) {
            std::vector<CatalogueEntry> rows = convert_family(family);
            out.insert(out.end(), rows.begin(), rows.end());
        }
        return out;
    }();
    return entries;
}

std::string normalize_profile_name(std::string_view text) {
    // Joining the white-space separated pieces drops every White_Space character. No
    // character other than "X" lower-cases to "x", so the sign can be put in first.
    std::string joined;
    for (std::string_view piece : split_white_space(text)) {
        for (char c : piece) {
            if (c == 'x' || c == 'X') joined += "\u00d7";
            else joined += c;
        }
    }
    return lower_case_per_char(joined);
}

std::vector<CatalogueEntry> search_catalogue(CatalogueFamily family, std::string_view query) {
    std::vector<std::string> words;
    for (std::string_view piece : split_white_space(query)) words.push_back(normalize_profile_name(piece));

    const std::vector<CatalogueEntry>& entries = all_catalogue_entries();
    const std::vector<std::string>& names = normalized_names();
    std::vector<CatalogueEntry> out;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (family != CatalogueFamily::all && entries[i].family != family) continue;
        const auto in_name = [&](const std::string& word) {
            return names[i].find(word) != std::string::npos;
        };
        if (std::ranges::all_of(words, in_name)) out.push_back(entries[i]);
    }
    return out;
}

std::optional<CatalogueEntry> find_catalogue_entry(std::string_view text) {
    const std::string wanted = normalize_profile_name(text);
    const std::vector<CatalogueEntry>& entries = all_catalogue_entries();
    const std::vector<std::string>& names = normalized_names();
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (names[i] == wanted) return entries[i];
    return std::nullopt;
}

}  // namespace quillbeam::core
