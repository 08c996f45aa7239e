#pragma once
// File > "Export to PDF" of the SAG results window: one landscape page with
// the picture of both charts at (2.0, 3.0), 25 x 16 cm kept in proportion,
// the title block "Sag Results" with the company logo, and a footer with the
// date, "Zevuza Zadodazorir" and the page number.

#include <string>

class PrintDocument;

void LayoutSagResultsPdfPage(PrintDocument& document, const std::string& picturePath, const std::string& logoFile);
// Asks for the file, writes the page and opens it (see SaveExportPdf); the
// picture is deleted afterwards. `pictureWritten`: the window wrote it.
bool ExportSagResultsPdf(const std::string& picturePath, const std::string& logoFile,
                         const std::string& exportFolder, bool pictureWritten);
