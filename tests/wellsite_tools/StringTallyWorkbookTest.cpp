// "Tally.xlsx": the running string built from the work-string and
// inner-string pages and printed in pages of 100 joints, five groups of 20.

#include "base/LocaleFreeNumbers.h"
#include "platform/spreadsheet/CellFormat.h"
#include "tests/wellsite_tools/TallyWorkbookFixture.h"
#include "wellsite_tools/StringTallyWorkbook.h"
#include "wellsite_tools/TallyGridRules.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

class StringTallyWorkbookTest : public TallyWorkbookFixture {
protected:
    // `count` joints of a pipe page with the given actual length; the rows in
    // `excluded` (from 1) ticked out of the tally.
    static std::vector<std::vector<std::string>> Joints(int count, const std::string& input,
                                                        const std::vector<int>& excluded = {}) {
        std::vector<std::vector<std::string>> rows;
        for (int i = 1; i <= count; ++i) {
            const bool out = std::find(excluded.begin(), excluded.end(), i) != excluded.end();
            rows.push_back({"DP", input, FormatFixed(TallyNumber(input) / 100.0, 2), out ? "-1" : "0"});
        }
        return rows;
    }
    // A BHA whose last tool ends `total` below its top.
    void Bha(const std::string& total) {
        std::vector<std::string> tool(TallyBhaPage::kColumns - 1);
        tool[0] = "12";
        tool[10] = total;
        FillGrid(sheet.m_bhaPage.m_grid, {tool});
    }
    SheetCells Print(const std::vector<StringTallyRow>& rows) {
        form = std::make_unique<FormWorkbook>(kStringTallySheetName, doc.m_strLogoFile,
                                              FormWorkbook::Orientation::Landscape);
        WriteStringTallySheet(*form, rows, sheet);
        return SaveAndRead(*form, kStringTallyFileName);
    }
    std::vector<StringTallyRow> List(int count, double length) {
        FillGrid(sheet.m_workStringPage.m_grid, Joints(count, FormatFixed(length * 100, 0)));
        return sheet.BuildStringTally(true, false);
    }

    std::unique_ptr<FormWorkbook> form;
};

TEST_F(StringTallyWorkbookTest, BothPagesEmptyPrintOnePageOfHeadingsAndZeros) {
    const std::vector<StringTallyRow> rows = sheet.BuildStringTally(true, true);
    EXPECT_TRUE(rows.empty());
    const SheetCells cells = Print(rows);
    const Worksheet& ws = form->Sheet();

    EXPECT_EQ(At(cells, 1, 5), "PIPE TALLY");
    EXPECT_EQ(At(cells, 3, 18), "# Joints:");
    EXPECT_EQ(At(cells, 3, 20), "0");
    for (int g = 0; g < 5; ++g) {
        EXPECT_EQ(At(cells, 4, 5 * g), "Jt");
        EXPECT_EQ(At(cells, 4, 5 * g + 3), "Run Total");
        EXPECT_EQ(At(cells, 25, 5 * g), "Total");
        EXPECT_EQ(At(cells, 25, 5 * g + 3), "0") << g;
    }
    EXPECT_EQ(At(cells, 26, 20), "Page Total");
    EXPECT_EQ(At(cells, 26, 23), "0");
    EXPECT_EQ(At(cells, 30, 0), ""); // no second page

    EXPECT_EQ(ws.Name(), "Tally");
    EXPECT_TRUE(ws.Landscape());
    EXPECT_EQ(ws.Paper(), 9);
    EXPECT_EQ(ws.LeftMargin(), 0.25);
    EXPECT_EQ(ws.PrintZoom(), 80);
    // Fitted to one page's width, as many down as it has: the zoom yields.
    EXPECT_TRUE(ws.HasFitToPages());
    EXPECT_EQ(ws.FitWide(), 1);
    EXPECT_EQ(ws.FitTall(), 0);
    EXPECT_EQ(ws.PrintArea().lastRow, 28);
    EXPECT_EQ(ws.PrintArea().lastColumn, 25);
    EXPECT_EQ(ws.RowPageBreaks(), std::vector<int>{28});
    EXPECT_EQ(ws.ColumnPageBreaks(), std::vector<int>{25});
    ASSERT_EQ(ws.Pictures().size(), 1u);
    EXPECT_EQ(ws.Pictures()[0].position, PicturePosition::Absolute);
    EXPECT_EQ(ws.Pictures()[0].row, 1);

    // The look of the page, cell by cell.
    struct Look {
        int row, column;
        int pattern;
        const char* numberFormat;
        int left, top;
    };
    const Look looks[] = {
        {5, 2, kFillGrey0625, "0", kBorderMedium, kBorderThin},  // Out: S, grey dots
        {4, 7, kFillGrey0625, "0", kBorderMedium, kBorderMedium}, // Out heading: U
        {4, 9, kFillSolid, "0.00", kBorderMedium, kBorderMedium}, // spacer heading: W
        {10, 14, kFillSolid, "0.00", kBorderMedium, kBorderThin}, // spacer: V
        {25, 19, kFillSolid, "0.00", kBorderMedium, kBorderThin}, // spacer below the last body row: V
        {10, 0, kFillNone, "0", kBorderMedium, kBorderThin},      // first Jt: O
        {10, 5, kFillNone, "0", kBorderThin, kBorderThin},        // Jt: A
        {10, 6, kFillNone, "0.00", kBorderThin, kBorderThin},     // Length: B
        {4, 0, kFillNone, "0.00", kBorderMedium, kBorderMedium},  // P
        {10, 24, kFillNone, "0.00", kBorderMedium, kBorderNone},  // the right edge: F
    };
    for (const Look& look : looks) {
        SCOPED_TRACE(testing::Message() << look.row << "," << look.column);
        const Worksheet::Cell* cell = ws.CellAt(look.row, look.column);
        ASSERT_TRUE(cell && cell->format);
        EXPECT_EQ(cell->format->FillPattern(), look.pattern);
        EXPECT_EQ(cell->format->NumberFormat(), look.numberFormat);
        EXPECT_EQ(cell->format->BorderLeft(), look.left);
        EXPECT_EQ(cell->format->BorderTop(), look.top);
    }
    EXPECT_EQ(ws.CellAt(10, 14)->format->FillColour(), 23);
}

TEST_F(StringTallyWorkbookTest, FortyFiveJointsFillThreeGroups) {
    const SheetCells cells = Print(List(45, 31.25));
    struct Place {
        int joint, row, column;
    };
    for (const Place& p : {Place{1, 5, 0}, Place{20, 24, 0}, Place{21, 5, 5}, Place{40, 24, 5}, Place{41, 5, 10},
                           Place{45, 9, 10}}) {
        SCOPED_TRACE(p.joint);
        EXPECT_EQ(At(cells, p.row, p.column), std::to_string(p.joint));
        EXPECT_EQ(At(cells, p.row, p.column + 1), "31.25");
        EXPECT_EQ(At(cells, p.row, p.column + 2), std::to_string(45 - p.joint));
        EXPECT_EQ(TallyNumber(At(cells, p.row, p.column + 3)), 31.25 * p.joint);
    }
    EXPECT_EQ(At(cells, 9, 12), "0"); // joint 45's Out
    EXPECT_EQ(At(cells, 10, 10), "");
    EXPECT_EQ(At(cells, 25, 3), "625");
    EXPECT_EQ(At(cells, 25, 13), "156.25");
    EXPECT_EQ(At(cells, 25, 18), "0");
    EXPECT_EQ(At(cells, 25, 23), "0");
    EXPECT_EQ(At(cells, 26, 23), "1406.25");
    EXPECT_EQ(At(cells, 3, 20), "45");
}

TEST_F(StringTallyWorkbookTest, AHundredJointsAddAnEmptySecondPageAndJointHundredAndOneOpensIt) {
    const SheetCells hundred = Print(List(100, 30));
    EXPECT_EQ(At(hundred, 24, 20), "100");
    EXPECT_EQ(At(hundred, 30, 5), "PIPE TALLY");
    EXPECT_EQ(At(hundred, 32, 20), "100"); // "# Joints:" on every page
    EXPECT_EQ(At(hundred, 34, 0), "");
    EXPECT_EQ(At(hundred, 55, 23), "0");
    EXPECT_EQ(form->Sheet().PrintArea().lastRow, 57);
    EXPECT_EQ(form->Sheet().RowPageBreaks(), (std::vector<int>{28, 57}));

    const SheetCells more = Print(List(101, 30));
    EXPECT_EQ(At(more, 34, 0), "101");
    EXPECT_EQ(At(more, 34, 2), "0");
    EXPECT_EQ(At(more, 54, 3), "30"); // first group's total on page 1
    EXPECT_EQ(At(more, 26, 23), "3000");
}

TEST_F(StringTallyWorkbookTest, TheRunningStringFromThePages) {
    sheet.ChangeDetail(TallySheet::Detail::Kb, "30");
    Bha("500");
    FillGrid(sheet.m_innerStringPage.m_grid, Joints(3, "1000", {2}));
    FillGrid(sheet.m_workStringPage.m_grid, Joints(4, "3125"));
    EXPECT_EQ(sheet.BhaLength(), 500);

    struct Case {
        bool work, inner;
        std::vector<double> depths;
    };
    const Case cases[] = {
        {true, false, {561.25, 592.5, 623.75, 655}}, // KB 30 + BHA 500, then the work string
        {false, true, {540, 550}},                   // the excluded inner joint leaves no trace
        {true, true, {540, 550, 581.25, 612.5, 643.75, 675}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.work << c.inner);
        const auto rows = sheet.BuildStringTally(c.work, c.inner);
        ASSERT_EQ(rows.size(), c.depths.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].jointNumber, static_cast<int>(i) + 1);
            EXPECT_EQ(rows[i].jointsBelow, static_cast<int>(rows.size() - i - 1));
            EXPECT_DOUBLE_EQ(rows[i].cumulativeDepth, c.depths[i]);
        }
    }

}

TEST_F(StringTallyWorkbookTest, ABlankInputRowIsNoJointAndTheLastJointStaysOnThePrintout) {
    // Rows 1 to 5 and 7 to 30 hold 3000 (30.00 ft), row 6 has no Input:
    // 29 joints, 29 x 30 = 870.00 ft. KB 30 + BHA 500 = 530: joint 5 ends
    // at 680, joint 6 (row 7) at 710, joint 29 (row 30) at 1,400.
    sheet.ChangeDetail(TallySheet::Detail::Kb, "30");
    Bha("500");
    auto rows = Joints(30, "3000");
    rows[5][1] = "";
    rows[5][2] = "";
    FillGrid(sheet.m_workStringPage.m_grid, rows);
    TallyPipePage& page = sheet.m_workStringPage;
    page.RefreshTally();
    EXPECT_EQ(page.m_grid.TextMatrix(30, TallyPipePage::kCumulativeCol), "870.00"); // the window's total

    const auto list = sheet.BuildStringTally(true, false);
    ASSERT_EQ(list.size(), 29u);
    EXPECT_DOUBLE_EQ(list[4].cumulativeDepth, 680);
    EXPECT_DOUBLE_EQ(list[5].cumulativeDepth, 710);
    EXPECT_DOUBLE_EQ(list[5].length, 30);
    EXPECT_DOUBLE_EQ(list.back().cumulativeDepth, 1400);
    const SheetCells cells = Print(list);
    EXPECT_EQ(At(cells, 3, 20), "29");            // # Joints
    EXPECT_EQ(At(cells, 13, 5), "29");            // joint 29: group 1, ninth row
    EXPECT_EQ(At(cells, 13, 6), "30");
    EXPECT_EQ(At(cells, 13, 8), "1400");
    EXPECT_EQ(At(cells, 25, 3), "600");           // group 0: joints 1 to 20
    EXPECT_EQ(At(cells, 25, 8), "270");           // group 1: joints 21 to 29
    EXPECT_EQ(At(cells, 26, 23), "870");          // page total, as the window's
}

TEST_F(StringTallyWorkbookTest, TheThreeCommandsPrintTheirStrings) {
    FillGrid(sheet.m_innerStringPage.m_grid, Joints(2, "1000"));
    FillGrid(sheet.m_workStringPage.m_grid, Joints(5, "3125"));
    struct Command {
        bool (TallySheet::*print)();
        const char* joints;
    };
    for (const Command& c : {Command{&TallySheet::OnPrintWorkStringTally, "5"},
                             Command{&TallySheet::OnPrintWorkAndInnerStringTally, "7"},
                             Command{&TallySheet::OnPrintInnerStringTally, "2"}}) {
        SCOPED_TRACE(c.joints);
        ASSERT_TRUE((sheet.*c.print)());
        const SheetCells cells = ReadBack("Tally.xlsx");
        EXPECT_EQ(At(cells, 3, 20), c.joints);
    }
    EXPECT_EQ(At(ReadBack("Tally.xlsx"), 5, 1), "10"); // the inner string's joints come first
    EXPECT_EQ(ui.m_openedWithDesktop.size(), 3u);

    sheet.m_strOutputFolder = scratch.File("gone");
    ui.ExpectMessage("Error: Could not save output - make sure current report is closed");
    EXPECT_FALSE(sheet.OnPrintWorkStringTally());
    EXPECT_EQ(ui.m_openedWithDesktop.size(), 3u);
}

// On a desktop with no spreadsheet program nothing opens a printed tally:
// each of the seven Print commands says where its workbook was written.
TEST_F(StringTallyWorkbookTest, EveryTallyPrintNothingOpensSaysWhereItWasWritten) {
    FillGrid(sheet.m_workStringPage.m_grid, Joints(5, "3125"));
    ui.m_desktopOpens = false;
    const struct {
        bool (TallySheet::*print)();
        const char* file;
    } commands[] = {{&TallySheet::OnPrintBha, "BHA.xlsx"},
                    {&TallySheet::OnPrintLinerTally, "Liner Tally.xlsx"},
                    {&TallySheet::OnPrintWorkStringTally, "Tally.xlsx"},
                    {&TallySheet::OnPrintWorkAndInnerStringTally, "Tally.xlsx"},
                    {&TallySheet::OnPrintInnerStringTally, "Tally.xlsx"},
                    {&TallySheet::OnPrintWellSchematic, "Well Schematic.xlsx"},
                    {&TallySheet::OnPrintLinerSchematic, "Liner Schematic.xlsx"}};
    for (const auto& c : commands) {
        SCOPED_TRACE(c.file);
        std::filesystem::remove(scratch.File(c.file));
        ui.ExpectMessage("Report written to " + scratch.File(c.file), IDOK, "Zaveza Dozudavidiz");
        EXPECT_TRUE((sheet.*c.print)());
        EXPECT_TRUE(std::filesystem::is_regular_file(scratch.File(c.file)));
    }
}

} // namespace
