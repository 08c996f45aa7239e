#include "wellsite_tools/TallyBhaWorkbook.h"

#include "platform/spreadsheet/FormWorkbook.h"
#include "wellsite_tools/TallyGridRules.h"
#include "wellsite_tools/TallySheet.h"
#include "wellsite_tools/TallyWorkbookStyles.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// One type's picture in the workbook and its width in pixels (0 when unread).
struct TallyBhaPicture {
    int id = -1;
    int width = 0;
};

// The lengths down to the first No Go, Cone and Valve, each on the sheet row
// it is printed on.
struct TallyBhaMarker {
    const char* key;
    const char* label;
    int labelColumn, valueColumn;
    int row = -1; // -1: not in the BHA
    double length = 0.0;
};

std::string WithoutSpaces(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return text;
}

// The index of the first type whose name, spaces left out, holds `type`
// without its spaces; -1 when none does (or the type is only spaces).
int TallyBhaPictureIndex(const std::string& type, const std::vector<std::string>& types) {
    const std::string key = WithoutSpaces(type);
    if (key.empty())
        return -1;
    for (size_t i = 0; i < types.size(); ++i)
        if (WithoutSpaces(types[i]).find(key) != std::string::npos)
            return static_cast<int>(i);
    return -1;
}

// The type name a cell stands for; a number that indexes no type prints as it stands.
std::string TallyBhaPrintedName(const std::string& cell) {
    const std::string name = TallyBhaPage::ComponentName(cell);
    return name.empty() ? cell : name;
}

// A number column: the value when it is above 0, otherwise the cell's text
// as it stands (zeros, blanks and words print as typed).
void WriteTallyBhaValue(Worksheet& sheet, int row, int column, const std::string& cell) {
    const double value = TallyNumber(cell);
    if (value > 0.0)
        sheet.WriteNumberKeepingFormat(row, column, value);
    else
        sheet.WriteTextKeepingFormat(row, column, cell);
}

} // namespace

void WriteTallyBhaSheet(FormWorkbook& form, const TallySheet& tally, const std::string& imagesFolder,
                        int lengthUnit, int diameterUnit, int weightUnit) {
    const GridModel& grid = tally.m_bhaPage.m_grid;
    const int gridRows = grid.Rows();
    const int totalCol = tally.m_bhaPage.m_nTotalLengthCol;
    const std::vector<std::string>& types = TallyBhaPage::ComponentTypes();

    std::vector<TallyBhaPicture> pictures(types.size());
    for (size_t i = 0; i < types.size(); ++i) {
        const std::string path = imagesFolder + std::to_string(i + 1) + ".bmp";
        pictures[i].id = form.Book().AddPicture(path);
        int height = 0;
        form.Book().PictureSize(pictures[i].id, pictures[i].width, height);
    }

    // The markers take rows 4, 5 and 6 in the order they come down the BHA.
    TallyBhaMarker markers[] = {{"No Go", "Length to No Go:", 5, 7},
                                {"Cone", "Length to Cone:", 0, 3},
                                {"Valve", "Length to Valve:", 0, 3}};
    int found = 0;
    for (int g = 1; g < gridRows; ++g) {
        const std::string name = TallyBhaPage::ComponentName(grid.TextMatrix(g, TallyBhaPage::kComponentTypeCol));
        for (TallyBhaMarker& marker : markers) {
            if (marker.row >= 0 || name.find(marker.key) == std::string::npos)
                continue;
            // The length down to the top of the marker: the total of the rows above it.
            marker.length = TallyNumber(grid.TextMatrix(g == 1 ? 1 : g - 1, totalCol));
            marker.row = 4 + found++;
        }
    }
    const int heading = found + 4;
    const int tableRows = gridRows >= 19 ? gridRows + 5 : kTallyBhaLeastTableRows;

    TallyWorkbookStyles styles(form.Book(), TallyForm::Bha);
    Worksheet& sheet = form.Sheet();
    for (int r = 0; r < tableRows; ++r)
        for (int c = 0; c <= 11; ++c)
            sheet.SetCellFormat(r, c, styles['X']);

    sheet.SetColumnWidth(0, 0, 9);
    sheet.SetColumnWidth(1, 1, 4);
    sheet.SetColumnWidth(2, 4, 15);
    sheet.SetColumnWidth(5, 5, 8.5);
    sheet.SetColumnWidth(6, 10, 6.5);
    sheet.SetColumnWidth(11, 11, 10);
    sheet.SetRowHeight(0, 80);
    for (int r = 1; r < heading; ++r)
        sheet.SetRowHeight(r, 20);
    sheet.SetRowHeight(heading, 60);
    for (int r = heading + 1; r < tableRows; ++r)
        sheet.SetRowHeight(r, 65);

    sheet.PlacePicture(0, 0, form.Logo(), 1.0, 2, 2, PicturePosition::Absolute);

    for (int r = 1; r < heading; ++r) {
        sheet.Merge(r, r, 0, 2);
        sheet.Merge(r, r, 3, 4);
        sheet.Merge(r, r, 5, 6);
        sheet.Merge(r, r, 7, 11);
        for (int c : {0, 3, 5, 7})
            sheet.SetCellFormat(r, c, styles['G']);
    }
    sheet.Merge(0, 0, 0, 3);
    sheet.Merge(0, 0, 4, 11);

    for (int r = heading + 1; r < tableRows; ++r)
        sheet.WriteNumber(r, 1, r - heading, styles['H']);

    sheet.WriteText(0, 4, "BOTTOM HOLE ASSEMBLY", styles['T']);
    sheet.WriteText(1, 0, "Representitve:", styles['L']);
    sheet.WriteText(1, 3, tally.m_strRep, styles['K']);
    sheet.WriteText(1, 5, "Company:", styles['L']);
    sheet.WriteText(1, 7, tally.m_strCompany, styles['K']);
    sheet.WriteText(2, 0, "Date:", styles['G']);
    sheet.WriteText(2, 3, tally.m_strDate, styles['J']);
    sheet.WriteText(2, 5, "Lease Name:", styles['G']);
    sheet.WriteText(2, 7, tally.m_strLeaseName, styles['J']);
    sheet.WriteText(3, 0, "Total BHA Length:", styles['G']);
    sheet.WriteText(3, 3, "", styles['J']);
    sheet.WriteText(3, 5, "Well Number:", styles['G']);
    sheet.WriteText(3, 7, tally.m_strWellNumber, styles['J']);
    for (const TallyBhaMarker& marker : markers) {
        if (marker.row < 0)
            continue;
        sheet.WriteText(marker.row, marker.labelColumn, marker.label, styles['G']);
        sheet.WriteNumber(marker.row, marker.valueColumn, marker.length, styles['J']);
    }

    const std::string length = TallyPrintLengthLabel(lengthUnit);
    const std::string diameter = TallyPrintDiameterLabel(diameterUnit);
    const std::string headings[] = {"Proposed BHA",
                                    "#",
                                    "Description",
                                    "Connection Up",
                                    "Connection Down",
                                    "Torque " + TallyPrintTorqueLabel(weightUnit),
                                    "OD " + diameter,
                                    "ID " + diameter,
                                    "Fish Neck OD " + diameter,
                                    "Fish Neck Length " + length,
                                    "Length " + length,
                                    "Total Length " + length};
    for (int c = 0; c <= 11; ++c)
        sheet.WriteText(heading, c, headings[c], styles['M']);

    double totalLength = 0.0;
    for (int g = 1; g < gridRows; ++g) {
        const int r = g + heading;
        const std::string& type = grid.TextMatrix(g, TallyBhaPage::kComponentTypeCol);
        const std::string& description = grid.TextMatrix(g, TallyBhaPage::kDescriptionCol);
        sheet.WriteTextKeepingFormat(r, 2, TallyBhaPrintedName(description.empty() ? type : description));
        sheet.WriteTextKeepingFormat(r, 3, grid.TextMatrix(g, TallyBhaPage::kConnectionUpCol));
        sheet.WriteTextKeepingFormat(r, 4, grid.TextMatrix(g, TallyBhaPage::kConnectionDnCol));
        for (int c = TallyBhaPage::kTorqueCol; c <= totalCol; ++c)
            WriteTallyBhaValue(sheet, r, c, grid.TextMatrix(g, c));
        const std::string& total = grid.TextMatrix(g, totalCol);
        if (!total.empty())
            totalLength = TallyNumber(total);
        if (type.empty())
            continue;
        const int index = TallyBhaPictureIndex(TallyBhaPrintedName(type), types);
        if (index < 0)
            continue;
        // Centred in the 68-pixel first column.
        const TallyBhaPicture& picture = pictures[static_cast<size_t>(index)];
        const int xOffset = static_cast<int>(33.9975 - std::abs(picture.width) / 2.0);
        sheet.PlacePicture(r, 0, picture.id, 1.0, xOffset, 1, PicturePosition::MoveOnly);
    }
    sheet.WriteNumber(3, 3, totalLength, styles['J']);

    for (int c = 0; c <= 11; ++c) {
        sheet.SetCellFormat(0, c, styles['T']);
        sheet.SetCellFormat(tableRows, c, styles['C']);
    }
    for (int r = 0; r < tableRows; ++r) {
        sheet.SetCellFormat(r, 12, styles['F']);
        if (r > heading)
            sheet.SetCellFormat(r, 0, styles['Y']);
    }

    sheet.SetPrintArea(0, tableRows + heading + 2, 0, 12);
    sheet.FitToPages(1, 0);
}
