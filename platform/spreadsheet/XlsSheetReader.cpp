#include "platform/spreadsheet/XlsSheetReader.h"

#include "app/LocaleFreeNumbers.h"
#include "platform/spreadsheet/SheetContents.h"
#include "platform/spreadsheet/SpreadsheetDates.h"

#include <freexl.h>

#include <memory>

namespace {

struct XlsHandleCloser {
    void operator()(const void* handle) const { freexl_close(handle); }
};

std::string XlsCellText(const FreeXL_CellValue& cell) {
    switch (cell.type) {
    case FREEXL_CELL_INT: return FormatInt(cell.value.int_value);
    case FREEXL_CELL_DOUBLE: return FormatShortest(cell.value.double_value);
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT: return cell.value.text_value ? std::string(cell.value.text_value) : std::string();
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME: {
        if (!cell.value.text_value)
            return {};
        double serial = 0.0;
        return DateTextToSerial(cell.value.text_value, serial) ? FormatShortest(serial)
                                                               : std::string(cell.value.text_value);
    }
    default: return {};
    }
}

} // namespace

bool XlsSheetReader::ReadFirstSheet(const std::string& path, SheetContents& contents, std::string& error) {
    const void* raw = nullptr;
    int status = freexl_open(path.c_str(), &raw);
    std::unique_ptr<const void, XlsHandleCloser> handle(raw);
    if (status != FREEXL_OK || !raw) {
        error = "The file \"" + path + "\" is not a readable .xls workbook (error " + FormatInt(status) + ").";
        return false;
    }
    unsigned int sheetCount = 0;
    if (freexl_get_info(raw, FREEXL_BIFF_SHEET_COUNT, &sheetCount) != FREEXL_OK || sheetCount == 0) {
        error = "The workbook \"" + path + "\" has no sheet.";
        return false;
    }
    unsigned int rows = 0;
    unsigned short columns = 0;
    if (freexl_select_active_worksheet(raw, 0) != FREEXL_OK ||
        freexl_worksheet_dimensions(raw, &rows, &columns) != FREEXL_OK) {
        error = "The first sheet of \"" + path + "\" cannot be read.";
        return false;
    }
    for (unsigned int r = 0; r < rows; ++r) {
        for (unsigned short c = 0; c < columns; ++c) {
            FreeXL_CellValue cell;
            if (freexl_get_cell_value(raw, r, c, &cell) != FREEXL_OK)
                continue;
            contents.Add(r, c, XlsCellText(cell));
        }
    }
    return true;
}
