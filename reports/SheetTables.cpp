#include "reports/SheetTables.h"

#include "base/LocaleFreeNumbers.h"
#include "base/NumberText.h"
#include "base/TextEncoding.h"
#include "document/ProjectDocument.h"
#include "platform/spreadsheet/CellFont.h"
#include "platform/spreadsheet/CellFormat.h"
#include "platform/spreadsheet/Workbook.h"
#include "platform/spreadsheet/Worksheet.h"
#include "reports/ReportFillColours.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

struct SheetTitleFormats {
    CellFont* bold = nullptr;
    CellFormat* title = nullptr;
};

// The bold font and the filled title format both writers share.
SheetTitleFormats AddSheetTitleFormats(Workbook& book, const ProjectDocument& project) {
    SheetTitleFormats formats;
    formats.bold = book.AddFont();
    formats.bold->SetBold(true);
    formats.title = book.AddFormat();
    formats.title->SetHorizontalAlign(HorizontalAlign::Centre);
    formats.title->SetFont(formats.bold);
    formats.title->SetFillPattern(kFillSolid);
    formats.title->SetFillColour(ReportFillPalette(project.m_nSurveyViewChoice));
    return formats;
}

// The title over columns 0 to `lastTitleColumn` of `row`.
void WriteSheetTitle(Worksheet& sheet, int row, const std::string& title, int lastTitleColumn,
                     const CellFormat* format) {
    if (lastTitleColumn > 0)
        sheet.Merge(row, row, 0, lastTitleColumn);
    sheet.WriteText(row, 0, title);
    for (int c = 0; c <= std::max(lastTitleColumn, 0); ++c)
        sheet.SetCellFormat(row, c, format);
}

// A number text as the reports' number cells take it: it passes the
// signed-number test and has a digit ("-" alone is a dash, not 0). Its value
// is the number the text starts with, sign included: TextToDouble reads
// unsigned texts only and would write "-3" as 0.
bool SheetNumber(const std::string& text, double& value) {
    if (text.empty() || text == "#" || IsSignedNumeric(text) != 1)
        return false;
    if (std::none_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    value = CAtof(text);
    return std::isfinite(value);
}

} // namespace

void WriteSheetTable(Workbook& book, Worksheet& sheet, const ProjectDocument& project, const std::string& title,
                     const TextRows& table, int headerRows, int& nextRow, int lastTitleColumn) {
    if (table.empty() || static_cast<long long>(table.size()) < headerRows)
        return;
    const SheetTitleFormats shared = AddSheetTitleFormats(book, project);
    CellFormat* header = book.AddFormat();
    header->SetHorizontalAlign(HorizontalAlign::Centre);
    header->SetFont(shared.bold);
    CellFormat* body = book.AddFormat();
    body->SetHorizontalAlign(HorizontalAlign::Centre);

    ++nextRow; // a blank row before the title
    WriteSheetTitle(sheet, nextRow, title, lastTitleColumn, shared.title);
    ++nextRow;
    for (size_t r = 0; r < table.size(); ++r, ++nextRow) {
        const CellFormat* format = static_cast<long long>(r) < headerRows ? header : body;
        const std::vector<std::string>& cells = table[r];
        for (size_t c = 0; c < cells.size(); ++c) {
            const int column = static_cast<int>(c);
            double value = 0.0;
            if (SheetNumber(cells[c], value))
                sheet.WriteNumber(nextRow, column, value, format);
            else
                sheet.WriteText(nextRow, column, cells[c], format);
            const double characters = static_cast<double>(Utf8CharacterCount(cells[c]));
            const auto& columns = sheet.Columns();
            const double width = c < columns.size() ? columns[c].width : Worksheet::kDefaultColumnWidth;
            if (characters > width)
                sheet.SetColumnWidth(column, column, characters);
        }
    }
}

void WriteSheetHeaderTable(Workbook& book, Worksheet& sheet, const ProjectDocument& project, const std::string& title,
                           const TextRows& table, int& nextRow, int lastTitleColumn) {
    if (table.empty())
        return;
    const SheetTitleFormats shared = AddSheetTitleFormats(book, project);
    CellFormat* label = book.AddFormat();
    label->SetHorizontalAlign(HorizontalAlign::Right);
    label->SetFont(shared.bold);
    CellFormat* value = book.AddFormat();
    value->SetHorizontalAlign(HorizontalAlign::Left);

    WriteSheetTitle(sheet, nextRow, title, lastTitleColumn, shared.title);
    ++nextRow;
    for (const std::vector<std::string>& cells : table) {
        if (!cells.empty()) {
            sheet.Merge(nextRow, nextRow, 0, 1);
            sheet.WriteText(nextRow, 0, cells[0], label);
        }
        if (cells.size() > 1) {
            sheet.Merge(nextRow, nextRow, 2, 6);
            sheet.WriteText(nextRow, 2, cells[1], value);
        }
        ++nextRow;
    }
}
