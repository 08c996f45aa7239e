/*
 * Follows a chart's data labels from the record into the editor grid and back, and checks labels
 * placed or dragged with the mouse. FillDataLabelGrid multiplies stored coordinates by the axis
 * signs, the edit and delete handlers keep a blank row at the end while there is room, and
 * StoreDataLabels turns the signs back and writes the complete rows. Labels count from 1 in record
 * and grid, so row k edits label k until a row is deleted. Their number is held apart from their
 * texts, in m_nExtra, and has to change with them.
 */
#include "charts/DataLabels.h"

#include "platform/grid/GridModel.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Row = std::vector<std::string>; // X, Y, text

// Cell 0 of a label stays empty; then come X, Y, text and the X and Y of the pointer end. The
// label count is not touched, so the caller has to set it.
void SetLabel(ChartFormat& record, int k, const char* x, const char* y, const char* text, const char* px = "",
              const char* py = "")
{
    record.m_strLabels[static_cast<size_t>(k)] = {"", x, y, text, px, py};
}

// A record of two labels on a chart whose depth axis (Y) is inverted.
ChartFormat TwoLabels()
{
    ChartFormat record;
    SetLabel(record, 1, "150.00", "-2000.00", "Kick-off", "120.00", "-1900.00");
    SetLabel(record, 2, "300.00", "-5000.00", "TD");
    record.m_nExtra[ChartOption::kLabelCount] = 2;
    return record;
}

// Leaves out the headings and the row numbers but keeps the blank last row, so a test sees when
// one is added or lost.
std::vector<Row> Rows(const GridModel& grid)
{
    std::vector<Row> rows;
    for (int r = 1; r < grid.Rows(); ++r)
        rows.push_back({grid.TextMatrix(r, 1), grid.TextMatrix(r, 2), grid.TextMatrix(r, 3)});
    return rows;
}

// Acts like a finished cell edit: the text goes in before the handler runs. The handler may
// rewrite or empty the cell and add or remove rows, so row numbers can shift after a call.
void Type(GridModel& grid, int row, int col, const std::string& text)
{
    grid.SetTextMatrix(row, col, text);
    DataLabelGridAfterEdit(grid, row, col);
}

} // namespace

// The signs are 1 for X and -1 for Y, so a stored -2000.00 is shown as 2000.00. Row 3 is the blank
// one for a new label.
TEST(DataLabels, EditorShowsLabelsInTheChartsOwnCoordinates)
{
    GridModel grid;
    FillDataLabelGrid(grid, TwoLabels(), 1, -1);
    EXPECT_EQ(grid.TextMatrix(0, 1), "X Co-Ord");
    EXPECT_EQ(grid.TextMatrix(0, 2), "Y Co-Ord");
    EXPECT_EQ(grid.TextMatrix(0, 3), "Text");
    EXPECT_EQ(Rows(grid), (std::vector<Row>{{"150.00", "2000.00", "Kick-off"}, {"300.00", "5000.00", "TD"}, {"", "", ""}}));
    EXPECT_EQ(grid.TextMatrix(3, 0), "3");
}

TEST(DataLabels, CoordinatesTypedAreCheckedAndRowsFollowTheirContent)
{
    GridModel grid;
    FillDataLabelGrid(grid, ChartFormat{}, 1, 1);
    const struct {
        const char* typed;
        const char* kept;
    } cases[] = {{"abc", ""}, {"12.345", "12.35"}, {"1-2-3", ""}, {"-3,5", "-3.50"}, {"7", "7.00"}};
    // A comma counts as the decimal point, and a rejected text empties the cell. The last case
    // leaves 7.00 as the X of row 1, which the steps below build on.
    for (const auto& c : cases) {
        Type(grid, 1, 1, c.typed);
        EXPECT_EQ(grid.TextMatrix(1, 1), c.kept) << c.typed;
    }
    Type(grid, 1, 3, "Casing shoe");
    EXPECT_EQ(grid.Rows(), 2) << "a row is not complete before its three cells are filled";
    Type(grid, 1, 2, "100");
    EXPECT_EQ(grid.Rows(), 3) << "a complete last row gains a blank row";
    Type(grid, 2, 1, "1");
    Type(grid, 2, 2, "2");
    Type(grid, 2, 3, "Second");
    ASSERT_EQ(grid.Rows(), 4);
    // The row goes at the third clear, when nothing is left in it. Were it removed sooner, the
    // next clear would hit the row that moved up.
    for (int c = 1; c <= 3; ++c)
        Type(grid, 1, c, "");
    EXPECT_EQ(Rows(grid), (std::vector<Row>{{"1.00", "2.00", "Second"}, {"", "", ""}})) << "an emptied row goes";
    EXPECT_EQ(grid.TextMatrix(1, 0), "1");
}

// Completing the last row normally adds a blank one; at 99 labels the count stays, also when an
// earlier row is edited afterwards.
TEST(DataLabels, NoRowPastTheNinetyNinth)
{
    GridModel grid;
    grid.SetCols(4);
    grid.SetRows(100); // rows 1 to 99
    for (int c = 1; c <= 3; ++c)
        Type(grid, 99, c, "5");
    EXPECT_EQ(grid.Rows(), 100);
    Type(grid, 98, 1, "5");
    EXPECT_EQ(grid.Rows(), 100);
}

TEST(DataLabels, DeleteRemovesWholeRowsOrEmptiesCells)
{
    TestUserInterface ui;
    GridModel grid;
    ChartFormat record = TwoLabels();
    SetLabel(record, 3, "-40.00", "-10.00", "Top salt");
    record.m_nExtra[ChartOption::kLabelCount] = 3;
    FillDataLabelGrid(grid, record, 1, -1);

    // Cells: only the selection is emptied, and a blank row stays last.
    grid.Select(2, 2, 2, 3);
    DataLabelGridDelete(grid);
    EXPECT_EQ(Rows(grid), (std::vector<Row>{{"150.00", "2000.00", "Kick-off"},
                                            {"300.00", "", ""},
                                            {"-40.00", "10.00", "Top salt"},
                                            {"", "", ""}}));

    // Whole rows: selected from the last column back to the row numbers.
    grid.Select(1, 3, 2, 0);
    ui.ExpectMessage("Delete selected rows ?", IDYES);
    DataLabelGridDelete(grid);
    EXPECT_EQ(Rows(grid), (std::vector<Row>{{"-40.00", "10.00", "Top salt"}, {"", "", ""}}))
        << "the label text and the negative X that move up stay";
    EXPECT_EQ(grid.TextMatrix(1, 0), "1");
}

TEST(DataLabels, OkStoresCompleteRowsAndKeepsUnchangedTethers)
{
    ChartFormat record = TwoLabels();
    // A copy from before the store, which overwrites the record's labels. Rows are compared with
    // it: row 1 is unchanged and keeps its pointer end at 120.00 and -1900.00.
    const DataLabelGroups kept = record.m_strLabels;
    GridModel grid;
    FillDataLabelGrid(grid, record, 1, -1);
    Type(grid, 2, 3, "Total depth"); // changed: loses its pointer end
    Type(grid, 3, 1, "10");          // incomplete: not stored
    DataLabelOptions options;
    options.shown = 1;
    options.bold = 1;
    options.size = 90;
    options.colour = 0xFF00FF00u;
    StoreDataLabels(record, grid, kept, 1, -1, options);

    EXPECT_EQ(record.m_nExtra[ChartOption::kLabelCount], 2);
    EXPECT_EQ(record.m_strLabels[1], (std::array<std::string, 6>{"", "150.00", "-2000.00", "Kick-off", "120.00", "-1900.00"}));
    EXPECT_EQ(record.m_strLabels[2], (std::array<std::string, 6>{"", "300.00", "-5000.00", "Total depth", "", ""}));
    EXPECT_EQ(record.m_strLabels[3][ChartLabelText::kX], "");
    EXPECT_EQ(record.m_nExtra[ChartOption::kLabelsShown], 1);
    EXPECT_EQ(record.m_nExtra[ChartOption::kLabelBold], 1);
    EXPECT_EQ(record.m_nExtra[ChartOption::kLabelSize], 90);
    EXPECT_EQ(static_cast<ChartColour>(record.m_nExtra[ChartOption::kLabelColour]), 0xFF00FF00u);
}

// The axis runs from 0 to 400, so -20 is stored as 0.00 and 1000 as 400.00. The pointer end starts
// on the label itself. With 99 labels another is refused and the count stays.
TEST(DataLabels, LabelAddedWithTheMouseIsHeldInsideTheXAxis)
{
    ChartFormat record = TwoLabels();
    const struct {
        double x, y;
        const char* storedX;
    } cases[] = {{50.0, -300.0, "50.00"}, {-20.0, -300.0, "0.00"}, {1000.0, -300.0, "400.00"}, {400.0, 5.0, "400.00"}};
    int count = 2;
    for (const auto& c : cases) {
        ASSERT_TRUE(AddDataLabelAt(record, c.x, c.y, "Note", {0.0, 400.0}));
        const auto& group = record.m_strLabels[static_cast<size_t>(++count)];
        EXPECT_EQ(group[ChartLabelText::kX], c.storedX);
        EXPECT_EQ(group[ChartLabelText::kPointerX], c.storedX);
        EXPECT_EQ(group[ChartLabelText::kY], group[ChartLabelText::kPointerY]);
        EXPECT_EQ(group[ChartLabelText::kText], "Note");
    }
    EXPECT_EQ(record.m_nExtra[ChartOption::kLabelCount], 6);
    EXPECT_EQ(record.m_nExtra[ChartOption::kLabelsShown], 1);

    record.m_nExtra[ChartOption::kLabelCount] = 99;
    EXPECT_FALSE(AddDataLabelAt(record, 1.0, 1.0, "One too many", {0.0, 400.0}));
    EXPECT_EQ(record.m_nExtra[ChartOption::kLabelCount], 99);
}

// The code in front of the text is replaced and the text kept. With the pointer at X 100, a label
// at 300 keeps |l and one at -100 gets |r.
TEST(DataLabels, DraggedTetheredLabelTurnsAwayFromItsPointer)
{
    // Pointer end at (100, 500): a label dragged from the right to the left of it.
    EXPECT_EQ(RecodedLabelText("|lCasing shoe", 300.0, 600.0, 100.0, 500.0), "|lCasing shoe");
    EXPECT_EQ(RecodedLabelText("|lCasing shoe", -100.0, 600.0, 100.0, 500.0), "|rCasing shoe");
    EXPECT_EQ(RecodedLabelText("|lCasing shoe", 150.0, 400.0, 100.0, 500.0), "|CCasing shoe");
}

TEST(DataLabels, SelectionColoursAndScreenReaderValues)
{
    EXPECT_EQ(SelectedAnnotationColour(kChartBlack), 0xFF0000FFu);
    // An annotation already in the selection colour turns to the other one, so selecting it still
    // shows.
    EXPECT_EQ(SelectedAnnotationColour(0xFF0000FFu), 0xFF00FF00u);
    EXPECT_EQ(SelectedAnnotationColour(0xFF00FF00u), 0xFF0000FFu);

    // The range is tested on the chart value before the sign turns it: -2500 lies within -5000 to
    // 0 and reads 2500.00. The upper end 100 is still inside; outside the range the text is eight
    // spaces.
    const struct {
        double value;
        int sign;
        ChartRange extent;
        const char* text;
    } cases[] = {{12.345, 1, {0, 100}, "12.35"},   {-2500.0, -1, {-5000, 0}, "2500.00"},
                 {100.0, 1, {0, 100}, "100.00"},   {100.01, 1, {0, 100}, "        "},
                 {-0.5, 1, {0, 100}, "        "}, {1.0, -1, {-5000, 0}, "        "}};
    for (const auto& c : cases)
        EXPECT_EQ(ScreenReaderValue(c.value, c.sign, c.extent), c.text) << c.value;

    // The second span divided by the first, 100 / 300. A first span of zero gives 0.0 instead of a
    // division by zero.
    EXPECT_DOUBLE_EQ(ZoomedAspect({0, 300}, {100, 200}), 1.0 / 3.0);
    EXPECT_EQ(ZoomedAspect({300, 300}, {100, 200}), 0.0);
}
