// The result tables: cells in the grid and in the copy, the three tables with their headers
// and sums, the row order of a sort, and the tab-separated copy.

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "gui/src/foundation/i18n/mod.hpp"
#include "gui/src/panels/result_tables.hpp"
#include "gui/tests/result_fixtures.hpp"

using namespace quillbeam;
using namespace quillbeam::gui;
using quillbeam::gui::testing::force_lines;

namespace {

// Most tests here fill one CaseResult by hand, turn it into a table through table(), and compare
// cells, row order and copied text with literals. table() reads the fixture's result, model and
// units at the time of the call, so a test changes those first and builds a new table afterwards.
// A cell carries a display text, a full text for the copy and an optional sort key, and the tests
// check these apart. sorted_row_order returns indices into the rows and leaves the table as it is,
// while results_tsv applies the same sort to the copied text. The last test takes its result from
// a solved portal frame instead.
class ResultTables : public ::testing::Test {
protected:
    void SetUp() override {
        set_language(UiLanguage::english);
        // Nodes 1 (0, 0), 2 (4, 0), 3 (8, 2): 1 fixed, 2 held in y only, 3 pinned.
        for (const auto& [x, y] : {std::pair{0.0, 0.0}, {4.0, 0.0}, {8.0, 2.0}}) b.node(x, y);
        b.member(1, 2);
        b.member(2, 3);
        // The order is Rx, Ry, Mz in N and N·m, so 1000.0 shows as 1.000 kN. An empty entry is a
        // direction in which the node is not held.
        result.reactions[1] = {1000.0, 2500.0, -400.0};
        result.reactions[2] = {std::nullopt, 1500.0, std::nullopt};
        result.reactions[3] = {-1000.0, 2500.0, std::nullopt};
        // Node 1 gets no entry, so the displacement rows start with node 2. The empty rotation of
        // node 3 must show as a dash and not as zero.
        result.displacements[2] = {0.25, -0.125, 2.0};
        result.displacements[3] = {0.0, 0.0, std::nullopt};
    }
    ResultTable table(ResultsPage page) const { return result_tables(page, result, b.model, units); }

    fem::fixtures::ModelBuilder b;
    analysis::CaseResult result;
    // kN and kN·m; displacements in m and rotations in rad, so that the copied values are the
    // stored ones.
    core::DisplayUnits units{.displacement = core::LengthUnit::m, .rotation = core::RotationUnit::rad};
};

// Takes the display texts alone; full texts and sort keys need checks of their own.
std::vector<std::string> texts(const std::vector<ResultCell>& cells) {
    std::vector<std::string> out;
    for (const ResultCell& c : cells) out.push_back(c.text);
    return out;
}

// The entries of `order` are positions in t.rows, not node ids: with {1, 0, 2} and c = 0 the
// reaction table gives "2", "1", "3". Nothing is bounds-checked, so c must be less than the number
// of cells in a row.
std::vector<std::string> column(const ResultTable& t, const std::vector<std::uint32_t>& order, std::size_t c) {
    std::vector<std::string> out;
    for (const std::uint32_t r : order) out.push_back(t.rows[r][c].text);
    return out;
}

TEST_F(ResultTables, NumberCellsShowThreeDecimalsAndCopyTheShortestExactText) {
    struct Row {
        std::optional<double> value;
        const char* text;
        const char* full;
    };
    // A value that rounds to zero loses its minus sign on screen, while the copy keeps -0.0001.
    // Negative zero loses it in both. 1e-7 is copied in plain digits without an exponent, and an
    // absent value is a dash on screen but an empty field in the copy.
    const Row rows[] = {
        {-0.0001, "0.000", "-0.0001"},
        {-0.0, "0.000", "0"},
        {2.5, "2.500", "2.5"},
        {1e-7, "0.000", "0.0000001"},
        {-1234.5678, "-1234.568", "-1234.5678"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN", "NaN"},
        {std::nullopt, "\u2013", ""},
    };
    for (const Row& row : rows) {
        const ResultCell cell = number_cell(row.value);
        EXPECT_EQ(cell.text, row.text) << row.full;
        EXPECT_EQ(cell.full_text, row.full) << row.full;
        // NaN is a present value, so its cell has a key; an absent value has none.
        EXPECT_EQ(cell.sort_key.has_value(), row.value.has_value());
    }
    // A label replaces the shown text, but the key remains the id, so labelled and unlabelled rows
    // sort together by number.
    const ResultCell id = id_cell(12, std::string_view("left"));
    EXPECT_EQ(id.sort_key, 12.0);
    EXPECT_EQ(id.text, "left");
    EXPECT_EQ(id_cell(12, std::nullopt).full_text, "12");
}

TEST_F(ResultTables, ReactionsInTheForceUnitWithTheirSumsAboutTheOrigin) {
    const ResultTable t = table(ResultsPage::Reactions);
    EXPECT_EQ(t.columns, (std::vector<std::string>{"Support", "Rx [kN]", "Ry [kN]", "Mz [kN\u00b7m]"}));
    ASSERT_EQ(t.rows.size(), 3u);
    EXPECT_EQ(texts(t.rows[0]), (std::vector<std::string>{"1", "1.000", "2.500", "-0.400"}));
    // The full text is in the display unit too: 2500 N becomes 2.5 and not 2500.
    EXPECT_EQ(t.rows[0][2].full_text, "2.5");
    // Node 2 holds only uy: no Rx and no Mz, copied as empty fields.
    EXPECT_EQ(texts(t.rows[1]), (std::vector<std::string>{"2", "\u2013", "1.500", "\u2013"}));
    EXPECT_EQ(t.rows[1][1].full_text, "");
    // ΣMz = Σ (x·Ry + Mz − y·Rx) = (−400) + (4·1500) + (8·2500 − 2·(−1000)) N·m = 27.6 kN·m.
    ASSERT_TRUE(t.sum_row);
    // Absent reactions add nothing to the sums: Rx is 1000 − 1000 = 0 N and Ry is 2500 + 1500 +
    // 2500 = 6500 N.
    EXPECT_EQ(texts(*t.sum_row), (std::vector<std::string>{"\u03a3 (Mz about origin)", "0.000", "6.500", "27.600"}));
    EXPECT_FALSE((*t.sum_row)[0].sort_key);
}

TEST_F(ResultTables, DisplacementsAndMemberForcesWithTheirHeadersAndAbsentValues) {
    const ResultTable d = table(ResultsPage::Displacements);
    EXPECT_EQ(d.columns, (std::vector<std::string>{"Node", "ux [m]", "uy [m]", "rz [rad]"}));
    EXPECT_EQ(texts(d.rows[0]), (std::vector<std::string>{"2", "0.250", "-0.125", "2.000"}));
    // d was built before this change and keeps its metre and radian headers; the new units show in
    // the table built next.
    units.displacement = core::LengthUnit::mm;
    units.rotation = core::RotationUnit::mrad;
    EXPECT_EQ(table(ResultsPage::Displacements).columns,
              (std::vector<std::string>{"Node", "ux [mm]", "uy [mm]", "rz [mrad]"}));
    EXPECT_EQ(texts(d.rows[1]), (std::vector<std::string>{"3", "0.000", "0.000", "\u2013"}));
    EXPECT_FALSE(d.sum_row);

    // After the length come the start and end values of N, V and M in N and N·m. V runs from 3 to
    // -1 kN, so its minimum is found at the end and its maximum at the start.
    result.diagrams[1] = force_lines(4.0, {-2e3, -2e3}, {3e3, -1e3}, {0.0, 4e3});
    result.diagrams[2] = analysis::MemberForceDiagrams{};  // no segments: NaN extremes
    analysis::MemberEndForces ends{};
    // Each entry holds its own index in thousands, so the shown number tells which entry was read.
    // The expected 6.000 to 11.000 mean that the table takes entries 6 to 11 of the twelve.
    for (std::size_t i = 0; i < 12; ++i) ends[i] = static_cast<double>(i) * 1000.0;
    result.end_forces[1] = ends;
    const ResultTable m = table(ResultsPage::MemberForces);
    EXPECT_EQ(m.columns, (std::vector<std::string>{"Member", "N min [kN]", "N max [kN]", "V min [kN]", "V max [kN]",
                                                   "M min [kN\u00b7m]", "M max [kN\u00b7m]", "N start [kN]",
                                                   "V start [kN]", "M start [kN\u00b7m]", "N end [kN]",
                                                   "V end [kN]", "M end [kN\u00b7m]"}));
    EXPECT_EQ(texts(m.rows[0]), (std::vector<std::string>{"1", "-2.000", "-2.000", "-1.000", "3.000", "0.000",
                                                          "4.000", "6.000", "7.000", "8.000", "9.000", "10.000",
                                                          "11.000"}));
    // Member 2 has empty diagrams and no end-force record.
    const std::vector<std::string> second = texts(m.rows[1]);
    // Columns 1 to 6 are the extremes and 7 to 12 the end forces. A diagram record without
    // segments gives NaN, whereas a member without an end-force record gives dashes, so the two
    // cases stay distinguishable.
    for (std::size_t c = 1; c <= 6; ++c) EXPECT_EQ(second[c], "NaN") << c;
    for (std::size_t c = 7; c <= 12; ++c) EXPECT_EQ(second[c], "\u2013") << c;
}

TEST_F(ResultTables, SortingKeepsTiesInPlaceRowsWithoutAKeyLastAndTheSumOutside) {
    const ResultTable t = table(ResultsPage::Reactions);
    // Ry: 2.5, 1.5, 2.5 — the tie keeps node 1 before node 3 both ways.
    EXPECT_EQ(column(t, sorted_row_order(t, {2, SortOrder::Ascending}), 0), (std::vector<std::string>{"2", "1", "3"}));
    // Reversing the ascending order would give 3, 1, 2 and swap the tied nodes, so descending has
    // to be a stable sort of its own.
    EXPECT_EQ(column(t, sorted_row_order(t, {2, SortOrder::Descending}), 0), (std::vector<std::string>{"1", "3", "2"}));
    // Mz descending: only node 1 has one; the others follow in their order.
    EXPECT_EQ(column(t, sorted_row_order(t, {3, SortOrder::Descending}), 0), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(column(t, sorted_row_order(t, {3, SortOrder::Ascending}), 0), (std::vector<std::string>{"1", "2", "3"}));
    // Rx is 1, none, -1: node 3 leads, and node 2 without a key goes last although the order is
    // ascending.
    EXPECT_EQ(column(t, sorted_row_order(t, {1, SortOrder::Ascending}), 0), (std::vector<std::string>{"3", "1", "2"}));
    // Sorted as a row, the Mz sum of 27.6 would come before node 1 with -0.4. It has to stay on
    // the last line.
    const std::string tsv = results_tsv(t, TableSort{3, SortOrder::Descending});
    EXPECT_TRUE(tsv.ends_with("\u03a3 (Mz about origin)\t0\t6.5\t27.6\n")) << tsv;
    // A column past the row's cells sorts nothing.
    EXPECT_EQ(sorted_row_order(t, {9, SortOrder::Ascending}), (std::vector<std::uint32_t>{0, 1, 2}));

    // The Support column sorts by node id even where labels are shown.
    b.model.nodes[1].label = "Zeta";
    b.model.nodes[3].label = "Alpha";
    const ResultTable labelled = table(ResultsPage::Reactions);
    // Descending ids are 3, 2, 1, hence Alpha, 2, Zeta. Sorting by the shown text would put Zeta
    // first.
    EXPECT_EQ(column(labelled, sorted_row_order(labelled, {0, SortOrder::Descending}), 0),
              (std::vector<std::string>{"Alpha", "2", "Zeta"}));
}

TEST_F(ResultTables, TheCopyIsTabSeparatedWithALineFeedAfterEveryLine) {
    b.model.nodes[2].label = "left\tsupport\r\n";  // trimmed at the end, the TAB kept inside
    const ResultTable t = table(ResultsPage::Displacements);
    EXPECT_EQ(t.rows[0][0].text, "left\tsupport");
    // The TAB inside the label is copied as a space, as it would otherwise split the field and
    // shift the row's values by one column. The absent rotation of node 3 leaves an empty last
    // field, so that line ends in a TAB before its line feed.
    EXPECT_EQ(results_tsv(t, TableSort{}),
              "Node\tux [m]\tuy [m]\trz [rad]\n"
              "left support\t0.25\t-0.125\t2\n"
              "3\t0\t0\t\n");
    EXPECT_EQ(results_tsv(t, TableSort{1, SortOrder::Ascending}),
              "Node\tux [m]\tuy [m]\trz [rad]\n"
              "3\t0\t0\t\n"
              "left support\t0.25\t-0.125\t2\n");
    // The header line is written even without columns, which leaves its line feed alone.
    EXPECT_EQ(results_tsv(ResultTable{}, TableSort{}), "\n");
}

TEST_F(ResultTables, ASolvedFrameGivesOneRowPerNodeAndMemberAndBalancedSums) {
    const auto solved = quillbeam::gui::testing::solved_portal();
    const analysis::CaseResult& sway = solved.results.cases.at(1);
    const ResultTable reactions = result_tables(ResultsPage::Reactions, sway, solved.model, units);
    ASSERT_EQ(reactions.rows.size(), 2u);
    // The two fixed bases take the 10 kN push together.
    EXPECT_NEAR(*(*reactions.sum_row)[1].sort_key, -10.0, 1e-9);
    EXPECT_NEAR(*(*reactions.sum_row)[2].sort_key, 0.0, 1e-9);
    EXPECT_EQ(result_tables(ResultsPage::MemberForces, sway, solved.model, units).rows.size(), 3u);
    EXPECT_EQ(result_tables(ResultsPage::Displacements, sway, solved.model, units).rows.size(), 4u);
    // The summary is not a table, so its page yields one without columns.
    EXPECT_TRUE(result_tables(ResultsPage::Summary, sway, solved.model, units).columns.empty());
}

}  // namespace
