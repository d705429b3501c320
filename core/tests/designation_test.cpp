/*
 * Checks the text labels that name a cross-section. Dimensions are stored in metres; a shape that
 * matches a catalogue row within a tolerance takes the row's name, and otherwise its dimensions
 * are converted to the requested unit and joined after a word for the kind. Section summaries add
 * a note for a rotated section, and built-up shapes join the labels of their parts, so both rest
 * on the shape labels tested first. The words come from a table that the caller can replace.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/src/model/designation.hpp"

namespace quillbeam::core {
namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();

TEST(ShapeLabel, CompactTextsByKind) {
    struct Case {
        SectionShape shape;
        LengthUnit unit;
        std::string_view label;
    };
    // None of these rows hits the catalogue, so the dimensions show: the tapered height is 0.21
    // because 0.2 would give a name. Generic shapes keep cm units whatever is asked: 12.5e-4 m² is
    // 12.5 cm². Hollow rectangles print the second field first, and equal sides of 0.11 shorten to
    // SHS with one side; two NaN sides do not compare equal, hence RHS.
    const Case cases[] = {
        {RectangularShape{0.2, 0.3}, LengthUnit::mm, "Rect 200\u00d7300 mm"},
        {RectangularShape{0.2, 0.3}, LengthUnit::cm, "Rect 20\u00d730 cm"},
        {RectangularShape{0.2, 0.3}, LengthUnit::m, "Rect 0.2\u00d70.3 m"},
        {CircularShape{0.05}, LengthUnit::mm, "Round \u00d850 mm"},
        {GenericShape{12.5e-4, 340e-8}, LengthUnit::mm, "Generic A 12.5 cm\u00b2, I 340 cm\u2074"},
        {GenericShape{12.5e-4, 340e-8}, LengthUnit::m, "Generic A 12.5 cm\u00b2, I 340 cm\u2074"},
        {IProfileShape{0.3, 0.15, 0.008, 0.012, 0.01}, LengthUnit::mm,
         "I 300\u00d7150\u00d78\u00d712 mm"},
        {TaperedIShape{0.21, 0.09, 0.0075, 0.0113, 0.0075, 0.0045, 0.14}, LengthUnit::mm,
         "I taper 210\u00d790\u00d77.5\u00d711.3 mm"},
        {ChannelShape{0.2, 0.08, 0.007, 0.011, 0.013}, LengthUnit::mm,
         "U 200\u00d780\u00d77\u00d711 mm"},
        {AsymmetricIShape{0.8, 0.3, 0.02, 0.4, 0.025, 0.01}, LengthUnit::mm,
         "Girder 800, top 300\u00d720, bottom 400\u00d725, web 10 mm"},
        {TSectionShape{0.2, 0.15, 0.01, 0.015}, LengthUnit::mm,
         "T 200\u00d7150\u00d710\u00d715 mm"},
        {AngleShape{0.065, 0.05, 0.006, 0.007}, LengthUnit::mm, "L 65\u00d750\u00d76 mm"},
        {HollowRectangularShape{0.11, 0.11, 0.008}, LengthUnit::mm, "SHS 110\u00d78 mm"},
        {HollowRectangularShape{0.04, 0.07, 0.004}, LengthUnit::mm, "RHS 70\u00d740\u00d74 mm"},
        {HollowRectangularShape{nan, nan, 0.004}, LengthUnit::mm, "RHS NaN\u00d7NaN\u00d74 mm"},
        {HollowCircularShape{0.048, 0.003}, LengthUnit::mm, "Pipe \u00d848\u00d73 mm"},
        // 4 significant digits decide the decimals only
        {RectangularShape{0.12345, 1.23456}, LengthUnit::mm, "Rect 123.5\u00d71235 mm"},
    };
    for (const Case& c : cases) EXPECT_EQ(shape_label_default(c.shape, c.unit), c.label);
}

// A catalogue name replaces the whole label, unit included, so it reads the same in m, cm and mm.
TEST(ShapeLabel, CatalogueNameWins) {
    const IProfileShape hea200{0.19, 0.2, 0.0065, 0.01, 0.018};
    for (LengthUnit unit : {LengthUnit::m, LengthUnit::cm, LengthUnit::mm})
        EXPECT_EQ(shape_label_default(hea200, unit), "HEA 200");
    // typed in mm and converted: within the relative 1e-9 of the stored row
    const IProfileShape typed{190 * 0.001, 200 * 0.001, 6.5 * 0.001, 10 * 0.001, 18 * 0.001};
    // Products such as 6.5 * 0.001 can differ from the literal 0.0065 in the last bit, so an exact
    // comparison could miss the row.
    EXPECT_EQ(shape_label_default(typed, LengthUnit::mm), "HEA 200");
    IProfileShape other_radius = hea200;
    // The root radius is compared but not printed: 0.02 instead of 0.018 loses the name, and the
    // fallback text gives no hint of the radius.
    other_radius.root_radius = 0.02;
    EXPECT_EQ(shape_label_default(other_radius, LengthUnit::mm),
              "I 190\u00d7200\u00d76.5\u00d710 mm");
    // the same dimensions as a channel are not the I row
    EXPECT_EQ(shape_label_default(ChannelShape{0.19, 0.2, 0.0065, 0.01, 0.018}, LengthUnit::mm),
              "U 190\u00d7200\u00d76.5\u00d710 mm");
    // Asked for in cm yet shown as 60 and 40 without a unit, which tells the catalogue name from a
    // computed label.
    EXPECT_EQ(shape_label_default(HollowRectangularShape{0.04, 0.06, 0.004}, LengthUnit::cm),
              "RHS 60\u00d740\u00d74");
    // RHS stored width first: swapping width and height is another shape
    EXPECT_EQ(shape_label_default(HollowRectangularShape{0.06, 0.04, 0.004}, LengthUnit::mm),
              "RHS 40\u00d760\u00d74 mm");
    EXPECT_EQ(shape_label(TaperedIShape{0.2, 0.09, 0.0075, 0.0113, 0.0075, 0.0045, 0.14},
                          LengthUnit::mm, SectionLabelWords{}),
              "IPN 200");
}

TEST(ShapesMatch, Tolerance) {
    EXPECT_TRUE(shapes_match(RectangularShape{1.0, 2.0}, RectangularShape{1.0 + 0.9e-9, 2.0}));
    EXPECT_FALSE(shapes_match(RectangularShape{1.0, 2.0}, RectangularShape{1.0 + 1.1e-9, 2.0}));
    EXPECT_TRUE(shapes_match(RectangularShape{0.0, 2.0}, RectangularShape{0.0, 2.0}));
    // A relative tolerance shrinks with the values: next to 1e-300 it allows about 1e-309, so zero
    // is still a different value.
    EXPECT_FALSE(shapes_match(RectangularShape{0.0, 2.0}, RectangularShape{1e-300, 2.0}));
    EXPECT_FALSE(shapes_match(RectangularShape{nan, 2.0}, RectangularShape{nan, 2.0}));
    EXPECT_FALSE(shapes_match(RectangularShape{1.0, 2.0}, RectangularShape{1.0, nan}));
    // Generic and built-up shapes are refused even against an identical copy, so equal contents do
    // not count as a match.
    EXPECT_FALSE(shapes_match(GenericShape{1.0, 2.0}, GenericShape{1.0, 2.0}));
    EXPECT_FALSE(shapes_match(BuiltUpShape{}, BuiltUpShape{}));
    EXPECT_FALSE(shapes_match(RectangularShape{1.0, 1.0}, HollowRectangularShape{1.0, 1.0, 0.0}));
    EXPECT_EQ(shape_dimensions(TaperedIShape{1, 2, 3, 4, 5, 6, 7}),
              (std::vector<double>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(shape_dimensions(AsymmetricIShape{1, 2, 3, 4, 5, 6}).size(), 6u);
    EXPECT_FALSE(catalogue_name_of_shape(GenericShape{}).has_value());
}

TEST(SectionSummary, MinorAxisAndWords) {
    Section section{1, "s", HollowRectangularShape{0.11, 0.11, 0.008}, true};
    EXPECT_EQ(section_summary_default(section, LengthUnit::mm), "SHS 110\u00d78 mm (minor axis)");
    section.rotated_90 = false;
    EXPECT_EQ(section_summary_default(section, LengthUnit::mm), "SHS 110\u00d78 mm");
    SectionLabelWords words = default_label_words();
    words.rect = "Prost";
    words.minor_axis = "oś słaba";
    const Section rect{2, "r", RectangularShape{0.2, 0.3}, true};
    EXPECT_EQ(section_summary(rect, LengthUnit::mm, words), "Prost 200\u00d7300 mm (oś słaba)");
    // Compares the complete word set, so both the defaults and the field order that positional
    // initialisers rely on are pinned.
    EXPECT_EQ(default_label_words(),
              (SectionLabelWords{"Rect", "Round", "Generic", "taper", "Girder", "top", "bottom",
                                 "web", "Pipe", "Built-up", "minor axis"}));
}

SectionPart part(SectionShape shape, std::optional<std::string> label = std::nullopt) {
    SectionPart p;
    p.shape = std::move(shape);
    p.label = std::move(label);
    return p;
}

TEST(BuiltUpLabel, RunsOfEqualLabels) {
    const SectionPart plate = part(RectangularShape{0.2, 0.02});
    const SectionPart web = part(RectangularShape{0.01, 0.3});
    const std::vector<SectionPart> welded{plate, plate, web};
    // The two plates are neighbours with the same text, so they collapse into one entry with the
    // count 2; the single web gets no count.
    EXPECT_EQ(shape_label_default(BuiltUpShape{welded}, LengthUnit::mm),
              "2\u00d7 Rect 200\u00d720 mm + Rect 10\u00d7300 mm");
    // equal labels that are not neighbours stay apart
    EXPECT_EQ(built_up_label({plate, web, plate}, LengthUnit::mm, default_label_words()),
              "Rect 200\u00d720 mm + Rect 10\u00d7300 mm + Rect 200\u00d720 mm");
    const std::vector<SectionPart> labelled{part(RectangularShape{}, " flange\t"),
                                            part(RectangularShape{}, "flange"),
                                            part(RectangularShape{}, "web")};
    // Own labels replace the shape text and are trimmed before comparing, so the first two parts
    // form one run of two.
    EXPECT_EQ(built_up_label(labelled, LengthUnit::mm, default_label_words()),
              "2\u00d7 flange + web");
    // a blank own label gives way to the shape's, which may be a catalogue name
    const std::vector<SectionPart> named{part(IProfileShape{0.19, 0.2, 0.0065, 0.01, 0.018}, "  "),
                                         plate};
    EXPECT_EQ(part_labels(named, LengthUnit::mm, default_label_words()),
              (std::vector<std::string>{"HEA 200", "Rect 200\u00d720 mm"}));
    EXPECT_EQ(shape_label_default(BuiltUpShape{}, LengthUnit::mm), "Built-up");
}

TEST(FormatDimensions, UnitsAndJoin) {
    EXPECT_EQ(format_dimensions({0.0483, 0.0032}, LengthUnit::mm),
              (std::vector<std::string>{"48.3", "3.2"}));
    EXPECT_EQ(join_dimensions({0.0483, 0.0032}, LengthUnit::cm), "4.83\u00d70.32");
    EXPECT_EQ(join_dimensions({}, LengthUnit::cm), "");
    // The sign of a negative zero is dropped, so the text is not -0.
    EXPECT_EQ(join_dimensions({-0.0}, LengthUnit::mm), "0");
}

}  // namespace
}  // namespace quillbeam::core
