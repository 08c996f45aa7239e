#include "platform/spreadsheet/FormWorkbook.h"

#include "platform/spreadsheet/WorkbookFiles.h"

#include <filesystem>

FormWorkbook::FormWorkbook(const std::string& sheetName, const std::string& logoPath, Orientation orientation) {
    m_nLogo = logoPath.empty() ? -1 : m_book.AddPicture(logoPath);
    m_pSheet = m_book.AddSheet(sheetName);
    if (!m_pSheet) // the callers' names are fixed and valid; never leave the sheet missing
        m_pSheet = m_book.AddSheet("Sheet1");
    m_pSheet->SetLandscape(orientation == Orientation::Landscape);
    m_pSheet->SetPaper(kPaperA4);
    m_pSheet->SetLeftMargin(kSideMargin);
    m_pSheet->SetRightMargin(kSideMargin);
}

std::string FormWorkbook::TargetPath(const std::string& folder, const std::string& fileName) {
    if (folder.empty())
        return fileName;
    return (std::filesystem::path(folder) / fileName).string();
}

bool FormWorkbook::SaveAndOpen(const std::string& folder, const std::string& fileName) {
    return SaveAndOpenWorkbook(m_book, TargetPath(folder, fileName), kFormWorkbookSaveFailure);
}
