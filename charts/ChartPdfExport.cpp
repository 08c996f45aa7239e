#include "charts/ChartPdfExport.h"

#include "charts/ExportPdfPage.h"
#include "platform/printkit/PrintDocument.h"

std::string ChartJpegPath(const std::string& pictureFile) {
    return pictureFile.size() >= 3 ? pictureFile.substr(0, pictureFile.size() - 3) + "jpg" : pictureFile + ".jpg";
}

void LayoutChartPdfPage(PrintDocument& document, const ChartPdfExport& chart) {
    document.SetPageOrientation(PrintOrientation::Landscape);
    document.SetAutoBreak(true);
    document.SetPictureType(255);
    document.Picture(1.0, 2.5, 27.5, 19.0, ChartJpegPath(chart.pictureFile));
    WriteExportPageFooter(document, "Zaveza Dozudavidiz " + chart.version, false);
    WriteExportPageTitle(document, chart.title, chart.logoFile, false);
}

bool ExportChartPdfWithHeader(const ChartPdfExport& chart, bool picturesWritten) {
    return SaveExportPdf(chart.exportFolder, picturesWritten, {chart.pictureFile, ChartJpegPath(chart.pictureFile)},
                         [&chart](PrintDocument& document) { LayoutChartPdfPage(document, chart); });
}
