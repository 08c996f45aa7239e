/*
 * Checks the functions that lay out a report on a worksheet, from the cover and title band to the
 * parameter, hydraulics, results and survey tables. They share a ReportSheet, which carries the
 * workbook, the sheet, the logo picture and a row counter. A block with a title band starts at the
 * counter and moves it below what it wrote, so the order of calls sets the order on the sheet,
 * while the cover uses fixed rows. Tests read the cells, merged ranges, row heights and page
 * breaks back from the sheet, and where cases would overwrite one another each gets a fresh
 * workbook.
 */
#include "reports/WorkbookReportSheets.h"

#include "base/SharedFormulas.h"
#include "document/ProjectDocument.h"
#include "platform/spreadsheet/CellFont.h"
#include "platform/spreadsheet/CellFormat.h"
#include "platform/spreadsheet/ExcelPalette.h"
#include "platform/spreadsheet/Workbook.h"
#include "platform/spreadsheet/Worksheet.h"
#include "tests/reports/HydraulicsDiagnosticsFixture.h"
#include "tests/reports/ReportSheetChecks.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestBitmaps.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Gives a test an empty project, a scratch folder and a workbook with one sheet, with the row
// counter at the top of that sheet. Tests fill in just the project fields their block reads.
class WorkbookReportSheetsTest : public ::testing::Test {
protected:
    WorkbookReportSheetsTest() {
        // Leaves the time out of the report date, so the cover can be compared with plain
        // FormatDateText().
        project.m_nReportDateWithTime = 0;
        // This file is not created, so the project names a logo that cannot be loaded.
        project.m_strLogoFile = folder.File("none.bmp");
        out.sheet = book.AddSheet("Report");
    }

    void UseLogo(const std::string& bytes) {
        project.m_strLogoFile = folder.File("logo.bmp");
        WriteWholeFile(project.m_strLogoFile, bytes);
        out.picture = book.AddPicture(project.m_strLogoFile);
        out.logoFlag = 1;
    }

    Worksheet& Sheet() { return *out.sheet; }

    TestUserInterface ui;
    ScratchFolder folder;
    ProjectDocument project;
    // Must stay above out, which is initialised from it; members are built in the order they are
    // declared.
    Workbook book;
    ReportSheet out{book};
};

// An empty name or description takes up no row, and the texts after it move up. With neither, the
// report title is at row 10; with both, it is pushed down to row 12.
TEST_F(WorkbookReportSheetsTest, CoverBlockRowsFollowNameAndDescription) {
    const std::string date = FormatDateText();
    const std::string version = "Zaveza Dozudavidiz v1.0.0";
    struct Case {
        const char* name;
        const char* description;
        std::vector<std::pair<int, std::string>> texts;
        int lastMergedRow;
        bool tallRow10;
    };
    // The name-only case is the odd one: its texts begin at row 7 instead of 10, although the
    // merged rows still begin at 10 and run to 13.
    const std::vector<Case> cases{
        {"", "", {{10, "Hydraulics Report"}, {11, date}, {12, version}}, 12, false},
        {"Well A", "", {{7, "Well A"}, {8, "Hydraulics Report"}, {9, date}, {10, version}}, 13, true},
        {"", "Sidetrack", {{10, "Sidetrack"}, {11, "Hydraulics Report"}, {12, date}, {13, version}}, 13, false},
        {"Well A", "Sidetrack",
         {{10, "Well A"}, {11, "Sidetrack"}, {12, "Hydraulics Report"}, {13, date}, {14, version}}, 14, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + "/" + c.description);
        // A new workbook for each case, since texts left by a longer cover would still be found
        // under a shorter one.
        Workbook fresh;
        ReportSheet cover{fresh};
        cover.sheet = fresh.AddSheet("Report");
        project.m_strProjectName = c.name;
        project.m_strProjectDescription = c.description;
        WriteSheetCoverBlock(cover, project, "Hydraulics Report");
        const Worksheet& sheet = *cover.sheet;
        for (const auto& [row, text] : c.texts) {
            EXPECT_EQ(ReportSheetText(sheet, row, 0), text) << row;
            const CellFormat* format = sheet.CellAt(row, 0)->format;
            ASSERT_TRUE(format && format->Font());
            EXPECT_EQ(format->Font()->Size(), 22.0);
            EXPECT_TRUE(format->Font()->Bold());
            EXPECT_EQ(format->Horizontal(), HorizontalAlign::Left);
        }
        std::vector<Worksheet::Range> expected;
        // One range per row across columns 0 to 11, not one big block. A last row of 12 gives
        // three ranges, for rows 10, 11 and 12.
        for (int r = 10; r <= c.lastMergedRow; ++r)
            expected.push_back({r, r, 0, 11});
        EXPECT_EQ(MergedRangeList(sheet), MergedRangeList(expected));
        // Rows tall enough for their 22-point texts; the name alone gives row 10 26 points.
        for (const auto& [row, text] : c.texts)
            EXPECT_EQ(ReportRowHeight(sheet, row), c.tallRow10 && row == 10 ? 26.0 : 30.0) << row;
        // The counter ends at 19 however many texts were written, and the page break there puts
        // the next block on a new page.
        EXPECT_EQ(cover.row, 19);
        EXPECT_EQ(sheet.RowPageBreaks(), std::vector<int>{19});
        EXPECT_TRUE(sheet.Pictures().empty()); // logo option off
    }
}

TEST_F(WorkbookReportSheetsTest, TitleBandMergesTwoRowsAndMovesTheCounterByTwo) {
    // Starts away from row 0 to show that the band follows the counter: rows 5 and 6 are used and
    // 7 is the next free row.
    out.row = 5;
    WriteSheetTitleBlock(out, project, "Standpipe Pressures");
    EXPECT_EQ(out.row, 7);
    EXPECT_EQ(MergedRangeList(Sheet()), MergedRangeList(std::vector<Worksheet::Range>{{5, 6, 0, 11}}));
    EXPECT_EQ(ReportSheetText(Sheet(), 5, 0), "Standpipe Pressures");
    // Checks the cells hidden by the merge too. A spreadsheet draws the border of a merged range
    // from its individual cells, so formatting the first one alone would leave gaps.
    for (int row = 5; row <= 6; ++row)
        for (int c = 0; c <= 11; ++c) {
            const Worksheet::Cell* cell = Sheet().CellAt(row, c);
            ASSERT_TRUE(cell && cell->format && cell->format->Font());
            EXPECT_EQ(cell->format->BorderTop(), kBorderDouble);
            EXPECT_EQ(cell->format->Font()->Size(), 18.0);
            EXPECT_EQ(cell->format->Horizontal(), HorizontalAlign::Centre);
        }
    // The band sets no page break, because the table it belongs to follows on the same page.
    EXPECT_TRUE(Sheet().RowPageBreaks().empty());
}

// A logo is shrunk or enlarged by one factor for both directions, so that it keeps its shape. A
// logo that cannot be measured is left out without stopping the block.
TEST_F(WorkbookReportSheetsTest, LogoIsScaledFromTheSizeItWasReadAt) {
    struct Case {
        const char* what;
        std::string bytes;
        bool placed;
        double bandScale;
        double coverScale;
    };
    // The band fits the logo into 120 by 30 and takes the smaller ratio. For 240 x 60 both ratios
    // are 0.5; for 1000 x 100 they are 0.12 and 0.3, so 0.12 is used. The cover scales to a width
    // of 400, which enlarges the first logo by about 1.67 and shrinks the wide one to 0.4.
    const Case cases[] = {
        {"240 x 60", Bitmap24(240, 60), true, 0.5, 400.0 / 240.0},
        // Without the image library (these core tests) a top-down bitmap is
        // refused: the spreadsheet library would read its negative height as
        // four thousand million rows. The window tests read it with Qt.
        {"top-down 240 x 60", Bitmap24(240, -60), false, 0, 0},
        {"1000 x 100: the width decides", Bitmap24(1000, 100), true, 0.12, 0.4},
        {"width 0", Bitmap24(0, 60), false, 0, 0},
        {"height 0", Bitmap24(240, 0), false, 0, 0},
        {"a PNG, not a bitmap", std::string("\x89PNG\r\n\x1a\n", 8) + std::string(60, '\0'), false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Workbook fresh;
        ReportSheet band{fresh};
        band.sheet = fresh.AddSheet("Report");
        project.m_strLogoFile = folder.File("logo.img");
        // The bytes have to be on disk before the path is handed to AddPicture. The same file name
        // is reused, so each case replaces the logo of the one before.
        WriteWholeFile(project.m_strLogoFile, c.bytes);
        band.picture = fresh.AddPicture(project.m_strLogoFile);
        band.logoFlag = 1;
        // Keeps the band clear of the cover's fixed rows, so both blocks fit on one sheet and
        // their pictures can be told apart by row.
        band.row = 30;
        // The band is written before the cover, which is why its picture is the first in the list
        // checked below.
        WriteSheetTitleBlock(band, project, "ECD's");
        WriteSheetCoverBlock(band, project, "Hydraulics Report");
        // The blocks are written whether or not the logo can be placed.
        EXPECT_EQ(ReportSheetText(*band.sheet, 30, 0), "ECD's");
        EXPECT_EQ(ReportSheetText(*band.sheet, 10, 0), "Hydraulics Report");
        const auto& pictures = band.sheet->Pictures();
        if (!c.placed) {
            EXPECT_TRUE(pictures.empty());
            continue;
        }
        // Fatal, because both entries are indexed next.
        ASSERT_EQ(pictures.size(), 2u);
        EXPECT_EQ(pictures[0].row, 30);
        EXPECT_NEAR(pictures[0].scale, c.bandScale, 1e-9);
        EXPECT_EQ(pictures[1].row, 2);
        EXPECT_NEAR(pictures[1].scale, c.coverScale, 1e-9);
        for (const auto& picture : pictures) {
            EXPECT_EQ(picture.column, 0);
            EXPECT_EQ(picture.pictureId, band.picture);
            EXPECT_EQ(picture.xOffset, 5);
            EXPECT_EQ(picture.yOffset, 5);
            EXPECT_EQ(picture.position, PicturePosition::MoveOnly);
        }
    }
    double scale = 0.0;
    Workbook empty;
    // Calls the scaling helper directly with the band's box. A picture whose file does not exist
    // must give false, not a scale.
    EXPECT_FALSE(ReportLogoScale(empty, empty.AddPicture(folder.File("missing.bmp")), 120.0, 30.0, scale))
        << "a missing logo places nothing";
}

// Grid columns do not map one to one. Column 0, the number, is dropped; the name goes to sheet
// columns 0 to 2; columns 2 to 6 move one to the right; column 7, the component type, is dropped;
// 8 and 9 keep their place; and the last one becomes a material name.
TEST_F(WorkbookReportSheetsTest, BhaSummaryCopiesTheStringGrid) {
    GridModel& grid = project.m_drillStringPage.m_drillStringGrid;
    // One heading row, two components and one row left blank, to show that a blank row is still
    // laid out.
    grid.SetRows(4);
    // The last field is the non-magnetic flag: "0" prints as "Steel" and "-1" as "Non-Mag". A row
    // with no flag at all gets no material.
    const std::vector<std::vector<std::string>> rows{
        {"1", "8 1/2 PDC Bit", "8.5", "2.25", "", "", "150", "1", "1.5", "1.5", "0"},
        {"2", "Non-Mag Drill Collar", "6.75", "2.8125", "", "", "99.2", "3", "30", "31.5", "-1"},
    };
    // Row 0 of the grid holds the headings, so the data goes in one row lower.
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < rows[r].size(); ++c)
            grid.SetTextMatrix(static_cast<int>(r) + 1, static_cast<int>(c), rows[r][c]);
    out.row = 4;
    WriteSheetBhaSummary(out, project);
    const Worksheet& sheet = Sheet();
    EXPECT_EQ(ReportSheetText(sheet, 4, 0), "BHA Summary");
    // Title band 4-5, a blank row, headings at 7, components at 8 and 9, the
    // blank grid row at 10.
    EXPECT_EQ(ReportSheetText(sheet, 7, 0), grid.TextMatrix(0, 1));
    EXPECT_EQ(ReportRowHeight(sheet, 7), 30.0);
    EXPECT_EQ(sheet.CellAt(7, 0)->format->FillColour(), kPaletteGrey25);
    EXPECT_EQ(ReportSheetText(sheet, 7, 8), grid.TextMatrix(0, 8));
    EXPECT_EQ(ReportSheetText(sheet, 8, 0), "8 1/2 PDC Bit");
    EXPECT_EQ(ReportSheetNumber(sheet, 8, 3), 8.5);
    EXPECT_EQ(ReportSheetNumber(sheet, 8, 7), 150.0);
    EXPECT_EQ(ReportSheetNumber(sheet, 9, 8), 30.0);
    EXPECT_EQ(ReportSheetNumber(sheet, 9, 9), 31.5);
    EXPECT_EQ(ReportSheetText(sheet, 8, 5), ""); // an empty cell stays empty
    EXPECT_EQ(ReportSheetText(sheet, 8, 10), "Steel");
    EXPECT_EQ(ReportSheetText(sheet, 9, 10), "Non-Mag");
    EXPECT_EQ(ReportSheetText(sheet, 10, 10), "");
    // The component type is left out.
    for (int row = 8; row <= 9; ++row)
        for (int c = 0; c <= 11; ++c)
            EXPECT_NE(ReportSheetText(sheet, row, c), "1") << row << "," << c;
    // The blank row 10 is merged like the filled ones, so the table keeps an even outline.
    for (int row = 7; row <= 10; ++row) {
        EXPECT_TRUE(HasMergedRange(sheet, {row, row, 0, 2})) << row;
        EXPECT_TRUE(HasMergedRange(sheet, {row, row, 10, 11})) << row;
    }
    EXPECT_FALSE(HasMergedRange(sheet, {8, 8, 1, 3}));
    EXPECT_TRUE(NoMergedRangesOverlap(sheet));
    for (int c = 5; c <= 9; ++c)
        EXPECT_EQ(sheet.Columns().at(static_cast<size_t>(c)).width, 13.0) << c;
    // Heading row 7, plus the grid's 4 rows counting its heading, plus one empty row gives 12,
    // where the page break is also set.
    EXPECT_EQ(out.row, 7 + 4 + 1);
    EXPECT_EQ(sheet.RowPageBreaks(), std::vector<int>{12});
}

// Both modes share the well geometry, the dial readings and the fluid panel. Below these, mode 0
// lists the hydraulics settings with flow rates and tripping speeds, and mode 1 the torque and
// drag settings with friction factors.
TEST_F(WorkbookReportSheetsTest, EngineeringParametersOfBothModes) {
    DrillStringPageData& fluids = project.m_drillStringPage;
    fluids.m_wellGeometryGrid.SetRows(4);
    // The second field selects the section name: "1" prints as "Casing" and "0" as "Open Hole".
    // Grid row 3 stays blank.
    const std::vector<std::vector<std::string>> sections{{"1", "1", "5000", "5000", "8.835", "9.625"},
                                                         {"2", "0", "9000", "", "8.5", ""}};
    for (size_t r = 0; r < sections.size(); ++r)
        for (size_t c = 0; c < sections[r].size(); ++c)
            fluids.m_wellGeometryGrid.SetTextMatrix(static_cast<int>(r) + 1, static_cast<int>(c), sections[r][c]);
    fluids.m_strMudWeight = "10.5";
    fluids.m_strPlasticViscosity = "18";
    fluids.m_strYieldPoint = "";
    // The first rheometer row is the 600 reading, so 54 must appear beside 600 on the sheet.
    fluids.m_rheometerGrid.SetTextMatrix(0, 1, "54");
    EngineeringPageData& page = project.m_engineeringPage;
    // The combos hold positions, not texts. These three must come out as "Herschel Buckley",
    // "Close Ended" and "Shoe".
    page.m_hydraulicsModelCombo = 2;
    page.m_surgeSwabPipeCombo = 1;
    page.m_surgeSwabRefCombo = 1;
    page.m_strHydCalcDepth = "9000";
    page.m_strTndCalcDepth = "8500";
    page.m_strTndRpm = "120";
    page.m_flowRateGrid.SetTextMatrix(1, 1, "450");
    page.m_frictionFactorGrid.SetTextMatrix(1, 1, "0.25");
    page.m_frictionFactorGrid.SetTextMatrix(1, 2, "0.30");

    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        Workbook fresh;
        ReportSheet sheetOut{fresh};
        sheetOut.sheet = fresh.AddSheet("Report");
        WriteSheetEngineeringParameters(sheetOut, project, mode);
        const Worksheet& sheet = *sheetOut.sheet;
        EXPECT_EQ(ReportSheetText(sheet, 0, 0), "Engineering Parameters");
        // The title band takes rows 0 and 1 and row 2 is blank, so the tables begin at row 3.
        const int r = 3;
        // Well geometry: the heading row, then both sections with their names.
        EXPECT_EQ(ReportSheetText(sheet, r, 0), fluids.m_wellGeometryGrid.TextMatrix(0, 1));
        EXPECT_EQ(ReportSheetText(sheet, r + 1, 0), "Casing");
        EXPECT_EQ(ReportSheetNumber(sheet, r + 1, 2), 5000.0);
        EXPECT_EQ(ReportSheetNumber(sheet, r + 1, 5), 9.625);
        EXPECT_EQ(ReportSheetText(sheet, r + 2, 0), "Open Hole");
        EXPECT_TRUE(HasMergedRange(sheet, {r + 1, r + 1, 0, 1}));
        // Dial readings and the fluid panel.
        EXPECT_EQ(ReportSheetText(sheet, r, 6), "Dial Readings");
        EXPECT_EQ(ReportSheetNumber(sheet, r + 1, 6), 600.0);
        EXPECT_EQ(ReportSheetNumber(sheet, r + 1, 7), 54.0);
        EXPECT_EQ(ReportSheetText(sheet, r + 7, 6), "N");
        EXPECT_EQ(ReportSheetText(sheet, r, 8), fluids.m_strMudWeightLabel + ":");
        EXPECT_EQ(ReportSheetNumber(sheet, r, 10), 10.5);
        EXPECT_EQ(ReportSheetText(sheet, r + 2, 8), "YP (lbf/100ft^2):");
        EXPECT_TRUE(ReportCellUnwritten(sheet, r + 2, 10)); // no yield point typed: no value
        if (mode == 0) {
            const std::vector<std::pair<std::string, std::string>> texts{
                {"Hydraulics Model:", "Herschel Buckley"},
                {"Surge and Swab:", "Close Ended"},
                {"Surge and swab reference:", "Shoe"}};
            EXPECT_EQ(ReportSheetText(sheet, r + 6, 8), texts[0].first);
            EXPECT_EQ(ReportSheetText(sheet, r + 6, 10), texts[0].second);
            EXPECT_EQ(ReportSheetText(sheet, r + 7, 10), texts[1].second);
            EXPECT_EQ(ReportSheetText(sheet, r + 8, 8), page.m_strHydCalcDepthLabel + ":");
            EXPECT_EQ(ReportSheetNumber(sheet, r + 8, 10), 9000.0);
            EXPECT_EQ(ReportSheetText(sheet, r + 9, 8), texts[2].first);
            EXPECT_EQ(ReportSheetText(sheet, r + 9, 10), texts[2].second);
            EXPECT_EQ(ReportSheetText(sheet, r + 15, 8), "SPP Safety Factor (%):");
            // The safety factor is not set in this test and prints as the number 0, unlike the
            // empty yield point, whose cell is not written at all.
            EXPECT_EQ(ReportSheetNumber(sheet, r + 15, 10), 0.0);
            EXPECT_EQ(ReportSheetText(sheet, r + 10, 6), "Additional fluids");
            // Flow rates and tripping speeds start below the geometry table.
            const int lists = r + fluids.m_wellGeometryGrid.Rows();
            EXPECT_EQ(ReportSheetText(sheet, lists, 0), "Flow Rates");
            EXPECT_EQ(ReportSheetText(sheet, lists, 3), "Tripping Speeds");
            EXPECT_EQ(ReportSheetText(sheet, lists + 1, 0), "Flow Rate (gpm)");
            EXPECT_EQ(ReportSheetNumber(sheet, lists + 2, 0), 450.0);
        } else {
            EXPECT_EQ(ReportSheetText(sheet, r + 6, 8), page.m_strTndCalcDepthLabel + ":");
            EXPECT_EQ(ReportSheetNumber(sheet, r + 6, 10), 8500.0);
            EXPECT_EQ(ReportSheetText(sheet, r + 7, 8), "RPM:");
            EXPECT_EQ(ReportSheetNumber(sheet, r + 7, 10), 120.0);
            EXPECT_EQ(ReportSheetText(sheet, r + 14, 8), page.m_strSideForceLabel + ":");
            // Same starting row as in mode 0. The cased and open hole factors take two sheet
            // columns each, so grid columns 1 and 2 land in sheet columns 0 and 2.
            const int lists = r + fluids.m_wellGeometryGrid.Rows();
            EXPECT_EQ(ReportSheetText(sheet, lists, 0), "Friction factors");
            EXPECT_TRUE(HasMergedRange(sheet, {lists, lists, 0, 3}));
            EXPECT_EQ(ReportSheetText(sheet, lists + 1, 0), "Cased Hole FF");
            EXPECT_EQ(ReportSheetText(sheet, lists + 1, 2), "Open Hole FF");
            EXPECT_EQ(ReportSheetNumber(sheet, lists + 2, 0), 0.25);
            EXPECT_EQ(ReportSheetNumber(sheet, lists + 2, 2), 0.30);
        }
        // Spreadsheet programs report a file with overlapping merged ranges as damaged. The risk
        // is real here because several tables stand side by side.
        EXPECT_TRUE(NoMergedRangesOverlap(sheet));
        // The counter lies below everything written, with the page break there.
        EXPECT_GT(sheetOut.row, sheet.LastUsedRow());
        EXPECT_EQ(sheet.RowPageBreaks(), std::vector<int>{sheetOut.row});
    }
}

// Depth and flow rate together choose which block of the diagnostics file is copied. Depth 200
// selects step 2, and the zero-based index 2 selects the third flow rate, shown as 500gpm in the
// titles.
TEST_F(WorkbookReportSheetsTest, HydraulicsTablesAtTheChosenFlowRate) {
    WriteHydraulicsDiagnosticsFixture(project, folder, 3, 2, true);
    project.m_engineeringPage.m_strHydCalcDepth = "200";
    project.m_engineeringPage.m_nResultFlowRateIndex = 2;

    WriteSheetBitLosses(out, project, "Bit & Static Pressure loss summary");
    const Worksheet& sheet = Sheet();
    EXPECT_EQ(ReportSheetText(sheet, 0, 0), "Bit & Static Pressure loss summary @ 500gpm");
    // Headings at row 3 from the bit results grid, 45 points high; the bit
    // rows of step 2, flow rate 3 below.
    EXPECT_EQ(ReportSheetText(sheet, 3, 1), "Type");
    EXPECT_TRUE(HasMergedRange(sheet, {3, 3, 1, 2}));
    EXPECT_EQ(ReportSheetText(sheet, 3, 3), project.m_engineeringPage.m_bitResultsGrid.TextMatrix(0, 2));
    EXPECT_EQ(ReportRowHeight(sheet, 3), 45.0);
    // The fixture's cell texts name their own origin: this one belongs to step 2, flow rate 3,
    // first bit row. A wrong block or a shifted row therefore shows in the text itself.
    EXPECT_EQ(ReportSheetText(sheet, 4, 1), "S2F3b0r1");
    EXPECT_EQ(ReportSheetText(sheet, 4, 7), "S2F3b9r1");
    EXPECT_EQ(ReportSheetText(sheet, 5, 1), "S2F3b0r2");
    // Two band rows, three table rows (the headings and two bits) and two blank rows, one above
    // the table and one below, give 7.
    EXPECT_EQ(out.row, 2 + 3 + 2);
    EXPECT_EQ(sheet.RowPageBreaks().back(), out.row);

    // Kept before the call because writing the profile moves the counter. The profile starts where
    // the bit table ended.
    const int top = out.row;
    WriteSheetHydraulicsProfile(out, project, "Hydraulics Profile");
    EXPECT_EQ(ReportSheetText(sheet, top, 0), "Hydraulics Profile @ 500gpm");
    // The block's interval headings are the heading row.
    EXPECT_EQ(ReportSheetText(sheet, top + 3, 1), "Pipe Section");
    EXPECT_EQ(ReportSheetText(sheet, top + 3, 11), "Bottom");
    EXPECT_EQ(ReportRowHeight(sheet, top + 3), 45.0);
    for (int c = 0; c < 10; ++c) {
        // The first field goes to column 1 and the rest start at column 3, so column 2 is skipped.
        // Field 9 lands in column 11, the last of the twelve.
        const int column = c == 0 ? 1 : c + 2;
        const Worksheet::Cell* cell = sheet.CellAt(top + 4, column);
        ASSERT_TRUE(cell) << c;
        EXPECT_EQ(cell->kind, Worksheet::Cell::Kind::Number) << c;
        // The fixture's numbers encode step, flow rate and field: 2000 for step 2, 300 for flow
        // rate 3, then the field counted from 1. The first field is 2301 and the tenth 2310.
        EXPECT_EQ(cell->number, 2000 + 300 + c + 1) << c;
    }
    EXPECT_EQ(ReportSheetNumber(sheet, top + 5, 1), 2301.0);
    EXPECT_TRUE(ReportCellUnwritten(sheet, top + 6, 1));
    EXPECT_EQ(sheet.Columns().at(3).width, 10.5);
    EXPECT_EQ(out.row, top + 2 + 3 + 2);
}

TEST_F(WorkbookReportSheetsTest, HydraulicsTablesWithoutADepthMatchStartAtLineFour) {
    WriteHydraulicsDiagnosticsFixture(project, folder, 3);
    // With no depth index there is nothing to match the calculation depth against. The tables then
    // fall back to the first block, step 1 with flow rate 1, shown as 300gpm.
    project.m_engineeringPage.m_hydDepthIndex.clear();
    WriteSheetBitLosses(out, project, "Bit & Static Pressure loss summary");
    EXPECT_EQ(ReportSheetText(Sheet(), 4, 1), "S1F1b0r1");
    WriteSheetHydraulicsProfile(out, project, "Hydraulics Profile");
    EXPECT_EQ(ReportSheetText(Sheet(), 7, 0), "Hydraulics Profile @ 300gpm");
    EXPECT_EQ(ReportSheetText(Sheet(), 10, 1), "Pipe Section");
    EXPECT_EQ(ReportSheetText(Sheet(), 11, 1), "S1F1c1");

    // No file: the title band and the message, nothing more.
    project.m_strHydDiagResults = folder.File("gone.xls");
    const int top = out.row;
    ui.ExpectMessage("Error: Could not open results file", IDOK, "Zaveza Dozudavidiz");
    WriteSheetBitLosses(out, project, "Bit & Static Pressure loss summary");
    EXPECT_EQ(out.row, top + 2);
    // The band's two rows are the last ones used, so neither a heading nor an empty table was left
    // behind.
    EXPECT_EQ(Sheet().LastUsedRow(), top + 1);
}

// A table narrower than the sheet is moved to the middle. Three columns leave nine of the twelve
// free, and half of that, rounded down, puts the first one in column 4 and the last in column 6.
TEST_F(WorkbookReportSheetsTest, ResultsFileTableIsCentredInTwelveColumns) {
    const std::string narrow = folder.File("narrow.xls");
    // Holds a blank line between two data lines and a word among the numbers, so that both
    // exceptions are covered.
    WriteWholeFile(narrow, "Depth (ft)\tHookload (klbs)\tTorque (kftlbs)\r\n0\t60.5\t2.0\r\n\r\n1000\t75\tn/a\r\n");
    WriteSheetResultsTable(out, project, narrow, "Drillers Hookloads", 0);
    const Worksheet& sheet = Sheet();
    EXPECT_EQ(ReportSheetText(sheet, 3, 4), "Depth (ft)");
    EXPECT_EQ(ReportSheetText(sheet, 3, 6), "Torque (kftlbs)");
    EXPECT_TRUE(ReportCellUnwritten(sheet, 3, 3));
    EXPECT_TRUE(ReportCellUnwritten(sheet, 3, 7));
    EXPECT_EQ(ReportRowHeight(sheet, 3), 45.0);
    EXPECT_EQ(ReportSheetNumber(sheet, 4, 5), 60.5);
    // The blank line leaves no row; a word in a results file stays a word.
    EXPECT_EQ(ReportSheetNumber(sheet, 5, 4), 1000.0);
    EXPECT_EQ(ReportSheetText(sheet, 5, 6), "n/a");
    // Band 2, table 3 and spacing 2; the blank line is not counted as a table row.
    EXPECT_EQ(out.row, 2 + 3 + 2);
    EXPECT_EQ(sheet.RowPageBreaks(), std::vector<int>{7});

    // SAG and magnetics references above the table, the table 3 rows lower.
    struct Case {
        int mode;
        int lengthUnit;
        int mudWeightUnit;
        std::vector<std::pair<std::pair<int, int>, std::string>> labels;
    };
    // Positions are counted from row 2, so {1, 0} is sheet row 3, column 0. Mode 1 shows the hole
    // curvature and mode 2 the dip and HL references, and the two cases also use different length
    // and mud weight units.
    const Case cases[] = {
        {1, 1, 1, {{{1, 0}, "Sensor Offset (ft)"}, {{2, 0}, "Mudweight (ppg)"}, {{1, 3}, "Hole curvature"}}},
        {2, 3, 2,
         {{{1, 0}, "Sensor Offset (m)"}, {{2, 0}, "Mudweight (sg)"}, {{1, 3}, "Reference Dip"},
          {{2, 3}, "Reference HL"}}},
    };
    project.m_surveysPage.m_strSurveyOffset = "45.5";
    project.m_surveysPage.m_strSagDls = "3.2";
    project.m_surveysPage.m_strTotalFieldRef = "48.1";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        project.m_nLengthUnit = c.lengthUnit;
        project.m_nMudWeightUnit = c.mudWeightUnit;
        Workbook fresh;
        ReportSheet sag{fresh};
        sag.sheet = fresh.AddSheet("Report");
        WriteSheetResultsTable(sag, project, narrow, "SAG Output", c.mode);
        for (const auto& [at, label] : c.labels) {
            EXPECT_EQ(ReportSheetText(*sag.sheet, 2 + at.first, at.second), label);
            EXPECT_TRUE(HasMergedRange(*sag.sheet, {2 + at.first, 2 + at.first, at.second, at.second + 1}));
        }
        EXPECT_EQ(ReportSheetNumber(*sag.sheet, 3, 2), 45.5);
        // The same cell holds the hole curvature in mode 1 and the reference dip in mode 2. No dip
        // is set here, so it prints as 0.
        EXPECT_EQ(ReportSheetNumber(*sag.sheet, 3, 5), c.mode == 1 ? 3.2 : 0.0);
        EXPECT_EQ(ReportSheetText(*sag.sheet, 6, 4), "Depth (ft)");
        // The heading row is 15 points high when references stand above the table, against 45
        // without them.
        EXPECT_EQ(ReportRowHeight(*sag.sheet, 6), 15.0);
        EXPECT_EQ(sag.row, 2 + 3 + 3 + 2);
    }

    ui.ExpectMessage("Error: No data generated or file open in another program", IDOK, "Zaveza Dozudavidiz");
    // The missing file still gets its title band, so the counter moves by two and nothing follows
    // below.
    const int top = out.row;
    WriteSheetResultsTable(out, project, folder.File("missing.xls"), "Standpipe Pressures", 0);
    EXPECT_EQ(ReportSheetText(sheet, top, 0), "Standpipe Pressures");
    EXPECT_EQ(out.row, top + 2);
    EXPECT_EQ(sheet.LastUsedRow(), top + 1);
}

TEST_F(WorkbookReportSheetsTest, SurveyListingsWithTheirUnitsAndReferences) {
    SurveysPageData& page = project.m_surveysPage;
    // Entry 0 is an empty placeholder, as stations count from 1. Station 2 has fewer fields than
    // the listing has columns, and station 3 has no MD, so station 4 must not appear although it
    // has one.
    page.m_rawSurveys = {{}, {"1", "100", "0.1", "0.2", "0.99"}, {"2", "200", "0.1"}, {"3", ""}, {"4", "400"}};
    page.m_strTotalFieldRef = "50.25";
    page.m_strDeclination = "1.5";
    project.m_nLengthUnit = 3;
    WriteSheetSurveyTable(out, project, "Raw Surveys", kSheetRawSurveys);
    const Worksheet& sheet = Sheet();
    EXPECT_EQ(ReportSheetText(sheet, 3, 0), "Reference HL");
    EXPECT_EQ(ReportSheetNumber(sheet, 3, 2), 50.25);
    EXPECT_EQ(ReportSheetText(sheet, 3, 3), "Declination");
    EXPECT_EQ(ReportSheetNumber(sheet, 3, 5), 1.5);
    EXPECT_EQ(ReportSheetText(sheet, 3, 6), "Total applied correction");
    EXPECT_EQ(ReportSheetText(sheet, 4, 0), "Reference Dip");
    EXPECT_EQ(ReportSheetText(sheet, 4, 3), "Grid Convergence");
    // Band in rows 0 and 1, references in rows 3 and 4 with a blank row on either side, so the
    // headings are at row 6. Without references they move up to row 3.
    EXPECT_EQ(ReportSheetText(sheet, 6, 0), "MD (m)");
    EXPECT_EQ(ReportRowHeight(sheet, 6), 30.0);
    EXPECT_EQ(ReportSheetText(sheet, 6, 19), "TVD (m)");
    EXPECT_EQ(ReportSheetText(sheet, 6, 24), "DLS deg/30");
    EXPECT_EQ(ReportSheetText(sheet, 6, 26), "TR deg/30");
    EXPECT_EQ(ReportSheetNumber(sheet, 7, 0), 100.0);
    // The station number is not printed, so field 4 of the station lands in column 3.
    EXPECT_EQ(ReportSheetNumber(sheet, 7, 3), 0.99);
    EXPECT_EQ(ReportSheetNumber(sheet, 8, 0), 200.0);
    // The listing ends at the first station without an MD.
    EXPECT_EQ(sheet.LastUsedRow(), 8);
    // Band 2, references 3, the listing's 5 stored rows + 3.
    EXPECT_EQ(out.row, 2 + 3 + 5 + 3);
    EXPECT_EQ(sheet.RowPageBreaks(), std::vector<int>{out.row});

    struct Case {
        int unit;
        const char* md;
        const char* dls;
    };
    // Length units 1 and 2 are both feet and give rates per 100; unit 3 is metres and gives rates
    // per 30.
    const Case cases[] = {{1, "MD (ft)", "DLS deg/100"}, {2, "MD (Usft)", "DLS deg/100"}, {3, "MD (m)", "DLS deg/30"}};
    page.m_actualSurveys = {{}, {"1", "0", "0", "0"}};
    for (const Case& c : cases) {
        project.m_nLengthUnit = c.unit;
        Workbook fresh;
        ReportSheet listing{fresh};
        listing.sheet = fresh.AddSheet("Report");
        WriteSheetSurveyTable(listing, project, "Actual Surveys", kSheetActualSurveys);
        EXPECT_EQ(ReportSheetText(*listing.sheet, 3, 0), c.md);
        EXPECT_EQ(ReportSheetText(*listing.sheet, 3, 8), c.dls);
        EXPECT_EQ(ReportSheetText(*listing.sheet, 3, 10), std::string("TR") + (c.unit == 3 ? " deg/30" : " deg/100"));
        EXPECT_EQ(ReportSheetNumber(*listing.sheet, 4, 0), 0.0);
        // This listing has no reference rows: band 2, two stored entries including the
        // placeholder, and 3 more make 7.
        EXPECT_EQ(listing.row, 2 + 2 + 3);
    }
    // A listing whose first station has no MD gives the heading row alone.
    page.m_wellPlan = {{}, {"1", ""}};
    Workbook fresh;
    ReportSheet plan{fresh};
    plan.sheet = fresh.AddSheet("Report");
    WriteSheetSurveyTable(plan, project, "Well Plan", kSheetWellPlan);
    EXPECT_EQ(plan.sheet->LastUsedRow(), 3);
}

// A ReportSheet without a sheet makes every block return at once, leaving the counter and the
// workbook as they were.
TEST_F(WorkbookReportSheetsTest, WithoutASheetNothingIsWritten) {
    // Supplies hydraulics results, so that those tables stay out because the sheet is missing and
    // not because their data is.
    WriteHydraulicsDiagnosticsFixture(project, folder, 1);
    out.sheet = nullptr;
    out.row = 3;
    WriteSheetCoverBlock(out, project, "Hydraulics Report");
    WriteSheetTitleBlock(out, project, "Title");
    WriteSheetBhaSummary(out, project);
    WriteSheetEngineeringParameters(out, project, 0);
    WriteSheetBitLosses(out, project, "Bit");
    WriteSheetHydraulicsProfile(out, project, "Profile");
    // This file does not exist, yet no message is announced beforehand: the sheet is checked
    // before the file is opened.
    WriteSheetResultsTable(out, project, folder.File("missing.xls"), "Results", 0);
    WriteSheetSurveyTable(out, project, "Actual Surveys", kSheetActualSurveys);
    EXPECT_EQ(out.row, 3);
    // The fixture's sheet is still in the workbook, since just the pointer to it was cleared, so
    // its rows can show that nothing was written.
    EXPECT_TRUE(book.Sheets()[0]->Rows().empty());
}

} // namespace
