// "Liner Tally.xlsx": the liner tally page printed as a form, checked in the
// sheet as built (formats, merges, picture, page set-up) and as read back
// from the saved file (values).

#include "platform/spreadsheet/CellFormat.h"
#include "platform/spreadsheet/ExcelPalette.h"
#include "tests/wellsite_tools/TallyWorkbookFixture.h"
#include "wellsite_tools/LinerTallyWorkbook.h"
#include "platform/grid/GridKeys.h"
#include "platform/ui/UserInterface.h"
#include "wellsite_tools/TallyGridRules.h"

#include <string>
#include <vector>

namespace {

class LinerTallyWorkbookTest : public TallyWorkbookFixture {
protected:
    // A liner joint of the page: type index, PO, SN, OD, ID, Length, Length
    // After Expansion, Connection Depth, Box to Seal, Seal Length, seal top
    // and bottom.
    static std::vector<std::string> Joint(const std::string& type, const std::string& length,
                                          const std::string& expanded, const std::string& sealTop = "",
                                          const std::string& sealBottom = "") {
        return {type, "PO-1", "SN-7", "5.5", "4.892", length, expanded, "9000", "", "", sealTop, sealBottom};
    }

    SheetCells Print(int lengthUnit = 1, int diameterUnit = 1) {
        FormWorkbook form(kLinerTallySheetName, doc.m_strLogoFile);
        WriteLinerTallySheet(form, sheet, lengthUnit, diameterUnit);
        return SaveAndRead(form, kLinerTallyFileName);
    }
};

TEST_F(LinerTallyWorkbookTest, AnEmptyPagePrintsThirtyNumberedRowsAndTheBottomDepthOnRowTen) {
    FillGrid(sheet.m_linerPage.m_grid, {});
    FormWorkbook form(kLinerTallySheetName, doc.m_strLogoFile);
    WriteLinerTallySheet(form, sheet, 1, 1);
    const Worksheet& ws = form.Sheet();

    // Yellow bottom depth on the grid's blank row, directly under the headings.
    const Worksheet::Cell* bottom = ws.CellAt(10, 7);
    ASSERT_NE(bottom, nullptr);
    EXPECT_EQ(bottom->text, "Bottom Depth");
    EXPECT_EQ(bottom->format->FillPattern(), kFillSolid);
    EXPECT_EQ(bottom->format->FillColour(), kPaletteYellow);
    EXPECT_EQ(bottom->format->BorderTop(), kBorderMedium);
    EXPECT_EQ(ws.CellAt(10, 8)->format, bottom->format);
    // Thirty numbered rows in bold with whole numbers, the bottom edge under them.
    EXPECT_EQ(ws.CellAt(39, 0)->number, 30);
    EXPECT_EQ(ws.CellAt(39, 0)->format->NumberFormat(), "0");
    EXPECT_TRUE(ws.CellAt(39, 0)->format->Font()->Bold());
    EXPECT_EQ(ws.CellAt(40, 5)->format->BorderTop(), kBorderMedium);
    EXPECT_EQ(ws.CellAt(40, 5)->format->BorderLeft(), kBorderNone);
    EXPECT_EQ(ws.CellAt(39, 11)->format->BorderLeft(), kBorderMedium); // the right edge
    EXPECT_EQ(ws.CellAt(20, 4)->format->NumberFormat(), "0.00");
    EXPECT_EQ(ws.CellAt(20, 4)->format->BorderBottom(), kBorderThin);
    // Page set-up: portrait A4, 0.25 in sides, one page wide, rows 0 to 42.
    EXPECT_EQ(ws.Name(), "Liner Tally");
    EXPECT_FALSE(ws.Landscape());
    EXPECT_EQ(ws.Paper(), 9);
    EXPECT_EQ(ws.LeftMargin(), 0.25);
    EXPECT_EQ(ws.RightMargin(), 0.25);
    ASSERT_TRUE(ws.HasPrintArea());
    EXPECT_EQ(ws.PrintArea().lastRow, 42);
    EXPECT_EQ(ws.PrintArea().lastColumn, 10);
    EXPECT_TRUE(ws.HasFitToPages());
    EXPECT_EQ(ws.FitWide(), 1);
    EXPECT_EQ(ws.FitTall(), 0);
    // The logo, absolute, in the merged block of rows 1 to 5.
    ASSERT_EQ(ws.Pictures().size(), 1u);
    EXPECT_EQ(ws.Pictures()[0].pictureId, form.Logo());
    EXPECT_GE(form.Logo(), 0);
    EXPECT_EQ(ws.Pictures()[0].row, 1);
    EXPECT_EQ(ws.Pictures()[0].xOffset, 2);
    EXPECT_EQ(ws.Pictures()[0].position, PicturePosition::Absolute);
    const auto& merged = ws.MergedRanges();
    auto hasMerge = [&](int r0, int r1, int c0, int c1) {
        for (const auto& m : merged)
            if (m.firstRow == r0 && m.lastRow == r1 && m.firstColumn == c0 && m.lastColumn == c1)
                return true;
        return false;
    };
    EXPECT_TRUE(hasMerge(0, 0, 0, 10));
    EXPECT_TRUE(hasMerge(1, 5, 0, 6));
    EXPECT_TRUE(hasMerge(5, 5, 9, 10));
    EXPECT_TRUE(hasMerge(8, 8, 7, 8));
    EXPECT_EQ(merged.size(), 1u + 1u + 10u + 9u);

    const SheetCells cells = SaveAndRead(form, kLinerTallyFileName);
    EXPECT_EQ(At(cells, 0, 0), "LINER TALLY");
    EXPECT_EQ(At(cells, 10, 0), "1");
    EXPECT_EQ(At(cells, 39, 0), "30");
    EXPECT_EQ(At(cells, 40, 0), "");
    EXPECT_EQ(At(cells, 10, 8), "10000");
    EXPECT_EQ(At(cells, 6, 3), "10000");
    EXPECT_EQ(At(cells, 6, 9), "10000");
    EXPECT_EQ(At(cells, 7, 9), "10000"); // TOL = SD with nothing expanded
    EXPECT_EQ(At(cells, 8, 9), "0");
    EXPECT_EQ(At(cells, 5, 7), "Tarnel Rep:");
    EXPECT_EQ(At(cells, 9, 6), "Length [ft]");
    EXPECT_EQ(At(cells, 9, 4), "OD[in]");
}

TEST_F(LinerTallyWorkbookTest, FortyJointsFillTheTableAndTheLengthsAddUp) {
    std::vector<std::vector<std::string>> joints;
    joints.push_back(Joint("0", "12.3456", "12.3456")); // the first joint type: an anchor, no shrinkage
    for (int i = 1; i < 40; ++i)
        joints.push_back(Joint("12", "30", "29.7"));
    FillGrid(sheet.m_linerPage.m_grid, joints);
    sheet.m_strCompany = "Acme Drilling";
    sheet.m_strRep = "J. Smith";
    const SheetCells cells = Print();

    EXPECT_EQ(At(cells, 10, 0), "1");
    EXPECT_EQ(At(cells, 49, 0), "40");
    EXPECT_EQ(At(cells, 50, 0), ""); // the bottom edge, not numbered
    EXPECT_EQ(At(cells, 50, 7), "Bottom Depth");
    EXPECT_EQ(At(cells, 1, 9), "Acme Drilling");
    EXPECT_EQ(At(cells, 5, 9), "J. Smith");
    // The Joint column shows the type's index as the page stores it, as text.
    EXPECT_EQ(At(cells, 10, 1), "0");
    EXPECT_FALSE(IsNumber(cells, 10, 1));
    EXPECT_EQ(At(cells, 11, 1), "12");
    EXPECT_EQ(At(cells, 10, 2), "PO-1");
    // Joint values as numbers to two decimals.
    EXPECT_EQ(At(cells, 10, 6), "12.35");
    EXPECT_EQ(At(cells, 10, 5), "4.89");
    EXPECT_TRUE(IsNumber(cells, 10, 8));
    // Pre-expanded 39 x 30 + 12.3456 = 1182.3456 shown rounded; post-expanded
    // 39 x 29.7 + 12.3456 = 1170.6456 as it is; the set liner's top, its
    // shoe at the setting depth, 10000 - 1170.6456 = 8829.3544.
    EXPECT_EQ(TallyNumber(At(cells, 7, 3)), 1182.35);
    EXPECT_NEAR(TallyNumber(At(cells, 8, 3)), 1170.6456, 1e-9);
    EXPECT_NEAR(TallyNumber(At(cells, 7, 9)), 8829.3544, 1e-9);
    EXPECT_EQ(At(cells, 8, 9), "40");
    EXPECT_EQ(ui.m_openedWithDesktop.size(), 1u);
}

TEST_F(LinerTallyWorkbookTest, ALongLinerPastedWholePrintsEveryJoint) {
    // 146 copied joints of 12.00 (a liner of 1,752 before expansion): all
    // are pasted and printed. Setting depth 4150, shrinkage 1 %:
    // 146 x 12 = 1,752.00 before expansion, 146 x 11.88 = 1,734.48 after;
    // joint 1's top connection as run at 4,150 - 1,752 = 2,398.00, the
    // liner's top once expanded at 4,150 - 1,734.48 = 2,415.52; joint 146's
    // top connection at 4,150 - 12 = 4,138.
    doc.m_engineeringPage.m_strTndCalcDepth = "4150";
    sheet.m_strSettingDepth = "4150";
    std::string copied;
    for (int i = 1; i <= 146; ++i)
        copied += "12\tPO-1\tSN-" + std::to_string(i) + "\t5.5\t4.892\t12\r\n";
    ui.SetClipboardText(copied);
    TallyLinerPage& page = sheet.m_linerPage;
    page.m_grid.Select(1, 1);
    EXPECT_TRUE(page.HandleGridKey(kGridCharPaste)); // no message: nothing left out
    ASSERT_EQ(page.m_grid.Rows(), 148) << "146 joints, the entry row below them";
    EXPECT_EQ(page.m_grid.TextMatrix(146, 0), "146");
    EXPECT_EQ(page.m_grid.TextMatrix(146, 3), "SN-146");
    EXPECT_EQ(page.m_grid.TextMatrix(146, TallyLinerPage::kExpandedLengthCol), "11.88");
    EXPECT_EQ(page.m_grid.TextMatrix(146, TallyLinerPage::kConnectionDepthCol), "4138.00");
    EXPECT_EQ(page.m_grid.TextMatrix(1, TallyLinerPage::kConnectionDepthCol), "2398.00");

    const SheetCells cells = Print();
    EXPECT_EQ(At(cells, 8, 9), "146");
    EXPECT_EQ(TallyNumber(At(cells, 7, 3)), 1752);
    EXPECT_NEAR(TallyNumber(At(cells, 8, 3)), 1734.48, 1e-9);
    EXPECT_NEAR(TallyNumber(At(cells, 7, 9)), 2415.52, 1e-9);
    EXPECT_EQ(At(cells, 10, 0), "1");
    EXPECT_EQ(At(cells, 10, 8), "2398");
    EXPECT_EQ(At(cells, 155, 0), "146");
    EXPECT_EQ(At(cells, 155, 3), "SN-146");
    EXPECT_EQ(At(cells, 155, 8), "4138"); // joint 146's top connection
    EXPECT_EQ(At(cells, 156, 7), "Bottom Depth");
}

TEST_F(LinerTallyWorkbookTest, APasteBeyondTheLongestTallySaysWhatItLeftOut) {
    std::string copied;
    for (int i = 1; i <= kTallyMaxLastRow + 5; ++i)
        copied += "12\tPO-1\tSN-" + std::to_string(i) + "\t5.5\t4.892\t12\r\n";
    ui.SetClipboardText(copied);
    TallyLinerPage& page = sheet.m_linerPage;
    page.m_grid.Select(1, 1);
    ui.ExpectMessage("Warning: a tally holds 1000 joints: 5 of the 1005 copied rows were not pasted (copied rows 1001 "
                     "to 1005).",
                     IDOK, "Zaveza Dozudavidiz");
    EXPECT_TRUE(page.HandleGridKey(kGridCharPaste));
    ASSERT_EQ(page.m_grid.Rows(), kTallyMaxLastRow + 1);
    EXPECT_EQ(page.m_grid.TextMatrix(kTallyMaxLastRow, 3), "SN-1000");
}

TEST_F(LinerTallyWorkbookTest, PrintAreaAndBottomEdgeFollowTheJointCount) {
    FillGrid(sheet.m_linerPage.m_grid, std::vector<std::vector<std::string>>(40, Joint("12", "30", "29.7")));
    FormWorkbook form(kLinerTallySheetName, doc.m_strLogoFile);
    WriteLinerTallySheet(form, sheet, 1, 1);
    const Worksheet& ws = form.Sheet();
    EXPECT_EQ(ws.PrintArea().lastRow, 52);
    EXPECT_EQ(ws.CellAt(50, 3)->format->BorderTop(), kBorderMedium);
    EXPECT_EQ(ws.CellAt(49, 0)->number, 40);
    EXPECT_EQ(ws.CellAt(49, 3)->format->BorderBottom(), kBorderThin); // the joint rows keep their thin box
}

TEST_F(LinerTallyWorkbookTest, HeadingsNameTheUnitsAndValuesStayAsTyped) {
    FillGrid(sheet.m_linerPage.m_grid, {Joint("12", "9.144", "9.0")});
    const SheetCells cells = Print(2, 2);
    const std::vector<std::string> headings = {"#",
                                               "Joint",
                                               "PO#",
                                               "SN#",
                                               "OD[mm]",
                                               "ID[mm]",
                                               "Length [Usft]",
                                               "Length After Expansion [Usft]",
                                               "Connection Depth [Usft]",
                                               "Seal Depth [TOP] [Usft]",
                                               "Seal Depth [BOTTOM] [Usft]"};
    for (int c = 0; c < 11; ++c)
        EXPECT_EQ(At(cells, 9, c), headings[static_cast<size_t>(c)]) << c;
    EXPECT_EQ(At(cells, 10, 4), "5.5");
    EXPECT_EQ(At(cells, 10, 6), "9.14");

    const SheetCells metres = Print(3, 1);
    EXPECT_EQ(At(metres, 9, 6), "Length [m]");
    EXPECT_EQ(At(metres, 9, 4), "OD[in]");
}

TEST_F(LinerTallyWorkbookTest, ARowWithSealDepthsButNoJointWritesOnlyTheSealColumns) {
    std::vector<std::string> sealOnly(12);
    sealOnly[10] = "9981";
    sealOnly[11] = "9991.5";
    sealOnly[1] = "PO-9"; // not printed without a joint
    FillGrid(sheet.m_linerPage.m_grid, {Joint("1", "20", "20", "9950", "9960"), sealOnly, Joint("12", "x", "")});
    const SheetCells cells = Print();
    EXPECT_EQ(At(cells, 10, 9), "9950");
    EXPECT_EQ(At(cells, 10, 10), "9960");
    for (int c = 1; c <= 8; ++c)
        EXPECT_EQ(At(cells, 11, c), "") << c;
    EXPECT_EQ(At(cells, 11, 0), "2"); // numbered all the same
    EXPECT_EQ(At(cells, 11, 9), "9981");
    EXPECT_EQ(At(cells, 11, 10), "9991.5");
    // A cell that is no number reads 0.
    EXPECT_EQ(At(cells, 12, 6), "0");
    EXPECT_EQ(At(cells, 8, 9), "2"); // joints counted: the seal-only row is none
    EXPECT_EQ(At(cells, 13, 7), "Bottom Depth");
}

TEST_F(LinerTallyWorkbookTest, TheCommandSavesInTheTemporaryFolderOrSaysToCloseTheReport) {
    FillGrid(sheet.m_linerPage.m_grid, {Joint("12", "30", "29.7")});
    ASSERT_TRUE(sheet.OnPrintLinerTally());
    EXPECT_EQ(ui.m_openedWithDesktop, std::vector<std::string>{scratch.File("Liner Tally.xlsx")});
    EXPECT_EQ(At(ReadBack("Liner Tally.xlsx"), 10, 1), "12");

    sheet.m_strOutputFolder = scratch.File("gone");
    ui.ExpectMessage("Error: Could not save output - make sure current report is closed", IDOK,
                     "Zaveza Dozudavidiz");
    EXPECT_FALSE(sheet.OnPrintLinerTally());
    EXPECT_EQ(ui.m_openedWithDesktop.size(), 1u);
}

} // namespace
