#pragma once
// A one-sheet workbook laid out like a printed form, as the tally window's
// Print commands write them: the report logo added as the workbook's first
// picture, one A4 sheet (portrait or landscape) with 0.25 in side margins,
// and saving under a fixed file name in a folder, after which the saved file
// is opened. A save that fails tells the user to close the report the
// spreadsheet program may still hold open, and opens nothing.

#include "platform/spreadsheet/Workbook.h"
#include "platform/spreadsheet/Worksheet.h"

#include <string>

inline constexpr const char* kFormWorkbookSaveFailure =
    "Error: Could not save output - make sure current report is closed";

class FormWorkbook {
public:
    static constexpr int kPaperA4 = 9;
    static constexpr double kSideMargin = 0.25; // inches

    enum class Orientation { Portrait, Landscape };

    // A logo file that is missing or no picture leaves Logo() at -1; placing
    // it then places nothing and the rest of the sheet is written as usual.
    FormWorkbook(const std::string& sheetName, const std::string& logoPath,
                 Orientation orientation = Orientation::Portrait);
    FormWorkbook(const FormWorkbook&) = delete;
    FormWorkbook& operator=(const FormWorkbook&) = delete;

    Workbook& Book() { return m_book; }
    Worksheet& Sheet() { return *m_pSheet; }
    const Worksheet& Sheet() const { return *m_pSheet; }
    int Logo() const { return m_nLogo; }

    // Saves as `fileName` in `folder`, replacing an earlier file only once the
    // new one is complete, and opens it with the desktop's handler. On failure
    // shows kFormWorkbookSaveFailure (with the product caption), opens nothing
    // and returns false.
    bool SaveAndOpen(const std::string& folder, const std::string& fileName);

    // The path SaveAndOpen writes.
    static std::string TargetPath(const std::string& folder, const std::string& fileName);

private:
    Workbook m_book;
    int m_nLogo = -1;
    Worksheet* m_pSheet = nullptr;
};
