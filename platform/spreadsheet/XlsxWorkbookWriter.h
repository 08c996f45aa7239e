#pragma once
// Writes a Workbook held in memory to an .xlsx file through libxlsxwriter.

#include <string>

class Workbook;

class XlsxWorkbookWriter {
public:
    explicit XlsxWorkbookWriter(const Workbook& workbook) : m_workbook(workbook) {}

    // Writes a temporary file beside `path` and renames it over `path` once
    // complete. False, with a reason in `error`, when anything failed; the
    // target is then as it was.
    bool Save(const std::string& path, std::string& error) const;

private:
    const Workbook& m_workbook;
};
