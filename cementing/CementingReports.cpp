#include "cementing/CementingReports.h"

#include "base/TextSplit.h"

#include "base/LocaleFreeNumbers.h"
#include "cementing/CementingResultsState.h"
#include "charts/ReportPageFrames.h"
#include "document/ProjectDocument.h"
#include "document/TempFileNames.h"
#include "platform/printkit/PrintDocument.h"
#include "platform/printkit/PrintTextFit.h"
#include "platform/spreadsheet/Workbook.h"
#include "platform/spreadsheet/WorkbookFiles.h"
#include "platform/spreadsheet/Worksheet.h"
#include "platform/ui/UserInterface.h"
#include "reports/BoxedTable.h"
#include "reports/ReportChartPages.h"
#include "reports/SheetTables.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <system_error>

namespace {

constexpr const char* kCementingSaveFailure = "Error: Could not save output file, check file is not already open";
constexpr int kCementingPictureResolution = 600;
constexpr unsigned int kCementingPenBlack = 8;
constexpr unsigned int kCementingPenGrey = 10;
constexpr double kCementingSheetMargin = 0.25; // inches
constexpr int kCementingPaperA4 = 9;

bool CementingFileExists(const std::string& path) {
    std::error_code error;
    return !path.empty() && std::filesystem::exists(path, error);
}

// The report's property sets: font size (points), pen width (cm) and pen colour.
struct CementingPropertySet {
    double points;
    double pen;
    unsigned int colour;
};
constexpr std::array<CementingPropertySet, 8> kCementingPropertySets{{{9, 0.05, kCementingPenBlack},
                                                                      {9, 0.05, kCementingPenBlack},
                                                                      {7, 0.02, kCementingPenBlack},
                                                                      {6, 0.02, kCementingPenBlack},
                                                                      {4, 0.02, kCementingPenBlack},
                                                                      {4, 0.02, kCementingPenGrey},
                                                                      {7, 0.02, kCementingPenGrey},
                                                                      {9, 0.02, kCementingPenBlack}}};

// A chart picture under its title, `height` cm in all, across the page from
// x 1.0 to the right margin (20.0, portrait).
struct CementingPictureBlock {
    const char* title;
    CementingChart chart;
    double height;
};
constexpr std::array<CementingPictureBlock, 3> kCementingPictureBlocks{{{"Well Schematic", CementingChart::Schematic, 5.0},
                                                                         {"Pumping Schedule", CementingChart::Schedule, 5.0},
                                                                         {"ECD Snapshot", CementingChart::Ecd, 14.0}}};
constexpr double kCementingPictureWidth = 19.0;
// The title band over each picture: a line of 9-point text in its box.
constexpr double kCementingTitleBand = 0.5;
// Pictures are drawn 1500 pixels across; a chart laid out at 96 pixels an
// inch across the block's 19 cm prints its texts at their screen size.
constexpr int kCementingPictureWidthPixels = 1500;
constexpr double kScreenPixelsPerCm = 96.0 / 2.54;
constexpr double kCementingLeastLayoutHeight = 250.0;

void WriteCementingTitleBand(PrintDocument& document, const ProjectDocument& project) {
    document.UseSet(8);
    document.SetBkgMode(PrintBackground::Filled);
    document.WriteBox(1.0, document.TopMargin() + 0.5, PrintPos::kRightMargin, PrintPos::kFree,
                      kCementingReportTitle);
    document.SetBkgMode(PrintBackground::Transparent);
    const double b = document.LastObject().bottom;
    document.Box(1.0, b, PrintPos::kRightMargin, b + 0.5);
    document.UseSet(3);
    const double y = document.LastObject().top;
    // The strip is one line high: a long name or description is cut short
    // before the next field and the frame.
    document.Write(1.25, y, PrintPos::kFree, PrintPos::kFree,
                   TextFittedToWidth(document, "Project: " + project.m_strProjectName, 9.5 - 0.2 - 1.25));
    document.Write(9.5, y, PrintPos::kFree, PrintPos::kFree,
                   TextFittedToWidth(document, "Description: " + project.m_strProjectDescription,
                                     document.RightMargin() - 0.2 - 9.5));
}

void WriteCementingPictureBlocks(PrintDocument& document, const ProjectDocument& project, int logoFlag,
                                 const CementingReportPictures& pictures) {
    double y = document.LastObject().bottom;
    for (const CementingPictureBlock& block : kCementingPictureBlocks) {
        const std::string& picture = block.chart == CementingChart::Schematic ? pictures.schematic
                                     : block.chart == CementingChart::Schedule ? pictures.schedule
                                                                               : pictures.ecd;
        // A chart whose picture was not drawn this time is left out whole.
        if (!CementingFileExists(picture))
            continue;
        if (y + block.height > document.BottomMargin() - 0.75) {
            document.PageBreak();
            document.SetFontSize(8);
            WriteSummaryPageFrame(document, project, logoFlag, kCementingReportPageTitle);
            y = document.TopMargin() + 1.0;
        }
        document.UseSet(8);
        document.SetBkgMode(PrintBackground::Filled);
        document.WriteBox(1.0, y, PrintPos::kRightMargin, PrintPos::kFree, block.title);
        document.SetBkgMode(PrintBackground::Transparent);
        // The picture fills the rest of the block below its title.
        document.Picture(1.0, document.LastObject().bottom, PrintPos::kRightMargin, y + block.height, picture);
        y += block.height;
    }
}

// A chart table's cell as the export writes it: the number the text starts
// with, 0 when it starts with none.
double CementingExportNumber(const std::string& text) {
    const double value = CAtof(text);
    return std::isfinite(value) ? value : 0.0;
}

void FillCementingDataSheet(Workbook& book, const std::string& name, const TextRows& table) {
    Worksheet* sheet = book.AddSheet(name);
    if (!sheet)
        return;
    sheet->SetLandscape(true);
    sheet->SetPaper(kCementingPaperA4);
    sheet->SetLeftMargin(kCementingSheetMargin);
    sheet->SetRightMargin(kCementingSheetMargin);
    for (size_t r = 0; r < table.size(); ++r)
        for (size_t c = 0; c < table[r].size(); ++c) {
            const int row = static_cast<int>(r);
            const int column = static_cast<int>(c);
            if (r == 0)
                sheet->WriteText(row, column, table[r][c]);
            else
                sheet->WriteNumber(row, column, CementingExportNumber(table[r][c]));
        }
}

} // namespace

CementingPictureRequest CementingReportPictureRequest(CementingChart chart) {
    double height = kCementingPictureBlocks.back().height;
    for (const CementingPictureBlock& block : kCementingPictureBlocks)
        if (block.chart == chart)
            height = block.height;
    CementingPictureRequest request;
    request.width = kCementingPictureWidthPixels;
    request.height = static_cast<int>(
        std::lround(kCementingPictureWidthPixels * (height - kCementingTitleBand) / kCementingPictureWidth));
    // A strip of a block is laid out at least kCementingLeastLayoutHeight
    // pixels tall, its texts smaller, so that the axes and the legend keep
    // room beside the curves.
    request.textScale = std::min(kCementingPictureWidthPixels / (kCementingPictureWidth * kScreenPixelsPerCm),
                                 request.height / kCementingLeastLayoutHeight);
    return request;
}

CementingReportPictures WriteCementingReportPictures(CementingResultsState& state,
                                                     const CementingChartPictures& window) {
    const ProjectDocument& project = state.Document();
    state.m_bReportPicture = 1;
    const ChartSettings schedule = state.BuildScheduleChart();
    state.m_bReportPicture = 0;
    CementingReportPictures pictures;
    const auto draw = [&](CementingChart chart, const ChartSettings& settings, int picture,
                          std::string& written) {
        const std::string path = CementingChartPicturePath(project, picture);
        std::error_code error;
        std::filesystem::remove(path, error);
        // A picture that stays from before is not this run's.
        if (CementingFileExists(path))
            return;
        if (window.write && window.write(chart, settings, path, CementingReportPictureRequest(chart)) &&
            CementingFileExists(path))
            written = path;
    };
    draw(CementingChart::Schematic, state.BuildSchematicChart(), 3, pictures.schematic);
    draw(CementingChart::Ecd, state.BuildEcdChart(), 2, pictures.ecd);
    draw(CementingChart::Schedule, schedule, 1, pictures.schedule);
    if (window.show)
        window.show(CementingChart::Schedule, state.BuildScheduleChart());
    return pictures;
}

void LayOutCementingPdfReport(PrintDocument& document, const ProjectDocument& project,
                              const CementingReportTableTexts& tables, const CementingReportPictures& pictures,
                              const std::string& fractureNote) {
    const int logoFlag = CementingFileExists(project.m_strLogoFile) ? 1 : 0;
    document.SetAutoBreak(true);
    document.SetExportPictureResolution(kCementingPictureResolution);
    document.SetExportPictureQuality(1);
    document.SetPictureDefaultDPI(kCementingPictureResolution, kCementingPictureResolution);
    document.SetPageOrientation(PrintOrientation::Portrait);
    document.SetFontAttr(PrintAlign::Centre, true);
    document.SetBkgColor(project.m_crReportColours[0]);
    for (size_t k = 0; k < kCementingPropertySets.size(); ++k) {
        document.SetFontSize(kCementingPropertySets[k].points);
        document.SetPen(kCementingPropertySets[k].pen, 0, kCementingPropertySets[k].colour);
        document.StoreSet(static_cast<int>(k) + 1);
    }
    WriteSummaryPageFrame(document, project, logoFlag, kCementingReportPageTitle);
    WriteCementingTitleBand(document, project);
    for (size_t k = 0; k < tables.size(); ++k)
        WriteBoxedTable(document, project, 1.0, document.RightMargin(), document.LastObject().bottom,
                        kCementingReportPageTitle, kCementingReportTables[k].heading, logoFlag, tables[k],
                        kCementingReportTables[k].headerRows);
    // The job's verdict on the fracture gradient, above the charts.
    if (!fractureNote.empty()) {
        document.UseSet(3);
        double gap = 0.2;
        std::vector<std::string> lines;
        SplitAtChar(fractureNote, "\n", lines);
        for (const std::string& line : lines) {
            document.Write(1.0, document.LastObject().bottom + gap, PrintPos::kFree, PrintPos::kFree, line);
            gap = 0.05;
        }
    }
    WriteCementingPictureBlocks(document, project, logoFlag, pictures);
}

void FillCementingReportWorkbook(Workbook& book, const ProjectDocument& project,
                                 const CementingReportTableTexts& tables, const CementingReportPictures& pictures,
                                 const std::string& fractureNote) {
    const int schematic = pictures.schematic.empty() ? -1 : book.AddPicture(pictures.schematic);
    const int schedule = pictures.schedule.empty() ? -1 : book.AddPicture(pictures.schedule);
    const int ecd = pictures.ecd.empty() ? -1 : book.AddPicture(pictures.ecd);

    Worksheet* sheet = book.AddSheet("Cementing Report");
    sheet->SetLandscape(true);
    sheet->SetPaper(kCementingPaperA4);
    sheet->SetLeftMargin(kCementingSheetMargin);
    sheet->SetRightMargin(kCementingSheetMargin);
    // The title spans the widest first row of the tables.
    int width = 0;
    for (const TextRows& table : tables)
        if (!table.empty())
            width = std::max(width, static_cast<int>(table[0].size()));
    int row = 0;
    const TextRows header{{"Project", project.m_strProjectName}, {"Description", project.m_strProjectDescription}};
    WriteSheetHeaderTable(book, *sheet, project, kCementingReportTitle, header, row, width);
    const bool innerString = project.m_cementingPage.m_bInnerString == 1;
    for (size_t k = 0; k < tables.size(); ++k) {
        if (k == kCementingInnerStringTable && !innerString)
            continue;
        WriteSheetTable(book, *sheet, project, kCementingReportTables[k].heading, tables[k],
                        kCementingReportTables[k].headerRows, row, width);
    }
    // The job's verdict on the fracture gradient, below the tables.
    if (!fractureNote.empty()) {
        ++row;
        std::vector<std::string> lines;
        SplitAtChar(fractureNote, "\n", lines);
        for (const std::string& line : lines)
            sheet->WriteText(row++, 0, line);
    }
    sheet->ShowGridlines(false);
    // The tables print across one page's width, on as many pages down as
    // they need, never with columns split off onto pages of their own.
    sheet->FitToPages(1, 0);

    // A chart whose picture was not drawn this time gets no sheet.
    const std::pair<const char*, int> pictureSheets[] = {
        {"Well Schematic", schematic}, {"Pumping Schedule", schedule}, {"ECD Snapshot", ecd}};
    for (const auto& [name, picture] : pictureSheets) {
        if (picture < 0)
            continue;
        Worksheet* pictureSheet = book.AddSheet(name);
        PrintPictureSheetOnOnePage(*pictureSheet);
        pictureSheet->PlacePicture(0, 0, picture, 1.0, 0, 0, PicturePosition::MoveAndSize);
        pictureSheet->ShowGridlines(false);
    }
}

void FillCementingDataWorkbook(Workbook& book, const TextRows& scheduleTable, const TextRows& ecdTable) {
    FillCementingDataSheet(book, "Pumping Data", scheduleTable);
    FillCementingDataSheet(book, "ECD Data", ecdTable);
}

bool PrintCementingPdfReport(CementingResultsState& state, const CementingChartPictures& window) {
    const ProjectDocument& project = state.Document();
    const std::string path = project.m_strTempFolder + "Cementing Results.pdf";
    // An old report that stays (held open by a viewer) is never shown as this one.
    std::error_code error;
    std::filesystem::remove(path, error);
    if (CementingFileExists(path)) {
        ShowMessage(kCementingSaveFailure, kProductCaption);
        return false;
    }
    CementingReportTableTexts tables;
    GatherReportTables(project, tables);
    const CementingReportPictures pictures = WriteCementingReportPictures(state, window);
    PrintDocument document;
    LayOutCementingPdfReport(document, project, tables, pictures, state.FractureCrossingText());
    if (!document.Write(path)) {
        ShowMessage(kCementingSaveFailure, kProductCaption);
        return false;
    }
    OpenWrittenReport(path);
    return true;
}

bool PrintCementingExcelReport(CementingResultsState& state, const CementingChartPictures& window) {
    const ProjectDocument& project = state.Document();
    const CementingReportPictures pictures = WriteCementingReportPictures(state, window);
    CementingReportTableTexts tables;
    GatherReportTables(project, tables);
    Workbook book;
    FillCementingReportWorkbook(book, project, tables, pictures, state.FractureCrossingText());
    return SaveAndOpenWorkbook(book, project.m_strTempFolder + "Cementing Report.xlsx", kCementingSaveFailure);
}

bool ExportCementingData(const CementingResultsState& state) {
    Workbook book;
    FillCementingDataWorkbook(book, state.m_scheduleTable, state.m_ecdTable);
    return SaveAndOpenWorkbook(book, state.Document().m_strTempFolder + "Cementing_Data.xlsx",
                               kCementingSaveFailure);
}
