#pragma once
// A tally window's state opened on a new project whose temporary folder is a
// scratch folder, with the pages filled straight into their grids, and the
// printed workbooks read back as another program would see them.

#include "document/ProjectDocument.h"
#include "platform/spreadsheet/FormWorkbook.h"
#include "platform/spreadsheet/WorkbookFiles.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"
#include "wellsite_tools/TallySheet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class TallyWorkbookFixture : public ::testing::Test {
protected:
    void SetUp() override {
        doc.ApplyInitialRecordValues();
        doc.m_strTempFolder = scratch.Path().string() + "/";
        doc.m_strLogoFile = FixturePath("wellsite_tools/logo.png");
        doc.m_engineeringPage.m_strTndCalcDepth = "10000";
        sheet.Open(doc);
    }

    // Fills a page's grid: the heading row, one row per entry (cells from
    // column 1) and the blank entry row.
    static void FillGrid(GridModel& grid, const std::vector<std::vector<std::string>>& rows) {
        grid.SetRows(static_cast<int>(rows.size()) + 2);
        for (int r = 1; r < grid.Rows(); ++r)
            for (int c = 1; c < grid.Cols(); ++c)
                grid.SetTextMatrix(r, c, "");
        for (size_t i = 0; i < rows.size(); ++i)
            for (size_t c = 0; c < rows[i].size(); ++c)
                grid.SetTextMatrix(static_cast<int>(i) + 1, static_cast<int>(c) + 1, rows[i][c]);
    }

    // Saves the form under `name` and reads its sheet back.
    SheetCells SaveAndRead(FormWorkbook& form, const std::string& name) {
        EXPECT_TRUE(form.SaveAndOpen(doc.m_strTempFolder, name));
        return ReadBack(name);
    }
    SheetCells ReadBack(const std::string& name) const {
        SheetCells cells;
        std::string error;
        EXPECT_TRUE(ReadWorkbookSheetCells(cells, scratch.File(name), &error)) << error;
        return cells;
    }
    // A cell's text as read back; "" outside the used range.
    static std::string At(const SheetCells& cells, int row, int column) {
        if (row < 0 || static_cast<size_t>(row) >= cells.cells.size() || column < 0 ||
            static_cast<size_t>(column) >= cells.cells[static_cast<size_t>(row)].size())
            return {};
        return cells.cells[static_cast<size_t>(row)][static_cast<size_t>(column)].text;
    }
    static bool IsNumber(const SheetCells& cells, int row, int column) {
        return !At(cells, row, column).empty() &&
               cells.cells[static_cast<size_t>(row)][static_cast<size_t>(column)].kind == SheetCellKind::Number;
    }

    // True when the sheet merges exactly these rows and columns.
    static bool HasMerge(const Worksheet& ws, int firstRow, int lastRow, int firstColumn, int lastColumn) {
        for (const Worksheet::Range& m : ws.MergedRanges())
            if (m.firstRow == firstRow && m.lastRow == lastRow && m.firstColumn == firstColumn &&
                m.lastColumn == lastColumn)
                return true;
        return false;
    }

    ScratchFolder scratch;
    TestUserInterface ui;
    ProjectDocument doc;
    TallySheet sheet;
};
