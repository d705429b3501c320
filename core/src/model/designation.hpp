#pragma once
// Short designations of sections: the catalogue name of a shape that is a catalogue
// profile ("HEA 200"), otherwise its kind and dimensions in the section-dimension unit
// ("Rect 200×300 mm", "I 300×150×8×12 mm"). The words naming the kinds are passed in, so the
// interface can give them in its language; the English defaults are default_label_words().

#include <optional>
#include <string>
#include <vector>

#include "core/src/model/catalogue.hpp"
#include "core/src/model/records.hpp"
#include "core/src/units/mod.hpp"

namespace quillbeam::core {

struct SectionLabelWords {
    std::string rect;
    std::string round;
    std::string generic;
    std::string taper;
    std::string girder;
    std::string top;
    std::string bottom;
    std::string web;
    std::string pipe;
    std::string built_up;
    std::string minor_axis;

    friend bool operator==(const SectionLabelWords&, const SectionLabelWords&) = default;
};

// "Rect", "Round", "Generic", "taper", "Girder", "top", "bottom", "web", "Pipe", "Built-up",
// "minor axis".
SectionLabelWords default_label_words();

std::string shape_label(const SectionShape& shape, LengthUnit unit, const SectionLabelWords& words);
std::string shape_label_default(const SectionShape& shape, LengthUnit unit);

// shape_label of the section's shape, followed by " (minor axis)" when it is turned by 90°.
std::string section_summary(const Section& section, LengthUnit unit,
                            const SectionLabelWords& words);
std::string section_summary_default(const Section& section, LengthUnit unit);

// Each length (m) in `unit` with 4 significant digits.
std::vector<std::string> format_dimensions(const std::vector<double>& lengths, LengthUnit unit);
// format_dimensions joined by "×" without blanks: "200×300".
std::string join_dimensions(const std::vector<double>& lengths, LengthUnit unit);

// The first catalogue entry (family order, then row order) whose shape matches.
std::optional<CatalogueEntry> catalogue_name_of_shape(const SectionShape& shape);

// The dimensions in field order; empty for generic and built-up shapes.
std::vector<double> shape_dimensions(const SectionShape& shape);

// Same kind, and every dimension equal within a relative 1e-9 (the catalogue stores
// 0.1 mm steps, so a shape typed with the catalogue values matches). Generic and built-up
// shapes never match.
bool shapes_match(const SectionShape& a, const SectionShape& b);

// Per part: its own label trimmed when not blank, else shape_label of its shape.
std::vector<std::string> part_labels(const std::vector<SectionPart>& parts, LengthUnit unit,
                                     const SectionLabelWords& words);
// Runs of equal neighbouring labels as "{count}× {label}", joined by " + "; the built_up word
// when there are no parts: "2× Rect 200×20 mm + Rect 10×300 mm".
std::string built_up_label(const std::vector<SectionPart>& parts, LengthUnit unit,
                           const SectionLabelWords& words);

}  // namespace quillbeam::core
