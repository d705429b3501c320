/*
 * Pins the exact wording of the errors met when a project file is read or saved. Two tables pair a
 * ProjectError with its expected text, and a loop passes each error through project_error_message,
 * which gives the full sentence, or project_error_detail, which also takes a path and shortens
 * read and write errors of that path. The texts are compared whole, so a change of wording,
 * quoting or number format in these functions has to be made here too.
 */
#include <gtest/gtest.h>

#include <limits>

#include "io/src/errors.hpp"

namespace quillbeam::io {
namespace {

using core::Entity;
using core::EntityKind;

TEST(ProjectErrorMessage, EveryVariant) {
    // A NaN prints as `NaN` whatever its sign, so the row with -nan expects the same word as the
    // one with nan, while an infinity keeps its sign and prints as `inf` or `-inf`.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // The Model row joins its prefix to what core::model_error_text returns, so it follows the
    // wording of core instead of repeating it. In the Write row the byte \xff, which is not valid
    // UTF-8, must come out as ef bf bd (U+FFFD). Node 18446744073709551615 is 2^64 - 1 and must
    // print in full as an unsigned number.
    const struct {
        ProjectError error;
        std::string text;
    } cases[] = {
        {project_error::Read{"/p/house.json", IoError{IoErrorKind::not_found, 2, "No such file or directory (os error 2)"}},
         "cannot read /p/house.json: No such file or directory (os error 2)"},
        {project_error::Write{"bad\xff.json", IoError{IoErrorKind::invalid_input, 0, "path does not name a file"}},
         "cannot write bad\xef\xbf\xbd.json: path does not name a file"},
        {project_error::Json{json::JsonError{"missing field `units`", 40, 1}},
         "invalid project file: missing field `units` at line 40 column 1"},
        {project_error::MissingVersion{},
         "invalid project file: missing or non-integer `format_version`"},
        {project_error::UnsupportedVersion{2, 1},
         "project format version 2 is not supported (this build reads version 1)"},
        {project_error::UnknownUnit{"moment", "kNm"}, "unknown unit `kNm` for `units.moment`"},
        {project_error::UnknownUnit{"area", ""}, "unknown unit `` for `units.area`"},
        {project_error::Model{core::model_error::Duplicate{Entity{EntityKind::node, 4}}},
         "invalid project file: " +
             core::model_error_text(core::model_error::Duplicate{Entity{EntityKind::node, 4}})},
        {project_error::BadColor{12, ""},
         "invalid `display_color` `` for section 12: expected `#rrggbb`"},
        {project_error::NonFiniteValue{Entity{EntityKind::material, 3}, "density", nan},
         "cannot save material 3: `density` is NaN, which JSON cannot represent"},
        {project_error::NonFiniteValue{Entity{EntityKind::member_load, 7}, "qy", -inf},
         "cannot save member load 7: `qy` is -inf, which JSON cannot represent"},
        {project_error::NonFiniteValue{Entity{EntityKind::support, 2}, "springs", -nan},
         "cannot save support at node 2: `springs` is NaN, which JSON cannot represent"},
        {project_error::NonFiniteAnalysisSetting{"analysis.second_order.residual_tolerance", inf},
         "cannot save the analysis settings: `analysis.second_order.residual_tolerance` is inf, "
         "which JSON cannot represent"},
        {project_error::SectionPart{5, 2, project_error::generic_part_has_no_geometry},
         "invalid project file: section 5, part 2: a generic part has no geometry"},
        {project_error::SectionPart{5, 1, project_error::part_cannot_nest},
         "invalid project file: section 5, part 1: a built-up part cannot nest"},
        {project_error::DuplicateSupportDisplacement{3, 18446744073709551615u},
         "invalid project file: load case 3 defines more than one support displacement for node "
         "18446744073709551615"},
    };
    for (const auto& c : cases) EXPECT_EQ(project_error_message(c.error), c.text);
}

// For a message that names the path itself: a read or write error of that path says only what
// went wrong; one of another path, and every other error, keeps its whole text.
TEST(ProjectErrorDetail, LeavesOutOnlyThePathTheMessageNames) {
    const IoError pipe{IoErrorKind::not_regular_file, 0, "it is a named pipe (FIFO), not a regular file"};
    // Errors of this path lose the `cannot read /p/hall.json: ` or `cannot write /p/hall.json: `
    // part and leave the bare description; /p/other.json differs from it, so its prefix stays.
    const std::filesystem::path named = "/p/hall.json";
    const struct {
        ProjectError error;
        std::string text;
    } cases[] = {
        {project_error::Read{named, pipe}, pipe.description},
        {project_error::Write{named, pipe}, pipe.description},
        {project_error::Write{"/p/other.json", pipe}, "cannot write /p/other.json: " + pipe.description},
        {project_error::MissingVersion{}, "invalid project file: missing or non-integer `format_version`"},
    };
    for (const auto& c : cases) EXPECT_EQ(project_error_detail(c.error, named), c.text);
}

}  // namespace
}  // namespace quillbeam::io
