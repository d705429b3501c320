#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "io/src/project_file.hpp"

namespace quillbeam::io {
namespace {

namespace fs = std::filesystem;

// Project files written by hand in the layout the writer uses. Each one read and written
// again must come back byte for byte: a key the writer adds, drops or reorders, a number or
// an escape written in another form, shows here as a changed file.
const fs::path files_folder = fs::path(QUILLBEAM_SOURCE_DIR) / "io" / "tests" / "roundtrip";

struct RoundTripFile {
    const char* name;
    const char* holds;
};

const RoundTripFile round_trip_files[] = {
    {"empty_project.json", "no objects: only the required keys, eight unit keys"},
    {"materials_and_sections.json",
     "every shape kind, built-up parts with and without every optional key, an empty part "
     "list, colours, turned sections, material optional keys, an empty description, ten unit keys"},
    {"structure.json",
     "member profiles, nodes with labels, metadata and a through-member, members with every "
     "optional key and release list, supports with and without springs and angle, the largest id"},
    {"loads.json",
     "load cases with every category and without one, every optional load case key, nodal "
     "loads, every member-load kind and axis system, combinations, second-order settings, "
     "every pinned result"},
    {"without_categories.json",
     "a portal frame whose load cases have no category, first-order settings off the defaults"},
    {"text_and_numbers.json", "string escapes, non-ASCII text and the number forms"},
};

std::string contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(RoundTripFiles, ReadAndWrittenAgainByteForByte) {
    for (const RoundTripFile& file : round_trip_files) {
        SCOPED_TRACE(std::string(file.name) + ": " + file.holds);
        const fs::path path = files_folder / file.name;
        const std::string original = contents(path);
        ASSERT_FALSE(original.empty());
        auto project = read_project_file(path);
        ASSERT_TRUE(project) << project_error_message(project.error());
        auto written = project_to_json(*project);
        ASSERT_TRUE(written) << project_error_message(written.error());
        EXPECT_EQ(*written, original);
    }
}

// A file put in the folder without a row in the table would never be checked.
TEST(RoundTripFiles, EveryFileInTheFolderIsChecked) {
    std::vector<std::string> in_folder;
    for (const auto& entry : fs::directory_iterator(files_folder)) {
        in_folder.push_back(entry.path().filename().string());
    }
    std::vector<std::string> listed;
    for (const RoundTripFile& file : round_trip_files) listed.emplace_back(file.name);
    std::ranges::sort(in_folder);
    std::ranges::sort(listed);
    EXPECT_EQ(in_folder, listed);
}

}  // namespace
}  // namespace quillbeam::io
