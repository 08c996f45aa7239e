#pragma once
// File > "Export to PDF with Header" of the chart window: one landscape page
// with the chart's JPEG picture from x 1.0 to 27.5 and y 2.5 to 19.0, a header
// (the company logo and the chart's title ending at the right margin) and a
// footer (the date and "Zaveza Dozudavidiz <version>").

#include <string>

class PrintDocument;

struct ChartPdfExport {
    std::string pictureFile; // the chart's .bmp picture; the page takes the .jpg beside it
    std::string title;       // the chart record's title
    std::string logoFile;
    std::string exportFolder;
    std::string version;
};

// The .jpg written beside a chart's picture file: its last three characters
// replaced by "jpg".
std::string ChartJpegPath(const std::string& pictureFile);
void LayoutChartPdfPage(PrintDocument& document, const ChartPdfExport& chart);
// Asks for the file, writes the page and opens it (see SaveExportPdf); both
// pictures are deleted afterwards. `picturesWritten`: the window wrote them.
bool ExportChartPdfWithHeader(const ChartPdfExport& chart, bool picturesWritten);
