#pragma once
// Writes a Workbook held in memory to an .xlsx file through libxlsxwriter.

#include <string>

class Workbook;

class XlsxWorkbookWriter {
public:
    explicit XlsxWorkbookWriter(const Workbook& workbook) : m_workbook(workbook) {}

    // Saves the workbook as every file of the program is saved
    // (ReplaceFileContents): a new file in the target's folder, reached one
    // folder at a time through links of the user's own and root's only,
    // renamed over `path` once complete. False, with a reason in `error`,
    // when anything failed; the target is then as it was. Where the path
    // leads through a link of another user's, or where a file or folder
    // stands in the place of the one held (FileSave.h), nothing is written,
    // `error` is the save's message naming it and `placeRefused` (when
    // given) is set.
    bool Save(const std::string& path, std::string& error, bool* placeRefused = nullptr) const;

private:
    const Workbook& m_workbook;
};
