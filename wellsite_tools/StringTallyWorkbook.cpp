#include "wellsite_tools/StringTallyWorkbook.h"

#include "platform/spreadsheet/FormWorkbook.h"
#include "wellsite_tools/TallyGridRules.h"
#include "wellsite_tools/TallySheet.h"
#include "wellsite_tools/TallyWorkbookStyles.h"

#include <algorithm>

namespace {

constexpr int kStringTallyGroups = 5;
constexpr int kStringTallyGroupRows = 20;
constexpr int kStringTallyLastColumn = 23;

bool StringTallyIn(int column, std::initializer_list<int> columns) {
    return std::find(columns.begin(), columns.end(), column) != columns.end();
}

// The styles of one page, in the order each later one is drawn over the earlier.
void StringTallyPageStyles(Worksheet& sheet, const TallyWorkbookStyles& styles, int b) {
    for (int r = b; r <= b + 26; ++r)
        sheet.SetRowHeight(r, 15);
    sheet.SetRowHeight(b + 1, 70);
    for (int r = b + 2; r <= b + 4; ++r)
        sheet.SetRowHeight(r, 20);
    for (int r = b + 1; r <= b + 26; ++r)
        for (int c = 0; c <= kStringTallyLastColumn; ++c)
            sheet.SetCellFormat(r, c, styles['B']);

    sheet.Merge(b + 1, b + 1, 0, 4);
    sheet.Merge(b + 1, b + 1, 5, 23);
    for (int r : {b + 2, b + 3})
        for (auto [first, last] : {std::pair{0, 2}, {3, 9}, {10, 11}, {12, 17}, {18, 19}, {20, 23}})
            sheet.Merge(r, r, first, last);
    for (auto [first, last] : {std::pair{0, 2}, {5, 7}, {10, 12}, {15, 17}, {20, 22}})
        sheet.Merge(b + 25, b + 25, first, last);
    sheet.Merge(b + 26, b + 26, 0, 19);
    sheet.Merge(b + 26, b + 26, 20, 22);

    for (int c = 0; c <= kStringTallyLastColumn; ++c) {
        sheet.SetCellFormat(b + 1, c, styles['M']);
        const bool label = StringTallyIn(c, {0, 1, 2, 10, 11, 18});
        sheet.SetCellFormat(b + 2, c, styles[label ? 'I' : 'K']);
        sheet.SetCellFormat(b + 3, c, styles[label ? 'H' : 'J']);
        char heading = 'Q';
        if (c % 5 == 0)
            heading = 'P';
        else if (c % 5 == 3)
            heading = 'R';
        else if (c % 5 == 4)
            heading = 'W';
        if (c % 5 == 2)
            heading = 'U';
        sheet.SetCellFormat(b + 4, c, styles[heading]);
        sheet.SetCellFormat(b + 25, c, styles['M']);
        sheet.SetCellFormat(b + 26, c, styles['M']);
    }
    for (int r = b + 1; r <= b + 24; ++r)
        sheet.SetCellFormat(r, 24, styles['F']);
    for (int r = b + 5; r <= b + 24; ++r) {
        for (int spacer : {4, 9, 14, 19}) {
            sheet.SetCellFormat(r, spacer, styles['V']);
            sheet.SetCellFormat(r + 1, spacer, styles['V']);
        }
        for (int g = 0; g < kStringTallyGroups; ++g) {
            sheet.SetCellFormat(r, 5 * g + 2, styles['S']);
            sheet.SetCellFormat(r, 5 * g, styles['A']);
        }
        sheet.SetCellFormat(r, 0, styles['O']);
    }
}

} // namespace

void WriteStringTallySheet(FormWorkbook& form, const std::vector<StringTallyRow>& rows, const TallySheet& tally) {
    TallyWorkbookStyles styles(form.Book());
    Worksheet& sheet = form.Sheet();
    for (int g = 0; g <= 5; ++g) {
        sheet.SetColumnWidth(5 * g, 5 * g, 5);
        sheet.SetColumnWidth(5 * g + 1, 5 * g + 1, 8);
        sheet.SetColumnWidth(5 * g + 2, 5 * g + 2, 5);
        sheet.SetColumnWidth(5 * g + 3, 5 * g + 3, 11);
    }
    for (int spacer : {4, 9, 14, 19})
        sheet.SetColumnWidth(spacer, spacer, 1);

    const int size = static_cast<int>(rows.size());
    const double bhaLength = tally.BhaLength();
    const double correctedKb = TallyNumber(tally.m_strCorrectedKb);
    const int lastPage = size / kStringTallyJointsPerPage;
    int k = 1;
    int b = 0;
    for (int page = 0; page <= lastPage; ++page) {
        b = kStringTallyPageRows * page;
        StringTallyPageStyles(sheet, styles, b);
        sheet.PlacePicture(b + 1, 0, form.Logo(), 1.0, 2, 2, PicturePosition::Absolute);
        sheet.WriteText(b + 1, 5, "PIPE TALLY", styles['T']);

        sheet.WriteText(b + 2, 0, "Company:", styles['L']);
        sheet.WriteText(b + 2, 3, tally.m_strCompany, styles['K']);
        sheet.WriteText(b + 2, 10, "Lease Name:", styles['L']);
        sheet.WriteText(b + 2, 12, tally.m_strLeaseName, styles['K']);
        sheet.WriteText(b + 2, 18, "Well Number:", styles['L']);
        sheet.WriteText(b + 2, 20, tally.m_strWellNumber, styles['K']);
        sheet.WriteText(b + 3, 0, "BHA Length:", styles['G']);
        sheet.WriteNumber(b + 3, 3, bhaLength, styles['J']);
        sheet.WriteText(b + 3, 10, "KB:", styles['G']);
        sheet.WriteNumber(b + 3, 12, correctedKb, styles['J']);
        sheet.WriteText(b + 3, 18, "# Joints:", styles['G']);
        sheet.WriteNumber(b + 3, 20, size, styles['J']);

        for (int g = 0; g < kStringTallyGroups; ++g) {
            const char* headings[] = {"Jt", "Length", "Out", "Run Total"};
            for (int i = 0; i < 4; ++i)
                sheet.WriteTextKeepingFormat(b + 4, 5 * g + i, headings[i]);
            sheet.WriteTextKeepingFormat(b + 25, 5 * g, "Total");
        }
        sheet.WriteTextKeepingFormat(b + 26, 20, "Page Total");

        double pageTotal = 0.0;
        for (int g = 0; g < kStringTallyGroups; ++g) {
            double groupTotal = 0.0;
            for (int r = b + 5; r < b + 5 + kStringTallyGroupRows && k <= size; ++r, ++k) {
                const StringTallyRow& joint = rows[static_cast<size_t>(k - 1)];
                sheet.WriteNumberKeepingFormat(r, 5 * g, joint.jointNumber);
                sheet.WriteNumberKeepingFormat(r, 5 * g + 1, joint.length);
                sheet.WriteNumberKeepingFormat(r, 5 * g + 2, size - k);
                sheet.WriteNumberKeepingFormat(r, 5 * g + 3, joint.cumulativeDepth);
                groupTotal += joint.length;
            }
            sheet.WriteNumberKeepingFormat(b + 25, 5 * g + 3, groupTotal);
            pageTotal += groupTotal;
        }
        sheet.WriteNumberKeepingFormat(b + 26, 23, pageTotal);

        sheet.SetColumnPageBreak(25);
        sheet.SetRowPageBreak(b + 28);
    }
    sheet.SetPrintArea(0, b + 28, 0, 25);
    sheet.SetPrintZoom(80);
    // At 80 % the form's 26 columns run over the width of a landscape A4
    // page, cutting the job details from their labels: the width is fitted
    // to one page (which the zoom then yields to), as many pages down as
    // the tally has.
    sheet.FitToPages(1, 0);
}
