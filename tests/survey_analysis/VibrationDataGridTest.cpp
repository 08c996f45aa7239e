/*
 * Checks the editing grid for vibration samples, from the project's samples to cell texts and
 * back. Fill writes the samples into the grid with a blank entry row below, edits and keys then
 * change the grid, and StoreSamples rebuilds the project's list from it. Until that last call the
 * grid runs ahead of the project. The Saved flag starts at 1 after a fill and drops to 0 once an
 * edit or a key has been acted on.
 */
#include "survey_analysis/VibrationDataGrid.h"

#include "document/ProjectDocument.h"
#include "platform/grid/GridKeys.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Stick slip and whirl are fixed at 0, which the grid shows as empty cells.
VibrationSample Sample(double md, double rpm, double lateral, double axial, double torsional, double wob) {
    VibrationSample s;
    s.m_dMd = md;
    s.m_dRpm = rpm;
    s.m_dLateral = lateral;
    s.m_dAxial = axial;
    s.m_dTorsional = torsional;
    s.m_dStickSlip = 0.0;
    s.m_dWhirl = 0.0;
    s.m_dWob = wob;
    return s;
}

std::vector<std::string> RowTexts(const GridModel& grid, int row) {
    std::vector<std::string> texts;
    for (int c = 0; c < grid.Cols(); ++c)
        texts.push_back(grid.TextMatrix(row, c));
    return texts;
}

} // namespace

class VibrationGrid : public ::testing::Test {
protected:
    void SetUp() override {
        // These unit codes give the "(m)" and "(kdaN)" headings checked below. They have to be set
        // before Fill, which writes the headings.
        doc.m_nLengthUnit = 3;
        doc.m_nWeightUnit = 3;
        doc.m_vibrationSamples = {Sample(1000, 0, -1, 2.5, 3, -1), Sample(1100, 120, 1.25, 0, 4, 15),
                                  Sample(1200, 140, 1.5, 2, 6, 18)};
        data.Fill();
    }
    TestUserInterface ui;
    // The document has to be declared before the grid object, since members are built in that
    // order and the grid is built from it.
    ProjectDocument doc;
    VibrationDataGrid data{doc};
};

TEST_F(VibrationGrid, SamplesShowWithTwoDecimalsAndNoValueCellsEmpty) {
    const GridModel& grid = data.Grid();
    ASSERT_EQ(grid.Rows(), 5);
    EXPECT_EQ(RowTexts(grid, 0), (std::vector<std::string>{"", "MD (m)", "RPM", "WOB (kdaN)", "Lateral Vib",
                                                           "Axial Vib", "Torsional Vib", "Stick Slip", "Whirl"}));
    // What counts as no value depends on the column: an RPM of 0 and a WOB of -1 show empty, while
    // a lateral vibration of -1 is a real reading and shows as -1.00.
    EXPECT_EQ(RowTexts(grid, 1),
              (std::vector<std::string>{"1", "1000.00", "", "", "-1.00", "2.50", "3.00", "", ""}));
    EXPECT_EQ(RowTexts(grid, 4), (std::vector<std::string>{"4", "", "", "", "", "", "", "", ""}));
    EXPECT_EQ(data.Saved(), 1);
}

TEST_F(VibrationGrid, ApplyRebuildsTheSamplesFromRowsWithAnMdOrAnRpm) {
    GridModel& grid = data.Grid();
    grid.SetTextMatrix(4, 2, "90");  // only an RPM: stored at MD 0
    grid.SetTextMatrix(4, 5, "abc"); // not a number: 0
    grid.AddItem("");
    grid.SetTextMatrix(5, 4, "7");   // neither MD nor RPM: not stored
    data.StoreSamples();
    // Storing twice must still leave four samples: the list is replaced, not added to.
    data.StoreSamples();
    const auto& samples = doc.m_vibrationSamples;
    ASSERT_EQ(samples.size(), 4u);
    EXPECT_EQ(samples[0].m_dRpm, 0.0);
    EXPECT_EQ(samples[0].m_dLateral, -1.0);
    // The sample began with a WOB of -1. It was shown as an empty cell, and an empty cell is
    // stored as 0.
    EXPECT_EQ(samples[0].m_dWob, 0.0);
    EXPECT_EQ(samples[2].m_dWob, 18.0);
    EXPECT_EQ(samples[2].m_dTorsional, 6.0);
    EXPECT_EQ(samples[3].m_dMd, 0.0);
    EXPECT_EQ(samples[3].m_dRpm, 90.0);
    EXPECT_EQ(samples[3].m_dAxial, 0.0);
    EXPECT_EQ(data.Saved(), 1);
}

TEST_F(VibrationGrid, ALetterBelowTheFirstRowBecomesZero) {
    struct Case {
        int row, col;
        const char* typed;
        const char* kept;
    } cases[] = {{2, 3, "x", "0.0"}, {2, 1, "x", "x"}, {1, 3, "x", "x"}, {3, 4, "1.5", "1.5"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + "," + std::to_string(c.col));
        GridModel& grid = data.Grid();
        grid.Select(c.row, c.col);
        grid.SetTextMatrix(c.row, c.col, c.typed);
        data.OnAfterEdit(c.row, c.col);
        EXPECT_EQ(grid.TextMatrix(c.row, c.col), c.kept);
        EXPECT_EQ(data.Saved(), 0);
    }
}

TEST_F(VibrationGrid, TypingIntoTheBlankRowKeepsOneBlankRowBelow) {
    GridModel& grid = data.Grid();
    grid.Select(4, 1);
    grid.SetTextMatrix(4, 1, "1300");
    data.OnAfterEdit(4, 1);
    grid.SetTextMatrix(4, 2, "150");
    // Row 4 is no longer the last row after the first edit, so this second one adds nothing: 5
    // rows become 6, not 7.
    data.OnAfterEdit(4, 2);
    ASSERT_EQ(grid.Rows(), 6);
    EXPECT_EQ(grid.TextMatrix(5, 0), "5");
    EXPECT_EQ(grid.TextMatrix(5, 1), "");
}

TEST_F(VibrationGrid, SpaceInsertsAboveRowsTwoOnAndNothingOnTheBlankLastRow) {
    GridModel& grid = data.Grid();
    grid.Select(4, 1);
    data.HandleKey(kGridKeySpace);
    EXPECT_EQ(grid.Rows(), 5);
    EXPECT_EQ(data.Saved(), 1); // nothing happened at all
    grid.Select(1, 1);
    // The line number is wiped so that the renumbering can be seen, as no row is added on row 1.
    grid.SetTextMatrix(1, 0, "");
    data.HandleKey(kGridKeySpace);
    EXPECT_EQ(grid.Rows(), 5);
    EXPECT_EQ(grid.TextMatrix(1, 0), "1"); // renumbered
    EXPECT_EQ(data.Saved(), 0);
    // From row 2 on, the new row goes in above the selected one. The 1100 sample moves from row 2
    // to row 3 and takes the number 3.
    grid.Select(2, 1);
    data.HandleKey(kGridKeyInsert);
    ASSERT_EQ(grid.Rows(), 6);
    EXPECT_EQ(grid.TextMatrix(2, 1), "");
    EXPECT_EQ(grid.TextMatrix(3, 1), "1100.00");
    EXPECT_EQ(grid.TextMatrix(3, 0), "3");
}

TEST_F(VibrationGrid, DeleteRemovesWholeRowsAndEmptiesCells) {
    GridModel& grid = data.Grid();
    // Columns 3 to 4 are a part of the row, so the cells are emptied without a question and the
    // row stays.
    grid.Select(2, 3, 2, 4); // cells
    data.HandleKey(kGridKeyDelete);
    EXPECT_EQ(grid.Rows(), 5);
    EXPECT_EQ(grid.TextMatrix(2, 1), "1100.00");
    EXPECT_EQ(grid.TextMatrix(2, 3), "");
    EXPECT_EQ(grid.TextMatrix(2, 4), "");
    ui.ExpectMessage("Delete selected rows ?", IDYES);
    // Columns 1 to 8 are all the data columns, which makes this a selection of whole rows. It
    // starts at its lower right corner, so the ends have to be put in order before two rows are
    // removed: 5 - 2 = 3.
    grid.Select(2, 8, 1, 1); // whole rows, drawn upward
    data.HandleKey(kGridCharBackspace);
    ASSERT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.TextMatrix(1, 1), "1200.00");
    EXPECT_EQ(grid.TextMatrix(1, 0), "1");
}
