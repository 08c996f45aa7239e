#include "reports/SheetTables.h"

#include "document/ProjectDocument.h"
#include "platform/spreadsheet/CellFont.h"
#include "platform/spreadsheet/CellFormat.h"
#include "platform/spreadsheet/ExcelPalette.h"
#include "platform/spreadsheet/SheetContents.h"
#include "platform/spreadsheet/Workbook.h"
#include "platform/spreadsheet/XlsxSheetReader.h"
#include "reports/ReportFillColours.h"
#include "tests/support/Fixtures.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

const TextRows kVolumes{
    {"Section", "Volume (bbls)", "Note"},
    {"Casing", "12.50", "#"},
    {"Open hole", "1,5", ""},
    {"Rat hole", "-3", "-"},
};

class SheetTable : public ::testing::Test {
protected:
    ProjectDocument project;
    Workbook book;
    Worksheet* sheet = book.AddSheet("Cementing Report");

    const Worksheet::Cell& At(int row, int column) const {
        static const Worksheet::Cell kNone;
        const Worksheet::Cell* cell = sheet->CellAt(row, column);
        return cell ? *cell : kNone;
    }
};

TEST_F(SheetTable, TitleRowThenCellsAsNumbersOrTexts) {
    int nextRow = 0;
    WriteSheetTable(book, *sheet, project, "Well Volumes", kVolumes, 1, nextRow, 5);
    EXPECT_EQ(nextRow, 6); // blank row, title, four table rows

    // Row 0 blank; row 1 the title, merged over columns 0 to 5 and filled pale blue.
    EXPECT_EQ(sheet->CellAt(0, 0), nullptr);
    EXPECT_EQ(At(1, 0).text, "Well Volumes");
    ASSERT_EQ(sheet->MergedRanges().size(), 1u);
    const Worksheet::Range& title = sheet->MergedRanges()[0];
    EXPECT_EQ(std::vector<int>({title.firstRow, title.lastRow, title.firstColumn, title.lastColumn}),
              std::vector<int>({1, 1, 0, 5}));
    for (int c = 0; c <= 5; ++c) {
        const CellFormat* format = At(1, c).format;
        ASSERT_NE(format, nullptr) << c;
        EXPECT_EQ(format->FillPattern(), kFillSolid);
        EXPECT_EQ(format->FillColour(), 44);
        EXPECT_EQ(format->Horizontal(), HorizontalAlign::Centre);
        EXPECT_TRUE(format->Font()->Bold());
    }
    EXPECT_EQ(ExcelPaletteRgb(44).value_or(0), 0x99CCFFu);

    // Header row bold and centred, body rows centred in the default font.
    EXPECT_TRUE(At(2, 1).format->Font()->Bold());
    EXPECT_EQ(At(3, 0).format->Font(), nullptr);
    EXPECT_EQ(At(3, 0).format->Horizontal(), HorizontalAlign::Centre);

    struct Case {
        int row, column;
        Worksheet::Cell::Kind kind;
        double number;
        const char* text;
    };
    using Kind = Worksheet::Cell::Kind;
    const Case cases[] = {
        {3, 1, Kind::Number, 12.5, ""},  {3, 2, Kind::Text, 0, "#"},  {4, 1, Kind::Number, 1.0, ""},
        {4, 2, Kind::Text, 0, ""},       {5, 1, Kind::Number, -3.0, ""}, {5, 2, Kind::Text, 0, "-"},
        {2, 1, Kind::Text, 0, "Volume (bbls)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + "," + std::to_string(c.column));
        EXPECT_EQ(At(c.row, c.column).kind, c.kind);
        if (c.kind == Kind::Number) {
            EXPECT_EQ(At(c.row, c.column).number, c.number);
        } else {
            EXPECT_EQ(At(c.row, c.column).text, c.text);
        }
    }

    // Columns as wide as their longest text, never narrower than they were.
    const auto& columns = sheet->Columns();
    ASSERT_GE(columns.size(), 2u);
    EXPECT_EQ(columns[0].width, 9.0);  // "Open hole"
    EXPECT_EQ(columns[1].width, 13.0); // "Volume (bbls)"
    if (columns.size() > 2) { // "Note" is narrower than the default
        EXPECT_EQ(columns[2].width, Worksheet::kDefaultColumnWidth);
    }
}

TEST_F(SheetTable, TablesFollowOneBlankRowApartAndARejectedOneLeavesTheRow) {
    int nextRow = 0;
    WriteSheetHeaderTable(book, *sheet, project, "Zaveza Dozudavidiz - Cementing Report",
                          {{"Project", "Well A-12"}, {"Description", "9 5/8 in casing"}}, nextRow, 6);
    EXPECT_EQ(nextRow, 3);
    WriteSheetTable(book, *sheet, project, "Casing String", {{"OD"}, {"9.625"}}, 1, nextRow, 6);
    EXPECT_EQ(nextRow, 7);
    WriteSheetTable(book, *sheet, project, "Inner String", {{"OD"}}, 2, nextRow, 6);
    WriteSheetTable(book, *sheet, project, "Empty", {}, 0, nextRow, 6);
    EXPECT_EQ(nextRow, 7);
    WriteSheetTable(book, *sheet, project, "Well Geometry", {{"MD"}}, 1, nextRow, 6);
    EXPECT_EQ(nextRow, 10);

    EXPECT_EQ(At(0, 0).text, "Zaveza Dozudavidiz - Cementing Report");
    EXPECT_EQ(sheet->CellAt(3, 0), nullptr); // blank
    EXPECT_EQ(At(4, 0).text, "Casing String");
    EXPECT_EQ(At(6, 0).number, 9.625);
    EXPECT_EQ(sheet->CellAt(7, 0), nullptr); // blank
    EXPECT_EQ(At(8, 0).text, "Well Geometry");
    EXPECT_EQ(sheet->LastUsedRow(), 9);
}

TEST_F(SheetTable, HeaderTableMergesLabelsAndValuesAndKeepsNumbersAsTexts) {
    int nextRow = 2;
    WriteSheetHeaderTable(book, *sheet, project, "Report", {{"Project", "Well A-12"}, {}, {"Depth", "1,500.5", "x"}},
                          nextRow, 4);
    EXPECT_EQ(nextRow, 6); // title and three rows, no blank row
    EXPECT_EQ(At(2, 0).text, "Report");
    EXPECT_EQ(At(2, 4).format->FillColour(), 44);
    EXPECT_EQ(At(3, 0).text, "Project");
    EXPECT_EQ(At(3, 0).format->Horizontal(), HorizontalAlign::Right);
    EXPECT_TRUE(At(3, 0).format->Font()->Bold());
    EXPECT_EQ(At(3, 2).text, "Well A-12");
    EXPECT_EQ(At(3, 2).format->Horizontal(), HorizontalAlign::Left);
    EXPECT_EQ(At(3, 2).format->Font(), nullptr);
    EXPECT_EQ(sheet->CellAt(4, 0), nullptr); // the row without cells
    EXPECT_EQ(At(5, 2).kind, Worksheet::Cell::Kind::Text);
    EXPECT_EQ(At(5, 2).text, "1,500.5");
    EXPECT_EQ(sheet->CellAt(5, 3), nullptr); // further cells left out
    std::vector<std::vector<int>> merged;
    for (const auto& range : sheet->MergedRanges())
        merged.push_back({range.firstRow, range.lastRow, range.firstColumn, range.lastColumn});
    EXPECT_EQ(merged, (std::vector<std::vector<int>>{{2, 2, 0, 4}, {3, 3, 0, 1}, {3, 3, 2, 6}, {5, 5, 0, 1}, {5, 5, 2, 6}}));
    for (const auto& column : sheet->Columns())
        EXPECT_FALSE(column.set);
}

TEST_F(SheetTable, TheFillColourFollowsTheProjectsChoice) {
    struct Case {
        int index;
        int palette;
        std::uint32_t rgb;
    };
    const Case cases[] = {{0, 10, 0xFF0000}, {6, 44, 0x99CCFF}, {8, 53, 0xFF6600}, {10, 19, 0x808000},
                          {12, 44, 0x99CCFF}, {-1, 44, 0x99CCFF}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        project.m_nSurveyViewChoice = c.index;
        int nextRow = 0;
        Workbook colours;
        Worksheet* page = colours.AddSheet("Sheet 1");
        WriteSheetHeaderTable(colours, *page, project, "Title", {{"a", "b"}}, nextRow, 3);
        EXPECT_EQ(page->CellAt(0, 0)->format->FillColour(), c.palette);
        EXPECT_EQ(ExcelPaletteRgb(c.palette).value_or(0), c.rgb);
    }
    EXPECT_STREQ(kReportFillColours[0].name, "RED");
    EXPECT_STREQ(kReportFillColours[kDefaultReportFillColour].name, "PALE BLUE");
}

TEST_F(SheetTable, SavedWorkbookReadsBackAndOpensInLibreOffice) {
    int nextRow = 0;
    WriteSheetHeaderTable(book, *sheet, project, "Cementing Report", {{"Project", "12"}}, nextRow, 2);
    WriteSheetTable(book, *sheet, project, "Well Volumes", kVolumes, 1, nextRow, 2);
    ScratchFolder folder;
    const std::string path = folder.File("Cementing Report.xlsx");
    ASSERT_TRUE(book.Save(path)) << book.LastError();

    SheetContents contents;
    std::string error;
    ASSERT_TRUE(XlsxSheetReader::ReadFirstSheet(path, contents, error)) << error;
    SheetCells cells;
    ASSERT_TRUE(contents.ToCells(cells, error)) << error;
    const auto cell = [&cells](size_t r, size_t c) { return cells.cells.at(r).at(c); };
    EXPECT_EQ(cell(0, 0).text, "Cementing Report");
    EXPECT_EQ(cell(1, 2).kind, SheetCellKind::Text); // the header value "12" stays a text
    EXPECT_EQ(cell(1, 2).text, "12");
    EXPECT_EQ(cell(3, 0).text, "Well Volumes");
    EXPECT_EQ(cell(5, 1).kind, SheetCellKind::Number);
    EXPECT_EQ(cell(5, 1).text, "12.5");
    EXPECT_EQ(cell(5, 2).kind, SheetCellKind::Text);
    EXPECT_EQ(cell(5, 2).text, "#");
    EXPECT_EQ(cell(6, 1).kind, SheetCellKind::Number);
    EXPECT_EQ(cell(6, 1).text, "1");
    EXPECT_EQ(cell(7, 1).text, "-3");
    EXPECT_EQ(cell(7, 2).kind, SheetCellKind::Text);

    if (std::system("command -v libreoffice >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "LibreOffice is not installed: the check that it opens the workbook is skipped";
    const std::string command = "LC_ALL=C.UTF-8 libreoffice -env:UserInstallation=file://" + folder.File("profile") +
                                " --headless --convert-to csv --outdir '" + folder.File("csv") + "' '" + path +
                                "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(ReadWholeFile(folder.File("csv/Cementing Report.csv")), "Cementing Report,,\n"
                                                                      "Project,,12\n"
                                                                      ",,\n"
                                                                      "Well Volumes,,\n"
                                                                      "Section,Volume (bbls),Note\n"
                                                                      "Casing,12.5,#\n"
                                                                      "Open hole,1,\n"
                                                                      "Rat hole,-3,-\n");
}

} // namespace
