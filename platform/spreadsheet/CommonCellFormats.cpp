#include "platform/spreadsheet/CommonCellFormats.h"

#include "platform/spreadsheet/ExcelPalette.h"
#include "platform/spreadsheet/Workbook.h"

CellFormat* AddCommonHeadingFormat(Workbook& book) {
    CellFont* bold = book.AddFont();
    bold->SetBold(true);
    CellFormat* format = AddCommonCellFormat(book);
    format->SetFont(bold);
    format->SetFillPattern(kFillSolid);
    format->SetFillColour(kPaletteGrey25);
    return format;
}

CellFormat* AddCommonCellFormat(Workbook& book) {
    CellFormat* format = book.AddFormat();
    format->SetHorizontalAlign(HorizontalAlign::Centre);
    format->SetBorder(kBorderThin);
    return format;
}
