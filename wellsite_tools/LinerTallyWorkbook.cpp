#include "wellsite_tools/LinerTallyWorkbook.h"

#include "base/LocaleFreeNumbers.h"
#include "platform/spreadsheet/FormWorkbook.h"
#include "wellsite_tools/TallyGridRules.h"
#include "wellsite_tools/TallySheet.h"
#include "wellsite_tools/TallyWorkbookStyles.h"

#include <algorithm>

namespace {

// A value as the form prints it to two decimals: the cell holds the rounded number.
double LinerTallyTwoDecimals(double value) {
    return TallyNumber(FormatFixed(value, 2));
}

struct LinerTallyHeaderCell {
    int row, column;
    const char* text; // nullptr: the cell only takes its style
    char style;
};

// The fixed texts and the styles of the header block; the values go in afterwards.
const LinerTallyHeaderCell kLinerTallyHeader[] = {
    {1, 7, "Company:", 'L'}, {1, 8, nullptr, 'L'}, {1, 9, nullptr, 'K'}, {1, 10, nullptr, 'L'},
    {2, 7, "Lease Name:", 'G'}, {2, 9, nullptr, 'J'}, {2, 10, nullptr, 'J'},
    {3, 7, "Well Number:", 'G'}, {3, 9, nullptr, 'J'}, {3, 10, nullptr, 'J'},
    {4, 7, "Date:", 'G'}, {4, 9, nullptr, 'J'}, {4, 10, nullptr, 'J'},
    {5, 7, "Tarnel Rep:", 'G'}, {5, 9, nullptr, 'J'}, {5, 10, nullptr, 'J'},
    {6, 0, "Setting Depth:", 'L'}, {6, 1, nullptr, 'L'}, {6, 2, nullptr, 'L'}, {6, 3, nullptr, 'K'},
    {6, 4, nullptr, 'L'}, {6, 5, nullptr, 'L'}, {6, 6, "MD", 'I'}, {6, 7, "Bottom of Liner (BOL)", 'L'},
    {6, 8, nullptr, 'L'}, {6, 9, nullptr, 'K'}, {6, 10, "MD", 'I'},
    {7, 0, "Pre Expanded Liner Length:", 'G'}, {7, 1, nullptr, 'G'}, {7, 2, nullptr, 'G'}, {7, 3, nullptr, 'J'},
    {7, 6, "MD", 'I'}, {7, 7, "Top of Liner (TOL)", 'G'}, {7, 8, nullptr, 'G'}, {7, 9, nullptr, 'J'},
    {7, 10, "MD", 'H'},
    {8, 0, "Post Expanded Liner Length:", 'G'}, {8, 1, nullptr, 'G'}, {8, 2, nullptr, 'G'}, {8, 3, nullptr, 'J'},
    {8, 4, nullptr, 'G'}, {8, 5, nullptr, 'G'}, {8, 6, "MD", 'I'}, {8, 7, "Total # of Joints", 'G'},
    {8, 8, nullptr, 'G'}, {8, 9, nullptr, 'J'}, {8, 10, "#", 'H'},
};

} // namespace

void WriteLinerTallySheet(FormWorkbook& form, const TallySheet& tally, int lengthUnit, int diameterUnit) {
    const GridModel& grid = tally.m_linerPage.m_grid;
    const int gridRows = grid.Rows();
    // Counted as the page counts them, the last row of a full table included.
    const LinerTallyTotals totals = tally.m_linerPage.Totals();
    const int joints = totals.joints;
    const double preExpanded = totals.length;
    const double postExpanded = totals.expandedLength;
    const int numbered = std::max(joints, kLinerTallyLeastRows);
    const double settingDepth = TallyNumber(tally.m_strSettingDepth);
    const double topOfLiner = tally.m_linerPage.TopOfLiner(settingDepth);

    TallyWorkbookStyles styles(form.Book());
    Worksheet& sheet = form.Sheet();
    for (int r = 0; r <= numbered + 9; ++r)
        for (int c = 0; c <= 10; ++c)
            sheet.SetCellFormat(r, c, styles[c == 0 ? 'A' : 'B']);

    sheet.SetColumnWidth(0, 0, 5);
    sheet.SetColumnWidth(1, 1, 18);
    sheet.SetColumnWidth(2, 2, 10);
    sheet.SetColumnWidth(3, 5, 6.5);
    sheet.SetColumnWidth(6, 6, 10);
    sheet.SetColumnWidth(7, 10, 13);
    sheet.SetRowHeight(0, 30);
    for (int r = 1; r <= 8; ++r)
        sheet.SetRowHeight(r, 15);
    sheet.SetRowHeight(9, 40);
    for (int r = 11; r <= numbered + 10; ++r)
        sheet.SetRowHeight(r, 15);

    sheet.Merge(0, 0, 0, 10);
    sheet.Merge(1, 5, 0, 6);
    for (int r = 1; r <= 5; ++r) {
        sheet.Merge(r, r, 7, 8);
        sheet.Merge(r, r, 9, 10);
    }
    for (int r = 6; r <= 8; ++r) {
        sheet.Merge(r, r, 0, 2);
        sheet.Merge(r, r, 3, 5);
        sheet.Merge(r, r, 7, 8);
    }

    sheet.PlacePicture(1, 0, form.Logo(), 1.0, 2, 2, PicturePosition::Absolute);
    for (int r = 1; r <= 5; ++r)
        sheet.SetCellFormat(r, 0, styles['M']);

    for (int r = 0; r <= numbered + 9; ++r) {
        sheet.SetCellFormat(r, 11, styles['F']);
        if (r >= 10)
            sheet.WriteNumber(r, 0, r - 9, styles['D']);
    }

    sheet.WriteText(0, 0, "LINER TALLY", styles['T']);
    for (int c = 0; c <= 10; ++c) {
        sheet.SetCellFormat(0, c, styles['T']);
        sheet.SetCellFormat(numbered + 10, c, styles['C']);
    }

    for (const LinerTallyHeaderCell& cell : kLinerTallyHeader) {
        sheet.SetCellFormat(cell.row, cell.column, styles[cell.style]);
        if (cell.text)
            sheet.WriteTextKeepingFormat(cell.row, cell.column, cell.text);
    }
    const std::string* details[] = {&tally.m_strCompany, &tally.m_strLeaseName, &tally.m_strWellNumber,
                                    &tally.m_strDate, &tally.m_strRep};
    for (int r = 1; r <= 5; ++r)
        sheet.WriteTextKeepingFormat(r, 9, *details[r - 1]);
    sheet.WriteNumberKeepingFormat(6, 3, LinerTallyTwoDecimals(settingDepth));
    sheet.WriteNumberKeepingFormat(6, 9, LinerTallyTwoDecimals(settingDepth));
    sheet.WriteNumberKeepingFormat(7, 3, LinerTallyTwoDecimals(preExpanded));
    sheet.WriteNumberKeepingFormat(7, 9, topOfLiner);
    sheet.WriteNumberKeepingFormat(8, 3, postExpanded);
    sheet.WriteNumberKeepingFormat(8, 9, joints);

    const std::string length = TallyPrintLengthLabel(lengthUnit);
    const std::string diameter = TallyPrintDiameterLabel(diameterUnit);
    const std::string headings[] = {"#",
                                    "Joint",
                                    "PO#",
                                    "SN#",
                                    "OD" + diameter,
                                    "ID" + diameter,
                                    "Length " + length,
                                    "Length After Expansion " + length,
                                    "Connection Depth " + length,
                                    "Seal Depth [TOP] " + length,
                                    "Seal Depth [BOTTOM] " + length};
    for (int c = 0; c <= 10; ++c)
        sheet.WriteText(9, c, headings[c], styles['M']);

    for (int g = 1; g < gridRows; ++g) {
        const int r = g + 9;
        if (!grid.TextMatrix(g, TallyLinerPage::kJointCol).empty()) {
            // The Joint column prints the type's index as the page stores it.
            for (int c = 1; c <= 3; ++c)
                sheet.WriteTextKeepingFormat(r, c, grid.TextMatrix(g, c));
            for (int c = TallyLinerPage::kOdCol; c <= TallyLinerPage::kConnectionDepthCol; ++c)
                sheet.WriteNumberKeepingFormat(r, c, LinerTallyTwoDecimals(TallyNumber(grid.TextMatrix(g, c))));
        }
        const std::string& sealTop = grid.TextMatrix(g, TallyLinerPage::kSealTopCol);
        const std::string& sealBottom = grid.TextMatrix(g, TallyLinerPage::kSealBottomCol);
        if (!sealTop.empty())
            sheet.WriteNumberKeepingFormat(r, 9, TallyNumber(sealTop));
        if (!sealBottom.empty())
            sheet.WriteNumberKeepingFormat(r, 10, TallyNumber(sealBottom));
    }

    // The bottom depth falls just below the last row: the grid's empty entry
    // row, or the row after a full table's last joint.
    const bool entryRow = grid.TextMatrix(gridRows - 1, TallyLinerPage::kJointCol).empty();
    const int bottomRow = (entryRow ? gridRows - 1 : gridRows) + 9;
    sheet.WriteText(bottomRow, 7, "Bottom Depth", styles['E']);
    sheet.WriteNumber(bottomRow, 8, settingDepth, styles['E']);

    sheet.SetPrintArea(0, numbered + 12, 0, 10);
    sheet.FitToPages(1, 0);
}
