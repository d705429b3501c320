/*
 * Checks how a project becomes JSON text and how such text becomes a project again, first in
 * memory and then on disk. Text tests assemble a file from raw JSON fragments, pass it to
 * parse_project_json and compare either the resulting model or the exact error message. Write
 * tests compare whole files byte for byte. The disk tests share a fixture that gives each test its
 * own folder and removes it afterwards, so they can also count what a save leaves behind.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <sstream>
#include <string>

#include "core/src/model/edit.hpp"
#include "io/src/project_file.hpp"
#include "io/tests/project_fixture.hpp"

namespace quillbeam::io {
namespace {

namespace fs = std::filesystem;

// Keeps the position of a JSON fault in the text, unlike read_failure below.
std::string message(const ProjectError& error) { return project_error_message(error); }

// The text of a project file, one member per line, with every required list present.
struct Doc {
    // The members hold raw JSON text, not values, so a test can put a malformed fragment in one
    // place and leave the rest valid. Tables below set them with designated initialisers, which
    // must follow the declaration order: units before nodes, nodes before extra.
    std::string version = "1";
    // The two literals join into one line without a break. The line numbers expected in
    // MessagesNameThePosition depend on that.
    std::string units =
        R"({"length": "m", "section_dimension": "mm", "force": "kN", "moment": "kN·m", )"
        R"("distributed_load": "kN/m", "stress": "MPa", "displacement": "mm", "rotation": "mrad"})";
    std::string materials = "[]";
    std::string sections = "[]";
    std::string nodes = "[]";
    std::string members = "[]";
    std::string supports = "[]";
    std::string load_cases = "[]";
    std::string nodal_loads = "[]";
    // Placed directly after the nodal_loads value with no separator added, which is why each
    // addition brings its own comma.
    std::string extra = "";  // further top-level members, each starting with ",\n"

    std::string text() const {
        return "{\n\"format_version\": " + version + ",\n\"project\": {\"name\": \"P\"},\n\"units\": " +
               units + ",\n\"materials\": " + materials + ",\n\"sections\": " + sections +
               ",\n\"nodes\": " + nodes + ",\n\"members\": " + members + ",\n\"supports\": " +
               supports + ",\n\"load_cases\": " + load_cases + ",\n\"nodal_loads\": " +
               nodal_loads + extra + "\n}\n";
    }
};

// The message of a failed read, without the position of a JSON fault.
std::string read_failure(const std::string& text) {
    auto result = parse_project_json(text);
    // No error message has this text, so a file that loads by mistake fails the comparison and
    // says so.
    if (result) return "(loaded)";
    // Only JSON faults carry a position. The text is rebuilt from the bare message so that the
    // tables need no line and column for each row.
    if (const auto* json = std::get_if<project_error::Json>(&result.error())) {
        return "invalid project file: " + json->error.message;
    }
    return message(result.error());
}

// The units block of the structural display units, as written.
const std::string default_units_text = R"(  "units": {
    "length": "m",
    "section_dimension": "mm",
    "force": "kN",
    "moment": "kN·m",
    "distributed_load": "kN/m",
    "stress": "MPa",
    "displacement": "mm",
    "rotation": "mrad"
  },
)";

// The seven required lists are written even when empty. The optional ones, such as member_loads
// and load_combinations, leave no key, and neither do default analysis settings.
TEST(ProjectFile, EmptyProjectIsWrittenByteForByte) {
    auto text = project_to_json(core::new_project("Untitled"));
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, R"({
  "format_version": 1,
  "project": {
    "name": "Untitled"
  },
)" + default_units_text + R"(  "materials": [],
  "sections": [],
  "nodes": [],
  "members": [],
  "supports": [],
  "load_cases": [],
  "nodal_loads": []
}
)");
    auto back = parse_project_json(*text);
    ASSERT_TRUE(back);
    // The comparison covers the defaults too: whatever the text leaves out has to come back as
    // new_project sets it.
    EXPECT_EQ(*back, core::new_project("Untitled"));
    // Reading adds no records here, so the count stays at zero.
    EXPECT_EQ(back->model.revision, 0u);
}

// One record of most kinds, with values chosen to show what is written and what is dropped as a
// default.
TEST(ProjectFile, SmallProjectIsWrittenByteForByte) {
    core::Project p = core::new_project("Beam");
    core::Model& m = p.model;
    // The zero before the description has no key in the expected text. The empty description does,
    // because for a material an empty text differs from none.
    testing::must(core::add_material(m, core::Material{1, "S235", 210e9, 0.3, 7850.0, 0.0, ""}));
    testing::must(core::add_section(m, core::Section{1, "IPE", core::IProfileShape{0.3, 0.3, 0.011, 0.019, 0.027}, false}));
    testing::must(core::add_node(m, core::Node{1, 0.0, 0.0, std::nullopt, {}}));
    testing::must(core::add_node(m, core::Node{2, 5.0, 0.0, std::nullopt, {}}));
    // Only the moment at the end node is released, so the expected releases hold an "end" list and
    // no "start" list. The beam theory is left at its default and is not written.
    testing::must(core::add_member(m, core::Member{.id = 1, .start_node = 1, .end_node = 2,
                                                   .material_id = 1, .section_id = 1,
                                                   .releases = core::EndReleases{.end_moment = true}}));
    // The three restraints are written even when false, while the default springs and the zero
    // angle are not.
    core::set_support(m, 1, core::Support{true, true, false, {}, 0.0});
    testing::must(core::add_load_case(m, core::LoadCase{.id = 1, .name = "G", .category = core::LoadCategory::dead,
                                                               .gravity = {0.0, -9.81}}));
    testing::must(core::add_nodal_load(m, core::NodalLoad{1, 1, 2, 0.0, -1500.0, 0.0}));
    // The empty description leaves no key here, unlike that of the material above, and the zero
    // after the factors is dropped too.
    testing::must(core::add_combination(m, core::LoadCombination{1, "ULS", "", {{1, 1.35}}, 0.0}));
    // Given in reverse on purpose: the file lists moment first.
    p.pinned_results = {core::ResultPin::reaction, core::ResultPin::moment};
    auto text = project_to_json(p);
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, R"({
  "format_version": 1,
  "project": {
    "name": "Beam"
  },
)" + default_units_text + R"(  "materials": [
    {
      "id": 1,
      "name": "S235",
      "young_modulus": 210000000000.0,
      "poisson_ratio": 0.3,
      "density": 7850.0,
      "description": ""
    }
  ],
  "sections": [
    {
      "id": 1,
      "name": "IPE",
      "shape": {
        "type": "i_profile",
        "height": 0.3,
        "flange_width": 0.3,
        "web_thickness": 0.011,
        "flange_thickness": 0.019,
        "root_radius": 0.027
      }
    }
  ],
  "nodes": [
    {
      "id": 1,
      "x": 0.0,
      "y": 0.0
    },
    {
      "id": 2,
      "x": 5.0,
      "y": 0.0
    }
  ],
  "members": [
    {
      "id": 1,
      "type": "frame2d",
      "start_node": 1,
      "end_node": 2,
      "material_id": 1,
      "section_id": 1,
      "releases": {
        "end": [
          "moment"
        ]
      }
    }
  ],
  "supports": [
    {
      "node_id": 1,
      "ux": true,
      "uy": true,
      "rz": false
    }
  ],
  "load_cases": [
    {
      "id": 1,
      "name": "G",
      "category": "dead",
      "active": true,
      "gravity": [
        0.0,
        -9.81
      ]
    }
  ],
  "nodal_loads": [
    {
      "id": 1,
      "load_case_id": 1,
      "node_id": 2,
      "fx": 0.0,
      "fy": -1500.0,
      "mz": 0.0
    }
  ],
  "load_combinations": [
    {
      "id": 1,
      "name": "ULS",
      "factors": [
        {
          "load_case_id": 1,
          "factor": 1.35
        }
      ]
    }
  ],
  "pinned_results": [
    "moment",
    "reaction"
  ]
}
)");
}

// Whole numbers other than 1 are reported as unsupported versions. Everything else counts as
// missing or non-integer, including 1.0 and 1e0, which equal 1 but are written as floating point.
// 18446744073709551616 is 2^64, one more than an unsigned 64-bit integer can hold.
TEST(ProjectFile, VersionProbe) {
    const struct {
        std::string version;
        std::string expected;
    } cases[] = {
        {"2", "project format version 2 is not supported (this build reads version 1)"},
        {"0", "project format version 0 is not supported (this build reads version 1)"},
        {"\"1\"", "invalid project file: missing or non-integer `format_version`"},
        {"1.0", "invalid project file: missing or non-integer `format_version`"},
        {"1e0", "invalid project file: missing or non-integer `format_version`"},
        {"-1", "invalid project file: missing or non-integer `format_version`"},
        {"null", "invalid project file: missing or non-integer `format_version`"},
        {"true", "invalid project file: missing or non-integer `format_version`"},
        {"[1]", "invalid project file: missing or non-integer `format_version`"},
        {"18446744073709551616", "invalid project file: missing or non-integer `format_version`"},
    };
    for (const auto& c : cases) {
        Doc doc;
        doc.version = c.version;
        EXPECT_EQ(read_failure(doc.text()), c.expected) << c.version;
    }
}

// The version is judged before the other fields but only after the whole text has been parsed.
// That gives an order of blame: syntax first, then the version, then the contents.
TEST(ProjectFile, ProbeFindsTheVersionAnywhereAndReadsTheWholeText) {
    // Version last among the keys.
    EXPECT_TRUE(parse_project_json(
        R"({"project": {"name": "P"}, "units": {"length": "m", "section_dimension": "mm", "force": "kN",)"
        R"( "moment": "kN·m", "distributed_load": "kN/m", "stress": "MPa", "displacement": "mm",)"
        R"( "rotation": "mrad"}, "materials": [], "sections": [], "nodes": [], "members": [],)"
        R"( "supports": [], "load_cases": [], "nodal_loads": [], "format_version": 1})"));
    // A syntax fault after a version 2 is a JSON fault, not an unsupported version.
    EXPECT_EQ(read_failure(R"({"format_version": 2, "project": {"name": "P"} "units": 1})"),
              "invalid project file: expected `,` or `}`");
    // The other required keys are missing as well, yet the version is what gets reported, because
    // the full record is not read for an unsupported version.
    EXPECT_EQ(read_failure(R"({"format_version": 2})"),
              "project format version 2 is not supported (this build reads version 1)");
    // Both entries hold the supported number, and the repetition alone is the fault.
    EXPECT_EQ(read_failure(R"({"format_version": 1, "format_version": 1})"),
              "invalid project file: duplicate field `format_version`");
    EXPECT_EQ(read_failure(R"({"name": "no version"})"),
              "invalid project file: missing or non-integer `format_version`");
    // The assembled text ends with a newline, so the second object follows after whitespace that
    // would be allowed by itself.
    EXPECT_EQ(read_failure(Doc{}.text() + "{}"), "invalid project file: trailing characters");
    // A leading byte order mark is not skipped and counts as an unexpected character.
    EXPECT_EQ(read_failure("\xef\xbb\xbf" + Doc{}.text()), "invalid project file: expected value");

    auto empty = parse_project_json("");
    ASSERT_FALSE(empty);
    // Nothing has been read, so the column is 0 rather than 1.
    EXPECT_EQ(message(empty.error()), "invalid project file: EOF while parsing a value at line 1 column 0");
    auto five = parse_project_json("5");
    ASSERT_FALSE(five);
    // The message names the probe's record, which shows that a top-level value of the wrong type
    // is already refused in the version pass.
    EXPECT_EQ(message(five.error()),
              "invalid project file: invalid type: integer `5`, expected struct VersionProbe at line 1 column 1");
}

TEST(ProjectFile, MessagesNameThePosition) {
    // Without the units line the closing brace stands on line 11.
    Doc no_units;
    std::string text = no_units.text();
    const auto start = text.find("\"units\"");
    text.erase(start, text.find('\n', start) + 1 - start);
    auto missing = parse_project_json(text);
    ASSERT_FALSE(missing);
    EXPECT_EQ(message(missing.error()), "invalid project file: missing field `units` at line 11 column 1");

    Doc colour;
    colour.extra = ",\n  \"colour\": 1";
    auto unknown = parse_project_json(colour.text());
    ASSERT_FALSE(unknown);
    EXPECT_EQ(message(unknown.error()),
              "invalid project file: unknown field `colour`, expected one of `format_version`, "
              "`project`, `units`, `materials`, `sections`, `member_profiles`, `nodes`, `members`, "
              "`supports`, `load_cases`, `nodal_loads`, `member_loads`, `load_combinations`, "
              "`analysis`, `pinned_results` at line 12 column 10");
}

// Bad records: each row changes one part of a valid file.
TEST(ProjectFile, BadFilesGiveTheirMessages) {
    // A complete node, used twice in the last row to give the same id two times.
    const std::string node = R"({"id": 1, "x": 0, "y": 0})";
    // A complete object. One row cuts off its last character, the closing brace, to append another
    // key.
    const std::string material = R"({"id": 1, "name": "S", "young_modulus": 1, "poisson_ratio": 0.3, "density": 1})";
    // Left without the closing brace so that a row can append keys and close it. The same holds
    // for load_case below.
    const std::string member =
        R"({"id": 1, "type": "frame2d", "start_node": 1, "end_node": 2, "material_id": 1, "section_id": 1)";
    const std::string load_case = R"({"id": 1, "name": "G", "active": true)";
    // Wraps a shape in a section with id 2, which is why the conversion messages below speak of
    // section 2.
    auto section = [](const std::string& shape) {
        return R"([{"id": 2, "name": "S", "shape": )" + shape + "}]";
    };
    // Starts with the comma and newline that extra needs, and wraps the load in an otherwise valid
    // record.
    auto member_load = [](const std::string& load) {
        return ",\n\"member_loads\": [{\"id\": 1, \"load_case_id\": 1, \"member_id\": 1, "
               "\"coordinate_system\": \"local\", \"load\": " +
               load + "}]";
    };
    // Rows run from faults of the JSON mapping to faults of the conversion into a model, which
    // only runs once the mapping has succeeded. The nested built-up rows show the difference: with
    // "parts": 5 the inner value is refused as a wrong type, while with an empty list the mapping
    // passes and the conversion refuses the nesting.
    const struct {
        // Members not named in a row keep their valid defaults, so the faulty fragment is normally
        // the only thing wrong. Where a row holds two faults, the one reported first is the point:
        // km is named before KN because length comes before force.
        Doc doc;
        // Records and shapes may be given as arrays, and the lengths in these messages count
        // values without the tag, so ["circular"] has length 0. A shape may also be tagged by
        // index, counted from 0. With twelve shapes, 12 is the first index out of range. Part
        // numbers in the conversion messages count from 1.
        std::string expected;
    } cases[] = {
        // Unknown and duplicate keys.
        {{.nodes = R"([{"id": 1, "x": 0, "y": 0, "z": 0}])"},
         "invalid project file: unknown field `z`, expected one of `id`, `x`, `y`, `label`, `metadata`, `joint_through`"},
        {{.nodes = R"([{"id": 1, "x": 0, "x": 0, "y": 0}])"}, "invalid project file: duplicate field `x`"},
        {{.nodal_loads = R"([{"id": 1, "load_case_id": 1, "node_id": 1, "fx": 0, "fy": 0, "mz": 0, "fz": 0}])"},
         "invalid project file: unknown field `fz`, expected one of `id`, `load_case_id`, `node_id`, `fx`, `fy`, `mz`"},
        {{.units = R"({"length": "m", "section_dimension": "mm", "force": "kN", "moment": "kN·m", "distributed_load": "kN/m", "stress": "MPa", "displacement": "mm", "rotation": "mrad", "gravity": "g"})"},
         "invalid project file: unknown field `gravity`, expected one of `length`, `section_dimension`, `force`, `moment`, `distributed_load`, `stress`, `displacement`, `rotation`, `area`, `inertia`"},
        {{.load_cases = "[" + load_case + R"(, "support_displacements": [{"node_id": 1, "ux": 0, "uy": 0, "rz": 0, "rx": 0}]}])"},
         "invalid project file: unknown field `rx`, expected one of `node_id`, `ux`, `uy`, `rz`"},
        {{.extra = ",\n\"load_combinations\": [{\"id\": 1, \"name\": \"C\", \"factors\": [{\"load_case_id\": 1, \"factor\": 1, \"case\": 1}]}]"},
         "invalid project file: unknown field `case`, expected `load_case_id` or `factor`"},
        // Missing fields.
        {{.nodal_loads = ""}, "invalid project file: expected value"},
        {{.materials = R"([{"id": 1, "name": "S", "young_modulus": 1, "density": 1}])"},
         "invalid project file: missing field `poisson_ratio`"},
        {{.extra = ",\n\"load_combinations\": [{\"id\": 1, \"name\": \"C\"}]"},
         "invalid project file: missing field `factors`"},
        {{.materials = R"([[1, "S", 1, 0.3]])"},
         "invalid project file: invalid length 4, expected struct MaterialV1 with 7 elements"},
        {{.nodes = "[[4, 20.0]]"}, "invalid project file: invalid length 2, expected struct NodeV1 with 6 elements"},
        // Wrong types.
        {{.nodes = "[5]"}, "invalid project file: invalid type: integer `5`, expected struct NodeV1"},
        {{.nodes = R"([{"id": 1, "x": "0", "y": 0}])"},
         "invalid project file: invalid type: string \"0\", expected f64"},
        {{.nodes = R"([{"id": -1, "x": 0, "y": 0}])"},
         "invalid project file: invalid value: integer `-1`, expected u64"},
        {{.nodes = R"([{"id": 1, "x": 0, "y": 0, "metadata": null}])"},
         "invalid project file: invalid type: null, expected a map"},
        {{.materials = "[" + material.substr(0, material.size() - 1) + R"(, "thermal_expansion": null}])"},
         "invalid project file: invalid type: null, expected f64"},
        {{.supports = R"([{"node_id": 1, "ux": true, "uy": true, "rz": true, "springs": [1.0, 2.0]}])"},
         "invalid project file: invalid length 2, expected an array of length 3"},
        {{.load_cases = "[" + load_case + R"(, "description": null}])"},
         "invalid project file: invalid type: null, expected a string"},
        {{.sections = section("\"rectangular\"")},
         "invalid project file: invalid type: string \"rectangular\", expected internally tagged enum ShapeV1"},
        {{.sections = section(R"({"type": 3, "width": 1})")},
         "invalid project file: invalid type: integer `3`, expected variant identifier"},
        {{.sections = section(R"(["circular"])")},
         "invalid project file: invalid length 0, expected struct variant ShapeV1::Circular with 1 element"},
        {{.sections = section(R"({"width": 0.2, "height": 0.3})")}, "invalid project file: missing field `type`"},
        {{.sections = section(R"(["rectangular", 0.2])")},
         "invalid project file: invalid length 1, expected struct variant ShapeV1::Rectangular with 2 elements"},
        {{.sections = section(R"(["rectangular", 0.2, 0.3, 0.4])")},
         "invalid project file: invalid length 3, expected 2 elements in sequence"},
        {{.sections = section(R"({"type": "built_up", "parts": [[null, ["circular", 1], 0, 0, false, false, false, null, 1]]})")},
         "invalid project file: invalid length 9, expected 8 elements in sequence"},
        {{.sections = section(R"({"type": "rectangular", "type": "rectangular", "width": 0.2, "height": 0.3})")},
         "invalid project file: duplicate field `type`"},
        {{.sections = section(R"({"type": "rectangular", "width": 0.2, "height": 0.3, "depth": 1})")},
         "invalid project file: unknown field `depth`, expected `width` or `height`"},
        {{.sections = section(R"({"type": "i_profile", "height": 0.3, "flange_width": 0.3, "flange_thickness": 0.01})")},
         "invalid project file: missing field `web_thickness`"},
        {{.sections = section(R"({"type": "built_up", "parts": [{"shape": {"type": 12}, "offset_x": 0, "offset_y": 0}]})")},
         "invalid project file: invalid value: integer `12`, expected variant index 0 <= i < 12"},
        {{.sections = section(R"({"type": "built_up", "parts": [{"shape": {"type": 0, "width": 1, "height": 1}, "offset_x": 0, "offset_y": 0, "offset_z": 0}]})")},
         "invalid project file: unknown field `offset_z`, expected one of `label`, `shape`, `offset_x`, `offset_y`, `rotated_90`, `flipped_y`, `flipped_x`, `material_id`"},
        {{.members = "[" + member + R"(, "theory": "shear"}])"},
         "invalid project file: unknown variant `shear`, expected `euler_bernoulli` or `timoshenko`"},
        // Bad enumerations.
        {{.sections = section(R"({"type": "Rectangular", "width": 0.2, "height": 0.3})")},
         "invalid project file: unknown variant `Rectangular`, expected one of `rectangular`, `circular`, "
         "`generic`, `i_profile`, `tapered_i`, `channel`, `t_section`, `angle`, `asymmetric_i`, "
         "`hollow_rectangular`, `hollow_circular`, `built_up`"},
        {{.members = "[" + member + R"(, "type": "beam"}])"}, "invalid project file: duplicate field `type`"},
        {{.members = R"([{"id": 1, "type": "beam", "start_node": 1, "end_node": 2, "material_id": 1, "section_id": 1}])"},
         "invalid project file: unknown variant `beam`, expected `frame2d` or `truss2d`"},
        {{.members = R"([{"id": 1, "type": {"truss2d": 1}, "start_node": 1, "end_node": 2, "material_id": 1, "section_id": 1}])"},
         "invalid project file: invalid type: integer `1`, expected unit"},
        {{.members = "[" + member + R"(, "releases": {"start": ["bending"]}}])"},
         "invalid project file: unknown variant `bending`, expected one of `axial`, `shear`, `moment`"},
        {{.load_cases = "[" + load_case + R"(, "category": "Dead"}])"},
         "invalid project file: unknown variant `Dead`, expected one of `dead`, `live`, `snow`, `wind`, `custom`"},
        {{.extra = member_load(R"({"type": "moment", "position": 1, "mz": 1})")},
         "invalid project file: unknown variant `moment`, expected one of `uniform`, `partial_uniform`, "
         "`linearly_varying`, `concentrated_force`, `concentrated_moment`, `thermal`"},
        {{.extra = member_load(R"({"type": "uniform", "qx": 0, "qy": 1, "start": 0})")},
         "invalid project file: unknown field `start`, expected `qx` or `qy`"},
        {{.extra = member_load(R"({"qx": 0, "qy": 1})")}, "invalid project file: missing field `type`"},
        {{.extra = ",\n\"analysis\": {\"order\": \"Second_order\"}"},
         "invalid project file: unknown variant `Second_order`, expected `first_order` or `second_order`"},
        {{.extra = ",\n\"analysis\": {\"order\": 1}"}, "invalid project file: expected value"},
        {{.extra = ",\n\"analysis\": {\"second_order\": {\"max_iterations\": 50.0}}"},
         "invalid project file: invalid type: floating point `50.0`, expected u32"},
        {{.extra = ",\n\"analysis\": {\"second_order\": null}"},
         "invalid project file: invalid type: null, expected struct SecondOrderV1"},
        {{.extra = ",\n\"pinned_results\": [\"stress\"]"},
         "invalid project file: unknown variant `stress`, expected one of `deflection`, `moment`, `shear`, `axial`, `reaction`"},
        {{.extra = ",\n\"member_profiles\": null"}, "invalid project file: invalid type: null, expected a sequence"},
        // Faults of the conversion.
        {{.materials = "[" + material + ", " + material + "]"}, "invalid project file: material 1 already exists"},
        {{.nodes = R"([{"id": 0, "x": 0, "y": 0}])"},
         "invalid project file: " + core::model_error_text(core::model_error::InvalidId{{core::EntityKind::node, 0}})},
        {{.supports = R"([{"node_id": 6, "ux": true, "uy": true, "rz": true}, {"node_id": 6, "ux": true, "uy": false, "rz": false}])"},
         "invalid project file: " + core::model_error_text(core::model_error::Duplicate{{core::EntityKind::support, 6}})},
        {{.supports = R"([{"node_id": 0, "ux": true, "uy": true, "rz": true}])"},
         "invalid project file: " + core::model_error_text(core::model_error::InvalidId{{core::EntityKind::support, 0}})},
        {{.load_cases = "[" + load_case + R"(, "support_displacements": [{"node_id": 4, "ux": 0, "uy": 0, "rz": 0}, {"node_id": 4, "ux": 0, "uy": 0, "rz": 0}]}])"},
         "invalid project file: load case 1 defines more than one support displacement for node 4"},
        {{.sections = R"([{"id": 2, "name": "S", "shape": {"type": "circular", "diameter": 1}, "display_color": "1A2B3C"}])"},
         "invalid `display_color` `1A2B3C` for section 2: expected `#rrggbb`"},
        {{.sections = section(R"({"type": "built_up", "parts": [{"shape": {"type": "generic", "area": 1, "inertia": 1}, "offset_x": 0, "offset_y": 0}]})")},
         "invalid project file: section 2, part 1: a generic part has no geometry"},
        {{.sections = section(R"({"type": "built_up", "parts": [{"shape": ["circular", 1], "offset_x": 0, "offset_y": 0}, {"shape": {"type": "built_up", "parts": 5}, "offset_x": 0, "offset_y": 0}]})")},
         "invalid project file: invalid type: integer `5`, expected a sequence"},
        {{.sections = section(R"({"type": "built_up", "parts": [{"shape": ["circular", 1], "offset_x": 0, "offset_y": 0}, {"shape": {"type": "built_up", "parts": []}, "offset_x": 0, "offset_y": 0}]})")},
         "invalid project file: section 2, part 2: a built-up part cannot nest"},
        {{.units = R"({"length": "km", "section_dimension": "mm", "force": "KN", "moment": "kN·m", "distributed_load": "kN/m", "stress": "MPa", "displacement": "mm", "rotation": "mrad"})"},
         "unknown unit `km` for `units.length`"},
        {{.units = R"({"length": "m", "section_dimension": "mm", "force": "kN", "moment": "kNm", "distributed_load": "kN/m", "stress": "MPa", "displacement": "mm", "rotation": "mrad"})"},
         "unknown unit `kNm` for `units.moment`"},
        {{.units = R"({"length": "m", "section_dimension": "mm", "force": "kN", "moment": "kN·m", "distributed_load": "kN/m", "stress": "MPa", "displacement": "mm", "rotation": "mrad", "area": "cm2"})"},
         "unknown unit `cm2` for `units.area`"},
        // A refused record is reported before a unit symbol.
        {{.units = R"({"length": "km", "section_dimension": "mm", "force": "kN", "moment": "kN·m", "distributed_load": "kN/m", "stress": "MPa", "displacement": "mm", "rotation": "mrad"})",
          .nodes = "[" + node + ", " + node + "]"},
         "invalid project file: node 1 already exists"},
    };
    // The full input is printed on failure, since the table rows have no names of their own.
    for (const auto& c : cases) EXPECT_EQ(read_failure(c.doc.text()), c.expected) << c.doc.text();
}

// Files that load, with what they must give.
TEST(ProjectFile, LenientFormsLoad) {
    Doc doc;
    // The first material is an array of five values for a record of seven fields, and the two
    // trailing ones take their defaults. The second spells out a null description, which reads as
    // none.
    doc.materials = R"([[1, "S355", 210000000000.0, 0.3, 7850.0], {"id": 2, "name": "T", "young_modulus": 1, "poisson_ratio": 0, "density": 1, "description": null}])";
    // The tag comes last in the first shape and is an index in the first part: 3 is i_profile,
    // counting from rectangular at 0. The colour mixes upper and lower case.
    doc.sections = R"([{"id": 1, "name": "R", "shape": {"width": 0.2, "height": 0.3, "type": "rectangular"}, "rotated_90": false, "display_color": "#1A2b3C"},)"
                   R"( {"id": 2, "name": "B", "shape": {"type": "built_up", "parts": [{"shape": {"type": 3, "height": 1, "flange_width": 1, "web_thickness": 0.1, "flange_thickness": 0.1, "root_radius": 0}, "offset_x": 0, "offset_y": 1}, {"shape": ["rectangular", 0.2, 0.3], "offset_x": 1, "offset_y": 0, "material_id": null}]}}])";
    // The repeated metadata key "a" is allowed and the last value, "3", wins, whereas a repeated
    // field of a record is refused. Node 5 names member 9, which is not in the file.
    doc.nodes = R"([[4, 20.0, 7.0], {"id": 5, "x": 1, "y": -0.2, "metadata": {"b": "2", "a": "1", "a": "3"}, "joint_through": 9}])";
    // Node 77 does not exist, and the file still loads: a dangling reference is kept in the model.
    // The repeated moment release is accepted as one.
    doc.members = R"([{"id": 1, "type": {"truss2d": null}, "start_node": 4, "end_node": 77, "material_id": 1, "section_id": 1, "theory": "euler_bernoulli", "releases": {"start": ["moment", "moment", "axial"], "end": []}}])";
    doc.supports = R"([{"node_id": 99, "ux": true, "uy": false, "rz": false, "springs": null}])";
    // The second load case is positional: id, name, description, category and active. The null in
    // fourth place leaves the category unset, and false in fifth place makes the case inactive.
    doc.load_cases = R"([{"id": 1, "name": "G", "active": true, "category": {"live": null}, "gravity": null}, [2, "W", "", null, false]])";
    // Refers to load case 7 and node 99, neither of which is in the file.
    doc.nodal_loads = R"([{"id": 1, "load_case_id": 7, "node_id": 99, "fx": 1000, "fy": 0, "mz": 0}])";
    // Both loads test field matching: the first lists its values after the tag, and the second has
    // the tag between its two fields, with the gradient first.
    doc.extra = ",\n\"member_loads\": [[1, 1, 1, \"global\", [\"concentrated_force\", 1, 2, 3]], {\"id\": 2, \"load_case_id\": 1, \"member_id\": 1, \"coordinate_system\": \"global\", \"load\": {\"delta_t_gradient\": 5, \"type\": \"thermal\", \"delta_t_uniform\": 20}}]"
                ",\n\"analysis\": {\"second_order\": {\"member_subdivisions\": 8}}";
    auto loaded = parse_project_json(doc.text());
    // The lines below look records up with at(), so a failed load must end the test here.
    ASSERT_TRUE(loaded) << message(loaded.error());
    const core::Model& m = loaded->model;
    EXPECT_EQ(m.materials.at(1).thermal_expansion, 0.0);
    EXPECT_FALSE(m.materials.at(2).description.has_value());
    EXPECT_EQ(loaded->section_colors.at(1), (core::Rgb{0x1a, 0x2b, 0x3c}));
    const auto& parts = std::get<core::BuiltUpShape>(m.sections.at(2).shape).parts;
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_TRUE(std::holds_alternative<core::IProfileShape>(parts[0].shape));
    EXPECT_EQ(std::get<core::RectangularShape>(parts[1].shape), (core::RectangularShape{0.2, 0.3}));
    EXPECT_EQ(m.nodes.at(4).y, 7.0);
    EXPECT_EQ(m.nodes.at(5).metadata, (std::map<std::string, std::string>{{"a", "3"}, {"b", "2"}}));
    EXPECT_EQ(loaded->joint_through.at(5), 9u);
    const core::Member& member = m.members.at(1);
    EXPECT_EQ(member.kind, core::MemberKind::truss);
    EXPECT_EQ(member.theory, core::BeamTheory::euler_bernoulli);
    // Start releases come from a list with moment given twice and before axial. Both flags are
    // set, and the empty end list sets none.
    EXPECT_EQ(member.releases, (core::EndReleases{.start_axial = true, .start_moment = true}));
    EXPECT_EQ(m.supports.at(99).springs, core::Springs{});
    EXPECT_EQ(m.load_cases.at(1).category, core::LoadCategory::live);
    // A null gravity falls back to the standard downward value.
    EXPECT_EQ(m.load_cases.at(1).gravity, (core::Gravity{0.0, -9.80665}));
    EXPECT_FALSE(m.load_cases.at(2).active);
    EXPECT_EQ(m.load_cases.at(2).category, std::nullopt);  // null in the array form
    EXPECT_EQ(m.nodal_loads.at(1).fx, 1000.0);
    EXPECT_EQ(std::get<core::ConcentratedForceLoad>(m.member_loads.at(1).kind),
              (core::ConcentratedForceLoad{1, 2, 3}));
    // The uniform part comes first in the struct although the text gives the gradient first, so
    // fields are matched by name and not by place.
    EXPECT_EQ(std::get<core::ThermalLoad>(m.member_loads.at(2).kind), (core::ThermalLoad{20, 5}));
    // A block that sets only one value leaves the others at their defaults.
    EXPECT_EQ(m.analysis, (core::AnalysisSettings{.member_subdivisions = 8}));
    // The records are two materials, two sections, two nodes, one member, one support, two load
    // cases, one nodal load and two member loads.
    EXPECT_EQ(m.revision, 14u);  // 13 records and the non-default settings

    // Written back: the lenient forms become the canonical ones.
    auto text = project_to_json(*loaded);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->find("joint_through"), std::string::npos);  // member 9 does not exist
    // The file named the default theory explicitly, and the writer leaves defaults out.
    EXPECT_EQ(text->find("euler_bernoulli"), std::string::npos);
    // The releases come back sorted and without the repetition, and the empty end list is gone.
    EXPECT_NE(text->find("\"releases\": {\n        \"start\": [\n          \"axial\",\n          \"moment\"\n        ]\n      }"),
              std::string::npos);
    EXPECT_NE(text->find("\"display_color\": \"#1a2b3c\""), std::string::npos);
}

// A missing, null, empty or fully spelled-out default block all mean the same settings. Applying
// the defaults does not count as a change, so the revision stays 0, and saving again writes no
// block.
TEST(ProjectFile, AnalysisBlockForms) {
    for (const std::string block : {"", ",\n\"analysis\": null", ",\n\"analysis\": {}", ",\n\"analysis\": []",
                                    ",\n\"analysis\": {\"order\": \"first_order\", \"second_order\": {\"max_iterations\": 50, "
                                    "\"displacement_tolerance\": 0.00000001, \"residual_tolerance\": 1e-8, \"member_subdivisions\": 4}}"}) {
        Doc doc;
        doc.extra = block;
        auto loaded = parse_project_json(doc.text());
        ASSERT_TRUE(loaded) << block;
        EXPECT_EQ(loaded->model.analysis, core::AnalysisSettings{}) << block;
        EXPECT_EQ(loaded->model.revision, 0u) << block;
        EXPECT_EQ(project_to_json(*loaded)->find("analysis"), std::string::npos);
    }
    Doc second;
    // Only the order differs from the defaults. Saving then writes the whole block, including the
    // four iteration values that were never given.
    second.extra = ",\n\"analysis\": {\"order\": \"second_order\"}";
    auto loaded = parse_project_json(second.text());
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->model.analysis, (core::AnalysisSettings{.order = core::AnalysisOrder::second_order}));
    EXPECT_NE(project_to_json(*loaded)->find(R"("analysis": {
    "order": "second_order",
    "second_order": {
      "max_iterations": 50,
      "displacement_tolerance": 1e-8,
      "residual_tolerance": 1e-8,
      "member_subdivisions": 4
    }
  })"),
              std::string::npos);
}

// JSON has no form for NaN or infinity, and the number writer alone would turn them into null, so
// the save has to stop and name the record and the field. Several rows break more than one value
// to fix which is reported first: the one that comes first in the file.
TEST(ProjectFile, NonFiniteValuesStopTheSave) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    using Edit = void (*)(core::Project&, double, double);
    // The edits capture nothing and so convert to plain function pointers. NaN and infinity are
    // passed in as arguments instead.
    const struct {
        Edit edit;
        std::string expected;
    } cases[] = {
        {[](core::Project& p, double n, double i) {
             // Broken first but not reported, because materials stand before nodes in the file.
             p.model.nodes.at(1).x = n;
             p.model.materials.at(2).density = i;
         },
         "cannot save material 2: `density` is inf, which JSON cannot represent"},
        {[](core::Project& p, double n, double) {
             // Three bad values in two nodes. The lower id and, within it, the earlier field
             // decide, so node 3 and x are named.
             p.model.nodes.at(3).x = n;
             p.model.nodes.at(3).y = n;
             p.model.nodes.at(4).x = n;
         },
         "cannot save node 3: `x` is NaN, which JSON cannot represent"},
        {[](core::Project& p, double n, double i) {
             // Both dimensions are bad, and width is written before height.
             p.model.sections.at(3).shape = core::RectangularShape{n, i};
         },
         "cannot save section 3: `width` is NaN, which JSON cannot represent"},
        {[](core::Project& p, double, double i) {
             // The sign is kept in the message, which says -inf.
             std::get<core::TaperedIShape>(p.model.sections.at(5).shape).flange_slope = -i;
         },
         "cannot save section 5: `flange_slope` is -inf, which JSON cannot represent"},
        {[](core::Project& p, double n, double) {
             auto& parts = std::get<core::BuiltUpShape>(p.model.sections.at(12).shape).parts;
             // The part's shape comes before its offsets in the file, so the thickness set on the
             // next line is the value reported.
             parts[1].offset_y = n;
             std::get<core::AngleShape>(parts[1].shape).thickness = n;
         },
         "cannot save section 12: `thickness` is NaN, which JSON cannot represent"},
        {[](core::Project& p, double, double i) {
             // With the shape intact, the offset of the same part is found. The message names the
             // section but not the part.
             std::get<core::BuiltUpShape>(p.model.sections.at(12).shape).parts[1].offset_y = -i;
         },
         "cannot save section 12: `offset_y` is -inf, which JSON cannot represent"},
        {[](core::Project& p, double n, double) { p.model.members.at(2).bow_imperfection = n; },
         "cannot save member 2: `bow_imperfection` is NaN, which JSON cannot represent"},
        {[](core::Project& p, double, double i) { p.model.supports.at(4).springs.kx = i; },
         "cannot save support at node 4: `springs` is inf, which JSON cannot represent"},
        {[](core::Project& p, double n, double) { p.model.supports.at(1).angle = n; },
         "cannot save support at node 1: `angle` is NaN, which JSON cannot represent"},
        {[](core::Project& p, double n, double) { p.model.load_cases.at(1).gravity.gx = n; },
         "cannot save load case 1: `gravity` is NaN, which JSON cannot represent"},
        {[](core::Project& p, double n, double i) {
             // Support displacements are checked before the sway value set on the next line, so
             // that one goes unreported.
             p.model.load_cases.at(2).support_displacements.at(2).uy = i;
             p.model.load_cases.at(2).sway_imperfection = n;
         },
         "cannot save load case 2: `support_displacements` is inf, which JSON cannot represent"},
        {[](core::Project& p, double n, double) { p.model.load_cases.at(3).sway_imperfection = n; },
         "cannot save load case 3: `sway_imperfection` is NaN, which JSON cannot represent"},
        {[](core::Project& p, double, double i) { p.model.nodal_loads.at(2).fy = i; },
         "cannot save nodal load 2: `fy` is inf, which JSON cannot represent"},
        {[](core::Project& p, double n, double) {
             std::get<core::LinearlyVaryingLoad>(p.model.member_loads.at(3).kind).qy_end = n;
         },
         "cannot save member load 3: `qy_end` is NaN, which JSON cannot represent"},
        {[](core::Project& p, double n, double) {
             std::get<core::ConcentratedMomentLoad>(p.model.member_loads.at(6).kind).mz = n;
         },
         "cannot save member load 6: `mz` is NaN, which JSON cannot represent"},
        {[](core::Project& p, double n, double) {
             // The second factor is broken while the first stays valid, which shows that the check
             // goes past the first entry. The factors come before the combination's own sway
             // value.
             p.model.load_combinations.at(1).factors[1].factor = n;
             p.model.load_combinations.at(1).sway_imperfection = n;
         },
         "cannot save load combination 1: `factor` is NaN, which JSON cannot represent"},
        {[](core::Project& p, double, double i) { p.model.analysis.residual_tolerance = i; },
         "cannot save the analysis settings: `analysis.second_order.residual_tolerance` is inf, which JSON cannot represent"},
        {[](core::Project& p, double n, double) { p.model.analysis.displacement_tolerance = n; },
         "cannot save the analysis settings: `analysis.second_order.displacement_tolerance` is NaN, which JSON cannot represent"},
    };
    for (const auto& c : cases) {
        // A fresh project for each row keeps one edit from leaking into the next. The edits use
        // at(), so an id missing from the fixture throws instead of adding an empty record.
        core::Project p = testing::full_project();
        c.edit(p, nan, inf);
        auto text = project_to_json(p);
        // On success there would be no error to read in the next line.
        ASSERT_FALSE(text) << c.expected;
        EXPECT_EQ(message(text.error()), c.expected);
    }
}

// Gives each test an empty folder of its own, so that counting its entries shows whether a save
// left something extra behind.
class ProjectFileOnDisk : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name together keep tests that run at the same time in
        // separate processes out of each other's folder.
        dir_ = fs::temp_directory_path() /
               ("quillbeam_project_file_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run with the same process id may have left. A folder that
        // does not exist is not an error here.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    // Runs after a failed assertion too, so the folder does not outlive the test.
    void TearDown() override { fs::remove_all(dir_); }

    // Binary mode keeps line ends as they are on disk, which the byte comparisons need. A file
    // that cannot be opened gives an empty string.
    static std::string contents(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void put(const fs::path& path, const std::string& bytes) {
        // The stream is a temporary that is closed at the end of this statement, so the bytes are
        // in the file before the next step reads it. Existing contents are replaced.
        std::ofstream(path, std::ios::binary) << bytes;
    }
    std::size_t entries() const {
        // Counts direct entries only. A link counts as one entry of its own, next to the file it
        // names.
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()));
    }

    fs::path dir_;
};

// The fullest round trip: the file must match the in-memory text exactly, and reading it must give
// back the same project.
TEST_F(ProjectFileOnDisk, WriteThenReadGivesTheSameProject) {
    const fs::path path = dir_ / "hall.json";
    core::Project p = testing::full_project();
    ASSERT_TRUE(write_project_file(path, p));
    EXPECT_EQ(contents(path), *project_to_json(p));
    EXPECT_EQ(contents(path).back(), '\n');
    auto back = read_project_file(path);
    ASSERT_TRUE(back) << message(back.error());
    // The revision counts changes and is not part of the file. Loading arrives at its own number,
    // so it is levelled before the comparison.
    back->model.revision = p.model.revision;
    EXPECT_EQ(*back, p);
    // A single entry means that no temporary file remains beside the project.
    EXPECT_EQ(entries(), 1u);
}

// A project opened through a link is saved into the file the link names, with its mode.
TEST_F(ProjectFileOnDisk, SaveThroughLinkKeepsLinkAndMode) {
    const fs::path file = dir_ / "hall.json";
    const fs::path link = dir_ / "current.json";
    put(file, "old bytes");
    // Read and write for the owner alone is narrower than the usual mode of a new file, so a save
    // that replaced the file without carrying the mode over would show.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    // The target is relative and is resolved from the folder of the link, not from the working
    // directory of the test.
    fs::create_symlink("hall.json", link);
    const core::Project p = testing::full_project();
    ASSERT_TRUE(write_project_file(link, p));
    // Looks at the link itself. A save that replaced the link with a regular file would fail here.
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(contents(file), *project_to_json(p));
    // This status call follows links and describes the real file, whose mode must be unchanged.
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    // The two entries are the file and the link.
    EXPECT_EQ(entries(), 2u);
}

TEST_F(ProjectFileOnDisk, FailedSaveLeavesTheFileUnchanged) {
    const fs::path path = dir_ / "hall.json";
    put(path, "old bytes");
    core::Project p = testing::full_project();
    // One bad number is enough to refuse the project, and the refusal has to come before the
    // existing file is touched.
    p.model.nodes.at(1).x = std::numeric_limits<double>::quiet_NaN();
    auto written = write_project_file(path, p);
    ASSERT_FALSE(written);
    EXPECT_TRUE(std::holds_alternative<project_error::NonFiniteValue>(written.error()));
    EXPECT_EQ(contents(path), "old bytes");
    EXPECT_EQ(entries(), 1u);  // no temporary file

    // The parent folder is not created on demand. This project can be saved, so the failure is one
    // of writing and not of its values.
    auto missing_folder = write_project_file(dir_ / "no" / "such.json", testing::full_project());
    ASSERT_FALSE(missing_folder);
    EXPECT_TRUE(std::holds_alternative<project_error::Write>(missing_folder.error()));
}

TEST_F(ProjectFileOnDisk, ReadFailures) {
    auto missing = read_project_file(dir_ / "missing.json");
    ASSERT_FALSE(missing);
    const auto* read = std::get_if<project_error::Read>(&missing.error());
    ASSERT_NE(read, nullptr);
    // The error carries the path as it was given, and the kind below tells a missing file from
    // other read failures.
    EXPECT_EQ(read->path, dir_ / "missing.json");
    EXPECT_EQ(read->error.kind, IoErrorKind::not_found);

    // UTF-16 text is not UTF-8: a read error naming the path, not a JSON fault.
    const fs::path utf16 = dir_ / "utf16.json";
    // The explicit length of 6 is needed because the text contains zero bytes, at the first of
    // which a plain string literal would end.
    put(utf16, std::string("\xff\xfe{\0}\0", 6));
    auto wide = read_project_file(utf16);
    ASSERT_FALSE(wide);
    // The pointer is reused and now refers to the second error.
    read = std::get_if<project_error::Read>(&wide.error());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->error.kind, IoErrorKind::invalid_data);
    EXPECT_EQ(message(wide.error()), "cannot read " + utf16.string() + ": stream did not contain valid UTF-8");
}

// Carriage returns between JSON tokens are whitespace and must not change what is read.
TEST_F(ProjectFileOnDisk, CrLfLineEndsReadTheSame) {
    const std::string lf = *project_to_json(testing::full_project());
    std::string crlf;
    for (char c : lf) {
        // A line break inside a string is written as an escape, so the bytes changed here are
        // layout only and no name or description is altered.
        if (c == '\n') crlf += '\r';
        crlf += c;
    }
    const fs::path path = dir_ / "crlf.json";
    put(path, crlf);
    auto a = read_project_file(path);
    auto b = parse_project_json(lf);
    ASSERT_TRUE(a && b);
    // Both sides come from a read, so their revisions were counted the same way and need no
    // levelling.
    EXPECT_EQ(*a, *b);
}

// An independent parser reads what the program writes.
TEST_F(ProjectFileOnDisk, PythonJsonReadsTheWrittenFile) {
    // Tries the interpreter first. Without it the test is skipped instead of failing for a reason
    // that has nothing to do with the file.
    if (std::system("python3 -c 'import json' > /dev/null 2>&1") != 0) GTEST_SKIP() << "no python3";
    const fs::path path = dir_ / "hall.json";
    ASSERT_TRUE(write_project_file(path, testing::full_project()));
    const std::string command =
        "python3 -c \"import json,sys; d=json.load(open(sys.argv[1], encoding='utf-8')); "
        "sys.exit(0 if d['format_version'] == 1 and len(d['sections']) == 13 and "
        "d['units']['area'] == 'mm\\u00b2' else 3)\" '" +
        path.string() + "'";
    EXPECT_EQ(std::system(command.c_str()), 0);
}

// A project file written by hand in the documented format.
TEST(ProjectFile, HandWrittenFileLoads) {
    // Mixes forms a person might write: several records on one line, whole numbers where the model
    // holds floating point, a member profile given as an array, a null unit and fields left out
    // where they have defaults.
    const std::string text = R"({
  "format_version": 1,
  "project": {"name": "Portal frame", "author": "A. Author"},
  "units": {"length": "m", "section_dimension": "mm", "force": "kN", "moment": "kN·m",
            "distributed_load": "kN/m", "stress": "MPa", "displacement": "mm", "rotation": "deg",
            "area": null},
  "materials": [{"id": 1, "name": "S355", "young_modulus": 210e9, "poisson_ratio": 0.3, "density": 7850}],
  "sections": [{"id": 1, "name": "HEA 200", "shape": {"type": "i_profile", "height": 0.19,
                "flange_width": 0.2, "web_thickness": 0.0065, "flange_thickness": 0.01, "root_radius": 0.018}}],
  "member_profiles": [[1, "Column", 1, 1]],
  "nodes": [{"id": 1, "x": 0, "y": 0}, {"id": 2, "x": 0, "y": 4}, {"id": 3, "x": 6, "y": 4}, {"id": 4, "x": 6, "y": 0}],
  "members": [
    {"id": 1, "type": "frame2d", "start_node": 1, "end_node": 2, "material_id": 1, "section_id": 1, "profile_id": 1},
    {"id": 2, "type": "frame2d", "start_node": 2, "end_node": 3, "material_id": 1, "section_id": 1, "releases": {"end": ["moment"]}},
    {"id": 3, "type": "frame2d", "start_node": 3, "end_node": 4, "material_id": 1, "section_id": 1}
  ],
  "supports": [{"node_id": 1, "ux": true, "uy": true, "rz": true}, {"node_id": 4, "ux": true, "uy": true, "rz": false}],
  "load_cases": [{"id": 1, "name": "Dead", "category": "dead", "active": true, "include_self_weight": true}],
  "nodal_loads": [{"id": 1, "load_case_id": 1, "node_id": 2, "fx": 10000, "fy": 0, "mz": 0}],
  "member_loads": [{"id": 1, "load_case_id": 1, "member_id": 2, "coordinate_system": "global",
                    "load": {"type": "uniform", "qx": 0, "qy": -5000}}],
  "load_combinations": [{"id": 1, "name": "ULS", "factors": [{"load_case_id": 1, "factor": 1.35}]}],
  "pinned_results": ["moment"]
}
)";
    auto loaded = parse_project_json(text);
    ASSERT_TRUE(loaded) << message(loaded.error());
    EXPECT_EQ(loaded->name, "Portal frame");
    EXPECT_EQ(loaded->author, "A. Author");
    EXPECT_EQ(loaded->units.rotation, core::RotationUnit::deg);
    // The file says null for the area unit, which selects the default as if the key were absent.
    EXPECT_EQ(loaded->units.area, core::AreaUnit::cm2);
    EXPECT_EQ(loaded->model.nodes.size(), 4u);
    EXPECT_EQ(loaded->model.members.at(1).profile_id, 1u);
    // The release was given only as a list entry for the end node of member 2.
    EXPECT_TRUE(loaded->model.members.at(2).releases.end_moment);
    // The records are one material, one section, one profile, four nodes, three members, two
    // supports, and one each of load case, nodal load, member load and combination. Pinned results
    // and units do not count.
    EXPECT_EQ(loaded->model.revision, 16u);  // 16 records, default settings
}

}  // namespace
}  // namespace quillbeam::io
