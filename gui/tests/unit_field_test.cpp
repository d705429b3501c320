// Number fields: the typed-text grammar, units in typed text, and the fields themselves in
// headless frames (showing, dragging, typing, Enter and Escape).

#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <string>

#include "gui/src/widgets/number_entry.hpp"
#include "gui/src/widgets/unit_field.hpp"
#include "gui/tests/headless_fixture.hpp"

using namespace quillbeam::gui;
using quillbeam::core::AreaUnit;
using quillbeam::core::DisplayUnits;
using quillbeam::core::ForceUnit;
using quillbeam::core::InertiaUnit;
using quillbeam::core::LengthUnit;
using quillbeam::core::MomentUnit;
using quillbeam::core::RotationUnit;

namespace {

constexpr int glfw_enter = 257;  // the window system's key codes, as the runner maps them
constexpr int glfw_escape = 256;

class NumberFields : public quillbeam::gui::testing::HeadlessUi {
protected:
    void SetUp() override {
        HeadlessUi::SetUp();
        ImGuiIO& io = ImGui::GetIO();
        io.KeyMap[ImGuiKey_Enter] = glfw_enter;
        io.KeyMap[ImGuiKey_Escape] = glfw_escape;
    }

    template <typename Body>
    void type(const char* text, Body&& body) {
        ImGui::GetIO().AddInputCharactersUTF8(text);
        frame(body);
    }
    template <typename Body>
    void press(int key, Body&& body) {
        ImGuiIO& io = ImGui::GetIO();
        io.KeysDown[key] = true;
        frame(body);
        io.KeysDown[key] = false;
        frame(body);
    }
    // Opens the text entry of the field showing `shown` with a Ctrl+click.
    template <typename Body>
    void open_entry(const char* shown, Body&& body) {
        frame(body);
        click(shown, body, true);
        ASSERT_TRUE(recorded_widgets().back().state.editing) << shown;
    }
};

}  // namespace

TEST(NumberText, OnlyPlainFiniteDecimalNumbersAreRead) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Row {
        const char* text;
        std::optional<double> value;
    };
    const Row rows[] = {
        {"25", 25.0},   {"-3", -3.0},     {"+5", 5.0},       {".5", 0.5},       {"5.", 5.0},
        {"1e3", 1e3},   {"1E+3", 1e3},    {"+.5e-3", 5e-4},  {"1e-999", 0.0},   {"-0", -0.0},
        {"", {}},       {".", {}},        {"-", {}},         {"e5", {}},        {"5e", {}},
        {"1e999", {}},  {"-1e999", {}},   {"inf", {}},       {"NaN", {}},       {"infinity", {}},
        {"0x10", {}},   {"1,5", {}},      {"1 000", {}},     {" 5", {}},        {"5 ", {}},
        {"1.2.3", {}},  {"--5", {}},      {"+-5", {}},       {"1_000", {}},     {"\u0661\u0662", {}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(parse_finite_number(row.text), row.value) << '"' << row.text << '"';
        if (row.value) {
            EXPECT_EQ(std::signbit(*parse_finite_number(row.text)), std::signbit(*row.value)) << row.text;
        }
    }
    EXPECT_NE(parse_finite_number("1.7976931348623157e308"), std::nullopt);
    EXPECT_NE(parse_finite_number("1.8e308"), std::optional<double>(inf));
}

TEST(UnitText, AcceptedAndRefusedTextsOfEachQuantity) {
    struct Row {
        const char* text;
        std::optional<double> (*parse)(std::string_view);
        std::optional<double> value;
    };
    auto mm = [](std::string_view t) { return parse_unit_value(t, LengthUnit::mm); };
    auto knm = [](std::string_view t) { return parse_unit_value(t, MomentUnit::kn_m); };
    auto rad = [](std::string_view t) { return parse_unit_value(t, RotationUnit::rad); };
    auto newton = [](std::string_view t) { return parse_unit_value(t, ForceUnit::n); };
    auto mn = [](std::string_view t) { return parse_unit_value(t, ForceUnit::mn); };
    auto cm2 = [](std::string_view t) { return parse_unit_value(t, AreaUnit::cm2); };
    auto cm4 = [](std::string_view t) { return parse_unit_value(t, InertiaUnit::cm4); };
    auto kn_per_m = [](std::string_view t) { return parse_unit_value(t, quillbeam::core::DistributedLoadUnit::kn_per_m); };
    const Row rows[] = {
        // A length shown in millimetres.
        {"2.5 cm", mm, 25.0}, {"0.025m", mm, 25.0}, {"25", mm, 25.0}, {"1e-3 m", mm, 1.0},
        {"2.5e1mm", mm, 25.0}, {"  25 mm\t", mm, 25.0}, {"+5", mm, 5.0}, {".5", mm, 0.5}, {"-3 mm", mm, -3.0},
        {"2.5\u00a0cm", mm, 25.0},         // a no-break space is white space too
        {"\u200325\u2003", mm, 25.0},      // so is an em space at either end
        {"1 e3", mm, {}}, {"5e", mm, {}}, {"e5", mm, {}}, {"E5", mm, {}}, {"m", mm, {}}, {"", mm, {}},
        {"5 km", mm, {}}, {"5 M", mm, {}}, {"1,5", mm, {}}, {"1 000", mm, {}}, {"inf", mm, {}},
        {"NaN", mm, {}}, {"1e999", mm, {}}, {"0x10", mm, {}}, {"5 mm mm", mm, {}}, {"5 MM", mm, {}},
        {"5 \u00b5m", mm, {}},  // a letter outside ASCII begins a unit, and µm is none of these
        {"5\u043c\u043c", mm, {}},
        // A moment shown in kN·m.
        {"5 kN m", knm, 5.0}, {"5 kN*m", knm, 5.0}, {"5 kN\u00b7m", knm, 5.0}, {"5kNm", knm, 5.0},
        {"5 N\u00b7m", knm, 0.005}, {"2 MN\u00b7m", knm, 2000.0}, {"5 KN\u00b7m", knm, {}}, {"5 kN^m", knm, {}},
        // A rotation shown in radians: the degree sign is no letter, so "90°" is no number.
        {"90 deg", rad, std::numbers::pi / 2.0}, {"90\u00b0", rad, {}}, {"5 mrad", rad, 0.005},
        // Distributed loads, areas and inertias, with superscripts or plain digits.
        {"3 N/m", kn_per_m, 0.003}, {"12 cm2", cm2, 12.0}, {"12 cm\u00b2", cm2, 12.0}, {"1 m2", cm2, 1e4},
        {"1e4 mm4", cm4, 1.0}, {"1e4 mm\u2074", cm4, 1.0}, {"1 cm^4", cm4, {}},
        // Beyond the doubles after the conversion: refused rather than infinite.
        {"1e305 MN", newton, {}}, {"-1e305 MN", newton, {}}, {"1e305 kN", newton, 1e308},
        {"1e-320 N", mn, 0.0},
    };
    for (const Row& row : rows) {
        const auto value = row.parse(row.text);
        ASSERT_EQ(value.has_value(), row.value.has_value()) << '"' << row.text << '"';
        if (value) {
            EXPECT_DOUBLE_EQ(*value, *row.value) << '"' << row.text << '"';
        }
    }
}

TEST(UnitText, NormalisingDropsBlanksStarsAndDotsAndFlattensSuperscripts) {
    const std::pair<const char*, const char*> rows[] = {
        {"kN\u00b7m", "kNm"}, {"k N * m", "kNm"}, {"m\u00b2", "m2"}, {"mm\u2074", "mm4"},
        {"m^2", "m^2"},       {"KN\tm", "KN\tm"}, {"", ""},           {"\u00b5m", "\u00b5m"},
    };
    for (const auto& [text, normal] : rows) EXPECT_EQ(normalize_unit_text(text), normal) << text;
}

TEST(UnitText, ResultNumbersAndSignificantDigits) {
    DisplayUnits units;
    EXPECT_EQ(unit_value_text<ForceUnit>(units, -0.4), "0.000");
    EXPECT_EQ(unit_value_text<ForceUnit>(units, 1234.6), "1.235");
    EXPECT_EQ(unit_value_text<MomentUnit>(units, -1500.0), "-1.500");
    units.force = ForceUnit::n;
    EXPECT_EQ(unit_value_text<ForceUnit>(units, 1234.6), "1234.600");
    EXPECT_EQ(significant_digits_formatter(0.000123456789, 3), "0.000123457");
    EXPECT_EQ(significant_digits_formatter(123456.789, 3), "123457");
    EXPECT_EQ(significant_digits_formatter(0.25, 0), "0.25");
}

TEST_F(NumberFields, ShowingAFieldNeverChangesItsValue) {
    double si = 0.0123456789;  // m
    bool changed = false;
    auto body = [&] { changed |= unit_field("##x", si, LengthUnit::mm, 1).changed; };
    frame(body);
    EXPECT_EQ(widget("12.3 mm").kind, WidgetKind::number_field);
    ImGui::GetIO().MousePos = widget("12.3 mm").centre();
    for (int i = 0; i < 5; ++i) frame(body);
    EXPECT_TRUE(widget("12.3 mm").state.hovered);
    // Opened and closed by Enter without an edit: the shown 12.3 is not written back either.
    open_entry("12.3 mm", body);
    press(glfw_enter, body);
    EXPECT_FALSE(recorded_widgets().back().state.editing);
    EXPECT_EQ(si, 0.0123456789);
    EXPECT_FALSE(changed);

    double moment = -0.0004;  // N·m, shown in kN·m: no minus sign before the zero
    frame([&] { unit_field("##m", moment, MomentUnit::kn_m, 3); });
    EXPECT_FALSE(has_widget("-0.000 kN\u00b7m"));
    EXPECT_TRUE(has_widget("0.000 kN\u00b7m"));
}

TEST_F(NumberFields, TypedTextWithAUnitIsConvertedAndStoredInSi) {
    double si = 0.02;  // m
    bool changed = false;
    auto body = [&] { changed |= unit_field("##length", si, LengthUnit::mm, 3).changed; };
    open_entry("20.000 mm", body);
    type("2.5 cm", body);
    EXPECT_EQ(si, 0.02);  // nothing is taken while the entry is open
    EXPECT_FALSE(changed);
    press(glfw_enter, body);
    EXPECT_EQ(si, 0.025);
    EXPECT_TRUE(changed);
    EXPECT_TRUE(has_widget("25.000 mm"));

    changed = false;
    open_entry("25.000 mm", body);
    type("30", body);  // no unit: the unit shown
    press(glfw_enter, body);
    EXPECT_EQ(si, 0.03);
    EXPECT_TRUE(changed);
}

TEST_F(NumberFields, RefusedTextEscapeAndOverflowLeaveTheValue) {
    double si = 0.025;
    int changes = 0;
    auto body = [&] { changes += unit_field("##length", si, LengthUnit::mm, 3).changed ? 1 : 0; };
    for (const char* refused : {"5 km", "inf", "1e999", "1,5", "nan"}) {
        open_entry("25.000 mm", body);
        type(refused, body);
        press(glfw_enter, body);
        EXPECT_EQ(si, 0.025) << refused;
    }
    open_entry("25.000 mm", body);
    type("40", body);
    press(glfw_escape, body);
    EXPECT_EQ(si, 0.025);
    EXPECT_EQ(changes, 0);

    // Shown in MN, 1.8e302 MN is a finite shown value but 1.8e308 N is not.
    double force = 1e300;
    bool force_changed = false;
    auto force_body = [&] { force_changed |= unit_field("##force", force, ForceUnit::mn, 1).changed; };
    frame(force_body);
    const std::string shown = recorded_widgets().back().caption;
    open_entry(shown.c_str(), force_body);
    type("1.8e302", force_body);
    press(glfw_enter, force_body);
    EXPECT_EQ(force, 1e300);
    EXPECT_FALSE(force_changed);
}

// A huge value is shown in exponent form, which the field's reader takes back exactly: an entry
// closed without an edit keeps the value, and a typed exponent is read.
TEST_F(NumberFields, AHugeValueShowsShortAndSurvivesItsEntry) {
    double length = -1e300;  // m
    double force = std::numeric_limits<double>::max();  // N
    double modulus = -1e308;  // Pa, in a plain field showing the shortest text
    int changes = 0;
    const auto count = [&](const Response& response) { changes += response.changed ? 1 : 0; };
    NumberFieldOptions plain;
    plain.formatter = [](double value, unsigned) { return quillbeam::core::shortest_text(value); };
    plain.suffix = " Pa";
    const auto length_field = [&] { count(unit_field("##length", length, LengthUnit::mm, 3)); };
    const auto force_field = [&] { count(unit_field("##force", force, ForceUnit::n, 2)); };
    const auto modulus_field = [&] { count(number_field("##modulus", modulus, plain)); };

    open_entry("-1e303 mm", length_field);
    press(glfw_enter, length_field);
    open_entry("1.7976931348623157e308 N", force_field);
    press(glfw_enter, force_field);
    open_entry("-1e308 Pa", modulus_field);
    press(glfw_enter, modulus_field);
    EXPECT_EQ(length, -1e300);
    EXPECT_EQ(force, std::numeric_limits<double>::max());
    EXPECT_EQ(modulus, -1e308);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(parse_unit_value("-1e303 mm", LengthUnit::mm), std::optional(-1e303));
    EXPECT_EQ(parse_unit_value("1.5e-20 m", LengthUnit::m), std::optional(1.5e-20));

    open_entry("-1e303 mm", length_field);
    type("2.5e302", length_field);
    press(glfw_enter, length_field);
    EXPECT_DOUBLE_EQ(length, 2.5e299);
    EXPECT_EQ(changes, 1);
}

TEST_F(NumberFields, AClickElsewhereTakesTheTextAndTypedValuesAreHeldInRange) {
    double angle = 0.0;
    bool changed = false;
    NumberFieldOptions options;
    options.min = -360.0;
    options.max = 360.0;
    options.decimals = 1;
    options.suffix = "\u00b0";
    auto body = [&] { changed |= number_field("##angle", angle, options).changed; };
    open_entry("0.0\u00b0", body);
    type("725", body);
    click_with(ImVec2(1000.0f, 700.0f), [&] { frame(body); });
    EXPECT_EQ(angle, 360.0);
    EXPECT_TRUE(changed);
    open_entry("360.0\u00b0", body);
    type("-90 deg", body);  // a plain field reads plain numbers only
    press(glfw_enter, body);
    EXPECT_EQ(angle, 360.0);
}

TEST_F(NumberFields, AnEntryClosedByAFieldDrawnBeforeItIsStillTaken) {
    double first = 1.0, second = 2.0;
    auto body = [&] {
        number_field("##first", first, NumberFieldOptions{});
        number_field("##second", second, NumberFieldOptions{});
    };
    open_entry("2.000", body);
    type("7.5", body);
    // The press on the first field takes the active widget before the second is drawn.
    click("1.000", body);
    EXPECT_EQ(second, 7.5);
    EXPECT_EQ(first, 1.0);
}

TEST_F(NumberFields, DraggingMovesTheShownValueAndWritesItInSi) {
    double si = 0.025;
    bool changed = false;
    auto body = [&] { changed |= unit_field("##length", si, LengthUnit::mm, 3).changed; };
    frame(body);
    ImGuiIO& io = ImGui::GetIO();
    const ImVec2 start = widget("25.000 mm").centre();
    io.MousePos = start;
    frame(body);
    io.MouseDown[0] = true;
    frame(body);
    for (int step = 1; step <= 10; ++step) {
        io.MousePos = ImVec2(start.x + 5.0f * static_cast<float>(step), start.y);
        frame(body);
    }
    io.MouseDown[0] = false;
    frame(body);
    EXPECT_TRUE(changed);
    // 0.1 mm per pixel; the first pixels only take the drag past its threshold.
    EXPECT_GT(si, 0.025 + 0.0035);
    EXPECT_LE(si, 0.025 + 0.0050 + 1e-12);
}
