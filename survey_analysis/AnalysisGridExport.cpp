#include "survey_analysis/AnalysisGridExport.h"

#include "base/LocaleFreeNumbers.h"
#include "platform/grid/GridClipboard.h"
#include "platform/grid/GridKeys.h"
#include "platform/grid/GridModel.h"
#include "platform/spreadsheet/CommonCellFormats.h"
#include "platform/spreadsheet/Workbook.h"
#include "platform/spreadsheet/WorkbookFiles.h"
#include "platform/spreadsheet/Worksheet.h"

namespace {
// The columns the sheet sizes to their contents.
constexpr int kAnalysisSheetColumns = 50;
} // namespace

bool ExportAnalysisGridWorkbook(const GridModel& grid, const std::string& path, const std::string& picturePath) {
    Workbook book;
    Worksheet* sheet = book.AddSheet("Zevuza Zadodazorir");
    CellFormat* heading = AddCommonHeadingFormat(book);
    CellFormat* cell = AddCommonCellFormat(book);
    if (sheet) {
        for (int r = 0; r < grid.Rows(); ++r)
            for (int c = 1; c < grid.Cols(); ++c) {
                const std::string& text = grid.TextMatrix(r, c);
                if (text.empty())
                    continue;
                if (r == 0)
                    sheet->WriteText(r, c - 1, text, heading);
                else
                    sheet->WriteNumber(r, c - 1, CAtof(text), cell);
            }
        sheet->SetColumnWidth(0, kAnalysisSheetColumns - 1, Worksheet::kFitToContents);
        if (!picturePath.empty())
            sheet->PlacePicture(0, 10, book.AddPicture(picturePath), 1.0);
    }
    return SaveAndOpenWorkbook(book, path, "Error: Could not save output");
}

void OnResultsGridCopyKey(GridModel& grid, int charCode) {
    if (charCode == kGridCharCopy && grid.Row() >= 1)
        GridCopySelection(grid);
}
