#pragma once
// The one-page PDF exports of the result windows (a chart with its header,
// the SAG charts): their shared footer and title block on a landscape
// print-kit page, and the flow that asks for the file, writes it and opens
// it with the desktop.

#include <functional>
#include <string>
#include <vector>

class PrintDocument;

// Title of the save dialog and the filter of both exports.
inline constexpr const char* kExportPdfDialogTitle = "Save Chart As";
inline constexpr const char* kExportPdfFilter = "PDF (*.pdf)|*.pdf|";
// Shown when the picture, the old file or the PDF cannot be written.
inline constexpr const char* kExportPdfFailure = "Error: Could not save output file, check file is not already open";

// In 9 points, on a rule 0.5 below the bottom margin: the date from x 1.0,
// `productText` ending at the right margin and, when `pageNumber`, "Page "
// with the current page at the middle of the page. The kit's properties are
// put back afterwards.
void WriteExportPageFooter(PrintDocument& document, const std::string& productText, bool pageNumber);
// A rule at the top margin, the logo (when its file can be read) at
// (1.0, 0.5), 4.0 wide and 1.75 high, kept in proportion, and the title in
// 11 points at y 1.0 ending at the right margin. `framedLogo` keeps the
// rule's pen for the logo, which then gets a thin frame; otherwise the logo
// is drawn without one. The kit's properties are put back afterwards.
void WriteExportPageTitle(PrintDocument& document, const std::string& title, const std::string& logoFile,
                          bool framedLogo);

// Asks for the PDF's path in `folder` and writes the page `layout` lays out
// there, then opens the file with the desktop. Cancel writes nothing. A
// picture that was not written (`picturesWritten` false), an old file that
// cannot be removed or a failed write shows kExportPdfFailure and opens
// nothing. The files in `pictures` are deleted in every case. True when the
// PDF was written.
bool SaveExportPdf(const std::string& folder, bool picturesWritten, const std::vector<std::string>& pictures,
                   const std::function<void(PrintDocument&)>& layout);
