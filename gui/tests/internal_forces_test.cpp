// The internal forces of a member: the Solve offer without a result, the end and extreme
// table, the station kept per member across views, the slider's fraction in the display
// unit, the station values with and without a deflection line, the table's numbers in view in
// a narrow region.

#include <imgui_internal.h>

#include <string>

#include "gui/src/panels/internal_forces.hpp"
#include "gui/src/viewport/station_values.hpp"
#include "gui/tests/drawn_text.hpp"
#include "gui/tests/headless_fixture.hpp"
#include "gui/tests/result_fixtures.hpp"

using namespace quillbeam;
using namespace quillbeam::gui;
using quillbeam::gui::testing::drawn_text;
namespace fixtures = quillbeam::gui::testing;

namespace {

TEST(InternalForces, SliderFraction) {
    // Length unit mm, L = 6 m: the slider runs to 6000 mm and 1500 is a quarter.
    EXPECT_EQ(station_fraction_from_slider(1500.0, 6000.0), 0.25);
    EXPECT_EQ(station_fraction_from_slider(7000.0, 6000.0), 1.0);
    EXPECT_EQ(station_fraction_from_slider(-5.0, 6000.0), 0.0);
    EXPECT_FALSE(station_fraction_from_slider(0.0, 0.0));  // zero length: t stays
    // The slider's own text: printf's three decimals, or the exponent form on an absurd member.
    EXPECT_EQ(station_slider_format(1500.0, 6000.0, core::LengthUnit::mm), "%.3f mm");
    EXPECT_EQ(station_slider_format(2.5e299, 5e299, core::LengthUnit::m), "2.5e299 m");
    EXPECT_EQ(station_slider_format(0.0, 5e299, core::LengthUnit::m), "0.000 m");
}

TEST(InternalForces, StationValuesClampToTheMember) {
    const analysis::MemberForceDiagrams lines = fixtures::force_lines(6.0, {10.0, 10.0}, {-3.0, 3.0}, {0.0, 12.0});
    struct Case {
        double x, clamped, shear, moment;
    };
    for (const Case c : {Case{-3.0, 0.0, -3.0, 0.0}, Case{3.0, 3.0, 0.0, 6.0}, Case{6.0, 6.0, 3.0, 12.0},
                         Case{9.0, 6.0, 3.0, 12.0}}) {
        const StationValues values = station_values(lines, nullptr, c.x);
        EXPECT_EQ(values.x, c.clamped);
        EXPECT_DOUBLE_EQ(values.shear, c.shear) << c.x;
        EXPECT_DOUBLE_EQ(values.m, c.moment) << c.x;
        EXPECT_FALSE(values.v);
    }
    const analysis::MemberDeflection line = fixtures::straight_deflection(0.0, 6.0, 0.0, -0.006);
    const StationValues values = station_values(lines, &line, 3.0);
    ASSERT_TRUE(values.v);
    EXPECT_DOUBLE_EQ(*values.v, -0.003);
    EXPECT_EQ(values.u, 0.0);
}

class InternalForcesSection : public quillbeam::gui::testing::HeadlessUi {
protected:
    void SetUp() override {
        HeadlessUi::SetUp();
        result.diagrams.insert_or_assign(1, fixtures::force_lines(6.0, {-1000.0, -1000.0}, {2000.0, -4000.0},
                                                                  {0.0, 6000.0}));
        result.diagrams.insert_or_assign(2, fixtures::force_lines(6.0, {0.0, 0.0}, {0.0, 0.0}, {0.0, 0.0}));
    }
    auto body(core::Id member) {
        return [this, member] { solve = internal_forces_section(shown, units, member) || solve; };
    }
    static std::string text() { return drawn_text(*ImGui::GetDrawData(), *ImGui::GetIO().Fonts); }
    static bool has_text(std::string_view part) { return text().find(part) != std::string::npos; }
    analysis::CaseResult result;
    const analysis::CaseResult* shown = &result;
    core::DisplayUnits units;
    bool solve = false;
};

TEST_F(InternalForcesSection, WithoutAResultOffersSolve) {
    shown = nullptr;
    frame(body(1));
    EXPECT_TRUE(has_text("Run Solve to inspect internal forces."));
    EXPECT_NE(widget("Solve").tooltip.find(" (F5)"), std::string::npos);
    click("Solve", body(1));
    EXPECT_TRUE(solve);
    // A result without this member: the text alone.
    shown = &result;
    frame(body(7));
    EXPECT_TRUE(has_text("Run Solve to inspect internal forces."));
    EXPECT_FALSE(has_widget("Solve"));
}

TEST_F(InternalForcesSection, TableAndProbe) {
    frame(body(1));
    frame(body(1));  // tables size their columns in their first frame
    for (const char* part : {"N [kN]", "V [kN]", "M [kN\u00b7m]", "-1.000", "2.000", "-4.000", "6.000"})
        EXPECT_TRUE(has_text(part)) << part;
    // The station starts at the middle: V(3) = -1 kN, M(3) = 3 kN·m.
    EXPECT_DOUBLE_EQ(member_station_fraction(1), 0.5);
    EXPECT_TRUE(has_text("-1.000 kN"));
    EXPECT_TRUE(has_text("3.000 kN\u00b7m"));
    EXPECT_FALSE(has_text("Deflection v(x)"));
    // "L" on member 1 reads the end values; member 2 keeps its own station.
    click("L", body(1));
    EXPECT_DOUBLE_EQ(member_station_fraction(1), 1.0);
    EXPECT_TRUE(has_text("6.000 kN\u00b7m"));
    EXPECT_DOUBLE_EQ(member_station_fraction(2), 0.5);
    // Another view of member 1, in another window, shares the station.
    ImGui::NewFrame();
    ImGui::Begin("another_view");
    EXPECT_DOUBLE_EQ(member_station_fraction(1), 1.0);
    ImGui::End();
    ImGui::EndFrame();
    // With a deflection line the displacement rows follow.
    result.deflections.insert_or_assign(1, fixtures::straight_deflection(0.0, 6.0, 0.0, -0.006));
    frame(body(1));
    frame(body(1));
    EXPECT_TRUE(has_text("Deflection v(x)"));
    EXPECT_TRUE(has_text("-6.000 mm"));
    EXPECT_TRUE(has_text("Axial u(x)"));
}

TEST_F(InternalForcesSection, ExtremesCarryTheirPosition) {
    frame(body(1));
    frame(body(1));
    bool found = false;
    for (const RecordedWidget& w : recorded_widgets())
        if (w.tooltip == "x = 6.000 m") found = true;
    EXPECT_TRUE(found);
}

TEST_F(InternalForcesSection, LongValuesStayInViewInANarrowRegion) {
    // Seven to nine characters a value: the five columns are wider than a region of 300 px.
    result.diagrams.insert_or_assign(
        3, fixtures::force_lines(6.0, {-4176151.0, -4176151.0}, {116250.0, -2605.0}, {-6850.0, -15967.0}));
    const auto in = [this](float width) {
        return [this, width] {
            ImGui::BeginChild("narrow", ImVec2(width, 0.0f));
            solve = internal_forces_section(shown, units, 3) || solve;
            ImGui::EndChild();
        };
    };
    const auto count = [](const std::string& text, std::string_view part) {
        std::size_t n = 0;
        for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
        return n;
    };
    for (const float width : {300.0f, 240.0f}) {
        frame(in(width));
        frame(in(width));
        // Every value drawn whole, none behind a sideways scroll bar: the values go into two
        // tables, start and end above least and largest. N is the same in the four columns and
        // at the station.
        EXPECT_EQ(count(text(), "-4176.151"), 5U) << width;
        for (const char* value : {"116.250", "-2.605", "-6.850", "-15.967"})
            EXPECT_EQ(count(text(), value), 2U) << value << " at " << width << " px";
        EXPECT_EQ(count(text(), "Qty"), 2U) << width;
        for (const ImGuiWindow* window : ImGui::GetCurrentContext()->Windows) {
            if (!window->WasActive) continue;
            EXPECT_FALSE(window->ScrollbarX) << window->Name << " at " << width << " px";
        }
    }
    // Where the region is wide enough, one table of the five columns.
    frame(in(600.0f));
    frame(in(600.0f));
    EXPECT_EQ(count(text(), "Qty"), 1U);
    EXPECT_EQ(count(text(), "-4176.151"), 5U);
}

}  // namespace
