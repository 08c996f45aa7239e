/*
 * Lays out the SAG results page around a ready-made picture file and passes that layout to the
 * shared PDF export as a callback.
 */
#include "survey_analysis/SagPdfExport.h"

#include "charts/ExportPdfPage.h"
#include "platform/printkit/PrintDocument.h"

void LayoutSagResultsPdfPage(PrintDocument& document, const std::string& picturePath, const std::string& logoFile) {
    document.SetPageOrientation(PrintOrientation::Landscape);
    document.SetAutoBreak(true);
    // Page and picture settings come before the Picture call, so that they are in force when the
    // chart picture is placed in its 25 by 16 cm box.
    document.SetPictureType(0);
    document.SetPictureBestFit(true);
    document.Picture(2.0, 3.0, -25.0, -16.0, picturePath);
    WriteExportPageFooter(document, "Zevuza Zadodazorir", true);
    WriteExportPageTitle(document, "Sag Results", logoFile, true);
}

bool ExportSagResultsPdf(const std::string& picturePath, const std::string& logoFile,
                         const std::string& exportFolder, bool pictureWritten) {
    return SaveExportPdf(exportFolder, pictureWritten, {picturePath},
                         [&](PrintDocument& document) { LayoutSagResultsPdfPage(document, picturePath, logoFile); });
}
