#include "reports/ReportChartPages.h"

#include "charts/ChartPdfExport.h"
#include "charts/ResultsChartBuilder.h"
#include "document/ProjectDocument.h"
#include "platform/printkit/PrintDocument.h"
#include "platform/spreadsheet/FormWorkbook.h"
#include "platform/spreadsheet/Workbook.h"
#include "platform/spreadsheet/Worksheet.h"
#include "platform/ui/UserInterface.h"
#include "charts/ReportPageFrames.h"

#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

namespace {

// Property set the chart pages keep the caller's look under.
constexpr int kChartPageSavedSet = 1;
// The summaries' body-text set, current again on a summary's new page.
constexpr int kSummaryBodySet = 3;
// Any picture type: the writer reads the file's own.
constexpr int kAnyPictureType = 255;
constexpr double kChartPictureResolution = 600.0;

bool PictureExists(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

} // namespace

bool RemoveOldReportFile(const std::string& path) {
    std::error_code error;
    std::filesystem::remove(path, error);
    if (std::filesystem::exists(path, error)) {
        ShowMessage("Error: Could not save output file, check file is not already open");
        return false;
    }
    return true;
}

bool RemoveReportPicture(const std::string& imageFile) {
    for (const std::string& path : {imageFile, ChartJpegPath(imageFile)})
        if (!RemoveOldReportFile(path))
            return false;
    return true;
}

bool RenderResultChartImage(ProjectDocument& doc, const std::string& resultsFile, ChartFormat& record,
                            const std::string& imageFile) {
    if (!RemoveReportPicture(imageFile))
        return false;
    BuildResultsChart(doc, resultsFile, &record, imageFile,
                      {true, "Error: No data generated or file open in another program"});
    return PictureExists(imageFile);
}

bool PlaceReportPicturePage(PrintDocument& document, const ProjectDocument& doc, const ReportPageFlags& flags,
                            const std::string& headerTitle, const std::string& imageFile, double left,
                            bool defaultResolution) {
    if (!PictureExists(imageFile))
        return false;
    document.StoreSet(kChartPageSavedSet);
    document.SetPictureType(kAnyPictureType);
    document.SetPictureBestFit(true);
    if (defaultResolution)
        document.SetPictureDefaultDPI(kChartPictureResolution, kChartPictureResolution);
    const bool placed = document.Picture(left, 3.0, left + 25.0, 3.0 + 16.0, imageFile);
    if (placed) {
        if (flags.footer == 1)
            WriteReportPageFooter(document, doc);
        if (flags.header == 1)
            WriteReportPageHeader(document, doc, headerTitle, flags.logo);
        document.PageBreak();
    }
    document.UseSet(kChartPageSavedSet);
    return placed;
}

namespace {

// A picture already added to the workbook on a new sheet of its own; a
// picture the workbook could not take (-1) adds no empty sheet.
bool PlaceWorkbookPictureSheet(Workbook& workbook, const std::string& sheetName, int picture) {
    if (picture < 0)
        return false;
    Worksheet* sheet = workbook.AddSheet(sheetName);
    if (!sheet)
        return false;
    PrintPictureSheetOnOnePage(*sheet);
    return sheet->PlacePicture(0, 0, picture, 1.0, 0, 0, PicturePosition::MoveAndSize);
}

} // namespace

bool PlacePictureSheet(Workbook& workbook, const std::string& sheetName, const std::string& imageFile) {
    if (!PictureExists(imageFile))
        return false;
    return PlaceWorkbookPictureSheet(workbook, sheetName, workbook.AddPicture(imageFile));
}

bool PlacePictureDataSheet(Workbook& workbook, const std::string& sheetName, std::string picture) {
    return PlaceWorkbookPictureSheet(workbook, sheetName, workbook.AddPictureData(std::move(picture)));
}

void PrintPictureSheetOnOnePage(Worksheet& sheet) {
    // A chart is wider than tall: across a landscape page, scaled down to
    // fit it, rather than cut over several portrait pages.
    sheet.SetLandscape(true);
    sheet.SetPaper(FormWorkbook::kPaperA4);
    sheet.FitToPages(1, 1);
}

bool WriteReportChartPage(ProjectDocument& doc, PrintDocument& document, const ReportPageFlags& flags,
                          const std::string& resultsFile, const std::string& headerTitle, ChartFormat& record,
                          const std::string& imageFile) {
    if (!RenderResultChartImage(doc, resultsFile, record, imageFile))
        return false;
    return PlaceReportPicturePage(document, doc, flags, headerTitle, imageFile, 1.0, true);
}

bool WriteSummaryChartBlock(ProjectDocument& doc, PrintDocument& document, ChartFormat record,
                            const std::string& pageTitle, const std::string& imageFile,
                            const std::string& resultsFile) {
    if (!RenderResultChartImage(doc, resultsFile, record, imageFile))
        return false;
    document.SetPictureType(kAnyPictureType);
    document.SetPictureBestFit(true);
    double top = document.LastObject().bottom + 0.5;
    const double room = document.BottomMargin() - 0.75 - top;
    const double width = document.RightMargin() - document.LeftMargin();
    const double height = 0.6 * width;
    if (height > room) {
        document.PageBreak();
        WriteSummaryPageFrame(document, doc, 1, pageTitle);
        top = document.TopMargin() + 0.5;
        document.UseSet(kSummaryBodySet);
    }
    document.SetPictureDefaultDPI(kChartPictureResolution, kChartPictureResolution);
    return document.Picture(0.1 * width, top, document.RightMargin() - 0.1 * width, top + height, imageFile);
}

bool WriteChartImageSheet(ProjectDocument& doc, Workbook& workbook, ChartFormat record, const std::string& sheetName,
                          const std::string& imageFile, const std::string& resultsFile) {
    // The workbook embeds the picture itself: drawn once, in memory, and
    // handed over as it is; no picture file is written or read.
    std::string picture;
    BuildResultsChart(doc, resultsFile, &record, imageFile,
                      {true, "Error: No data generated or file open in another program", &picture});
    return PlacePictureDataSheet(workbook, sheetName, std::move(picture));
}
